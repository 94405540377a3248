#pragma once
// Regula falsi with the Illinois modification: the one root finder behind the
// inverse involute, the solvers of the pair geometry and every residual
// function the library offers to other routines.
//
// The scheme, from two starting values x0 and x1:
//   1. store x0 into the result variable, f0 = f(x0);
//   2. store x1 into the result variable;
//   3. f1 = f(value of the result variable);
//   4. x2 = (x0*f1 - x1*f0) / (f1 - f0), stored into the result variable;
//   5. f2 = f(value of the result variable);
//   6. |f2| below the tolerance (and the caller's acceptance test): done;
//   7. f2*f1 > 0: keep x0 and halve f0 (the Illinois step);
//      otherwise x0 = x1, f0 = f1;
//   8. x1 = value of the result variable; back to 3.
// The result variable keeps the caller's precision: every estimate is rounded
// to it before the residual is evaluated there.
//
// Every solve is bounded: it stops after `maxIterations` iterations, when a
// residual or an estimate is not finite (the variable keeps its last finite
// estimate), or when the two residuals of a false position are equal.
//
// What carries from one iteration to the next is x0, f0 and x1 alone. A solve
// that cannot end (a bracket with no root: f0 halved down to zero pins the
// false position, or estimates that step between neighbouring values of the
// variable's precision, none within the tolerance) comes back to a state it
// started an iteration from, and from then on repeats those iterations up to
// the bound. Whole rounds of such a cycle (of up to kCicloMaximo iterations)
// are not evaluated again: the step action still runs once for each
// iteration passed over, and the iterations left run in full, so the solve
// fails as before, with the same count, estimate and outcome. This asks of
// the residual (and of the acceptance test) what every one here gives: the
// same value, and the same values left behind, for the same argument.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zarv::math {

enum class SolveStatus {
    Converged,       // |f2| below the tolerance (and accepted)
    IterationLimit,  // the step bound was passed
    NotFinite,       // a residual or an estimate was infinite or NaN
    FlatResidual,    // f1 == f0: the false position has no answer
};

struct SolveOutcome {
    SolveStatus status = SolveStatus::Converged;
    int64_t iterations = 0;  // iterations run (steps 3 to 8)
    bool converged() const { return status == SolveStatus::Converged; }
};

struct RegulaFalsiSettings {
    double tolerance = 1e-6;
    // The solve fails at the end of the iteration whose number exceeds this
    // bound (a bound of 500 allows 501 estimates).
    int64_t maxIterations = 10000;
};

// Bound given to the solves that have no step limit of their own: far above
// what a converging solve needs, so a converging solve is never cut short.
inline constexpr int64_t kSolveStepBound = 100000;

// The longest cycle of a solve that cannot end which is passed over.
inline constexpr int kCicloMaximo = 8;

struct AcceptAlways {
    bool operator()(double /*x*/, double /*f*/) const { return true; }
};
struct NoStepAction {
    void operator()() const {}
};

// Drives `residual` (a callable double -> double) to zero, writing the
// estimates into `x` (float or double). `accept` may refuse a root whose
// residual is within the tolerance (the search then continues); `afterStep`
// runs at the end of every iteration that neither ends nor fails the solve.
template <class T, class Residual, class Accept = AcceptAlways, class AfterStep = NoStepAction>
SolveOutcome regulaFalsiIllinois(T& x, double start0, double start1, Residual&& residual,
                                 const RegulaFalsiSettings& settings, Accept accept = {},
                                 AfterStep afterStep = {})
{
    SolveOutcome out;
    x = static_cast<T>(start0);
    double x0 = static_cast<double>(x);
    double f0 = residual(x0);
    x = static_cast<T>(start1);
    double x1 = static_cast<double>(x);
    if (!std::isfinite(f0) || !std::isfinite(x0) || !std::isfinite(x1)) {
        out.status = SolveStatus::NotFinite;
        return out;
    }
    // The state each of the last kCicloMaximo iterations started from, by
    // iteration number.
    struct State {
        uint64_t x0, f0, x1;
        bool operator==(const State&) const = default;
    };
    std::array<State, kCicloMaximo> started{};
    bool passedOver = false;  // the iterations left after it run in full
    for (;;) {
        const State now{std::bit_cast<uint64_t>(x0), std::bit_cast<uint64_t>(f0), std::bit_cast<uint64_t>(x1)};
        for (int64_t p = 1; !passedOver && p <= kCicloMaximo && p <= out.iterations; ++p) {
            if (!(started[static_cast<std::size_t>((out.iterations + 1 - p) % kCicloMaximo)] == now))
                continue;
            // A cycle of p iterations: its whole rounds up to the bound are passed over.
            for (int64_t n = (settings.maxIterations - out.iterations) / p * p; n > 0; --n) {
                ++out.iterations;
                afterStep();
            }
            passedOver = true;
        }
        started[static_cast<std::size_t>((out.iterations + 1) % kCicloMaximo)] = now;
        ++out.iterations;
        const double f1 = residual(x1);
        if (!std::isfinite(f1)) {
            out.status = SolveStatus::NotFinite;
            return out;
        }
        if (f1 == f0) {
            // No false position: the newest estimate stands if it is a root.
            out.status = (std::fabs(f1) < settings.tolerance && accept(x1, f1))
                             ? SolveStatus::Converged
                             : SolveStatus::FlatResidual;
            return out;
        }
        const double x2 = (x0 * f1 - x1 * f0) / (f1 - f0);
        if (!std::isfinite(x2)) {
            out.status = SolveStatus::NotFinite;
            return out;
        }
        const T previous = x;
        x = static_cast<T>(x2);
        const double xs = static_cast<double>(x);
        const double f2 = residual(xs);
        if (!std::isfinite(f2)) {
            x = previous;
            out.status = SolveStatus::NotFinite;
            return out;
        }
        if (std::fabs(f2) < settings.tolerance && accept(xs, f2))
            return out;
        if (f2 * f1 > 0) {
            f0 = f0 / 2;
        } else {
            x0 = x1;
            f0 = f1;
        }
        x1 = xs;
        if (out.iterations > settings.maxIterations) {
            out.status = SolveStatus::IterationLimit;
            return out;
        }
        afterStep();
    }
}

} // namespace zarv::math
