// jakim-fit: derives each zone's reference point(s) from a published e-solat
// table, with the engine's own official method, and prints them as rows of
// hisab/jakim_zones.cpp. Days that no point gives are reported, not fitted.
//
//   jakim-fit TABLE.tsv [ZONE...] [--threads N]
//   jakim-fit TABLE.tsv --monthly ZONE BASE PRAYER
//
// TABLE.tsv: zon, tarikh (YYYY-MM-DD), subuh, syuruk, zohor, asar, maghrib,
// isyak (HH:MM), one header line. Rows go to standard output, the report of
// each zone (share of exact minutes per prayer, outlier days) to standard error.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gazetteer/gazetteer.h"
#include "gazetteer/zones.h"
#include "hisab/hijri.h"
#include "hisab/jakim.h"
#include "hisab/times.h"

namespace {

using hisab::Date;
using hisab::jakim::Point;
constexpr int kN = hisab::kPrayerCount;

struct Day {
    Date date;
    std::array<int, kN> minute;  // minutes after midnight, as published
    bool outlier = false;
    hisab::jakim::SunDay sun;  // the sun over the date, found once
};

struct Zone {
    std::string code;
    std::vector<Day> days;
};

bool parse_hhmm(const std::string& s, int& out) {
    int h = 0, m = 0;
    if (std::sscanf(s.c_str(), "%d:%d", &h, &m) != 2) return false;
    out = h * 60 + m;
    return true;
}

std::vector<Zone> read_table(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "jakim-fit: cannot read " << path << "\n";
        std::exit(2);
    }
    std::map<std::string, Zone> zones;
    std::vector<std::string> order;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string code, date;
        std::array<std::string, kN> t;
        if (!std::getline(ls, code, '\t') || !std::getline(ls, date, '\t')) continue;
        Day d{};
        bool ok = std::sscanf(date.c_str(), "%d-%d-%d", &d.date.year, &d.date.month, &d.date.day) == 3;
        for (int i = 0; i < kN && ok; ++i) ok = std::getline(ls, t[i], '\t') && parse_hhmm(t[i], d.minute[i]);
        if (!ok) continue;
        const auto sun = hisab::jakim::sun_day(d.date, 13.0);
        if (!sun) continue;
        d.sun = *sun;
        if (!zones.count(code)) order.push_back(code);
        Zone& z = zones[code];
        z.code = code;
        z.days.push_back(d);
    }
    std::vector<Zone> out;
    for (const std::string& c : order) out.push_back(zones[c]);
    return out;
}

// One group of points holding from a date.
struct Group {
    Date from;
    std::vector<Point> points;
};

// Published minus computed minute of prayer i, or a large value when the
// sun does not reach it.
int diff(const Day& d, const hisab::DayTimes& t, int i) {
    if (!t.reached[i]) return 99;
    return d.minute[i] - (t.minute[i].hour * 60 + t.minute[i].minute);
}

hisab::DayTimes times_of(const std::vector<Point>& pts, const Day& day) {
    hisab::DayTimes out = hisab::jakim::point_times(pts[0], day.sun);
    for (std::size_t k = 1; k < pts.size(); ++k) hisab::jakim::take_extremes(out, hisab::jakim::point_times(pts[k], day.sun));
    return out;
}

using Mask = std::array<bool, kN>;
constexpr Mask kAll = {true, true, true, true, true, true};
constexpr Mask kStarts = {true, false, true, true, false, false};  // not moved by height or Isyak's angle
constexpr Mask kZohor = {false, false, true, false, false, false};
constexpr Mask kHorizon = {false, true, false, false, true, false};
constexpr Mask kIsyak = {false, false, false, false, false, true};

// Cost of a set of points over days [first, last): an exact minute costs
// nothing, one minute off 1, more 4 (so that a few odd days cannot pull).
long cost(const std::vector<Point>& pts, const std::vector<Day>& days, std::size_t first, std::size_t last,
          const Mask& mask) {
    long c = 0;
    for (std::size_t k = first; k < last; ++k) {
        const Day& d = days[k];
        if (d.outlier) continue;
        const hisab::DayTimes t = times_of(pts, d);
        for (int i = 0; i < kN; ++i) {
            if (!mask[i]) continue;
            const int e = std::abs(diff(d, t, i));
            c += e == 0 ? 0 : e == 1 ? 1 : 4;
        }
    }
    return c;
}

