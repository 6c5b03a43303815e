#include "cli/engine_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

namespace loa::cli {

namespace {

// No answer of the protocol comes near this; an engine that sends more is broken.
constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;
// How long an engine told to quit may take to end before it is killed.
constexpr auto kQuitGrace = std::chrono::seconds(5);

struct Pipe {
  int read = -1;
  int write = -1;
};

void Close(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

void Close(Pipe& pipe) {
  Close(pipe.read);
  Close(pipe.write);
}

// Both ends are closed on exec, so that no engine holds the pipes of another.
bool Open(Pipe& pipe) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  pipe = Pipe{fds[0], fds[1]};
  return true;
}

// In the child, between fork and exec: only calls that are safe there. When exec fails,
// its errno goes back to the parent through the failure pipe.
[[noreturn]] void RunChild(const Pipe& in, const Pipe& out, const Pipe& failure,
                           char* const argv[]) {
  // The match ignores SIGPIPE for itself; the engine gets the usual default back.
  ::signal(SIGPIPE, SIG_DFL);
  if (::dup2(in.read, STDIN_FILENO) >= 0 && ::dup2(out.write, STDOUT_FILENO) >= 0) {
    ::execvp(argv[0], argv);
  }
  const int code = errno;
  [[maybe_unused]] const ssize_t written = ::write(failure.write, &code, sizeof code);
  ::_exit(127);
}

// The errno of a failed exec, or 0 once exec has closed the failure pipe.
int ExecFailure(int fd) {
  int code = 0;
  ssize_t got;
  do {
    got = ::read(fd, &code, sizeof code);
  } while (got < 0 && errno == EINTR);
  return got > 0 ? code : 0;
}

bool EndedWithin(pid_t pid, std::chrono::steady_clock::duration grace) {
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (::waitpid(pid, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace

std::unique_ptr<EngineProcess> EngineProcess::Start(const std::vector<std::string>& words,
                                                    std::string& error) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  Pipe in, out, failure;
  if (!Open(in) || !Open(out) || !Open(failure)) {
    error = std::strerror(errno);
    Close(in), Close(out), Close(failure);
    return nullptr;
  }
  const pid_t pid = ::fork();
  if (pid == 0) RunChild(in, out, failure, argv.data());
  if (pid < 0) error = std::strerror(errno);
  Close(in.read), Close(out.write), Close(failure.write);
  const int code = pid < 0 ? 0 : ExecFailure(failure.read);
  Close(failure.read);
  if (pid > 0 && code == 0)
    return std::unique_ptr<EngineProcess>(new EngineProcess(pid, in.write, out.read));
  if (pid > 0) {
    error = std::strerror(code);
    ::waitpid(pid, nullptr, 0);
  }
  Close(in.write), Close(out.read);
  return nullptr;
}

EngineProcess::EngineProcess(pid_t pid, int toEngine, int fromEngine)
    : pid_(pid), toEngine_(toEngine), fromEngine_(fromEngine) {}

EngineProcess::~EngineProcess() {
  if (!broken_) Send("quit\n");
  Close(toEngine_);
  if (!EndedWithin(pid_, broken_ ? std::chrono::steady_clock::duration::zero() : kQuitGrace)) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Close(fromEngine_);
}

bool EngineProcess::Send(const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = ::write(toEngine_, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// A line without its line break (and without a carriage return before it); nothing at
// the end of the output or when a line grows beyond any answer.
std::optional<std::string> EngineProcess::ReadLine() {
  std::size_t end;
  while ((end = pending_.find('\n')) == std::string::npos) {
    if (pending_.size() > kMaxAnswerBytes) return std::nullopt;
    char chunk[4096];
    const ssize_t got = ::read(fromEngine_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    pending_.append(chunk, static_cast<std::size_t>(got));
  }
  std::string line = pending_.substr(0, end);
  pending_.erase(0, end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

EngineReply EngineProcess::ReadAnswer() {
  std::optional<std::string> line;
  do {
    line = ReadLine();
  } while (line && line->empty());
  if (!line || (line->front() != '=' && line->front() != '?')) return {false, false, ""};
  const std::size_t space = line->find(' ');
  EngineReply reply{true, line->front() == '=',
                    space == std::string::npos ? "" : line->substr(space + 1)};
  while (true) {
    line = ReadLine();
    if (!line || reply.text.size() > kMaxAnswerBytes) return {false, false, ""};
    if (line->empty()) return reply;
    reply.text += '\n' + *line;
  }
}

EngineReply EngineProcess::Ask(const std::string& command) {
  if (!broken_ && Send(command + "\n")) {
    const EngineReply reply = ReadAnswer();
    if (reply.answered) return reply;
  }
  broken_ = true;
  return {false, false, ""};
}

}  // namespace loa::cli
