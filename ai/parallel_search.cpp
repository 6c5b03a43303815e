#include "ai/parallel_search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <system_error>
#include <thread>

#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
#include <immintrin.h>
#endif

#include "ai/search_values.h"

namespace loa::parallel {

namespace {

// Nodes further from the root than this never split, which bounds the stack that the
// lists of children take at the very deep searches of the endgame.
constexpr int kMaxSplitPly = 10;

// How often a child raises alpha or ends the node, by the kind of node (the top of a
// search apart) and the number of children that have failed low since alpha last rose
// (the first child counts as a rise); measured over the level-6 self-play. It falls as
// more children fail low: at a cut node from one in three right after a rise to one in
// twenty, at the top of a search from one in five to one in a hundred.
constexpr int kCalmSteps = 7;
constexpr float kChangeChance[4][kCalmSteps] = {
    {0.26f, 0.18f, 0.14f, 0.14f, 0.14f, 0.06f, 0.03f},   // principal
    {0.36f, 0.24f, 0.17f, 0.14f, 0.10f, 0.09f, 0.045f},  // cut
    {0.21f, 0.14f, 0.12f, 0.12f, 0.12f, 0.10f, 0.043f},  // all
    {0.22f, 0.13f, 0.10f, 0.06f, 0.06f, 0.03f, 0.01f},   // the top of a search
};

float ChangeChance(int table, int calm) {
  return kChangeChance[table][std::min(calm, kCalmSteps - 1)];
}

// A helper takes a child only when its search counts at least this often. Lower, the
// helpers idle less but throw more away: on the level-6 self-play, at 0.6 a quarter of
// the nodes searched are thrown away and at 0.65 less than that, in about the same time.
constexpr float kLeastChance = 0.65f;

// How long a thread without work looks for it before it sleeps. Waking a sleeping
// processor takes longer than most pauses between two offers, most of all on a virtual
// machine: on the level-6 self-play, looking this long before sleeping made 8 threads
// about a tenth faster.
constexpr std::chrono::microseconds kAwaitBriefly{2000};

void PauseProcessor() {
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// Whether the condition came true within kAwaitBriefly, looking without sleeping; now
// and then the processor is offered to other threads, in case more threads than
// processors run.
template <typename Condition>
bool AwaitBriefly(Condition condition) {
  const auto until = std::chrono::steady_clock::now() + kAwaitBriefly;
  for (int look = 1;; ++look) {
    if (condition()) return true;
    PauseProcessor();
    if (look % 64 != 0) continue;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::yield();
  }
}

enum class TaskState { Idle, Running, Done, Taken };

// One child's search as the loop knows it. A running search is abandoned by raising
// its flag and counting up the generation, so that its result is dropped on return.
struct Task {
  TaskState state = TaskState::Idle;
  int windowAlpha = 0;
  unsigned generation = 0;
  std::atomic<bool>* stopFlag = nullptr;
  int value = 0;
  std::uint64_t nodes = 0;
  bool stopped = false;
  // The loop's plan for the child, from the results known so far, the children not yet
  // known taken to fail low: the alpha it will have there, whether it gets there at all,
  // and how likely that is, given that the node's own search counts.
  int plannedAlpha = 0;
  bool needed = true;
  // The last complete search of the child, in whichever window: its value and alpha.
  bool known = false;
  int knownValue = 0;
  int knownAlpha = 0;
  std::atomic<float> chance{1.0f};
};

// The place of the search the running thread is in.
thread_local Place current;

}  // namespace

struct SplitPoint {
  ChildSource* source = nullptr;
  NodeKind kind = NodeKind::Pv;
  int count = 0;
  int beta = 0;
  int alpha = 0;
  int cursor = 0;
  int committed = 0;  // the children the loop has taken
  int calm = 0;       // of them, those that failed low since alpha last rose
  std::uint64_t limit = 0;
  std::uint64_t used = 0;
  const core::CancelLink* link = nullptr;
  CaptureValues captureValues{};
  Place parent;
  int helpers = 0;
  std::atomic<unsigned> finishedTasks{0};  // counts up as each task's search returns
  bool open = true;
  // Whether the helpers may take its children. Until then the loop's own thread searches
  // them one at a time, in order and in the loop's window, and needs no plan: on eight
  // threads, planning the many small nodes that never share cost about a thirtieth of
  // the time.
  bool shared = false;
  // Guards the point's fields; a helper that looks for work takes the threads' lock
  // first and then this one, never the other way round.
  std::mutex mutex;
  std::condition_variable finished;  // the loop waits here for its helpers
  SearchThreads* threads = nullptr;
  // How likely the search of the child that a helper would take next is to count, given
  // that this point's own search counts; for the helpers' choice, which reads it without
  // the point's lock.
  std::atomic<float> offer{0.0f};
  Task tasks[core::kMaxChildren];