struct Span {
    const std::vector<Day>* days;
    std::size_t first, last;
    long operator()(const std::vector<Point>& p, const Mask& m) const { return cost(p, *days, first, last, m); }
};

// Grid search of point k's latitude and longitude around its value.
void grid(std::vector<Point>& pts, std::size_t k, const Span& sp, const Mask& m, double dlat, double dlon,
          double step) {
    const Point base = pts[k];
    Point best = base;
    long best_c = sp(pts, m);
    for (double a = -dlat; a <= dlat + 1e-9; a += step) {
        for (double o = -dlon; o <= dlon + 1e-9; o += step) {
            pts[k] = base;
            pts[k].lat = base.lat + a;
            pts[k].lon = base.lon + o;
            const long c = sp(pts, m);
            if (c < best_c) {
                best_c = c;
                best = pts[k];
            }
        }
    }
    pts[k] = best;
}

void refine(std::vector<Point>& pts, std::size_t k, const Span& sp, const Mask& m) {
    grid(pts, k, sp, m, 0.12, 0.12, 0.02);
    grid(pts, k, sp, m, 0.02, 0.02, 0.004);
    grid(pts, k, sp, m, 0.004, 0.004, 0.001);
}

// Scans one number of point k and keeps the best value; `prefer` wins ties
// and any value that is not better by more than `margin`.
template <class Set>
void scan(std::vector<Point>& pts, std::size_t k, const Span& sp, const Mask& m, double lo, double hi, double step,
          double prefer, long margin, Set set) {
    set(pts[k], prefer);
    long best_c = sp(pts, m);
    double best = prefer;
    for (double v = lo; v <= hi + 1e-9; v += step) {
        set(pts[k], v);
        const long c = sp(pts, m);
        if (c + margin < best_c || (c < best_c && best != prefer)) {
            best_c = c;
            best = v;
        }
    }
    set(pts[k], best);
}

// Each point's height from Syuruk and Maghrib, then Isyak's angle.
void fit_heights_and_isyak(std::vector<Point>& pts, const Span& sp) {
    const long days = static_cast<long>(sp.last - sp.first);
    for (std::size_t k = 0; k < pts.size(); ++k) {
        scan(pts, k, sp, kHorizon, 0, 2500, 10, 0, days / 50,
             [](Point& p, double v) { p.height_m = v; });
        if (pts[k].height_m > 0)
            scan(pts, k, sp, kHorizon, std::max(0.0, pts[k].height_m - 10), pts[k].height_m + 10, 1,
                 pts[k].height_m, 0, [](Point& p, double v) { p.height_m = v; });
        scan(pts, k, sp, kIsyak, 16.5, 18.5, 0.25, 18, days / 50, [](Point& p, double v) { p.isyak_deg = v; });
    }
}

// One point from scratch: longitude from Zohor, latitude from Subuh and Asar,
// a fine grid over both, the height and Isyak's angle, then all six prayers.
std::vector<Point> fit_one(const Span& sp) {
    std::vector<Point> pts = {Point{4.0, 110.0}};
    long best_c = -1;
    Point best = pts[0];
    for (double lon = 99.0; lon <= 120.0 + 1e-9; lon += 0.02) {
        pts[0].lon = lon;
        const long c = sp(pts, kZohor);
        if (best_c < 0 || c < best_c) {
            best_c = c;
            best = pts[0];
        }
    }
    pts[0] = best;
    best_c = -1;
    for (double lat = 0.5; lat <= 7.5 + 1e-9; lat += 0.05) {
        pts[0].lat = lat;
        const long c = sp(pts, kStarts);
        if (best_c < 0 || c < best_c) {
            best_c = c;
            best = pts[0];
        }
    }
    pts[0] = best;
    refine(pts, 0, sp, kStarts);
    fit_heights_and_isyak(pts, sp);
    // A summit's dip may reach the twilight times too.
    if (pts[0].height_m >= 300) {
        std::vector<Point> dipped = pts;
        dipped[0].dip_twilight = true;
        refine(dipped, 0, sp, kAll);
        std::vector<Point> plain = pts;
        refine(plain, 0, sp, kAll);
        pts = sp(dipped, kAll) + static_cast<long>(sp.last - sp.first) / 50 < sp(plain, kAll) ? dipped : plain;
    } else {
        refine(pts, 0, sp, kAll);
    }
    fit_heights_and_isyak(pts, sp);
    return pts;
}

