#include "common/parallel_chunks.h"

#include <algorithm>
#include <cfenv>
#include <exception>
#include <thread>
#include <vector>

namespace nagiro {

void ParallelChunks(std::size_t count, std::size_t minChunk,
                    const std::function<void(std::size_t, std::size_t)>& body) {
    const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t chunks =
        std::clamp<std::size_t>(count / std::max<std::size_t>(minChunk, 1), 1, processors);
    if (chunks == 1) {
        body(0, count);
        return;
    }
    const auto bounds = [&](std::size_t c) { return count * c / chunks; };
    std::vector<int> flags(chunks, 0);
    std::vector<std::exception_ptr> errors(chunks);
    const auto run = [&](std::size_t c) {
        try {
            body(bounds(c), bounds(c + 1));
        } catch (...) {
            errors[c] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(chunks - 1);
    for (std::size_t c = 1; c < chunks; ++c) {
        helpers.emplace_back([&, c] {
            // Each thread has its own flags: start clean, hand over what was raised.
            std::feclearexcept(FE_ALL_EXCEPT);
            run(c);
            flags[c] = std::fetestexcept(FE_ALL_EXCEPT);
        });
    }
    run(0);
    for (std::thread& t : helpers)
        t.join();
    for (std::size_t c = 1; c < chunks; ++c) {
        if (flags[c] != 0)
            std::feraiseexcept(flags[c]);
    }
    for (const std::exception_ptr& e : errors) {
        if (e)
            std::rethrow_exception(e);
    }
}

}  // namespace nagiro
