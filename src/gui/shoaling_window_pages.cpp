// The settings pages of the shoaling window: "計算方法", "沖波と潮位", "海底断面", "表示" and
// "推定位置", made from the run's descriptors where it has them.
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "controllers/bottom_velocity_controller.h"
#include "shoaling_window.h"
#include "table_menu.h"

namespace nagiro::gui {

namespace {

// Decodes each C string as UTF-8 and appends it in the order given, so the list index of a caption
// is its position in the table; an empty span gives an empty list.
QStringList captions(std::span<const char* const> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

// The group box is owned by parent; its title is decoded as UTF-8 because the titles passed in are
// Japanese literals.
QGroupBox* group(const char* objectName, const char* title, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    box->setObjectName(objectName);
    return box;
}

QPushButton* button(const char* objectName, const char* text, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(objectName);
    return b;
}

// The choice descriptor of the option, from the run's list.
const ChoiceInput<ShoalingInputs>& choice(std::string_view option) {
    // Linear search of the run's choice descriptors by option name; the first match wins, and a
    // name not in the list throws logic_error, so a misspelt option stops the page from being
    // built rather than giving a widget with no descriptor.
    for (const auto& c : kShoalingChoices) {
        if (option == c.option)
            return c;
    }
    throw std::logic_error("no choice descriptor");
}
// Same lookup over the flag descriptors, with the same first-match rule and the same logic_error
// for an unknown option.
const FlagInput<ShoalingInputs>& flag(std::string_view option) {
    for (const auto& f : kShoalingFlags) {
        if (option == f.option)
            return f;
    }
    throw std::logic_error("no flag descriptor");
}

}  // namespace

// Builds the calculation-method page: the transformation model, the bottom-friction group, the
// wave-velocity switch and a settings group with three tabs. Every handler connected here does
// nothing while loading_ is set, so filling the widgets from stored inputs does not start the
// selection logic again.
QWidget* ShoalingWindow::buildMethodPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheetMethod");
    // The handler below casts the index of this group straight to TransformationKind, so the
    // descriptor's items must be in the order of that enum.
    model_ = makeChoice(choice("model"), page);
    model_->setTitle("波の浅水変形モデル");

    auto* frictionBox = group("GroupBoxFriction", "底面摩擦によるエネルギー散逸", page);
    frictionGroup_ = frictionBox;
    friction_ = makeFlag(flag("friction"), frictionBox);
    auto* frictionButton = button("ButtonFrictionParameter", "パラメータの設定", frictionBox);
    frictionMethod_ = makeChoice(choice("friction-velocity"), frictionBox);
    keepPlaceWhenHidden(frictionMethod_);
    auto* frictionLayout = new QVBoxLayout(frictionBox);
    auto* frictionRow = new QHBoxLayout;
    frictionRow->addWidget(friction_);
    frictionRow->addStretch(1);
    frictionRow->addWidget(frictionButton);
    frictionLayout->addLayout(frictionRow);
    frictionLayout->addWidget(frictionMethod_);
    keepPlaceWhenHidden(frictionBox);
    // The page only emits the request with its number; opening the coefficient dialog is left to
    // whatever is connected to coefficientDialogRequested.
    connect(frictionButton, &QPushButton::clicked, this,
            [this] { emit coefficientDialogRequested(2); });

    velocity_ = makeFlag(flag("velocity"), page);
    auto* zForm = new QFormLayout;
    // fields_.add puts a labelled line edit for velocityZ into zForm; the row then puts the
    // velocity check box and that form side by side.
    fields_.add(zForm, &ShoalingInputs::velocityZ);
    auto* velocityRow = new QHBoxLayout;
    velocityRow->addWidget(velocity_);
    velocityRow->addLayout(zForm);

