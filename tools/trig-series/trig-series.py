#!/usr/bin/env python3
"""The coefficients of hisab/trig.h's sine and cosine polynomials.

Taylor's series of sin and cos to the 31st power, in exact fractions,
shortened by Chebyshev economization on |r| <= 0.7855 (a quarter turn's
half, and a little): the highest power is replaced by the rest of the
Chebyshev polynomial of its degree, scaled to the interval, until the
polynomial has the degree asked for. The sum of what was dropped bounds the
error of the shortened polynomial on the interval.

    python3 tools/trig-series/trig-series.py

prints each polynomial's bound and its coefficients as C++ hexadecimal
doubles, from the r^3 (sine) or r^2 (cosine) term up.
"""
from fractions import Fraction
import math

HALF_QUARTER = Fraction(7855, 10000)
TAYLOR_TERMS = 31


def chebyshev(n):
    """T_n as its coefficients in powers of x."""
    before, now = [Fraction(1)], [Fraction(0), Fraction(1)]
    if n == 0:
        return before
    for _ in range(n - 1):
        nxt = [Fraction(0)] + [2 * v for v in now]
        for k, v in enumerate(before):
            nxt[k] -= v
        before, now = now, nxt
    return now


def economize(coefs, h, degree):
    """coefs[k] is the coefficient of x^k; returns (shortened, bound)."""
    c = list(coefs)
    bound = Fraction(0)
    while len(c) - 1 > degree:
        n = len(c) - 1
        if c[n] != 0:
            t = chebyshev(n)
            # c_n x^n = s T_n(x/h) - (the lower powers of s T_n(x/h)), |T_n| <= 1
            s = c[n] * h**n / t[n]
            for k in range(n):
                c[k] -= s * t[k] / h**k
            bound += abs(s)
        c.pop()
    return c, bound


def main():
    h = HALF_QUARTER
    taylor_sin = [Fraction(0)] * (TAYLOR_TERMS + 1)
    taylor_cos = [Fraction(0)] * (TAYLOR_TERMS + 1)
    for k in range(TAYLOR_TERMS + 1):
        term = Fraction((-1) ** (k // 2), math.factorial(k))
        (taylor_sin if k % 2 else taylor_cos)[k] = term
    rest = h ** (TAYLOR_TERMS + 1) / math.factorial(TAYLOR_TERMS + 1)
    for name, series, degree, first in (("sin", taylor_sin, 13, 3), ("cos", taylor_cos, 14, 2)):
        c, bound = economize(series, h, degree)
        print(f"{name}, degree {degree}: |error| <= {float(bound + rest):.3g} on |r| <= {float(h)}")
        for k in range(first, degree + 1, 2):
            print(f"    {float(c[k]).hex()},  // r^{k}")


if __name__ == "__main__":
    main()
