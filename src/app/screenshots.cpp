// Takes pictures of every window of the program as it lays itself out on the screen it is
// given, for checking the layout without a display: the main window on each tab, the graph
// window with both vertical axes, and each dialog. Run through scripts/screenshots.sh, which
// names the screen sizes.
//
// Usage: nagiro-screenshots OUTPUT_FOLDER PREFIX
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "about_box.h"
#include "axis_set_dialog.h"
#include "coefficient_dialog.h"
#include "graph_window.h"
#include "header_dialog.h"
#include "item_assign_dialog.h"
#include "legend_box_dialog.h"
#include "main_window.h"
#include "max_velocity_waveform_dialog.h"
#include "profile_editor_dialog.h"
#include "progress_dialog.h"
#include "qt_translations.h"
#include "quarry_rock_dialog.h"
#include "radio_group.h"
#include "sediment_window.h"
#include "set_font_dialog.h"
#include "shoaling_window.h"
#include "table_window.h"

namespace {

QString folder;
QString prefix;

// What the event loop would do between two user actions. Without it the items a chart
// deletes later (its old axes) would still be drawn, since this program never enters the loop.
void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The window as it stands, into PREFIX_name.png.
void grabInto(QWidget& window, const QString& name) {
    settle();
    const QString path = QDir(folder).filePath(prefix + "_" + name + ".png");
    if (!window.grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s %dx%d\n", qPrintable(path), window.width(), window.height());
}

// A window shown at the size it asks for.
void save(QWidget* window, const QString& name) {
    window->show();
    settle();
    window->adjustSize();
    grabInto(*window, name);
}

// A dialog as it opens, without entering its event loop.
void saveDialog(QWidget* dialog, const QString& name) {
    save(dialog, name);
    dialog->hide();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    nagiro::gui::installQtTranslations(app);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER PREFIX\n", argv[0]);
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    prefix = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);

    using namespace nagiro::gui;
    MainWindow window(MainWindowOptions{});
    window.show();
    settle();
    const char* tabNames[] = {"steady",       "velocity", "breaker",
                              "distribution", "wind",     "directional"};
    for (int page = 0; page < MainWindow::kPageCount; ++page) {
        window.tabs()->setCurrentIndex(page);
        window.calculate();
        grabInto(window, QString("main_") + tabNames[page]);
    }
    // Each theory selected: the window and the graph boxes must stay where they are.
    window.tabs()->setCurrentIndex(MainWindow::SteadyWave);
    const char* theories[] = {"linear", "stokes", "cnoidal", "fourier"};
    auto* theory = window.findChild<RadioGroup*>("RadioGroupWaveTheory");
    for (int t = 0; t < 4; ++t) {
        theory->setItemIndex(t);
        grabInto(window, QString("main_steady_") + theories[t]);
    }
    theory->setItemIndex(0);
    // Each distribution of the height-distribution tab, with its own fields.
    window.tabs()->setCurrentIndex(MainWindow::WaveHeightDist);
    auto* distribution = window.findChild<RadioGroup*>("RadioGroupWaveHeightDistFunc");
    for (int d = 0; d < distribution->count(); ++d) {
        distribution->setItemIndex(d);
        grabInto(window, QString("main_distribution_%1").arg(d));
    }
    distribution->setItemIndex(0);
    // The surface on the left axis, the velocities on the right.
    window.tabs()->setCurrentIndex(MainWindow::SteadyWave);
    window.findChild<QCheckBox*>("CheckBoxOutputSurfaceLevel")->setChecked(true);
    window.findChild<QCheckBox*>("CheckBoxOutputVel")->setChecked(true);
    window.calculate();
    GraphWindow* graph = window.graphWindow();
    save(graph, "graph_two_axes");

    CoefficientDialog* coefficients = window.coefficientDialog();
    for (int page = 0; page < coefficients->pages()->count(); ++page) {
        coefficients->prepare(page);
        saveDialog(coefficients, QString("coefficients_%1").arg(page));
    }
    saveDialog(window.aboutBox(), "about");
    saveDialog(window.sedimentWindow(), "sediment");
    saveDialog(window.quarryRockDialog(), "quarry_rock");
    saveDialog(window.maxVelocityWaveformDialog(), "max_velocity_waveform");
    saveDialog(window.headerDialog(), "header");
    saveDialog(window.tableWindow(), "table");
    graph->axisDialog()->load(graph->model(), 1);
    saveDialog(graph->axisDialog(), "axis");
    graph->legendDialog()->load(
        &graph->model(), [] {}, 0);
    saveDialog(graph->legendDialog(), "legend");
    graph->itemAssignDialog()->load(graph->model(), 3);
    saveDialog(graph->itemAssignDialog(), "item_assign");
    SetFontDialog font(&window);
    saveDialog(&font, "font");
    ProgressDialog progress(&window);
    saveDialog(&progress, "progress");

    // The shoaling window at its stored size: a march at the defaults on each settings page,
    // the velocity under the heights, the bed of a distance abscissa, the densities.
    ShoalingWindow* shoaling = window.shoalingWindow();
    shoaling->show();
    shoaling->calculate();
    const char* pageNames[] = {"method", "wave", "profile", "display", "points"};
    for (int page = 0; page < shoaling->settingsPages()->count(); ++page) {
        shoaling->settingsPages()->setCurrentIndex(page);
        grabInto(*shoaling, QString("shoaling_") + pageNames[page]);
    }
    shoaling->settingsPages()->setCurrentIndex(ShoalingWindow::MethodPage);
    shoaling->setVelocity(true);
    shoaling->selectVelocityMethod(nagiro::GodaVelocityMethod::finiteAmplitude);
    shoaling->calculate();
    grabInto(*shoaling, "shoaling_velocity");
    shoaling->setVelocity(false);
    shoaling->selectDistanceAxis(true);
    shoaling->field(&nagiro::ShoalingInputs::offshoreEnd)->setText("100");
    shoaling->field(&nagiro::ShoalingInputs::points)->setText("20,40,60");
    shoaling->setShowDistribution(true);
    shoaling->calculate();
    shoaling->chartPages()->setCurrentIndex(ShoalingWindow::HeightChartPage);
    grabInto(*shoaling, "shoaling_distance");
    shoaling->chartPages()->setCurrentIndex(ShoalingWindow::DistributionChartPage);
    grabInto(*shoaling, "shoaling_distribution");
    shoaling->selectModel(nagiro::TransformationKind::battjesJanssen);
    shoaling->settingsPages()->setCurrentIndex(ShoalingWindow::MethodPage);
    shoaling->setVelocity(true);
    grabInto(*shoaling, "shoaling_battjes_janssen");
    shoaling->hide();
    ProfileEditorDialog* editor = window.profileEditor();
    editor->pointCount()->setValue(5);
    saveDialog(editor, "profile_editor");
    return 0;
}
