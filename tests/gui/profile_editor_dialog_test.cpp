// The profile editor offscreen: the grid it opens with, the point count, what it refuses to
// save (naming the point), the overwrite question, and a saved file read back.
#include "profile_editor_dialog.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main_window.h"
#include "recording_prompts.h"
#include "scripted_file_dialogs.h"
#include "temp_settings.h"

namespace nagiro::gui {
namespace {

using nagiro::testing::RecordingPrompts;
using nagiro::testing::ScriptedFileDialogs;
using nagiro::testing::TempSettings;

class ProfileEditorTest : public ::testing::Test {
  protected:
    ProfileEditorTest() : recording(&log), prompts(&recording), dialog(&prompts, nullptr) {
        dialog.setFileDialogs(&dialogs);
    }
    QString cell(int row, int column) const {
        QTableWidgetItem* item = dialog.grid()->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    void type(int row, int column, const QString& text) {
        dialog.grid()->setItem(row, column, new QTableWidgetItem(text));
    }
    std::string file(const char* name) const {
        return (std::filesystem::path(settings.path()).parent_path() / name).string();
    }
    std::string read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempSettings settings;
    std::vector<std::string> log;
    RecordingPrompts recording;
    Prompts* prompts;
    ScriptedFileDialogs dialogs;
    ProfileEditorDialog dialog;
};

TEST_F(ProfileEditorTest, OpensWithTheShorelinePointAndFollowsTheCount) {
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "海底断面データの作成");
    EXPECT_EQ(dialog.pointCount()->value(), 2);
    EXPECT_EQ(dialog.pointCount()->maximum(), 1000);
    EXPECT_EQ(dialog.grid()->rowCount(), 3);
    EXPECT_EQ(cell(0, 0), "No.");
    EXPECT_EQ(cell(0, 1), "距岸距離(m)");
    EXPECT_EQ(cell(0, 2), "水深(m)");
    EXPECT_EQ(cell(1, 0), "1");
    EXPECT_EQ(cell(1, 1), "0");
    EXPECT_EQ(cell(1, 2), "0");
    EXPECT_EQ(cell(2, 1), "");
    dialog.pointCount()->setValue(4);
    EXPECT_EQ(dialog.grid()->rowCount(), 5);
    EXPECT_EQ(cell(4, 0), "4");
    dialog.pointCount()->setValue(5000);
    EXPECT_EQ(dialog.grid()->rowCount(), 1001);  // never past 1000 points

    dialog.grid()->setCurrentCell(2, 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog.grid(), &enter);
    EXPECT_EQ(dialog.grid()->currentRow(), 2);
    EXPECT_EQ(dialog.grid()->currentColumn(), 2);
    QApplication::sendEvent(dialog.grid(), &enter);
    EXPECT_EQ(dialog.grid()->currentRow(), 3);
    EXPECT_EQ(dialog.grid()->currentColumn(), 1);
}

TEST_F(ProfileEditorTest, RefusesToSaveWhatTheReaderCouldNotTake) {
    dialog.show();
    dialog.pointCount()->setValue(3);
    type(2, 1, "10");
    type(2, 2, "1");
    type(3, 1, "5");
    type(3, 2, "2");
    dialog.saveFile();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("error: No. 3 の距岸距離が前の地点より小さくなっています。", 0), 0u)
        << log[0];
    type(3, 1, "20");
    type(3, 2, "");
    dialog.saveFile();
    EXPECT_EQ(log.back(), "error: No. 3 の水深(m)が入力されていません。");
    EXPECT_TRUE(dialogs.requests.empty());  // nothing was asked before the rows were right
}

TEST_F(ProfileEditorTest, SavesAsksBeforeOverwritingAndReadsBack) {
    dialog.show();
    dialog.pointCount()->setValue(3);
    type(2, 1, "10");
    type(2, 2, "1");
    type(3, 1, "10");  // equal distances are accepted
    type(3, 2, "1.5");
    const std::string path = file("beach.csv");
    dialogs.names.push_back(file("beach"));
    dialog.saveFile();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(read(path), "距岸距離(m),水深(m)\r\n0,0\r\n10,1\r\n10,1.5\r\n");
    EXPECT_EQ(dialogs.requests[0].filter, "カンマ区切りファイル(*.csv)|*.csv");

    dialog.show();  // opens anew: the shoreline point only
    EXPECT_EQ(cell(2, 1), "");
    type(2, 1, "10");
    type(2, 2, "9");
    type(3, 1, "20");
    type(3, 2, "9");
    dialogs.names.push_back(path);
    recording.answerYes = false;
    dialog.saveFile();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "warning: 同名のファイルが存在します。\n上書き保存してよろしいですか。");
    EXPECT_EQ(read(path), "距岸距離(m),水深(m)\r\n0,0\r\n10,1\r\n10,1.5\r\n");

    // Read back: the grid holds the file, the title row included.
    dialogs.names.push_back(path);
    dialog.readFile();
    EXPECT_EQ(dialog.pointCount()->value(), 3);
    EXPECT_EQ(dialog.grid()->rowCount(), 4);
    EXPECT_EQ(cell(0, 1), "距岸距離(m)");
    EXPECT_EQ(cell(3, 2), "1.5");
    EXPECT_EQ(cell(3, 0), "3");
}

TEST(ProfileEditorMenu, TheFileMenuOpensTheEditor) {
    MainWindow w;
    QAction* entry = w.findAction("海底断面データファイルの作成(&P)");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_TRUE(w.profileEditor()->isVisible());
    w.profileEditor()->close();
}

}  // namespace
}  // namespace nagiro::gui