    auto* settingsBox = group("GroupBoxVelocity", "波動流速の設定", page);
    velocitySettings_ = settingsBox;
    // The combo's index is cast to GodaVelocityMethod in the handler below, so
    // kVelocityMethodCaptions must list the methods in the order of that enum.
    velocityMethod_ = new QComboBox(settingsBox);
    velocityMethod_->setObjectName("ComboBoxVelocityMethod");
    velocityMethod_->addItems(captions(kVelocityMethodCaptions));
    auto* methodForm = new QFormLayout;
    methodForm->addRow("計算方法：", velocityMethod_);

    // Tabs are added later in the order breaker limit, Elfrink, Rovoda, so their indexes are 0, 1
    // and 2.
    velocityPages_ = new QTabWidget(settingsBox);
    velocityPages_->setObjectName("PageControlVelocity");
    auto* breakerPage = new QWidget;
    breakerRule_ = makeChoice(choice("breaker-rule"), breakerPage);
    // The title is cleared because the tab name already labels this page.
    breakerRule_->setTitle("");
    auto* ratioForm = new QFormLayout;
    fields_.add(ratioForm, &ShoalingInputs::ratioLimit);
    breakerVelocity_ = makeChoice(choice("breaker-velocity"), breakerPage);
    breakerVelocity_->setTitle("");
    auto* breakerButton = button("ButtonBreakerVelocity", "パラメーターの変更", breakerPage);
    auto* breakerLayout = new QGridLayout(breakerPage);
    breakerLayout->addWidget(breakerRule_, 0, 0);
    breakerLayout->addLayout(ratioForm, 1, 0);
    // The velocity choice spans rows 0 and 1 of column 1, beside the rule and the ratio field, and
    // its button sits below it in row 2.
    breakerLayout->addWidget(breakerVelocity_, 0, 1, 2, 1);
    breakerLayout->addWidget(breakerButton, 2, 1);
    connect(breakerButton, &QPushButton::clicked, this,
            [this] { emit coefficientDialogRequested(3); });

    auto* elfrinkPage = new QWidget;
    waveformStart_ = new RadioGroup("RadioGroupWaveformStart", "波形の始点",
                                    captions(kWaveStartCaptions), 0, elfrinkPage);
    // The fields are read before the signal is emitted, so a receiver of waveformStartChanged
    // works from the current inputs.
    connect(waveformStart_, &RadioGroup::itemIndexChanged, this, [this](int i) {
        if (loading_)
            return;
        readInputs();
        emit waveformStartChanged(i);
    });
    auto* elfrinkLayout = new QVBoxLayout(elfrinkPage);
    elfrinkLayout->addWidget(waveformStart_);
    elfrinkLayout->addStretch(1);

    auto* rovodaPage = new QWidget;
    auto* rovodaForm = new QFormLayout(rovodaPage);
    auto* distributionModel = new QComboBox(rovodaPage);
    distributionModel->setObjectName("ComboBoxDistributionModel");
    distributionModel->addItem("Battjes-Groenendijk model");
    rovodaForm->addRow("波高分布モデル：", distributionModel);
    // Both Rovoda fields go into the same form as the distribution-model combo, below it.
    fields_.add(rovodaForm, &ShoalingInputs::slopeWindow);
    fields_.add(rovodaForm, &ShoalingInputs::upperProbability);

    velocityPages_->addTab(breakerPage, "砕波限界式の適用");
    velocityPages_->addTab(elfrinkPage, "Elfrinkの式");
    velocityPages_->addTab(rovodaPage, "Rovodaの式");
    auto* settingsLayout = new QVBoxLayout(settingsBox);
    settingsLayout->addLayout(methodForm);
    settingsLayout->addWidget(velocityPages_);
    keepPlaceWhenHidden(settingsBox);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(model_);
    layout->addWidget(frictionBox);
    layout->addLayout(velocityRow);
    layout->addWidget(settingsBox);
    layout->addStretch(1);

