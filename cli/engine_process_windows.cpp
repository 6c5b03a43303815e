#include <algorithm>
#include <atomic>
#include <csignal>

#include "cli/engine_process.h"
#include "cli/engine_process_os.h"
#include "record/system_names.h"

namespace loa::cli {

namespace {

constexpr DWORD kReadChunk = 4096;

std::atomic<int> interruption{0};
// Set by the console's handler so that a wait for an engine wakes up.
HANDLE interruptEvent = nullptr;

BOOL WINAPI OnConsoleEvent(DWORD event) {
  interruption.store(event == CTRL_C_EVENT ? SIGINT : SIGTERM);
  if (interruptEvent != nullptr) SetEvent(interruptEvent);
  return TRUE;
}

std::string ErrorText(DWORD code) {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = length > 0 ? std::string(text, length) : "error " + std::to_string(code);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  return message;
}

// One argument as CommandLineToArgvW and the C runtime read it back: quoted when it
// holds a space, a tab or a quote, or is empty; inside the quotes a quote is escaped
// with a backslash, and so is every backslash that would otherwise stand before one.
void AppendArgument(std::wstring& line, const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += argument;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

DWORD Milliseconds(ChildProcess::Clock::time_point deadline) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - ChildProcess::Clock::now());
  return static_cast<DWORD>(std::clamp<long long>(left.count(), 0, 60'000));
}

void Close(HANDLE& handle) {
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  handle = nullptr;
}

// Our end reads with a deadline, so the engine's output is a named pipe opened for
// overlapped reads; the engine's end is an ordinary inheritable handle.
bool OutputPipe(HANDLE& ours, HANDLE& theirs, SECURITY_ATTRIBUTES& inherit) {
  static std::atomic<unsigned> serial{0};
  const std::wstring name = L"\\\\.\\pipe\\loa-cli-engine-" +
                            std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(serial++);
  ours = CreateNamedPipeW(
      name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
      PIPE_TYPE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0, 65536, 0, nullptr);
  if (ours == INVALID_HANDLE_VALUE) return false;
  theirs = CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inherit, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  return theirs != INVALID_HANDLE_VALUE;
}

}  // namespace

std::wstring WindowsCommandLine(const std::vector<std::string>& words) {
  std::wstring line;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i == 0) {
      // The program's name is read up to the closing quote, backslashes and all.
      line += L'"' + system_names::Utf16Of(words[0]) + L'"';
    } else {
      line += L' ';
      AppendArgument(line, system_names::Utf16Of(words[i]));
    }
  }
  return line;
}

bool StartProgram(const std::vector<std::string>& words, HANDLE input, HANDLE output, HANDLE errors,
                  DWORD flags, PROCESS_INFORMATION& process) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = errors;
  std::wstring commandLine = WindowsCommandLine(words);
  return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                        nullptr, &startup, &process);
}

struct ChildProcess::Handles {
  HANDLE process = nullptr;
  HANDLE job = nullptr;  // the engine and everything it starts
  HANDLE toChild = nullptr;
  HANDLE fromChild = nullptr;
  OVERLAPPED reading{};
  bool readPending = false;
  char buffer[kReadChunk];
  bool ended = false;

