// Check boxes keep their state in the settings through their descriptors, as fields and
// selectors do: read by key, written in the order of the descriptors, a missing key ignored.
#include <gtest/gtest.h>

#include "controllers/input_descriptor.h"
#include "controllers/velocity_series_controller.h"
#include "settings/ini_file.h"

namespace nagiro {
namespace {

constexpr const char* kSection = "Wave Velocity Series Estimation";

TEST(FlagSettings, ReadAndWrittenByTheirKeys) {
    IniFile ini =
        IniFile::fromBytes("[Wave Velocity Series Estimation]\r\nSave Tide=1\r\nSave Ts=0\r\n");
    VelocitySeriesInputs in;
    in.saveTs = true;
    in.saveMax = true;
    readFlagInputs<VelocitySeriesInputs>(ini, kSection, in, kVelocitySeriesFlags);
    EXPECT_TRUE(in.saveTide);
    EXPECT_FALSE(in.saveTs);
    EXPECT_FALSE(in.saveHs);  // no key: as it was
    EXPECT_TRUE(in.saveMax);

    IniFile out;
    writeFlagInputs<VelocitySeriesInputs>(out, kSection, in, kVelocitySeriesFlags);
    EXPECT_EQ(out.text(),
              "[Wave Velocity Series Estimation]\nSave Tide=1\nSave Hs=0\nSave Ts=0\nSave Dmax=1\n"
              "Save Xmax=0\n");
}

}  // namespace
}  // namespace nagiro