    // All the connections are made after the widgets are laid out; each lambda returns at once
    // while loading_ is set.
    connect(model_, &RadioGroup::itemIndexChanged, this, [this](int i) {
        if (!loading_)
            selectModel(static_cast<TransformationKind>(i));
    });
    // The typed values are read first so that the friction change, and the showInputs call after
    // it, start from what is on screen, not from older inputs.
    connect(friction_, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_) {
            readInputs();
            form_.setFriction(on);
            showInputs();
        }
    });
    connect(velocity_, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_)
            setVelocity(on);
    });
    connect(velocityMethod_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!loading_)
            selectVelocityMethod(static_cast<GodaVelocityMethod>(i));
    });
    return page;
}

// Builds the offshore-wave and tide page: the observation point with its field, the wave height
// and period with their definition choices, and the tide level.
QWidget* ShoalingWindow::buildWavePage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheetWave");
    // No handler is connected here; the tool tip says the calculation method decides this choice.
    observation_ = new RadioGroup("RadioGroupObservatory", "沖波観測点",
                                  captions(kObservationCaptions), 0, page);
    observation_->setToolTip("計算方法によって決まります");
    auto* observationForm = new QFormLayout;
    QLineEdit* observationField = fields_.add(observationForm, &ShoalingInputs::observation);
    // labelOf fetches the form's label for the field, so that the label and the field can be
    // hidden together with the place kept.
    observationLabel_ = labelOf(observationForm, observationField);
    keepPlaceWhenHidden(observationField);
    keepPlaceWhenHidden(observationLabel_);

    auto* waveBox = group("GroupBoxWave", "沖波条件", page);
    auto* waveForm = new QFormLayout;
    fields_.add(waveForm, &ShoalingInputs::height);
    fields_.add(waveForm, &ShoalingInputs::period);
    heightDefinition_ = makeChoice(choice("height-definition"), waveBox);
    periodDefinition_ = makeChoice(choice("period-definition"), waveBox);
    auto* waveLayout = new QVBoxLayout(waveBox);
    waveLayout->addLayout(waveForm);
    auto* definitions = new QHBoxLayout;
    definitions->addWidget(heightDefinition_);
    definitions->addWidget(periodDefinition_);
    waveLayout->addLayout(definitions);

    auto* tideBox = group("GroupBoxTide", "潮位", page);
    auto* tideForm = new QFormLayout(tideBox);
    fields_.add(tideForm, &ShoalingInputs::tide);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(observation_);
    layout->addLayout(observationForm);
    layout->addWidget(waveBox);
    layout->addWidget(tideBox);
    layout->addStretch(1);
    return page;
}

