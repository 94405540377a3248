#pragma once
// The floor of the mathematical library: the involute and its inverse, the
// guarded arc functions, larger/smaller, ceiling, fractional part, truncation
// of dialog limits to thousandths, normal/transverse conversion, the base
// helix angle and the two steps from a sum of profile-shift coefficients to a
// working centre distance.
//
// Precision: each step runs in the wider precision of its operands. A product
// or difference of single-precision arguments stays single (float); a step
// with a double, a trigonometric function, a root or a power is double. The
// templates below keep that rule for float arguments; every other argument
// type is read as a double.
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace zarv {

namespace math {

// The arithmetic type of a step on an argument of type T: float stays float,
// anything else (double, integers) is computed as double.
template <class T>
using StepType = std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, float>, float, double>;

// π as the library writes it, and 2π.
inline constexpr double kPi = 3.141592654;
inline constexpr double kDoisPi = 6.283185308;

// A result that may be empty: tells itself apart and counts as 0 in arithmetic.
struct MaybeNumber {
    double value = 0;
    bool empty = true;
    constexpr MaybeNumber() = default;
    constexpr MaybeNumber(double v) : value(v), empty(false) {}  // NOLINT: implicit on purpose
    constexpr operator double() const { return empty ? 0.0 : value; }
};

} // namespace math

// Involute inv(a) = tan(a) - a, in double precision.
inline double fInv(double a) { return std::tan(a) - a; }

// The larger/smaller of two values; on a tie the second argument. The chosen
// value is returned unchanged.
template <class A, class B>
std::common_type_t<A, B> fMaximo(A a, B b)
{
    using R = std::common_type_t<A, B>;
    return a <= b ? static_cast<R>(b) : static_cast<R>(a);
}
template <class A, class B>
std::common_type_t<A, B> fMinimo(A a, B b)
{
    using R = std::common_type_t<A, B>;
    return a >= b ? static_cast<R>(b) : static_cast<R>(a);
}

// Guarded arc cosine: atan(sqrt(max(1 - x*x, 1e-11)) / x). At |x| >= 1 the
// floor keeps the root real (fArcCos(1) = 3.1623e-6). A negative x gives the
// arc cosine less π, deliberately. fArcCos(0) gives π/2.
template <class T>
double fArcCos(T x)
{
    using S = math::StepType<T>;
    const S xs = static_cast<S>(x);
    const S q = S(1) - xs * xs;
    const double root = std::sqrt(static_cast<double>(fMaximo(q, 1e-11)));
    if (xs == 0)
        return math::kPi / 2;
    return std::atan(root / static_cast<double>(xs));
}

// Guarded arc sine: atan(x / sqrt(max(1 - x*x, 1e-7))); fArcSen(1) = 1.5704801.
template <class T>
double fArcSen(T x)
{
    using S = math::StepType<T>;
    const S xs = static_cast<S>(x);
    const S q = S(1) - xs * xs;
    return std::atan(static_cast<double>(xs) / std::sqrt(static_cast<double>(fMaximo(q, 1e-7))));
}

// Inverse involute: the angle a with |inv(a) - x| < 1e-7. A negative argument
// is set to 0 in the caller's variable. Up to 1.6 Newton's method from
// 1.35*x^0.318; above, regula falsi with the Illinois step on [0, 1.4]
// (writing gErroCalculo = 0 in every step that does not end it); above
// inv(1.4) = 4.3979 the bracket is widened below π/2. An argument above 1e4
// (an infinite one too) is outside the domain the tolerance can be met in:
// gErroCalculo = -1 and π/2 at once.
double fInvInversaValor(double& x);
template <class T>
double fInvInversa(T&& x)
{
    if constexpr (std::is_const_v<std::remove_reference_t<T>> || !std::is_lvalue_reference_v<T>) {
        double v = static_cast<double>(x);
        return fInvInversaValor(v);
    } else {
        double v = static_cast<double>(x);
        const double r = fInvInversaValor(v);
        if (v != static_cast<double>(x))
            x = static_cast<std::remove_reference_t<T>>(v);
        return r;
    }
}

// The smallest whole number not below x, as a 32-bit integer.
template <class T>
int32_t fArredCima(T x)
{
    using S = math::StepType<T>;
    const S v = static_cast<S>(x);
    const S f = std::floor(v);
    return static_cast<int32_t>(f == v ? f : f + 1);
}

// Fractional part x - floor(x), in [0, 1) also for negative x.
template <class T>
double fParteFrac(T x)
{
    using S = math::StepType<T>;
    const S v = static_cast<S>(x);
    return static_cast<double>(static_cast<S>(v - std::floor(v)));
}

// Truncation of a dialog limit to thousandths: floor(1000*x)/1000 + 9e-8,
// the product taken in the precision of x.
template <class T>
double fTrunca3(T x)
{
    using S = math::StepType<T>;
    const S n = std::floor(static_cast<S>(1000) * static_cast<S>(x));
    return static_cast<double>(n) / 1000 + 9e-8;
}

// The lower-limit form: x becomes floor(1000*x)/1000 - 9e-8 (in x's own
// precision); the result is 0 when the new x lies in [-0.005, 0.005], else x.
template <class T>
double fTrunca3Min(T& x)
{
    using S = math::StepType<T>;
    const S n = std::floor(static_cast<S>(1000) * static_cast<S>(x));
    x = static_cast<T>(static_cast<double>(n) / 1000 - 9e-8);
    const double nx = static_cast<double>(x);
    if (nx >= -0.005 && nx <= 0.005)
        return 0;
    return nx;
}

// Normal/transverse conversion: x*cos(beta) and x/cos(beta), with beta the
// helix angle of the analysis in module "agm" and of the pair otherwise.
double fParaNormal(double x);
double fParaTransversal(double x);

// fArcSen(sin(a)*cos(b)): with a = beta and b = alpha n the base helix angle.
double fAngHeliceBase(double a, double b);

// inv(alpha wt) for the sum of profile-shift coefficients s:
// inv(alpha t) + 2*tan(alpha n)*s/(z1 + z2), the tooth sum in single precision.
double fInvAlfaW(double s);

// Working centre distance for the working transverse pressure angle:
// (mn*z1/cos beta + z2*mn/cos beta)/2 * cos(alpha t)/cos(alpha wt).
double fDistCentros(double alfaWt);

} // namespace zarv
