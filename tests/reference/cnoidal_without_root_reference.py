#!/usr/bin/env python3
"""Whether a fifth-order cnoidal wave of period T and height H exists at depth d (mpmath 1.3.0).

The elliptic parameter m solves F(m) = 0 with (first celerity definition)
  F(m) = (c1/√(gh))(ε)·√r − λ/(T·√(g/d)),  r = h/d, ε = δ/r, λ = L/d, δ = H/d,
the series of the theory in δ, ε and e(m) = E/K in the approximations for m near 1
(x = m^(1/4), K = 2/(1+x)²·ln(2(1+x)/(1−x)), K' = 2π/(1+x)², q1 = exp(−πK/K'),
e = (2 − m)/3 + π/(2KK') + 2(π/K')²·((q1/(1 − q1²))² − 1/24)).
Printed: F at the ends of the program's bracket [1e-12, 0.999999999999] and the number of sign
changes of F on a grid of 20000 points in log(1 − m); with none the wave has no cnoidal solution.
Also the wave's Ursell number H·L²/d³ with L of linear theory.
Run: python3 cnoidal_without_root_reference.py > cnoidal_without_root_reference.txt
"""
from mpmath import mp, mpf, sqrt, log, exp, pi, tanh, findroot

mp.dps = 30
G = mpf("9.80665")


def e_of(m):
    x = m ** mpf("0.25")
    K = 2 / (1 + x) ** 2 * log(2 * (1 + x) / (1 - x))
    Kp = 2 * pi / (1 + x) ** 2
    q1 = exp(-pi * K / Kp)
    return K, (2 - m) / 3 + pi / (2 * K * Kp) + 2 * (pi / Kp) ** 2 * ((q1 / (1 - q1**2)) ** 2 - mpf(1) / 24)


def residual(m, d, T, H):
    K, e = e_of(m)
    dl = H / d
    r = (1 - dl * e + dl**2 * e / 4 + dl**3 * (-e / 25 + e**2 / 4)
         + dl**4 * (mpf("0.2865") * e - mpf("0.1425") * e**2 + e**3 / 4)
         + dl**5 * (mpf("-0.20555034013605442") * e + mpf("0.8895") * e**2 - mpf("0.3075") * e**3 + e**4 / 4))
    lam = (4 * K / sqrt(3 * dl)) * (1 + dl * (mpf(5) / 8 - 3 * e / 2)
                                    + dl**2 * (mpf("-0.1640625") - e / 16 + 3 * e**2 / 8)
                                    + dl**3 * (mpf("0.11231584821428571") - mpf("0.06390625") * e + mpf("0.109375") * e**2 + e**3 / 16)
                                    + dl**4 * (mpf("-0.054934674944196425") + mpf("0.6062315848214286") * e
                                               - mpf("0.1046484375") * e**2 + mpf("0.1015625") * e**3 + mpf("0.0234375") * e**4))
    eps = dl / r
    c1 = (1 + eps * (mpf(1) / 2 - e) + eps**2 * (mpf("-0.15") + mpf("0.4166666666666667") * e)
          + eps**3 * (mpf("0.05357142857142857") - mpf("0.03166666666666667") * e)
          + eps**4 * (mpf("-0.05517857142857143") + mpf("0.17709523809523808") * e)
          + eps**5 * (mpf("0.01986525974025974") - mpf("0.11311780045351474") * e))
    return c1 * sqrt(r) - lam / (T * sqrt(G / d))


def ursell(d, T, H):
    k = findroot(lambda k: (2 * pi / T) ** 2 - G * k * tanh(k * d), 2 * pi / (sqrt(G * d) * T))
    L = 2 * pi / k
    return H * L**2 / d**3


if __name__ == "__main__":
    print("# d T H Ur F(1e-12) F(0.999999999999) sign_changes")
    for d, T, H in [("100", "8", "10"), ("10", "4", "0.5"), ("50", "6", "2"), ("10", "8", "3"),
                    ("2", "12", "0.5")]:
        d, T, H = mpf(d), mpf(T), mpf(H)
        lo, hi = mpf("1e-12"), mpf("0.999999999999")
        values = [residual(1 - exp(log(1 - lo) + (log(1 - hi) - log(1 - lo)) * i / 20000), d, T, H)
                  for i in range(20001)]
        changes = sum(1 for a, b in zip(values, values[1:]) if a * b < 0)
        print(mp.nstr(d, 6), mp.nstr(T, 6), mp.nstr(H, 6), mp.nstr(ursell(d, T, H), 10),
              mp.nstr(residual(lo, d, T, H), 10), mp.nstr(residual(hi, d, T, H), 10), changes)
