#include "help_viewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include "about_box.h"

namespace nagiro::gui {
namespace {

// Every page is Japanese text with a title, and every link leads to a page that exists.
TEST(HelpPages, EveryPageLinksOnlyToExistingPages) {
    HelpViewer::hasTopic("index");  // registers the pages
    QStringList pages = QDir(":/help").entryList({"*.html"});
    ASSERT_EQ(pages.size(), 21);
    QRegularExpression link(R"(href="([^"#]+))");
    QRegularExpression japanese(R"([\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}])");
    for (const QString& page : pages) {
        QFile file(":/help/" + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains("<h2>")) << page.toStdString();
        EXPECT_TRUE(html.contains(japanese)) << page.toStdString();
        for (auto it = link.globalMatch(html); it.hasNext();) {
            QString target = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(":/help/" + target))
                << page.toStdString() << " -> " << target.toStdString();
        }
    }
}

TEST(HelpPages, ToolPageLeadsToTheMaximumVelocityWaveform) {
    HelpViewer::hasTopic("index");
    EXPECT_TRUE(HelpViewer::hasTopic("MaxVelocityWaveform"));
    QFile file(":/help/Tool.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains("href=\"MaxVelocityWaveform.html\""));
}

TEST(HelpPages, LinksFollowInsideTheViewer) {
    HelpViewer viewer;
    viewer.showContents();
    EXPECT_TRUE(viewer.browser()->toPlainText().contains("定常進行波"));
    viewer.browser()->setSource(QUrl("SteadyWaves.html"));
    EXPECT_TRUE(viewer.browser()->toPlainText().contains("微小振幅波理論"));
}

TEST(AboutBox, ShowsTheProductWordAndVersion) {
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), "Nagiroバージョン情報");
    QStringList texts;
    for (QLabel* label : box.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Nagiro"));
    EXPECT_TRUE(texts.contains(AboutBox::versionLabel()));
}

}  // namespace
}  // namespace nagiro::gui
