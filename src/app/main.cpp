#include <QApplication>

#include "main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Nagiro 4");
    nagiro::gui::MainWindow window;
    window.show();
    return QApplication::exec();
}
