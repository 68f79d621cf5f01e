#include "directional_tab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "form_fields.h"

namespace nagiro::gui {

namespace {
// "from ～ to" on one row.
void addRange(QFormLayout* form, const QString& label, QLineEdit* from, QLineEdit* to) {
    auto* row = new QHBoxLayout;
    row->addWidget(from);
    row->addWidget(new QLabel("～", form->parentWidget()));
    row->addWidget(to);
    row->addStretch(1);
    form->addRow(label, row);
}
}  // namespace

DirectionalTab::DirectionalTab(const TabContext* context, QWidget* parent)
    : CalculationTab(context, parent) {
    setObjectName("TabSheetDirectDisp");
    auto* form = new QFormLayout;
    ts_ = addField(form, "EditTs", "有義波周期(s)：", "8");
    smaxChoice_ = new RadioGroup("RadioGroupSmax", "方向集中度パラメータ smax",
                                 {"値を与える", "条件から計算"}, 0, this);
    form->addRow(smaxChoice_);
    smax_ = addField(form, "EditSmax", "smax：", "10");
    u10_ = addField(form, "EditU10", "海上高さ10mの風速(m)：", "10");
    thetaMin_ = makeField("EditThetamin", "-90", this);
    thetaMax_ = makeField("EditThetamax", "90", this);
    addRange(form, "主波向に対する襲来方向範囲（度）：", thetaMin_, thetaMax_);
    thetaCalMin_ = makeField("EditThetaCalmin", "-15", this);
    thetaCalMax_ = makeField("EditThetaCalmax", "15", this);
    addRange(form, "計算する方向範囲（度）：", thetaCalMin_, thetaCalMax_);
    fp_ = addField(form, "Editfp", "fp(Hz)：", "");
    fp_->setReadOnly(true);
    rerg_ = addField(form, "EditRerg", "指定方向のエネルギー分布率：", "");
    rerg_->setReadOnly(true);
    auto* spectrumButton = new QPushButton("波浪スペクトルの設定", this);
    connect(spectrumButton, &QPushButton::clicked, this,
            [this] { emit coefficientDialogRequested(-1); });

    auto* column = new QVBoxLayout;
    column->addLayout(form);
    column->addWidget(spectrumButton, 0, Qt::AlignLeft);
    column->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(column);
    row->addStretch(1);

    connect(smaxChoice_, &RadioGroup::itemIndexChanged, this, [this] { applySmaxChoice(); });
    applySmaxChoice();
}

// smax given: its field is the input and the wind speed is not needed; computed: the reverse.
void DirectionalTab::applySmaxChoice() {
    bool given = smaxChoice_->itemIndex() == 0;
    smax_->setEnabled(given);
    u10_->setEnabled(!given);
}

void DirectionalTab::coefficientsConfirmed() {
    int form = coefficients().SpectrumForm;
    if (form <= 1 && smaxChoice_->itemIndex() == 0) {
        u10_->setEnabled(false);
    } else if (form >= 2) {
        u10_->setEnabled(true);
    }
}

void DirectionalTab::loadSettings(const MainWindowSettings& settings) {
    const EnergyDistributionFields& f = settings.energyDistribution;
    setFieldText(ts_, f.ts);
    setFieldText(u10_, f.u10);
    setFieldText(smax_, f.smax);
    setFieldText(thetaMin_, f.thetaMin);
    setFieldText(thetaMax_, f.thetaMax);
    setFieldText(thetaCalMin_, f.thetaCalMin);
    setFieldText(thetaCalMax_, f.thetaCalMax);
    setFieldText(fp_, f.fp);
    setFieldText(rerg_, f.rerg);
}

void DirectionalTab::storeSettings(MainWindowSettings& settings) const {
    EnergyDistributionFields& f = settings.energyDistribution;
    f.ts = fieldText(ts_);
    f.u10 = fieldText(u10_);
    f.smax = fieldText(smax_);
    f.thetaMin = fieldText(thetaMin_);
    f.thetaMax = fieldText(thetaMax_);
    f.thetaCalMin = fieldText(thetaCalMin_);
    f.thetaCalMax = fieldText(thetaCalMax_);
    f.fp = fieldText(fp_);
    f.rerg = fieldText(rerg_);
}

}  // namespace nagiro::gui
