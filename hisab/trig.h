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
//
// Every step here is written once for a double and for a pair of them
// (Pair, where the compiler has vector types): the same operations, lane by
// lane, so a pair's results are those of its two doubles.
template <class D>
D sin_near_zero(D r) {
    constexpr double s3 = -0x1.5555555555522p-3, s5 = 0x1.111111110d8b5p-7, s7 = -0x1.a01a01994d910p-13,
                     s9 = 0x1.71de3398bc647p-19, s11 = -0x1.ae5d2f51ae673p-26, s13 = 0x1.5d4567e7caf83p-33;
    const D z = r * r;
    return r + r * z * (s3 + z * (s5 + z * (s7 + z * (s9 + z * (s11 + z * s13)))));
}
template <class D>
D cos_near_zero(D r) {
    constexpr double c2 = -0x1.0000000000000p-1, c4 = 0x1.5555555555536p-5, c6 = -0x1.6c16c16c139f7p-10,
                     c8 = 0x1.a01a019b1d06fp-16, c10 = -0x1.27e4f72734d9ap-22, c12 = 0x1.1ee96c87dfbbbp-29,
                     c14 = -0x1.8f75e9b887a7bp-37;
    const D z = r * r;
    return 1 + z * (c2 + z * (c4 + z * (c6 + z * (c8 + z * (c10 + z * (c12 + z * c14))))));
}

// The bits of a double, or of a pair.
template <class D>
struct BitsOf {
    using type = uint64_t;
};
template <class D>
using Bits = typename BitsOf<D>::type;

// x as a whole number n of quarter turns and the rest r, |r| <= pi/4. The
// nearest whole number is read off the sum with 1.5 * 2^52, whose last bits
// then hold it.
template <class D>
struct Quarters {
    Bits<D> n;
    D r;
};
template <class D>
Quarters<D> reduce(D x) {
    constexpr double kWhole = 0x1.8p52;
    const D shifted = x * kQuarters + kWhole;
    const D k = shifted - kWhole;
    return {std::bit_cast<Bits<D>>(shifted), ((x - k * kQuarter1) - k * kQuarter2) - k * kQuarterTail};
}

// (sin, cos) of r turned on by n quarter turns: (s, c), (c, -s), (-s, -c),
// (-c, s). Without branches: which quarter a day's angles fall in follows no
// pattern a processor could learn.
template <class D>
void turn_quarters(Bits<D> n, D& s, D& c) {
    const auto sb = std::bit_cast<Bits<D>>(s);
    const auto cb = std::bit_cast<Bits<D>>(c);
    const Bits<D> odd = 0 - (n & 1);
    const Bits<D> swapped = (sb ^ cb) & odd;
    // The sign: sin is negative in the third and fourth quarters, cos in the
    // second and third.
    const Bits<D> sin_sign = (n & 2) << 62;
    const Bits<D> cos_sign = ((n + 1) & 2) << 62;
    s = std::bit_cast<D>((sb ^ swapped) ^ sin_sign);
    c = std::bit_cast<D>((cb ^ swapped) ^ cos_sign);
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

#if !defined(HISAB_TRIG_LIBRARY)

/// sin x and cos x from one reduction.
[[gnu::always_inline]] inline SinCos sincos(double x) {
    if (!(std::fabs(x) <= detail::kReduceLimit)) return {std::sin(x), std::cos(x)};
    const auto [n, r] = detail::reduce(x);
    SinCos sc{detail::sin_near_zero(r), detail::cos_near_zero(r)};
    detail::turn_quarters(n, sc.sin, sc.cos);
    return sc;
}

#if defined(__GNUC__)
/// Two doubles side by side, for two angles at once.
using Pair = double __attribute__((vector_size(16)));
namespace detail {
using PairBits = uint64_t __attribute__((vector_size(16)));
template <>
struct BitsOf<Pair> {
    using type = PairBits;
};
}  // namespace detail

struct SinCosPair {
    Pair sin;
    Pair cos;
};

/// sincos of both lanes: each lane the value sincos gives for it alone.
[[gnu::always_inline]] inline SinCosPair sincos(Pair x) {
    if (!(std::fabs(x[0]) <= detail::kReduceLimit && std::fabs(x[1]) <= detail::kReduceLimit)) {
        const SinCos a = sincos(x[0]);
        const SinCos b = sincos(x[1]);
        return {Pair{a.sin, b.sin}, Pair{a.cos, b.cos}};
    }
    const auto [n, r] = detail::reduce(x);
    SinCosPair sc{detail::sin_near_zero(r), detail::cos_near_zero(r)};
    detail::turn_quarters(n, sc.sin, sc.cos);
    return sc;
}
#endif

/// sincos of every element, two at a time where the compiler has pairs.
template <std::size_t N>
std::array<SinCos, N> sincos_all(const std::array<double, N>& x) {
    std::array<SinCos, N> out{};
    std::size_t j = 0;
#if defined(__GNUC__)
    for (; j + 1 < N; j += 2) {
        const SinCosPair p = sincos(Pair{x[j], x[j + 1]});
        out[j] = {p.sin[0], p.cos[0]};
        out[j + 1] = {p.sin[1], p.cos[1]};
    }
#endif
    for (; j < N; ++j) out[j] = sincos(x[j]);
    return out;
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

#else
// HISAB_TRIG_LIBRARY: the maths library's functions under the same names.
// The engine built so (tests/hisab/CMakeLists.txt) is what the minute sweep
// holds the one above against.
inline SinCos sincos(double x) { return {std::sin(x), std::cos(x)}; }
template <std::size_t N>
std::array<SinCos, N> sincos_all(const std::array<double, N>& x) {
    std::array<SinCos, N> out{};
    for (std::size_t j = 0; j < N; ++j) out[j] = sincos(x[j]);
    return out;
}
inline double sin(double x) { return std::sin(x); }
inline double cos(double x) { return std::cos(x); }
inline double atan(double x) { return std::atan(x); }
inline double asin(double x) { return std::asin(x); }
inline double acos(double x) { return std::acos(x); }
inline double tan(double x) { return std::tan(x); }
#endif

}  // namespace hisab::trig
