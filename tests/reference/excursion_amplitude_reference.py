#!/usr/bin/env python3
"""Bottom excursion amplitude of a JONSWAP-shaped spectrum, to 1e-12 (mpmath 1.3.0).

The sea: Hs = 1.4157·Hrms; S(f) = α·Hs²·fp⁴·f⁻⁵·exp(−1.25·(fp/f)⁴)·3.3^exp(−(f/fp − 1)²/(2σ²)),
σ = 0.07 for f ≤ fp and 0.09 above; each frequency at depth h has kh·tanh kh = (2πf)²h/g.
The amplitude is A = √(2·∫ S(f)/sinh²(kh) df) over (0, ∞).

Two normalisations are printed: α = 0.205 (the constant alone), and α with ∫ S df = Hs²/16
(the spectrum of the given height; this is the one the program uses).
Run: python3 excursion_amplitude_reference.py > excursion_amplitude_reference.txt
"""
from mpmath import mp, mpf, exp, sinh, tanh, sqrt, pi, quad, findroot, inf

mp.dps = 40
G = mpf("9.80665")
GAMMA = mpf("3.3")


def shape(u):
    """S(f)·fp/(α·Hs²) as a function of u = f/fp."""
    if u <= 0:
        return mpf(0)
    sigma = mpf("0.07") if u <= 1 else mpf("0.09")
    return u**-5 * exp(-mpf("1.25") / u**4) * GAMMA ** exp(-((u - 1) ** 2) / (2 * sigma**2))


def kh_of(x):
    """kh with kh·tanh kh = x."""
    start = max(x, sqrt(x))
    return findroot(lambda k: k * tanh(k) - x, start)


def integral(fn):
    return quad(fn, [0, mpf("0.5"), 1, 2, 4, inf], error=False, maxdegree=10)


def amplitude(h, hrms, tp, alpha):
    a = (2 * pi / tp) ** 2 * h / G  # kh·tanh kh at the peak frequency
    hs = mpf("1.4157") * hrms
    j = integral(lambda u: shape(u) / sinh(kh_of(a * u * u)) ** 2 if u > 0 else mpf(0))
    return sqrt(2 * alpha * hs**2 * j)


I0 = integral(shape)
ALPHA_HS = 1 / (16 * I0)

CASES = [  # h (m), Hrms (m), Tp (s); the first three are T 20, 20, 14 with Tp = 1.05·T
    ("1", "1", "21"),
    ("3", "2", "21"),
    ("2", "1", "14.7"),
    ("0.5", "0.2", "30"),
    ("10", "1.5", "8"),
    ("20", "1", "3"),
    ("50", "2", "10"),
]

if __name__ == "__main__":
    print(f"# m0 with alpha 0.205: {mp.nstr(mpf('0.205') * I0, 15)}*Hs^2; normalised alpha = {mp.nstr(ALPHA_HS, 17)}")
    print("# h Hrms Tp A(alpha 0.205) A(normalised to Hs)")
    for h, hrms, tp in CASES:
        h, hrms, tp = mpf(h), mpf(hrms), mpf(tp)
        print(mp.nstr(h, 6), mp.nstr(hrms, 6), mp.nstr(tp, 6),
              mp.nstr(amplitude(h, hrms, tp, mpf("0.205")), 17),
              mp.nstr(amplitude(h, hrms, tp, ALPHA_HS), 17))