// One point more, searched around the first, then all refined in turn.
std::vector<Point> add_point(const Span& sp, const std::vector<Point>& pts_in) {
    std::vector<Point> pts = pts_in;
    pts.push_back(pts_in[0]);
    pts.back().height_m = 0;
    pts.back().dip_twilight = false;
    grid(pts, pts.size() - 1, sp, kAll, 1.2, 1.2, 0.1);
    for (int round = 0; round < 3; ++round)
        for (std::size_t k = 0; k < pts.size(); ++k) refine(pts, k, sp, kAll);
    fit_heights_and_isyak(pts, sp);
    for (std::size_t k = 0; k < pts.size(); ++k) refine(pts, k, sp, kAll);
    return pts;
}

struct Result {
    std::string code;
    std::vector<Group> groups;
    std::vector<std::string> report;
};

const std::vector<Point>& points_on(const std::vector<Group>& gs, const Date& d) {
    const Group* g = &gs[0];
    for (const Group& x : gs)
        if (x.from <= d) g = &x;
    return g->points;
}

// As few points as fit: another is taken only when it saves more than one
// minute in a hundred days.
std::vector<Point> fit_span(const Span& sp) {
    std::vector<Point> pts = fit_one(sp);
    const long n = static_cast<long>(sp.last - sp.first);
    while (pts.size() < 3) {
        std::vector<Point> more = add_point(sp, pts);
        if (sp(more, kAll) + n / 100 >= sp(pts, kAll)) break;
        pts = more;
    }
    return pts;
}

// Marks the days on which some prayer lies 3 minutes or more from the fit,
// and the days 2 minutes off in a month where most days are (a month
// published from another computation).
int mark_outliers(Zone& z, const std::vector<Group>& gs) {
    std::map<int, std::array<int, 2>> month;  // days 2 or more off, days
    std::vector<int> worst(z.days.size());
    for (std::size_t k = 0; k < z.days.size(); ++k) {
        Day& d = z.days[k];
        const hisab::DayTimes t = times_of(points_on(gs, d.date), d);
        for (int i = 0; i < kN; ++i) worst[k] = std::max(worst[k], std::abs(diff(d, t, i)));
        auto& m = month[d.date.year * 100 + d.date.month];
        m[0] += worst[k] >= 2;
        ++m[1];
    }
    int n = 0;
    for (std::size_t k = 0; k < z.days.size(); ++k) {
        Day& d = z.days[k];
        const auto& m = month[d.date.year * 100 + d.date.month];
        d.outlier = worst[k] >= 3 || (worst[k] >= 2 && 2 * m[0] > m[1]);
        n += d.outlier;
    }
    return n;
}

// True when some prayer misses by more than a minute on more than one day
// in two hundred (outliers aside).
bool weak(const Zone& z, const std::vector<Group>& gs) {
    std::array<long, kN> off{};
    long n = 0;
    for (const Day& d : z.days) {
        if (d.outlier) continue;
        ++n;
        const hisab::DayTimes t = times_of(points_on(gs, d.date), d);
        for (int i = 0; i < kN; ++i) off[i] += std::abs(diff(d, t, i)) > 1;
    }
    for (int i = 0; i < kN; ++i)
        if (off[i] * 200 > n) return true;
    return false;
}

