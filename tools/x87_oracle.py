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


def fromhex(pattern):
    """(value, negative) of a canonical 80-bit pattern of 20 hex digits; NaNs are None."""
    se, sig = int(pattern[:4], 16), int(pattern[4:], 16)
    e, neg = se & 0x7FFF, bool(se & 0x8000)
    if e == 0x7FFF:
        v = INF if sig == 1 << 63 else None
    else:
        v = Fraction(sig) * Fraction(2) ** (max(e - 16383, EMIN) - MANT + 1)
    return (v if v is None or not neg else -v), neg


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



def binexp(a):
    """e with 2^e <= a < 2^(e+1), for a > 0."""
    e = a.numerator.bit_length() - a.denominator.bit_length()
    return e - 1 if Fraction(2) ** e > a else e


def decimal_scale(a):
    """(k, m) with a = m * 10^k and 1 <= m < 16, by the repeated estimate e * 19728 / 65536."""
    k, m = 0, a
    if m >= 10:
        while True:
            d = binexp(m) * 19728 // 65536
            if d == 0:
                break
            k, m = k + d, scale(m, -d)
    return k, m


def number_text(v, negative=None):
    """The number text with three decimals, step by step from its definition."""
    neg = (v < 0) if negative is None else negative
    if abs(v) == INF:
        return "-Inf" if neg else "+Inf"
    k, m = decimal_scale(abs(Fraction(v)))
    y = mul(m, 10 ** 17)
    y = int(y) + (1 if y - int(y) > Fraction(1, 2) or (y - int(y) == Fraction(1, 2) and int(y) % 2) else 0)
    lead = "0"
    if y >= 10 ** 18:
        lead, y = "1", y - 10 ** 18
    D = "%018d" % y
    if k > 35:
        two = (lead + D)[:3] if lead == "1" else D[:3]
        first = int(two[:2]) + (two[2] >= "5")
        exponent = k + (lead == "1")
        if first == 100:
            first, exponent = 10, exponent + 1
        return ("-" if neg else " ") + "%d.%dE+%04d" % (first // 10, first % 10, exponent)
    n = k + 4
    if n >= 18:
        string = D + "0" * (n - 18)
    else:
        string = D[:n]
        if D[n] >= "5":
            up = str(int(lead + string) + 1).zfill(n + 1)
            lead, string = up[0], up[1:]
    integer = lead + string[:k + 1] if lead != "0" else string[:k + 1]
    return ("-" if neg else "") + integer + "." + string[k + 1:]

if __name__ == "__main__":
    for t in sys.argv[1:]:
        c = convert(t)
        print(t, "->", "no number" if c is None else hexof(-c[0] if c[1] else c[0], c[1]))