  std::uint64_t Left() const { return limit - used; }
  void Discard(std::uint64_t nodes) {
    if (threads != nullptr) threads->thrownAway_.fetch_add(nodes, std::memory_order_relaxed);
  }
  // How likely the search of this point is to count: the chances of the tasks it runs in.
  float Chance() const {
    float chance = 1.0f;
    for (Place place = parent; place.point != nullptr; place = place.point->parent)
      chance *= place.point->tasks[place.child].chance.load(std::memory_order_relaxed);
    return chance;
  }
  // Whether the point's search is part of the search of the place.
  bool Within(Place place) const {
    for (Place up = parent; up.point != nullptr; up = up.point->parent)
      if (up.point == place.point && up.child == place.child) return true;
    return false;
  }
  bool Offerable(int child) const {
    const Task& task = tasks[child];
    return task.state == TaskState::Idle && task.needed && !source->Skipped(child) &&
           source->Shareable(child);
  }
};

namespace {

void Abandon(Task& task) {
  task.stopFlag->store(true, std::memory_order_relaxed);
  task.stopFlag = nullptr;
  ++task.generation;
  task.state = TaskState::Idle;
}

// Brings the plan of the children after the cursor up to date with what is known: the
// last complete search of each, in its planned window or a lower one. A search running
// or done in another window than the planned one will not count, and is dropped.
void Plan(SplitPoint& point) {
  int alpha = point.alpha;
  int calm = point.calm;
  const int table = point.parent.point == nullptr ? 3 : static_cast<int>(point.kind);
  float chance = 1.0f;
  bool needed = true;
  float offer = 0.0f;
  for (int child = point.cursor; child < point.count; ++child) {
    Task& task = point.tasks[child];
    task.plannedAlpha = alpha;
    task.needed = needed;
    task.chance.store(needed ? chance : 0.0f, std::memory_order_relaxed);
    if (child > point.cursor &&
        (task.state == TaskState::Running || task.state == TaskState::Done) &&
        (!needed || task.windowAlpha != alpha)) {
      if (task.state == TaskState::Running) {
        Abandon(task);
      } else {
        point.Discard(task.nodes);
        task.state = TaskState::Idle;
      }
    }
    if (!needed || point.source->Skipped(child)) continue;
    if (offer == 0.0f && child > point.cursor && point.Offerable(child)) offer = chance;
    const bool exact = task.state == TaskState::Done && task.windowAlpha == alpha;
    if (exact && task.stopped) {
      needed = false;
    } else if (exact || (task.known && task.knownAlpha <= alpha)) {
      // Lower windows only widen the child's, so a search in one tells how the child fares
      // in this one: failing low again, raising alpha to the same exact value, or ending
      // the node.
      const int value = -task.knownValue;
      if (value >= point.beta) {
        needed = false;
      } else if (value > alpha) {
        alpha = value;
        calm = 0;
      } else {
        ++calm;
      }
    } else {
      chance *= 1.0f - ChangeChance(table, calm);
      ++calm;
    }
  }
  point.offer.store(offer, std::memory_order_relaxed);
}

// A task's stop request and its place in the chain that the searches below it poll. It
// has a cache line of its own: beside the node counts that its thread writes all the
// time, each poll from another thread would fetch the line anew.
struct alignas(64) StopRequest {
  std::atomic<bool> flag{false};
  core::CancelLink link{nullptr, nullptr};
};

struct Result {
  int value;
  std::uint64_t nodes;
  bool stopped;
  bool cancelled;
};

// Searches a child of the split point in its planned window; the lock is released
// meanwhile.
Result RunTask(SplitPoint& point, int child, std::unique_lock<std::mutex>& lock) {
  Task& task = point.tasks[child];
  StopRequest stop;
  task.state = TaskState::Running;
  task.windowAlpha = child == point.cursor ? point.alpha : task.plannedAlpha;
  task.stopFlag = &stop.flag;
  const unsigned generation = ++task.generation;
  stop.link = core::CancelLink{&stop.flag, point.link};
  core::NodeCounter counter;
  counter.limit = point.Left();
  counter.cancel = &stop.link;
  counter.captureValues = point.captureValues;
  const int alpha = task.windowAlpha;
  const NodeKind kind = ChildKind(point.kind, point.committed == 0 && child == point.cursor);
  if (point.shared) Plan(point);
  const Place outer = current;
  current = Place{&point, child};
  lock.unlock();
  const int value = point.source->Search(child, kind, counter, -point.beta, -alpha);
  lock.lock();
  current = outer;
  ++point.finishedTasks;
  const Result result{value, counter.nodes, counter.stopped, counter.cancelled};
  if (task.generation != generation || counter.cancelled) point.Discard(counter.nodes);
  if (task.generation != generation) return Result{0, 0, true, true};
  task.stopFlag = nullptr;
  if (counter.cancelled) {
    task.state = TaskState::Idle;
  } else {
    task.state = TaskState::Done;
    task.value = value;
    task.nodes = result.nodes;
    task.stopped = result.stopped;
    if (!result.stopped) {
      task.known = true;
      task.knownValue = value;
      task.knownAlpha = alpha;
    }
  }
  if (point.shared) Plan(point);
  return result;
}

// The first child after the cursor that a helper may take, or -1.
int NextOffer(const SplitPoint& point) {
  for (int child = point.cursor + 1; child < point.count; ++child)
    if (point.Offerable(child)) return child;
  return -1;
}

}  // namespace

// A system that refuses more threads leaves the search with those it has: the results
// are the same on any number of them.
SearchThreads::SearchThreads(int helpers) {
  threads_.reserve(helpers);
  try {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Serve(); });
  } catch (const std::system_error&) {
  }
}

