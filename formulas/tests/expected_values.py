#!/usr/bin/env python3
"""Independent evaluation of the grounder formulas for the formula tests.

Each function evaluates one procedure step by step, written from the
engineering formulas (not from the C++ code), and prints the intermediate
values and the results with 17 significant digits. The chains in wells and
the extended grounder in wells are evaluated with 40-digit decimals, rounding
to 64-bit floats where the program holds a value in 64 bits.

Run: python3 expected_values.py
"""
import math
from decimal import Decimal, getcontext

getcontext().prec = 40
ln = math.log
sqrt = math.sqrt


def show(name, **values):
    print(name)
    for k, v in values.items():
        print(f"    {k} = {float(v)!r}")


# ----------------------------------------------------------------- QFS
QFS_VA = {23: dict(dL=0.1, k0=0.0037, x=0.05, c1=2.56, c2=1.6, c3=0.8, k=0.32, kT=70.84),
          43: dict(dL=0.3, k0=0.0071, x=0.08, c1=1.96, c2=1.4, c3=0.6, k=0.31, kT=132.44)}
QFS_HA = {23: dict(e1=0.1, e2=0.0, t0=0.078, k=0.32, kT=70.84, lg=1.66),
          43: dict(e1=0.3, e2=0.2, t0=0.055, k=0.31, kT=132.44, lg=1.55)}
QFS_LOCAL = {(23, 'V'): (0.8, 1.325, 59.1, 0.15), (23, 'H'): (None, 1.325, 59.1, 1.6),
             (43, 'V'): (0.7, 1.262, 110.4, 0.15), (43, 'H'): (None, 1.262, 110.4, 1.5)}


def qfs_vert_activator(t, h, d, p, lc, n, I, a):
    c = QFS_VA[t]
    D = d + 0.05
    Lc = lc + c['dL']
    V = (D ** 2 * 0.785 * Lc - c['k0']) * n
    M = 800 * V
    first = 0.05 * ln(D / c['x']) / p + ln((sqrt(16 * h ** 2 + c['c1']) + c['c2']) / (4 * h)) \
        + ln(2 * Lc / D)
    second = 0.5 * ln((4 * h + c['c3']) / (4 * h - c['c3'])) + c['k'] * p / (ln(2 * a) * n)
    R = first * second
    T = c['kT'] * n / ((6 * n + I) * 0.3)
    L = d * n + (n - 1) * a
    show(f"QFS{t} vert activator h={h} d={d} p={p} lc={lc} n={n} I={I} a={a}",
         D=D, Lc=Lc, first=first, second=second, R=R, T=T, L=L, V=V, M=M)


def qfs_horz_activator(t, h, p, n, Hf, Wf, Lf, I, a):
    c = QFS_HA[t]
    B = ln((sqrt(16 * h ** 2 + (Lf + c['e1']) ** 2) + (Lf + c['e1'])) / (4 * h)) \
        + ln(2 * (Lf + c['e2']) / (0.8 * sqrt(Hf * Wf))) + c['t0'] / p
    R = B * c['k'] * p / (ln(2 * a) * n)
    T = c['kT'] * n / ((6 * n + I) * 0.3)
    L = c['lg'] * n + (n - 1) * a
    show(f"QFS{t} horz activator h={h} p={p} n={n} Hf={Hf} Wf={Wf} Lf={Lf} I={I} a={a}",
         B=B, R=R, T=T, L=L)


def local_soil(label, consts, vertical, h, p, n, I, a):
    g, kR, kT, lg = consts
    G = (4 * h + g) / (4 * h - g) if vertical else (h + 0.1) / (h - 0.1)
    R = 0.5 * ln(G) + kR * p / (ln(2 * a) * n)
    T = kT * n / I
    L = lg * n + (n - 1) * a
    show(f"{label} h={h} p={p} n={n} I={I} a={a}", G=G, R=R, T=T, L=L)


# ----------------------------------------------------------------- QNC, QLCS
QNC = dict(kr=0.49, d=0.7, c=2.25, e=1.5, m=0.036, s=2.32, w=1.85)
QLCS = dict(kr=0.745, d=0.9, c=1.85, e=1.36, m=0.069, s=2.612, w=1.85)


