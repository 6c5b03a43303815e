#pragma once

namespace loa {

// How far a search over the root candidates has gone. The window shows it on its
// "Thinking" progress bar; the command line and the tests implement it too.
class SearchProgress {
 public:
  virtual ~SearchProgress() = default;
  // Before the first candidate: how many the search goes through.
  virtual void CandidatesToSearch(int count) = 0;
  // Once per candidate, in list order, before it is searched; also for a candidate that
  // the rules refuse.
  virtual void CandidateStarted() = 0;
};

}  // namespace loa