std::vector<Group> fit_groups(Zone& z) {
    const Span all{&z.days, 0, z.days.size()};
    std::vector<Group> gs = {{Date{1, 1, 1}, fit_span(all)}};
    // A point moved: the mean Zohor residual jumps at a month's start.
    std::vector<std::size_t> starts;
    for (std::size_t k = 1; k < z.days.size(); ++k)
        if (z.days[k].date.day == 1) starts.push_back(k);
    double best_jump = 0;
    std::size_t best_k = 0;
    auto mean_resid = [&](std::size_t a, std::size_t b) {
        double s = 0;
        int n = 0;
        for (std::size_t k = a; k < b; ++k) {
            const Day& d = z.days[k];
            if (d.outlier) continue;
            s += d.minute[hisab::ZOHOR] - times_of(gs[0].points, d).hours[hisab::ZOHOR] * 60;
            ++n;
        }
        return n ? s / n : 0.0;
    };
    for (std::size_t k : starts) {
        if (k < 60 || z.days.size() - k < 60) continue;
        const double j = std::fabs(mean_resid(k, z.days.size()) - mean_resid(0, k));
        if (j > best_jump) {
            best_jump = j;
            best_k = k;
        }
    }
    if (best_jump > 0.4) {
        const Span before{&z.days, 0, best_k};
        const Span after{&z.days, best_k, z.days.size()};
        std::vector<Group> split = {{Date{1, 1, 1}, fit_span(before)}, {z.days[best_k].date, fit_span(after)}};
        const long c1 = all(gs[0].points, kAll);
        const long c2 = before(split[0].points, kAll) + after(split[1].points, kAll);
        if (c2 + static_cast<long>(z.days.size()) / 20 < c1) gs = split;
    }
    // A move that Zohor does not show (a point that gives only Syuruk, say):
    // where the zone still misses a minute often, every month's start is
    // tried with the points refined on each side, and the best split fitted
    // in full.
    if (gs.size() == 1 && weak(z, gs)) {
        long best_c = -1;
        std::size_t best = 0;
        for (std::size_t k : starts) {
            if (k < 90 || z.days.size() - k < 90) continue;
            const Span before{&z.days, 0, k};
            const Span after{&z.days, k, z.days.size()};
            // Each side starts from the whole table's points, refined.
            std::vector<Point> p0 = gs[0].points, p1 = gs[0].points;
            for (std::size_t j = 0; j < p0.size(); ++j) {
                refine(p0, j, before, kAll);
                refine(p1, j, after, kAll);
            }
            const long c = before(p0, kAll) + after(p1, kAll);
            if (best_c < 0 || c < best_c) {
                best_c = c;
                best = k;
            }
        }
        if (best_c >= 0) {
            const Span before{&z.days, 0, best};
            const Span after{&z.days, best, z.days.size()};
            std::vector<Group> split = {{Date{1, 1, 1}, fit_span(before)}, {z.days[best].date, fit_span(after)}};
            const long c1 = all(gs[0].points, kAll);
            const long c2 = before(split[0].points, kAll) + after(split[1].points, kAll);
            if (c2 + static_cast<long>(z.days.size()) / 20 < c1) gs = split;
        }
    }
    return gs;
}

Result fit_zone(Zone z) {
    Result r{z.code, {}, {}};
    r.groups = fit_groups(z);
    // Days no method gives are left out and the zone fitted again.
    if (mark_outliers(z, r.groups) > 0) r.groups = fit_groups(z);
    mark_outliers(z, r.groups);

    std::array<long, kN> exact{}, near{};
    long n = 0;
    std::map<int, std::array<int, 2>> month_off;  // days with a prayer 2 minutes off, days
    for (const Day& d : z.days) {
        auto& mo = month_off[d.date.year * 100 + d.date.month];
        ++mo[1];
        if (!d.outlier) {
            const hisab::DayTimes t = times_of(points_on(r.groups, d.date), d);
            for (int i = 0; i < kN; ++i)
                if (std::abs(diff(d, t, i)) > 1) {
                    ++mo[0];
                    break;
                }
        }
    }
    for (const Day& d : z.days) {
        const hisab::DayTimes t = times_of(points_on(r.groups, d.date), d);
        if (d.outlier) {
            char buf[200];
            std::snprintf(buf, sizeof buf, "  outlier %04d-%02d-%02d published-computed:", d.date.year, d.date.month,
                          d.date.day);
            std::string s = buf;
            for (int i = 0; i < kN; ++i) s += " " + std::to_string(diff(d, t, i));
            r.report.push_back(s);
            continue;
        }
        ++n;
        for (int i = 0; i < kN; ++i) {
            const int e = std::abs(diff(d, t, i));
            exact[i] += e == 0;
            near[i] += e <= 1;
        }
    }
    std::string s = "exact%";
    char buf[64];
    for (int i = 0; i < kN; ++i) {
        std::snprintf(buf, sizeof buf, " %5.1f", 100.0 * exact[i] / std::max(1L, n));
        s += buf;
    }
    s += "  within1%";
    for (int i = 0; i < kN; ++i) {
        std::snprintf(buf, sizeof buf, " %5.1f", 100.0 * near[i] / std::max(1L, n));
        s += buf;
    }
    for (auto [m, v] : month_off) {
        if (v[0] == 0) continue;
        std::snprintf(buf, sizeof buf, " %d-%02d:%d/%d", m / 100, m % 100, v[0], v[1]);
        s += buf;
    }
    r.report.insert(r.report.begin(), s);
    return r;
}