def complete_surface(model, vertical, h, p, n, I, a):
    c = QNC if model == 'QNC' else QLCS
    A = c['kr'] * p / (n * ln(2 * a))
    if vertical:
        A = A + 0.5 * ln((4 * h + c['d']) / (4 * h - c['d']))
    B = ln((sqrt(16 * h ** 2 + c['c']) + c['e']) / (4 * h)) + c['s'] + c['m'] / p
    R = A * B
    T = 16.632 * n / (0.02 * (12 * n + I)) if model == 'QNC' else 196.2 * n / I
    L = 0.25 * n + (n - 1) * a if vertical else 1.85 * n + (n - 1) * a
    show(f"{model} {'vertical' if vertical else 'horizontal'} h={h} p={p} n={n} I={I} a={a}",
         A=A, B=B, R=R, T=T, L=L)


# ----------------------------------------------------------------- QNS, QLS
QN = {'QNS': dict(kV=0.715, k0=0.0022, kE=1.099, x=0.06, c1=0.828, c2=0.91, y=1.82, y2=2.28,
                  c3=0.4, k=0.565, kT=138.6, lg=0.91),
      'QLS': dict(kV=1.289, k0=0.0005, kE=0.609, x=0.02, c1=2.69, c2=1.64, y=3.28, y2=4.11,
                  c3=0.8, k=0.745, kT=180.1, lg=1.64)}
QN_LOCAL = {('QNS', 'V'): (0.4, 2.385, 138.6, 0.15), ('QNS', 'H'): (None, 2.385, 138.6, 1.0),
            ('QLS', 'V'): (0.8, 3.281, 180.1, 0.15), ('QLS', 'H'): (None, 3.281, 180.1, 1.6)}


def qn_vert_activator(model, h, d, p, n, I, a):
    c = QN[model]
    V = (d ** 2 * c['kV'] - c['k0']) * n
    M = 800 * V
    first = 0.05 * ln(d / c['x']) / p + ln((sqrt(16 * h ** 2 + c['c1']) + c['c2']) / (4 * h)) \
        + ln(c['y'] / d)
    second = 0.5 * ln((4 * h + c['c3']) / (4 * h - c['c3'])) + c['k'] * p / (ln(2 * a) * n)
    R = first * second
    T = c['kT'] * n / I
    L = d * n + (n - 1) * a
    show(f"{model} vert activator h={h} d={d} p={p} n={n} I={I} a={a}",
         first=first, second=second, R=R, T=T, L=L, V=V, M=M)


def qn_horz_activator(model, h, p, n, v, I, a):
    c = QN[model]
    De = sqrt(c['kE'] * v)
    B = 0.05 * ln(De / c['x']) / p + ln((sqrt(16 * h ** 2 + c['c1']) + c['c2']) / (4 * h)) \
        + ln(c['y2'] / De)
    R = B * c['k'] * p / (ln(2 * a) * n)
    T = c['kT'] * n / I
    L = c['lg'] * n + (n - 1) * a
    show(f"{model} horz activator h={h} p={p} n={n} v={v} I={I} a={a}", De=De, B=B, R=R, T=T, L=L)


# ----------------------------------------------------------------- QFD, QFDB, QLCD
DEEP_LOCAL = {'QFD': (0.046, 3.13, 6.25, 123.51, 5.127, 441.6, 0.15),
              'QFDB': (0.184, 0.87, 1.73, 30.875, 5.147, 110.4, 0.15)}
DEEP_ACT = {'QFD': (3.12, 7.25, 156.25, 0.05, 12500, 0.04, 1.09, 529.76, 42, 0.042025, 6.25),
            'QFDB': (0.87, 2.73, 43.25, 0.18, 3460, 0.13, 0.99, 132.44, 10.5, 0.0169, 1.75)}


