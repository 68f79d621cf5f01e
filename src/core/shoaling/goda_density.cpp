#include "shoaling/goda_density.h"

#include <algorithm>
#include <cmath>

#include "common/calc_error.h"
#include "distributions/cal_prob.h"

namespace nagiro {

std::vector<SurfBeatSection> SurfBeatSections(int M) {
    if (M < 2)
        throw CalcError("サーフビートの区分数は2以上にして下さい。");
    const int t = M / 2;
    std::vector<SurfBeatSection> sections(static_cast<size_t>(M));
    const double root2pi = std::sqrt(2 * M_PI);
    auto phi = [&](double z) { return std::exp(-z * z / 2) / root2pi; };
    for (int j = 0; j < t; ++j) {
        const double zhi = 4.0 * (t - j) / t;
        const double zlo = 4.0 * (t - j - 1) / t;
        const double w = Qnor(zlo) - Qnor(zhi);
        const double zbar = (phi(zlo) - phi(zhi)) / w;
        sections[static_cast<size_t>(j)] = {w, zbar};
        sections[static_cast<size_t>(M - 1 - j)] = {w, -zbar};
    }
    return sections;
}

DensityMoments densityMoments(const std::vector<double>& p, double dx) {
    DensityMoments m;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double xa = static_cast<double>(i) * dx, xb = xa + dx;
        const double pa = p[i], pb = p[i + 1];
        m.m1 += dx / 6 * ((2 * pa + pb) * xa + (2 * pb + pa) * xb);
        m.m2 +=
            dx / 12 * ((3 * pa + pb) * xa * xa + 2 * (pa + pb) * xa * xb + (3 * pb + pa) * xb * xb);
    }
    return m;
}

double meanOfHighest(const std::vector<double>& p, double dx, double P) {
    double mass = 0, moment = 0;
    for (size_t k = p.size() - 1; k >= 1; --k) {
        const double xk = static_cast<double>(k) * dx, xl = xk - dx;
        const double pk = p[k], pl = p[k - 1];
        const double cellMass = dx * (pl + pk) / 2;
        if (mass + cellMass >= P && cellMass > 0) {
            // The density is linear in the cell: the cut lies s below x_k.
            const double rest = P - mass;
            const double delta = pl - pk;
            double s;
            if (std::fabs(delta) < 1e-14 * std::max(std::fabs(pk), 1e-300)) {
                s = rest / pk;
            } else {
                const double D = std::sqrt(std::max(0.0, pk * pk + 2 * rest * delta / dx));
                s = dx * (D - pk) / delta;
            }
            s = std::clamp(s, 0.0, dx);
            const double xc = xk - s, pc = pk + s * delta / dx;
            moment += s / 6 * (xc * (2 * pc + pk) + xk * (pc + 2 * pk));
            return moment / P;
        }
        mass += cellMass;
        moment += dx / 6 * (xl * (2 * pl + pk) + xk * (pl + 2 * pk));
    }
    return mass > 0 ? moment / mass : 0;
}

}  // namespace nagiro
