// Time per evaluation of every formula procedure, with the page start-up
// inputs (deep activator wells deep enough to succeed).
#include <benchmark/benchmark.h>

#include "formulas/deep.h"
#include "formulas/extended.h"
#include "formulas/surface.h"

using namespace formulas;

namespace {

// Inputs are read through volatile variables so that nothing is folded at
// compile time; the status and the outputs are kept alive.
volatile double vHc = 2.0, vD = 0.15, vPg = 100, vLc = 1.9, vNe = 2, vIa = 2, vLa = 2.0;

template <typename F> void run(benchmark::State& state, F f)
{
    double o[5] = {};
    for (auto _ : state) {
        CalcStatus s = f(o);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(o);
    }
}

#define FORMULA(name, call)                                                                                            \
    void BM_##name(benchmark::State& state)                                                                            \
    {                                                                                                                  \
        run(state, [](double* o) { return call; });                                                                    \
    }                                                                                                                  \
    BENCHMARK(BM_##name)

// Surface grounders.
FORMULA(QFC_23_vertical, QFC(vHc, 50, vNe, 2.5, vLa, 0, 0, o[0], o[1], o[2]));
FORMULA(QFC_43_horizontal, QFC(1.0, 50, vNe, 2.5, vLa, 1, 1, o[0], o[1], o[2]));
FORMULA(CalcQFS23VertActivator, CalcQFS23VertActivator(vHc, vD, vPg, vLc, vNe, vIa, vLa, o[0], o[1], o[2], o[3], o[4]));
FORMULA(CalcQFS43VertActivator, CalcQFS43VertActivator(vHc, vD, vPg, vLc, vNe, vIa, vLa, o[0], o[1], o[2], o[3], o[4]));
FORMULA(CalcQFS23HorzActivator, CalcQFS23HorzActivator(1.0, vPg, vNe, 0.3, 0.3, vLc, vIa, vLa, o[0], o[1], o[2]));
FORMULA(CalcQFS43HorzActivator, CalcQFS43HorzActivator(1.0, vPg, vNe, 0.3, 0.3, vLc, vIa, vLa, o[0], o[1], o[2]));
FORMULA(CalcQFS23VertLocal, CalcQFS23VertLocal(vHc, vPg, vNe, vIa, vLa, o[0], o[1], o[2]));
FORMULA(CalcQFS23HorzLocal, CalcQFS23HorzLocal(1.0, vPg, vNe, vIa, vLa, o[0], o[1], o[2]));
FORMULA(CalcQFS43VertLocal, CalcQFS43VertLocal(vHc, vPg, vNe, vIa, vLa, o[0], o[1], o[2]));
FORMULA(CalcQFS43HorzLocal, CalcQFS43HorzLocal(1.0, vPg, vNe, vIa, vLa, o[0], o[1], o[2]));
FORMULA(QNCVertical, QNCVertical(vHc, 50, vNe, 4, vLa, o[0], o[1], o[2]));
FORMULA(QNCHorizontal, QNCHorizontal(1.0, 50, vNe, 4, vLa, o[0], o[1], o[2]));
FORMULA(QLCSVertical, QLCSVertical(vHc, 50, vNe, 5, vLa, o[0], o[1], o[2]));
FORMULA(QLCSHorizontal, QLCSHorizontal(1.0, 50, vNe, 5, vLa, o[0], o[1], o[2]));
FORMULA(CalcQNSVertActivator, CalcQNSVertActivator(vHc, vD, 50, vNe, 3, vLa, o[0], o[1], o[2], o[3], o[4]));
FORMULA(CalcQLSVertActivator, CalcQLSVertActivator(vHc, vD, 50, vNe, 4.5, vLa, o[0], o[1], o[2], o[3], o[4]));
FORMULA(CalcQNSHorzActivator, CalcQNSHorzActivator(1.0, 50, vNe, 0.05, 3, vLa, o[0], o[1], o[2]));
FORMULA(CalcQLSHorzActivator, CalcQLSHorzActivator(1.0, 50, vNe, 0.05, 4.5, vLa, o[0], o[1], o[2]));
FORMULA(CalcQNSVertLocal, CalcQNSVertLocal(vHc, 50, vNe, 3, vLa, o[0], o[1], o[2]));
FORMULA(CalcQNSHorzLocal, CalcQNSHorzLocal(1.0, 50, vNe, 3, vLa, o[0], o[1], o[2]));
FORMULA(CalcQLSVertLocal, CalcQLSVertLocal(vHc, 50, vNe, 4.5, vLa, o[0], o[1], o[2]));
FORMULA(CalcQLSHorzLocal, CalcQLSHorzLocal(1.0, 50, vNe, 4.5, vLa, o[0], o[1], o[2]));

// Deep well fields (one anode per well, one well; the spacing is the depth).
volatile double vDeep = 11, vBlock = 4, vOne = 1;
FORMULA(CalcQFDLocal, CalcQFDLocal(7, vPg, vOne, vOne, 7, 7, o[0], o[1], o[2]));
FORMULA(CalcQFDBLocal, CalcQFDBLocal(3, vPg, vOne, vOne, 1.75, 3, o[0], o[1], o[2]));
FORMULA(CalcQFDActivator, CalcQFDActivator(vDeep, 0.2, vPg, vOne, vOne, 7, 11, o[0], o[1], o[2], o[3], o[4]));
FORMULA(CalcQFDBActivator, CalcQFDBActivator(vBlock, 0.15, vPg, vOne, vOne, 1.75, 4, o[0], o[1], o[2], o[3], o[4]));
FORMULA(CalcQFCD, CalcQFCD(3, vPg, vOne, vOne, 2, 3, o[0], o[1], o[2]));
FORMULA(CalcQNCD, CalcQNCD(3, vPg, vOne, vOne, 2, 3, o[0], o[1], o[2]));
FORMULA(CalcQLCD, CalcQLCD(3, vPg, vOne, vOne, 1.5, 3, o[0], o[1], o[2]));

// Chains in wells and the extended grounder (extended precision).
FORMULA(CalcQNDClosed, CalcQNDClosed(o[0], o[1], o[2], vOne, 1, 1.7, 200, 219, 10, 50, 1, 1.5, 200, o[3], o[4]));
FORMULA(CalcQNDOpen, CalcQNDOpen(o[0], o[1], o[2], vOne, 1, 1.7, 200, 245, 10, 50, 1, 3, 200, o[3], o[4]));
FORMULA(CalcQLDClosed, CalcQLDClosed(o[0], o[1], o[2], vOne, 1, 1.7, 200, 219, 10, 50, 1, 2.25, 200, o[3], o[4]));
FORMULA(CalcQLDOpen, CalcQLDOpen(o[0], o[1], o[2], vOne, 1, 1.7, 200, 245, 10, 50, 1, 3, 200, o[3], o[4]));
FORMULA(CalcQEVertical, CalcQEVertical(o[0], o[1], o[2], vOne, 50, 200, 219, 12, 50, 1, 3.75, 200, o[3], o[4]));
FORMULA(CalcQEHorizontal, CalcQEHorizontal(o[0], o[1], o[2], 150, 2, 14, 3, vPg));

}  // namespace

BENCHMARK_MAIN();
