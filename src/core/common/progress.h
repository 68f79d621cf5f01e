#pragma once
// How a long run reports its progress and learns that the user cancelled it: the callback gets
// the percentage done (0 to 100) and returns false to cancel. Runs call it at least once a
// second; an empty callback means nobody watches.

#include <functional>

namespace nagiro {

using ProgressCallback = std::function<bool(int percent)>;

// Calls the callback (when there is one) and returns whether the run goes on. The callback
// may have repainted windows, so the vector state is cleared before the run resumes.
bool reportProgress(const ProgressCallback& callback, int percent);

}  // namespace nagiro