std::string row_text(const std::string& code, const Group& g, const Point& p) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "    ZoneRow{\"%s\", {%d, %d, %d}, {%.3f, %.3f, %.0f, %g, %s}},", code.c_str(),
                  g.from.year, g.from.month, g.from.day, p.lat, p.lon, p.height_m, p.isyak_deg,
                  p.dip_twilight ? "true" : "false");
    return buf;
}

// --check ZONE LAT LON HEIGHT ISYAK: where the published minutes fall against
// the unrounded times at one point, by prayer (published minus computed, in
// tenths of a minute: a start rounded up falls in 1..10, Syuruk in -9..0).
int check_point(const std::vector<Zone>& zones, const std::vector<std::string>& a) {
    // LAT "table": the zone's rows in the engine's table instead of one point.
    const bool from_table = a[1] == "table";
    Point p{std::atof(a[1].c_str()), std::atof(a[2].c_str()), std::atof(a[3].c_str()), std::atof(a[4].c_str())};
    for (const Zone& z : zones) {
        if (z.code != a[0]) continue;
        for (int i = 0; i < kN; ++i) {
            std::map<int, int> hist;
            for (const Day& d : z.days) {
                const hisab::DayTimes t = from_table ? *hisab::jakim::jakim_zone_times(z.code, d.date)
                                                     : hisab::jakim::point_times(p, d.sun);
                const double r = d.minute[i] - t.hours[i] * 60;
                if (std::fabs(r) < 5) ++hist[static_cast<int>(std::floor(r * 10))];
            }
            std::cout << "prayer " << i << ":";
            for (auto [k, v] : hist) std::cout << " " << k << ":" << v;
            std::cout << "\n";
        }
        if (const char* pr = std::getenv("JAKIM_FIT_DAYS")) {
            const int i = std::atoi(pr);
            for (const Day& d : z.days) {
                const hisab::DayTimes t = from_table ? *hisab::jakim::jakim_zone_times(z.code, d.date)
                                                     : hisab::jakim::point_times(p, d.sun);
                std::printf("%04d-%02d-%02d %+.2f\n", d.date.year, d.date.month, d.date.day,
                            d.minute[i] - t.hours[i] * 60);
            }
        }
        if (std::getenv("JAKIM_FIT_MONTHS")) {
            for (int i = 0; i < kN; ++i) {
                std::map<int, std::array<double, 3>> m;  // min, max, count
                for (const Day& d : z.days) {
                    const hisab::DayTimes t = from_table ? *hisab::jakim::jakim_zone_times(z.code, d.date)
                                                         : hisab::jakim::point_times(p, d.sun);
                    const double r = d.minute[i] - t.hours[i] * 60;
                    if (std::fabs(r) > 5) continue;
                    auto& e = m[d.date.year * 100 + d.date.month];
                    if (e[2] == 0) e = {r, r, 0};
                    e[0] = std::min(e[0], r);
                    e[1] = std::max(e[1], r);
                    ++e[2];
                }
                std::cout << "prayer " << i << " by month:";
                for (auto [k, v] : m) std::printf(" %d:%.2f..%.2f", k % 100, v[0], v[1]);
                std::cout << "\n";
            }
        }
    }
    return 0;
}

