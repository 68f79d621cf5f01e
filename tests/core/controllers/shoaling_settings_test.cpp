/*
 * Tests the reading and writing of the "Wave Shoaling" INI section for ShoalingWindowSettings.
 * readShoalingSettings overlays keys that are present and inside their item ranges onto settings
 * that already hold defaults or earlier values. Absent or out-of-range keys leave the field
 * unchanged, with "Tide" as the exception. writeShoalingSettings must emit text that reads back to
 * the same values, including per-graph font entries keyed by graph number.
 */
#include "controllers/shoaling_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace nagiro {
namespace {

TEST(ShoalingSettings, KeysOfTheSectionAsStored) {
    // Stored text with CRLF line ends; "Method No=1" maps to battjesJanssen and "Method of
    // calculating velocity=3" to elfrink, as asserted below.
    const IniFile ini = IniFile::fromBytes(
        "[Wave Shoaling]\r\nWidth=900\r\nPanel Width=300\r\nFilename=/data/beach.csv\r\n"
        "H0=2.5\r\nT0=10\r\nH0 index=1\r\nT0 index=1\r\nCalculation Point=1,3\r\n"
        "Offshore End=200\r\nOnshore End=0.1\r\nProfile Item No=1\r\nXAxis Depth=0\r\n"
        "XAxis Distance=1\r\nShowing wave height distribution=1\r\nMethod No=1\r\n"
        "Method of calculating velocity=3\r\nMethod of calculating breaker velocity=2\r\n"
        "YAxis Index=3\r\nVelocity Index=1\r\nZ of Velocity Calculation Point=0.5\r\n"
        "Depth Index=3\r\nDistance Index=2\r\n"
        "Is depth shown relatively to offshore wavelength=1\r\n"
        "Is wave height shown relatively to offshore wave height=1\r\nShown on log scale=1\r\n"
        "Slope=0.02\r\nObservatory Position Index=1\r\nObservatory Positions=15\r\n"
        "Friction Given=1\r\nUm & Ar Calculation Method=1\r\n"
        "Graph 2 Title Font Name=Arial\r\nGraph 2 Title Font Size=14\r\n"
        "Graph 1 y-Axis Title Font Color=255\r\n");
    ShoalingWindowSettings s;
    // Tide is preset so that the test shows a missing "Tide" key resetting it to "0" instead of
    // keeping it.
    s.inputs.run.tide = "1.2";
    readShoalingSettings(ini, s);
    const ShoalingWindowInputs& w = s.inputs;
    EXPECT_EQ(s.width, 900);
    EXPECT_EQ(s.height, 640);  // missing: kept
    EXPECT_EQ(s.panelWidth, 300);
    EXPECT_EQ(w.run.profileFile, "/data/beach.csv");
    EXPECT_EQ(w.run.height, "2.5");
    EXPECT_EQ(w.run.period, "10");
    EXPECT_EQ(w.run.heightDefinition, 1);
    EXPECT_EQ(w.run.periodDefinition, 1);
    EXPECT_EQ(w.run.points, "1,3");
    EXPECT_EQ(w.run.offshoreEnd, "200");
    EXPECT_EQ(w.run.onshoreEnd, "0.1");
    EXPECT_TRUE(w.profileFromFile);
    EXPECT_TRUE(w.run.distanceAxis);
    EXPECT_TRUE(w.showDistribution);
    EXPECT_EQ(w.run.model, TransformationKind::battjesJanssen);
    EXPECT_EQ(w.run.velocityMethod, GodaVelocityMethod::elfrink);
    EXPECT_EQ(w.run.breakerVelocity, 2);
    EXPECT_EQ(w.statistic, 3);
    EXPECT_EQ(w.run.velocityDisplay, 1);
    EXPECT_EQ(w.run.velocityZ, "0.5");
    EXPECT_EQ(w.depthIndex, 3);
    EXPECT_EQ(w.distanceIndex, 2);
    EXPECT_TRUE(w.depthOverL0);
    EXPECT_TRUE(w.relativeHeight);
    EXPECT_TRUE(w.logScale);
    EXPECT_EQ(w.run.tide, "0");  // "Tide" defaults to 0, not to the field
    EXPECT_EQ(w.run.slope, "0.02");
    EXPECT_EQ(w.observationIndex, 1);
    EXPECT_EQ(w.run.observation, "15");
    EXPECT_TRUE(w.run.friction);
    EXPECT_EQ(w.run.frictionVelocity, 1);
    // Font keys carry the graph number, so "Graph 2 …" fills fonts[2] and "Graph 1 y-Axis …" fills
    // fonts[1].yAxisTitle.
    EXPECT_EQ(s.fonts[2].title.name, "Arial");
    EXPECT_EQ(s.fonts[2].title.size, 14);
    EXPECT_EQ(s.fonts[1].yAxisTitle.color, 255);
    // Graph 0 has no font keys here, so it keeps its default name.
    EXPECT_EQ(s.fonts[0].title.name, "Times New Roman");
}

TEST(ShoalingSettings, AChoiceOutsideItsItemsIsIgnored) {
    // Every value lies outside its item range (model 7, velocity -1, statistic 9, height
    // definition 2, font size 0). Each is skipped, so the defaults and the preset statistic 2
    // survive.
    const IniFile ini = IniFile::fromBytes(
        "[Wave Shoaling]\r\nMethod No=7\r\nMethod of calculating velocity=-1\r\n"
        "YAxis Index=9\r\nH0 index=2\r\nGraph 0 Title Font Size=0\r\n");
    ShoalingWindowSettings s;
    s.inputs.statistic = 2;
    readShoalingSettings(ini, s);
    EXPECT_EQ(s.inputs.run.model, TransformationKind::goda);
    EXPECT_EQ(s.inputs.run.velocityMethod, GodaVelocityMethod::rovodaKobayashi);
    EXPECT_EQ(s.inputs.statistic, 2);
    EXPECT_EQ(s.inputs.run.heightDefinition, 0);
    EXPECT_EQ(s.fonts[0].title.size, 12);
}

// Only non-default values are set, so a read-back match shows each value went through the file.
TEST(ShoalingSettings, WrittenKeysReadBack) {
    ShoalingWindowSettings s;
    s.width = 1111;
    s.inputs.run.model = TransformationKind::thorntonGuza;
    s.inputs.run.points = "5";
    s.inputs.run.tide = "0.7";
    s.inputs.run.distanceAxis = true;
    s.inputs.distributionReference = 2;
    s.inputs.observationIndex = 1;
    // The font triple is name, size and color.
    s.fonts[1].xAxisTitle = {"Courier", 8, 65280};
    IniFile ini;
    writeShoalingSettings(ini, s);
    const std::string text = ini.text();
    // A distance axis is written as the pair XAxis Depth=0 and XAxis Distance=1.
    EXPECT_NE(text.find("XAxis Depth=0"), std::string::npos) << text;
    EXPECT_NE(text.find("XAxis Distance=1"), std::string::npos);
    EXPECT_NE(text.find("Graph 1 x-Axis Title Font Name=Courier"), std::string::npos);
    // A fresh settings object, so nothing left in memory can make the read-back pass.
    ShoalingWindowSettings back;
    readShoalingSettings(ini, back);
    EXPECT_EQ(back.width, 1111);
    EXPECT_EQ(back.inputs.run.model, TransformationKind::thorntonGuza);
    EXPECT_EQ(back.inputs.run.points, "5");
    EXPECT_EQ(back.inputs.run.tide, "0.7");
    EXPECT_TRUE(back.inputs.run.distanceAxis);
    EXPECT_EQ(back.inputs.observationIndex, 1);
    EXPECT_EQ(back.fonts[1].xAxisTitle.color, 65280);
    EXPECT_EQ(back.fonts[1].xAxisTitle.size, 8);
}

}  // namespace
}  // namespace nagiro
