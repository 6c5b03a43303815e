#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace loa::master {

// Threads made once and kept asleep between tasks, so that a search pays neither for
// starting threads nor for processor time while nothing is searched. Each task runs on
// every thread of the pool at once, told its thread's number (0 to Size() - 1).
class ThreadPool {
 public:
  ThreadPool() = default;
  // Ends the threads after any task that runs.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Makes or ends threads until there are `count`; waits for a running task first.
  void Resize(int count);
  int Size() const { return static_cast<int>(threads_.size()); }

  // Starts the task on every thread and returns at once; Wait waits for its end.
  void Start(std::function<void(int)> task);
  // Returns once every thread has finished the task last started.
  void Wait();

 private:
  void Serve(int index, std::uint64_t seen);
  void EndThreads();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::function<void(int)> task_;
  std::uint64_t generation_ = 0;  // of the task last started
  int running_ = 0;               // threads still on it
  bool ending_ = false;
};

}  // namespace loa::master
