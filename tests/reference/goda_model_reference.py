#!/usr/bin/env python3
"""Goda's (1975) random-wave transformation on a plane slope, step by step, in mpmath.

One march per case from deep water (depth L0) to the shore, as the shoaling window runs it
with several estimation points: depth steps of 0.25·H0 while h ≥ 2.5·H0 and 0.05·H0 below;
a step that holds an estimation point is moved so that its midpoint is the point, and the
point gets that step's statistics. At each step: Shuto's nonlinear shoaling coefficient
(Newton for h30 and below h50), eight surf-beat sections of the normal distribution cut at
0, ±1 … ±4 standard deviations, the Rayleigh density cut by the breaker limits
x1 = 0.18·(L0/H0)·(1 − exp(K·π·he/L0)) and x2 = x1·0.12/0.18 with Goda's slope factor
K = −1.5·(1 + 15·m^(4/3)), the moments of the piecewise-linear density on 50 intervals, the
set-up from the radiation stress (fixed point to 1e-4), and the means of the highest waves.

Inputs: g = 9.80665, T0 = 10 s (significant period), H0' = s·L0 for the steepness s, plane
slope, tide 0, estimation depths h/H0' = 4.2, 3.1, 2.2, 1.6, 1.1, 0.55 (rounded to cm).
Output: Hrms, Hmean, H1/3, H1/10, H1/100, H1/250 and η (m) at each point, and the step's x1,
in tests/core/shoaling/goda_model_reference.inc.

Run: python3 tests/reference/goda_model_reference.py   (about half a minute)
"""
import sys

from mpmath import mpf, sqrt, exp, tanh, sinh, erfc, pi

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
from reference_common import G, Decisions, d, inp, num, wave_number, write_include

N = 50  # GodaPdfDivisions
M = 8  # SurfBeatSections
FRACTIONS = [mpf(1) / 3, mpf("0.1"), mpf("0.01"), mpf("0.004")]
TOL_SETUP = mpf("1e-4")
# The density grid spans the highest section's breaker limit x1, but the program stops it at
# six Rayleigh scales 6/a (a = 1.4157/Ks), where the density is below 1e-15 of its peak: in
# deep water x1 is near 18 and fifty intervals over all of it would not resolve the density
# (Hrms comes out about 1e-3 too large at the first point of a gentle wave). None (option
# --grid-to-x1) spans the whole of x1, as the model is usually written.
GRID_SPAN = None if "--grid-to-x1" in sys.argv else 6


def qnor(u):
    return erfc(u / sqrt(2)) / 2


def phi(z):
    return exp(-z * z / 2) / sqrt(2 * pi)


def surf_beat_sections(m):
    """(weight, normalised level) of each section, the highest first."""
    t = m // 2
    upper = []
    for j in range(t):
        zhi = mpf(4 * (t - j)) / t
        zlo = mpf(4 * (t - j - 1)) / t
        w = qnor(zlo) - qnor(zhi)
        upper.append((w, (phi(zlo) - phi(zhi)) / w))
    sections = list(upper)
    if m % 2:
        sections.append((mpf(0), mpf(0)))
    sections += [(w, -z) for (w, z) in reversed(upper)]
    return sections


def ks_linear(T, h):
    kh = wave_number(T, h) * h
    t = tanh(kh)
    return 1 / sqrt(t + kh * (1 - t * t))


class Shuto:
    """Shuto's nonlinear shoaling coefficient with the bounds h30, h50 of one run."""

    def __init__(self, H0, L0, T0, dec):
        self.H0, self.L0, self.T0, self.dec = H0, L0, T0, dec
        o = (2 * pi) ** 3 / 30 * H0 / L0
        r = pi
        for _ in range(200):
            t = tanh(r)
            u = sqrt(t + r * (1 - t * t))
            f = (r * t) ** 2 - o / u
            fp = 2 * r * t * (t + r * (1 - t * t)) + (o / u**3) * (1 - t * t) * (1 - r * t)
            dr = f / fp
            r -= dr
            if dec.less(abs(dr) / r, mpf("1e-4"), "h30 Newton stop"):
                break
        else:
            raise RuntimeError("h30")
        t = tanh(r)
        self.h30 = r * L0 * t / (2 * pi)
        self.Ks30 = 1 / sqrt(t + r * (1 - t * t))
        self.h50 = ((2 * pi / 50) * H0 * L0 * self.Ks30) ** mpf("0.4375") * self.h30 ** mpf("0.125")
        self.Ks50 = self.Ks30 * (self.h30 / self.h50) ** (mpf(2) / 7)

    def __call__(self, h):
        dec = self.dec
        if h <= 0:
            return mpf(0)
        if not dec.less(h, self.h30, "h against h30"):
            return ks_linear(self.T0, h)
        if not dec.less(h, self.h50, "h against h50"):
            return self.Ks30 * (self.h30 / h) ** (mpf(2) / 7)
        H0, L0 = self.H0, self.L0
        s = sqrt(2 * pi * H0 / L0)
        Gc = 2 * sqrt(3) * (h / L0) / s
        C = (self.Ks50 * (self.h50 / L0) ** mpf("1.5")
             * (sqrt(2 * pi * H0 / L0 * self.Ks50) - 2 * sqrt(3) * self.h50 / L0)
             / (s * (h / L0) ** mpf("1.5")))
        ks = self.Ks50
        for _ in range(200):
            new = (mpf("0.5") * ks * sqrt(ks) + C) / (mpf("1.5") * sqrt(ks) - Gc)
            change = abs(new - ks) / new
            ks = new
            if dec.less(change, mpf("0.005"), "Ks Newton stop"):
                return ks
        raise RuntimeError("Ks")


