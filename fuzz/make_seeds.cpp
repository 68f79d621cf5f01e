// Writes the seed corpus of the fuzzers with the program's writers:
//   make_seeds DIR   ->  DIR/sdf/*.sdf, DIR/tsd/*.tsd, DIR/settings/*.ini
// Each seed is small (a few hundred bytes) and takes another path of the readers: burst
// channels, an extended comment, missing samples, a single burst, a header without bursts,
// Japanese names; settings files with the main window's sections, Japanese values, CR LF line
// ends and comments.
// The round-trip fuzzer starts from the SDF and TSD seeds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/prompts.h"
#include "settings/ini_file.h"
#include "timeseries/date_time.h"
#include "timeseries/sdf_data_set.h"

namespace {

using namespace nagiro;

class YesPrompts : public Prompts {
  public:
    void error(const std::string& t) override { std::fprintf(stderr, "%s\n", t.c_str()); }
    bool warningYesNo(const std::string&) override { return true; }
    void question(const std::string&) override {}
    void information(const std::string&) override {}
};

struct Shape {
    const char* name;
    int16_t nch, nch2, iteration;
    int32_t ns;
    size_t commentBytes;
};

void writeSeed(const std::string& path, const Shape& s, bool sdf) {
    YesPrompts prompts;
    SdfDataSet ds;
    ds.Comment = std::string(s.commentBytes, 'c');
    if (s.commentBytes > 3)
        ds.Comment.replace(0, 3, "波");
    ds.Nch = s.nch;
    ds.Nch2 = s.nch2;
    ds.NS = s.ns;
    ds.DT = 250;
    ds.SampInterUnit = tuMsec;
    ds.Iteration = s.iteration;
    ds.BurstInterval = 30;
    ds.BurstInterUnit = tuMin;
    ds.StartTime = EncodeDateTime(2024, 5, 6, 7, 8, 9, 10);
    for (int n = 0; n < s.nch + s.nch2; ++n) {
        ds.ChItem[n] = n == 0 ? "水位" : "item" + std::to_string(n);
        ds.ChScale[n] = n == 0 ? "cm" : "m";
        ds.A[n] = 0.01f * static_cast<float>(n + 1);
        ds.B[n] = static_cast<float>(n);
    }
    ds.ReserveMemArea();
    std::filesystem::remove(path);
    if (!ds.SaveHeaderAs(path, prompts))
        return;
    for (int k = 0; k < s.iteration; ++k) {
        for (int j = 0; j < s.nch; ++j) {
            for (int i = 0; i < s.ns; ++i) {
                ds.DataInt[j][i] = static_cast<int16_t>((i * 37 + j * 101 + k * 7) % 2000 - 1000);
            }
            if (s.ns > 1)
                ds.DataInt[j][1] = ErrorDataCode;
        }
        for (int j = 0; j < s.nch2; ++j)
            ds.DataInt2[j] = static_cast<int16_t>(k * 10 + j);
        if (sdf ? !ds.WriteSDFData(k) : !ds.WriteTSDData(k))
            return;
    }
}

// Settings files as the program writes them: a new file (LF), and edits of files that other
// editors left with CR LF, comments and lines the program does not know.
void writeSettingsSeeds(const std::filesystem::path& dir) {
    IniFile fresh;
    fresh.writeInteger("Main", "Width", 800);
    fresh.writeInteger("Main", "Left", -4);
    fresh.writeString("Steady Wave", "depth", "10");
    fresh.writeString("Steady Wave", "period", "8.5");
    fresh.writeString("Graph Title", "Font Name", "ＭＳ ゴシック");
    fresh.writeBool("Parameters", "Is Tp Auto set", true);
    std::ofstream(dir / "fresh.ini", std::ios::binary) << fresh.bytes();

    IniFile edited = IniFile::fromBytes(
        "; comment\r\n[Main]\r\nWidth=640\r\nno equals sign\r\n\r\n[wave shoaling]\r\n"
        "  Depth = 12.5  \r\n#other\r\n[Broken\r\nkey=\x82\xa0\xff\r\nlast=1");
    edited.writeInteger("main", "height", 480);
    edited.writeString("Wave Shoaling", "DEPTH", "13");
    edited.writeString("New Section", "値", "波高");
    std::ofstream(dir / "edited.ini", std::ios::binary) << edited.bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir / "sdf");
    std::filesystem::create_directories(dir / "tsd");
    std::filesystem::create_directories(dir / "settings");
    writeSettingsSeeds(dir / "settings");
    const Shape shapes[] = {{"one_channel", 1, 0, 2, 4, 4},    {"burst_channels", 2, 1, 3, 3, 20},
                            {"long_comment", 1, 0, 1, 5, 200}, {"nine_items", 9, 0, 1, 2, 0},
                            {"single_sample", 1, 2, 1, 1, 1},  {"no_bursts", 2, 1, 0, 768, 3}};
    for (const Shape& s : shapes) {
        writeSeed((dir / "sdf" / (std::string(s.name) + ".sdf")).string(), s, true);
        writeSeed((dir / "tsd" / (std::string(s.name) + ".tsd")).string(), s, false);
    }
    // Old versions, which only other programs write: a version 1 TSD file and a version 2 SDF
    // file, built by hand.
    std::ofstream(dir / "tsd" / "version1.tsd", std::ios::binary)
        << "Time Series Data Text Format Ver.1\r\nold\r\n1999/12/31 23:59:59\r\n500\r\n3\r\n"
           "0.1,1\r\n0,0\r\n'eta',u\r\ncm,cm/s\r\n1,2\r\n=,4\r\n5,6\r\n";
    std::string v2 = "Standard Burst-Interval Data Format Ver.2" + std::string(9, ' ');
    v2 += std::string(160, ' ');
    const char fields[] = {1, 0, 0, 0, 2, 0, 0, 0, 10, 0, 0, 0, 2, 2, 0, 1, 0, 0, 0, 4};
    v2.append(fields, sizeof fields);
    v2 += std::string(8, '\0') + std::string(18, '\0');
    v2 += "eta             cm      ";
    v2 += std::string("\0\0\x80\x3f\0\0\0\0", 8) + std::string(224, ' ');
    v2 += std::string("\x05\0\xff\x7f", 4) + std::string(252, '\0');
    v2 += std::string("\x06\0\x07\0", 4) + std::string(252, '\0');
    std::ofstream(dir / "sdf" / "version2.sdf", std::ios::binary) << v2;
    return 0;
}
