#include "play/master_progress.h"

#include "ai/squares/search_move.h"

namespace loa {

namespace {

// The steps of a Master search's progress bar.
constexpr int kProgressSteps = 50;

}  // namespace

MasterProgress::MasterProgress(ComputerPlayerView& view, std::chrono::milliseconds time,
                               const Position& position, Colour mover)
    : view_(view), position_(position), mover_(mover) {
  view_.TurnStarted(kProgressSteps);
  if (time.count() <= 0) return;
  ticker_ = std::thread([this, step = time / kProgressSteps] {
    std::unique_lock lock(mutex_);
    while (!done_.wait_for(lock, step, [this] { return finished_; })) Step();
  });
}

MasterProgress::~MasterProgress() {
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  done_.notify_all();
  if (ticker_.joinable()) ticker_.join();
  while (steps_ < kProgressSteps) Step();
}

void MasterProgress::DepthCompleted(const master::SearchInfo& info) {
  const int plies = master::PliesToEnd(info.score);
  view_.DepthCompleted(DepthReport{info.depth, info.score, info.score < 0 ? -plies : plies,
                                   squares::EngineMoves(position_, mover_, info.pv)});
  if (!ticker_.joinable()) Step();
}

void MasterProgress::Step() {
  if (steps_ >= kProgressSteps) return;
  ++steps_;
  view_.CandidateStarted();
}

}  // namespace loa
