#!/usr/bin/env python3
"""Heights of the wave-height distributions with Hrms derived from ηrms, unrounded (mpmath 1.3.0).

Hrms from ηrms: Battjes-Groenendijk's relation Hrms = (2.69 + 3.24·ηrms/h)·ηrms, or
Forristall's Hrms = 2.75695·ηrms (with the Weibull shape 2.126). The heights use this Hrms as
it is, not its three-decimal display.
  Rayleigh  Hc = Hrms·√(−ln Pr), H = Hrms·(x0 + (√π/2)·erfc(x0)/Pr)
  Weibull   Hc = Hrms·(−ln Pr/α)^(1/β), α = Γ(1 + 2/β)^(β/2); H = mean above Hc (quadrature)
  Battjes-Groenendijk (k1 2, k2 3.6, Htr = (0.35 + 5.8·tanβ)·h): H̃1 from the r.m.s. condition
            H̃1²·γ(1 + 2/k1, t) + H̃2²·(γ(1 + 2/k2, 20) − γ(1 + 2/k2, t)) = 1,
            H̃2 = xtr^(1 − k1/k2)·H̃1^(k1/k2), t = (xtr/H̃1)^k1; Hc = H2·(−ln Pr)^(1/k2) when
            that exceeds Htr, else H1·(−ln Pr)^(1/k1); H = mean of the density above Hc.
Battjes-Groenendijk from Hs (Hm0) goes through the distribution's own relation, ηrms = Hm0/4.
Run: python3 derived_reference_height_reference.py > derived_reference_height_reference.txt
"""
from mpmath import mp, mpf, exp, sqrt, log, gamma, gammainc, quad, erfc, pi, findroot, inf

mp.dps = 40


def bg_hrms(eta, h):
    return (mpf("2.69") + mpf("3.24") * eta / h) * eta


def rayleigh(hrms, pr):
    x0 = sqrt(-log(pr))
    return hrms * x0, hrms * (x0 + sqrt(pi) / 2 * erfc(x0) / pr)


def weibull(hrms, beta, pr):
    alpha = gamma(1 + 2 / beta) ** (beta / 2)
    x0 = (-log(pr) / alpha) ** (1 / beta)
    pdf = lambda x: alpha * beta * x ** (beta - 1) * exp(-alpha * x**beta)
    mean = quad(lambda x: x * pdf(x), [x0, x0 + 1, inf]) / quad(pdf, [x0, x0 + 1, inf])
    return hrms * x0, hrms * mean


def battjes_groenendijk(hrms, h, slope, pr):
    k1, k2 = mpf(2), mpf("3.6")
    htr = (mpf("0.35") + mpf("5.8") * slope) * h
    xtr = htr / hrms

    def h2_of(a):
        return xtr ** (1 - k1 / k2) * a ** (k1 / k2)

    def residual(a):
        t = (xtr / a) ** k1
        return (a * a * gammainc(1 + 2 / k1, 0, t)
                + h2_of(a) ** 2 * (gammainc(1 + 2 / k2, 0, 20) - gammainc(1 + 2 / k2, 0, t)) - 1)

    a = findroot(residual, mpf(1))
    H1, H2 = a * hrms, h2_of(a) * hrms
    lnp = -log(pr)
    hb = H2 * lnp ** (1 / k2)
    hc = hb if hb > htr else H1 * lnp ** (1 / k1)

    def pdf(H):
        k, s = (k1, H1) if H < htr else (k2, H2)
        return k / H * (H / s) ** k * exp(-((H / s) ** k))

    pts = sorted({hc, max(hc, htr), hc + 5 * hrms}) + [inf]
    mean = quad(lambda H: H * pdf(H), pts) / quad(pdf, pts)
    return htr, hc, mean


if __name__ == "__main__":
    print("# Rayleigh, BG relation: eta h Pr Hrms Hc H")
    for eta, h, pr in [("0.3", "5", "0.1")]:
        hrms = bg_hrms(mpf(eta), mpf(h))
        print(eta, h, pr, mp.nstr(hrms, 17), *(mp.nstr(v, 17) for v in rayleigh(hrms, mpf(pr))))
    print("# Weibull 2.126, Forristall relation: eta Pr Hrms Hc H")
    for eta, pr in [("0.001", "0.1"), ("0.3", "0.01")]:
        hrms = mpf("2.75695") * mpf(eta)
        print(eta, pr, mp.nstr(hrms, 17),
              *(mp.nstr(v, 17) for v in weibull(hrms, mpf("2.126"), mpf(pr))))
    print("# Battjes-Groenendijk, BG relation: eta h slope Pr Hrms Htr Hc H")
    for eta, h, slope, pr in [("0.5", "4", "0.01", "0.02")]:
        hrms = bg_hrms(mpf(eta), mpf(h))
        print(eta, h, slope, pr, mp.nstr(hrms, 17),
              *(mp.nstr(v, 17) for v in battjes_groenendijk(hrms, mpf(h), mpf(slope), mpf(pr))))
    print("# Battjes-Groenendijk from Hm0 (eta = Hm0/4): Hm0 h slope Pr Hrms Htr Hc H")
    for hm0, h, slope, pr in [("2", "4", "0.01", "0.02"), ("1.5", "6", "0.02", "0.1")]:
        hrms = bg_hrms(mpf(hm0) / 4, mpf(h))
        print(hm0, h, slope, pr, mp.nstr(hrms, 17),
              *(mp.nstr(v, 17) for v in battjes_groenendijk(hrms, mpf(h), mpf(slope), mpf(pr))))
