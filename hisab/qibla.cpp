// hisab: the qibla by the great circle's initial course (the spherical
// triangle of the pole, the place and the Kaaba).
#include "hisab/qibla.h"

#include <cmath>

#include "hisab/jakim.h"

namespace hisab {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
// Under this angle from the Kaaba or its opposite point (about 6 m on the
// ground) the direction is not defined.
constexpr double kNoDirectionRad = 1e-6;

}  // namespace

std::optional<double> qibla_deg(const Place& place) {
    if (!std::isfinite(place.lat) || !std::isfinite(place.lon) || std::fabs(place.lat) > 90) return std::nullopt;
    const double phi = place.lat * kRad;
    const double phi_k = kKaaba.lat * kRad;
    const double dlon = (kKaaba.lon - place.lon) * kRad;
    const double cos_distance =
        std::sin(phi) * std::sin(phi_k) + std::cos(phi) * std::cos(phi_k) * std::cos(dlon);
    if (std::fabs(cos_distance) > std::cos(kNoDirectionRad)) return std::nullopt;
    const double y = std::sin(dlon) * std::cos(phi_k);
    const double x = std::cos(phi) * std::sin(phi_k) - std::sin(phi) * std::cos(phi_k) * std::cos(dlon);
    double q = std::atan2(y, x) / kRad;
    if (q < 0) q += 360.0;
    return q >= 360.0 ? 0.0 : q;
}

std::optional<double> qibla_deg(const Place& place, const Method& method, const Date& date) {
    if (method.kaedah == Kaedah::jakim && !method.zone.empty()) {
        const std::optional<Place> point = jakim::first_point(method.zone, date);
        if (!point) return std::nullopt;
        return qibla_deg(*point);
    }
    return qibla_deg(place);
}

std::string qibla_text(double deg) {
    long minutes = std::lround(deg * 60.0) % (360 * 60);
    if (minutes < 0) minutes += 360 * 60;
    return std::to_string(minutes / 60) + "\u00B0 " + std::to_string(minutes % 60) + "\u2032";
}

}  // namespace hisab
