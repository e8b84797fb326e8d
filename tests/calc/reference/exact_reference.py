#!/usr/bin/env python3
"""Checks the calculation core against an exact reference on random inputs.

The reference works with exact rationals: it reads entry texts by the
grammar of the entry boxes, rounds to the 80-bit extended and the double
format by hand (round to nearest, ties to even, subnormals, overflow), and
writes result texts from the exact binary value. Every answer of the probe,
the last bit and the failure class included, must equal the reference's.

usage: exact_reference.py [--run-under COMMAND] PROBE [CASES] [SEED]

COMMAND runs the probe: an emulator with its options, split as a shell
would, for a probe built for another machine ("qemu-aarch64").
"""

import random
import shlex
import subprocess
import sys
from fractions import Fraction

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)

EXT = dict(bits=64, emin=-16382, emax=16383)
DBL = dict(bits=53, emin=-1022, emax=1023)


class Overflow(Exception):
    pass


def floor_log2(x):
    """Largest e with 2**e <= x, for a positive rational x."""
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    elif Fraction(2) ** (e + 1) <= x:
        e += 1
    return e


def round_to(x, fmt):
    """x rounded to the format, to nearest with ties to even; raises Overflow."""
    if x == 0:
        return x
    sign = -1 if x < 0 else 1
    m = abs(x)
    e = max(floor_log2(m), fmt["emin"])
    quantum = Fraction(2) ** (e - fmt["bits"] + 1)
    q, r = divmod(m, quantum)
    q = int(q)
    if r * 2 > quantum or (r * 2 == quantum and q % 2 == 1):
        q += 1
    result = q * quantum
    if result >= Fraction(2) ** (fmt["emax"] + 1):
        raise Overflow()
    return sign * result


def max_finite(fmt):
    return (2 ** fmt["bits"] - 1) * Fraction(2) ** (fmt["emax"] - fmt["bits"] + 1)


# ---------------------------------------------------------------- entry texts

class NotANumber(Exception):
    pass


def parse_entry(text, mark):
    """(exact value or None for a signed zero, negative) of an entry text."""
    s = text
    i = 0
    n = len(s)
    while i < n and s[i] == " ":
        i += 1
    negative = False
    if i < n and s[i] in "+-":
        negative = s[i] == "-"
        i += 1
    start = i
    int_digits = ""
    while i < n and "0" <= s[i] <= "9":
        int_digits += s[i]
        i += 1
    frac_digits = ""
    if i < n and s[i] == mark:
        i += 1
        while i < n and "0" <= s[i] <= "9":
            frac_digits += s[i]
            i += 1
    if i == start:
        raise NotANumber()
    exponent = 0
    if i < n and s[i] in "eE":
        i += 1
        exp_negative = False
        if i < n and s[i] in "+-":
            exp_negative = s[i] == "-"
            i += 1
        while i < n and "0" <= s[i] <= "9":
            exponent = exponent * 10 + int(s[i])
            i += 1
            if exponent >= 500:
                break
        if exp_negative:
            exponent = -exponent
    while i < n and s[i] == " ":
        i += 1
    if i != n:
        raise NotANumber()
    whole = int(int_digits + frac_digits) if int_digits + frac_digits else 0
    try:
        round_to(Fraction(whole), EXT)
    except Overflow:
        raise NotANumber()
    value = Fraction(whole) * Fraction(10) ** (exponent - len(frac_digits))
    try:
        rounded = round_to(value, EXT)
    except Overflow:
        raise NotANumber()
    return rounded, negative


def ref_parse(text, mark):
    value, negative = parse_entry(text, mark)
    return (-value if negative else value), negative and value == 0


# --------------------------------------------------------------- result texts

def eighteen_digits(m):
    """(18-digit integer D, exponent E) with m ~ D * 10**(E-17), ties to even."""
    e = (floor_log2(m) * 30103) // 100000  # an estimate of floor(log10 m), then exact
    while Fraction(10) ** e > m:
        e -= 1
    while Fraction(10) ** (e + 1) <= m:
        e += 1
    scaled = m / Fraction(10) ** (e - 17)
    d, r = divmod(scaled, 1)
    d = int(d)
    if r > Fraction(1, 2) or (r == Fraction(1, 2) and d % 2 == 1):
        d += 1
    if d == 10 ** 18:
        d //= 10
        e += 1
    return d, e


def keep_half_up(d, e, keep):
    """Digits kept of the 18-digit d (exponent e), rounded half up: (int K, count, e)."""
    if keep >= 18:
        return d, 18, e
    if keep < 0:
        return 0, 0, e
    q, r = divmod(d, 10 ** (18 - keep))
    if r >= 5 * 10 ** (17 - keep):
        q += 1
        if q == 10 ** keep:
            return 1, 1, e + 1
    return q, keep, e


