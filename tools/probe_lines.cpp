// probe-lines N SEED: N random command lines for tarvik-probe, the same for the same seed:
// number texts with suffix letters, commas and exponents of every size, and 80-bit patterns
// from every part of the range, for holding two probes against each other line by line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::mt19937_64 random_bits;

std::uint64_t Pick(std::uint64_t n) { return random_bits() % n; }

std::string Digits(int most) {
  std::string d;
  for (int n = static_cast<int>(Pick(most + 1)); n > 0; --n) d += static_cast<char>('0' + Pick(10));
  return d;
}

// Mostly of the number form, now and then with a character that does not fit.
std::string NumberText() {
  static const char* const kOdd[] = {"", " ", "-", "+", ",", ".", "e", "x", "k", "K", "M", "m"};
  std::string t = Pick(8) == 0 ? " " : "";
  if (Pick(3) == 0) t += Pick(2) ? '-' : '+';
  t += Digits(Pick(5) == 0 ? 40 : 6);
  if (Pick(2)) t += (Pick(3) ? "." : ",") + Digits(8);
  if (Pick(3) == 0) {
    t += Pick(2) ? 'e' : 'E';
    if (Pick(2)) t += Pick(2) ? '-' : '+';
    t += std::to_string(Pick(Pick(4) == 0 ? 5200 : 40));
  }
  if (Pick(10) == 0) t.insert(Pick(t.size() + 1), kOdd[Pick(std::size(kOdd))]);
  return t;
}

std::string Resistance() {
  static const char kLetters[] = "pnumkKMGT";
  std::string t = NumberText();
  if (Pick(2)) {
    const char letter = kLetters[Pick(9)];
    const auto point = t.find_first_of(".,");
    if (point != std::string::npos && Pick(2))
      t[point] = letter;
    else
      t += letter;
  }
  return t;
}

// A canonical pattern: any exponent, or one near the ends of the range or near 1.
std::string Pattern() {
  int field;
  switch (Pick(4)) {
    case 0: field = static_cast<int>(Pick(0x8000)); break;
    case 1: field = static_cast<int>(Pick(80)); break;
    case 2: field = 0x7FFF - static_cast<int>(Pick(80)); break;
    default: field = 16383 + static_cast<int>(Pick(260)) - 130;
  }
  std::uint64_t significand = random_bits();
  if (Pick(4) == 0) significand &= ~std::uint64_t{0} << Pick(64);
  significand = field == 0 ? significand >> 1 : significand | std::uint64_t{1} << 63;
  if (field == 0x7FFF && Pick(2)) significand = std::uint64_t{1} << 63;  // infinity
  const int sign = Pick(2) ? 0x8000 : 0;
  char hex[24];
  std::snprintf(hex, sizeof hex, "%04x%016llx", field | sign, static_cast<unsigned long long>(significand));
  return hex;
}

const char* Unit() {
  static const char* const kUnits[] = {"MOhm", "KOhm", "Ohm"};
  return kUnits[Pick(3)];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: probe-lines N SEED\n");
    return 2;
  }
  const long count = std::atol(argv[1]);
  random_bits.seed(std::strtoull(argv[2], nullptr, 10));
  for (long i = 0; i < count; ++i) {
    switch (Pick(5)) {
      case 0: std::printf("convert\t%s\n", NumberText().c_str()); break;
      case 1: std::printf("parse\t%s\n", Resistance().c_str()); break;
      case 2: std::printf("text\t%s\n", Pattern().c_str()); break;
      case 3: std::printf("show\t%s\t%s\t%s\n", Unit(), Pattern().c_str(), Pattern().c_str()); break;
      default:
        std::printf("calc\t%s\t%s\t%s\t%s\t%s\n", Resistance().c_str(), Resistance().c_str(), Unit(),
                    Pattern().c_str(), Pattern().c_str());
    }
  }
  return 0;
}