def slope_factor(m):
    return mpf("-1.5") * (1 + 15 * m ** (mpf(4) / 3))


def radiation_stress_factor(kh):
    return (kh / sinh(2 * kh) + mpf("0.25")) / 4


def density(sections, hm, eta_a, eta_e, zeta, K, L0, H0, a):
    """Unnormalised density of x = H/H0 on i·x1/N, x1 of the highest section, and that x1.

    Each section adds w·pR(x) up to its x2 and w·(pR(x) − (x − x2)/(x1 − x2)·pR(x1)) from x2
    to x1. The sections' limits fall with their level, so at each ordinate the sections in
    each regime form one run and their sums are taken as running sums.
    """
    lim = []
    for w, z in sections:
        he = max((eta_a + eta_e) / 2 + hm + z * zeta, mpf(0))
        x1 = mpf("0.18") * (L0 / H0) * (1 - exp(K * pi * he / L0))
        x2 = x1 * mpf("0.12") / mpf("0.18")
        c = w * 2 * a * a * x1 * exp(-(a * x1) ** 2) / (x1 - x2) if x1 > x2 else mpf(0)
        lim.append((w, x1, x2, c))
    if any(lim[j + 1][1] > lim[j][1] for j in range(len(lim) - 1)):
        raise RuntimeError("section limits out of order")
    x1_out = min(lim[0][1], GRID_SPAN / a) if GRID_SPAN else lim[0][1]
    dx = x1_out / N
    pdf = []
    for i in range(N + 1):
        x = i * dx
        weight = lin = mpf(0)
        for w, x1, x2, c in lim:
            if x > x1:
                break
            weight += w
            if x > x2:
                lin += c * (x - x2)
        pdf.append(2 * a * a * x * exp(-(a * x) ** 2) * weight - lin)
    return pdf, dx, x1_out


def moments(p, dx):
    """First and second moments of the piecewise-linear density through (i·dx, p[i]).

    The per-cell terms dx/6·[(2p_i + p_i+1)x_i + (2p_i+1 + p_i)x_i+1] and
    dx/12·[(3p_i + p_i+1)x_i² + 2(p_i + p_i+1)x_i·x_i+1 + (3p_i+1 + p_i)x_i+1²], gathered by
    ordinate: interior ordinates weigh 6i and 12i² + 2.
    """
    n = len(p) - 1
    s1 = p[0] + (3 * n - 1) * p[n] + sum(6 * i * p[i] for i in range(1, n))
    s2 = p[0] + (6 * n * n - 4 * n + 1) * p[n] + sum((12 * i * i + 2) * p[i] for i in range(1, n))
    return s1 * dx**2 / 6, s2 * dx**3 / 12


def highest_mean(p, dx, P, H0):
    """Mean of the highest fraction P of the piecewise-linear density p on the grid i·dx."""
    mass = moment = mpf(0)
    for k in range(N, 0, -1):
        x0, x1 = (k - 1) * dx, k * dx
        cell = dx * (p[k - 1] + p[k]) / 2
        if mass + cell >= P:  # the cut lies in this cell
            D = sqrt(p[k] ** 2 + 2 * (P - mass) * (p[k - 1] - p[k]) / dx)
            s = dx * (D - p[k]) / (p[k - 1] - p[k])
            xc = x1 - s
            pc = p[k] + s * (p[k - 1] - p[k]) / dx
            moment += s / 6 * (xc * (2 * pc + p[k]) + x1 * (pc + 2 * p[k]))
            return moment * H0 / P
        mass += cell
        moment += dx / 6 * (x0 * (2 * p[k - 1] + p[k]) + x1 * (p[k - 1] + 2 * p[k]))
    raise RuntimeError("fraction above the whole density")


