#pragma once
// The header dialog of the data set without its widgets: what DisplayHeader shows,
// how StoreHeaderFromDialog reads the edited texts back, the sampling-interval field and unit
// box, the grid's block copy, paste and delete, and the load and save commands. The desktop
// dialog (gui/header_dialog.h) mirrors these texts in its controls.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompts.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro {

namespace headermsg {
inline constexpr std::string_view kLoadCaption = "時系列ファイルの読込み";
inline constexpr std::string_view kSaveCaption = "時系列ファイルの保存";
inline constexpr std::string_view kLoadButton = "読込み";
inline constexpr std::string_view kSaveButton = "保存";
inline constexpr std::string_view kLoading = "ただ今データの読み込み中....";
inline constexpr std::string_view kSaving = "ただ今ファイルの保存中....";
inline constexpr std::string_view kPositiveInteger =
    "正の整数を入力して下さい。\n少数点のある数の場合は時間の単位を変更して下さい。";
inline constexpr std::string_view kParametersChanged =
    "パラメータが修正されました。\n保存しておきますか。";
inline constexpr std::string_view kTsdKeepsNoChanges =
    "パラメータが変更されましたが、TSD形式では変更を保存できません。\nSDF形式に変換することを"
    "お薦めします。";
inline constexpr std::string_view kNotADateTime = "'%s' は正しい日付と時刻ではありません";
// The open dialog's filter: both kinds ("*.tsd" with its point).
inline constexpr std::string_view kOpenFilter = "標準時系列ファイル(*.sdf;*.tsd)|*.sdf;*.tsd";
inline constexpr std::string_view kSdfSaveFilter = "標準時系列ﾌｧｲﾙ(*.sdf)|*.SDF";
inline constexpr std::string_view kTsdSaveFilter = "ﾃｷｽﾄ型時系列ﾌｧｲﾙ(*.tsd)|*.TSD";
inline constexpr std::array<std::string_view, 5> kGridHeading = {"No.", "Item", "Unit", "A", "B"};
}  // namespace headermsg

// One item row of the header grid: name, unit, A, B (columns 1 to 4).
using HeaderRow = std::array<std::string, 4>;

// The dialog's editable texts, as DisplayHeader fills them and StoreHeaderFromDialog reads them.
struct HeaderTexts {
    std::string comment;    // Memo1, lines separated by "\n"
    std::string startTime;  // EdtStartTime, "yyyy/mm/dd hh:nn:ss zzz"
    std::string iteration;  // EditIteration
    int burstUnit = tuSec;  // the burst-unit box's item
    std::vector<HeaderRow> rows;
};

// DisplayHeader: every text of the dialog for mode.
struct HeaderView : HeaderTexts {
    std::string caption, confirmButton;
    std::string lastTime;               // EditLastTime (read-only)
    std::string sampleSize;             // LblSampleSize: NS
    std::string nch, nch2;              // LblNch, LblNch2
    std::string samplingInterval;       // EditSInt: SamplingInterval, FormatGeneral(7, 2)
    int samplingUnit = tuSec;           // the sampling-unit box's item
    bool burstIntervalVisible = false;  // Iteration ≠ 1
    std::string burstInterval;          // LblBInt
    bool burstUnitEnabled = false;      // save mode
    bool iterationEditable = false;     // save mode
};

// The comment as the memo shows it: trailing blanks and control characters removed, lines
// (CR LF, CR or LF in the data set) separated by "\n".
std::string CommentForMemo(const std::string& comment);
// The memo's lines joined by CR LF, as the data set keeps an entered comment.
std::string CommentFromMemo(const std::string& memo);

// SetSamplingInterval, then the texts of every control (the data set's TimeScale follows the
// sampling-unit box).
HeaderView DisplayHeader(SdfDataSet& ds, TAccessMode mode);

// StoreHeaderFromDialog: reads every text first (a start time that is no date and time, an
// iteration that is no integer from 0 to 32767, an A or B that is no finite number stop it
// with their message, the data set unchanged), then stores comment, start time, burst unit,
// iteration and the items of the first Nch + Nch2 rows.
void StoreHeaderFromDialog(SdfDataSet& ds, const HeaderTexts& texts);

// Choosing a unit in the sampling-unit box: the interval shown in that unit (DT and
// SampInterUnit unchanged). Returns the field's new text.
std::string ChooseSamplingUnit(SdfDataSet& ds, int unit);
// The sampling-interval field edited to text with the box at unit: a positive integer becomes
// DT in that unit (SampInterUnit = unit, isChanged set; rewritten = the field's new text);
// anything else is refused with kPositiveInteger (error box) and DT stays.
bool EditSamplingInterval(SdfDataSet& ds, const std::string& text, int unit, Prompts& prompts,
                          std::string& rewritten);

// The load command after the dialog was shown for a header read from SDFfile: stores the
// texts, loads burst 0; then, when the header was edited (ds.isChanged), offers to write it
// back into an SDF file, or says that a TSD file keeps no changes. false when the burst could
// not be loaded.
bool LoadHeaderCommand(SdfDataSet& ds, const HeaderTexts& texts, Prompts& prompts);

// The save command: FL takes the extension of kind when it has not that one already (the file
// kind follows the command, whatever was typed), the texts are read, then SaveHeaderAs
// (the loaded file and an existing file need a Yes; the loaded TSD file is refused; a save
// is written beside its target and replaces it only when complete, so the loaded file is
// read unchanged until then). A declined save puts the header back as it was. Returns the
// path written, or "" when declined.
std::string SaveHeaderCommand(SdfDataSet& ds, const std::string& FL, TFileKind kind,
                              const HeaderTexts& texts, Prompts& prompts);

// ---------------------------------------------------------------- the grid's block mode

// A block of cells, rows top..bottom and columns left..right (inclusive, from 0).
struct CellRange {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The selection as clipboard text: each row's cells joined by TAB, every row ended by CR LF.
std::string GridCopyText(const std::vector<HeaderRow>& cells, CellRange selection);
// The clipboard text (less one trailing CR LF) split into rows at CR LF and cells at TAB,
// written from the selection's top-left cell once whole and repeated across and down inside
// the selection; cells outside the grid are skipped. Returns true when a cell changed.
bool GridPaste(std::vector<HeaderRow>& cells, CellRange selection, std::string_view text);
// The Delete key: every cell of the selection emptied.
void GridClear(std::vector<HeaderRow>& cells, CellRange selection);

}  // namespace nagiro