// Builds the bottom-profile page: a choice between a constant slope and a profile file, a slope
// group and a file group whose column selectors are filled from the file.
QWidget* ShoalingWindow::buildProfilePage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheetProfile");
    profileChoice_ =
        new RadioGroup("RadioGroupProfile", "海底断面", captions(kProfileCaptions), 0, page);

    auto* slopeBox = group("GroupBoxSlope", "一定勾配", page);
    slopeGroup_ = slopeBox;
    auto* slopeForm = new QFormLayout;
    QLineEdit* slope = fields_.add(slopeForm, &ShoalingInputs::slope);
    auto* setSlope = button("ButtonSetSlope", "設定", slopeBox);
    auto* slopeLayout = new QHBoxLayout(slopeBox);
    slopeLayout->addLayout(slopeForm);
    slopeLayout->addWidget(setSlope);
    keepPlaceWhenHidden(slopeBox);
    // Editing the slope waits for "設定" (or leaving the field) before the next run.
    connect(slope, &QLineEdit::textEdited, this, [this] { calculate_->setEnabled(false); });
    // Finishing the edit and pressing the button both lead to applyState, the only routes shown
    // here after textEdited has disabled calculate_.
    connect(slope, &QLineEdit::editingFinished, this, [this] { applyState(); });
    connect(setSlope, &QPushButton::clicked, this, [this] { applyState(); });

    auto* fileBox = group("GroupBoxProfileFile", "海底断面データ", page);
    fileGroup_ = fileBox;
    auto* fileForm = new QFormLayout;
    // The profile file name field; each change of its text, typed or set, starts column detection
    // unless settings are being loaded.
    QLineEdit* fileName = fields_.add(fileForm, &ShoalingInputs::profileFile);
    auto* browse = button("Button1", "参照", fileBox);
    auto* fileRow = new QHBoxLayout;
    fileRow->addLayout(fileForm, 1);
    fileRow->addWidget(browse);
    // The two column combos and the read button share one container, so they can be hidden or
    // shown as one piece inside the file group.
    columnSelectors_ = new QWidget(fileBox);
    distanceColumn_ = new QComboBox(columnSelectors_);
    distanceColumn_->setObjectName("ComboBoxDistance");
    depthColumn_ = new QComboBox(columnSelectors_);
    depthColumn_->setObjectName("ComboBoxDepth");
    auto* read = button("BitBtn3", "読込み", columnSelectors_);
    auto* columnForm = new QFormLayout;
    columnForm->addRow("離岸距離：", distanceColumn_);
    columnForm->addRow("水深：", depthColumn_);
    auto* columnLayout = new QHBoxLayout(columnSelectors_);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addLayout(columnForm, 1);
    // The read button is aligned to the bottom, beside the two-row column form.
    columnLayout->addWidget(read, 0, Qt::AlignBottom);
    keepPlaceWhenHidden(columnSelectors_);
    auto* fileLayout = new QVBoxLayout(fileBox);
    fileLayout->addLayout(fileRow);
    fileLayout->addWidget(columnSelectors_);
    keepPlaceWhenHidden(fileBox);
    connect(fileName, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            detectColumns();
    });
    connect(browse, &QPushButton::clicked, this, &ShoalingWindow::browseProfile);
    connect(read, &QPushButton::clicked, this, &ShoalingWindow::loadProfile);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(profileChoice_);
    layout->addWidget(slopeBox);
    layout->addWidget(fileBox);
    layout->addStretch(1);
    // Index 1 of the profile choice means the profile is read from a file; any other index means
    // the constant slope.
    connect(profileChoice_, &RadioGroup::itemIndexChanged, this, [this](int i) {
        if (!loading_)
            selectProfileFromFile(i == 1);
    });
    return page;
}

