#include "ai/master/thread_pool.h"

namespace loa::master {

ThreadPool::~ThreadPool() {
  EndThreads();
}

void ThreadPool::EndThreads() {
  Wait();
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  ending_ = false;
}

void ThreadPool::Resize(int count) {
  if (count == Size()) return;
  EndThreads();
  const std::uint64_t seen = generation_;
  for (int i = 0; i < count; ++i) threads_.emplace_back([this, i, seen] { Serve(i, seen); });
}

void ThreadPool::Start(std::function<void(int)> task) {
  Wait();
  if (threads_.empty()) return;
  {
    const std::lock_guard lock(mutex_);
    task_ = std::move(task);
    running_ = Size();
    ++generation_;
  }
  wake_.notify_all();
}

void ThreadPool::Wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return running_ == 0; });
}

// A thread waits for the tasks started after the generation it was made in, however late
// it first runs.
void ThreadPool::Serve(int index, std::uint64_t seen) {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return ending_ || generation_ != seen; });
    if (ending_) return;
    seen = generation_;
    lock.unlock();
    task_(index);
    lock.lock();
    if (--running_ == 0) done_.notify_all();
  }
}

}  // namespace loa::master
