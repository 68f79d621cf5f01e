#include "shoaling/march_progress.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace nagiro {
namespace {

TEST(MarchProgress, ReportsEachChangeAndAgainWhileAPerCentLasts) {
    std::vector<int> reported;
    const ProgressCallback callback = [&](int percent) {
        reported.push_back(percent);
        return true;
    };
    MarchProgress progress(callback, 0, 200);  // 2 m per per cent
    EXPECT_TRUE(progress.at(200));
    EXPECT_TRUE(progress.at(199.5));  // still 0 %, at once: nothing new
    EXPECT_TRUE(progress.at(150));
    EXPECT_EQ(reported, (std::vector<int>{0, 25}));
    // Slow steps inside one per cent: the window still hears from the march.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(progress.at(149.9));
    EXPECT_EQ(reported, (std::vector<int>{0, 25, 25}));
}

TEST(MarchProgress, ACancelAndAnEmptyRange) {
    const ProgressCallback cancel = [](int) { return false; };
    MarchProgress progress(cancel, 0, 100);
    EXPECT_FALSE(progress.at(50));
    MarchProgress empty(cancel, 10, 10);
    EXPECT_TRUE(empty.at(10));
}

}  // namespace
}  // namespace nagiro
