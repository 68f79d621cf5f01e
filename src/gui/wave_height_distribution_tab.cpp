#include "wave_height_distribution_tab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "graph_window.h"

namespace nagiro::gui {

namespace {

QFormLayout* formPage(QTabWidget* pages, const char* title) {
    auto* page = new QWidget(pages);
    auto* form = new QFormLayout(page);
    pages->addTab(page, QString::fromUtf8(title));
    return form;
}

QComboBox* makeCombo(const ChoiceInput<WaveHeightDistributionInputs>& choice, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(choice.widget);
    for (const char* caption : choice.captions)
        combo->addItem(QString::fromUtf8(caption));
    combo->setCurrentIndex(choice.get(WaveHeightDistributionInputs{}));
    return combo;
}

constexpr const char* kReferenceWidgets[] = {"RadioButtonEta_rms", "RadioButtonRMS",
                                             "RadioButtonSignificant"};

}  // namespace

WaveHeightDistributionTab::WaveHeightDistributionTab(const TabContext* context, QWidget* parent)
    : CalculationTab(context, parent) {
    using In = WaveHeightDistributionInputs;
    setObjectName("TabSheetWaveHeightDist");
    distribution_ = makeChoice(kDistributionChoices[0], this);

    auto* conditions = new QGroupBox("計算条件", this);
    conditionForm_ = new QFormLayout(conditions);
    probability_ = fields_.add(conditionForm_, &In::probability);
    auto* standardBox = new QGroupBox("基準値", conditions);
    auto* standardLayout = new QHBoxLayout(standardBox);
    for (int i = 0; i < 3; ++i) {
        references_[i] = new QRadioButton(QString::fromUtf8(kReferenceCaptions[i]), standardBox);
        references_[i]->setObjectName(kReferenceWidgets[i]);
        standardLayout->addWidget(references_[i]);
    }
    references_[1]->setChecked(true);
    standardLabel_ = new QLabel("Hrms(m):", standardBox);
    standardLabel_->setObjectName("LabelStandard");
    standardLayout->addWidget(standardLabel_);
    standard_ = fields_.make(&In::standard, standardBox);
    standardLayout->addWidget(standard_);
    conditionForm_->addRow(standardBox);
    modelForHrms_ = makeCombo(kDistributionChoices[2], conditions);
    conditionForm_->addRow("Hrmsへの変換式：", modelForHrms_);
    hrms_result_ = addField(conditionForm_, "EditHrms", "Hrms(m):", "1");
    hrms_result_->setReadOnly(true);
    graph_ = new QCheckBox("波高の確率分布図の表示", conditions);
    graph_->setObjectName("CheckBoxWaveHeightDistGraph");
    graph_->setChecked(true);
    conditionForm_->addRow(graph_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControlWaveHeightDist");
    // Every page's tab in view: the tab bar takes the page width and shortens no caption
    // behind scroll arrows.
    pages_->setUsesScrollButtons(false);
    pages_->setElideMode(Qt::ElideNone);
    rayleighForm_ = formPage(pages_, kDistributionPages[0]);
    modifyRayleigh_ = makeFlag(kDistributionFlags[0], pages_);
    rayleighForm_->addRow(modifyRayleigh_);
    cRayleigh_ = fields_.add(rayleighForm_, &In::cRayleigh);

    weibullForm_ = formPage(pages_, kDistributionPages[1]);
    auto* shapeBox = new QGroupBox(QString::fromUtf8(kDistributionChoices[3].label), pages_);
    auto* shapeForm = new QFormLayout(shapeBox);
    shapeParameter_ = makeCombo(kDistributionChoices[3], shapeBox);
    shapeForm->addRow(shapeParameter_);
    shape_ = fields_.add(shapeForm, &In::shape);
    weibullForm_->addRow(shapeBox);
    depth2_ = addField(weibullForm_, "EditDepth2", "水深(m)：", "5");

    QFormLayout* godaForm = formPage(pages_, kDistributionPages[2]);
    t0_ = fields_.add(godaForm, &In::t0);
    // Depth and slope: one pair of fields that moves to the page of the chosen distribution.
    siteFields_ = new QWidget(pages_);
    auto* siteForm = new QFormLayout(siteFields_);
    siteForm->setContentsMargins(0, 0, 0, 0);
    depth5_ = fields_.add(siteForm, &In::depth);
    slope5_ = fields_.add(siteForm, &In::slope);
    godaForm->addRow(siteFields_);
    formPage(pages_, kDistributionPages[3]);
    QFormLayout* mendezForm = formPage(pages_, kDistributionPages[4]);
    tmean_ = fields_.add(mendezForm, &In::tmean);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("MemoWHDist");
    memo_->setReadOnly(true);

    // The distributions beside the conditions, the parameter pages under both: every page's
    // tab stays in view and the result panel keeps room for its lines.
    auto* left = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(distribution_, 0, Qt::AlignTop);
    top->addWidget(conditions, 1, Qt::AlignTop);
    left->addLayout(top);
    left->addWidget(pages_);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("計算結果：", this));
    right->addWidget(memo_, 1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addLayout(right, 1);

    connect(distribution_, &RadioGroup::itemIndexChanged, this, [this](int index) {
        tab_.selectDistribution(static_cast<HeightDistribution>(index));
        applyRules();
    });
    for (int i = 0; i < 3; ++i) {
        connect(references_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            tab_.setReference(static_cast<ReferenceHeight>(i));
            applyRules();
        });
    }
    connect(modelForHrms_, &QComboBox::currentIndexChanged, this, [this](int index) {
        tab_.inputs().hrmsModel = static_cast<HrmsModel>(index);
        updateDerivedHrms();
    });
    connect(shapeParameter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        tab_.selectShapeFormula(static_cast<ShapeFormula>(index));
        applyRules();
    });
    connect(modifyRayleigh_, &QCheckBox::toggled, this, [this](bool on) {
        tab_.inputs().modifyRayleigh = on;
        applyRules();
    });
    connect(graph_, &QCheckBox::clicked, this, [this] { calculate(); });
    // The two depth fields show one depth. Each copies only a text the other does not hold
    // yet, so the pair settles after one copy.
    connect(depth2_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (depth5_->text() != text)
            depth5_->setText(text);
    });
    connect(depth5_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (depth2_->text() != text)
            depth2_->setText(text);
    });
    for (QLineEdit* edit : {standard_, depth5_, slope5_, tmean_})
        connect(edit, &QLineEdit::textChanged, this, [this] { updateDerivedHrms(); });
    applyRules();
}