  ~Handles() {
    if (readPending) {
      CancelIoEx(fromChild, &reading);
      DWORD got = 0;
      GetOverlappedResult(fromChild, &reading, &got, TRUE);
    }
    Close(reading.hEvent);
    Close(fromChild);
    Close(toChild);
    Close(job);
    Close(process);
  }
};

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& words,
                                                  std::string& error) {
  auto handles = std::make_unique<Handles>();
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE childIn = nullptr, childOut = nullptr, childErr = nullptr;
  const auto fail = [&](DWORD code) {
    error = ErrorText(code);
    Close(childIn), Close(childOut), Close(childErr);
    return nullptr;
  };
  if (!CreatePipe(&childIn, &handles->toChild, &inherit, 0) ||
      !SetHandleInformation(handles->toChild, HANDLE_FLAG_INHERIT, 0) ||
      !OutputPipe(handles->fromChild, childOut, inherit)) {
    return fail(GetLastError());
  }
  handles->reading.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // The engine writes its errors where ours go.
  const HANDLE ourErr = GetStdHandle(STD_ERROR_HANDLE);
  if (ourErr != nullptr && ourErr != INVALID_HANDLE_VALUE) {
    DuplicateHandle(GetCurrentProcess(), ourErr, GetCurrentProcess(), &childErr, 0, TRUE,
                    DUPLICATE_SAME_ACCESS);
  }
  handles->job = CreateJobObjectW(nullptr, nullptr);
  if (handles->job != nullptr) {
    // Should the match itself end without ending its engines, they end with it.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(handles->job, JobObjectExtendedLimitInformation, &limits,
                            sizeof limits);
  }
  PROCESS_INFORMATION process{};
  // Only the three handles above are inheritable: ours are not, nor those of the other
  // engine. A process group of its own keeps the console's Ctrl+C from the engine.
  if (!StartProgram(words, childIn, childOut, childErr, CREATE_SUSPENDED | CREATE_NEW_PROCESS_GROUP,
                    process)) {
    return fail(GetLastError());
  }
  if (handles->job != nullptr && !AssignProcessToJobObject(handles->job, process.hProcess)) {
    Close(handles->job);
  }
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  handles->process = process.hProcess;
  Close(childIn), Close(childOut), Close(childErr);
  return std::unique_ptr<ChildProcess>(new ChildProcess(std::move(handles)));
}

ChildProcess::ChildProcess(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

ChildProcess::~ChildProcess() {
  if (!handles_->ended) End(Clock::duration::zero());
}

bool ChildProcess::Write(std::string_view text) {
  for (std::size_t done = 0; done < text.size();) {
    DWORD written = 0;
    if (!WriteFile(handles_->toChild, text.data() + done, static_cast<DWORD>(text.size() - done),
                   &written, nullptr) ||
        written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

ReadResult ChildProcess::Read(std::string& into, Clock::time_point deadline) {
  Handles& h = *handles_;
  while (true) {
    if (interruption.load() != 0) return ReadResult::Interrupted;
    if (!h.readPending) {
      ResetEvent(h.reading.hEvent);
      if (!ReadFile(h.fromChild, h.buffer, kReadChunk, nullptr, &h.reading) &&
          GetLastError() != ERROR_IO_PENDING) {
        return ReadResult::End;
      }
      h.readPending = true;
    }
    const HANDLE events[2] = {h.reading.hEvent, interruptEvent};
    const DWORD woken = WaitForMultipleObjects(interruptEvent != nullptr ? 2 : 1, events, FALSE,
                                               Milliseconds(deadline));
    if (woken == WAIT_OBJECT_0) {
      h.readPending = false;
      DWORD got = 0;
      if (!GetOverlappedResult(h.fromChild, &h.reading, &got, FALSE)) return ReadResult::End;
      if (got == 0) continue;
      into.append(h.buffer, got);
      return ReadResult::Data;
    }
    if (woken == WAIT_TIMEOUT && Clock::now() >= deadline) return ReadResult::TimedOut;
    if (woken == WAIT_FAILED) return ReadResult::End;
  }
}

// Windows has no request to end that a program may handle: after the grace, the job
// ends the engine and everything it started at once.
void ChildProcess::End(Clock::duration grace) {
  Handles& h = *handles_;
  h.ended = true;
  Close(h.toChild);
  const DWORD graceMs =
      static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(grace).count());
  WaitForSingleObject(h.process, graceMs);
  if (h.job != nullptr) {
    TerminateJobObject(h.job, 1);
  } else {
    TerminateProcess(h.process, 1);
  }
  WaitForSingleObject(h.process, INFINITE);
}

void CatchInterrupts() {
  if (interruptEvent == nullptr) interruptEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

int Interruption() {
  return interruption.load();
}

}  // namespace loa::cli
