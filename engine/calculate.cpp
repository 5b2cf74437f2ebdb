/*
 * Turns the two operand texts into doubles and dispatches on the operator key to one arithmetic
 * case. The factorial of a negative number and any fraction given to the divisor keys are refused
 * with a notice instead of a value. Every other case sends its intermediate values through the
 * checking helpers, so an impossible operation or a non-finite value ends as a thrown CalcFailure.
 * The angle and hyperbolic results are rounded to ten decimals before they are returned.
 */
#include "engine/calculate.h"

#include "engine/numeric_text.h"
#include "engine/text_marks.h"

#include <cmath>
#include <cstdint>

namespace poteden {

namespace {

// Every intermediate value passes through here: the arithmetic fails where a
// double would quietly become infinite or NaN.
double checked(double value)
{
    if (!std::isfinite(value))
        throw CalcFailure("value out of range");
    return value;
}

double divide(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw CalcFailure("division by zero");
    return checked(numerator / denominator);
}

double squareRoot(double value)
{
    if (value < 0.0)
        throw CalcFailure("root of a negative number");
    return std::sqrt(value);
}

double logarithm(double value)
{
    if (value <= 0.0)
        throw CalcFailure("logarithm of zero or a negative number");
    return std::log(value);
}

double power(double base, double exponent)
{
    if (base == 0.0 && exponent < 0.0)
        throw CalcFailure("zero to a negative power");
    // Only whole exponents are allowed on a negative base: -8^3 gives -512, while -8^0.5 is
    // refused before pow could return NaN.
    if (base < 0.0 && exponent != std::trunc(exponent))
        throw CalcFailure("fractional power of a negative number");
    return checked(std::pow(base, exponent));
}

bool hasPoint(const std::string& text) { return text.find('.') != std::string::npos; }

// Euclid's algorithm on the magnitudes; exact for whole numbers.
double greatestCommonDivisor(double a, double b)
{
    a = std::fabs(a);
    b = std::fabs(b);
    // For 12 and 18 the pairs run (12,18), (18,12), (12,6), (6,0), giving 6; with both zero the
    // loop never runs and the result is 0.
    while (b != 0.0) {
        const double r = std::fmod(a, b);
        a = b;
        b = r;
    }
    return a;
}

// The divisor goes through the display text and back, so it carries at most 15 digits.
double throughText(double value) { return LeadingNumber(NumberToText(value)); }

CalcResult refusal(const char* text, const char* title) { return {std::nullopt, {{text, title, kEngineTexts}}}; }

CalcResult factorial(double a)
{
    if (a < 0.0)
        return refusal(POTEDEN_TR_NOOP("CalcEngine", "マイナスはダメだよ"), POTEDEN_TR_NOOP("CalcEngine", "入力エラー"));
    double x = 1.0;
    // The loop counts up to the largest whole number not above a, so 0! is 1 and 3.5 gives 3! = 6.
    for (double i = 1.0; i <= a; i += 1.0)
        x = checked(i * x);  // overflows by 171!, so the loop is short
    return {x, {}};
}

double angle(double b, bool useRadians) { return useRadians ? b : kPi * b / 180.0; }

double toDegreesUnlessRadians(double radians, bool useRadians) { return useRadians ? radians : radians * 180.0 / kPi; }

double arcSine(double b)
{
    // The arcsine is taken as atan(b / √(1−b²)): a |b| above 1 fails at the root, and a b of
    // exactly ±1 makes the root 0 and fails at the division.
    const double root = squareRoot(1.0 - b * b);
    return std::atan(divide(b, root));
}

// Rounds halves to even and throws unless the value fits in 32 signed bits.
std::int64_t whole(double value) { return RoundToWhole(value, 32); }

}  // namespace

namespace {

double evaluate(double a, double b, CalcKey op, bool useRadians)
{
    using enum CalcKey;
    switch (op) {
    case Add: return checked(a + b);
    case Subtract: return checked(a - b);
    case Multiply: return checked(a * b);
    case Divide: return divide(a, b);
    case Mod:
    case IntegerDivide: {
        const std::int64_t l = whole(a);
        const std::int64_t r = whole(b);
        if (r == 0)
            throw CalcFailure("division by zero");
        if (op == Mod)
            return static_cast<double>(l % r);
        const std::int64_t q = l / r;
        if (q > INT32_MAX)
            throw CalcFailure("quotient out of range");
        return static_cast<double>(q);
    }
    case SquareRoot: return checked(squareRoot(b) * a);
    case Reciprocal: return divide(a * 1.0, b);
    case Power: return power(a, b);
    // The ten-decimal rounding absorbs the error of the angle conversion: in degrees, sin 30 comes
    // out within 5E-11 of 0.5 and is returned as 0.5.
    case Sin: return FormatTenDecimals(checked(std::sin(angle(b, useRadians)) * a));
    case Cos: return FormatTenDecimals(checked(std::cos(angle(b, useRadians)) * a));
    case Tan: return FormatTenDecimals(checked(std::tan(angle(b, useRadians)) * a));
    case ASin: return FormatTenDecimals(checked(toDegreesUnlessRadians(arcSine(b), useRadians) * a));
    case ACos: {
        const double s = arcSine(b);
        const double value = useRadians ? kPi / 2.0 - s : 90.0 - s * 180.0 / kPi;
        return FormatTenDecimals(checked(value * a));
    }
    case ATan: return FormatTenDecimals(checked(toDegreesUnlessRadians(std::atan(b), useRadians) * a));
    case Sinh:
    case Cosh:
    case Tanh: {
        // The hyperbolic functions are built from e^b and e^−b through power, so a large |b|
        // overflows into a CalcFailure rather than an infinity.
        const double up = power(kE, b);
        const double down = power(kE, -b);
        if (op == Sinh)
            return FormatTenDecimals(checked(checked((up - down) * a) / 2.0));
        if (op == Cosh)
            return FormatTenDecimals(checked(checked(checked(up + down) * a) / 2.0));
        return FormatTenDecimals(divide(checked((up - down) * a), checked(up + down)));
    }
    case Exp: return checked(checked(std::exp(b)) * a);
    case Log: return divide(checked(logarithm(b) * a), std::log(10.0));
    case Ln: return checked(logarithm(b) * a);
    case Gcd:
    case Lcm: {
        // Lcm divides |a × b| by the divisor: 4 and 6 give 24 / 2 = 12; when both are 0 the
        // divisor is 0 and the division fails.
        const double q = throughText(greatestCommonDivisor(a, b));
        if (op == Gcd)
            return q;
        return divide(checked(std::fabs(b * a)), q);
    }
    default: return 0.0;  // a key that is no operator
    }
}

}  // namespace

CalcResult Calculate(const std::string& left, const std::string& right, CalcKey op, bool useRadians)
{
    // LeadingNumber reads only the number at the start of each text, and an operand such as 1E999
    // that reads as infinite fails here already.
    const double a = checked(LeadingNumber(left));
    const double b = checked(LeadingNumber(right));
    if (op == CalcKey::Factorial)
        return factorial(a);
    // Divisors are for whole numbers: a fraction is refused whether it is written
    // with a point or in exponent form (1E-300).
    if ((op == CalcKey::Gcd || op == CalcKey::Lcm) &&
        (hasPoint(left) || hasPoint(right) || a != std::trunc(a) || b != std::trunc(b)))
        return refusal(POTEDEN_TR_NOOP("CalcEngine", "小数点はダメだよ"), POTEDEN_TR_NOOP("CalcEngine", "入力ミス"));
    return {evaluate(a, b, op, useRadians), {}};
}

CalcResult Calculate(const std::string& left, const std::string& right, const std::string& op, bool useRadians)
{
    // A text that is no key's caption names no operator, as "=" names none: the result is 0.
    return Calculate(left, right, keyWithCaption(op).value_or(CalcKey::Equals), useRadians);
}

}  // namespace poteden
