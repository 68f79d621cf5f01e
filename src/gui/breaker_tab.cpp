#include "breaker_tab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "form_fields.h"

namespace nagiro::gui {

BreakerTab::BreakerTab(const TabContext* context, QWidget* parent)
    : CalculationTab(context, parent) {
    setObjectName("TabSheetBreakers");
    breakerIndex_ = new QComboBox(this);
    breakerIndex_->setObjectName("ComboBoxBreakerIndex");
    breakerIndex_->addItems({"合田(1970)の砕波限界", "Battjes and Janssen (1978)の砕波限界",
                             "Weggel (1972)の砕波限界", "Shingamsetti and Wind (1980)の砕波限界",
                             "Nelson(1987)及びNelson(1997)の砕波限界"});
    breakerIndex_->setCurrentIndex(0);
    item_ = new RadioGroup("RadioGroupCalBreakerItem", "計算項目",
                           {"所定の水深での砕波波高", "所与の沖波での砕波限界"}, 0, this);
    auto* form = new QFormLayout;
    form->addRow("砕波指標：", breakerIndex_);
    depth_ = addField(form, "EditDepth4", "水深(m)： ", "5");
    slope_ = addField(form, "EditSL4", "海底勾配： ", "0.01");
    gamma_ = addField(form, "EditGamma2", "γ： ", "0.8");
    h0_ = addField(form, "EditH0_4", "沖波波高(m)： ", "1");
    t0_ = addField(form, "EditT0_4", "有義波周期(s)： ", "8");
    auto* godaButton = new QPushButton("合田の砕波限界式の設定", this);
    connect(godaButton, &QPushButton::clicked, this,
            [this] { emit coefficientDialogRequested(1); });

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("MemoBreakers");
    memo_->setReadOnly(true);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(item_);
    left->addWidget(godaButton);
    left->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addWidget(memo_, 1);
}

void BreakerTab::setGodaFormula(int formula) {
    breakerIndex_->setItemText(0, QString::fromUtf8(godaBreakerIndexCaption(formula)));
}

void BreakerTab::loadSettings(const MainWindowSettings& settings) {
    const BreakerInputs& f = settings.waveBreaking;
    setFieldText(depth_, f.depth);
    setFieldText(slope_, f.slope);
    setFieldText(gamma_, f.gamma);
    setFieldText(h0_, f.h0);
    setFieldText(t0_, f.t0);
}

void BreakerTab::storeSettings(MainWindowSettings& settings) const {
    BreakerInputs& f = settings.waveBreaking;
    f.depth = fieldText(depth_);
    f.slope = fieldText(slope_);
    f.gamma = fieldText(gamma_);
    f.h0 = fieldText(h0_);
    f.t0 = fieldText(t0_);
}

}  // namespace nagiro::gui
