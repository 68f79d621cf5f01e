#pragma once
// Long loops of independent points spread over the processors.

#include <cstddef>
#include <functional>

namespace nagiro {

// Calls body(first, last) for contiguous chunks covering [0, count), each at least minChunk
// long, on up to as many threads as the machine has processors (the calling thread takes the
// first chunk). The floating-point fault flags raised in the helper threads are raised again
// in the caller, so that its FpGuard sees them; the first exception a chunk throws is thrown
// again after every chunk has ended.
void ParallelChunks(std::size_t count, std::size_t minChunk,
                    const std::function<void(std::size_t, std::size_t)>& body);

}  // namespace nagiro
