/*
 * Answers one request line, a command and its TAB-separated fields, with one line of TAB-joined
 * name:value items. ProbeAnswer splits the line, picks the command by its name and field count
 * together, and hands the fields to the matching helper, which collects its findings in an Answer.
 * Extended values travel both ways as 20 hex digits, so no bit is lost to decimal rounding. The
 * show and calc commands load a new StandInWindow through Prepare before they run it.
 */
#include "tools/probe.h"

#include <optional>
#include <vector>

#include "calc/extended.h"
#include "calc/number_conversion.h"
#include "calc/number_text.h"
#include "platform/rtl/exceptions.h"
#include "tools/stand_in_window.h"

namespace tarvik::tools {
namespace {

using calc::ExtendedBits;

constexpr char kDigits[] = "0123456789abcdef";

// Both loops fill from the lowest four bits backwards: sign_exponent 0x3fff and significand
// 0x8000000000000000 give "3fff8000000000000000".
std::string Hex(calc::Extended v) {
  const ExtendedBits bits = v.Bits();
  std::string out(20, '0');
  for (int i = 0; i < 4; ++i) out[3 - i] = kDigits[(bits.sign_exponent >> (4 * i)) & 15];
  for (int i = 0; i < 16; ++i) out[19 - i] = kDigits[(bits.significand >> (4 * i)) & 15];
  return out;
}

// The inverse of Hex, but capital digits are accepted too. A wrong length, another character or a
// non-canonical pattern gives nullopt.
std::optional<calc::Extended> ParseHex(std::string_view text) {
  if (text.size() != 20) return std::nullopt;
  ExtendedBits bits;
  for (std::size_t i = 0; i < 20; ++i) {
    const char c = text[i];
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    // Four digits fill the 16 bits of sign_exponent, the other sixteen the 64 bits of significand.
    // The shift works in int, hence the cast back.
    if (i < 4)
      bits.sign_exponent = static_cast<std::uint16_t>(bits.sign_exponent << 4 | digit);
    else
      bits.significand = bits.significand << 4 | digit;
  }
  if (!calc::IsCanonical(bits)) return std::nullopt;
  return calc::Extended::FromBits(bits);
}

std::optional<Unit> ParseUnit(std::string_view text) {
  if (text == "MOhm") return Unit::MOhm;
  if (text == "KOhm") return Unit::KOhm;
  if (text == "Ohm") return Unit::Ohm;
  return std::nullopt;
}

// Empty fields are kept: "calc", TAB, TAB, "5" gives three, the middle one empty. Even an empty
// line gives one field, so f[0] exists. The views point into the caller's line, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// The answer's items, joined by TABs.
class Answer {
 public:
  Answer& Add(std::string_view name, std::string_view value) {
    if (!text_.empty()) text_ += '\t';
    text_.append(name).append(":").append(value);
    return *this;
  }
  Answer& Fault(const EMathError& e) {
    return Add("fault", std::string(e.ClassName()).append(":").append(e.what()));
  }
  Answer& Boxes(const StandInWindow& w) {
    for (const std::string& box : w.boxes) Add("box", box);
    return *this;
  }
  // Moves the text out, so call it last.
  std::string Done() { return std::move(text_); }

 private:
  std::string text_;
};

std::string Bad(std::string_view reason) { return Answer().Add("bad", reason).Done(); }

constexpr char kBadValue[] = "a value is not 20 hex digits of an extended float";

std::string Convert(std::string_view text) {
  try {
    const calc::Conversion c = calc::ConvertNumber(text);
    Answer a;
    a.Add("error", std::to_string(c.error));
    // A conversion that reports an error gives its code alone, without a value.
    if (c.error == 0) a.Add("value", Hex(c.value));
    return a.Done();
  } catch (const EMathError& e) {
    return Answer().Fault(e).Done();
  }
}

std::string Parse(std::string_view text) {
  // Declared outside the try, so that the handler can still report the boxes shown before the
  // exception.
  StandInWindow w;
  try {
    const calc::Extended value = w.ParseResistance(std::string(text));
    return Answer().Boxes(w).Add("value", Hex(value)).Done();
  } catch (const EMathError& e) {
    return Answer().Boxes(w).Fault(e).Done();
  }
}

std::string Show(StandInWindow& w) {
  w.ShowResults();
  return Answer().Add("Edit3", w.Edit3).Add("Edit7", w.Edit7).Done();
}

std::string Calc(StandInWindow& w) {
  // Both output fields hold a dash before the click, so an untouched field shows.
  w.Edit3 = w.Edit7 = std::string(1, '-');
  Answer a;
  try {
    w.Button2Click(nullptr);
    a.Boxes(w);
  } catch (const EMathError& e) {
    a.Boxes(w).Fault(e);  // the boxes shown before the fault come first
  }
  // Added after a fault as well, so the answer shows what the click had changed by then.
  return a.Add("Edit3", w.Edit3)
      .Add("Edit7", w.Edit7)
      .Add("RPar", Hex(w.RPar))
      .Add("RSer", Hex(w.RSer))
      .Done();
}

// Sets the unit and the stored results from fields[first..first+2].
std::optional<std::string> Prepare(StandInWindow& w, const std::vector<std::string_view>& f,
                                   std::size_t first) {
  // The caller must have checked the field count. An empty result means success; otherwise it
  // holds the finished refusal.
  const auto unit = ParseUnit(f[first]);
  if (!unit) return Bad("UNIT is not MOhm, KOhm or Ohm");
  const auto rpar = ParseHex(f[first + 1]);
  const auto rser = ParseHex(f[first + 2]);
  if (!rpar || !rser) return Bad(kBadValue);
  // Stored only once all three fields have parsed, so a refused request leaves the window
  // untouched.
  w.unit = *unit;
  w.RPar = *rpar;
  w.RSer = *rser;
  return std::nullopt;
}

}  // namespace

std::string ProbeAnswer(std::string_view line) {
  const std::vector<std::string_view> f = Split(line);
  const std::string_view command = f[0];
  const auto fields = [&](std::size_t count) { return f.size() == count; };

  if (command == "convert" && fields(2)) return Convert(f[1]);
  if (command == "parse" && fields(2)) return Parse(f[1]);
  if (command == "text" && fields(2)) {
    const auto v = ParseHex(f[1]);
    if (!v) return Bad(kBadValue);
    return Answer().Add("text", calc::NumberText(*v)).Done();
  }
  StandInWindow w;
  if (command == "show" && fields(4)) {
    if (auto bad = Prepare(w, f, 1)) return *bad;
    return Show(w);
  }
  if (command == "calc" && fields(6)) {
    if (auto bad = Prepare(w, f, 3)) return *bad;
    w.Edit4 = f[1];
    w.Edit5 = f[2];
    return Calc(w);
  }
  // Each branch above returns, so a known command arrives here only with a wrong field count.
  const bool known = command == "convert" || command == "parse" || command == "text" ||
                     command == "show" || command == "calc";
  return Bad(known ? "wrong number of fields" : "unknown command");
}

}  // namespace tarvik::tools