def deep_local(model, hc, pg, ne, nc, ia, la):
    c1, c2, c3, c4, c5, c6, c7 = DEEP_LOCAL[model]
    A = c1 * pg / (ln(2 * la) * nc * ne)
    u = 2 * (hc - c2 * ne)
    B = ln((u + c3 * ne) / (u - c3 * ne))
    C = ln(c4 * ne)
    R = (C + B) * A * c5
    T = c6 * nc * ne / ia
    L = c7 * nc + (nc - 1) * la
    show(f"{model} local hc={hc} pg={pg} ne={ne} nc={nc} ia={ia} la={la}",
         A=A, u=u, B=B, C=C, R=R, T=T, L=L)


def deep_activator(model, hc, dc, pg, ne, nc, ia, la):
    q1, q2, q3, q4, q5, q6, q7, q8, q9, q10, q11 = DEEP_ACT[model]
    D = 1000 * dc
    t = hc - q1 * ne
    L = ln((t + q2) / (t - q2)) + ln(q3 * ne)
    A = L * q4 * pg / (nc * ne)
    F = math.exp(ln(q5 * ne / D) * (pg / ne) * q6)
    AF = A * F
    R = (q7 / math.exp(0.001 * D)) * AF / (A + F)
    T = q8 * ne * nc / ((q9 * ne * nc + ia) * 0.3)
    d = D / 1000
    V = (d ** 2 + (d ** 2 - q10) * q11 * ne) * 0.942 * nc
    M = 800 * V
    Len = 0.0 if la == 0 else d * nc + (nc - 1) * la
    show(f"{model} activator hc={hc} dc={dc} pg={pg} ne={ne} nc={nc} ia={ia} la={la}",
         D=D, t=t, L=L, A=A, F=F, AF=AF, R=R, T=T, Len=Len, V=V, M=M)


def complete_deep(model, hc, pg, ne, nc, ia, la):
    p1, p2, p3, p4 = {'QFCD': (43.25, 0.18, 132.44, 0.2), 'QNCD': (24.32, 0.32, 16.632, 0.02)}[model]
    t = hc - 0.87 * ne
    L = ln((t + 1.73) / (t - 1.73)) + ln(p1 * ne)
    A = L * p2 * pg / (nc * ne)
    F = math.exp(ln(21.63 * ne) * (pg / ne) * 0.13)
    AF = A * F
    R = 0.71 * AF / (A + F)
    T = p3 * ne * nc / ((12 * ne * nc + ia) * p4)
    Len = 0.21 * nc + (nc - 1) * la
    show(f"{model} hc={hc} pg={pg} ne={ne} nc={nc} ia={ia} la={la}",
         t=t, L=L, A=A, F=F, AF=AF, R=R, T=T, Len=Len)


def qlcd(hc, pg, ne, nc, ia, la):
    A = 0.216 * pg / (ln(2 * la) * nc * ne)
    u = 2 * (hc - 0.87 * ne)
    B = ln((u + 1.73 * ne) / (u - 1.73 * ne))
    C = ln(105.505 * ne)
    K = (C + B) * A * 0.561
    R = K * (ln(21.625 * ne) + 0.062 / pg)
    T = 191 * nc * ne / ia
    Len = 0.21 * nc + (nc - 1) * la
    show(f"QLCD hc={hc} pg={pg} ne={ne} nc={nc} ia={ia} la={la}",
         A=A, u=u, B=B, C=C, K=K, R=R, T=T, Len=Len)


# ----------------------------------------------------------------- QND, QLD, QE (extended)
def X(v):
    return Decimal(repr(v)) if isinstance(v, float) else Decimal(v)


def held(v):
    """Round a decimal to a 64-bit float and back, as the program holds it."""
    return Decimal(float(v))


def dln(v):
    if v <= 0:
        raise ValueError("log of a non-positive number")
    return v.ln()


CHAIN = {'QND': dict(fill='1.78', act='0.78', chain='2.78', eS='0.58', eB='0.61', x1='33.3',
                     cx='0.06', cq='0.735', oy='0.016', oq='0.785', kT='138.6'),
         'QLD': dict(fill='2.25', act='1.25', chain='3.25', eS='1.06', eB='1.07', x1='100.1',
                     cx='0.02', cq='1.468', oy='0.051', oq='1.225', kT='180.1')}


