#pragma once
// Small builders for the labelled fields of the calculation tabs and dialogs. Every control
// gets its design name as object name, so tests and the settings code find it by that name.

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/calc_error.h"
#include "common/prompts.h"
#include "controllers/input_descriptor.h"
#include "radio_group.h"

namespace nagiro::gui {

// A line edit named objectName holding text, added to form under label.
QLineEdit* addField(QFormLayout* form, const QString& objectName, const QString& label,
                    const QString& text);

// A line edit with its label, not yet placed.
QLineEdit* makeField(const QString& objectName, const QString& text, QWidget* parent);

inline std::string fieldText(const QLineEdit* edit) {
    return edit->text().toStdString();
}
inline void setFieldText(QLineEdit* edit, const std::string& text) {
    edit->setText(QString::fromStdString(text));
}

// Marks a field whose input a failure names (the property "inputError", a red frame and what
// the input allows as its tool tip), or clears the mark.
void markField(QLineEdit* edit, bool failed, const std::string& allowed = {});

// The label placed beside field by addField (nullptr if it has none).
QLabel* labelOf(QFormLayout* form, QWidget* field);

// A widget that a choice shows and hides keeps its place while hidden, so that the widgets
// around it (and the window) never move when the choice changes.
void keepPlaceWhenHidden(QWidget* widget);
// The same for a form row: a form drops the room of a hidden row, so the label and the field
// stand in holders that never hide. Returns the label.
QLabel* addRowKeepingPlace(QFormLayout* form, QWidget* field, const QString& label);

}  // namespace nagiro::gui

namespace nagiro::gui {

// The text fields of a tab made from its input descriptors: each field gets the descriptor's
// design name and default text, and the set copies the texts to and from an inputs record
// (or a record derived from it, such as a settings section). Inputs the tab does not show
// (no field made) are left alone.
template <typename Inputs>
class InputFieldSet {
  public:
    explicit InputFieldSet(std::span<const TextInput<Inputs>> inputs)
        : inputs_(inputs), edits_(inputs.size(), nullptr), labels_(inputs.size(), nullptr) {}

    // The field of member, added to form under its label.
    QLineEdit* add(QFormLayout* form, std::string Inputs::*member) {
        const std::size_t i = indexOf(member);
        edits_[i] = addField(form, inputs_[i].widget, QString::fromUtf8(inputs_[i].label),
                             QString::fromStdString(inputs_[i].defaultText()));
        labels_[i] = labelOf(form, edits_[i]);
        return edits_[i];
    }
    // The same in a row that keeps its room while a mode hides it (setShown).
    QLineEdit* addKeepingPlace(QFormLayout* form, std::string Inputs::*member) {
        const std::size_t i = indexOf(member);
        edits_[i] = makeField(inputs_[i].widget, QString::fromStdString(inputs_[i].defaultText()),
                              form->parentWidget());
        labels_[i] = addRowKeepingPlace(form, edits_[i], QString::fromUtf8(inputs_[i].label));
        return edits_[i];
    }
    // The field of member without a label, for a layout of the tab's own.
    QLineEdit* make(std::string Inputs::*member, QWidget* parent) {
        const std::size_t i = indexOf(member);
        edits_[i] =
            makeField(inputs_[i].widget, QString::fromStdString(inputs_[i].defaultText()), parent);
        return edits_[i];
    }

    // The label of member's descriptor, for a layout of the tab's own.
    QString label(std::string Inputs::*member) const {
        return QString::fromUtf8(inputs_[indexOf(member)].label);
    }

    // Gives every labelled field whose descriptor renames it by mode (modeLabels) its label
    // under mode.
    void applyModeLabels(int mode) const {
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            if (labels_[i] != nullptr && !inputs_[i].modeLabels.empty())
                labels_[i]->setText(QString::fromUtf8(inputs_[i].labelFor(mode)));
        }
    }
    // Shows or hides the field of member with its label.
    void setShown(std::string Inputs::*member, bool shown) const {
        const std::size_t i = indexOf(member);
        if (edits_[i] != nullptr)
            edits_[i]->setVisible(shown);
        if (labels_[i] != nullptr)
            labels_[i]->setVisible(shown);
    }

    // Marks the field of the failure's input and clears every other mark (a run that went
    // through clears them all), then shows the failure's message, if any.
    void showFailure(const Failure& failure, Prompts& prompts) const {
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            if (edits_[i] != nullptr) {
                const bool failed = !failure.empty() && failure.input == inputs_[i].option;
                markField(edits_[i], failed, failure.allowed);
            }
        }
        if (!failure.empty())
            prompts.error(failure.message);
    }

    template <typename Target>
    void store(Target& target) const {
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            if (edits_[i] != nullptr)
                target.*inputs_[i].member = fieldText(edits_[i]);
        }
    }
    template <typename Source>
    void load(const Source& source) const {
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            if (edits_[i] != nullptr)
                setFieldText(edits_[i], source.*inputs_[i].member);
        }
    }

  private:
    std::size_t indexOf(std::string Inputs::*member) const {
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            if (inputs_[i].member == member)
                return i;
        }
        throw std::logic_error("no descriptor for this input");
    }

    std::span<const TextInput<Inputs>> inputs_;
    std::vector<QLineEdit*> edits_;
    std::vector<QLabel*> labels_;
};

}  // namespace nagiro::gui

namespace nagiro::gui {

// The selector of a choice descriptor, at its default entry.
template <typename Inputs>
RadioGroup* makeChoice(const ChoiceInput<Inputs>& choice, QWidget* parent, int columns = 1) {
    QStringList entries;
    for (const char* caption : choice.captions)
        entries << QString::fromUtf8(caption);
    return new RadioGroup(choice.widget, QString::fromUtf8(choice.label), entries,
                          choice.get(Inputs{}), parent, columns);
}

// The selectors of a tab made from its choice descriptors; the set copies their entries to and
// from an inputs record (or a settings record derived from it).
template <typename Inputs>
class InputChoiceSet {
  public:
    // The selector of choice, at its default entry.
    RadioGroup* add(const ChoiceInput<Inputs>& choice, QWidget* parent, int columns = 1) {
        RadioGroup* group = makeChoice(choice, parent, columns);
        groups_.push_back({&choice, group});
        return group;
    }
    template <typename Target>
    void store(Target& target) const {
        for (const auto& [choice, group] : groups_)
            choice->set(target, group->itemIndex());
    }
    template <typename Source>
    void load(const Source& source) const {
        for (const auto& [choice, group] : groups_)
            group->setItemIndex(choice->get(source));
    }

  private:
    std::vector<std::pair<const ChoiceInput<Inputs>*, RadioGroup*>> groups_;
};

// The check box of a flag descriptor, at its default state.
template <typename Inputs>
QCheckBox* makeFlag(const FlagInput<Inputs>& flag, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromUtf8(flag.label), parent);
    box->setObjectName(flag.widget);
    box->setChecked(flag.get(Inputs{}));
    return box;
}

}  // namespace nagiro::gui
