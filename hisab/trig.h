// hisab: sines, cosines and arc functions for the sun's daily positions.
//
// A day of the clock's method takes some seventy of these, and the maths
// library's versions, made for any argument, were most of its time. These
// serve the arguments the engine meets (angles of a few turns, ratios of
// sines) within two units in the last place of the library's (four for
// asin, acos and tan; tests/hisab/trig_test.cpp). The hours they give move
// by less than 5e-14 from the library's for places in and around Malaysia
// (1.5e-11 at 66 degrees of latitude), and no minute changed: not for any
// town on any day of 1900 to 2299, nor on a quarter-degree grid from 10 S
// to 20 N and 90 to 130 E over 2000 to 2050, nor on a world grid up to 66
// degrees over 1900 to 2299, nor in JAKIM's zones over 1900 to 2299.
// Arguments far outside that range, and the values that are not numbers,
// go to the library.
//
// Plain double arithmetic evaluated as written (the library is compiled
// without fused multiply-add), so the results are the same on every machine,
// where the maths library picks its code by the processor it runs on.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace hisab::trig {

namespace detail {

// A quarter turn in three parts. The nearest double to pi/2, and what it
// falls short of pi/2 by; the first part keeps only its leading 32 bits, so
// that any whole multiple of it below 2^20 is exact, and the second part is
// the rest of the nearest double.
inline constexpr double kQuarter = std::numbers::pi / 2;
inline constexpr double kQuarterTail = 6.123233995736766e-17;
constexpr double leading_bits(double x, int dropped) {
    return std::bit_cast<double>(std::bit_cast<uint64_t>(x) & ~((uint64_t{1} << dropped) - 1));
}
inline constexpr double kQuarter1 = leading_bits(kQuarter, 21);
inline constexpr double kQuarter2 = kQuarter - kQuarter1;
inline constexpr double kQuarters = 2 / std::numbers::pi;

// Beyond this many radians the reduction above is no longer exact enough.
inline constexpr double kReduceLimit = 1e5;

// sin r and cos r for |r| <= pi/4 (a hair more): polynomials within 1.3e-18
// of them there, the first term left out of the sum so that it is added last.
// The coefficients are Taylor's shortened by Chebyshev economization
// (tools/trig-series prints them and their bound).
inline double sin_near_zero(double r) {
    constexpr double s3 = -0x1.5555555555522p-3, s5 = 0x1.111111110d8b5p-7, s7 = -0x1.a01a01994d910p-13,
                     s9 = 0x1.71de3398bc647p-19, s11 = -0x1.ae5d2f51ae673p-26, s13 = 0x1.5d4567e7caf83p-33;
    const double z = r * r;
    return r + r * z * (s3 + z * (s5 + z * (s7 + z * (s9 + z * (s11 + z * s13)))));
}
inline double cos_near_zero(double r) {
    constexpr double c2 = -0x1.0000000000000p-1, c4 = 0x1.5555555555536p-5, c6 = -0x1.6c16c16c139f7p-10,
                     c8 = 0x1.a01a019b1d06fp-16, c10 = -0x1.27e4f72734d9ap-22, c12 = 0x1.1ee96c87dfbbbp-29,
                     c14 = -0x1.8f75e9b887a7bp-37;
    const double z = r * r;
    return 1 + z * (c2 + z * (c4 + z * (c6 + z * (c8 + z * (c10 + z * (c12 + z * c14))))));
}

// x as a whole number n of quarter turns and the rest r, |r| <= pi/4.
struct Quarters {
    int64_t n;
    double r;
};
inline Quarters reduce(double x) {
    const auto n = static_cast<int64_t>(x * kQuarters + (x < 0 ? -0.5 : 0.5));
    const double k = static_cast<double>(n);
    return {n, ((x - k * kQuarter1) - k * kQuarter2) - k * kQuarterTail};
}

// The arc tangent's series u - u^3/3 + u^5/5 - ..., five terms: within
// 4e-18 of it for |u| <= 1/30.
inline double atan_near_zero(double u) {
    constexpr double a3 = -1.0 / 3, a5 = 1.0 / 5, a7 = -1.0 / 7, a9 = 1.0 / 9;
    const double z = u * u;
    return u + u * z * (a3 + z * (a5 + z * (a7 + z * a9)));
}

// Points c where atan is known, for a from 2^-8 to 2^8: the middles of the
// sixteen equal parts of each power of two, so that the part holding a is
// read from a's exponent and first four bits, and |a - c| <= a/32. Then
// atan a = atan c + atan((a - c) / (1 + a c)), the second argument at most
// about 1/31 (less as a grows).
struct AtanPoint {
    double c;
    double atan_c;
};
inline constexpr int kAtanFirstPower = -8;
inline constexpr int kAtanPowers = 16;
inline const std::array<AtanPoint, 16 * kAtanPowers>& atan_points() {
    static const auto points = [] {
        std::array<AtanPoint, 16 * kAtanPowers> p{};
        for (int e = 0; e < kAtanPowers; ++e) {
            for (int part = 0; part < 16; ++part) {
                const double c = std::ldexp(1 + (part + 0.5) / 16, kAtanFirstPower + e);
                p[static_cast<std::size_t>(16 * e + part)] = {c, std::atan(c)};
            }
        }
        return p;
    }();
    return points;
}
// The point's index: the top 16 bits of a (sign, exponent, four bits of the
// fraction) counted from 2^kAtanFirstPower's.
inline std::size_t atan_point_index(double a) {
    constexpr uint64_t first = std::bit_cast<uint64_t>(0x1p-8) >> 48;
    static_assert(std::bit_cast<uint64_t>(0x1p-8) == uint64_t{1023 + kAtanFirstPower} << 52);
    return static_cast<std::size_t>((std::bit_cast<uint64_t>(a) >> 48) - first);
}

}  // namespace detail

