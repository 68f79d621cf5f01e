#!/usr/bin/env python3
"""Single-wave near-bed velocity: Isobe and Horikawa (1981) and Elfrink et al. (2006), in mpmath.

MonocroWave(h, H, T, tanβ): Goda's breaker height with A = 0.17 and K = −1.5·(1 + 15·m^(4/3));
beyond it Denny's 0.3·√(g(h + H)). Otherwise the equivalent deep-water height H0 (search in
decades down to 1e-4 through Shuto's nonlinear shoaling when g·H·T²/h² > 30, linear
de-shoaling otherwise), the corrected range Uac, Isobe-Horikawa's crest share E (with the slope
correction for tanβ > 0), Umax = E·Uac and the onshore duration F·T.

ElfrinkModel_Rev2(h, H, T, tanβ): the regression of Elfrink, Hanes and Ruessink (2006),
rev. 2, with its phases; Uc, UT, U0, Tc, Tz, Tt for a cycle starting at the zero up-crossing
and at the zero down-crossing. A case whose steps meet the square root of a negative number
is marked as a failure.

Inputs: g = 9.80665 and the default coefficients. Tables: tests/core/velocity/
isobe_horikawa_reference.inc and tests/core/velocity/elfrink_reference.inc.

Run: python3 tests/reference/elfrink_isobe_reference.py   (a few seconds)
"""
import sys

from mpmath import mpf, sqrt, exp, tanh, sinh, log10, pi

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
from reference_common import G, Decisions, d, inp, num, wave_number, write_include


# --- Isobe and Horikawa ---------------------------------------------------------------------

def goda_breaker_height(h, L0, m):
    K = mpf("-1.5") * (1 + 15 * m ** (mpf(4) / 3))
    return mpf("0.17") * L0 * (1 - exp(K * pi * h / L0))


class ShutoSingleWave:
    """Shuto's shoaling coefficient of a wave of deep-water height H0 (period T)."""

    def __init__(self, H0, T, h, dec):
        L0 = G * T**2 / (2 * pi)
        self.H0, self.T, self.L0, self.dec = H0, T, L0, dec
        C1 = (2 * pi) ** 4 * H0 / (30 * G * T**2)
        x = 2 * pi * h / L0
        for _ in range(200):
            t = tanh(x)
            s = 1 - t * t
            q = sqrt(t + x * s)
            f = x * x - C1 / (t * t * q)
            fp = 2 * x + C1 * s * (2 * x + 3 * t * (1 - x * t)) / (t * q) ** 3
            dx = f / fp
            x -= dx
            if dec.less(abs(dx / x), mpf("1e-4"), "Shuto x Newton stop"):
                break
        else:
            raise RuntimeError("Shuto x")
        t = tanh(x)
        L30 = L0 * t
        self.h30 = x * L30 / (2 * pi)
        self.Ks30 = 1 / sqrt(t + x * (1 - t * t))
        self.h50 = T * sqrt(G * H0 * self.Ks30 / 50)
        self.Ks50 = self.Ks30 * (self.h30 / self.h50) ** (mpf(2) / 7)
        self.C = (self.Ks50 * (self.h50 / L0) ** mpf("1.5")
                  * (sqrt(2 * pi * H0 * self.Ks50 / L0) - 2 * sqrt(3) * self.h50 / L0))

    def coefficient(self, h):
        dec, H0, L0 = self.dec, self.H0, self.L0
        if not dec.less(h, self.h30, "h against h30"):
            kh = wave_number(self.T, h) * h
            t = tanh(kh)
            return 1 / sqrt(t + kh * (1 - t * t))
        if not dec.less(h, self.h50, "h against h50"):
            return self.Ks30 * (self.h30 / h) ** (mpf(2) / 7)
        K = mpf(1)
        a = 2 * (self.C / sqrt(2 * pi * H0 / L0)) * (L0 / h) ** mpf("1.5")
        b = 2 * sqrt(6 * L0 / (pi * H0)) * h / L0
        for _ in range(500):
            new = (K * sqrt(K) + a) / (3 * sqrt(K) - b)
            change = abs(K - new) / new
            K = new
            if dec.less(change, mpf("1e-4"), "Shuto K stop"):
                return K
        raise RuntimeError("Shuto K")


