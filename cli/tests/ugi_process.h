// loa-cli engine as a child process that a test drives over UGI, on POSIX systems.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace loa::cli {

// loa-cli engine as a child process with its standard input and output on pipes.
class UgiProcess {
 public:
  explicit UgiProcess(std::vector<std::string> args = {"engine"}) {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    args.insert(args.begin(), LOA_CLI_PATH);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    toEngine_ = in[1];
    fromEngine_ = out[0];
  }
  ~UgiProcess() {
    if (toEngine_ >= 0) Send("quit");
    CloseInput();
    ::close(fromEngine_);
    // One that has not ended by itself would hold the test up for ever.
    if (pid_ > 0 && !ExitedWithin(std::chrono::seconds(10))) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
    }
  }
  UgiProcess(const UgiProcess&) = delete;
  UgiProcess& operator=(const UgiProcess&) = delete;

  bool Started() const { return pid_ > 0; }

  // The end of the engine's input, as when its controller goes away.
  void CloseInput() {
    if (toEngine_ >= 0) ::close(toEngine_);
    toEngine_ = -1;
  }

  // Whether the engine ended within the wait, which guards against a hang rather than
  // measuring a speed.
  bool ExitedWithin(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
      if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
        pid_ = -1;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    for (std::size_t sent = 0; sent < text.size();) {
      const ssize_t n = ::write(toEngine_, text.data() + sent, text.size() - sent);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  // The next line, or nothing once the engine has closed its output.
  std::optional<std::string> ReadLine() {
    for (;;) {
      const std::size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
      }
      char buffer[4096];
      const ssize_t n = ::read(fromEngine_, buffer, sizeof buffer);
      if (n <= 0) return std::nullopt;
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  // The lines up to the one that starts with the word, which is returned; every line
  // before it must be an "info" line.
  std::string ReadUntil(const std::string& word, std::vector<std::string>& others) {
    for (std::optional<std::string> line = ReadLine(); line; line = ReadLine()) {
      if (line->starts_with(word)) return *line;
      others.push_back(*line);
    }
    return "(the engine ended)";
  }

 private:
  pid_t pid_ = -1;
  int toEngine_ = -1;
  int fromEngine_ = -1;
  int status_ = 0;
  std::string pending_;
};

}  // namespace loa::cli
