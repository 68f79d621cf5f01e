#include "quarry_rock_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/calc_error.h"
#include "settings/ini_file.h"
#include "table_menu.h"

namespace nagiro::gui {

namespace {

QLineEdit* readOnly(QLineEdit* edit) {
    edit->setReadOnly(true);
    return edit;
}

QLineEdit* outputField(QFormLayout* form, const char* name, const char* label) {
    return readOnly(addField(form, name, QString::fromUtf8(label), ""));
}

}  // namespace

QuarryRockDialog::QuarryRockDialog(const CoefficientEditor* editor, Prompts* const* prompts,
                                   QWidget* parent)
    : QDialog(parent), editor_(editor), prompts_(prompts) {
    setObjectName("FrmQuarryRock");
    setWindowTitle("割石の安定質量と被害率");

    // The flow, densities and friction, used by both pages.
    auto* shared = new QFormLayout;
    ua_ = fields_.add(shared, &QuarryRockInputs::ua);
    umax_ = fields_.add(shared, &QuarryRockInputs::umax);
    umin_ = addField(shared, "EditUmin",
                     "Up-* (m/s) = ", QString::fromStdString(QuarryRockInputs{}.umin));
    umin_->setEnabled(false);
    fields_.add(shared, &QuarryRockInputs::tzp);
    fields_.add(shared, &QuarryRockInputs::rou);
    fields_.add(shared, &QuarryRockInputs::sigma);
    mu_ = fields_.add(shared, &QuarryRockInputs::mu);
    muLabel_ = labelOf(shared, mu_);
    muFromB50_ = makeFlag(kQuarryRockFlags[0], this);
    shared->addRow(muFromB50_);
    b50_ = fields_.add(shared, &QuarryRockInputs::b50);
    b50Label_ = labelOf(shared, b50_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    auto* stablePage = new QWidget(pages_);
    stablePage->setObjectName("TabSheetStableMass");
    auto* stableForm = new QFormLayout;
    fields_.add(stableForm, &QuarryRockInputs::damageRate);
    psiCr_ = readOnly(addField(stableForm, "EditPsi_cr",
                               "Φcr = ", QString::fromStdString(QuarryRockInputs{}.psiCr)));
    dcr_ = outputField(stableForm, "EditDcr", "Dcr = ");
    dcrLabel_ = labelOf(stableForm, dcr_);
    grid_ = new QTableWidget(0, 2, stablePage);
    grid_->setObjectName("StringGridResult");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AttachTablePopupMenu(grid_);
    auto* stableLayout = new QVBoxLayout(stablePage);
    stableLayout->addLayout(stableForm);
    stableLayout->addWidget(grid_, 1);

    auto* damagePage = new QWidget(pages_);
    damagePage->setObjectName("TabSheetDamageRate");
    massUnit_ = makeChoice(kQuarryRockChoices[2], damagePage, 2);
    auto* damageForm = new QFormLayout;
    m50_ = fields_.add(damageForm, &QuarryRockInputs::m50);
    m50Label_ = labelOf(damageForm, m50_);
    placement_ = new QComboBox(damagePage);
    placement_->setObjectName("ComboBoxDisplacement");
    for (const char* caption : kPlacementCaptions)
        placement_->addItem(QString::fromUtf8(caption));
    damageForm->addRow("割石の設置形式：", placement_);
    alpha_ = outputField(damageForm, "Edit_alpha", "α =");
    d50_ = outputField(damageForm, "EditD50", "Dn50 (m) = ");
    phi_ = outputField(damageForm, "EditPhi", "Φ = ");
    damageRatio_ = outputField(damageForm, "EditDamageRatio", "rd (%) = ");
    auto* damageLayout = new QVBoxLayout(damagePage);
    damageLayout->addWidget(massUnit_);
    damageLayout->addLayout(damageForm);
    damageLayout->addStretch(1);

    pages_->addTab(stablePage, kQuarryPageCaptions[0]);
    pages_->addTab(damagePage, kQuarryPageCaptions[1]);

    auto* calculateButton = new QPushButton("計算", this);
    calculateButton->setObjectName("ButtonCalculate");
    calculateButton->setDefault(true);
    auto* helpButton = new QPushButton("ヘルプ", this);
    helpButton->setObjectName("ButtonHelp");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(calculateButton);
    buttons->addWidget(helpButton);

    auto* row = new QHBoxLayout;
    row->addLayout(shared);
    row->addWidget(pages_, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(row, 1);
    outer->addLayout(buttons);

    connect(calculateButton, &QPushButton::clicked, this, &QuarryRockDialog::calculate);
    connect(helpButton, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("QuarryRock")); });
    // Only the user's typing couples the fields: setText from here emits no textEdited, so an
    // update never feeds back.
    connect(ua_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.setUa(text.toStdString());
        setFieldText(umin_, form_.inputs().umin);
    });
    connect(umax_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.setUmax(text.toStdString());
        setFieldText(umin_, form_.inputs().umin);
    });
    connect(umin_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.setUmin(text.toStdString());
        setFieldText(ua_, form_.inputs().ua);
    });
    connect(massUnit_, &RadioGroup::itemIndexChanged, this, [this](int unit) {
        readInputs();
        form_.setMassUnit(unit);
        setFieldText(m50_, form_.inputs().m50);
        m50Label_->setText(QString::fromStdString(form_.m50Label()));
    });
    connect(placement_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            setFieldText(alpha_, placementAlphaText(index));
    });
    connect(muFromB50_, &QCheckBox::toggled, this, &QuarryRockDialog::applyFriction);
    setFieldText(alpha_, placementAlphaText(0));
    showGrid(initialQuarryGrid(), false);
    applyFriction(false);
}

