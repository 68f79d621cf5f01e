#pragma once
// Progress of a march along a range of distances: the share passed, in per cent, reported
// when it changes, and at least every 25 ms while it does not (the small, slow steps near
// the shore may take seconds within one per cent, and a window takes its events, the cancel
// among them, only at a report). A range of zero length reports nothing (never a division by
// zero).

#include <chrono>

#include "common/progress.h"

namespace nagiro {

class MarchProgress {
  public:
    // Progress runs from 0 at `to` (seaward) to 100 at `from` (shoreward).
    MarchProgress(const ProgressCallback& callback, double from, double to)
        : callback_(callback), from_(from), to_(to) {}
    // False when the user cancelled.
    bool at(double x);

  private:
    const ProgressCallback& callback_;
    double from_, to_;
    int last_ = -1;
    std::chrono::steady_clock::time_point reported_{};
};

}  // namespace nagiro
