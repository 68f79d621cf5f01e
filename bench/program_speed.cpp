// Calculations inside the desktop program against the same calculations in a plain process,
// measured in one process, interleaved: each round runs every calculation once from a clean
// vector state (as in a plain process) and once right after a window repaint (as after every
// repaint in the program), and the program/plain ratio of each round is kept. Prints the
// median ratio and its interquartile range per calculation. Interleaving keeps the drift of a
// shared machine out of the ratio.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "common/vector_state.h"
#include "controllers/directional_controller.h"
#include "controllers/shoaling_controller.h"
#include "controllers/steady_wave_controller.h"
#include "controllers/wind_wave_controller.h"
#include "settings/coefficient_editor.h"

namespace {

using namespace nagiro;

// Seconds per run; a short calculation is repeated so that one measurement lasts about a
// millisecond or more.
double secondsOf(const std::function<void()>& run, int repeats) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / repeats;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const size_t i = static_cast<size_t>(at);
    return i + 1 < v.size() ? v[i] + (at - static_cast<double>(i)) * (v[i + 1] - v[i]) : v[i];
}

struct Calculation {
    std::string name;
    std::function<void()> run;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("波の浅水変形 0123456789");
    label.resize(640, 480);
    const CoefficientSet c = CoefficientEditor().coefficients();
    FixedAnswerPrompts prompts(true);

    std::vector<Calculation> calculations;
    for (WaveTheory theory :
         {WaveTheory::Linear, WaveTheory::Stokes, WaveTheory::Cnoidal, WaveTheory::Fourier}) {
        SteadyWaveInputs in;
        in.theory = theory;
        calculations.push_back({std::string("steady ") + kWaveTheoryNames[static_cast<int>(theory)],
                                [in, &c, &prompts] { runSteadyWave(in, c, prompts); }});
    }
    calculations.push_back({"wind", [&] { runWindWave(WindWaveInputs{}, c, prompts); }});
    calculations.push_back(
        {"directional", [&] { runDirectional(DirectionalInputs{}, c, prompts); }});
    DirectionalInputs circle;
    circle.thetaMin = "-180";
    circle.thetaMax = "180";
    calculations.push_back(
        {"directional 360°", [&, circle] { runDirectional(circle, c, prompts); }});
    calculations.push_back(
        {"shoaling", [&] { runShoaling(ShoalingInputs{}, c, {}, prompts, true); }});

    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    std::printf("%-20s %10s %10s %8s %8s\n", "calculation", "plain ms", "program ms", "ratio",
                "IQR");
    for (const Calculation& calc : calculations) {
        std::vector<double> plain, program, ratio;
        // Warm up caches and lazily built tables, and size the repeats.
        const int repeats = std::clamp(static_cast<int>(1e-3 / secondsOf(calc.run, 1)), 1, 1000);
        for (int r = 0; r < rounds; ++r) {
            ClearUpperVectorState();
            const double a = secondsOf(calc.run, repeats);
            (void)label.grab();  // a repaint, as the program does between calculations
            const double b = secondsOf(calc.run, repeats);
            plain.push_back(a);
            program.push_back(b);
            ratio.push_back(b / a);
        }
        std::printf("%-20s %10.3f %10.3f %8.3f %8.3f\n", calc.name.c_str(),
                    quantile(plain, 0.5) * 1e3, quantile(program, 0.5) * 1e3, quantile(ratio, 0.5),
                    quantile(ratio, 0.75) - quantile(ratio, 0.25));
    }
    return 0;
}
