#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "ai/master/thread_pool.h"

namespace loa {
namespace {

// The threads of each task, by number, as the pool ran them.
struct Runs {
  std::mutex mutex;
  std::vector<int> numbers;
  std::set<std::thread::id> ids;

  void Note(int number) {
    const std::lock_guard lock(mutex);
    numbers.push_back(number);
    ids.insert(std::this_thread::get_id());
  }
  std::vector<int> SortedNumbers() {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }
};

TEST(ThreadPool, RunsEachTaskOnceOnEveryThreadItKeeps) {
  master::ThreadPool pool;
  pool.Resize(3);
  std::set<std::thread::id> firstIds;
  for (int task = 0; task < 20; ++task) {
    Runs runs;
    pool.Start([&runs](int number) { runs.Note(number); });
    pool.Wait();
    EXPECT_EQ(runs.SortedNumbers(), (std::vector<int>{0, 1, 2})) << task;
    EXPECT_EQ(runs.ids.count(std::this_thread::get_id()), 0u);
    if (task == 0) firstIds = runs.ids;
    EXPECT_EQ(runs.ids, firstIds) << "the threads are made once, not for each task";
  }
}

TEST(ThreadPool, AResizedPoolRunsOnItsNewThreadsAndAnEmptyOneRunsNothing) {
  master::ThreadPool pool;
  struct Case {
    int size;
    std::vector<int> numbers;
  };
  const Case cases[] = {{2, {0, 1}}, {5, {0, 1, 2, 3, 4}}, {1, {0}}, {0, {}}, {2, {0, 1}}};
  for (const Case& c : cases) {
    pool.Resize(c.size);
    EXPECT_EQ(pool.Size(), c.size);
    Runs runs;
    pool.Start([&runs](int number) { runs.Note(number); });
    pool.Wait();
    EXPECT_EQ(runs.SortedNumbers(), c.numbers) << c.size;
  }
}

// Start returns while the task runs: the caller works beside the pool.
TEST(ThreadPool, StartReturnsWhileTheTaskRuns) {
  master::ThreadPool pool;
  pool.Resize(2);
  std::atomic<bool> release{false};
  std::atomic<int> finished{0};
  pool.Start([&](int) {
    while (!release) std::this_thread::yield();
    ++finished;
  });
  EXPECT_EQ(finished, 0);
  release = true;
  pool.Wait();
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace loa
