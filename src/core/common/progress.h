#pragma once
// How a long run reports its progress and learns that the user cancelled it: the callback gets
// the percentage done (0 to 100) and returns false to cancel. Runs call it at least once a
// second; an empty callback means nobody watches.

#include <functional>

namespace nagiro {

using ProgressCallback = std::function<bool(int percent)>;

}  // namespace nagiro
