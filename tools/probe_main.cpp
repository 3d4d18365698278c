// tarvik-probe: answers probe command lines from standard input, one answer line each.
#include <cstdio>
#include <iostream>
#include <string>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "platform/rtl/fpu.h"
#include "tools/probe.h"

int main() {
  tarvik::fpu::Reset();
#ifdef _WIN32
  // Lines of raw bytes: no CR LF for LF, and no end at a Ctrl-Z.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::string answer = tarvik::tools::ProbeAnswer(line) + '\n';
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fflush(stdout);  // a driver may wait for each answer before it writes the next line
  }
  return 0;
}
