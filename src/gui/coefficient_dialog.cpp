#include "coefficient_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/calc_error.h"
#include "form_fields.h"
#include "screen_areas.h"

namespace nagiro::gui {

namespace {

// A label and its field on one row that can be hidden together.
QWidget* labelledRow(const QString& label, QLineEdit* field, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, row));
    field->setParent(row);
    layout->addWidget(field);
    layout->addStretch(1);
    return row;
}

QPushButton* standardValuesButton(QWidget* page) {
    auto* button = new QPushButton("標準値", page);
    button->setObjectName("ButtonStandard");
    return button;
}

}  // namespace

CoefficientDialog::CoefficientDialog(CoefficientEditor* editor, Prompts* const* prompts,
                                     QWidget* parent)
    : QDialog(parent), editor_(editor), prompts_(prompts) {
    setObjectName("FrmEditConst");
    setWindowTitle("係数の定義");
    setModal(true);
    pages_ = new QTabWidget(this);
    pages_->addTab(buildBasicPage(), "基本係数");
    pages_->addTab(buildShoalingPage(), "浅水変形");
    pages_->addTab(buildFrictionPage(), "底面摩擦");
    pages_->addTab(buildBreakerVelocityPage(), "砕波流速");

    ok_ = new QPushButton("設　定", this);
    ok_->setDefault(true);
    cancel_ = new QPushButton("キャンセル", this);
    auto* help = new QPushButton("ヘルプ", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &CoefficientDialog::confirm);
    connect(cancel_, &QPushButton::clicked, this, &CoefficientDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(helpTopic(pages_->currentIndex())); });
    for (int page : {0, 1, 3}) {
        connect(standard_[page], &QPushButton::clicked, this, [this, page] {
            pullFields();
            editor_->pressStandardValues(page);
            pushFields();
        });
    }
    // Typing γ or m takes effect at once; the spectrum entry and the auto-set box change
    // which fields are shown and what the ratio field holds.
    connect(gamma_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (syncing_)
            return;
        editor_->setGammaText(text.toStdString());
        afterRuleChange();
    });
    connect(m_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (syncing_)
            return;
        editor_->setMText(text.toStdString());
        afterRuleChange();
    });
    connect(spectrum_, &RadioGroup::itemIndexChanged, this, [this](int entry) {
        if (syncing_)
            return;
        pullFields();
        editor_->selectSpectrum(entry);
        pushFields();
    });
    connect(tpAutoSet_, &QCheckBox::clicked, this, [this](bool checked) {
        pullFields();
        editor_->setTpAutoSet(checked);
        pushFields();
    });
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (syncing_ || page != 0)
            return;
        pullFields();
        editor_->selectSpectrum(editor_->fields().spectrumForm);
        pushFields();
    });
    // Every edit goes straight into the editor, so that it always holds what the dialog
    // shows and a set read elsewhere (ReadParameters) can be shown without losing an edit.
    auto follow = [this] {
        if (!syncing_)
            pullFields();
    };
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, follow);
    connect(godaFormula_, &QComboBox::currentIndexChanged, this, follow);
    connect(friction_, &RadioGroup::itemIndexChanged, this, follow);
    pushFields();
    atOpen_ = editor_->fields();
    resize(editor_->geometry().width, editor_->geometry().height);
}

QWidget* CoefficientDialog::buildBasicPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout;
    gravity_ = addField(form, "Editgra", "重力加速度(m/s^2)： ", "");
    sgFluid_ = addField(form, "EditSGFluid", "海水の密度(g/cm^3)： ", "");
    spectrum_ = new RadioGroup(
        "RadioGroupSpectrumForm", "波浪の周波数スペクトル",
        {"Bretschneider-Mitsuyasu spectrum", "Modified Bretschneider-Mitsuyasu spectrum",
         "JONSWAP spectrum", "Wallops spectrum"},
        2, page);
    gamma_ = makeField("Editgam_JONSWAP", "", page);
    gammaRow_ = labelledRow("γ=", gamma_, page);
    m_ = makeField("Editm_Wallops", "", page);
    mRow_ = labelledRow("m =", m_, page);
    auto* shape = new QHBoxLayout;
    shape->addWidget(spectrum_);
    auto* shapeFields = new QVBoxLayout;
    shapeFields->addWidget(gammaRow_);
    shapeFields->addWidget(mRow_);
    shapeFields->addStretch(1);
    shape->addLayout(shapeFields);
    auto* ratio = new QFormLayout;
    rtp_ = addField(ratio, "EditRTp", "スペクトルピーク周期と有義波周期の比： ", "");
    tpAutoSet_ = new QCheckBox("スペクトルより自動設定", page);
    tpAutoSet_->setObjectName("CheckBoxTpAutoSet");
    ratio->addRow(tpAutoSet_);
    standard_[0] = standardValuesButton(page);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(shape);
    layout->addLayout(ratio);
    layout->addStretch(1);
    layout->addWidget(standard_[0], 0, Qt::AlignRight);
    return page;
}