def digit_string(k, count):
    s = str(k).rjust(count, "0") if count > 0 else ""
    return s.rstrip("0")


def ref_format_result(x, mark):
    if x == 0:
        return "0" + mark + "0"
    d, e = eighteen_digits(abs(x))
    k, count, e = keep_half_up(d, e, min(e + 2, 8))
    digits = digit_string(k, count)
    if not digits:
        return "0" + mark + "0"
    sign = "-" if x < 0 else ""
    if e >= 8:
        rest = mark + digits[1:] if len(digits) > 1 else ""
        return sign + digits[0] + rest + "E" + str(e)
    # fixed point: the value to one decimal, as an integer count of tenths
    tenths = int(digits) * 10 ** (e + 2 - len(digits)) if e + 2 >= len(digits) else None
    assert tenths is not None
    whole, tenth = divmod(tenths, 10)
    return sign + str(whole) + mark + str(tenth)


def ref_format_factor(x, mark):
    if x == 0:
        return "0"
    d, e = eighteen_digits(abs(x))
    k, count, e = keep_half_up(d, e, 15)
    digits = digit_string(k, count)
    sign = "-" if x < 0 else ""
    E = e + 1
    if -3 <= E <= 15:
        if E > 0:
            head = digits[:E].ljust(E, "0")
            tail = digits[E:]
            return sign + head + (mark + tail if tail else "")
        return sign + "0" + mark + "0" * (-E) + digits
    rest = mark + digits[1:] if len(digits) > 1 else ""
    return sign + digits[0] + rest + "E" + str(e)


# ------------------------------------------------------------------- the model

def ref_g1(texts, mark):
    fields = []
    for index, text in enumerate(texts):
        value, negative = parse_entry(text, mark)  # raises NotANumber
        x = -value if negative else value
        if index in (0, 1, 4):
            x = round_to(x / 1000, EXT)
        x = round_to(x, DBL)  # raises Overflow
        fields.append((x, negative and x == 0))
    h, w, p, yf, s = (f[0] for f in fields)
    t = round_to(h * w, EXT)
    t = round_to(t * p, EXT)
    t = round_to(t * yf, EXT)
    if s == 0:
        return "EInvalidOp" if t == 0 else "EZeroDivide"
    return round_to(round_to(t / s, EXT), DBL)


def ref_g(v, cosine):
    return round_to(v / cosine, EXT)


# ------------------------------------------------------------ number transport

def write_number(x, negative_zero=False):
    if x == 0:
        return ("- 0 0" if negative_zero else "+ 0 0")
    sign = "-" if x < 0 else "+"
    m = abs(x)
    e = floor_log2(m) - 63
    sig = m / Fraction(2) ** e
    assert sig.denominator == 1
    return f"{sign} {sig.numerator} {e}"


def hex_text(t):
    return t.encode("utf-8").hex() or "-"


def random_extended(rng):
    kind = rng.random()
    if kind < 0.4:
        e = rng.randint(-40, 40)
    elif kind < 0.7:
        e = rng.randint(-1100, 1100)
    elif kind < 0.9:
        e = rng.randint(-16445, 16383)
    else:
        e = rng.choice([-16445, -16420, -16383, -16382, 16320, 16383, -1074, 1023])
    sig = rng.getrandbits(64) | (1 << 63)
    x = Fraction(sig) * Fraction(2) ** (e - 63)
    x = round_to(x, EXT) if abs(x) < max_finite(EXT) else max_finite(EXT)
    if x == 0:
        x = Fraction(2) ** -16445
    return -x if rng.random() < 0.5 else x


def random_result_value(rng):
    """Values where the one-decimal rounding is delicate."""
    kind = rng.random()
    if kind < 0.15:  # next to a power of ten, where the digit count changes
        x = Fraction(10) ** rng.randint(-4, 20) * (1 + Fraction(rng.randint(-40, 40), 10 ** rng.randint(16, 21)))
        x = round_to(x, EXT)
    elif kind < 0.5:
        tenths = rng.randint(0, 10 ** rng.randint(1, 10))
        x = Fraction(2 * tenths + 1, 20) + Fraction(rng.randint(-5, 5), 10 ** rng.randint(12, 22))
        x = round_to(x, DBL if rng.random() < 0.5 else EXT)
    else:
        x = random_extended(rng)
    return -x if rng.random() < 0.3 else x


def random_digits(rng, lo, hi):
    return "".join(rng.choice("0123456789") for _ in range(rng.randint(lo, hi)))


