#include "ui/pc/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/error_code.h"
#include "ui/pc/error.h"

using namespace std::string_literals;

namespace mdx {
namespace {

using test::ErrorCodeOf;

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/mdx_printerXXXXXX";
    dir = mkdtemp(name);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static int flushCode(Printer& p) {
    return ErrorCodeOf([&] { p.flush(); });
  }
  std::filesystem::path dir;
};

TEST_F(PrinterTest, AppendsEachJobToAPath) {
  Printer p((dir / "printer.out").string());
  p.write("one\r\n");
  EXPECT_TRUE(p.hasPending());
  p.flush();
  p.write("\x1b-\x01two\x1b-\x00"s);
  p.flush();
  p.flush();  // nothing pending: nothing sent
  EXPECT_EQ(read("printer.out"), "one\r\n\x1b-\x01two\x1b-\x00"s);
}

TEST_F(PrinterTest, PipesEachJobToACommand) {
  Printer p("|cat >> '" + (dir / "piped.out").string() + "'");
  p.write("job 1\n");
  p.flush();
  p.write("job 2\n");
  p.flush();
  EXPECT_EQ(read("piped.out"), "job 1\njob 2\n");
}

// The print command shares the program's terminal; what it says there (a spooler's
// "request id is ...", a complaint) would be written across the full-screen display.
TEST_F(PrinterTest, CommandsSayNothingOnTheTerminal) {
  const std::string captured = (dir / "terminal.out").string();
  Printer p("|echo request id is 7; echo warning >&2; cat > '" + (dir / "job.out").string() + "'");
  p.write("job\n");
  std::fflush(stdout);
  std::fflush(stderr);
  const int savedOut = ::dup(1), savedErr = ::dup(2);
  const int capture = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(capture, 1);
  ::dup2(capture, 2);
  const int code = flushCode(p);
  ::dup2(savedOut, 1);
  ::dup2(savedErr, 2);
  for (int fd : {capture, savedOut, savedErr}) ::close(fd);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(read("job.out"), "job\n");
  EXPECT_EQ(read("terminal.out"), "");
}

TEST_F(PrinterTest, FailuresCarryTheirCodesAndDropTheJob) {
  struct Case {
    std::string destination;
    int code;
  };
  const Case cases[] = {
      {(dir / "no-such-dir" / "out").string(), kErrorDeviceUnavailable},
      {"|/nonexistent/print-command", kErrorDeviceUnavailable},
      {"|", kErrorDeviceUnavailable},  // no command at all
      {"|cat > /dev/null; exit 1", kErrorDeviceFault},
  };
  for (const Case& c : cases) {
    Printer p(c.destination);
    p.write("x");
    EXPECT_EQ(flushCode(p), c.code) << c.destination;
    EXPECT_FALSE(p.hasPending());
  }
}

// A command that neither takes the job nor exits in time gives 24, and its whole process
// group is killed, so nothing is left behind waiting; the time counts the write and the
// exit together.
TEST_F(PrinterTest, ACommandThatHangsTimesOutAndIsKilled) {
  const std::string pidFile = (dir / "pid").string();
  const std::string commands[] = {
      "|sleep 30 & echo $! > '" + pidFile + "'; wait",                   // never reads
      "|cat > /dev/null; sleep 30 & echo $! > '" + pidFile + "'; wait",  // reads, never exits
  };
  for (const std::string& command : commands) {
    Printer p(command, 300);
    p.write(std::string(1 << 20, 'x'));  // more than a pipe holds
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(flushCode(p), 24) << command;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const pid_t sleeper = std::stoi(read("pid"));
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
      std::ifstream stat("/proc/" + std::to_string(sleeper) + "/stat");
      std::string pid, name, state;
      gone = !(stat >> pid >> name >> state) || state == "Z";
      if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone) << "the command's background process was killed";
  }
}

TEST_F(PrinterTest, ACommandThatLeavesWithoutTheJobIsAFault) {
  Printer p("|true");
  p.write(std::string(1 << 20, 'x'));
  EXPECT_EQ(flushCode(p), 25);
}

// A FIFO nobody reads is no printer; opening it does not wait.
TEST_F(PrinterTest, APathThatCannotBeOpenedAtOnceIsNoDevice) {
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Printer p(fifo, 300);
  p.write("x");
  EXPECT_EQ(flushCode(p), 68);
}

TEST_F(PrinterTest, ADiscardedJobIsNeverSent) {
  Printer p((dir / "printer.out").string());
  p.write("half a report");
  p.discard();
  p.write("next\r\n");
  p.flush();
  EXPECT_EQ(read("printer.out"), "next\r\n");
}

// A job that fails half-way through a path (here the file-size limit stands for a full
// disk) leaves the file as it was, so the next job does not follow a torn one; a file the
// job created is gone again.
TEST_F(PrinterTest, AJobThatFailsPartWayLeavesNothingInAPrinterFile) {
  const std::string path = (dir / "printer.out").string();
  std::ofstream(path, std::ios::binary) << "earlier job\r\n";
  const std::string fresh = (dir / "fresh.out").string();
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &old);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 100;
  ::setrlimit(RLIMIT_FSIZE, &small);
  int codes[2] = {};
  for (int i = 0; i < 2; ++i) {
    Printer p(i == 0 ? path : fresh);
    p.write("a fairly long report " + std::string(200, 'x'));
    codes[i] = flushCode(p);
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &old, nullptr);
  EXPECT_EQ(codes[0], kErrorDeviceFault);
  EXPECT_EQ(codes[1], kErrorDeviceFault);
  EXPECT_EQ(read("printer.out"), "earlier job\r\n");
  EXPECT_FALSE(std::filesystem::exists(fresh));
}

