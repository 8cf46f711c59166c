#include "ui/pc/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <exception>
#include <thread>

#include "base/text.h"
#include "ui/pc/error.h"

extern char** environ;

namespace mdx {

namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<long long>(0, left.count()));
}

// Writes everything to a non-blocking descriptor before the deadline. Returns 0, 24 when
// the reader took too long, or 25 when the write failed (a reader that went away).
int WriteAll(int fd, const std::string& data, Clock::time_point deadline) {
  size_t done = 0;
  while (done < data.size()) {
    const int left = MillisecondsLeft(deadline);
    if (left == 0) return kErrorDeviceTimeout;
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, left);
    if (ready == 0) return kErrorDeviceTimeout;
    if (ready < 0) {
      if (errno == EINTR) continue;
      return kErrorDeviceFault;
    }
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return kErrorDeviceFault;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Waits for the child until the deadline; false when it is still running then.
bool WaitUntil(pid_t pid, Clock::time_point deadline, int& status) {
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return true;
    if (r < 0 && errno != EINTR) {
      status = 0;
      return true;
    }
    const int left = MillisecondsLeft(deadline);
    if (left == 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, 5)));
  }
}

// SIGPIPE ignored while the job is written, so a command that leaves early gives a failed
// write instead of ending the program.
class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &old_);
  }
  ~SigpipeIgnored() { ::sigaction(SIGPIPE, &old_, nullptr); }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction old_ {};
};

// Starts "/bin/sh -c command" in a process group of its own with the read end of a pipe as
// its standard input and its output going nowhere (it shares the program's terminal: a
// spooler's job number or a complaint would land across the full-screen display). Returns
// the child and the write end.
pid_t StartCommand(const std::string& command, int& input) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) RaiseError(kErrorDeviceUnavailable);
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    RaiseError(kErrorDeviceUnavailable);
  }
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    ::setpgid(0, 0);
    ::dup2(fds[0], 0);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, 1);
      ::dup2(null, 2);
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &standard, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve("/bin/sh", const_cast<char* const*>(argv), environ);
    ::_exit(127);
  }
  ::setpgid(pid, pid);  // also here, so the group exists before anything is sent to it
  ::close(fds[0]);
  ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  input = fds[1];
  return pid;
}

// The job is made (makeJob) once the command has been started, so that the command's own
// start (a spooler client connecting to its server) goes on while a job is rendered. A job
// that cannot be made ends the command before it has been given a byte.
void PipeTo(const std::string& command, const std::function<std::string()>& makeJob,
            int timeoutMs) {
  // "|" and nothing after it names no printer at all.
  if (command.find_first_not_of(" \t") == std::string::npos) RaiseError(kErrorDeviceUnavailable);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  int input = -1;
  const pid_t pid = StartCommand(command, input);
  std::string job;
  try {
    job = makeJob();
  } catch (...) {
    ::kill(-pid, SIGKILL);
    ::close(input);
    int ignored = 0;
    while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
    }
    throw;
  }
  int failure = 0;
  {
    SigpipeIgnored quiet;
    failure = WriteAll(input, job, deadline);
    ::close(input);
  }
  int status = 0;
  if (!WaitUntil(pid, deadline, status)) {
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    RaiseError(kErrorDeviceTimeout);
  }
  // The shell answers 127 when the command does not exist, 126 when it cannot run.
  if (WIFEXITED(status) && (WEXITSTATUS(status) == 127 || WEXITSTATUS(status) == 126))
    RaiseError(kErrorDeviceUnavailable);
  if (failure != 0) RaiseError(failure);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) RaiseError(kErrorDeviceFault);
}

// A path is opened without waiting (a FIFO nobody reads, a device that is not there) and
// written within the time limit. A regular file that the job could not be written to
// whole is cut back to what it held, so the next job does not follow a torn one.
void AppendTo(const std::string& path, const std::string& job, int timeoutMs) {
  const bool existed = ::access(path.c_str(), F_OK) == 0;
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) RaiseError(kErrorDeviceUnavailable);
  struct stat before {};
  const bool regular = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  int failure = 0;
  {
    SigpipeIgnored quiet;
    failure = WriteAll(fd, job, deadline);
  }
  if (failure != 0 && regular) {
    if (existed) {
      (void)::ftruncate(fd, before.st_size);
    } else {
      ::unlink(path.c_str());
    }
  }
  if (::close(fd) != 0 && failure == 0) failure = kErrorDeviceFault;
  if (failure != 0) RaiseError(failure);
}

constexpr const char* kDefaultPrinter = "|lp";

}  // namespace

bool ParsePrintFormat(const std::string& text, PrintFormat& format) {
  const std::string word = upperCase(text);
  if (word == "PDF") {
    format = PrintFormat::Pdf;
  } else if (word == "TEXT") {
    format = PrintFormat::Text;
  } else if (word == "RAW") {
    format = PrintFormat::Raw;
  } else {
    return false;
  }
  return true;
}

PrinterChoice ChoosePrinter(const char* printer, const char* format, const PdfCheck& pdfProblem) {
  PrinterChoice choice;
  const bool isDefault = printer == nullptr || *printer == '\0';
  const bool formatSet = format != nullptr && *format != '\0';
  if (formatSet && !ParsePrintFormat(format, choice.format)) {
    choice.error =
        "MARDOVEX_PRINT_FORMAT must be pdf, text or raw, not \"" + std::string(format) + "\"";
    return choice;
  }
  if (choice.format == PrintFormat::Pdf) {
    if (const std::string problem = pdfProblem(); !problem.empty()) {
      choice.error = "MARDOVEX_PRINT_FORMAT=pdf: " + problem;
      return choice;
    }
  }
  choice.destination = isDefault ? kDefaultPrinter : printer;
  // The spooler is told what it gets, so that its filters turn it into what the printer
  // takes; raw bytes go as they always went.
  const std::string pdfDestination = choice.destination + " -o document-format=application/pdf";
  if (isDefault && !formatSet) choice.pdfDestination = pdfDestination;
  if (isDefault && choice.format == PrintFormat::Pdf) choice.destination = pdfDestination;
  if (isDefault && choice.format == PrintFormat::Text)
    choice.destination += " -o document-format=text/plain";
  return choice;
}

void Printer::flush() {
  if (pending_.empty()) return;
  if (pdfProblem_) {
    if (pdfProblem_().empty()) {
      destination_ = std::move(pdfDestination_);
      format_ = PrintFormat::Pdf;
    }
    pdfProblem_ = nullptr;
  }
  std::string job;
  job.swap(pending_);
  const auto rendered = [&]() -> std::string {
    if (format_ == PrintFormat::Raw) return std::move(job);
    if (!renderer_) RaiseError(kErrorDeviceUnavailable);
    try {
      return renderer_(job, format_);
    } catch (const std::exception&) {
      RaiseError(kErrorDeviceUnavailable);
    }
  };
  if (destination_.empty()) {
    sent_ += rendered();
  } else if (destination_.front() == '|') {
    PipeTo(destination_.substr(1), rendered, timeoutMs_);
  } else {
    AppendTo(destination_, rendered(), timeoutMs_);
  }
}

}  // namespace mdx
