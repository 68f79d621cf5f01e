#include "header_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/calc_error.h"
#include "progress_dialog.h"
#include "qt_prompts.h"
#include "timeseries/file_io.h"
#include "timeseries/graph_export.h"

namespace nagiro::gui {

namespace {

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Columns of the grid: 0 the row number, 1..4 name, unit, A, B (HeaderRow 0..3).
constexpr int kGridColumns = 5;

}  // namespace

HeaderDialog::HeaderDialog(SdfDataSet& ds, QWidget* parent)
    : QDialog(parent),
      ds_(ds),
      ownPrompts_(std::make_unique<QtPrompts>(this)),
      prompts_(ownPrompts_.get()),
      ownFileDialogs_(std::make_unique<QtFileDialogs>(this)),
      fileDialogs_(ownFileDialogs_.get()) {
    setObjectName("FrmSDFdata");
    setModal(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setMaximumHeight(80);
    EdtStartTime = new QLineEdit(this);
    EdtStartTime->setObjectName("EdtStartTime");
    EditLastTime = new QLineEdit(this);
    EditLastTime->setObjectName("EditLastTime");
    EditLastTime->setReadOnly(true);
    LblSampleSize = new QLabel(this);
    LblNch = new QLabel(this);
    LblNch2 = new QLabel(this);
    EditIteration = new QLineEdit(this);
    EditIteration->setObjectName("EditIteration");
    EditSInt = new QLineEdit(this);
    EditSInt->setObjectName("EditSInt");
    ComboBoxSITUnit = new QComboBox(this);
    ComboBoxSITUnit->setObjectName("ComboBoxSITUnit");
    LblBIntCaption = new QLabel("バースト間隔：", this);
    LblBInt = new QLabel(this);
    ComboBoxBITUnit = new QComboBox(this);
    ComboBoxBITUnit->setObjectName("ComboBoxBITUnit");
    for (const TimeUnit& u : TimeUnitTable) {
        ComboBoxSITUnit->addItem(q(u.longName));
        ComboBoxBITUnit->addItem(q(u.longName));
    }
    ComboBoxSITUnit->setCurrentIndex(tuSec);
    ComboBoxBITUnit->setCurrentIndex(tuSec);

    StringGrid1 = new QTableWidget(0, kGridColumns, this);
    StringGrid1->setObjectName("StringGrid1");
    QStringList heading;
    for (std::string_view h : headermsg::kGridHeading)
        heading << q(h);
    StringGrid1->setHorizontalHeaderLabels(heading);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->setColumnWidth(0, 30);
    StringGrid1->setColumnWidth(1, 140);
    StringGrid1->setColumnWidth(2, 80);
    StringGrid1->setColumnWidth(3, 98);
    StringGrid1->setColumnWidth(4, 98);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid1->installEventFilter(this);
    StringGridHeight_ = 260;

    EditFileName = new QLineEdit(this);
    EditFileName->setObjectName("EditFileName");
    BrowseButton = new QPushButton("参照", this);
    BitBtn1 = new QPushButton(q(headermsg::kLoadButton), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton("キャンセル", this);
    BitBtn2->setObjectName("BitBtn2");
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(this);
    StatusPanel0->setFixedWidth(200);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setFixedWidth(150);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1);

    PopupMenu1 = new QMenu(this);
    CopyAction = PopupMenu1->addAction("コピー(&C)", this, &HeaderDialog::copyBlock);
    PasteAction = PopupMenu1->addAction("貼り付け(&P)", this, &HeaderDialog::pasteBlock);
    PasteAction->setEnabled(false);

    auto* form = new QGridLayout;
    int row = 0;
    form->addWidget(new QLabel("コメント：", this), row, 0, Qt::AlignTop);
    form->addWidget(Memo1, row++, 1, 1, 3);
    form->addWidget(new QLabel("開始時刻：", this), row, 0);
    form->addWidget(EdtStartTime, row, 1);
    form->addWidget(new QLabel("終了時刻：", this), row, 2);
    form->addWidget(EditLastTime, row++, 3);
    form->addWidget(new QLabel("サンプル数：", this), row, 0);
    form->addWidget(LblSampleSize, row, 1);
    form->addWidget(new QLabel("バースト数：", this), row, 2);
    form->addWidget(EditIteration, row++, 3);
    form->addWidget(new QLabel("項目数：", this), row, 0);
    form->addWidget(LblNch, row, 1);
    form->addWidget(new QLabel("バースト項目数：", this), row, 2);
    form->addWidget(LblNch2, row++, 3);
    auto* interval = new QHBoxLayout;
    interval->addWidget(EditSInt);
    interval->addWidget(ComboBoxSITUnit);
    form->addWidget(new QLabel("サンプリング間隔：", this), row, 0);
    form->addLayout(interval, row, 1);
    auto* burst = new QHBoxLayout;
    burst->addWidget(LblBInt);
    burst->addWidget(ComboBoxBITUnit);
    form->addWidget(LblBIntCaption, row, 2);
    form->addLayout(burst, row++, 3);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel("ファイル名：", this));
    file->addWidget(EditFileName, 1);
    file->addWidget(BrowseButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(file);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar1);
    resize(560, 600);

    connect(BitBtn1, &QPushButton::clicked, this, &HeaderDialog::confirm);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BrowseButton, &QPushButton::clicked, this, &HeaderDialog::browse);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            ds_.isChanged = true;
    });
    connect(EdtStartTime, &QLineEdit::textEdited, this, [this] { ds_.isChanged = true; });
    connect(ComboBoxBITUnit, &QComboBox::activated, this, [this] { ds_.isChanged = true; });
    connect(ComboBoxSITUnit, &QComboBox::activated, this, &HeaderDialog::samplingUnitChosen);
    connect(EditSInt, &QLineEdit::editingFinished, this, &HeaderDialog::samplingIntervalEdited);
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this] {
        if (!filling_)
            ds_.isChanged = true;
    });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (c == 0)
            return;
        setEditMode(EditMode::edCell);
        if (QTableWidgetItem* item = StringGrid1->item(r, c))
            StringGrid1->editItem(item);
    });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] {
        if (editMode_ == EditMode::edCell)
            setEditMode(EditMode::edBlock);
    });
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (editMode_ != EditMode::edBlock)
            return;
        updatePasteAction();
        PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(pos));
    });
    connect(PopupMenu1, &QMenu::aboutToShow, this, &HeaderDialog::updatePasteAction);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &HeaderDialog::updatePasteAction);
    setEditMode(EditMode::edBlock);
    updatePasteAction();
}

