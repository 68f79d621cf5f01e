#pragma once
// TFrmSDFdata's dialog: the modal header dialog through which the user checks and edits the
// header of the one time-series data set before a file is loaded or saved. The
// texts and rules are the core's (timeseries/header_editor.h); this window holds the controls:
// the comment memo, start and last times, counts, the sampling interval with its unit box, the
// burst interval, the item grid (block mode: ranges, copy, paste, Delete; cell mode after a
// double click), the file-name field with "参照", the confirm and cancel buttons and a status
// bar. A long header read (the update of an old SDF version) shows the progress dialog and can
// be cancelled there.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "file_dialogs.h"
#include "timeseries/header_editor.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro::gui {

class ProgressDialog;

class HeaderDialog : public QDialog {
    Q_OBJECT
  public:
    enum class EditMode { edBlock, edCell };

    // The dialog of the data set ds, which it does not own; Initial runs here.
    explicit HeaderDialog(SdfDataSet& ds, QWidget* parent = nullptr);
    ~HeaderDialog() override;

    SdfDataSet& dataSet() { return ds_; }

    // Interactive load: with FL empty the open dialog picks the file (cancel: false); the
    // header is read (errors shown), shown, and the load command loads burst 0. true with
    // FL = the file loaded when the dialog was confirmed.
    bool LoadHeader(std::string& FL);
    // Interactive save of the kind kd: the header is shown in save mode; the save command writes
    // it to the file named in the file-name field, with the extension of kd. Returns
    // QDialog::Accepted when the header was written (the caller then writes the bursts).
    // iterationEditable false keeps the number of bursts as the caller set it (the graph
    // window writes one burst).
    int SaveHeader(TFileKind kd, bool iterationEditable = true);
    // Fills the controls from the data set (mode: ds.acMode).
    void DisplayHeader();
    // The controls' texts, as StoreHeaderFromDialog reads them.
    HeaderTexts texts() const;

    void setFileName(const std::string& path);
    std::string fileName() const;
    // The path the last save command wrote ("" before).
    const std::string& savedPath() const { return savedPath_; }

    // The dialog confirms itself as soon as it is shown (BitBtn1 is pressed by a timer).
    bool isAutoMode = false;
    EditMode editMode() const { return editMode_; }

    void setPrompts(Prompts* prompts) { prompts_ = prompts; }
    void setFileDialogs(FileDialogs* dialogs) { fileDialogs_ = dialogs; }
    ProgressDialog* progressDialog();

    // Controls, named as in the window.
    QPlainTextEdit* Memo1;
    QLineEdit* EdtStartTime;
    QLineEdit* EditLastTime;
    QLabel* LblSampleSize;
    QLabel* LblNch;
    QLabel* LblNch2;
    QLineEdit* EditIteration;
    QLineEdit* EditSInt;
    QComboBox* ComboBoxSITUnit;
    QLabel* LblBIntCaption;
    QLabel* LblBInt;
    QComboBox* ComboBoxBITUnit;
    QTableWidget* StringGrid1;
    QLineEdit* EditFileName;
    QPushButton* BrowseButton;  // "参照"
    QPushButton* BitBtn1;       // "読込み" / "保存"
    QPushButton* BitBtn2;       // "キャンセル"
    QStatusBar* StatusBar1;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;
    QMenu* PopupMenu1;
    QAction* CopyAction;   // "コピー(&C)"
    QAction* PasteAction;  // "貼り付け(&P)"

  public slots:
    void confirm();  // BitBtn1
    void browse();   // "参照"
    void copyBlock();
    void pasteBlock();
    void deleteBlock();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void loadCommand();
    void saveCommand();
    void samplingUnitChosen(int unit);
    void samplingIntervalEdited();
    void setEditMode(EditMode mode);
    void updatePasteAction();
    CellRange selectedRange() const;
    std::vector<HeaderRow> gridCells() const;
    void setGridCells(const std::vector<HeaderRow>& cells);
    void setStatus(std::string_view text);
    void showError(const std::string& text);

    SdfDataSet& ds_;
    std::unique_ptr<Prompts> ownPrompts_;
    Prompts* prompts_;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    FileDialogs* fileDialogs_;
    ProgressDialog* progress_ = nullptr;
    TFileKind saveKind_ = TFileKind::flkdSDF;
    bool iterationEditable_ = true;
    EditMode editMode_ = EditMode::edBlock;
    int StringGridHeight_ = 0;
    bool filling_ = false;  // controls being filled by the program: no edit is the user's
    std::string savedPath_;
};

}  // namespace nagiro::gui