def monocro_wave(h, H, T, m):
    dec = Decisions()
    L0 = G * T**2 / (2 * pi)
    k = wave_number(T, h)
    kh = k * h
    Hb = goda_breaker_height(h, L0, m)
    U = 2 * pi * H / (T * sinh(kh))
    if dec.less(Hb, H, "H > Hb"):
        Uac = U * (1 - mpf("0.5") * (H / h) ** 2)
        return dict(breaking=True, Hb=Hb, Uac=Uac, Umax=mpf("0.3") * sqrt(G * (h + H)),
                    H0=mpf(0), E=mpf(0), duration=mpf(0)), dec
    t = tanh(kh)
    if dec.less(mpf(30), G * H * T**2 / h**2, "Ursell > 30"):
        # The step starts at the decade of H/10 truncated toward zero (1 for 1 m <= H < 10 m);
        # the search starts from 0, not from that step, so that an equivalent height below the
        # first step (a wave shoaled by more than H/step) is found too.
        n = int(log10(H / 10))  # truncated toward zero
        s = mpf(10) ** n
        H0 = mpf(0)
        while True:
            while True:
                H0 += s
                K = ShutoSingleWave(H0, T, h, dec).coefficient(h)
                if not dec.less(K * H0, H, "K·H0 <= H", strict=False):
                    break
            H0 -= s
            s /= 10
            if s < mpf("1e-4"):
                break
    else:
        H0 = H * sqrt(t + kh * (1 - t * t))
    Uac = U * (1 - mpf("3.2") * (H0 / L0) ** mpf("0.65")
               * exp((17 + 27 * log10(H0 / L0)) * h / L0))
    tau = T * sqrt(G / h)
    w = Uac / sqrt(G * h)
    if dec.less(mpf(30), tau, "tau > 30"):
        c = mpf("0.0056") * tau**2 - mpf("4e-5") * tau**3
    else:
        c = mpf("0.0032") * tau**2 + mpf("8e-5") * tau**3
    if dec.less(mpf(15), tau, "tau > 15"):
        A = mpf("0.53") * tau - mpf("2.7")
    else:
        A = mpf("1.35") * tau - 15
    B = (mpf("0.5") - c) / (A - 1 + exp(-A))
    D = B * A + c
    E = (mpf("0.5") - B) + D * w + B * exp(-A * w)
    F = 1 - E
    if m > 0:
        Gs = mpf("0.003") / m + mpf("0.62")
        E = (Gs - mpf("0.5")) * tanh((E - mpf("0.5")) / (Gs - mpf("0.5"))) + mpf("0.5")
        r = mpf("0.5") - mpf("0.018") * tau
        F = mpf("0.5") - r * tanh((mpf("0.5") - F) / r)
    return dict(breaking=False, Hb=Hb, Uac=Uac, Umax=E * Uac, H0=H0, E=E, duration=F * T), dec


# --- Elfrink et al. (2006) ------------------------------------------------------------------

class Fault(Exception):
    pass


def rsqrt(x):
    if x < 0:
        raise Fault()
    return sqrt(x)


def elfrink(h, H, T, m, up, dec):
    L0 = G * T**2 / (2 * pi)
    kh = wave_number(T, h) * h
    Ua = pi * H / (T * sinh(kh))
    xi = m / sqrt(H / L0)
    P = L0 * tanh(kh) / h
    Hh = H / h
    U = Hh * P**2
    twopi = 2 * pi
    G1 = 2 * xi * rsqrt(U / P) + 1
    G2 = xi * (11 - P) - abs(P - 10 - Hh + abs(xi))
    G3 = tanh(mpf("97.01462016") * P * (Hh * xi) ** 3) + tanh(Hh * P * xi) + P - 1
    if xi == 0:
        G4 = Hh * mpf("0.00035667") * P**3 / mpf("0.1206")
    else:
        G4 = Hh * tanh(mpf("0.00035667") * xi * P**4) / tanh(mpf("0.1206") * P * tanh(tanh(xi)))
    G5 = rsqrt(abs(P - rsqrt(U) + rsqrt(mpf("2.5185") / P) - mpf("4.4605")) / Hh)
    G6 = abs(xi) + xi + P + mpf("0.9206")
    G7 = abs(mpf("1.195") * xi + mpf("0.195") * abs(P + rsqrt(mpf("3.0176") / Hh) - mpf("5.2868") + Hh))
    G8 = abs(abs(P + xi) + abs(xi) + xi - mpf("9.8976"))
    Uw = Ua * (mpf("0.5374") + mpf("1.3921") * G1
               * rsqrt((rsqrt(P) - tanh(abs(3 * xi + 2 * P / U))) / (U * G1**2 + 1)))
    R = mpf("0.38989") + mpf("0.5366") * rsqrt(Hh) * (
        1 - rsqrt(Hh * (abs(xi) + tanh(tanh(abs(G2) / U)))))
    phc = (mpf("-0.0005") - mpf("0.2615") * tanh(mpf("-9.3852") / G3)) * twopi
    pht = (mpf("0.9209") - mpf("2.3593") / (G5 + G6 + G7 + G8)) * twopi
    phz0 = (mpf("0.5028") + mpf("0.0958") * (Hh * tanh(mpf("0.0003276") * xi * P**3) - tanh(G4))) * twopi
    b1 = 2 * (phz0 - (1 - R) * twopi) / (phz0 - phc)
    l_is_one = dec.less(b1, R / 2, "b: the smaller of two")
    if l_is_one:
        # b = b1 makes b·φc − (1 − R)·4π equal to φz0·(b − 2): l is 1 exactly, and l >= 1
        # holds. (In 64-bit arithmetic the quotient lands on either side of 1.)
        b, l = b1, mpf(1)
    else:
        b = R / 2
        l = (b * phc - (1 - R) * 2 * twopi) / (phz0 * (b - 2))
        if dec.less(l, mpf("0.99"), "l < 0.99"):
            l = mpf("0.99")
    phz = l * phz0
    if l_is_one or not dec.less(l, mpf(1), "l >= 1"):
        A, Rp, U0 = Uw, R, b
    else:
        A = ((twopi - (phz - phc) / 4) / (twopi - phz)) * R * Uw
        Rp = (twopi - phz) / (twopi - (phz - phc) / 4)
        U0 = Rp / 2
    if up:
        Tc, Tz, Tt = phc * T / twopi, phz * T / twopi, pht * T / twopi
    else:
        Tc, Tt, Tz = (twopi - phz + phc) * T / twopi, (pht - phz) * T / twopi, (twopi - phz) * T / twopi
    Uc = 2 * Rp * A
    UT = 2 * (1 - Rp) * A
    return dict(Uf=Uc + UT, Uc=Uc, UT=UT, U0=U0 * A, Tc=Tc, Tz=Tz, Tt=Tt, R=R, l=l,
                l_is_one=l_is_one)


