#include <QApplication>

#include "main_window.h"
#include "qt_translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Nagiro 4");
    nagiro::gui::installQtTranslations(app);
    // The settings file lives beside the program, named like it.
    nagiro::gui::MainWindowOptions options;
    options.settingsPath = nagiro::gui::settingsPathForProgram(QApplication::applicationFilePath());
    nagiro::gui::MainWindow window(options);
    window.show();
    return QApplication::exec();
}