// Builds the display page: axis settings, a slot for the statistic selector, the wave-height
// distribution output and the velocity display choice.
QWidget* ShoalingWindow::buildDisplayPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheetDisplay");
    auto* axisBox = group("GroupBoxAxis", "座標軸の設定", page);
    // Index 0 is depth and 1 is offshore distance; the handler below passes i == 1 to
    // selectDistanceAxis.
    abscissa_ = new RadioGroup("RadioGroupAbscissa", "", {"水深", "離岸距離"}, 0, axisBox, 2);
    abscissa_->button(0)->setObjectName("RadioButtonDepth");
    abscissa_->button(1)->setObjectName("RadioButtonDistance");
    auto* rangeForm = new QFormLayout;
    fields_.add(rangeForm, &ShoalingInputs::offshoreEnd);
    fields_.add(rangeForm, &ShoalingInputs::onshoreEnd);
    logScale_ = new QCheckBox("X軸を対数表示", axisBox);
    logScale_->setObjectName("CheckBoxLog");
    depthOverL0_ = new QCheckBox("X軸をh/L0で表示", axisBox);
    depthOverL0_->setObjectName("CheckBoxHL0");
    keepPlaceWhenHidden(depthOverL0_);
    relativeHeight_ = new QCheckBox("波高はH0'との相対値で表示", axisBox);
    relativeHeight_->setObjectName("CheckBoxRelative");
    auto* axisLayout = new QVBoxLayout(axisBox);
    axisLayout->addWidget(abscissa_);
    axisLayout->addLayout(rangeForm);
    axisLayout->addWidget(logScale_);
    axisLayout->addWidget(depthOverL0_);
    axisLayout->addWidget(relativeHeight_);

    // The holder layout must exist before buildStatisticSelector runs, since the selector is added
    // to it; it stands between the axis group and the distribution group.
    statisticHolder_ = new QVBoxLayout;
    buildStatisticSelector();

    auto* distributionBox = group("GroupBoxDistribution", "波高分布の表示", page);
    showDistribution_ = new QCheckBox("グラフ出力", distributionBox);
    showDistribution_->setObjectName("CheckBoxDistribution");
    distributionReference_ = new QComboBox(distributionBox);
    distributionReference_->setObjectName("ComboBoxReference");
    distributionReference_->addItems(captions(kDistributionReferenceCaptions));
    auto* distributionLayout = new QHBoxLayout(distributionBox);
    distributionLayout->addWidget(showDistribution_);
    distributionLayout->addWidget(new QLabel("表示値：", distributionBox));
    distributionLayout->addWidget(distributionReference_, 1);

    // Starts at item 3 of kVelocityDisplayCaptions.
    velocityDisplay_ = new RadioGroup("RadioGroupVelocity", "波動流速の表示",
                                      captions(kVelocityDisplayCaptions), 3, page, 2);
    keepPlaceWhenHidden(velocityDisplay_);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(axisBox);
    layout->addLayout(statisticHolder_);
    layout->addWidget(distributionBox);
    layout->addWidget(velocityDisplay_);
    layout->addStretch(1);

    connect(abscissa_, &RadioGroup::itemIndexChanged, this, [this](int i) {
        if (!loading_)
            selectDistanceAxis(i == 1);
    });
    connect(showDistribution_, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_)
            setShowDistribution(on);
    });
    // Same order as the friction switch: read the fields, change the display choice in form_, then
    // show the inputs again.
    connect(velocityDisplay_, &RadioGroup::itemIndexChanged, this, [this](int i) {
        if (loading_)
            return;
        readInputs();
        form_.setVelocityDisplay(i);
        showInputs();
    });
    return page;
}

// "表示データ" holds the model's items in two columns: a model change builds it anew.
void ShoalingWindow::buildStatisticSelector() {
    // Nothing is rebuilt when a selector already exists for the current model; on the first call
    // statistic_ is null, so the selector is always built once.
    if (statistic_ != nullptr && statisticModel_ == form_.inputs().run.model)
        return;
    // Deleting a null statistic_ on the first call does nothing; deleting an old selector also
    // takes it out of statisticHolder_ before the new one is added.
    delete statistic_;
    statisticModel_ = form_.inputs().run.model;
    QStringList items;
    // The items come from the current model's statistic list, in its order, so the selected index
    // refers to that model's items only.
    for (const StatisticItem& item : statisticItems(statisticModel_))
        items << QString::fromUtf8(item.text);
    statistic_ = new RadioGroup("RadioGroupYAxis", "表示データ", items, 0, this, 2);
    statisticHolder_->addWidget(statistic_);
    // A new selection only reads the inputs; nothing else on the page depends on it.
    connect(statistic_, &RadioGroup::itemIndexChanged, this, [this](int) {
        if (!loading_)
            readInputs();
    });
}

// Builds the estimated-points page: the points field above a read-only result table with hidden
// headers, 20-pixel rows and the shared table pop-up menu.
QWidget* ShoalingWindow::buildPointsPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheetPoints");
    auto* form = new QFormLayout;
    QLineEdit* points = fields_.add(form, &ShoalingInputs::points);
    pointsLabel_ = labelOf(form, points);
    table_ = new QTableWidget(page);
    table_->setObjectName("StringGridResult");
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(20);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AttachTablePopupMenu(table_);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(table_, 1);
    return page;
}

}  // namespace nagiro::gui
