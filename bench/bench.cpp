// The core against its glibc counterparts on the same inputs, and one whole CALC; the same
// core on the software float in tarvik-bench-soft.
//   make bench && build/bench/tarvik-bench && build/bench/tarvik-bench-soft
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/number_conversion.h"
#include "calc/number_text.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/fpu.h"
#include "tools/stand_in_window.h"

namespace {

// Resistances as people type them, once the parser has put the point in place.
const std::vector<std::string> kTexts = {
    "10",    "4.7",   "3197.2789", "2.2",    "1.5",     "100",     "0.47",  "33",
    "1e3",   "68.1",  "0.001",     "19.9999", "1.0001", "1e30",    "560",   "12.75e-3",
    "220",   "8.2",   "47000",     "123456789012345678901"};

// Results as the output fields show them, already divided by the unit.
const std::vector<tarvik::calc::Extended> kValues = [] {
  std::vector<tarvik::calc::Extended> values;
  for (const char* text : {"3.1972789115646258", "14.7", "3197.2789115646258", "0.667",
                           "891.89189189189189", "3700000", "1e30", "2e36", "-0.0005", "10001",
                           "0.0025", "9.9996", "123456789012345678901", "1.5e38"})
    values.push_back(tarvik::calc::ConvertNumber(text).value);
  return values;
}();

void BM_Conversion(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& t : kTexts) benchmark::DoNotOptimize(tarvik::calc::ConvertNumber(t));
  state.SetItemsProcessed(state.iterations() * kTexts.size());
}
BENCHMARK(BM_Conversion);

#if !TARVIK_EXTENDED_IN_SOFTWARE
void BM_Strtold(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& t : kTexts) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
  state.SetItemsProcessed(state.iterations() * kTexts.size());
}
BENCHMARK(BM_Strtold);
#endif

void BM_NumberText(benchmark::State& state) {
  char out[tarvik::calc::kNumberTextMax];
  for (auto _ : state)
    for (const tarvik::calc::Extended v : kValues) {
      benchmark::DoNotOptimize(tarvik::calc::NumberText(v, out));
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(state.iterations() * kValues.size());
}
BENCHMARK(BM_NumberText);

#if !TARVIK_EXTENDED_IN_SOFTWARE
void BM_Snprintf(benchmark::State& state) {
  char out[64];
  for (auto _ : state)
    for (const tarvik::calc::Extended v : kValues) {
      benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%.3Lf", v.ToLongDouble()));
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(state.iterations() * kValues.size());
}
BENCHMARK(BM_Snprintf);
#endif

// Parse "10K" and "4,7K", combine, store and write both result texts.
void BM_Calc(benchmark::State& state) {
  tarvik::tools::StandInWindow w;
  w.Edit4 = "10K";
  w.Edit5 = "4,7K";
  for (auto _ : state) {
    w.Button2Click(nullptr);
    benchmark::DoNotOptimize(w.Edit3.data());
  }
}
BENCHMARK(BM_Calc);

// One CALC with a megabyte pasted into R1: digits (the accumulation overflows), blanks, suffix
// letters. The window's own paste and layout of such a text come on top.
void BM_CalcMegabyte(benchmark::State& state) {
  const char fill = "1 K"[state.range(0)];
  tarvik::tools::StandInWindow w;
  w.Edit4 = std::string(1 << 20, fill);
  w.Edit5 = "1K";
  for (auto _ : state) {
    w.boxes.clear();
    try {
      w.Button2Click(nullptr);
    } catch (const tarvik::EMathError&) {
    }
    benchmark::DoNotOptimize(w.boxes.data());
  }
}
BENCHMARK(BM_CalcMegabyte)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  tarvik::fpu::Reset();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