HeaderDialog::~HeaderDialog() = default;

ProgressDialog* HeaderDialog::progressDialog() {
    if (progress_ == nullptr)
        progress_ = new ProgressDialog(this);
    return progress_;
}

void HeaderDialog::setFileName(const std::string& path) {
    EditFileName->setText(QString::fromStdString(path));
    EditFileName->end(false);
}

std::string HeaderDialog::fileName() const {
    return EditFileName->text().toStdString();
}

void HeaderDialog::setStatus(std::string_view text) {
    StatusPanel0->setText(q(text));
    StatusBar1->repaint();
}

void HeaderDialog::showError(const std::string& text) {
    prompts_->error(text);
}

// ---------------------------------------------------------------- showing

void HeaderDialog::DisplayHeader() {
    filling_ = true;
    const HeaderView v = nagiro::DisplayHeader(ds_, ds_.acMode);
    const bool save = ds_.acMode == TAccessMode::mdSave;
    setWindowTitle(q(v.caption));
    BitBtn1->setText(q(v.confirmButton));
    Memo1->setPlainText(q(v.comment));
    EdtStartTime->setText(q(v.startTime));
    EditLastTime->setText(q(v.lastTime));
    LblSampleSize->setText(q(v.sampleSize));
    LblNch->setText(q(v.nch));
    LblNch2->setText(q(v.nch2));
    EditIteration->setText(q(v.iteration));
    EditIteration->setReadOnly(!(v.iterationEditable && (!save || iterationEditable_)));
    EditSInt->setText(q(v.samplingInterval));
    EditSInt->setModified(false);
    ComboBoxSITUnit->setCurrentIndex(v.samplingUnit);
    LblBIntCaption->setVisible(v.burstIntervalVisible);
    LblBInt->setVisible(v.burstIntervalVisible);
    ComboBoxBITUnit->setVisible(v.burstIntervalVisible);
    LblBInt->setText(q(v.burstInterval));
    ComboBoxBITUnit->setCurrentIndex(v.burstUnit);
    ComboBoxBITUnit->setEnabled(v.burstUnitEnabled);
    setGridCells(v.rows);
    const int rows = static_cast<int>(v.rows.size()) + 1;
    const int rowHeight = StringGrid1->verticalHeader()->defaultSectionSize();
    StringGrid1->setMinimumHeight(std::min((rowHeight + 1) * rows + 20, StringGridHeight_));
    filling_ = false;
}

void HeaderDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ds_.isChanged = false;
    EditFileName->end(false);
    BitBtn1->setEnabled(true);
    setStatus("");
    setEditMode(EditMode::edBlock);
    if (isAutoMode)
        QTimer::singleShot(0, this, &HeaderDialog::confirm);
}

HeaderTexts HeaderDialog::texts() const {
    HeaderTexts t;
    t.comment = Memo1->toPlainText().toStdString();
    t.startTime = EdtStartTime->text().toStdString();
    t.iteration = EditIteration->text().toStdString();
    t.burstUnit = ComboBoxBITUnit->currentIndex();
    t.rows = gridCells();
    return t;
}

// ---------------------------------------------------------------- load and save

bool HeaderDialog::LoadHeader(std::string& FL) {
    if (FL.empty()) {
        const auto name = fileDialogs_->openFileName(
            {"時系列ファイルを開く", std::string(headermsg::kOpenFilter), "", ""});
        if (!name)
            return false;
        setFileName(*name);
    } else {
        setFileName(FL);
    }
    bool read = false;
    try {
        read = ds_.ExecLoadHeader(fileName(), *prompts_,
                                  progressDialog()->callback(q(sdfmsg::kUpdating)));
    } catch (const CalcError& e) {
        progressDialog()->hide();
        showError(e.what());
        return false;
    }
    progressDialog()->hide();
    if (!read)
        return false;
    ds_.acMode = TAccessMode::mdLoad;
    iterationEditable_ = true;
    DisplayHeader();
    if (exec() != QDialog::Accepted)
        return false;
    FL = ds_.SDFfile;
    return true;
}

int HeaderDialog::SaveHeader(TFileKind kd, bool iterationEditable) {
    saveKind_ = kd;
    iterationEditable_ = iterationEditable;
    savedPath_.clear();
    ds_.acMode = TAccessMode::mdSave;
    DisplayHeader();
    return exec();
}

void HeaderDialog::confirm() {
    samplingIntervalEdited();  // a value typed but not yet confirmed counts
    if (ds_.acMode == TAccessMode::mdLoad)
        loadCommand();
    else
        saveCommand();
}

void HeaderDialog::loadCommand() {
    BitBtn1->setEnabled(false);
    setStatus(headermsg::kLoading);
    bool loaded = false;
    try {
        if (!ds_.LoadsFromMemory() && !tsio::samePath(fileName(), ds_.SDFfile)) {
            // Another file was chosen: its header is read and shown first.
            const bool read = ds_.ExecLoadHeader(fileName(), *prompts_,
                                                 progressDialog()->callback(q(sdfmsg::kUpdating)));
            progressDialog()->hide();
            if (read) {
                DisplayHeader();
                ds_.isChanged = false;
            }
        } else {
            loaded = LoadHeaderCommand(ds_, texts(), *prompts_);
        }
    } catch (const CalcError& e) {
        progressDialog()->hide();
        showError(e.what());
    }
    BitBtn1->setEnabled(true);
    setStatus("");
    if (loaded)
        accept();
}

void HeaderDialog::saveCommand() {
    BitBtn1->setEnabled(false);
    setStatus(headermsg::kSaving);
    std::string written;
    try {
        written = SaveHeaderCommand(ds_, fileName(), saveKind_, texts(), *prompts_);
    } catch (const CalcError& e) {
        showError(e.what());
    }
    BitBtn1->setEnabled(true);
    setStatus("");
    if (!written.empty()) {
        savedPath_ = written;
        setFileName(written);
        accept();
    }
}

void HeaderDialog::browse() {
    if (ds_.acMode == TAccessMode::mdLoad) {
        const auto name = fileDialogs_->openFileName(
            {"時系列ファイルを開く", std::string(headermsg::kOpenFilter), "", fileName()});
        if (name)
            setFileName(*name);
        return;
    }
    const bool sdf = saveKind_ == TFileKind::flkdSDF;
    const std::string ext = sdf ? "sdf" : "tsd";
    const auto name = fileDialogs_->saveFileName(
        {"時系列ファイルの保存",
         std::string(sdf ? headermsg::kSdfSaveFilter : headermsg::kTsdSaveFilter), ext,
         fileName()});
    if (name)
        setFileName(WithExtension(*name, "." + ext));
}

