"""An independent model of the design engine, written separately from the C++ code.

Python floats are IEEE doubles and every expression below keeps the operation order of the
engine's formulas, so for the same inputs the two must agree bit for bit. The cross-check
compares them on many random cases; a difference points at a formula typed differently in
one of the two.
"""
import math

NAN = float("nan")
GRADES = {  # name: (ft, fc) [kN/m2]
    "C15": (900.0, 7500.0), "C20": (1100.0, 10000.0), "C25": (1300.0, 12500.0),
    "C30": (1500.0, 15000.0), "C35": (1650.0, 17500.0), "C40": (1800.0, 19500.0),
    "C45": (1900.0, 21500.0), "C50": (2000.0, 23500.0), "C55": (2100.0, 25000.0),
    "C60": (2200.0, 26500.0),
}
FORMS = (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16)
INT32_MIN, INT32_MAX = -2**31, 2**31 - 1


def trunc_steps(value, scale, step):
    """trunc(value × scale) × step through a 32-bit integer; NaN where that cannot convert."""
    scaled = value * scale
    if not math.isfinite(scaled) or not (INT32_MIN - 1 < scaled < INT32_MAX + 1):
        return NAN
    return int(scaled) * step  # int() truncates toward zero


def solve_depth(capacity, R, n, a, b, h, c, D, strength, max_iterations=100):
    if not (math.isfinite(R) and R > 0):
        return NAN
    f = lambda x: capacity(n, a, b, h, c, D, x, strength)
    f1, f2 = f(0.1), f(1.0)
    if not (math.isfinite(f1) and math.isfinite(f2)) or f2 == f1:
        return NAN
    trial = 0.1 - ((-0.9 / (f2 - f1)) * (R - f1))
    lo, hi = 0.1, 1.0
    value = f(trial)
    iterations = 0
    while True:
        if not (math.isfinite(trial) and math.isfinite(value)):
            return NAN
        if abs((R - value) / R) < 0.03:
            return trunc_steps(trial, 1000, 0.001)
        if iterations == max_iterations:
            return NAN
        iterations += 1
        if value > R:
            hi = trial
            lo = (trial + lo) * 0.5
        else:
            lo = trial
            hi = (trial + hi) * 0.5
        f_lo, f_hi = f(lo), f(hi)
        if not (math.isfinite(f_lo) and math.isfinite(f_hi)) or f_hi == f_lo:
            return NAN
        trial = (hi - lo) / (f_hi - f_lo) * (R - f_lo) + lo
        value = f(trial)


# --- corner pile -------------------------------------------------------------------------
def _corner_beta(a1, h0):
    limited = h0 if a1 > h0 else a1
    ratio = limited / h0
    if not ratio >= 0.2:
        ratio = 0.2
    return limited, 0.48 / (ratio + 0.2)


CORNER_OFFSETS = {
    4: (0.5, 0.5), 5: (0.707, 0.707), 6: (1.0, 0.5), 7: (0.866, 0.5), 8: (1.0, 0.866),
    9: (1.0, 1.0), 10: (1.0, 0.866), 11: (1.5, 0.866), 12: (1.5, 1.0), 14: (1.0, 1.366),
    16: (1.5, 1.5),
}


def corner_capacity(n, a, b, h, c, D, h0, ft):
    if n == 2:
        a1, beta = _corner_beta(((D - a) - b) * 0.5, h0)
        return beta * (c + c) * ft * h0
    if n == 3:
        a1 = ((D - a) - b) * 0.5
        a1_other = ((D - a) - h) * 0.5
        if a1 < a1_other:
            a1 = a1_other
        a1, beta = _corner_beta(a1, h0)
        c1 = 0.5 * a + 1.732 * c
        return (a1 + 2 * c1) * beta * ft * h0 * 0.5774
    if n in CORNER_OFFSETS:
        kx, ky = CORNER_OFFSETS[n]
        Lx = D if kx == 1.0 else kx * D
        Ly = D if ky == 1.0 else ky * D
    else:
        Lx = Ly = a
    a1x, beta_x = _corner_beta(Lx - (b + a) * 0.5, h0)
    a1y, beta_y = _corner_beta(Ly - (h + a) * 0.5, h0)
    c1 = c + 0.5 * a
    return (beta_x * (c1 + 0.5 * a1y) + beta_y * (c1 + 0.5 * a1x)) * ft * h0