SearchThreads::~SearchThreads() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

// A sleeper counts itself in before it looks at the news one last time, and news is
// made before the sleepers are counted: so either the sleeper sees the news, or the
// waker sees the sleeper and, by taking the lock it sleeps with, reaches it asleep.
bool SearchThreads::Announce() {
  news_.fetch_add(1);
  return sleeping_.load() > 0;
}

void SearchThreads::WakeOne() {
  if (!Announce()) return;
  { std::lock_guard lock(mutex_); }
  work_.notify_one();
}

void SearchThreads::Sleep(std::unique_lock<std::mutex>& lock, unsigned seen) {
  sleeping_.fetch_add(1);
  if (news_.load() == seen && !quit_) {
    if (open_.empty()) {
      work_.wait(lock);
    } else {
      work_.wait_for(lock, std::chrono::milliseconds(1));
    }
  }
  sleeping_.fetch_sub(1);
}

// With the threads' lock held: the child, of all open split points, whose search is the
// most likely to count, when that is likely enough, and the lock of its split point,
// which has counted the helper in.
bool SearchThreads::FindWork(SplitPoint*& point, int& child,
                             std::unique_lock<std::mutex>& pointLock, Place within) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    SplitPoint* best = nullptr;
    float bestChance = kLeastChance;
    for (SplitPoint* open : open_) {
      const float offer = open->offer.load(std::memory_order_relaxed);
      if (offer < bestChance) continue;
      if (within.point != nullptr && !open->Within(within)) continue;
      const float chance = offer * open->Chance();
      if (chance < bestChance) continue;
      best = open;
      bestChance = chance;
    }
    if (best == nullptr) return false;
    std::unique_lock lock(best->mutex);
    if (!best->open) continue;
    child = NextOffer(*best);
    if (child < 0) continue;
    point = best;
    ++point->helpers;
    pointLock = std::move(lock);
    return true;
  }
  return false;
}

void SearchThreads::Help(SplitPoint& point, int child, std::unique_lock<std::mutex>& pointLock) {
  RunTask(point, child, pointLock);
  --point.helpers;
  point.finished.notify_all();
  pointLock.unlock();
  WakeOne();
}

void SearchThreads::Serve() {
  std::unique_lock lock(mutex_);
  while (!quit_) {
    SplitPoint* point = nullptr;
    int child = 0;
    std::unique_lock<std::mutex> pointLock;
    const unsigned seen = News();
    if (!FindWork(point, child, pointLock, Place{})) {
      lock.unlock();
      const bool news = AwaitBriefly([&] { return News() != seen; });
      lock.lock();
      if (!news) Sleep(lock, seen);
      continue;
    }
    lock.unlock();
    // More work may be on offer: another helper looks. The threads' lock would come after
    // a split point's, so this call goes without it, and may miss a helper that falls
    // asleep just then; while splits are open, that one sleeps a moment only.
    if (Announce()) work_.notify_one();
    Help(*point, child, pointLock);
    lock.lock();
  }
}

