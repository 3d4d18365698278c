// tarvik-probe: answers probe command lines from standard input, one answer line each.
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/rtl/fpu.h"
#include "tools/probe.h"

int main() {
  tarvik::fpu::Reset();
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::string answer = tarvik::tools::ProbeAnswer(line) + '\n';
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fflush(stdout);  // a driver may wait for each answer before it writes the next line
  }
  return 0;
}