# --- cases ----------------------------------------------------------------------------------

# (h, H, T, tanβ): deep to shallow, low to near-breaking, horizontal and sloping beds; the last
# two are deep-water waves outside Elfrink's range (a square root of a negative number).
CASES = [
    ("10", "2", "8", "0"),
    ("10", "2", "8", "0.02"),
    ("10", "4", "10", "0.01"),
    ("10", "6", "12", "0.05"),
    ("20", "3", "8", "0.01"),
    ("5", "1", "6", "0"),
    ("5", "2", "10", "0.02"),
    ("5", "3", "12", "0.03"),
    ("5", "3.8", "14", "0.1"),
    ("3", "1", "8", "0.01"),
    ("3", "1.8", "10", "0.033"),
    ("3", "2.2", "12", "0.05"),
    ("2", "0.5", "5", "0"),
    ("2", "1.2", "10", "0.02"),
    ("2", "1.5", "8", "0.1"),
    ("1.5", "1.0", "14", "0.01"),
    ("1", "0.3", "6", "0.02"),
    ("1", "0.7", "9", "0.05"),
    ("10", "8", "12", "0.02"),
    ("4", "3.5", "8", "0.02"),
    ("1", "0.9", "20", "0"),
    ("50", "1", "5", "0"),
    ("30", "1", "4", "0.01"),
]


def main():
    iso_rows, elf_rows = [], []
    for h, H, T, m in CASES:
        h, H, T, m = d(h), d(H), d(T), d(m)
        r, dec = monocro_wave(h, H, T, m)
        dec.check(f"MonocroWave h {h} H {H} T {T} m {m}")
        iso_rows.append([inp(h), inp(H), inp(T), inp(m), "true" if r["breaking"] else "false",
                         num(r["Hb"]), num(r["H0"]), num(r["Uac"]), num(r["Umax"]),
                         num(r["E"]), num(r["duration"])])
        for up in (True, False):
            dec = Decisions()
            try:
                e = elfrink(h, H, T, m, up, dec)
                dec.check(f"Elfrink h {h} H {H} T {T} m {m}")
            except Fault:
                elf_rows.append([inp(h), inp(H), inp(T), inp(m), "true" if up else "false", "false",
                                 "false"] + ["0.0"] * 7)
                continue
            elf_rows.append([inp(h), inp(H), inp(T), inp(m), "true" if up else "false", "true",
                             "true" if e["l_is_one"] else "false"]
                            + [num(e[k]) for k in ("Uf", "Uc", "UT", "U0", "Tc", "Tz", "Tt")])
    write_include(
        "tests/core/velocity/isobe_horikawa_reference.inc", "elfrink_isobe_reference.py",
        ["h", "H", "T", "slope", "breaking", "Hb", "H0", "Uac", "Umax", "E", "F·T"], iso_rows,
        ["MonocroWave (Isobe & Horikawa 1981 with Shuto's shoaling), default coefficients;",
         "m and m/s; H0, E and F·T are 0 for a breaking wave."])
    write_include(
        "tests/core/velocity/elfrink_reference.inc", "elfrink_isobe_reference.py",
        ["h", "H", "T", "slope", "startsAtUpCrossing", "succeeds", "lIsOne", "Uf", "Uc", "UT",
         "U0", "Tc", "Tz", "Tt"], elf_rows,
        ["ElfrinkModel_Rev2 (Elfrink, Hanes & Ruessink 2006), g = 9.80665; m/s and s.",
         "lIsOne: b is the first of its two values, so l = 1 exactly (the l >= 1 branch)."])


if __name__ == "__main__":
    main()