// The loop of one node, run by the thread that searches the node; helpers reach it
// through the list of open split points.
class Loop {
 public:
  Loop(const Team& team, SplitPoint& point)
      : threads_(team.threads), shareAfterNodes_(team.shareAfterNodes), point_(point) {
    point_.threads = threads_;
    point_.parent = current;
  }

  LoopOutcome Run(bool lostAtEnd, int lossValue) {
    std::unique_lock lock(point_.mutex);
    LoopOutcome outcome{LoopEnd::Complete, point_.alpha, -1, point_.count};
    for (int child = 0; child < point_.count && outcome.end == LoopEnd::Complete; ++child) {
      point_.cursor = child;
      lock.unlock();
      point_.source->Reached(child);
      lock.lock();
      if (!point_.source->Skipped(child)) Commit(child, Obtain(child, lock), outcome, lock);
    }
    if (outcome.end == LoopEnd::Complete && lostAtEnd)
      outcome = LoopOutcome{LoopEnd::Lost, lossValue, outcome.raisedBy, point_.count};
    Close(lock);
    return outcome;
  }

 private:
  // Takes the child's search into the loop as a single thread would: it stops the loop
  // where the node limit falls inside it, ends the node at beta, or raises alpha.
  void Commit(int child, const Result& result, LoopOutcome& outcome,
              std::unique_lock<std::mutex>& lock) {
    if (result.cancelled) {
      outcome = LoopOutcome{LoopEnd::Cancelled, 0, outcome.raisedBy, child};
      return;
    }
    if (result.stopped || result.nodes > point_.Left()) {
      point_.used = point_.limit;
      outcome = LoopOutcome{LoopEnd::Stopped, point_.alpha, outcome.raisedBy, child};
      return;
    }
    point_.used += result.nodes;
    ++point_.committed;
    const int value = -result.value;
    if (value >= point_.beta) {
      outcome = LoopOutcome{LoopEnd::Cut, value, outcome.raisedBy, child};
      return;
    }
    if (value > point_.alpha) {
      point_.alpha = value;
      point_.calm = 0;
      outcome.value = value;
      outcome.raisedBy = child;
    } else {
      ++point_.calm;
    }
    if (threads_ == nullptr || child + 1 >= point_.count) return;
    point_.cursor = child + 1;
    if (!point_.shared && result.nodes >= shareAfterNodes_) Share(lock);
    if (!point_.shared) return;
    Plan(point_);
    lock.unlock();
    threads_->WakeOne();
    lock.lock();
  }

  // The search of the child in the current window: one made ahead of time when there is
  // one, else one of its own; while a helper is at it, the loop helps with later children.
  Result Obtain(int child, std::unique_lock<std::mutex>& lock) {
    Task& task = point_.tasks[child];
    for (;;) {
      if (point_.link != nullptr && point_.link->Raised()) return Result{0, 0, true, true};
      if (task.state == TaskState::Done && task.windowAlpha == point_.alpha) {
        task.state = TaskState::Taken;
        return Result{task.value, task.nodes, task.stopped, false};
      }
      if (task.state == TaskState::Done) {
        point_.Discard(task.nodes);
        task.state = TaskState::Idle;
      }
      if (task.state == TaskState::Running && task.windowAlpha != point_.alpha) Abandon(task);
      if (task.state == TaskState::Idle) {
        const Result result = RunTask(point_, child, lock);
        if (!result.cancelled) task.state = TaskState::Taken;
        return result;
      }
      const int ahead = NextOffer(point_);
      if (ahead >= 0 &&
          point_.tasks[ahead].chance.load(std::memory_order_relaxed) >= kLeastChance) {
        RunTask(point_, ahead, lock);
        continue;
      }
      const unsigned finished = point_.finishedTasks;
      const unsigned seen = threads_->News();
      if (HelpBelow(child, lock)) continue;
      // Waits for the helper, looking again for work below the child when news comes.
      lock.unlock();
      const bool news = AwaitBriefly([&] {
        return point_.finishedTasks.load(std::memory_order_acquire) != finished ||
               threads_->News() != seen;
      });
      lock.lock();
      if (!news && point_.finishedTasks == finished)
        point_.finished.wait_for(lock, std::chrono::microseconds(500));
    }
  }

