#pragma once
// Modal message boxes for the core's questions and messages.

#include <QWidget>

#include "common/prompts.h"

namespace nagiro::gui {

class QtPrompts : public Prompts {
  public:
    explicit QtPrompts(QWidget* parent) : parent_(parent) {}
    void error(const std::string& text) override;
    bool warningYesNo(const std::string& text) override;
    void question(const std::string& text) override;
    void information(const std::string& text) override;

  private:
    QWidget* owner() const;
    QWidget* parent_;
};

}  // namespace nagiro::gui