WaveHeightDistributionInputs WaveHeightDistributionTab::inputs() {
    WaveHeightDistributionInputs& in = tab_.inputs();
    fields_.store(in);
    return in;
}

void WaveHeightDistributionTab::updateDerivedHrms() {
    if (!tab_.derivedHrmsVisible())
        return;
    hrms_result_->setText(
        QString::fromStdString(DerivedHrmsText(inputs(), coefficients().Gravity)));
}

void WaveHeightDistributionTab::applyRules() {
    const WaveHeightDistributionInputs& in = tab_.inputs();
    {
        const QSignalBlocker blockDistribution(distribution_);
        distribution_->setItemIndex(static_cast<int>(in.distribution));
    }
    distribution_->setEnabled(tab_.distributionSelectorEnabled());
    pages_->setCurrentIndex(tab_.page());
    // The site fields go to the page of a shoaling-type distribution (Goda's by default).
    const int sitePage = in.distribution == HeightDistribution::BattjesGroenendijk ||
                                 in.distribution == HeightDistribution::Mendez
                             ? tab_.page()
                             : static_cast<int>(HeightDistribution::Goda);
    if (auto* form = qobject_cast<QFormLayout*>(pages_->widget(sitePage)->layout());
        form != nullptr && siteFields_->parentWidget() != pages_->widget(sitePage)) {
        siteFields_->setParent(pages_->widget(sitePage));
        form->insertRow(sitePage == static_cast<int>(HeightDistribution::Goda) ? 1 : 0,
                        siteFields_);
        siteFields_->show();
    }
    for (int i = 0; i < 3; ++i) {
        const auto r = static_cast<ReferenceHeight>(i);
        const QSignalBlocker block(references_[i]);
        references_[i]->setEnabled(tab_.referenceEnabled(r));
        references_[i]->setVisible(tab_.referenceVisible(r));
        // Goda's model leaves all three unchecked, which a button group would not allow.
        references_[i]->setAutoExclusive(false);
        references_[i]->setChecked(tab_.referenceChecked(r));
        references_[i]->setAutoExclusive(true);
    }
    standardLabel_->setText(QString::fromUtf8(tab_.referenceLabel()));
    standard_->setReadOnly(tab_.standardReadOnly());
    conditionForm_->setRowVisible(hrms_result_, tab_.derivedHrmsVisible());
    conditionForm_->setRowVisible(modelForHrms_, tab_.relationVisible());
    {
        const QSignalBlocker blockModel(modelForHrms_);
        modelForHrms_->setCurrentIndex(static_cast<int>(in.hrmsModel));
        const QSignalBlocker blockShape(shapeParameter_);
        shapeParameter_->setCurrentIndex(static_cast<int>(in.shapeFormula));
    }
    if (!tab_.shapeTextSet().empty())
        setFieldText(shape_, tab_.shapeTextSet());
    shape_->setEnabled(tab_.shapeFieldEnabled());
    weibullForm_->setRowVisible(depth2_, tab_.weibullDepthVisible());
    rayleighForm_->setRowVisible(cRayleigh_, tab_.cRayleighVisible());
    updateDerivedHrms();
}

