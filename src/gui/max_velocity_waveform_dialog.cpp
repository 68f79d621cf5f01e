#include "max_velocity_waveform_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QVBoxLayout>

#include "common/calc_error.h"
#include "settings/ini_file.h"

namespace nagiro::gui {

namespace {
// The result fields, in the order of the result rows.
const char* const kResultNames[] = {"EditUAiry", "EditUa", "EditTpp", "EditTzp"};
const char* const kResultLabels[] = {"UAiry (m/s) = ", "Ua (m/s) = ", "Tpp (s) = ", "Tzp (s) = "};
}  // namespace

MaxVelocityWaveformDialog::MaxVelocityWaveformDialog(const CoefficientEditor* coefficients,
                                                     Prompts* const* prompts, QWidget* parent)
    : QDialog(parent), coefficients_(coefficients), prompts_(prompts) {
    setObjectName("FrmMaxVWaveForm");
    setWindowTitle("最大波動流速波形の計算");
    setModal(false);

    auto* inputs = new QFormLayout;
    using F = MaxVelocityWaveformFields;
    for (auto member : {&F::depth, &F::hs, &F::z, &F::ts, &F::hmax})
        fields_.add(inputs, member);
    auto* outputs = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        results_[i] = addField(outputs, kResultNames[i], kResultLabels[i], "");
        results_[i]->setReadOnly(true);
    }
    calculate_ = new QPushButton("計算", this);
    calculate_->setObjectName("BitBtnCal");
    connect(calculate_, &QPushButton::clicked, this, &MaxVelocityWaveformDialog::calculate);

    auto* row = new QHBoxLayout;
    row->addLayout(inputs);
    row->addLayout(outputs);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(calculate_, 0, Qt::AlignRight);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* MaxVelocityWaveformDialog::field(std::string MaxVelocityWaveformFields::*member) const {
    for (const auto& in : kMaxVelocityWaveformInputs) {
        if (in.member == member)
            return findChild<QLineEdit*>(in.widget);
    }
    return nullptr;
}

void MaxVelocityWaveformDialog::calculate() {
    MaxVelocityWaveformFields f;
    fields_.store(f);
    FixedAnswerPrompts silent(false);
    Prompts& prompts = *prompts_ != nullptr ? **prompts_ : silent;
    const MaxVelocityWaveformResult r =
        runMaxVelocityWaveform(f, coefficients_->coefficients(), prompts);
    fields_.showFailure(r.failure, prompts);
    if (r.failed())
        return;
    for (int i = 0; i < 4; ++i)
        results_[i]->setText(QString::fromStdString(r.grid.rows[static_cast<size_t>(i)][1]));
}

void MaxVelocityWaveformDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (settingsPath_.empty())
        return;
    MaxVelocityWaveformFields f;
    fields_.store(f);  // each key defaults to the text on screen
    readMaxVelocityWaveformSettings(IniFile::load(settingsPath_), f);
    fields_.load(f);
    if (parentWidget() != nullptr)
        move(parentWidget()->geometry().center() - rect().center());
}

void MaxVelocityWaveformDialog::hideEvent(QHideEvent* event) {
    // A hide of the desktop's own (the main window minimised) is no close.
    if (!event->spontaneous() && !settingsPath_.empty()) {
        MaxVelocityWaveformFields f;
        fields_.store(f);
        try {
            updateIniFile(settingsPath_,
                          [&](IniFile& ini) { writeMaxVelocityWaveformSettings(ini, f); });
        } catch (const CalcError& e) {
            if (*prompts_ != nullptr)
                (*prompts_)->error(e.what());
        }
    }
    QDialog::hideEvent(event);
}

}  // namespace nagiro::gui