def chain_closed(model, ne, nei, me, hc, dc, s, pg, nc, I, a):
    c = {k: Decimal(v) for k, v in CHAIN[model].items()}
    ne, nei, me, hc, dc, s, pg, nc, I, a = map(X, (ne, nei, me, hc, dc, s, pg, nc, I, a))
    L0 = (ne * nei - 1) * me
    Lc = held(L0 + c['fill'])
    r = (dc - 2 * s) * Decimal('0.001')
    if model == 'QND':
        V = (r ** 2 * Decimal('0.785') * Lc - ne * (Decimal('0.002') * nei + Decimal('0.0002'))) * nc
    else:
        V = (r ** 2 * Decimal('0.785') * Lc - ne * nei * Decimal('0.0004')) * nc
    V = held(V)
    M = Decimal('0.8') * V
    La = L0 + c['act']
    C = 2 * hc - Decimal('0.5') * La
    D = Decimal('0.5') * dln((C + La) / (C - La))
    E = c['eS'] * (nei - 1) + c['eB']
    X1 = held(D + dln(c['x1'] * ne * E))
    Y = (Decimal('0.06') / pg) * dln(r / c['cx']) + dln((2 * La + 1) / r)
    W = held(Y * (Decimal('0.159') * pg * X1 / (ne * E)))
    Q = Decimal('0.227') * pg * c['cq'] / (dln(2 * a) * nc * Lc)
    Mw = 2 * (hc - Decimal('0.5') * Lc)
    R = dln(W) * Q * (dln(2000 * Lc / dc) + Decimal('0.5') * dln((Mw + Lc) / (Mw - Lc)))
    T = c['kT'] * nc * ne * nei / I
    Len = Decimal('2.5') * dc * nc / 1000 + (nc - 1) * a
    show(f"{model} closed ne={ne} nei={nei} me={me} hc={hc} dc={dc} s={s} pg={pg} nc={nc} I={I} a={a}",
         L0=L0, Lc=Lc, r=r, La=La, C=C, D=D, E=E, X1=X1, Y=Y, W=W, Q=Q, M=Mw,
         R=R, T=T, Len=Len, Vkma=V, Mkma=M)


def chain_open(model, ne, nei, me, hc, dc, pg, nc, I, a):
    c = {k: Decimal(v) for k, v in CHAIN[model].items()}
    ne, nei, me, hc, dc, pg, nc, I, a = map(X, (ne, nei, me, hc, dc, pg, nc, I, a))
    L0 = (ne * nei - 1) * me
    Lg = held(L0 + c['chain'])
    Vk = Lg
    Mk = (hc - Lg) * -1
    La = L0 + c['act']
    C = 2 * hc - Decimal('0.5') * La
    D = Decimal('0.5') * dln((C + La) / (C - La))
    E = c['eS'] * (nei - 1) + c['eB']
    X1 = held(D + dln(c['x1'] * ne * E))
    Y = (Decimal('0.01') / pg) * dln(c['oy'] * dc) + dln((2 * La + 1) / (Decimal('0.001') * dc))
    W = held(Y * (Decimal('0.159') * pg * X1 / (ne * E)))
    Q = Decimal('0.159') * pg * c['oq'] / (dln(2 * a) * nc * Lg)
    Mw = 2 * (hc - Decimal('0.5') * Lg)
    R = dln(W) * Q * (dln(2000 * Lg / dc) + Decimal('0.5') * dln((Mw + Lg) / (Mw - Lg)))
    T = c['kT'] * nc * ne * nei / I
    Len = Decimal('2.5') * dc * nc / 1000 + (nc - 1) * a
    show(f"{model} open ne={ne} nei={nei} me={me} hc={hc} dc={dc} pg={pg} nc={nc} I={I} a={a}",
         L0=L0, Lg=Lg, La=La, C=C, D=D, E=E, X1=X1, Y=Y, W=W, Q=Q, M=Mw,
         R=R, T=T, Len=Len, Vkma=Vk, Mkma=Mk)