// --monthly ZONE BASE PRAYER: for a zone whose table is another's (BASE)
// plus a correction per Hijri month, the point that gives each month's
// correction as published (the commonest difference of ZONE's minute over
// BASE's in the month), found on a grid over the zone's points. Reports each
// month, published against computed, and prints the zone table's row.
int monthly_point(const std::vector<Zone>& zones, const std::vector<std::string>& a) {
    const int prayer = std::atoi(a[2].c_str());
    const Zone* zone = nullptr;
    const Zone* base = nullptr;
    for (const Zone& z : zones) {
        if (z.code == a[0]) zone = &z;
        if (z.code == a[1]) base = &z;
    }
    if (zone == nullptr || base == nullptr || prayer < 0 || prayer >= kN) {
        std::cerr << "jakim-fit: --monthly needs two zones of the table and a prayer 0..5\n";
        return 2;
    }
    std::map<Date, std::array<int, kN>> base_minutes;
    for (const Day& d : base->days) base_minutes[d.date] = d.minute;

    struct Month {
        hisab::hijri::Month month;
        std::map<int, int> seen;  // difference -> days
        int published = 0;
    };
    std::map<Date, Month> months;
    for (const Day& d : zone->days) {
        const auto m = hisab::hijri::month_of(d.date);
        const auto b = base_minutes.find(d.date);
        if (!m || b == base_minutes.end()) continue;
        Month& e = months[m->first];
        e.month = *m;
        ++e.seen[d.minute[prayer] - b->second[prayer]];
    }
    for (auto& [first, e] : months)
        e.published = std::max_element(e.seen.begin(), e.seen.end(), [](auto& x, auto& y) {
                          return x.second < y.second;
                      })->first;

    // The grid: two degrees square around the middle of the zone's rows that
    // follow a base already, else of all its rows (its own points, or the
    // base's it borrows).
    double lat0 = 0, lon0 = 0;
    int n = 0;
    for (const bool following : {true, false}) {
        for (const hisab::jakim::ZoneRow& r : hisab::jakim::zone_table())
            if (r.zone == zone->code && (!following || !r.point.monthly_base.empty())) {
                lat0 += r.point.lat;
                lon0 += r.point.lon;
                ++n;
            }
        if (n > 0) break;
    }
    if (n == 0) {
        std::cerr << "jakim-fit: " << zone->code << " has no rows in the zone table to search around\n";
        return 2;
    }
    lat0 /= n;
    lon0 /= n;
    const std::string base_code = base->code;
    const auto score = [&](double lat, double lon) {
        Point p{lat, lon};
        int hits = 0;
        for (const auto& [first, e] : months) {
            const auto c = hisab::jakim::month_correction(p, base_code, e.month, prayer);
            hits += c && *c == e.published;
        }
        return hits;
    };
    int best = -1;
    std::vector<std::pair<double, double>> band;
    for (int i = -100; i <= 100; ++i) {
        for (int j = -100; j <= 100; ++j) {
            const double lat = lat0 + i * 0.01, lon = lon0 + j * 0.01;
            const int h = score(lat, lon);
            if (h > best) {
                best = h;
                band.clear();
            }
            if (h == best) band.emplace_back(lat, lon);
        }
    }
    // The band's middle when it does as well, else its point nearest the middle.
    double lat = 0, lon = 0;
    for (auto [x, y] : band) {
        lat += x;
        lon += y;
    }
    lat /= static_cast<double>(band.size());
    lon /= static_cast<double>(band.size());
    if (score(lat, lon) < best) {
        const auto nearest = *std::min_element(band.begin(), band.end(), [&](auto& u, auto& v) {
            return std::hypot(u.first - lat, u.second - lon) < std::hypot(v.first - lat, v.second - lon);
        });
        lat = nearest.first;
        lon = nearest.second;
    }
    std::fprintf(stderr, "%s prayer %d following %s by the Hijri month: %d of %zu months at %.3f %.3f (%zu points of the grid as good)\n",
                 zone->code.c_str(), prayer, base_code.c_str(), best, months.size(), lat, lon, band.size());
    const Point p{lat, lon};
    for (const auto& [first, e] : months) {
        const auto c = hisab::jakim::month_correction(p, base_code, e.month, prayer);
        std::fprintf(stderr, "  month from %04d-%02d-%02d: published %+d, computed %+d%s\n", first.year, first.month,
                     first.day, e.published, c.value_or(0), c && *c == e.published ? "" : "  (differs)");
    }
    std::printf("    ZoneRow{\"%s\", {1, 1, 1}, {%.3f, %.3f, 0, 18, false, bit(%s), {}, \"%s\"}},\n", zone->code.c_str(),
                lat, lon, std::array{"SUBUH", "SYURUK", "ZOHOR", "ASAR", "MAGHRIB", "ISYAK"}[static_cast<std::size_t>(prayer)],
                base_code.c_str());
    return 0;
}

