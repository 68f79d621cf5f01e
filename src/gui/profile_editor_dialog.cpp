#include "profile_editor_dialog.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/calc_error.h"
#include "timeseries/graph_export.h"

namespace nagiro::gui {

namespace {
constexpr const char* kFilter = "カンマ区切りファイル(*.csv)|*.csv";
}

ProfileEditorDialog::ProfileEditorDialog(Prompts* const* prompts, QWidget* parent)
    : QDialog(parent),
      prompts_(prompts),
      ownFileDialogs_(std::make_unique<QtFileDialogs>(this)),
      fileDialogs_(ownFileDialogs_.get()) {
    setObjectName("FrmProfileFile");
    setWindowTitle("海底断面データの作成");

    count_ = new QSpinBox(this);
    count_->setObjectName("EditNoPoints");
    count_->setRange(2, kMaxProfilePoints);
    count_->setValue(2);
    auto* form = new QFormLayout;
    form->addRow("入力地点数：", count_);

    grid_ = new QTableWidget(this);
    grid_->setObjectName("StringGrid1");
    grid_->setColumnCount(3);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->setColumnWidth(0, 35);
    grid_->setColumnWidth(1, 80);
    grid_->setColumnWidth(2, 80);
    grid_->installEventFilter(this);

    auto* read = new QPushButton("読込み", this);
    read->setObjectName("BitBtn1");
    auto* save = new QPushButton("保　存", this);
    save->setObjectName("BitBtn2");
    auto* close = new QPushButton("閉じる", this);
    close->setObjectName("BitBtnClose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(read);
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    resize(260, 420);

    connect(count_, &QSpinBox::valueChanged, this, &ProfileEditorDialog::setRowCount);
    connect(read, &QPushButton::clicked, this, &ProfileEditorDialog::readFile);
    connect(save, &QPushButton::clicked, this, &ProfileEditorDialog::saveFile);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

ProfileEditorDialog::~ProfileEditorDialog() = default;

Prompts& ProfileEditorDialog::prompts() const {
    static FixedAnswerPrompts silent(false);
    return *prompts_ != nullptr ? **prompts_ : silent;
}

void ProfileEditorDialog::setCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* item = grid_->item(row, column))
        item->setText(text);
    else
        grid_->setItem(row, column, new QTableWidgetItem(text));
}

// The grid holds the titles and one row per point; new rows get their numbers.
void ProfileEditorDialog::setRowCount(int points) {
    const int before = grid_->rowCount();
    grid_->setRowCount(points + 1);
    for (int r = std::max(before, 1); r <= points; ++r) {
        setCell(r, 0, QString::number(r));
        grid_->item(r, 0)->setFlags(Qt::ItemIsEnabled);
    }
}

void ProfileEditorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    grid_->setRowCount(0);
    setRowCount(count_->value());
    setCell(0, 0, "No.");
    setCell(0, 1, QString::fromUtf8(kProfileEditorTitles[0]));
    setCell(0, 2, QString::fromUtf8(kProfileEditorTitles[1]));
    for (int c = 0; c < 3; ++c)
        grid_->item(0, c)->setFlags(Qt::ItemIsEnabled);
    for (int r = 1; r < grid_->rowCount(); ++r) {
        setCell(r, 1, r == 1 ? "0" : "");
        setCell(r, 2, r == 1 ? "0" : "");
    }
}

std::vector<ProfileGridRow> ProfileEditorDialog::rows() const {
    std::vector<ProfileGridRow> rows;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        ProfileGridRow row;
        for (int c = 0; c < 2; ++c) {
            const QTableWidgetItem* item = grid_->item(r, c + 1);
            row[static_cast<size_t>(c)] = item != nullptr ? item->text().toStdString() : "";
        }
        rows.push_back(row);
    }
    return rows;
}

void ProfileEditorDialog::readFile() {
    const auto name = fileDialogs_->openFileName({"読込み", kFilter, "csv", ""});
    if (!name)
        return;
    std::vector<ProfileGridRow> rows;
    try {
        rows = readProfileGrid(readProfileFileText(*name));
    } catch (const CalcError& e) {
        prompts().error(e.what());
        return;
    }
    if (rows.size() < 2) {
        prompts().error("データ数が足りません。");
        return;
    }
    count_->blockSignals(true);
    count_->setValue(static_cast<int>(rows.size()) - 1);
    count_->blockSignals(false);
    grid_->setRowCount(0);
    setRowCount(static_cast<int>(rows.size()) - 1);
    setCell(0, 0, "No.");
    for (size_t r = 0; r < rows.size(); ++r) {
        setCell(static_cast<int>(r), 1, QString::fromStdString(rows[r][0]));
        setCell(static_cast<int>(r), 2, QString::fromStdString(rows[r][1]));
    }
}

void ProfileEditorDialog::saveFile() {
    const std::vector<ProfileGridRow> grid = rows();
    try {
        checkProfileGrid(grid);
    } catch (const CalcError& e) {
        prompts().error(e.what());
        return;
    }
    const auto name = fileDialogs_->saveFileName({"保存", kFilter, "csv", ""});
    if (!name)
        return;
    const std::string path = WithExtension(*name, ".csv");
    if (QFileInfo::exists(QString::fromStdString(path)) &&
        !prompts().warningYesNo("同名のファイルが存在します。\n上書き保存してよろしいですか。"))
        return;
    try {
        saveProfileGrid(path, grid);
    } catch (const CalcError& e) {
        prompts().error(e.what());
        return;
    }
    accept();
}

// Enter moves from a distance to the depth of its row, from a depth to the next row's
// distance (never past the last row).
bool ProfileEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const int row = grid_->currentRow();
            const int column = grid_->currentColumn();
            if (column == 1)
                grid_->setCurrentCell(row, 2);
            else if (row + 1 < grid_->rowCount())
                grid_->setCurrentCell(row + 1, 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace nagiro::gui