/// pi/2, the nearest double.
inline constexpr double kQuarterTurn = detail::kQuarter;

struct SinCos {
    double sin;
    double cos;
};

namespace detail {

// (sin, cos) of r turned on by n quarter turns: (s, c), (c, -s), (-s, -c),
// (-c, s). Without branches: which quarter a day's angles fall in follows no
// pattern a processor could learn.
inline SinCos turn_quarters(int64_t n, double s, double c) {
    const auto sb = std::bit_cast<uint64_t>(s);
    const auto cb = std::bit_cast<uint64_t>(c);
    const uint64_t odd = uint64_t{0} - static_cast<uint64_t>(n & 1);
    const uint64_t swapped = (sb ^ cb) & odd;
    // The sign: sin is negative in the third and fourth quarters, cos in the
    // second and third.
    const uint64_t sin_sign = static_cast<uint64_t>(n & 2) << 62;
    const uint64_t cos_sign = static_cast<uint64_t>((n + 1) & 2) << 62;
    return {std::bit_cast<double>((sb ^ swapped) ^ sin_sign), std::bit_cast<double>((cb ^ swapped) ^ cos_sign)};
}

}  // namespace detail

/// sin x and cos x from one reduction.
[[gnu::always_inline]] inline SinCos sincos(double x) {
    if (!(std::fabs(x) <= detail::kReduceLimit)) return {std::sin(x), std::cos(x)};
    const auto [n, r] = detail::reduce(x);
    return detail::turn_quarters(n, detail::sin_near_zero(r), detail::cos_near_zero(r));
}

[[gnu::always_inline]] inline double sin(double x) { return sincos(x).sin; }
[[gnu::always_inline]] inline double cos(double x) { return sincos(x).cos; }

/// The principal arc tangent, -pi/2..pi/2.
[[gnu::always_inline]] inline double atan(double x) {
    const double a = std::fabs(x);
    double r;
    if (a >= 0x1p-8 && a < 0x1p8) {
        const detail::AtanPoint& p = detail::atan_points()[detail::atan_point_index(a)];
        r = p.atan_c + detail::atan_near_zero((a - p.c) / (1 + a * p.c));
    } else if (a < 0x1p-8) {
        r = detail::atan_near_zero(a);
    } else if (a <= 1e300) {
        // atan a = pi/2 - atan(1/a)
        r = (detail::kQuarter - detail::atan_near_zero(1 / a)) + detail::kQuarterTail;
    } else {
        return std::atan(x);  // infinite, or not a number
    }
    return std::copysign(r, x);
}

/// The principal arc sine, -pi/2..pi/2: atan(x / sqrt(1 - x^2)), the
/// difference of squares taken as (1 - x)(1 + x) so that it keeps its digits
/// near 1. Not a number beyond -1..1.
[[gnu::always_inline]] inline double asin(double x) { return atan(x / std::sqrt((1 - x) * (1 + x))); }

/// The principal arc cosine, 0..pi: twice atan(sqrt((1 - x) / (1 + x))),
/// accurate to its last digits at both ends. Not a number beyond -1..1.
[[gnu::always_inline]] inline double acos(double x) { return 2 * atan(std::sqrt((1 - x) / (1 + x))); }

/// tan x, as sin x / cos x.
[[gnu::always_inline]] inline double tan(double x) {
    const SinCos sc = sincos(x);
    return sc.sin / sc.cos;
}

}  // namespace hisab::trig