def qe_vertical(ne, le, hc, dc, s, pg, nc, I, a):
    ne, le, hc, dc, s, pg, nc, I, a = map(X, (ne, le, hc, dc, s, pg, nc, I, a))
    Lc = held((le + Decimal('2.5')) * ne)
    r = (dc - 2 * s) * Decimal('0.001')
    V = held(r ** 2 * Decimal('0.785') * Lc * nc - ne * le * Decimal('0.0018'))
    M = Decimal('0.8') * V
    Lp = ne * (le + 2)
    Lm = ne * (le - 2)
    C = 2 * hc - Decimal('0.5') * Lp
    D = Decimal('0.5') * dln((C + Lp) / (C - Lm))
    X1 = held(D + dln(Decimal('1250.1') * Lp))
    Y = (Decimal('0.06') / pg) * dln(r / Decimal('0.0015')) + dln(2 * Lp / r)
    W = held(Y * (Decimal('0.159') * pg * X1 / (ne * le)))
    Q = Decimal('0.227') * pg * Decimal('1.782') / (dln(2 * a) * nc * Lc)
    Mw = 2 * (hc - Decimal('0.5') * Lc)
    R = dln(W) * Q * (dln(2000 * Lc / dc) + Decimal('0.5') * dln((Mw + Lc) / (Mw - Lc)))
    T = Decimal('4.62') * nc * ne * le / I
    Len = Decimal('2.5') * dc * nc / 1000 + (nc - 1) * a
    show(f"QE vertical ne={ne} le={le} hc={hc} dc={dc} s={s} pg={pg} nc={nc} I={I} a={a}",
         Lc=Lc, r=r, Lp=Lp, Lm=Lm, C=C, D=D, X1=X1, Y=Y, W=W, Q=Q, M=Mw,
         R=R, T=T, Len=Len, Vkma=V, Mkma=M)


def qe_horizontal(k, js, ls, he, pg):
    R = (ln(41.67 * ls) + ln((ls + sqrt(ls ** 2 + 16 * he ** 2)) / (4 * he)) + 0.04 / pg) \
        * (0.227 * pg / ls)
    T = 4.62 * ls / js
    L = 0.001 * k * ls
    show(f"QE horizontal k={k} js={js} ls={ls} he={he} pg={pg}", R=R, T=T, L=L)


