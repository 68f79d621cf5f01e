#include "help_viewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The pages live in a static library: their resource must be registered by hand.
static void registerHelpPages() {
    Q_INIT_RESOURCE(help);
}

namespace nagiro::gui {

namespace {
QString pagePath(const QString& topic) {
    return ":/help/" + topic + ".html";
}
}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    registerHelpPages();
    setObjectName("HelpViewer");
    setWindowTitle("Nagiro 4 ヘルプ");
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({":/help"});
    auto* contents = new QPushButton("目次", this);
    auto* back = new QPushButton("戻る", this);
    connect(contents, &QPushButton::clicked, this, [this] { showContents(); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    resize(640, 560);
}

bool HelpViewer::hasTopic(const QString& topic) {
    registerHelpPages();
    return QFile::exists(pagePath(topic));
}

void HelpViewer::showTopic(const QString& topic) {
    topic_ = topic;
    if (hasTopic(topic)) {
        browser_->setSource(QUrl("qrc" + pagePath(topic)));
    } else {
        browser_->setHtml(
            "<p>ヘルプの項目「" + topic.toHtmlEscaped() +
            "」が見つかりません。</p><p><a href=\"qrc:/help/index.html\">目次</a></p>");
    }
    show();
    raise();
}

}  // namespace nagiro::gui
