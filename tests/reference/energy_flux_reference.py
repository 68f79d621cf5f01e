#!/usr/bin/env python3
"""Energy-flux transformation of random waves on a plane slope, step by step, in mpmath.

Battjes and Janssen (1978): the r.m.s. height follows the energy flux ρg·H²/8·Cg from the
deep-water point (depth L0) shoreward in depth steps of 0.25·H0 while h ≥ 2.5·H0 and 0.05·H0
below, less the bore dissipation 0.25·ρg·Qb·Hmax²/T (Qb from Qb = exp((Qb − 1)/b²), Newton to
1e-7, Hmax = 0.88/k·tanh(γkh/0.88), γ = 0.5 + 0.4·tanh(33·H0/L0)) at the mid depth with the
extrapolated set-up, capped at Hmax at the step end; the set-up from the radiation stress by
fixed point to 1e-5 with k at the total depth.
Thornton and Guza (1983): the same march without set-up, the dissipation
(3√π/16)·ρg·B³·H⁵/(T·γ²·h³)·(1 − (1 + (H/(γh))²)^(−5/2)) (γ 0.42, B 1.54) and the friction
at the previous point, no cap.
Bottom friction (optional): D = (2/(3π))·ρ·fw·Um³, fw = exp(5.213·(ks/Ar)^0.194 − 5.977)
(Jonsson; ks 0.02 m) capped at 0.3, with Um, Ar from the spectrum (choice 0: Soulsby's
r.m.s. velocity of the JONSWAP sea Hs = √2·Hrms, Um = √2·Urms; Ar the excursion amplitude
of the JONSWAP sea Hs = 1.4157·Hrms) or from a single wave of the peak period (choice 1:
Ar = Hrms/(2·sinh kh), Um = 2π·Ar/T). Soulsby's velocity is his integral as the program
takes it (Simpson's rule on 400 steps over 0.5 fp … 6 fp, the spectrum normalised over that
band); the excursion amplitude is √(2·∫ S/sinh²(kh) df) over all frequencies with m0 = Hs²/16,
by 40-point Gauss-Legendre rules on pieces of f/fp.
A step that passes an estimation point ends on it; a point is reached when the step end lies
within 0.1 of the step length from it.

Inputs: g = 9.80665, ρ = 1025, Tp = T0 and the r.m.s. height H0 given in deep water, tide 0,
the march range from the shoreline (Xon = 0) to the deep-water point.
Output: tests/core/shoaling/energy_flux_reference.inc, one row per (model, slope, H0, Tp,
friction, estimation depth): the depth at which the point was reached, Hrms and η (m).

Run: python3 tests/reference/energy_flux_reference.py   (about 20 s)
"""
import math
import sys

from mpmath import mp, mpf, sqrt, exp, tanh, sinh, pi, quad

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
from reference_common import G, Decisions, d, inp, num, wave_number, write_include

RHO = mpf(1025)
GAMMA_TG, B_TG = mpf("0.42"), mpf("1.54")
KS, FW_MAX = mpf("0.02"), mpf("0.3")
GAMMA_J = mpf("3.3")
FRICTION_OFF = -1


def group_velocity(T, h):
    k = wave_number(T, h)
    return (2 * pi / k) / T * (k * h / sinh(2 * k * h) + mpf("0.5"))


def radiation_stress_factor(kh):
    return (kh / sinh(2 * kh) + mpf("0.25")) / 4


def bj_breaker_height(T, h, gamma):
    k = wave_number(T, h)
    return mpf("0.88") / k * tanh(gamma * k * h / mpf("0.88"))


def dissipation_bj(h, H, T, gamma, dec):
    Hmax = bj_breaker_height(T, h, gamma)
    b = H / Hmax
    Q = b * b
    for _ in range(500):
        e = exp((Q - 1) / (b * b))
        step = (e - Q) / (e / (b * b) - 1)
        Q -= step
        if dec.less(abs(step), mpf("1e-7"), "Qb stop"):
            return mpf("0.25") * RHO * G * Q * Hmax**2 / T
    raise RuntimeError("Qb")


def dissipation_tg(H, h, T):
    r = H / (GAMMA_TG * h)
    return (3 * sqrt(pi) / 16 * RHO * G * B_TG**3 * H**5 / (T * GAMMA_TG**2 * h**3)
            * (1 - (1 + r * r) ** mpf("-2.5")))


# --- spectral velocity and excursion of the friction term -----------------------------------
# These two integrals enter only the friction term, a small share of the flux change per step,
# so they are evaluated in 64-bit floats: their rounding (1e-15) and the quadrature error of the
# excursion (below 1e-13) move Hrms by less than 1e-14 m.

def jonswap_shape(u):
    """S(f)·fp/(βJ·H²) of the JONSWAP spectrum at u = f/fp (σ 0.07 up to the peak)."""
    if u <= 0:
        return 0.0
    sigma = 0.07 if u <= 1 else 0.09
    return u**-5 * math.exp(-1.25 / u**4) * 3.3 ** math.exp(-((u - 1) ** 2) / (2 * sigma**2))