# --- column punching ---------------------------------------------------------------------
def column_capacity(n, a, b, h, c, D, h0, ft):
    tx = lambda X: X - (b + a) * 0.5
    ty = lambda Y: Y - (h + a) * 0.5
    L = ((D - a) - b) * 0.5
    K = ((D - a) - h) * 0.5
    m = lambda t: h0 if t > h0 else t

    def beta(t):
        ratio = m(t) / h0
        if ratio < 0.2:
            ratio = 0.2
        return 0.72 / (ratio + 0.2)

    def P(sx, sy):
        return (beta(sy) * (b + m(sx)) + beta(sx) * (h + m(sy))) * ft * h0

    def smaller(A, B, exists):
        return B if exists and B < A else A

    third, sixth, seventh = 0.3333333333333333, 0.16666666666666666, 0.14285714285714285
    if n == 2:
        return beta(L) * (c + 0.5 * h) * ft * h0
    if n == 3:
        t = K if L < K else L
        return beta(t) * (b + h + 1.5 * (D - a)) * ft * h0 * third
    if n == 7:
        t = D - (a + (b + h) * 0.5) * 0.5
        return beta(t) * (b + h + 3 * D - 1.5 * a) * ft * h0 * sixth
    if n == 4:
        return P(tx(0.5 * D), ty(0.5 * D)) * 0.5
    if n == 5:
        return P(tx(0.707 * D), ty(0.707 * D)) * 0.5
    if n == 6:
        return P(tx(D), ty(0.5 * D)) * third
    if n == 9:
        return P(tx(D), ty(D)) * 0.25
    if n == 8:
        return smaller(P(tx(D), ty(0.866 * D)) * third, P(L, ty(0.866 * D)) * 0.25, L > 0)
    if n == 10:
        return smaller(P(tx(D), ty(0.866 * D)) * 0.25, P(L, ty(0.866 * D)) * 0.2, L > 0)
    if n == 11:
        return smaller(P(tx(1.5 * D), ty(0.866 * D)) * 0.25, P(tx(D), ty(0.866 * D)) * 0.2,
                       tx(D) > 0)
    if n == 12:
        return smaller(P(tx(1.5 * D), ty(D)) * 0.2, P(L, ty(D)) * sixth, L > 0)
    if n in (14, 16):
        x2 = L if L > 0 else L + D
        if n == 14:
            y = K if K > 0 else K + 0.866 * D
            A = P(tx(1.5 * D), ty(1.366 * D)) * 0.2
            B = P(x2, y) * seventh
        else:
            y = K if K > 0 else K + D
            A = P(tx(1.5 * D), ty(1.5 * D)) * sixth
            B = P(x2, y) * 0.125
        return smaller(A, B, L > 0 or K > 0)
    return NAN


# --- shear -------------------------------------------------------------------------------
def shear_capacity(n, a, b, h, c, D, h0, fc):
    tx = lambda X: X - (b + a) * 0.5
    ty = lambda Y: Y - (h + a) * 0.5
    L = ((D - a) - b) * 0.5

    def V(t, W):
        ratio = t / h0
        if ratio < 0.3:
            ratio = 0.3
        if ratio > 3.0:
            ratio = 3.0
        beta = 0.12 / (ratio + 0.3) if ratio < 1.4 else 0.2 / (ratio + 1.5)
        return beta * W * fc * h0

    larger = lambda x, y: y if x < y else x
    third, sixth, seventh = 0.3333333333333333, 0.16666666666666666, 0.14285714285714285
    if n == 2:
        return V(L, 2 * c)
    if n == 3:
        return V(larger(tx(0.5774 * D), ty(0.5774 * D)), (2 * c + 0.77 * a) * 1.155)
    if n == 4:
        return V(larger(tx(0.5 * D), ty(0.5 * D)), D + 2 * c) / 2
    if n == 5:
        return V(larger(tx(0.707 * D), ty(0.707 * D)), 2 * c + 1.414 * D) / 2
    if n == 6:
        return V(tx(D), D + 2 * c) * 0.5
    if n == 7:
        return V(tx(0.866 * D), D + 2.31 * c + 0.577 * a) * 0.5
    if n == 9:
        return V(larger(tx(D), ty(D)), 2 * (D + c)) / 3
    sections = {  # (t, W, multiplier, always)
        8: [(tx(D), 2 * c + 1.732 * D, 0.5, True), (L, 2 * c + 1.732 * D, third, False),
            (ty(0.866 * D), 2 * (D + c), third, False)],
        10: [(tx(D), 2 * c + 1.732 * D, third, True), (L, 2 * c + 1.732 * D, 0.25, False),
             (ty(0.866 * D), 2 * (D + c), third, False)],
        11: [(tx(1.5 * D), 2 * c + 1.732 * D, 0.5, True), (tx(D), 2 * c + 1.732 * D, third, False),
             (L, 2 * c + 1.732 * D, 0.2, False), (ty(0.866 * D), 3 * D + 2 * c, 0.25, False)],
        12: [(tx(1.5 * D), 2 * (D + c), third, True), (L, 2 * (D + c), sixth, False),
             (ty(D), 3 * D + 2 * c, 0.25, False)],
        14: [(tx(D), 2 * c + 2.732 * D, 0.25, True), (L, 2 * c + 2.732 * D, sixth, False),
             (ty(1.366 * D), 2 * (D + c), third, False), (ty(0.5 * D), 3 * D + 2 * c, seventh, False)],
        16: [(tx(1.5 * D), 3 * D + 2 * c, 0.25, True), (L, 3 * D + 2 * c, 0.125, False),
             (ty(1.5 * D), 3 * D + 2 * c, 0.25, False), (ty(0.5 * D), 3 * D + 2 * c, 0.125, False)],
    }.get(n)
    if sections is None:
        return NAN
    best = None
    for t, W, multiplier, always in sections:
        if always or t > 0:
            value = V(t, W) * multiplier
            if best is None or value < best:
                best = value
    return best


