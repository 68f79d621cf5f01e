#pragma once
// Qt's own texts (the message boxes' buttons, the file and font dialogs) in Japanese, like
// every text of the program, whatever the desktop's language.

#include <QCoreApplication>

namespace nagiro::gui {

// Installs Qt's Japanese translations into app. False when they are not installed (the
// buttons then read in English); the program runs either way.
bool installQtTranslations(QCoreApplication& app);

}  // namespace nagiro::gui
