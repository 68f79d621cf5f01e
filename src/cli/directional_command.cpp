#include <memory>
#include <ostream>

#include "commands.h"
#include "common/calc_error.h"
#include "format/number_format.h"
#include "random/directional_tab.h"

namespace nagiro::cli {

namespace {

struct DirectionalOptions {
    DirectionalFields fields;
    bool computeSmax = false;
    bool curve = false;
};

// The result fields as the tab labels them, then (with --curve) the plotted density under
// the export titles.
CliOutput directionalOutput(const DirectionalTab& tab, const ChartModel& chart, bool curve) {
    CliOutput output;
    if (curve && !chart.series.empty() && chart.series[0].size() > 0) {
        output.grid.reset({chart.items[0], chart.items[1]});
        const ChartSeries& s = chart.series[0];
        for (std::size_t k = 0; k < s.size(); ++k) {
            output.grid.addRow({formatGeneral(s.x[k]), formatGeneral(s.y[k])});
        }
    }
    if (!tab.fields().fp.empty())
        output.lines.push_back("fp(Hz)：" + tab.fields().fp);
    output.lines.push_back("smax：" + tab.fields().smax);
    if (!tab.fields().rerg.empty()) {
        output.lines.push_back("指定方向のエネルギー分布率：" + tab.fields().rerg);
    }
    return output;
}

}  // namespace

void addDirectionalCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<DirectionalOptions>();
    DirectionalFields& f = opt->fields;
    CLI::App* cmd = app.add_subcommand(
        "directional", "directional distribution of wave energy (tab 波浪エネルギーの方向分布)");
    cmd->add_option("--ts", f.Ts, "significant wave period Ts (s)")->capture_default_str();
    cmd->add_option("--u10", f.U10, "wind speed at 10 m U10 (m/s), used with --compute-smax")
        ->capture_default_str();
    cmd->add_option("--smax", f.smax, "directional concentration parameter smax")
        ->capture_default_str();
    cmd->add_flag("--compute-smax", opt->computeSmax,
                  "compute smax from fp and U10 (条件から計算) instead of taking --smax");
    cmd->add_option("--theta-min", f.thetaMin, "lower end of the directions of approach (deg)")
        ->capture_default_str();
    cmd->add_option("--theta-max", f.thetaMax, "upper end of the directions of approach (deg)")
        ->capture_default_str();
    cmd->add_option("--theta-cal-min", f.thetaCalMin,
                    "lower end of the range of the energy share (deg)")
        ->capture_default_str();
    cmd->add_option("--theta-cal-max", f.thetaCalMax,
                    "upper end of the range of the energy share (deg)")
        ->capture_default_str();
    cmd->add_flag("--curve", opt->curve,
                  "also print the density per degree at the 1441 directions");
    cmd->callback([opt, &context, streams] {
        DirectionalTab tab;
        tab.fields() = opt->fields;
        tab.setSmaxMode(opt->computeSmax ? SmaxMode::Computed : SmaxMode::Given);
        CoefficientEditor editor = context.loadCoefficients();
        ChartModel chart = ChartModel::GraphWindowChart();
        try {
            tab.calculate(editor.coefficients(), chart);
        } catch (const CalcError&) {
            if (!tab.fields().fp.empty()) {
                printOutput(streams.out, directionalOutput(tab, chart, false),
                            context.outputFormat());
            }
            throw;
        }
        printOutput(streams.out, directionalOutput(tab, chart, opt->curve), context.outputFormat());
    });
}

}  // namespace nagiro::cli