void QuarryRockDialog::applyFriction(bool derived) {
    mu_->setVisible(!derived);
    muLabel_->setVisible(!derived);
    mu_->setEnabled(!derived);
    mu_->setReadOnly(false);
    b50_->setVisible(derived);
    b50Label_->setVisible(derived);
}

void QuarryRockDialog::readInputs() {
    QuarryRockInputs& in = form_.inputs();
    fields_.store(in);
    in.umin = fieldText(umin_);
    in.psiCr = fieldText(psiCr_);
    in.muFromB50 = muFromB50_->isChecked();
    in.placement = placement_->currentIndex();
    in.page = pages_->currentIndex();
}

void QuarryRockDialog::showInputs() {
    const QuarryRockInputs& in = form_.inputs();
    fields_.load(in);
    setFieldText(umin_, in.umin);
    setFieldText(psiCr_, in.psiCr);
    muFromB50_->setChecked(in.muFromB50);
    applyFriction(in.muFromB50);
    placement_->setCurrentIndex(in.placement);
    setFieldText(alpha_, placementAlphaText(in.placement));
    const QSignalBlocker block(massUnit_);
    massUnit_->setItemIndex(in.massUnit);
    m50Label_->setText(QString::fromStdString(form_.m50Label()));
}

void QuarryRockDialog::showGrid(const ResultGrid& grid, bool narrowColumns) {
    size_t columns = 0;
    for (const auto& row : grid.rows)
        columns = std::max(columns, row.size());
    grid_->clearContents();
    grid_->setRowCount(static_cast<int>(grid.rows.size()));
    grid_->setColumnCount(static_cast<int>(columns));
    for (size_t r = 0; r < grid.rows.size(); ++r) {
        for (size_t c = 0; c < grid.rows[r].size(); ++c)
            grid_->setItem(static_cast<int>(r), static_cast<int>(c),
                           new QTableWidgetItem(QString::fromStdString(grid.rows[r][c])));
    }
    AutoSizeColumns(grid_);
    if (narrowColumns) {
        for (int c = 1; c < grid_->columnCount(); ++c)
            grid_->setColumnWidth(c, 70);
    }
}

void QuarryRockDialog::showEvent(QShowEvent* event) {
    readInputs();
    if (!iniFL_.empty())
        readQuarryRockSettings(IniFile::load(iniFL_), form_.inputs());
    form_.onShow();
    showInputs();
    pages_->setCurrentIndex(0);
    showGrid(initialQuarryGrid(), false);
    QDialog::showEvent(event);
}

void QuarryRockDialog::hideEvent(QHideEvent* event) {
    readInputs();
    if (!iniFL_.empty()) {
        try {
            updateIniFile(iniFL_,
                          [&](IniFile& ini) { writeQuarryRockSettings(ini, form_.inputs()); });
        } catch (const CalcError& e) {
            (*prompts_)->error(e.what());
        }
    }
    QDialog::hideEvent(event);
}

void QuarryRockDialog::calculate() {
    readInputs();
    const QuarryRockResult r = runQuarryRock(form_.inputs(), editor_->coefficients(), **prompts_);
    form_.apply(r);
    if (r.psiCr)
        setFieldText(psiCr_, *r.psiCr);
    if (r.umin)
        setFieldText(umin_, *r.umin);
    if (r.massUnit) {
        const QSignalBlocker block(massUnit_);
        massUnit_->setItemIndex(*r.massUnit);
        setFieldText(m50_, form_.inputs().m50);
        m50Label_->setText(QString::fromStdString(form_.m50Label()));
    }
    if (!r.grid.rows.empty()) {
        dcr_->setVisible(r.dcrVisible);
        dcrLabel_->setVisible(r.dcrVisible);
        setFieldText(dcr_, r.dcr.value_or(""));
        showGrid(r.grid, !r.dcrVisible);
    }
    if (r.mu) {
        // A derived μ is shown, read-only.
        setFieldText(mu_, *r.mu);
        mu_->setVisible(true);
        muLabel_->setVisible(true);
        mu_->setEnabled(true);
        mu_->setReadOnly(true);
    }
    if (r.d50)
        setFieldText(d50_, *r.d50);
    if (r.phi)
        setFieldText(phi_, *r.phi);
    if (r.damageRatio)
        setFieldText(damageRatio_, *r.damageRatio);
    fields_.showFailure(r.failure, **prompts_);
}

}  // namespace nagiro::gui
