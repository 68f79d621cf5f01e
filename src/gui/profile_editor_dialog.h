#pragma once
// The profile editor "海底断面データの作成": a grid of the points of a beach profile (No.,
// distance from the shoreline, depth) that reads and writes the profile file. What a file
// holds and which rows may be saved are the core's (shoaling/profile_file.h): the grid never
// holds more than 1000 points, and cells that are empty or not numbers, or distances that
// decrease, are refused naming the point.

#include <QDialog>
#include <QSpinBox>
#include <QTableWidget>
#include <memory>
#include <vector>

#include "common/prompts.h"
#include "file_dialogs.h"
#include "shoaling/profile_file.h"

namespace nagiro::gui {

class ProfileEditorDialog : public QDialog {
    Q_OBJECT
  public:
    // *prompts belongs to the main window and outlives the dialog.
    ProfileEditorDialog(Prompts* const* prompts, QWidget* parent);
    ~ProfileEditorDialog() override;

    void setFileDialogs(FileDialogs* dialogs) { fileDialogs_ = dialogs; }
    QSpinBox* pointCount() const { return count_; }
    QTableWidget* grid() const { return grid_; }
    // The grid's rows as the file would hold them (row 0 the titles).
    std::vector<ProfileGridRow> rows() const;

  public slots:
    // "読込み": a file into the grid, the title line included.
    void readFile();
    // "保　存": the checked rows into a file (an existing one only after a Yes); then the
    // dialog closes with OK.
    void saveFile();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setRowCount(int points);
    void setCell(int row, int column, const QString& text);
    Prompts& prompts() const;

    Prompts* const* prompts_;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    FileDialogs* fileDialogs_;
    QSpinBox* count_;
    QTableWidget* grid_;
};

}  // namespace nagiro::gui
