#!/usr/bin/env python3
"""Mean of the highest fraction Pr of the waves, H[Pr]/Hrms, to 1e-12 (mpmath 1.3.0).

For each law the height exceeded with probability Pr, x0, is its exact inverse, and the mean is
∫ x·p(x) dx / ∫ p(x) dx over x > x0 (adaptive tanh-sinh quadrature at 40 digits):
  Rayleigh  p = 2x·exp(−x²)                                  (the mean is also closed-form)
  Weibull   F = 1 − exp(−α·x^β), α = Γ(1 + 2/β)^(β/2)
  Mendez    F = 1 − exp(−A²x²/(1 − κx)²) on [0, 1/κ), κ = r^2.5·(4.7 − 20.8·Ir + 26.2·Ir²),
            A = (1 − κ^0.944)^1.187, r = Hrms/h, Ir = tanβ/√(Hrms/L0)
The Mendez case of Hrms 0.5 m, h 10 m, tanβ 0.01, Tm 8 s (where 1000 midpoints over [x0, 1/κ]
gave +6 %) comes first; the one of ηrms 0.5 m at the same site first solves Hrms from ηrms by
Hrms/ηrms = √8 + 1.15·(Hrms/h)²·(4.7 − 20.8·Ir + 26.2·Ir²).
Run: python3 mean_of_highest_waves_reference.py > mean_of_highest_waves_reference.txt
"""
from mpmath import mp, mpf, exp, sqrt, log, gamma, quad, erfc, pi, findroot, inf

mp.dps = 40
G = mpf("9.80665")


def mean_above(pdf, x0, upper):
    pts = [x0, x0 + 1, x0 + 3, upper] if upper == inf else [x0, upper]
    return quad(lambda x: x * pdf(x), pts) / quad(pdf, pts)


def rayleigh(pr):
    x0 = sqrt(-log(pr))
    closed = x0 + sqrt(pi) / 2 * erfc(x0) / pr
    return x0, closed, mean_above(lambda x: 2 * x * exp(-x * x), x0, inf)


def weibull(beta, pr):
    alpha = gamma(1 + 2 / beta) ** (beta / 2)
    x0 = (-log(pr) / alpha) ** (1 / beta)
    return x0, mean_above(lambda x: alpha * beta * x ** (beta - 1) * exp(-alpha * x**beta), x0, inf)


def mendez_law(r, ir):
    kappa = r**mpf("2.5") * (mpf("4.7") - mpf("20.8") * ir + mpf("26.2") * ir * ir)
    return kappa, (1 - kappa ** mpf("0.944")) ** mpf("1.187")


def mendez(r, ir, pr):
    kappa, A = mendez_law(r, ir)
    s = sqrt(-log(pr))
    x0 = s / (A + kappa * s)

    def pdf(x):
        q = 1 - kappa * x
        return 2 * A * A * x / q**3 * exp(-A * A * x * x / (q * q)) if q > 0 else mpf(0)

    return x0, mean_above(pdf, x0, 1 / kappa)


def mendez_hrms(eta, h, slope, tm):
    L0 = G * tm**2 / (2 * pi)

    def f(H):
        ir = slope / sqrt(H / L0)
        return H / eta - sqrt(8) - mpf("1.15") * (H / h) ** 2 * (mpf("4.7") - mpf("20.8") * ir + mpf("26.2") * ir**2)

    H = findroot(f, sqrt(8) * eta)
    return H, slope / sqrt(H / L0)


if __name__ == "__main__":
    print("# Rayleigh: Pr x0 mean(closed) mean(quadrature)")
    for pr in ["0.5", "0.1", "1/3", "0.001", "1e-6"]:
        p = mpf(eval(pr)) if "/" in pr else mpf(pr)
        if pr == "1/3":
            p = mpf(1) / 3
        print(pr, *(mp.nstr(v, 17) for v in rayleigh(p)))
    print("# Weibull: beta Pr x0 mean")
    for beta in ["1.5", "2.126", "3", "20/3"]:
        b = mpf(20) / 3 if beta == "20/3" else mpf(beta)
        for pr in ["0.1", "0.001"]:
            print(beta, pr, *(mp.nstr(v, 17) for v in weibull(b, mpf(pr))))
    print("# Mendez: Hrms/h Ir Pr x0 mean")
    H, ir = mendez_hrms(mpf("0.5"), mpf(10), mpf("0.01"), mpf(8))
    print(f"# eta 0.5 h 10 slope 0.01 Tm 8: Hrms = {mp.nstr(H, 17)} Ir = {mp.nstr(ir, 17)}")
    L0 = G * 64 / (2 * pi)
    for r, i, pr in [(mpf("0.05"), mpf("0.01") / sqrt(mpf("0.5") / L0), "1/3"), (H / 10, ir, "1/3"), (mpf("0.3"), mpf("0.1"), "0.1"), (mpf("0.5"), mpf("0.3"), "0.01"),
                     (mpf("0.05"), mpf("0.2"), "0.001")]:
        p = mpf(1) / 3 if pr == "1/3" else mpf(pr)
        print(mp.nstr(r, 17), mp.nstr(i, 17), pr, *(mp.nstr(v, 17) for v in mendez(r, i, p)))
