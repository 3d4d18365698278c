#!/usr/bin/env python3
"""Exact model of the x87 extended float, for deriving the expected patterns of test tables.

Every value is an exact rational (or an infinity); every operation rounds its exact result to
the nearest extended float, ties to even, with gradual underflow. Nothing here shares code
with the C++ core, so an agreement of the two is evidence, not an echo.

    python3 tools/x87_oracle.py '1e3' '4,7K'    # the pattern of each text as the probe's convert
    >>> from x87_oracle import *; hexof(div(1, add(div(1, 10000), div(1, 4700))))
"""
from fractions import Fraction
import re
import sys

INF = float("inf")
EMIN = -16382          # exponent of the smallest normal, 2^EMIN
MANT = 64              # significand bits, the leading one explicit
EMAX = 16383


def rnd(q):
    """The extended float nearest to q (a Fraction, or an infinity)."""
    if q in (INF, -INF) or q == 0:
        return q
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    e = max(e, EMIN)                       # below EMIN the spacing stays that of denormals
    ulp = Fraction(2) ** (e - MANT + 1)
    n, r = divmod(a, ulp)
    if r * 2 > ulp or (r * 2 == ulp and n % 2):
        n += 1
    v = n * ulp
    if v >= Fraction(2) ** (EMAX + 1):
        return sign * INF
    return sign * v


def add(a, b): return rnd(Fraction(a) + Fraction(b)) if INF not in (abs(a), abs(b)) else a + b
def mul(a, b): return rnd(Fraction(a) * Fraction(b))
def div(a, b): return rnd(Fraction(a) / Fraction(b)) if abs(b) != INF else Fraction(0)


def pow10(k):
    return rnd(Fraction(10) ** k)


def scale(v, n):
    a = abs(n)
    for f in (a % 32, 32 * ((a // 32) % 16), 512 * (a // 512)):
        if f:
            v = mul(v, pow10(f)) if n > 0 else div(v, pow10(f))
    return v


NUMBER = re.compile(r" *([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?\Z")


def accumulate(digits):
    v = Fraction(0)
    for d in digits:
        v = add(mul(v, 10), int(d))
        if abs(v) == INF:
            raise OverflowError("digits")
    return v


def convert(text):
    """(value, negative) of a text of the number form, or None. The digits accumulate as they
    are read, so their overflow comes before a character that does not fit."""
    m = NUMBER.match(text)
    if not m or text.strip(" ") in ("", "+", "-"):
        accumulate(re.match(r" *[+-]?(\d*)", text).group(1))
        return None
    sign, whole, frac, exp = m.group(1), m.group(2), m.group(3) or "", m.group(4) or "0"
    v = accumulate(whole + frac)
    n = int(exp) - len(frac)
    if v != 0:
        v = INF if n >= 5120 else Fraction(0) if n <= -5120 else scale(v, n)
        if v == INF and n < 5120:
            raise OverflowError("scaling")
    return v, sign == "-"


def hexof(v, negative=None):
    """The 80-bit pattern of v as 20 hex digits; negative gives the sign of a zero."""
    neg = (v < 0) if negative is None else negative
    a = abs(v)
    if a == INF:
        se, sig = 0x7FFF, 1 << 63
    elif a == 0:
        se, sig = 0, 0
    else:
        e = a.numerator.bit_length() - a.denominator.bit_length()
        if Fraction(2) ** e > a:
            e -= 1
        if e < EMIN:                       # denormal: exponent field 0, no leading one
            se, sig = 0, int(a / Fraction(2) ** (EMIN - MANT + 1))
        else:
            se, sig = e + 16383, int(a / Fraction(2) ** (e - MANT + 1))
    return "%04x%016x" % (se | (0x8000 if neg else 0), sig)


if __name__ == "__main__":
    for t in sys.argv[1:]:
        c = convert(t)
        print(t, "->", "no number" if c is None else hexof(-c[0] if c[1] else c[0], c[1]))