  // While a helper searches the child, the loop's thread helps with the nodes below it:
  // that cannot hold up the loop, which needs their results before the child's. The
  // point's lock is let go meanwhile.
  bool HelpBelow(int child, std::unique_lock<std::mutex>& lock) {
    if (!point_.shared) return false;
    lock.unlock();
    SplitPoint* point = nullptr;
    int task = 0;
    std::unique_lock<std::mutex> pointLock;
    bool found = false;
    {
      std::lock_guard threadsLock(threads_->mutex_);
      found = threads_->FindWork(point, task, pointLock, Place{&point_, child});
    }
    if (found) threads_->Help(*point, task, pointLock);
    lock.lock();
    return found;
  }

  // Opens the loop's later children to the helpers. The point's lock is let go while
  // the threads' lock is taken.
  void Share(std::unique_lock<std::mutex>& lock) {
    point_.shared = true;
    lock.unlock();
    {
      std::lock_guard threadsLock(threads_->mutex_);
      threads_->open_.push_back(&point_);
    }
    lock.lock();
  }

  void Close(std::unique_lock<std::mutex>& lock) {
    point_.open = false;
    point_.offer.store(0.0f, std::memory_order_relaxed);
    for (int child = 0; child < point_.count; ++child) {
      Task& task = point_.tasks[child];
      if (task.state == TaskState::Running) Abandon(task);
      if (task.state == TaskState::Done) point_.Discard(task.nodes);
    }
    if (!point_.shared) return;
    point_.finished.wait(lock, [&] { return point_.helpers == 0; });
    lock.unlock();
    std::lock_guard threadsLock(threads_->mutex_);
    std::erase(threads_->open_, &point_);
  }

  SearchThreads* threads_;
  std::uint64_t shareAfterNodes_;
  SplitPoint& point_;
};

LoopOutcome RunLoop(const Team& team, ChildSource& source, NodeKind kind, bool lostAtEnd,
                    int lossValue, int alpha, int beta, core::NodeCounter& counter) {
  SplitPoint point;
  point.source = &source;
  point.kind = kind;
  point.count = source.Count();
  point.beta = beta;
  point.alpha = alpha;
  point.limit = counter.limit;
  point.used = counter.nodes;
  point.link = counter.cancel;
  point.captureValues = counter.captureValues;
  const LoopOutcome outcome = Loop(team, point).Run(lostAtEnd, lossValue);
  counter.nodes = point.used;
  if (outcome.end == LoopEnd::Stopped) counter.stopped = true;
  if (outcome.end == LoopEnd::Cancelled) counter.stopped = counter.cancelled = true;
  return outcome;
}

namespace {

class BoardChildren : public ChildSource {
 public:
  BoardChildren(const Team& team, const core::Children& children, int depth, Side justMoved,
                int ply)
      : team_(team), children_(children), depth_(depth), justMoved_(justMoved), ply_(ply) {}

  int Count() const override { return children_.count; }
  int Search(int child, NodeKind kind, core::NodeCounter& counter, int alpha, int beta) override {
    return parallel::Search(team_, counter, children_.boards[child], depth_, justMoved_, alpha,
                            beta, ply_, kind);
  }

 private:
  const Team& team_;
  const core::Children& children_;
  int depth_;
  Side justMoved_;
  int ply_;
};

}  // namespace

int Search(const Team& team, core::NodeCounter& counter, const SearchBoard& board, int depth,
           Side justMoved, int alpha, int beta, int ply, NodeKind kind) {
  const core::Functions& core = *team.core;
  if (team.threads == nullptr || depth < team.splitDepth || ply > kMaxSplitPly)
    return core.search(counter, board, depth, justMoved, alpha, beta);
  if (!counter.Enter()) return 0;
  if (core.connected(board, justMoved)) return -(kWinScore + depth);
  if (counter.Cancelled()) return 0;
  core::Children children;
  core.expand(board, justMoved, counter.captureValues, children);
  BoardChildren source(team, children, depth - 1, Other(justMoved), ply + 1);
  const LoopOutcome outcome =
      RunLoop(team, source, kind, children.lostAtEnd, -(kWinScore + depth), alpha, beta, counter);
  return counter.stopped ? 0 : outcome.value;
}

}  // namespace loa::parallel
