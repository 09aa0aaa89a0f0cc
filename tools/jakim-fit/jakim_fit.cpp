// jakim-fit: derives each zone's reference point(s) from a published e-solat
// table, with the engine's own official method, and prints them as rows of
// hisab/jakim_zones.cpp. It fits the earlier months of the table and checks
// the later ones (held out), so that a model is judged on days it has not
// seen. Days that no point gives are reported, not fitted.
//
//   jakim-fit TABLE.tsv [ZONE...] [--split YYYY-MM|none] [--points N]
//             [--markdown FILE] [--threads N]
//   jakim-fit TABLE.tsv --table [ZONE...] [--split ...] [--markdown FILE]
//   jakim-fit TABLE.tsv --monthly ZONE BASE PRAYER[,PRAYER...] [--split ...]
//
// TABLE.tsv: zon, tarikh (YYYY-MM-DD), subuh, syuruk, zohor, asar, maghrib,
// isyak (HH:MM), one header line. --split: the first held-out month (2023-07
// unless told; none: fit every month). --table scores the engine's own zone
// table instead of fitting. Rows go to standard output; the report of each
// zone (shares of exact minutes and of minutes within one per prayer, on the
// fitted and on the held-out months, and the days left out) to standard
// error; --markdown writes the figures as a table.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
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

// The times one point gives on a day: its own, or those of the zone it
// follows by the Hijri month with the month's correction; the prayers it does
// not give are left unreached.
hisab::DayTimes point_part(const Point& p, const Day& day) {
    hisab::DayTimes t;
    if (p.monthly_base.empty()) {
        t = hisab::jakim::point_times(p, day.sun);
    } else {
        const auto base = hisab::jakim::jakim_zone_times(p.monthly_base, day.date);
        const auto month = hisab::hijri::month_of(day.date);
        for (int i = 0; i < kN; ++i) {
            t.reached[i] = false;
            if (!base || !month || !base->reached[i] || (p.prayers >> i & 1u) == 0) continue;
            const auto c = hisab::jakim::month_correction(p, p.monthly_base, *month, i);
            if (!c) continue;
            const int m = base->minute[i].hour * 60 + base->minute[i].minute + *c;
            t.hours[i] = base->hours[i] + *c / 60.0;
            t.minute[i] = {m / 60, m % 60};
            t.reached[i] = true;
        }
    }
    for (int i = 0; i < kN; ++i)
        if ((p.prayers >> i & 1u) == 0) t.reached[i] = false;
    return t;
}