// Text and PDF come from the renderer handed in; a job it cannot make is "unavailable"
// and is not sent.
TEST_F(PrinterTest, JobsAreSentInThePrintersFormat) {
  const auto renderer = [](const std::string& job, PrintFormat format) -> std::string {
    if (job == "bad") throw std::runtime_error("cannot");
    return (format == PrintFormat::Pdf ? "pdf:" : "text:") + job;
  };
  Printer pdf((dir / "pdf.out").string(), 1000, PrintFormat::Pdf, renderer);
  pdf.write("job");
  pdf.flush();
  pdf.write("bad");
  EXPECT_EQ(flushCode(pdf), kErrorDeviceUnavailable);
  EXPECT_EQ(read("pdf.out"), "pdf:job");
  // A command is started before the job is rendered; it gets nothing of a job that fails.
  Printer piped("|cat >> '" + (dir / "piped.out").string() + "'", 1000, PrintFormat::Text,
                renderer);
  piped.write("bad");
  EXPECT_EQ(flushCode(piped), kErrorDeviceUnavailable);
  piped.write("job");
  piped.flush();
  EXPECT_EQ(read("piped.out"), "text:job");
  Printer raw((dir / "raw.out").string(), 1000, PrintFormat::Raw, renderer);
  raw.write("job");
  raw.flush();
  EXPECT_EQ(read("raw.out"), "job");
}

// The PDF check is asked only where the choice depends on it now (a format of pdf); the
// default printer without a format leaves it to the first job.
TEST(ChoosePrinter, TheDefaultPrinterGetsPdfAndExplicitOnesTheirBytes) {
  const std::string pdfTo = "|lp -o document-format=application/pdf";
  struct Case {
    const char *printer, *format;
    bool pdf;
    std::string destination, pdfDestination;
    PrintFormat expected;
    bool error, asked;
  } const cases[] = {
      {nullptr, nullptr, true, "|lp", pdfTo, PrintFormat::Raw, false, false},
      {"", "", false, "|lp", pdfTo, PrintFormat::Raw, false, false},
      {nullptr, "TEXT", true, "|lp -o document-format=text/plain", "", PrintFormat::Text, false,
       false},
      {nullptr, "raw", true, "|lp", "", PrintFormat::Raw, false, false},
      {nullptr, "pdf", true, pdfTo, "", PrintFormat::Pdf, false, true},
      {"/dev/lp0", nullptr, true, "/dev/lp0", "", PrintFormat::Raw, false, false},
      {"|lp -d Q", nullptr, true, "|lp -d Q", "", PrintFormat::Raw, false, false},
      {"|lp -d Q", "pdf", true, "|lp -d Q", "", PrintFormat::Pdf, false, true},
      {nullptr, "postscript", true, "", "", PrintFormat::Raw, true, false},
      {"/dev/lp0", "pdf", false, "", "", PrintFormat::Pdf, true, true},
  };
  for (const Case& c : cases) {
    bool asked = false;
    const PrinterChoice choice = ChoosePrinter(c.printer, c.format, [&] {
      asked = true;
      return c.pdf ? "" : "no PDF module here"s;
    });
    const std::string label = std::string(c.printer ? c.printer : "-") + " " +
                              (c.format ? c.format : "-") + (c.pdf ? " pdf" : "");
    EXPECT_EQ(!choice.error.empty(), c.error) << label << ": " << choice.error;
    EXPECT_EQ(asked, c.asked) << label;
    if (c.error) {
      EXPECT_NE(choice.error.find(c.pdf ? "postscript" : "no PDF module here"), std::string::npos)
          << choice.error;
      continue;
    }
    EXPECT_EQ(choice.destination, c.destination) << label;
    EXPECT_EQ(choice.pdfDestination, c.pdfDestination) << label;
    EXPECT_EQ(choice.format, c.expected) << label;
  }
}

// A printer that prefers PDF asks once, at its first job: PDF to the PDF destination when
// it can be made, else its own format to its own destination; nothing is asked of a run
// that prints nothing.
TEST_F(PrinterTest, PdfIsPreferredFromTheFirstJobOn) {
  const auto renderer = [](const std::string& job, PrintFormat) { return "pdf:" + job; };
  for (const bool available : {true, false}) {
    const std::string own = available ? "own1.out" : "own2.out";
    const std::string pdfTo = available ? "pdf1.out" : "pdf2.out";
    int asked = 0;
    Printer p((dir / own).string(), 1000, PrintFormat::Raw, renderer);
    p.preferPdf((dir / pdfTo).string(), [&] {
      ++asked;
      return available ? "" : "no module"s;
    });
    p.flush();
    EXPECT_EQ(asked, 0);
    p.write("one");
    p.flush();
    p.write("two");
    p.flush();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(read(available ? pdfTo : own), available ? "pdf:onepdf:two" : "onetwo");
    EXPECT_FALSE(std::filesystem::exists(dir / (available ? own : pdfTo)));
    EXPECT_EQ(p.format(), available ? PrintFormat::Pdf : PrintFormat::Raw);
  }
}

}  // namespace
}  // namespace mdx