def wave_number_float(T, h, g=float(G)):
    """The program's dispersion solver (Newton from ω²/g to a relative step of 1e-6)."""
    w2 = (2 * math.pi / T) ** 2
    k = w2 / g
    for _ in range(200):
        t = math.tanh(k * h)
        step = (g * k * t - w2) / (g * (t + k * h * (1 - t * t)))
        k -= step
        if abs(step / k) < 1e-6:
            return k
    raise RuntimeError("wave number")


SOULSBY_M0 = float(quad(jonswap_shape, [mpf("0.5"), 1, 6]))  # ∫ over 0.5 fp … 6 fp, in u


def simpson(n, y, delta):
    return (y[0] + y[2 * n] + 4 * sum(y[2 * i - 1] for i in range(1, n + 1))
            + 2 * sum(y[2 * i - 2] for i in range(2, n + 1))) * delta / 3


def soulsby_urms(h, Hs, Tp):
    """Soulsby's r.m.s. bottom velocity: Simpson's rule on 400 steps over 0.5/Tp … 6/Tp."""
    f1, f2 = 0.5 / Tp, 6 / Tp
    df = (f2 - f1) / 400
    y = []
    for i in range(401):
        f = f1 + i * df
        k = wave_number_float(1 / f, h)
        # S(f)/m0 with both in f: the shape's factor Tp cancels against the band integral's.
        y.append((f / math.sinh(k * h)) ** 2 * 0.0625 * jonswap_shape(f * Tp) * Tp / SOULSBY_M0)
    return 2 * math.pi * Hs * math.sqrt(simpson(200, y, df))


def _legendre_rule(n):
    nodes = []
    for i in range(1, n + 1):
        x = mp.cos(pi * (i - mpf(1) / 4) / (n + mpf(1) / 2))
        for _ in range(100):
            p0, p1 = mpf(1), x
            for k in range(2, n + 1):
                p0, p1 = p1, ((2 * k - 1) * x * p1 - (k - 1) * p0) / k
            dp = n * (x * p1 - p0) / (x * x - 1)
            step = p1 / dp
            x -= step
            if abs(step) < mpf("1e-25"):
                break
        nodes.append((float(x), float(2 / ((1 - x * x) * dp * dp))))
    return nodes


GAUSS_40 = _legendre_rule(40)
EXCURSION_PIECES = [(0.25, 0.5), (0.5, 1.0), (1.0, 1.5), (1.5, 2.0), (2.0, 3.0), (3.0, 4.0),
                    (4.0, 8.0)]  # in u = f/fp; above 8 by u = 8/t


def kh_of(x):
    """kh with kh·tanh kh = x."""
    y = max(x, math.sqrt(x))
    for _ in range(200):
        t = math.tanh(y)
        step = (y * t - x) / (t + y * (1 - t * t))
        y -= step
        if abs(step) < 1e-15 * y:
            return y
    raise RuntimeError("kh")


def excursion_integral(fn):
    total = 0.0
    for lo, hi in EXCURSION_PIECES:
        c, r = (lo + hi) / 2, (hi - lo) / 2
        total += r * sum(w * fn(c + r * x) for x, w in GAUSS_40)
    # [8, ∞) as u = 8/t, t in (0, 1]: du = 8/t² dt
    total += 0.5 * sum(w * fn(8 / t) * 8 / (t * t) for t, w in
                       ((0.5 + 0.5 * x, w) for x, w in GAUSS_40))
    return total


EXCURSION_M0 = excursion_integral(jonswap_shape)  # ∫ over all u (the band below 0.25 is 0)


def excursion_amplitude(h, Hrms, Tp):
    """√(2·∫ S/sinh²(kh) df) of the JONSWAP sea Hs = 1.4157·Hrms with m0 = Hs²/16."""
    a = (2 * math.pi / Tp) ** 2 * h / float(G)
    Hs = 1.4157 * Hrms
    def integrand(u):
        kh = kh_of(a * u * u)
        return jonswap_shape(u) / math.sinh(kh) ** 2 if kh < 350 else 0.0

    j = excursion_integral(integrand)
    return math.sqrt(2 * Hs**2 / (16 * EXCURSION_M0) * j)


def friction_dissipation(H, T, h, choice):
    if choice == 0:
        Um = mpf(math.sqrt(2) * soulsby_urms(float(h), math.sqrt(2) * float(H), float(T)))
        Ar = mpf(excursion_amplitude(float(h), float(H), float(T)))
    else:
        Ar = H / (2 * sinh(wave_number(T, h) * h))
        Um = 2 * pi * Ar / T
    fw = min(exp(mpf("5.213") * (KS / Ar) ** mpf("0.194") - mpf("5.977")), FW_MAX)
    return 2 / (3 * pi) * RHO * fw * Um**3


# --- the march ------------------------------------------------------------------------------