hisab::DayTimes times_of(const std::vector<Point>& pts, const Day& day) {
    hisab::DayTimes out = point_part(pts[0], day);
    for (std::size_t k = 1; k < pts.size(); ++k) hisab::jakim::take_extremes(out, point_part(pts[k], day));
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

const std::vector<Point>& points_on(const std::vector<Group>& gs, const Date& d) {
    const Group* g = &gs[0];
    for (const Group& x : gs)
        if (x.from <= d) g = &x;
    return g->points;
}

// The most points a zone's group may take (--points).
std::size_t max_points = 3;

// As few points as fit: another is taken only when it saves more than one
// minute in a hundred days.
std::vector<Point> fit_span(const Span& sp) {
    std::vector<Point> pts = fit_one(sp);
    const long n = static_cast<long>(sp.last - sp.first);
    while (pts.size() < max_points) {
        std::vector<Point> more = add_point(sp, pts);
        if (sp(more, kAll) + n / 100 >= sp(pts, kAll)) break;
        pts = more;
    }
    return pts;
}

// A zone's times on a day under some model: fitted groups of points, or the
// engine's own table.
using TimesFn = std::function<hisab::DayTimes(const Day&)>;

TimesFn model_of(const std::vector<Group>& gs) {
    return [&gs](const Day& d) { return times_of(points_on(gs, d.date), d); };
}

// A held-out day is a misprint when it opens or continues a run of at most
// this many days with some prayer 3 minutes or more from the model, the days
// around the run in line again. A longer run is JAKIM's own change, which a
// fit of earlier months cannot know: it counts against the held-out figures.
constexpr std::size_t kMisprintRun = 10;

int worst_diff(const Day& d, const hisab::DayTimes& t) {
    int w = 0;
    for (int i = 0; i < kN; ++i) w = std::max(w, std::abs(diff(d, t, i)));
    return w;
}

// Marks the days left out of the fit and of the figures. Before `split` (the
// fitted months): the days on which some prayer lies 3 minutes or more from
// the model, and the days 2 minutes off in a month where most days are (a
// month published from another computation). From `split` on (the held-out
// months): misprints only.
int mark_outliers(Zone& z, const TimesFn& model, const Date& split) {
    std::map<int, std::array<int, 2>> month;  // days 2 or more off, days
    std::vector<int> worst(z.days.size());
    for (std::size_t k = 0; k < z.days.size(); ++k) {
        Day& d = z.days[k];
        worst[k] = worst_diff(d, model(d));
        if (!(d.date < split)) continue;
        auto& m = month[d.date.year * 100 + d.date.month];
        m[0] += worst[k] >= 2;
        ++m[1];
    }
    int n = 0;
    std::size_t fitted = 0;
    for (; fitted < z.days.size() && z.days[fitted].date < split; ++fitted) {
        Day& d = z.days[fitted];
        const auto& m = month[d.date.year * 100 + d.date.month];
        d.outlier = worst[fitted] >= 3 || (worst[fitted] >= 2 && 2 * m[0] > m[1]);
        n += d.outlier;
    }
    // Odd days are a few; when a tenth of the days or more miss, it is the
    // model that fails, and every day counts.
    if (static_cast<std::size_t>(n) * 10 >= fitted) {
        for (std::size_t k = 0; k < fitted; ++k) z.days[k].outlier = false;
        n = 0;
    }
    for (std::size_t k = 0; k < z.days.size();) {
        if (z.days[k].date < split) {
            ++k;
            continue;
        }
        if (worst[k] < 3) {
            z.days[k++].outlier = false;
            continue;
        }
        std::size_t end = k;
        while (end < z.days.size() && worst[end] >= 3) ++end;
        const bool misprint = end - k <= kMisprintRun;
        for (; k < end; ++k) {
            z.days[k].outlier = misprint;
            n += misprint;
        }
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

const char* const kNames[kN] = {"Subuh", "Syuruk", "Zohor", "Asar", "Maghrib", "Isyak"};

// The figures of a part of a table: days compared (left-out days aside) and,
// per prayer, the days exact and within one minute.
struct Part {
    long days = 0;
    std::array<long, kN> exact{}, near{};
};

double pct(long n, long d) { return d > 0 ? 100.0 * static_cast<double>(n) / static_cast<double>(d) : 100.0; }

// The prayer with the lowest share within one minute.
int worst_prayer(const Part& p) {
    int w = 0;
    for (int i = 1; i < kN; ++i)
        if (p.near[i] < p.near[w]) w = i;
    return w;
}

long all_exact(const Part& p) {
    long n = 0;
    for (long e : p.exact) n += e;
    return n;
}

// The model that holds better on the held-out months: the higher lowest
// share within one minute, then more exact times.
bool holds_better(const Part& a, const Part& b) {
    const double wa = pct(a.near[worst_prayer(a)], a.days), wb = pct(b.near[worst_prayer(b)], b.days);
    if (wa != wb) return wa > wb;
    return pct(all_exact(a), 6 * a.days) > pct(all_exact(b), 6 * b.days);
}

struct Score {
    Part fit, held;
};

// The zone's figures under `model` over the fitted and the held-out months
// (the days marked as outliers left out, and reported in `report`).
Score score_zone(const Zone& z, const TimesFn& model, const Date& split, std::vector<std::string>& report) {
    Score s;
    for (const Day& d : z.days) {
        const hisab::DayTimes t = model(d);
        if (d.outlier) {
            char buf[200];
            std::snprintf(buf, sizeof buf, "  outlier %04d-%02d-%02d published-computed:", d.date.year, d.date.month,
                          d.date.day);
            std::string line = buf;
            for (int i = 0; i < kN; ++i) line += " " + std::to_string(diff(d, t, i));
            if (!(d.date < split)) line += "  (held out: a misprint)";
            report.push_back(line);
            continue;
        }
        Part& p = d.date < split ? s.fit : s.held;
        ++p.days;
        for (int i = 0; i < kN; ++i) {
            const int e = std::abs(diff(d, t, i));
            p.exact[i] += e == 0;
            p.near[i] += e <= 1;
        }
    }
    return s;
}

std::string part_text(const Part& p) {
    std::string s = "exact%";
    char buf[64];
    for (int i = 0; i < kN; ++i) {
        std::snprintf(buf, sizeof buf, " %5.1f", pct(p.exact[i], p.days));
        s += buf;
    }
    s += "  within1%";
    for (int i = 0; i < kN; ++i) {
        std::snprintf(buf, sizeof buf, " %5.1f", pct(p.near[i], p.days));
        s += buf;
    }
    std::snprintf(buf, sizeof buf, "  (%ld days)", p.days);
    return s + buf;
}

// The months holding days with a prayer more than a minute off (outliers
// aside), as "YYYY-MM:days/days of the month".
std::string months_off(const Zone& z, const TimesFn& model) {
    std::map<int, std::array<int, 2>> month;
    for (const Day& d : z.days) {
        auto& m = month[d.date.year * 100 + d.date.month];
        ++m[1];
        if (d.outlier) continue;
        const hisab::DayTimes t = model(d);
        for (int i = 0; i < kN; ++i)
            if (std::abs(diff(d, t, i)) > 1) {
                ++m[0];
                break;
            }
    }
    std::string s;
    char buf[64];
    for (auto [m, v] : month) {
        if (v[0] == 0) continue;
        std::snprintf(buf, sizeof buf, " %d-%02d:%d/%d", m / 100, m % 100, v[0], v[1]);
        s += buf;
    }
    return s;
}

// A zone's prayer that follows a base zone by the Hijri month: the months
// of the table with the published correction (the commonest difference of
// the zone's minute over the base's in the month).
struct MonthSeen {
    hisab::hijri::Month month;
    std::map<int, int> seen;  // difference -> days
    int published = 0;
};

std::map<Date, MonthSeen> published_corrections(const Zone& zone, const Zone& base, int prayer) {
    std::map<Date, std::array<int, kN>> base_minutes;
    for (const Day& d : base.days) base_minutes[d.date] = d.minute;
    std::map<Date, MonthSeen> months;
    for (const Day& d : zone.days) {
        const auto m = hisab::hijri::month_of(d.date);
        const auto b = base_minutes.find(d.date);
        if (!m || b == base_minutes.end()) continue;
        MonthSeen& e = months[m->first];
        e.month = *m;
        ++e.seen[d.minute[prayer] - b->second[prayer]];
    }
    for (auto& [first, e] : months)
        e.published = std::max_element(e.seen.begin(), e.seen.end(), [](auto& x, auto& y) {
                          return x.second < y.second;
                      })->first;
    return months;
}

// A month is fitted when all its days fall before the split.
bool fitted_month(const MonthSeen& m, const Date& split) { return !(split < m.month.next); }

struct MonthlyFit {
    Point point;
    int fit_hits = 0, fit_months = 0, held_hits = 0, held_months = 0;
    std::size_t band = 0;  // the points of the search as good
};

// The point whose correction by the engine's rule matches the published one
// in the most fitted months: on a grid of 0.01 degrees over two degrees
// around `centre`, or, for a summit's point (the dip on the twilight times
// too), on its height at the place of `centre`. The band of points as good
// gives its middle when that does as well, else its point nearest the middle.
// One prayer's months, published corrections with them.
struct PrayerMonths {
    int prayer;
    std::map<Date, MonthSeen> months;
};

MonthlyFit fit_monthly(const std::vector<PrayerMonths>& prayers, std::string_view base, const Point& centre,
                       const Date& split) {
    const auto hits = [&](const Point& p, bool fitted) {
        int n = 0;
        for (const PrayerMonths& pm : prayers)
            for (const auto& [first, e] : pm.months) {
                if (fitted_month(e, split) != fitted) continue;
                const auto c = hisab::jakim::month_correction(p, base, e.month, pm.prayer);
                n += c && *c == e.published;
            }
        return n;
    };
    std::vector<Point> candidates;
    if (centre.dip_twilight) {
        for (int h = 0; h <= 2500; h += 5) {
            Point p = centre;
            p.height_m = h;
            candidates.push_back(p);
        }
    } else {
        for (int i = -100; i <= 100; ++i)
            for (int j = -100; j <= 100; ++j) {
                Point p = centre;
                p.lat = centre.lat + i * 0.01;
                p.lon = centre.lon + j * 0.01;
                candidates.push_back(p);
            }
    }
    int best = -1;
    std::vector<Point> band;
    for (const Point& p : candidates) {
        const int h = hits(p, true);
        if (h > best) {
            best = h;
            band.clear();
        }
        if (h == best) band.push_back(p);
    }
    Point mid = centre;
    mid.lat = mid.lon = mid.height_m = 0;
    for (const Point& p : band) {
        mid.lat += p.lat / static_cast<double>(band.size());
        mid.lon += p.lon / static_cast<double>(band.size());
        mid.height_m += p.height_m / static_cast<double>(band.size());
    }
    if (centre.dip_twilight) mid.height_m = std::round(mid.height_m);
    if (hits(mid, true) < best) {
        const auto far = [&](const Point& u) {
            return std::hypot(u.lat - mid.lat, u.lon - mid.lon) + std::fabs(u.height_m - mid.height_m) / 1e4;
        };
        mid = *std::min_element(band.begin(), band.end(), [&](auto& u, auto& v) { return far(u) < far(v); });
    }
    MonthlyFit out{mid, hits(mid, true), 0, hits(mid, false), 0, band.size()};
    for (const PrayerMonths& pm : prayers)
        for (const auto& [first, e] : pm.months) (fitted_month(e, split) ? out.fit_months : out.held_months) += 1;
    return out;
}

const Zone* find_zone(const std::vector<Zone>& zones, std::string_view code) {
    for (const Zone& z : zones)
        if (z.code == code) return &z;
    return nullptr;
}

// The engine's rows of a zone that follow a base by the Hijri month; their
// points' middle, around which their search runs.
std::vector<hisab::jakim::ZoneRow> engine_rows(std::string_view code) {
    std::vector<hisab::jakim::ZoneRow> rows;
    for (const hisab::jakim::ZoneRow& r : hisab::jakim::zone_table())
        if (r.zone == code) rows.push_back(r);
    return rows;
}

Point following_centre(std::string_view code) {
    Point c;
    int n = 0;
    c.lat = c.lon = 0;
    for (const auto& r : engine_rows(code))
        if (!r.point.monthly_base.empty()) {
            c.lat += r.point.lat;
            c.lon += r.point.lon;
            ++n;
        }
    if (n > 0) {
        c.lat /= n;
        c.lon /= n;
    }
    return c;
}

struct Result {
    std::string code;
    std::string model;  // what was fitted: the zone's own points, or its following rows
    std::vector<Group> groups;
    Score score;
    std::vector<std::string> report;
};

// A zone of the engine's table that follows a base zone by the Hijri month,
// fitted with that structure on the fitted months: each following row's
// point searched afresh, the rows that shift the base's points kept.
std::vector<Point> fit_following(const Zone& z, const std::vector<Zone>& all, const Date& split,
                                 std::vector<std::string>& report) {
    std::vector<Point> pts;
    const Point centre = following_centre(z.code);
    for (const auto& r : engine_rows(z.code)) {
        Point p = r.point;
        const Zone* base = find_zone(all, p.monthly_base);
        if (!p.monthly_base.empty() && base != nullptr) {
            Point start = centre;
            if (p.dip_twilight) start = p;
            start.prayers = p.prayers;
            start.monthly_base = p.monthly_base;
            std::vector<PrayerMonths> months;
            std::string names;
            for (int i = 0; i < kN; ++i)
                if (p.prayers >> i & 1u) {
                    months.push_back({i, published_corrections(z, *base, i)});
                    names += (names.empty() ? "" : ", ") + std::string(kNames[i]);
                }
            const MonthlyFit f = fit_monthly(months, p.monthly_base, start, split);
            if (f.fit_months > 0) p = f.point;
            char buf[300];
            std::snprintf(buf, sizeof buf, "  %s by the month of %s: fitted %d of %d months, held out %d of %d",
                          names.c_str(), std::string(p.monthly_base).c_str(), f.fit_hits, f.fit_months, f.held_hits,
                          f.held_months);
            report.push_back(buf);
        }
        pts.push_back(p);
    }
    return pts;
}

bool follows_a_base(std::string_view code) {
    for (const auto& r : engine_rows(code))
        if (!r.point.monthly_base.empty()) return true;
    return false;
}

// The zone's own points fitted on the months before `split`, and, for a
// zone that follows a base in the engine's table, that structure fitted on
// the same months; the one that holds better on the held-out months is
// kept (with no held-out months, the following structure).
Result fit_zone(Zone z, const std::vector<Zone>& all, const Date& split) {
    Result r{z.code, "own points", {}, {}, {}};
    Zone fitted{z.code, {}};
    for (const Day& d : z.days)
        if (d.date < split) fitted.days.push_back(d);
    if (fitted.days.empty()) {
        r.report.push_back("no fitted months");
        return r;
    }
    r.groups = fit_groups(fitted);
    // Days no method gives are left out and the zone fitted again.
    if (mark_outliers(fitted, model_of(r.groups), split) > 0) r.groups = fit_groups(fitted);

    std::vector<std::string> lines;
    Zone own = z;
    mark_outliers(own, model_of(r.groups), split);
    r.score = score_zone(own, model_of(r.groups), split, lines);
    std::string months = months_off(own, model_of(r.groups));

    if (follows_a_base(z.code)) {
        std::vector<std::string> follow_lines;
        std::vector<Group> follow = {{Date{1, 1, 1}, fit_following(z, all, split, follow_lines)}};
        Zone f = z;
        mark_outliers(f, model_of(follow), split);
        std::vector<std::string> f_lines;
        const Score fs = score_zone(f, model_of(follow), split, f_lines);
        char buf[300];
        std::snprintf(buf, sizeof buf, "  own points: fitted %s", part_text(r.score.fit).c_str());
        follow_lines.insert(follow_lines.begin(), buf);
        std::snprintf(buf, sizeof buf, "              held out %s", part_text(r.score.held).c_str());
        follow_lines.insert(follow_lines.begin() + 1, buf);
        std::snprintf(buf, sizeof buf, "  following: fitted %s", part_text(fs.fit).c_str());
        follow_lines.push_back(buf);
        std::snprintf(buf, sizeof buf, "             held out %s", part_text(fs.held).c_str());
        follow_lines.push_back(buf);
        const bool keep_follow = fs.held.days == 0 || !holds_better(r.score.held, fs.held);
        if (keep_follow) {
            for (const Point& p : follow[0].points)
                if (!p.monthly_base.empty()) r.model = "following " + std::string(p.monthly_base);
            r.groups = follow;
            r.score = fs;
            lines = f_lines;
            months = months_off(f, model_of(follow));
        }
        follow_lines.push_back("  kept: " + r.model);
        lines.insert(lines.begin(), follow_lines.begin(), follow_lines.end());
    }
    r.report.push_back(part_text(r.score.fit) + months);
    r.report.push_back("  held-out " + part_text(r.score.held));
    r.report.insert(r.report.end(), lines.begin(), lines.end());
    return r;
}

// The engine's own table scored on the same parts (no fitting).
Result score_table(Zone z, const Date& split) {
    Result r{z.code, "engine table", {}, {}, {}};
    const std::string code = z.code;
    const TimesFn model = [code](const Day& d) {
        const auto t = hisab::jakim::jakim_zone_times(code, d.date);
        if (t) return *t;
        hisab::DayTimes none;
        none.reached.fill(false);
        return none;
    };
    mark_outliers(z, model, split);
    std::vector<std::string> lines;
    r.score = score_zone(z, model, split, lines);
    r.report.push_back(part_text(r.score.fit) + months_off(z, model));
    r.report.push_back("  held-out " + part_text(r.score.held));
    r.report.insert(r.report.end(), lines.begin(), lines.end());
    return r;
}

std::string row_text(const std::string& code, const Group& g, const Point& p) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "    ZoneRow{\"%s\", {%d, %d, %d}, {%.3f, %.3f, %.0f, %g, %s", code.c_str(),
                  g.from.year, g.from.month, g.from.day, p.lat, p.lon, p.height_m, p.isyak_deg,
                  p.dip_twilight ? "true" : "false");
    std::string s = buf;
    const bool shifted = std::any_of(p.shift_min.begin(), p.shift_min.end(), [](double v) { return v != 0; });
    if (p.prayers != (1u << kN) - 1 || shifted || !p.monthly_base.empty()) {
        constexpr const char* kBits[kN] = {"SUBUH", "SYURUK", "ZOHOR", "ASAR", "MAGHRIB", "ISYAK"};
        std::string mask;
        for (int i = 0; i < kN; ++i)
            if (p.prayers >> i & 1u) mask += (mask.empty() ? "bit(" : " | bit(") + std::string(kBits[i]) + ")";
        s += ", " + mask + ", {";
        if (shifted)
            for (int i = 0; i < kN; ++i) s += (i ? ", " : "") + std::to_string(static_cast<int>(p.shift_min[i]));
        s += "}";
        if (!p.monthly_base.empty()) s += ", \"" + std::string(p.monthly_base) + "\"";
    }
    return s + "}},";
}

// The per-zone table of figures as Markdown, and the totals over all zones.
void write_markdown(const std::string& path, const std::vector<Result>& results, const Date& split,
                    const std::string& what) {
    std::ofstream out(path);
    if (!out) {
        std::cerr << "jakim-fit: cannot write " << path << "\n";
        std::exit(2);
    }
    char buf[400];
    std::snprintf(buf, sizeof buf, "%s; fitted: the days before %04d-%02d-%02d, held out: from that day on.\n\n",
                  what.c_str(), split.year, split.month, split.day);
    out << buf;
    out << "| zone | model | days fitted / held out | within 1 min, fitted (worst prayer) | within 1 min, held out "
           "(worst prayer) | exact, fitted | exact, held out | days left out |\n";
    out << "|---|---|---|---|---|---|---|---|\n";
    Part fit_total, held_total;
    for (const Result& r : results) {
        const Part& f = r.score.fit;
        const Part& h = r.score.held;
        int left_out = 0;
        for (const std::string& line : r.report) left_out += line.rfind("  outlier ", 0) == 0;
        // The worst prayer, named where it misses a minute at all.
        const auto worst = [](const Part& p) {
            const int w = worst_prayer(p);
            char text[64];
            std::snprintf(text, sizeof text, "%.1f%%%s%s%s", pct(p.near[w], p.days), p.near[w] < p.days ? " (" : "",
                          p.near[w] < p.days ? kNames[w] : "", p.near[w] < p.days ? ")" : "");
            return std::string(text);
        };
        std::snprintf(buf, sizeof buf, "| %s | %s | %ld / %ld | %s | %s | %.1f%% | %.1f%% | %d |\n", r.code.c_str(),
                      r.model.c_str(), f.days, h.days, worst(f).c_str(), worst(h).c_str(),
                      pct(all_exact(f), kN * f.days), pct(all_exact(h), kN * h.days), left_out);
        out << buf;
        for (int i = 0; i < kN; ++i) {
            fit_total.exact[i] += f.exact[i];
            fit_total.near[i] += f.near[i];
            held_total.exact[i] += h.exact[i];
            held_total.near[i] += h.near[i];
        }
        fit_total.days += f.days;
        held_total.days += h.days;
    }
    out << "\nAll zones, per prayer:\n\n| prayer | within 1 min, fitted | within 1 min, held out | exact, fitted | "
           "exact, held out |\n|---|---|---|---|---|\n";
    for (int i = 0; i < kN; ++i) {
        std::snprintf(buf, sizeof buf, "| %s | %.2f%% | %.2f%% | %.1f%% | %.1f%% |\n", kNames[i],
                      pct(fit_total.near[i], fit_total.days), pct(held_total.near[i], held_total.days),
                      pct(fit_total.exact[i], fit_total.days), pct(held_total.exact[i], held_total.days));
        out << buf;
    }
    std::snprintf(buf, sizeof buf, "| all | | | %.1f%% | %.1f%% |\n", pct(all_exact(fit_total), kN * fit_total.days),
                  pct(all_exact(held_total), kN * held_total.days));
    out << buf;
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
// plus a correction per Hijri month, the point that gives each fitted
// month's correction as published, searched around the zone's rows that
// follow a base already, else around all its rows (its own points, or the
// base's it borrows). Reports each month, published against computed, and
// prints the zone table's row.
int monthly_point(const std::vector<Zone>& zones, const std::vector<std::string>& a, const Date& split) {
    const Zone* zone = find_zone(zones, a[0]);
    const Zone* base = find_zone(zones, a[1]);
    // PRAYER, or several joined by commas for one point that gives them all.
    std::vector<int> prayers;
    std::istringstream list(a[2]);
    for (std::string item; std::getline(list, item, ',');) {
        char* end = nullptr;
        const long v = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end != '\0' || v < 0 || v >= kN) {
            prayers.clear();
            break;
        }
        prayers.push_back(static_cast<int>(v));
    }
    if (zone == nullptr || base == nullptr || prayers.empty()) {
        std::cerr << "jakim-fit: --monthly needs two zones of the table and a prayer 0..5 (or several, 0,4,5)\n";
        return 2;
    }
    Point centre = following_centre(zone->code);
    if (centre.lat == 0 && centre.lon == 0) {
        int n = 0;
        for (const auto& r : engine_rows(zone->code)) {
            centre.lat += r.point.lat;
            centre.lon += r.point.lon;
            ++n;
        }
        if (n == 0) {
            std::cerr << "jakim-fit: " << zone->code << " has no rows in the zone table to search around\n";
            return 2;
        }
        centre.lat /= n;
        centre.lon /= n;
    }
    std::vector<PrayerMonths> months;
    for (int prayer : prayers) months.push_back({prayer, published_corrections(*zone, *base, prayer)});
    const MonthlyFit f = fit_monthly(months, base->code, centre, split);
    std::fprintf(stderr,
                 "%s prayer %s following %s by the Hijri month: fitted %d of %d months, held out %d of %d, at %.3f "
                 "%.3f (%zu points of the grid as good)\n",
                 zone->code.c_str(), a[2].c_str(), base->code.c_str(), f.fit_hits, f.fit_months, f.held_hits,
                 f.held_months, f.point.lat, f.point.lon, f.band);
    Point p = f.point;
    p.prayers = 0;
    for (const PrayerMonths& pm : months) {
        p.prayers |= 1u << pm.prayer;
        if (months.size() > 1) std::fprintf(stderr, "  %s:\n", kNames[pm.prayer]);
        for (const auto& [first, e] : pm.months) {
            const auto c = hisab::jakim::month_correction(f.point, base->code, e.month, pm.prayer);
            std::fprintf(stderr, "  month from %04d-%02d-%02d: published %+d, computed %+d%s%s\n", first.year,
                         first.month, first.day, e.published, c.value_or(0),
                         c && *c == e.published ? "" : "  (differs)", fitted_month(e, split) ? "" : "  (held out)");
        }
    }
    p.monthly_base = base->code;
    std::printf("%s\n", row_text(zone->code, Group{Date{1, 1, 1}, {}}, p).c_str());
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

// "YYYY-MM" or "YYYY-MM-DD": the first held-out day; "none": no held-out days.
bool parse_split(const std::string& s, Date& out) {
    if (s == "none") {
        out = Date{32767, 12, 31};
        return true;
    }
    Date d{0, 0, 1};
    const int got = std::sscanf(s.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day);
    if (got < 2 || !hisab::jakim::valid_date(d)) return false;
    out = d;
    return true;
}

int main(int argc, char** argv) {
    std::string path;
    std::vector<std::string> wanted;
    unsigned threads = 4;
    std::vector<std::string> check;
    std::vector<std::string> monthly;
    bool asal = false;
    bool table = false;
    std::string markdown;
    Date split{2023, 7, 1};
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--asal") {
            asal = true;
        } else if (arg == "--table") {
            table = true;
        } else if (arg == "--check" && a + 5 < argc) {
            for (int k = 0; k < 5; ++k) check.push_back(argv[++a]);
        } else if (arg == "--monthly" && a + 3 < argc) {
            for (int k = 0; k < 3; ++k) monthly.push_back(argv[++a]);
        } else if (arg == "--threads" && a + 1 < argc) {
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++a])));
        } else if (arg == "--split" && a + 1 < argc) {
            if (!parse_split(argv[++a], split)) {
                std::cerr << "jakim-fit: --split takes YYYY-MM, YYYY-MM-DD or none\n";
                return 2;
            }
        } else if (arg == "--points" && a + 1 < argc) {
            max_points = static_cast<std::size_t>(std::clamp(std::atoi(argv[++a]), 1, 6));
        } else if (arg == "--markdown" && a + 1 < argc) {
            markdown = argv[++a];
        } else if (path.empty() && arg.rfind("--", 0) != 0) {
            path = arg;
        } else if (arg.rfind("--", 0) != 0) {
            wanted.push_back(arg);
        } else {
            std::cerr << "jakim-fit: unknown option " << arg << "\n";
            return 2;
        }
    }
    if (path.empty()) {
        std::cerr << "usage: jakim-fit TABLE.tsv [ZONE...] [--split YYYY-MM|none] [--table] [--markdown FILE] "
                     "[--threads N]\n";
        return 2;
    }
    const std::vector<Zone> all = read_table(path);
    if (!check.empty()) return check_point(all, check);
    if (!monthly.empty()) return monthly_point(all, monthly, split);
    if (asal) return asal_spread(all);
    std::vector<Zone> zones = all;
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
                results[k] = table ? score_table(zones[k], split) : fit_zone(zones[k], all, split);
                std::lock_guard<std::mutex> lock(err);
                std::cerr << results[k].code << " " << results[k].report[0] << "\n";
                for (std::size_t i = 1; i < results[k].report.size(); ++i) std::cerr << results[k].report[i] << "\n";
            }
        });
    }
    for (std::thread& t : pool) t.join();
    if (!markdown.empty())
        write_markdown(markdown, results, split,
                       table ? "The engine's zone table (hisab/jakim_zones.cpp) against the published table"
                             : "Each zone fitted on the fitted days only and checked on the held-out days");
    for (const Result& r : results)
        for (const Group& g : r.groups)
            for (const Point& p : g.points) std::cout << row_text(r.code, g, p) << "\n";
    return 0;
}