QWidget* CoefficientDialog::buildShoalingPage() {
    auto* page = new QWidget;
    auto* tg = new QGroupBox("Thornton and Guza モデル", page);
    auto* tgForm = new QFormLayout(tg);
    gammaTG_ = addField(tgForm, "LabeledEditgamma_TG", "γ= ", "");
    bTG_ = addField(tgForm, "LabeledEditB_TG", "B = ", "");
    auto* goda = new QGroupBox("合田の砕波限界式", page);
    auto* godaForm = new QFormLayout(goda);
    godaA_ = addField(godaForm, "EditGodaBreakerA", "A =", "");
    godaA_->setToolTip("0.12～0.18の値");
    godaFormula_ = new QComboBox(goda);
    godaFormula_->setObjectName("ComboBoxGodaBreaker");
    godaFormula_->addItems(
        {"合田 (1970; 1975)", "Rattanapitikon & Shibayama (2000)", "Goda (2010)"});
    godaForm->addRow("海底勾配の影響係数B：", godaFormula_);
    auto* ursellForm = new QFormLayout;
    ursell_ = addField(ursellForm, "EditUr_cnoidal",
                       "クノイド波とストークス波の適用限界アーセル数：", "");
    auto* model = new QGroupBox("合田の砕波変形モデル", page);
    auto* modelForm = new QFormLayout(model);
    jmax_ = addField(modelForm, "EditJmax", "サーフビート分割区間数：", "");
    godaDivisions_ =
        addField(modelForm, "Editm_GodaModel", "波高の確率密度を計算するための区間数：", "");
    standard_[1] = standardValuesButton(page);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tg);
    layout->addWidget(goda);
    layout->addLayout(ursellForm);
    layout->addWidget(model);
    layout->addStretch(1);
    layout->addWidget(standard_[1], 0, Qt::AlignRight);
    return page;
}

QWidget* CoefficientDialog::buildFrictionPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout;
    roughness_ = addField(form, "EditRoughness", "Nikuradse の粗度高さ ks(cm)：", "");
    fwMax_ = addField(form, "Editfe_max", "摩擦係数fwの上限値：", "");
    friction_ = new RadioGroup("RadioGroupFrictionFactor", "摩擦係数",
                               {"Jonsson(1967)の式", "Nielsen(1992)の式"}, 0, page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(friction_);
    layout->addStretch(1);
    return page;
}

QWidget* CoefficientDialog::buildBreakerVelocityPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout;
    kgHw_ = addField(form, "EditK_gHw", "Um=K√gH (Hedges and Kirkgöz, 1981): K=", "");
    kgHwD_ = addField(form, "EditK_gHw_d", "Um=K√g(H+h) (Denny, 1995): K=", "");
    kgd_ = addField(form, "EditK_gd", "Um=K√gh : K=", "");
    standard_[3] = standardValuesButton(page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(standard_[3], 0, Qt::AlignRight);
    return page;
}

QPushButton* CoefficientDialog::standardButton(int page) const {
    return page >= 0 && page < 4 ? standard_[page] : nullptr;
}

QString CoefficientDialog::helpTopic(int page) {
    switch (page) {
        case 1:
            return "ShoalingConstant";
        case 2:
            return "bedfriction";
        case 3:
            return "BottomVelocityCal_4";
        default:
            return "Constant";
    }
}

// Widgets -> editor: every text and entry as the user left it.
void CoefficientDialog::pullFields() {
    CoefficientFields& f = editor_->editableFields();
    f.gravity = fieldText(gravity_);
    f.sgFluid = fieldText(sgFluid_);
    f.spectrumForm = spectrum_->itemIndex();
    f.rtp = fieldText(rtp_);
    f.tpAutoSet = tpAutoSet_->isChecked();
    f.gammaJonswap = fieldText(gamma_);
    f.mWallops = fieldText(m_);
    f.gammaTG = fieldText(gammaTG_);
    f.bTG = fieldText(bTG_);
    f.godaBreakerA = fieldText(godaA_);
    f.godaBreakerFormula = godaFormula_->currentIndex();
    f.ursellCnoidal = fieldText(ursell_);
    f.surfBeatSections = fieldText(jmax_);
    f.godaPdfDivisions = fieldText(godaDivisions_);
    f.roughness = fieldText(roughness_);
    f.fwMax = fieldText(fwMax_);
    f.frictionFactorModel = friction_->itemIndex();
    f.kgHw = fieldText(kgHw_);
    f.kgHwD = fieldText(kgHwD_);
    f.kgd = fieldText(kgd_);
}