def march(model, H0, T, SL, depths, friction):
    """Hrms and η where each estimation depth is reached; model 'BJ' or 'TG'."""
    dec = Decisions()
    L0 = G * T**2 / (2 * pi)
    xtoh = lambda x: x * SL
    htox = lambda h: h / SL
    Xon = mpf(0)
    Xobs = htox(L0)
    Xcal = [htox(h) for h in depths]
    ical = 0
    Xcal0 = Xcal[0]
    bj = model == "BJ"
    gamma = mpf("0.5") + mpf("0.4") * tanh(33 * H0 / L0)
    xa, ha, Ha = Xobs, xtoh(Xobs), H0
    F = RHO * G * H0**2 / 8 * group_velocity(T, ha)
    eta_a = eta_aa = mpf(0)
    dxp = mpf(0)
    out = []
    while True:
        dh = mpf("0.25") * H0 if not dec.less(ha / H0, mpf("2.5"), "ha/H0 >= 2.5") else mpf("0.05") * H0
        for _ in range(200):
            xb = xa - dh / SL
            if (xb <= Xcal0 < xa) if bj else (xb < Xcal0 < xa):
                xb = Xcal0
            if dec.less(xb, Xon, "xb < Xon"):
                return out, dec
            hb = xtoh(xb)
            if hb <= 0:
                return out, dec
            dx = xa - xb
            if bj:
                hm = (ha + hb) / 2
                eta_e = eta_a + dx / dxp * (eta_a - eta_aa) if dxp > mpf("1e-7") else mpf(0)
                depth = hm + (eta_a + eta_e) / 2
                Df = friction_dissipation(Ha, T, depth, friction) if friction != FRICTION_OFF else 0
                Db = dissipation_bj(depth, Ha, T, gamma, dec)
            else:
                Df = friction_dissipation(Ha, T, ha, friction) if friction != FRICTION_OFF else 0
                Db = dissipation_tg(Ha, ha, T)
            Fb = F - dx * (Db + Df)
            if bj:
                if not dec.less(Fb, mpf(0), "Fb < 0"):
                    break
            elif not dec.less(Fb, mpf(0), "Fb <= 0", strict=False):
                break
            dh /= 2
        else:
            raise RuntimeError("no step keeps the energy flux positive")
        if Fb <= 0:
            return out, dec
        if bj:
            Hb = sqrt(8 * Fb / (group_velocity(T, hb + eta_e) * RHO * G))
            Hb = min(Hb, bj_breaker_height(T, hb + eta_e, gamma))
            eta = eta_a
            for _ in range(500):
                total = hm + (eta_a + eta) / 2
                if total <= 0:
                    raise RuntimeError("set-up failed")
                kh = wave_number(T, total) * total
                new = eta_a - radiation_stress_factor(kh) / total * (Hb**2 - Ha**2)
                change = abs(new - eta)
                eta = new
                if dec.less(change, mpf("1e-5"), "set-up stop"):
                    break
            else:
                raise RuntimeError("set-up")
        else:
            Hb = sqrt(8 * Fb / (group_velocity(T, hb) * RHO * G))
            eta = mpf(0)
        if Xcal0 > 0 and dec.less(abs(xb - Xcal0), dx / 10, "point within 0.1·Δx"):
            out.append((depths[ical], hb, Hb, eta))
            ical += 1
            if ical == len(Xcal):
                return out, dec
            Xcal0 = Xcal[ical]
        if Hb == 0:
            return out, dec
        dxp, ha, Ha, F = dx, hb, Hb, Fb
        eta_aa, eta_a, xa = eta_a, eta, xb
        if xb <= Xon:
            return out, dec


DEPTHS = ["9.9", "6.1", "3.9", "3.1", "2.1", "1.1", "0.55"]
CASES = [(model, slope, H0, Tp, FRICTION_OFF)
         for model in ("BJ", "TG") for slope in (20, 50) for H0 in ("1", "2") for Tp in ("8", "12")]
CASES += [(model, 50, "1", "8", choice) for model in ("BJ", "TG") for choice in (0, 1)]


def main():
    rows = []
    for model, den, H0, Tp, friction in CASES:
        SL, H0, Tp = d(mpf(1) / den), d(H0), d(Tp)
        depths = [d(h) for h in DEPTHS]
        out, dec = march(model, H0, Tp, SL, depths, friction)
        dec.check(f"{model} slope 1/{den} H0 {H0} Tp {Tp} friction {friction}")
        reached = {p: (hb, H, eta) for p, hb, H, eta in out}
        for p in depths:
            hb, H, eta = reached.get(p, (mpf(-1), mpf(-1), mpf(-1)))
            rows.append([str(int(model == "TG")), inp(SL), inp(H0), inp(Tp), str(friction), inp(p),
                         num(hb), num(H), num(eta)])
    write_include(
        "tests/core/shoaling/energy_flux_reference.inc", "energy_flux_reference.py",
        ["model (0 Battjes-Janssen, 1 Thornton-Guza)", "slope", "H0rms", "Tp",
         "friction (-1 off, 0 spectral Um and Ar, 1 single wave)", "depth", "reached depth",
         "Hrms", "eta"], rows,
        ["Energy-flux models on a plane slope from the deep-water point, tide 0, default",
         "coefficients (friction: Jonsson's fw, ks 0.02 m, fw <= 0.3); m. A point the march",
         "does not reach has -1 in its last three columns."])


if __name__ == "__main__":
    main()
