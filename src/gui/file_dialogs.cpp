#include "file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace nagiro::gui {

QString qtFileFilter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        out << parts[i] + " (" + patterns + ")";
    }
    return out.join(";;");
}

std::string withDefaultExtension(const std::string& path, const std::string& ext) {
    if (ext.empty() || path.empty())
        return path;
    QFileInfo info(QString::fromStdString(path));
    if (!info.suffix().isEmpty())
        return path;
    return path + "." + ext;
}

std::optional<std::string> QtFileDialogs::openFileName(const FileDialogRequest& request) {
    QString name = QFileDialog::getOpenFileName(parent_, QString::fromStdString(request.title),
                                                QString::fromStdString(request.initialPath),
                                                qtFileFilter(request.filter));
    if (name.isEmpty())
        return std::nullopt;
    return name.toStdString();
}

std::optional<std::string> QtFileDialogs::saveFileName(const FileDialogRequest& request) {
    QFileDialog dialog(parent_, QString::fromStdString(request.title),
                       QString::fromStdString(request.initialPath), qtFileFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the extension itself, so that its overwrite question is asked about
    // the file that will really be written ("a" typed, "a.prm" existing).
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return withDefaultExtension(dialog.selectedFiles().constFirst().toStdString(),
                                request.defaultExtension);
}

}  // namespace nagiro::gui