// Editor -> widgets, including which fields page 0 shows and whether the ratio is typed.
void CoefficientDialog::pushFields() {
    syncing_ = true;
    const CoefficientFields& f = editor_->fields();
    setFieldText(gravity_, f.gravity);
    setFieldText(sgFluid_, f.sgFluid);
    spectrum_->setItemIndex(f.spectrumForm);
    setFieldText(rtp_, f.rtp);
    tpAutoSet_->setChecked(f.tpAutoSet);
    setFieldText(gamma_, f.gammaJonswap);
    setFieldText(m_, f.mWallops);
    setFieldText(gammaTG_, f.gammaTG);
    setFieldText(bTG_, f.bTG);
    setFieldText(godaA_, f.godaBreakerA);
    godaFormula_->setCurrentIndex(f.godaBreakerFormula);
    setFieldText(ursell_, f.ursellCnoidal);
    setFieldText(jmax_, f.surfBeatSections);
    setFieldText(godaDivisions_, f.godaPdfDivisions);
    setFieldText(roughness_, f.roughness);
    setFieldText(fwMax_, f.fwMax);
    friction_->setItemIndex(f.frictionFactorModel);
    setFieldText(kgHw_, f.kgHw);
    setFieldText(kgHwD_, f.kgHwD);
    setFieldText(kgd_, f.kgd);
    const SpectrumFieldState& state = editor_->spectrumFields();
    gammaRow_->setVisible(state.gammaVisible);
    mRow_->setVisible(state.mVisible);
    tpAutoSet_->setVisible(state.autoSetVisible);
    rtp_->setReadOnly(state.rtpReadOnly);
    syncing_ = false;
}

// After γ or m was typed only the ratio field and its read-only state can have changed;
// the field being typed into keeps its cursor.
void CoefficientDialog::afterRuleChange() {
    syncing_ = true;
    setFieldText(rtp_, editor_->fields().rtp);
    rtp_->setReadOnly(editor_->spectrumFields().rtpReadOnly);
    syncing_ = false;
}

void CoefficientDialog::prepare(int page) {
    // Between two showings the editor holds the fields: OK took the widgets' texts, Cancel
    // put the file's back, and ReadParameters (at start-up, or a tool's parameter file) may
    // have changed them since. So the widgets are refreshed from it, never the reverse.
    editor_->onShow();
    pushFields();
    // The stored place of the client area, on a screen; the size stays the dialog's own.
    const DialogGeometry& g = editor_->geometry();
    placeWindow(*this, {g.left, g.top, width(), height()});
    if (page >= 0)
        pages_->setCurrentIndex(page);
    if (pages_->currentIndex() == 0) {
        editor_->selectSpectrum(editor_->fields().spectrumForm);
        pushFields();
    }
    atOpen_ = editor_->fields();
}

void CoefficientDialog::storeGeometry() {
    DialogGeometry& g = editor_->geometry();
    const WindowGeometry client = clientGeometry(*this);
    g.left = client.left;
    g.top = client.top;
    g.width = client.width;
    g.height = client.height;
}

void CoefficientDialog::confirm() {
    pullFields();
    try {
        editor_->applyCoefficients();
    } catch (const CalcError& e) {
        (*prompts_)->error(e.what());
        return;  // the dialog stays open on the faulty field
    }
    storeGeometry();
    try {
        if (!settingsPath_.empty())
            editor_->saveParameters(settingsPath_);
    } catch (const CalcError& e) {
        // The values are applied; only the file could not take them.
        (*prompts_)->error(e.what());
    }
    QDialog::accept();
}

// Cancel reads the settings file back. Keys missing from the file (no file at all at first
// start) take the fields as they were when the dialog opened, so Cancel never applies what
// was typed since.
void CoefficientDialog::reject() {
    storeGeometry();
    editor_->editableFields() = atOpen_;
    try {
        if (!settingsPath_.empty()) {
            editor_->readParameters(settingsPath_);
        } else {
            editor_->applyCoefficients();
        }
    } catch (const CalcError& e) {
        (*prompts_)->error(e.what());
    }
    pushFields();
    QDialog::reject();
}

}  // namespace nagiro::gui