void WaveHeightDistributionTab::tabShown() {
    tab_.onShow();
    applyRules();
}

void WaveHeightDistributionTab::calculate() {
    const WaveHeightDistributionInputs in = inputs();
    int sections = 8;
    if (!guarded([&] { sections = coefficientEditor().surfBeatSections(); }))
        return;
    GraphWindow* graph = graphWindow();
    const bool drawGraph = graph_->isChecked();
    const WaveHeightDistributionResult result =
        graph != nullptr
            ? runWaveHeightDistribution(in, coefficients(), sections, prompts(), drawGraph,
                                        graph->model())
            : runWaveHeightDistribution(in, coefficients(), sections, prompts(), drawGraph);
    memo_->clear();
    for (const std::string& line : result.lines)
        memo_->appendPlainText(QString::fromStdString(line));
    if (!result.shapeText.empty())
        setFieldText(shape_, result.shapeText);
    if (graph != nullptr) {
        if (result.graphShown) {
            graph->model() = result.chart;
            graph->present();
            graph->updateChart();
        } else if (!drawGraph && !result.failed() && !result.stoppedByUser) {
            graph->hide();
        }
    }
    fields_.showFailure(result.failure, prompts());
}

void WaveHeightDistributionTab::moveToBottomVelocity(const QString& waveHeight) {
    fields_.store(tab_.inputs());
    tab_.moveToBottomVelocity(waveHeight.toStdString());
    fields_.load(tab_.inputs());
    applyRules();
}

void WaveHeightDistributionTab::moveBack() {
    fields_.store(tab_.inputs());
    tab_.moveBack();
    fields_.load(tab_.inputs());
    applyRules();
}

void WaveHeightDistributionTab::loadSettings(const MainWindowSettings& settings) {
    fields_.load(settings.waveHeightDistribution);
}

void WaveHeightDistributionTab::storeSettings(MainWindowSettings& settings) const {
    fields_.store(settings.waveHeightDistribution);
}

}  // namespace nagiro::gui
