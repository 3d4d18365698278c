// The probe binary on its line protocol: one flushed answer per line, texts as raw bytes,
// bad lines answered and passed over, exit code 0 at end of input.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

using namespace std::string_literals;

// The probe as a child process on two pipes.
class Probe {
 public:
  Probe() {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      execl(TARVIK_PROBE, TARVIK_PROBE, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  ~Probe() {
    if (to_ >= 0) close(to_);
    if (from_ >= 0) close(from_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  bool started() const { return pid_ > 0; }
  void Write(const std::string& bytes) {
    ASSERT_EQ(write(to_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // One answer line with its LF, or what came before a 5-second silence or the end.
  std::string ReadLine() {
    std::string line;
    char c;
    pollfd p{from_, POLLIN, 0};
    while (poll(&p, 1, 5000) == 1 && read(from_, &c, 1) == 1) {
      line += c;
      if (c == '\n') break;
    }
    return line;
  }
  // Closes the input; returns the rest of the output and the exit code.
  std::pair<std::string, int> Finish() {
    close(to_);
    to_ = -1;
    std::string rest, line;
    while (!(line = ReadLine()).empty()) rest += line;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return {rest, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  }

 private:
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
};

TEST(ProbeProtocol, AnswersEachLineBeforeTheNextArrives) {
  Probe probe;
  ASSERT_TRUE(probe.started());
  probe.Write("convert\t1e3\n");
  EXPECT_EQ(probe.ReadLine(), "error:0\tvalue:4008fa00000000000000\n");
  probe.Write("parse\tabc\n");
  EXPECT_EQ(probe.ReadLine(), "box:Error, invalid input data [1] !\tvalue:00000000000000000000\n");
  EXPECT_EQ(probe.Finish(), std::make_pair(""s, 0));
}

TEST(ProbeProtocol, TakesTextsAsRawBytesAndAnswersBadLines) {
  Probe probe;
  ASSERT_TRUE(probe.started());
  probe.Write(
      "convert\t\n"                            // an empty text
      "convert\t1\r\n"                         // CR belongs to the text
      "convert\t1\0"s "5\n"                    // so does NUL
      "parse\t \xB5\n"
      "text\t3FFF8000000000000000\n"           // upper-case digits read as well
      "text\t3fff0000000000000000\n"           // an unnormal is no value
      "text\t00008000000000000001\n"           // nor a pseudo-denormal
      "text\t7fff0000000000000000\n"           // nor a pseudo-infinity
      "text\t7fff4000000000000000\n"           // nor a pseudo-NaN
      "text\t3fff800000000000000\n"            // 19 digits
      "show\tkOhm\t3fff8000000000000000\t3fff8000000000000000\n"
      "calc\t1\t2\tOhm\t3fff8000000000000000\n"
      "convert\n"
      "\n"
      "Convert\t1\n"
      "convert\t1\t2\n"
      "show\tMOhm\t3fff8000000000000000\t7fff8000000000000000");  // no LF at the end
  const auto [output, code] = probe.Finish();
  EXPECT_EQ(output,
            "error:1\n"
            "error:2\n"
            "error:2\n"
            "box:Error, invalid input data [2] !\tvalue:00000000000000000000\n"
            "text:1.000\n"
            "bad:a value is not 20 hex digits of an extended float\n"
            "bad:a value is not 20 hex digits of an extended float\n"
            "bad:a value is not 20 hex digits of an extended float\n"
            "bad:a value is not 20 hex digits of an extended float\n"
            "bad:a value is not 20 hex digits of an extended float\n"
            "bad:UNIT is not MOhm, KOhm or Ohm\n"
            "bad:wrong number of fields\n"
            "bad:wrong number of fields\n"
            "bad:unknown command\n"
            "bad:unknown command\n"
            "bad:wrong number of fields\n"
            "Edit3:0.000 MOhm\tEdit7:+Inf MOhm\n");
  EXPECT_EQ(code, 0);
}

}  // namespace
