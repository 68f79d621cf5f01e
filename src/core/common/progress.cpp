#include "common/progress.h"

#include "common/vector_state.h"

namespace nagiro {

bool reportProgress(const ProgressCallback& callback, int percent) {
    if (!callback)
        return true;
    const bool goOn = callback(percent);
    ClearUpperVectorState();
    return goOn;
}

}  // namespace nagiro
