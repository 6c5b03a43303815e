// Engines that break the engine protocol in one way each, for the match tests. The first
// argument names the way:
//   echo               sends every command line back, which is no answer
//   refuses            answers every command with '?' and its id
//   cheats             answers every command with '= h8-h1', which is never legal
//   escapes            refuses with terminal escapes, bytes that are not UTF-8 and a long
//                      text
//   wrong-id           answers with an id one above the command's
//   no-closing-line    answers without the empty line that ends an answer
//   blank-lines        sends empty lines without end
//   silent             never answers and never ends by itself
//   leaves-child FILE  starts a child that ignores SIGTERM (on Windows, one that runs
//                      until it is ended), writes its process id to FILE, then refuses
//   shuffles           accepts every command and, from the normal start, moves a corner-side
//                      piece along its full line and back for ever, so that a game
//                      between two of them repeats its start every four moves
//   refuses-once FILE  refuses when FILE does not exist and makes it; otherwise says
//                      "silent PID" on standard error at its first command, then is silent
#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

long ProcessId() {
#ifdef _WIN32
  return static_cast<long>(GetCurrentProcessId());
#else
  return static_cast<long>(::getpid());
#endif
}

[[noreturn]] void WaitForEver() {
  while (true) {
#ifdef _WIN32
    Sleep(INFINITE);
#else
    ::pause();
#endif
  }
}

// The command's id: its first word when that is a whole number.
std::string IdOf(const std::string& line) {
  const std::string first = line.substr(0, line.find(' '));
  return first.find_first_not_of("0123456789") == std::string::npos ? first : "";
}

void Answer(std::string_view mark, std::string_view id, std::string_view rest) {
  std::cout << mark << id << rest << std::flush;
}

// The process id of a child that goes on after the engine; 0 when none could be started.
long StartLingeringChild(const char* self) {
#ifdef _WIN32
  std::string command = std::string("\"") + self + "\" linger";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return 0;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<long>(process.dwProcessId);
#else
  (void)self;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGTERM, SIG_IGN);
    WaitForEver();
  }
  return pid > 0 ? static_cast<long>(pid) : 0;
#endif
}

// The shuffler's answer to the line: a move there and back in turn for the colour asked.
std::string ShuffleAnswer(const std::string& line, int& asked) {
  if (line.find("genmove white") != std::string::npos) {
    return asked++ % 2 == 0 ? " b8-h8" : " h8-b8";
  }
  if (line.find("genmove black") != std::string::npos) {
    return asked++ % 2 == 0 ? " a7-a1" : " a1-a7";
  }
  return " ";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::string file = argc > 2 ? argv[2] : "";
  if (mode == "linger") WaitForEver();
  std::string way = mode;
  if (mode == "leaves-child") {
    std::ofstream(file) << StartLingeringChild(argv[0]) << '\n';
    way = "refuses";
  } else if (mode == "refuses-once") {
    way = std::ifstream(file) ? "silent-announced" : "refuses";
    if (way == "refuses") std::ofstream(file) << "played\n";
  } else if (mode == "blank-lines") {
    const std::string blanks(65536, '\n');
    while (std::cout.write(blanks.data(), static_cast<std::streamsize>(blanks.size())) &&
           std::cout.flush()) {
    }
    return 1;
  }
  int shuffles = 0;
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string id = IdOf(line);
    if (way == "echo") {
      Answer(line, "", "\n");
    } else if (way == "refuses") {
      Answer("?", id, " not today\n\n");
    } else if (way == "cheats") {
      Answer("=", id, " h8-h1\n\n");
    } else if (way == "escapes") {
      Answer("?", id, " \x1b]0;title\x07 \xc2\x9b\xff \xc3\xa9 " + std::string(300, 'x') + "\n\n");
    } else if (way == "wrong-id") {
      Answer("=", std::to_string(id.empty() ? 1 : std::stoll(id) + 1), " \n\n");
    } else if (way == "shuffles") {
      Answer("=", id, ShuffleAnswer(line, shuffles) + "\n\n");
    } else if (way == "no-closing-line") {
      Answer("=", id, " \n");
    } else if (way == "silent-announced") {
      std::cerr << "silent " << ProcessId() << std::endl;
      way = "silent";
    }
  }
  if (way == "silent") WaitForEver();
  return 0;
}