// ---------------------------------------------------------------- sampling interval

void HeaderDialog::samplingUnitChosen(int unit) {
    filling_ = true;
    EditSInt->setText(q(ChooseSamplingUnit(ds_, unit)));
    EditSInt->setModified(false);
    filling_ = false;
}

void HeaderDialog::samplingIntervalEdited() {
    if (!EditSInt->isModified())
        return;
    EditSInt->setModified(false);
    std::string rewritten;
    if (EditSamplingInterval(ds_, EditSInt->text().toStdString(), ComboBoxSITUnit->currentIndex(),
                             *prompts_, rewritten)) {
        EditSInt->setText(q(rewritten));
        EditLastTime->setText(q(nagiro::DisplayHeader(ds_, ds_.acMode).lastTime));
    } else {
        QApplication::beep();
        EditSInt->setFocus();
    }
}

// ---------------------------------------------------------------- the grid

void HeaderDialog::setEditMode(EditMode mode) {
    editMode_ = mode;
    if (mode == EditMode::edBlock) {
        StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    } else {
        StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked |
                                     QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
        StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

void HeaderDialog::updatePasteAction() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    PasteAction->setEnabled(data != nullptr && data->hasText());
}

CellRange HeaderDialog::selectedRange() const {
    const QList<QTableWidgetSelectionRange> ranges = StringGrid1->selectedRanges();
    CellRange r;
    if (ranges.isEmpty()) {
        r.top = r.bottom = StringGrid1->currentRow();
        r.left = r.right = StringGrid1->currentColumn() - 1;
    } else {
        const QTableWidgetSelectionRange& s = ranges.first();
        r = {s.topRow(), s.leftColumn() - 1, s.bottomRow(), s.rightColumn() - 1};
    }
    r.left = std::max(r.left, 0);  // the row numbers are no cells of the header
    return r;
}

std::vector<HeaderRow> HeaderDialog::gridCells() const {
    std::vector<HeaderRow> cells(static_cast<std::size_t>(StringGrid1->rowCount()));
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        for (int c = 1; c < kGridColumns; ++c) {
            const QTableWidgetItem* item = StringGrid1->item(r, c);
            cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)] =
                item != nullptr ? item->text().toStdString() : std::string();
        }
    }
    return cells;
}

void HeaderDialog::setGridCells(const std::vector<HeaderRow>& cells) {
    const bool wasFilling = filling_;
    filling_ = true;
    StringGrid1->setRowCount(static_cast<int>(cells.size()));
    for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        number->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(r, 0, number);
        for (int c = 1; c < kGridColumns; ++c) {
            const std::string& text =
                cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)];
            QTableWidgetItem* item = StringGrid1->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                StringGrid1->setItem(r, c, item);
            }
            item->setText(QString::fromStdString(text));
        }
    }
    filling_ = wasFilling;
}

void HeaderDialog::copyBlock() {
    const CellRange r = selectedRange();
    if (r.right < r.left || r.top < 0)
        return;
    QApplication::clipboard()->setText(QString::fromStdString(GridCopyText(gridCells(), r)));
}

void HeaderDialog::pasteBlock() {
    const CellRange r = selectedRange();
    if (r.top < 0)
        return;
    // Rows end in CR LF on the clipboard of the program; a lone LF or CR counts as one too.
    QString clip = QApplication::clipboard()->text();
    clip.replace("\r\n", "\n");
    clip.replace('\r', '\n');
    clip.replace("\n", "\r\n");
    const std::string text = clip.toStdString();
    std::vector<HeaderRow> cells = gridCells();
    if (GridPaste(cells, r, text)) {
        setGridCells(cells);
        ds_.isChanged = true;
    }
}

void HeaderDialog::deleteBlock() {
    std::vector<HeaderRow> cells = gridCells();
    GridClear(cells, selectedRange());
    setGridCells(cells);
    ds_.isChanged = true;
}

bool HeaderDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1 && event->type() == QEvent::KeyPress &&
        editMode_ == EditMode::edBlock) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            deleteBlock();
            return true;
        }
        if (key->matches(QKeySequence::Copy)) {
            copyBlock();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            pasteBlock();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace nagiro::gui