def goda_march(H0, T0, SL, depths):
    """Statistics at each estimation depth (deepest first) of one march on a plane slope."""
    dec = Decisions()
    L0 = G * T0**2 / (2 * pi)
    xtoh = lambda x: x * SL
    htox = lambda h: h / SL
    Xon = mpf(0)
    Xcal = [htox(h) for h in depths]
    ical = 0
    Xcal0 = Xcal[0]
    sections = surf_beat_sections(M)
    shuto = Shuto(H0, L0, T0, dec)

    start = L0  # htox(L0) >= Xcal0 for every point shallower than L0
    xa, ha = htox(start), start
    xma = xmaa = xa
    eta_a = eta_aa = mpf(0)
    Hrms_a = H0 * shuto(start) / mpf("1.4157")
    results = []
    while True:
        dh = mpf("0.25") * H0 if not dec.less(ha / H0, mpf("2.5"), "ha/H0 >= 2.5") else mpf("0.05") * H0
        xb = xa - dh / SL
        if xb <= Xon:
            xb = Xon
        if xb <= 0:
            xb = mpf(0)
        if Xcal0 > 0:
            dec.less(Xcal0, xa, "point against step start")
            dec.less(xb, Xcal0, "point against step end")
        if Xcal0 > 0 and xa > Xcal0 and Xcal0 > xb:
            if dec.less((xa + xb) / 2, Xcal0, "midpoint <= point", strict=False):
                xb = 2 * Xcal0 - xa
            else:
                xb = 2 * Xcal0 - xb
        xm = (xa + xb) / 2
        hb = xtoh(xb)
        hm = (ha + hb) / 2
        m = (ha - hb) / (xa - xb)
        zeta = mpf("0.01") * H0 / sqrt((H0 / L0) * (hm / H0 + 1))
        eta_e = eta_a + (eta_a - eta_aa) * (xm - xma) / (xma - xmaa) if xma != xmaa else mpf(0)
        K = slope_factor(m)
        a = mpf("1.4157") / shuto(hm)
        pdf, dx, x1_out = density(sections, hm, eta_a, eta_e, zeta, K, L0, H0, a)
        total = sum(pdf) * dx
        m1, m2 = moments(pdf, dx)
        Hm, Hrms = m1 / total * H0, sqrt(m2 / total) * H0
        kh = wave_number(T0, hm) * hm if hm > 0 else mpf(0)
        c = radiation_stress_factor(kh) * (Hrms**2 - Hrms_a**2)
        eta = eta_e
        for _ in range(200):
            new = eta_a - c / (hm + (eta_a + eta) / 2)
            change = abs(new - eta)
            eta = new
            if dec.less(change, TOL_SETUP, "set-up stop"):
                break
        else:
            raise RuntimeError("set-up")
        if Xcal0 > 0 and xa > Xcal0 and Xcal0 > xb:
            pdf = [p / total for p in pdf]
            highest = [highest_mean(pdf, dx, P, H0) for P in FRACTIONS]
            results.append((depths[ical], hm, Hrms, Hm, highest, eta, zeta, x1_out))
            ical += 1
            Xcal0 = Xcal[ical] if ical < len(Xcal) else mpf(-10)
            if Xcal0 < 0:
                return results, dec
        xa, ha = xb, hb
        eta_aa, eta_a = eta_a, eta
        xmaa, xma = xma, xm
        Hrms_a = Hrms
        if xb <= Xon:
            return results, dec


SLOPES = [(1, 10), (1, 30), (1, 100)]
STEEPNESS = ["0.01", "0.02", "0.03", "0.04"]
RATIOS = ["4.2", "3.1", "2.2", "1.6", "1.1", "0.55"]
T0 = 10


def main():
    rows = []
    L0 = G * d(T0) ** 2 / (2 * pi)
    for num_, den in SLOPES:
        SL = d(mpf(num_) / den)
        for s in STEEPNESS:
            H0 = d(mpf(s) * L0)
            depths = [d(round(float(mpf(r) * H0), 2)) for r in RATIOS]
            results, dec = goda_march(H0, d(T0), SL, depths)
            dec.check(f"slope 1/{den}, H0/L0 {s}")
            if len(results) != len(depths):
                raise SystemExit("a point was not reached")
            for depth, hm, Hrms, Hm, hi, eta, zeta, x1 in results:
                if abs(hm - depth) > mpf("1e-20") * depth:
                    raise SystemExit("the point is not the midpoint of its step")
                rows.append([inp(SL), inp(H0), inp(T0), inp(depth), num(Hrms), num(Hm)]
                            + [num(h) for h in hi] + [num(eta), num(x1)])
    write_include(
        "tests/core/shoaling/goda_model_reference.inc" if GRID_SPAN else None,
        "goda_model_reference.py",
        ["slope", "H0", "T0", "depth", "Hrms", "Hmean", "H1/3", "H1/10", "H1/100", "H1/250",
         "eta", "x1"], rows,
        ["Goda (1975) on a plane slope, one march per (slope, H0), default coefficients;",
         "heights and set-up in m, x1 = breaker limit of the highest surf-beat section (H/H0)."])


if __name__ == "__main__":
    main()
