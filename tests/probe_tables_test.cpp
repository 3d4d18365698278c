// Runs the tables under tests/tables through the probe's protocol: each command line is
// followed by "< " and the answer expected for it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tools/probe.h"

namespace {

class ProbeTable : public testing::TestWithParam<const char*> {};

// The table's path is relative, so the test depends on the working directory it is started from.
TEST_P(ProbeTable, EveryLineAnswersAsExpected) {
  const std::string path = std::string("tables/") + GetParam();
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "cannot open " << path;
  std::string line, command;
  int number = 0, checked = 0;
  while (std::getline(in, line)) {
    ++number;
    // Skipped lines leave a waiting command in place, so a remark may stand between a command and
    // its answer.
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("< ", 0) != 0) {
      command = line;
      continue;
    }
    ASSERT_FALSE(command.empty()) << path << ":" << number << ": an answer without a command";
    EXPECT_EQ(tarvik::tools::ProbeAnswer(command), line.substr(2)) << path << ":" << number;
    // Forgetting the command makes a second answer in a row fail the assertion above instead of
    // testing the same command twice.
    command.clear();
    ++checked;
  }
  EXPECT_GT(checked, 0) << path << " holds no cases";
}

INSTANTIATE_TEST_SUITE_P(Tables, ProbeTable,
                         testing::Values("conversion.txt", "parser.txt", "number_text.txt",
                                         "calc.txt"),
                         [](const auto& info) {
                           // A test name takes only letters, digits and underscores, so
                           // number_text.txt runs as number_text.
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
