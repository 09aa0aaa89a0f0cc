// The qibla: the great circle's initial course to the Kaaba, against the
// published bearing at Kuala Lumpur and e-solat's for its zone, against the
// same course found another way (the planes through the Earth's centre),
// and where no direction is the one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "hisab/qibla.h"

namespace hisab {
namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

// The course from the place's north toward the plane of the place, the
// Kaaba and the Earth's centre, by vectors: east and north at the place,
// and the Kaaba's direction in that frame.
double course_by_vectors(const Place& p) {
    auto unit = [](const Place& q) {
        return std::array<double, 3>{std::cos(q.lat * kRad) * std::cos(q.lon * kRad),
                                     std::cos(q.lat * kRad) * std::sin(q.lon * kRad), std::sin(q.lat * kRad)};
    };
    const auto a = unit(p);
    const auto k = unit(kKaaba);
    const std::array<double, 3> east{-std::sin(p.lon * kRad), std::cos(p.lon * kRad), 0.0};
    const std::array<double, 3> north{-std::sin(p.lat * kRad) * std::cos(p.lon * kRad),
                                      -std::sin(p.lat * kRad) * std::sin(p.lon * kRad), std::cos(p.lat * kRad)};
    auto dot = [](const std::array<double, 3>& u, const std::array<double, 3>& v) {
        return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    };
    // The Kaaba's direction less its part along the place's vertical.
    const double up = dot(k, a);
    const std::array<double, 3> t{k[0] - up * a[0], k[1] - up * a[1], k[2] - up * a[2]};
    const double deg = std::atan2(dot(t, east), dot(t, north)) / kRad;
    return deg < 0 ? deg + 360 : deg;
}

TEST(Qibla, KualaLumpurAndTheWorld) {
    // 3°9′ N 101°42′ E: 292.5 degrees.
    const auto kl = qibla_deg(Place{3 + 9 / 60.0, 101 + 42 / 60.0});
    ASSERT_TRUE(kl.has_value());
    EXPECT_NEAR(*kl, 292.5, 0.05);
    EXPECT_EQ(qibla_text(*kl), "292\u00B0 32\u2032");
    // Places in every quarter from the Kaaba, the same by both ways.
    const Place places[] = {
        {1.35, 103.82},    // Singapore
        {5.98, 116.07},    // Kota Kinabalu
        {1.55, 110.34},    // Kuching
        {40.71, -74.01},   // New York: north-east, 58.5
        {51.51, -0.13},    // London: south-east, 119
        {-33.87, 151.21},  // Sydney
        {64.0, -150.0},    // Alaska: across the pole's side
        {-60.0, -140.0},
        {21.0, 39.8262},   // due north of the place: 0
        {30.0, 39.8262},   // due south: 180
    };
    for (const Place& p : places) {
        SCOPED_TRACE(std::to_string(p.lat) + " " + std::to_string(p.lon));
        const auto q = qibla_deg(p);
        ASSERT_TRUE(q.has_value());
        EXPECT_GE(*q, 0.0);
        EXPECT_LT(*q, 360.0);
        // Compared as directions: 0 and 359.9999999 are the same.
        EXPECT_NEAR(std::remainder(*q - course_by_vectors(p), 360.0), 0.0, 1e-6);
    }
    EXPECT_NEAR(*qibla_deg(Place{40.71, -74.01}), 58.5, 0.1);
    EXPECT_NEAR(*qibla_deg(Place{51.51, -0.13}), 119.0, 0.1);
    EXPECT_NEAR(*qibla_deg(Place{21.0, 39.8262}), 0.0, 1e-9);
    EXPECT_NEAR(*qibla_deg(Place{30.0, 39.8262}), 180.0, 1e-9);
}

TEST(Qibla, NoDirectionAtTheKaabaItsOppositeOrForNoPlace) {
    EXPECT_FALSE(qibla_deg(kKaaba).has_value());
    EXPECT_FALSE(qibla_deg(Place{-kKaaba.lat, kKaaba.lon - 180}).has_value());
    EXPECT_FALSE(qibla_deg(Place{std::nan(""), 101.0}).has_value());
    EXPECT_FALSE(qibla_deg(Place{3.0, INFINITY}).has_value());
    EXPECT_FALSE(qibla_deg(Place{91.0, 101.0}).has_value());
    // A hundred metres away there is one.
    EXPECT_TRUE(qibla_deg(Place{kKaaba.lat + 0.001, kKaaba.lon}).has_value());
}

// A JAKIM zone's qibla is its first reference point's, whatever the place;
// for WLY01 within half a degree of e-solat's own bearing (292° 31′ 16″).
TEST(Qibla, AZoneTakesItsFirstReferencePoint) {
    const Method wly01{Kaedah::jakim, "WLY01"};
    const auto zone = qibla_deg(Place{}, wly01, Date{2023, 3, 1});
    ASSERT_TRUE(zone.has_value());
    EXPECT_NEAR(*zone, 292 + 31 / 60.0 + 16 / 3600.0, 0.5);
    EXPECT_EQ(qibla_deg(Place{6.0, 116.0}, wly01, Date{2023, 3, 1}), zone);
    // Without a zone, the place's own.
    EXPECT_EQ(qibla_deg(Place{6.0, 116.0}, Method{Kaedah::jakim, ""}, Date{2023, 3, 1}), qibla_deg(Place{6.0, 116.0}));
    EXPECT_EQ(qibla_deg(Place{6.0, 116.0}, Method{}, Date{2023, 3, 1}), qibla_deg(Place{6.0, 116.0}));
    EXPECT_FALSE(qibla_deg(Place{}, Method{Kaedah::jakim, "XXX99"}, Date{2023, 3, 1}).has_value());
    EXPECT_FALSE(qibla_deg(Place{}, wly01, Date{2023, 2, 30}).has_value());
}

TEST(Qibla, TextInDegreesAndArcMinutes) {
    const std::pair<double, const char*> cases[] = {
        {292.5211, "292\u00B0 31\u2032"}, {292.5306, "292\u00B0 32\u2032"}, {0.0, "0\u00B0 0\u2032"},
        {58.999, "59\u00B0 0\u2032"},     {359.995, "0\u00B0 0\u2032"},     {7.25, "7\u00B0 15\u2032"},
    };
    for (const auto& [deg, want] : cases) EXPECT_EQ(qibla_text(deg), want) << deg;
}

}  // namespace
}  // namespace hisab