if __name__ == '__main__':
    print("=== QFS")
    qfs_vert_activator(23, 2.0, 0.15, 100.0, 1.9, 2, 2.0, 2.0)
    qfs_vert_activator(43, 3.0, 0.25, 50.0, 1.9, 10, 12.5, 4.5)
    qfs_horz_activator(23, 1.0, 100.0, 2, 0.3, 0.3, 1.9, 2.0, 1.0)
    qfs_horz_activator(43, 2.0, 75.5, 6, 0.4, 0.3, 1.5, 10.0, 3.0)
    local_soil("QFS23 vert local", QFS_LOCAL[(23, 'V')], True, 2.0, 100.0, 2, 2.0, 2.0)
    local_soil("QFS23 horz local", QFS_LOCAL[(23, 'H')], False, 1.0, 100.0, 4, 4.0, 1.5)
    local_soil("QFS43 vert local", QFS_LOCAL[(43, 'V')], True, 3.5, 250.0, 20, 25.0, 6.0)
    local_soil("QFS43 horz local", QFS_LOCAL[(43, 'H')], False, 2.5, 60.0, 8, 10.0, 2.5)
    print("=== QNC, QLCS")
    complete_surface('QNC', True, 2.0, 50.0, 2, 4.0, 2.0)
    complete_surface('QNC', False, 1.5, 80.0, 10, 20.0, 5.5)
    complete_surface('QLCS', True, 2.0, 50.0, 2, 5.0, 2.0)
    complete_surface('QLCS', False, 3.0, 120.0, 6, 15.0, 4.0)
    print("=== QNS, QLS")
    qn_vert_activator('QNS', 2.0, 0.15, 50.0, 2, 3.0, 2.0)
    qn_vert_activator('QLS', 3.0, 0.35, 120.0, 10, 20.0, 5.0)
    qn_horz_activator('QNS', 1.0, 50.0, 2, 0.075, 3.0, 1.0)
    qn_horz_activator('QLS', 2.0, 80.0, 6, 0.15, 15.0, 4.0)
    local_soil("QNS vert local", QN_LOCAL[('QNS', 'V')], True, 2.0, 50.0, 2, 3.0, 2.0)
    local_soil("QNS horz local", QN_LOCAL[('QNS', 'H')], False, 1.0, 50.0, 4, 6.0, 2.0)
    local_soil("QLS vert local", QN_LOCAL[('QLS', 'V')], True, 2.5, 150.0, 6, 13.5, 3.5)
    local_soil("QLS horz local", QN_LOCAL[('QLS', 'H')], False, 1.5, 40.0, 2, 4.5, 1.5)
    print("=== QFD, QFDB")
    deep_local('QFD', 7.0, 100.0, 1, 1, 7.0, 7.0)
    deep_local('QFD', 20.0, 50.0, 3, 2, 42.0, 25.0)
    deep_local('QFDB', 3.0, 100.0, 1, 1, 1.75, 3.0)
    deep_local('QFDB', 36.0, 30.0, 20, 3, 105.0, 45.0)
    deep_activator('QFD', 11.0, 0.2, 100.0, 1, 1, 7.0, 11.0)
    deep_activator('QFD', 11.0, 0.2, 4246.0, 1, 1, 7.0, 11.0)
    deep_activator('QFD', 30.0, 0.3, 60.0, 2, 3, 30.0, 37.5)
    deep_activator('QFDB', 4.0, 0.15, 100.0, 1, 1, 1.75, 4.0)
    deep_activator('QFDB', 12.0, 0.25, 40.0, 4, 2, 20.0, 0.0)
    print("--- overflow probes")
    for model, pg in (('QFD', 4246.5),):
        try:
            deep_activator(model, 11.0, 0.2, pg, 1, 1, 7.0, 11.0)
        except OverflowError as e:
            print("    overflow", e)
    print("=== QFCD, QNCD, QLCD")
    complete_deep('QFCD', 3.0, 100.0, 1, 1, 2.0, 3.0)
    complete_deep('QFCD', 10.0, 45.0, 4, 2, 40.0, 12.5)
    complete_deep('QFCD', 3.0, 0.0, 1, 1, 2.0, 3.0)
    complete_deep('QFCD', 3.0, 1756.0, 1, 1, 2.0, 3.0)
    complete_deep('QFCD', 3.0, 1758.0, 1, 1, 2.0, 3.0)
    complete_deep('QNCD', 3.0, 1770.0, 1, 1, 2.0, 3.0)
    complete_deep('QNCD', 3.0, 100.0, 1, 1, 2.0, 3.0)
    complete_deep('QNCD', 15.0, 20.0, 8, 4, 100.0, 18.75)
    qlcd(3.0, 100.0, 1, 1, 1.5, 3.0)
    qlcd(24.0, 35.0, 12, 2, 36.0, 30.0)
    print("=== QND, QLD")
    chain_closed('QND', 1, 1, 1.7, 200, 219, 10, 50.0, 1, 1.5, 200)
    chain_closed('QND', 2, 3, 1.7, 11, 273, 8, 30.0, 3, 40.0, 13.75)
    chain_open('QND', 1, 1, 1.7, 200, 245, 50.0, 1, 3.0, 200)
    chain_open('QND', 3, 2, 3.4, 40, 245, 20.0, 2, 30.0, 50.0)
    chain_closed('QLD', 1, 1, 1.7, 200, 219, 10, 50.0, 1, 2.25, 200)
    chain_closed('QLD', 4, 5, 1.7, 150, 426, 12, 80.0, 4, 200.0, 187.5)
    chain_open('QLD', 1, 1, 1.7, 200, 245, 50.0, 1, 3.0, 200)
    chain_open('QLD', 2, 2, 3.4, 30, 245, 15.0, 3, 60.0, 45.0)
    print("=== QE")
    qe_vertical(1, 50, 200, 219, 12, 50.0, 1, 3.75, 200)
    qe_vertical(2, 20, 60, 273, 10, 100.0, 3, 10.0, 75)
    qe_horizontal(150, 2, 14, 3, 100.0)
    qe_horizontal(150, 3, 20, 1, 50.0)
