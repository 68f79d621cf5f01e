#include "shoaling/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/calc_error.h"

namespace nagiro {
namespace {

const char* kTooFew =
    "データ数が足りません。\n最初の行には項目名を入れます。離岸距離と水深は\n２行目から入力します。"
    "このとき、必ず\"0,0\"の汀線データ\nを最初につけて岸から沖の順番に入力します。";
const char* kDecreasing = "第１列目の離岸距離データは小さい方から\n大きい方に入力して下さい。";

std::string failureOf(const std::string& text, int distance = 0, int depth = 1) {
    try {
        readProfileText(text, distance, depth);
    } catch (const CalcError& e) {
        return e.what();
    }
    return "";
}

TEST(ProfileFile, TitlesNameTheColumns) {
    const ProfileColumns quoted = detectProfileColumns("\"x (m)\",\"h (m)\"");
    EXPECT_EQ(quoted.distance, 0);
    EXPECT_EQ(quoted.depth, 1);
    const ProfileColumns wide = detectProfileColumns("No.,H(M),X(m),x (m)");
    EXPECT_EQ(wide.depth, 1);
    EXPECT_EQ(wide.distance, 3);  // the last match wins
    EXPECT_EQ(wide.titles, (std::vector<std::string>{"No.", "H(M)", "X(m)", "x (m)"}));
    const ProfileColumns editor = detectProfileColumns("距岸距離(m),水深(m)");
    EXPECT_EQ(editor.distance, -1);
    EXPECT_EQ(editor.depth, -1);
}

TEST(ProfileFile, PointsOfATextAndWhatIsRefused) {
    const ProfilePoints p = readProfileText("x,h\r\n0,0\r\n\r\n10,1\r\n10,1.5\r\n30,3\r\n", 0, 1);
    EXPECT_EQ(p.distances, (std::vector<double>{0, 10, 10, 30}));  // equal distances accepted
    EXPECT_EQ(p.depths, (std::vector<double>{0, 1, 1.5, 3}));
    EXPECT_EQ(failureOf("x,h\n0,0\n10,1\n20,2\n"), "");     // three data lines
    EXPECT_EQ(failureOf("x,h\n0,0\n10,1\n"), kTooFew);      // two
    EXPECT_EQ(failureOf("x,h\n0,0\n\n10,1\n\n"), kTooFew);  // blank lines are no points
    EXPECT_EQ(failureOf("x,h\n0,0\n10,1\n5,2\n"), kDecreasing);
    EXPECT_EQ(failureOf("x,h\n0,0\n10,deep\n20,2\n"),
              "海底断面データの3行目、2列目が数ではありません：'deep'");
    const ProfilePoints wide = readProfileText("a,h (m),x (m)\n-,0,0\n-,2,10\n-,3,20\n", 2, 1);
    EXPECT_EQ(wide.distances, (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(wide.depths, (std::vector<double>{0, 2, 3}));
}

TEST(ProfileFile, EditorGridRoundTrip) {
    const std::string text = "距岸距離(m),水深(m)\r\n0,0\r\n12.5,1.25\r\n40,4\r\n";
    const std::vector<ProfileGridRow> rows = readProfileGrid(text);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (ProfileGridRow{"距岸距離(m)", "水深(m)"}));
    EXPECT_EQ(rows[2], (ProfileGridRow{"12.5", "1.25"}));
    EXPECT_EQ(profileGridText(rows), text);
    EXPECT_NO_THROW(checkProfileGrid(rows));
    // What the editor writes, the reader takes (columns chosen by hand).
    const ProfilePoints p = readProfileText(text, 0, 1);
    EXPECT_EQ(p.distances, (std::vector<double>{0, 12.5, 40}));
}

TEST(ProfileFile, TheEditorRefusesCellsNamingThePoint) {
    using Rows = std::vector<ProfileGridRow>;
    const ProfileGridRow titles{"距岸距離(m)", "水深(m)"};
    const std::pair<Rows, std::string> cases[] = {
        {{titles, {"0", "0"}, {"10", ""}}, "No. 2 の水深(m)が入力されていません。"},
        {{titles, {"0", "0"}, {"ten", "1"}}, "No. 2 の距岸距離(m)が数ではありません：'ten'"},
        {{titles, {"0", "0"}, {"10", "1"}, {"5", "2"}},
         std::string("No. 3 の距岸距離が前の地点より小さくなっています。\n") + kDecreasing},
        {{titles, {"0", "0"}}, "入力地点数は2以上にして下さい。"},
    };
    for (const auto& [rows, message] : cases) {
        try {
            checkProfileGrid(rows);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const CalcError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    EXPECT_NO_THROW(checkProfileGrid({titles, {"0", "0"}, {"10", "1"}, {"10", "1.2"}}));
}

TEST(ProfileFile, NeverMoreThanAThousandPoints) {
    std::string text = "x,h\n";
    for (int i = 0; i < kMaxProfilePoints; ++i)
        text += std::to_string(i) + ",1\n";
    EXPECT_EQ(readProfileGrid(text).size(), 1001u);
    text += "1000,1\n";
    EXPECT_THROW(readProfileGrid(text), CalcError);
    std::vector<ProfileGridRow> rows(1002, ProfileGridRow{"1", "1"});
    EXPECT_THROW(checkProfileGrid(rows), CalcError);
}

TEST(ProfileFile, SavedGridIsTheFile) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "nagiro_profile_grid_test.csv";
    std::filesystem::remove(path);
    saveProfileGrid(path.string(), {{"距岸距離(m)", "水深(m)"}, {"0", "0"}, {"5", "0.5"}});
    EXPECT_EQ(readProfileFileText(path.string()), "距岸距離(m),水深(m)\r\n0,0\r\n5,0.5\r\n");
    EXPECT_THROW(saveProfileGrid(path.string(), {{"a", "b"}, {"0", "0"}, {"5", "x"}}), CalcError);
    EXPECT_EQ(readProfileFileText(path.string()), "距岸距離(m),水深(m)\r\n0,0\r\n5,0.5\r\n");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace nagiro