def random_text(rng, mark):
    parts = [" " * rng.choice([0, 0, 0, 1, 2])]
    parts.append(rng.choice(["", "", "", "-", "+"]))
    long_number = rng.random() < 0.05
    parts.append(random_digits(rng, 0, 60 if long_number else 8))
    if rng.random() < 0.6:
        parts.append(rng.choice([mark, mark, mark, mark, ".", ","]))
        parts.append(random_digits(rng, 0, 60 if long_number else 10))
    if rng.random() < 0.4:
        parts.append(rng.choice("eE"))
        parts.append(rng.choice(["", "", "-", "+"]))
        parts.append(rng.choice(["0" * rng.randint(0, 3), ""]) +
                     random_digits(rng, 0, rng.choice([1, 2, 3, 3, 4, 5])))
    parts.append(" " * rng.choice([0, 0, 0, 1]))
    text = "".join(parts)
    if rng.random() < 0.05 and text:
        pos = rng.randint(0, len(text))
        text = text[:pos] + rng.choice(["x", "\t", "\u00a0", "б", " ", "-", "e", mark]) + text[pos:]
    return text


def random_entry(rng, mark):
    kind = rng.random()
    if kind < 0.6:
        whole = str(rng.randint(-50, 3000))
        if rng.random() < 0.5:
            whole += mark + random_digits(rng, 1, 4)
        return whole
    if kind < 0.75:
        return rng.choice(["0", "-0", mark, "0e5"])
    if kind < 0.9:
        return "1e" + str(rng.randint(-400, 400))
    return random_text(rng, mark)


def main():
    args = sys.argv[1:]
    run_under = []
    if args[:1] == ["--run-under"]:
        run_under = shlex.split(args[1])
        args = args[2:]
    probe = args[0]
    cases = int(args[1]) if len(args) > 1 else 20000
    seed = int(args[2]) if len(args) > 2 else 20261216
    rng = random.Random(seed)

    questions, expected = [], []
    for i in range(cases):
        mark = "," if i % 3 == 0 else "."
        kind = i % 5
        if kind == 0:
            text = random_text(rng, mark)
            questions.append(f"P {mark} {hex_text(text)}")
            try:
                value, negative_zero = ref_parse(text, mark)
                expected.append("V " + write_number(value, negative_zero))
            except NotANumber:
                message = f"'{text}' is not a valid floating point value"
                expected.append("E EConvertError " + hex_text(message))
        elif kind == 1:
            x = random_result_value(rng)
            questions.append(f"R {mark} {write_number(x)}")
            expected.append("T " + ref_format_result(x, mark))
        elif kind == 2:
            x = random_extended(rng)
            questions.append(f"F {mark} {write_number(x)}")
            expected.append("T " + ref_format_factor(x, mark))
        elif kind == 3:
            texts = [random_entry(rng, mark) for _ in range(5)]
            questions.append(f"G1 {mark} " + " ".join(hex_text(t) for t in texts))
            try:
                g1 = ref_g1(texts, mark)
                if isinstance(g1, str):
                    messages = {"EInvalidOp": "Invalid floating point operation",
                                "EZeroDivide": "Floating point division by zero"}
                    expected.append(f"E {g1} " + hex_text(messages[g1]))
                else:
                    expected.append("V " + write_number(g1))
            except NotANumber:
                bad = next(t for t in texts if not _parses(t, mark))
                message = f"'{bad}' is not a valid floating point value"
                expected.append("E EConvertError " + hex_text(message))
            except Overflow:
                expected.append("E EOverflow " + hex_text("Floating point overflow"))
        else:
            v = random_extended(rng)
            cosine = rng.choice([0.966, 0.94, 0.906, 0.866, 0.819, 0.766, 0.707, 0.643, 0.574])
            c = Fraction(cosine)
            questions.append(f"G {write_number(v)} {write_number(c)}")
            try:
                expected.append("V " + write_number(ref_g(v, c)))
            except Overflow:
                expected.append("E EOverflow " + hex_text("Floating point overflow"))

    answers = subprocess.run(run_under + [probe], input="\n".join(questions) + "\n", capture_output=True,
                             text=True, check=True).stdout.splitlines()
    failures = 0
    for question, want, got in zip(questions, expected, answers):
        if question.startswith("G") and got == "V - 0 0":
            got = "V + 0 0"  # the sign of a zero result is not modelled; both show as zero
        if want != got:
            failures += 1
            if failures <= 20:
                print(f"MISMATCH {question}\n  reference {want}\n  probe     {got}")
    if len(answers) != len(questions):
        print(f"probe answered {len(answers)} of {len(questions)} questions")
        failures += 1
    print(f"{len(questions) - failures} passed, {failures} failed")
    return 1 if failures else 0


def _parses(text, mark):
    try:
        parse_entry(text, mark)
        return True
    except NotANumber:
        return False


if __name__ == "__main__":
    sys.exit(main())