# --- reinforcement -----------------------------------------------------------------------
def _moments(R, n, b, h, D):
    if n == 2:
        return (D - b) * 0.5 * R, 0.0
    if n == 3:
        T = 0.5774 * D - 0.5 * h
        return (D - b) * R * 0.5 - 0.289 * T * R, T * R * 0.5773672055427251
    if n == 4:
        return 2 * (0.5 * D - 0.5 * b) * R, 2 * (0.5 * D - 0.5 * h) * R
    if n == 5:
        return 2 * (0.707 * D - 0.5 * b) * R, 2 * (0.707 * D - 0.5 * h) * R
    if n == 6:
        return 2 * (D - 0.5 * b) * R, 1.5 * (D - h) * R
    if n == 7:
        mx = (2 * D - 1.5 * b) * R if D > b else (D - 0.5 * b) * R
        return mx, 2 * (0.866 * D - 0.5 * h) * R
    if n == 8:
        mx = (2.5 * D - 1.5 * b) * R if D > b else 2 * (D - 0.5 * b) * R
        return mx, 3 * (0.866 * D - 0.5 * h) * R
    if n == 9:
        return 3 * (D - 0.5 * b) * R, 3 * (D - 0.5 * h) * R
    if n == 10:
        mx = 4 * (D - 0.5 * b) * R if D > b else (3.5 * D - 1.5 * b) * R
        return mx, 3 * (0.866 * D - 0.5 * h) * R
    if n == 11:
        mx = 5 * (D - 0.5 * b) * R if D > b else (4 * D - 1.5 * b) * R
        return mx, 4 * (0.866 * D - 0.5 * h) * R
    if n == 12:
        mx = 6 * (D - 0.5 * b) * R if D > b else 3 * (1.5 * D - 0.5 * b) * R
        return mx, 4 * (D - 0.5 * h) * R
    if n == 14:
        mx = 6 * (D - 0.5 * b) * R if D > b else 2 * ((1.5 * D - 0.5 * b) + (D - 0.5 * b)) * R
        my = ((4 * (0.5 * D - 0.5 * h) + 3 * (1.366 * D - 0.5 * h)) * R if D > h
              else 3 * (1.366 * D - 0.5 * h) * R)
        return mx, my
    if n == 16:
        mx = 8 * (D - 0.5 * b) * R if D > b else 4 * (1.5 * D - 0.5 * b) * R
        my = 8 * (D - 0.5 * h) * R if D > h else 4 * (1.5 * D - 0.5 * h) * R
        return mx, my
    return n * (D - 0.5 * b) * R, n * (D - 0.5 * h) * R


def cap_steel(R, n, b, h, D, h0):
    if not (math.isfinite(h0) and h0 > 0):
        return NAN, NAN
    mx, my = _moments(R, n, b, h, D)
    divisor = 0.279 * h0
    return trunc_steps(mx / divisor, 10, 0.1), trunc_steps(my / divisor, 10, 0.1)


def calculate(pile, n, grade, d, D_ratio, c_ratio, b, h, R):
    """The six results (h0 corner, column, shear, selected, Asx, Asy) of one case."""
    a = d * 0.8 if pile == "round" else d
    D = d * D_ratio
    c = c_ratio * d
    ft, fc = GRADES[grade]
    corner = solve_depth(corner_capacity, R, n, a, b, h, c, D, ft)
    column = solve_depth(column_capacity, R, n, a, b, h, c, D, ft)
    shear = solve_depth(shear_capacity, R, n, a, b, h, c, D, fc)
    if math.isnan(corner) or math.isnan(column) or math.isnan(shear):
        return corner, column, shear, NAN, NAN, NAN
    selected = corner
    if corner < column:
        selected = column
    if shear > selected:
        selected = shear
    asx, asy = cap_steel(R, n, b, h, D, selected)
    return corner, column, shear, selected, asx, asy