// --asal: how far the clock's own method lies from the published tables,
// per prayer (asal minus published, minutes), at each zone's gazetteer towns
// or, for a zone with none, at its first reference point.
int asal_spread(const std::vector<Zone>& zones) {
    std::array<int, kN> lo{}, hi{};
    std::array<double, kN> sum{};
    long n = 0;
    lo.fill(1000);
    hi.fill(-1000);
    for (const Zone& z : zones) {
        std::vector<hisab::Place> places;
        for (const gazetteer::TownZone& t : gazetteer::town_zones()) {
            if (t.zone != z.code) continue;
            const int s = gazetteer::find_negeri(t.negeri);
            for (int r = 0; r <= gazetteer::bandar_count(s); ++r) {
                const std::string_view row = gazetteer::bandar_row(s, r);
                std::string_view name = gazetteer::list_name(row);
                while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
                if (!gazetteer::names_match(t.bandar, name)) continue;
                const gazetteer::CoordTexts c = gazetteer::split_row(row);
                places.push_back(*hisab::Place::from_dm(std::atoi(c.latd.c_str()), std::atoi(c.latm.c_str()),
                                                        std::atoi(c.longd.c_str()), std::atoi(c.longm.c_str())));
            }
        }
        if (places.empty()) {
            for (const hisab::jakim::ZoneRow& r : hisab::jakim::zone_table())
                if (r.zone == z.code) {
                    places.push_back({r.point.lat, r.point.lon});
                    break;
                }
        }
        for (const hisab::Place& p : places) {
            for (const Day& d : z.days) {
                const auto t = hisab::day_times(p, d.date);
                const auto official = hisab::jakim::jakim_zone_times(z.code, d.date);
                if (!t || !official) continue;
                // A day published 10 minutes or more from the official method
                // is an odd day of the table, not a measure of asal.
                bool odd = false;
                for (int i = 0; i < kN; ++i) odd = odd || std::abs(diff(d, *official, i)) >= 10;
                if (odd) continue;
                ++n;
                for (int i = 0; i < kN; ++i) {
                    const int e = t->minute[i].hour * 60 + t->minute[i].minute - d.minute[i];
                    lo[i] = std::min(lo[i], e);
                    hi[i] = std::max(hi[i], e);
                    sum[i] += e;
                }
            }
        }
    }
    const char* names[kN] = {"Subuh", "Syuruk", "Zohor", "Asar", "Maghrib", "Isyak"};
    std::printf("asal minus published, minutes, over %ld town-days:\n", n);
    for (int i = 0; i < kN; ++i)
        std::printf("  %-8s min %+d  max %+d  mean %+.2f\n", names[i], lo[i], hi[i], sum[i] / static_cast<double>(n));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    std::vector<std::string> wanted;
    unsigned threads = 4;
    std::vector<std::string> check;
    std::vector<std::string> monthly;
    bool asal = false;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--asal") {
            asal = true;
        } else if (arg == "--check" && a + 5 < argc) {
            for (int k = 0; k < 5; ++k) check.push_back(argv[++a]);
        } else if (arg == "--monthly" && a + 3 < argc) {
            for (int k = 0; k < 3; ++k) monthly.push_back(argv[++a]);
        } else if (arg == "--threads" && a + 1 < argc) {
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++a])));
        } else if (path.empty()) {
            path = arg;
        } else {
            wanted.push_back(arg);
        }
    }
    if (path.empty()) {
        std::cerr << "usage: jakim-fit TABLE.tsv [ZONE...] [--threads N]\n";
        return 2;
    }
    std::vector<Zone> zones = read_table(path);
    if (!check.empty()) return check_point(zones, check);
    if (!monthly.empty()) return monthly_point(zones, monthly);
    if (asal) return asal_spread(zones);
    if (!wanted.empty()) {
        std::erase_if(zones, [&](const Zone& z) { return std::find(wanted.begin(), wanted.end(), z.code) == wanted.end(); });
    }
    std::vector<Result> results(zones.size());
    std::atomic<std::size_t> next{0};
    std::mutex err;
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (std::size_t k; (k = next++) < zones.size();) {
                results[k] = fit_zone(zones[k]);
                std::lock_guard<std::mutex> lock(err);
                std::cerr << results[k].code << " " << results[k].report[0] << "\n";
                for (std::size_t i = 1; i < results[k].report.size(); ++i) std::cerr << results[k].report[i] << "\n";
            }
        });
    }
    for (std::thread& t : pool) t.join();
    for (const Result& r : results)
        for (const Group& g : r.groups)
            for (const Point& p : g.points) std::cout << row_text(r.code, g, p) << "\n";
    return 0;
}
