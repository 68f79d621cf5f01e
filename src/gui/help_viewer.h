#pragma once
// The program's help: short Japanese HTML pages shipped inside the program, one per topic,
// shown in a browser window. Topics are opened by their names ("SteadyWaves", "Constant").

#include <QString>
#include <QTextBrowser>
#include <QWidget>

namespace nagiro::gui {

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the window at the topic; a topic without a page says so in the window.
    void showTopic(const QString& topic);
    void showContents() { showTopic(contentsTopic()); }

    static QString contentsTopic() { return QStringLiteral("index"); }
    static bool hasTopic(const QString& topic);
    // The topic last asked for.
    QString currentTopic() const { return topic_; }
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
    QString topic_;
};

}  // namespace nagiro::gui
