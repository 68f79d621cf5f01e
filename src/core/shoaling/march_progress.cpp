#include "shoaling/march_progress.h"

#include <algorithm>
#include <cmath>

namespace nagiro {

bool MarchProgress::at(double x) {
    if (!callback_ || !(to_ > from_))
        return true;
    const int percent =
        static_cast<int>(std::lround(std::clamp((to_ - x) * 100 / (to_ - from_), 0.0, 100.0)));
    const auto now = std::chrono::steady_clock::now();
    if (percent == last_ && now - reported_ < std::chrono::milliseconds(25))
        return true;
    last_ = percent;
    reported_ = now;
    return reportProgress(callback_, percent);
}

}  // namespace nagiro
