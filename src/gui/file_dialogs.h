#pragma once
// The file-open and file-save choices of the program, behind one small interface so that
// tests can answer them. Filters are written as pairs "説明|パターン" joined by "|", for
// example "設定条件ファイル(*.ngr)|*.ngr|すべてのファイル(*.*)|*.*".

#include <optional>
#include <string>

#include <QString>
#include <QWidget>

namespace nagiro::gui {

struct FileDialogRequest {
    std::string title;
    std::string filter;            // "説明|パターン|説明|パターン..."
    std::string defaultExtension;  // without the dot; added to a name typed without one
    std::string initialPath;       // folder or file to start from (may be empty)
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<std::string> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialogRequest& request) = 0;
};

// The Qt dialogs.
class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;

  private:
    QWidget* parent_;
};

// "説明|*.a;*.b|..." as Qt writes it: "説明 (*.a *.b);;...". A description that already
// shows its pattern keeps its text; Qt only reads the part in the last parentheses.
QString qtFileFilter(const std::string& filter);
// path with ".ext" added when its file name has no extension and ext is not empty.
std::string withDefaultExtension(const std::string& path, const std::string& ext);

}  // namespace nagiro::gui
