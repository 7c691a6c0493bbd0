#pragma once
// The boolean engine's arithmetic, made exact over the whole grid. Include
// right after <boost/polygon/polygon.hpp>, before the engine is used on int.
//
// Why the engine is exact for coordinates within +-1e9 (kLargestGridValue):
// - Differences of two coordinates stay within int (2e9 < 2^31), and every
//   slope comparison and side test the engine makes multiplies two such
//   differences in 64 bits (4e18 < 2^63): exact.
// - Where two edges cross, the engine first computes the crossing in long
//   double and keeps it only if both edges pass through that point's grid
//   cell, a test in the integers above; so the quick answer is off by at most
//   the cell, which its snapping allows anyway.
// - Otherwise it computes the crossing in its high-precision type. In long
//   double (64-bit mantissa) the numerator's products of three coordinates
//   (up to 1.6e28) are rounded: a crossing that lies exactly on a grid point,
//   as where a corner sits on a 45-degree edge, came out just below it and was
//   truncated a whole step away. Split there, the edge carried a wrong
//   winding count along the sweep, and whole sets came out empty. As exact
//   rationals, the crossing is truncated from its true value.
// - The y of an edge at a given x (evalAtXforYlazy) stays in long double: the
//   product of two differences is exact in a 64-bit mantissa, and the
//   quotient's error (below 3e-10) is smaller than the distance of any
//   non-integer value p/q (q <= 2e9) from the nearest integer, so its
//   truncation is the exact one.
// Rationals cost time only on the crossings the quick answer could not settle.
#include <boost/multiprecision/cpp_int.hpp>

namespace boost {
namespace polygon {

// Without expression templates, so that the engine's own code, written for a
// plain number type, compiles unchanged.
using ExactRational =
    boost::multiprecision::number<boost::multiprecision::cpp_rational_backend, boost::multiprecision::et_off>;

template <>
struct high_precision_type<int> {
    typedef ExactRational type;
};

// Truncated toward zero, as the engine's default conversion from long double.
template <>
inline int convert_high_precision_type<int>(const ExactRational& value)
{
    return static_cast<int>(boost::multiprecision::numerator(value) / boost::multiprecision::denominator(value));
}

}  // namespace polygon
}  // namespace boost
