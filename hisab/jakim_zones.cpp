// hisab: the official zones' reference points, as fitted to the published
// e-solat tables by tools/jakim-fit (see tools/README.md). Each row is a
// point of a zone from the date it holds; a zone's rows with the same date
// are its points together. Refit and paste the tool's rows here when JAKIM
// moves a zone.
#include "hisab/jakim.h"

#include <array>

namespace hisab::jakim {
namespace {

constexpr std::array<std::string_view, 60> kZoneCodes = {
    "JHR01",
    "JHR02",
    "JHR03",
    "JHR04",
    "KDH01",
    "KDH02",
    "KDH03",
    "KDH04",
    "KDH05",
    "KDH06",
    "KDH07",
    "KTN01",
    "KTN02",
    "MLK01",
    "NGS01",
    "NGS02",
    "NGS03",
    "PHG01",
    "PHG02",
    "PHG03",
    "PHG04",
    "PHG05",
    "PHG06",
    "PHG07",
    "PLS01",
    "PNG01",
    "PRK01",
    "PRK02",
    "PRK03",
    "PRK04",
    "PRK05",
    "PRK06",
    "PRK07",
    "SBH01",
    "SBH02",
    "SBH03",
    "SBH04",
    "SBH05",
    "SBH06",
    "SBH07",
    "SBH08",
    "SBH09",
    "SGR01",
    "SGR02",
    "SGR03",
    "SWK01",
    "SWK02",
    "SWK03",
    "SWK04",
    "SWK05",
    "SWK06",
    "SWK07",
    "SWK08",
    "SWK09",
    "TRG01",
    "TRG02",
    "TRG03",
    "TRG04",
    "WLY01",
    "WLY02",
};

// zone, holds from, {lat, lon, height m, isyak degrees, dip on Subuh and Isyak,
//                    prayers given (all when left out), shift in minutes,
//                    base zone followed by the Hijri month}
constexpr unsigned bit(int prayer) { return 1u << prayer; }

// Kedah's tables are not each computed from points of their own: within each
// month of the Hijri calendar a zone's time is KDH01's (Kota Setar) plus a
// correction in whole minutes for that zone, prayer and month: the largest
// difference over the month between a point of the district and KDH01's
// time, rounded up (Syuruk: the smallest, rounded down). The rows naming
// "KDH01" as their base (the last field) give their prayers so, each from the
// point that reproduces the most months' corrections of the published tables
// (2022-2024: all 21 months, but 20 for the Maghrib of KDH02, KDH04 and KDH05
// and KDH05's Syuruk and 19 for KDH02's Isyak; the points that do form a
// narrow band, and the row takes its middle). KDH03 (Padang Terap, Sik) is
// KDH01's time a minute earlier on every day of the tables but for Syuruk
// (a shift of KDH01's points, no fitted value), and Syuruk is its own
// point's, the one fitted on the tables' first eleven months; its times seem
// to move in November 2023, but points fitted before then hold on the months
// after it as well as any fitted after, and no move is kept. KDH07 (Puncak
// Gunung Jerai) follows KDH01 so from the summit, 5.79 N 100.43 E, with the
// horizon's dip on Subuh and Isyak too: every month's correction comes out for Subuh with a height
// of 1175 to 1250 m (the summit's is about 1217) and for the other three with
// 700 to 800 m, and each row takes its prayer's middle. Its Asar comes from
// KDH02's point (the same correction every month). Zohor's correction is the
// same in every month (but Safar 1444, a minute lower in every district, and
// KDH06's Zulhijjah 1444, a minute higher): the masks and shifts (minutes
// per prayer, Subuh .. Isyak) take KDH01's points with it. Refitting these
// zones with tools/jakim-fit drops the masks, shifts and bases; put them back
// (`jakim-fit TABLE --monthly ZONE KDH01 PRAYER` finds a row's point).

// KDH03's prayers that are KDH01's a minute earlier.
constexpr unsigned kKdh03Prayers = bit(SUBUH) | bit(ZOHOR) | bit(ASAR) | bit(MAGHRIB) | bit(ISYAK);

constexpr std::array kRows = {
// BEGIN FITTED ROWS
    ZoneRow{"JHR01", {1, 1, 1}, {2.573, 104.317, 0, 18, false}},
    ZoneRow{"JHR02", {1, 1, 1}, {1.697, 103.532, 0, 18, false}},
    ZoneRow{"JHR03", {1, 1, 1}, {1.661, 103.205, 0, 18, false}},
    ZoneRow{"JHR04", {1, 1, 1}, {2.259, 102.535, 0, 18, false}},
    ZoneRow{"KDH01", {1, 1, 1}, {6.227, 100.182, 0, 18, false}},
    ZoneRow{"KDH01", {1, 1, 1}, {6.215, 100.694, 0, 18, false}},
    ZoneRow{"KDH02", {1, 1, 1}, {5.618, 100.436, 0, 18, false, bit(SUBUH), {}, "KDH01"}},
    ZoneRow{"KDH02", {1, 1, 1}, {5.987, 100.616, 0, 18, false, bit(SYURUK), {}, "KDH01"}},
    ZoneRow{"KDH02", {1, 1, 1}, {5.629, 100.429, 0, 18, false, bit(MAGHRIB), {}, "KDH01"}},
    ZoneRow{"KDH02", {1, 1, 1}, {5.564, 100.454, 0, 18, false, bit(ISYAK), {}, "KDH01"}},
    ZoneRow{"KDH02", {1, 1, 1}, {6.227, 100.182, 0, 18, false, bit(ZOHOR), {0, 0, -1, 0, 0, 0}}},
    ZoneRow{"KDH02", {1, 1, 1}, {6.215, 100.694, 0, 18, false, bit(ZOHOR), {0, 0, -1, 0, 0, 0}}},
    ZoneRow{"KDH02", {1, 1, 1}, {5.425, 100.483, 0, 18, false, bit(ASAR), {}, "KDH01"}},
    ZoneRow{"KDH03", {1, 1, 1}, {6.227, 100.182, 0, 18, false, kKdh03Prayers, {-1, 0, -1, -1, -1, -1}}},
    ZoneRow{"KDH03", {1, 1, 1}, {6.215, 100.694, 0, 18, false, kKdh03Prayers, {-1, 0, -1, -1, -1, -1}}},
    ZoneRow{"KDH03", {1, 1, 1}, {6.228, 101.188, 0, 18, false, bit(SYURUK)}},
    ZoneRow{"KDH04", {1, 1, 1}, {5.474, 100.745, 0, 18, false, bit(SUBUH), {}, "KDH01"}},
    ZoneRow{"KDH04", {1, 1, 1}, {5.990, 101.012, 0, 18, false, bit(SYURUK), {}, "KDH01"}},
    ZoneRow{"KDH04", {1, 1, 1}, {5.498, 100.734, 0, 18, false, bit(MAGHRIB), {}, "KDH01"}},
    ZoneRow{"KDH04", {1, 1, 1}, {5.504, 100.735, 0, 18, false, bit(ISYAK), {}, "KDH01"}},
    ZoneRow{"KDH04", {1, 1, 1}, {6.227, 100.182, 0, 18, false, bit(ZOHOR), {0, 0, -2, 0, 0, 0}}},
    ZoneRow{"KDH04", {1, 1, 1}, {6.215, 100.694, 0, 18, false, bit(ZOHOR), {0, 0, -2, 0, 0, 0}}},
    ZoneRow{"KDH04", {1, 1, 1}, {5.433, 100.733, 0, 18, false, bit(ASAR), {}, "KDH01"}},
    ZoneRow{"KDH05", {1, 1, 1}, {5.235, 100.559, 0, 18, false, bit(SUBUH), {}, "KDH01"}},
    ZoneRow{"KDH05", {1, 1, 1}, {5.398, 100.728, 0, 18, false, bit(SYURUK), {}, "KDH01"}},
    ZoneRow{"KDH05", {1, 1, 1}, {5.100, 100.603, 0, 18, false, bit(MAGHRIB), {}, "KDH01"}},
    ZoneRow{"KDH05", {1, 1, 1}, {5.115, 100.598, 0, 18, false, bit(ISYAK), {}, "KDH01"}},
    ZoneRow{"KDH05", {1, 1, 1}, {6.227, 100.182, 0, 18, false, bit(ZOHOR), {0, 0, -1, 0, 0, 0}}},
    ZoneRow{"KDH05", {1, 1, 1}, {6.215, 100.694, 0, 18, false, bit(ZOHOR), {0, 0, -1, 0, 0, 0}}},
    ZoneRow{"KDH05", {1, 1, 1}, {5.170, 100.600, 0, 18, false, bit(ASAR), {}, "KDH01"}},
    ZoneRow{"KDH06", {1, 1, 1}, {6.442, 99.757, 0, 18, false, bit(SUBUH), {}, "KDH01"}},
    ZoneRow{"KDH06", {1, 1, 1}, {6.435, 99.760, 0, 18, false, bit(SYURUK), {}, "KDH01"}},
    ZoneRow{"KDH06", {1, 1, 1}, {6.227, 100.182, 0, 18, false, bit(ZOHOR), {0, 0, 2, 0, 0, 0}}},
    ZoneRow{"KDH06", {1, 1, 1}, {6.215, 100.694, 0, 18, false, bit(ZOHOR), {0, 0, 2, 0, 0, 0}}},
    ZoneRow{"KDH06", {1, 1, 1}, {6.566, 99.795, 0, 18, false, bit(ASAR), {}, "KDH01"}},
    ZoneRow{"KDH06", {1, 1, 1}, {6.469, 99.750, 0, 18, false, bit(MAGHRIB), {}, "KDH01"}},
    ZoneRow{"KDH06", {1, 1, 1}, {6.459, 99.761, 0, 18, false, bit(ISYAK), {}, "KDH01"}},
    ZoneRow{"KDH07", {1, 1, 1}, {5.790, 100.430, 1212, 18, true, bit(SUBUH), {}, "KDH01"}},
    ZoneRow{"KDH07", {1, 1, 1}, {5.790, 100.430, 775, 18, true, bit(SYURUK), {}, "KDH01"}},
    ZoneRow{"KDH07", {1, 1, 1}, {5.790, 100.430, 725, 18, true, bit(MAGHRIB), {}, "KDH01"}},
    ZoneRow{"KDH07", {1, 1, 1}, {5.790, 100.430, 750, 18, true, bit(ISYAK), {}, "KDH01"}},
    ZoneRow{"KDH07", {1, 1, 1}, {6.227, 100.182, 0, 18, false, bit(ZOHOR), {0, 0, -1, 0, 0, 0}}},
    ZoneRow{"KDH07", {1, 1, 1}, {6.215, 100.694, 0, 18, false, bit(ZOHOR), {0, 0, -1, 0, 0, 0}}},
    ZoneRow{"KDH07", {1, 1, 1}, {5.425, 100.483, 0, 18, false, bit(ASAR), {}, "KDH01"}},
    ZoneRow{"KTN01", {1, 1, 1}, {6.043, 101.984, 0, 17, false}},
    ZoneRow{"KTN02", {1, 1, 1}, {4.973, 101.499, 0, 17, false}},
    ZoneRow{"MLK01", {1, 1, 1}, {2.437, 101.989, 0, 18, false}},
    ZoneRow{"NGS01", {1, 1, 1}, {3.038, 101.936, 0, 18, false}},
    ZoneRow{"NGS01", {1, 1, 1}, {2.678, 102.400, 0, 18, false}},
    ZoneRow{"NGS01", {1, 1, 1}, {2.098, 102.176, 0, 18, false}},
    ZoneRow{"NGS01", {2022, 10, 1}, {2.504, 102.198, 0, 18, false}},
    ZoneRow{"NGS01", {2022, 10, 1}, {2.742, 102.711, 0, 18, false}},
    ZoneRow{"NGS01", {2022, 10, 1}, {3.166, 102.298, 0, 18, false}},
    ZoneRow{"NGS02", {1, 1, 1}, {2.689, 102.203, 0, 18, false}},
    ZoneRow{"NGS02", {1, 1, 1}, {2.728, 102.714, 0, 18, false}},
    ZoneRow{"NGS02", {1, 1, 1}, {3.208, 102.302, 0, 18, false}},
    ZoneRow{"NGS02", {2022, 10, 1}, {3.022, 101.921, 0, 18, false}},
    ZoneRow{"NGS02", {2022, 10, 1}, {2.755, 102.402, 0, 18, false}},
    ZoneRow{"NGS02", {2022, 10, 1}, {2.334, 102.077, 0, 18, false}},
    ZoneRow{"NGS03", {1, 1, 1}, {2.607, 101.707, 0, 18, false}},
    ZoneRow{"NGS03", {1, 1, 1}, {2.671, 102.100, 0, 18, false}},
    ZoneRow{"NGS03", {1, 1, 1}, {2.851, 101.751, 0, 18, false}},
    ZoneRow{"PHG01", {1, 1, 1}, {2.796, 104.151, 0, 18, false}},
    ZoneRow{"PHG02", {1, 1, 1}, {3.086, 102.786, 0, 18, false}},
    ZoneRow{"PHG03", {1, 1, 1}, {3.460, 102.117, 0, 18, false}},
    ZoneRow{"PHG04", {1, 1, 1}, {3.978, 101.736, 0, 18, false}},
    ZoneRow{"PHG05", {1, 1, 1}, {3.376, 101.836, 684, 18, false}},
    ZoneRow{"PHG06", {1, 1, 1}, {4.497, 101.399, 1600, 18, false}},
    // PHG07 has no published table here: Kuala Rompin, the town of Mukim
    // Rompin, midway along the coast between Endau and Pontian (see README).
    ZoneRow{"PHG07", {1, 1, 1}, {2.808, 103.486, 0, 18, false}},
    ZoneRow{"PLS01", {1, 1, 1}, {6.450, 100.127, 0, 18, false}},
    ZoneRow{"PNG01", {1, 1, 1}, {5.499, 100.187, 0, 18, false}},
    ZoneRow{"PNG01", {1, 1, 1}, {5.313, 100.592, 0, 18, false}},
    ZoneRow{"PNG01", {1, 1, 1}, {5.302, 100.178, 0, 18, false}},
    ZoneRow{"PRK01", {1, 1, 1}, {4.238, 101.076, 0, 18, false}},
    ZoneRow{"PRK01", {1, 1, 1}, {3.800, 101.639, 0, 18, false}},
    ZoneRow{"PRK01", {1, 1, 1}, {3.849, 101.214, 0, 18, false}},
    ZoneRow{"PRK02", {1, 1, 1}, {4.803, 100.714, 0, 18, false}},
    ZoneRow{"PRK02", {1, 1, 1}, {4.942, 101.163, 68, 18, false}},
    ZoneRow{"PRK02", {1, 1, 1}, {4.390, 101.351, 0, 18, false}},
    ZoneRow{"PRK03", {1, 1, 1}, {4.987, 100.871, 0, 18, false}},
    ZoneRow{"PRK03", {1, 1, 1}, {4.970, 101.451, 0, 18, false}},
    ZoneRow{"PRK03", {1, 1, 1}, {5.684, 100.927, 0, 18, false}},
    ZoneRow{"PRK04", {1, 1, 1}, {5.362, 101.211, 0, 18, false}},
    ZoneRow{"PRK04", {1, 1, 1}, {5.400, 101.765, 0, 18, false}},
    ZoneRow{"PRK04", {1, 1, 1}, {5.749, 101.260, 0, 18, false}},
    ZoneRow{"PRK05", {1, 1, 1}, {4.186, 100.535, 0, 18, false}},
    ZoneRow{"PRK05", {1, 1, 1}, {3.823, 101.287, 0, 18, false}},
    ZoneRow{"PRK05", {1, 1, 1}, {4.703, 100.699, 0, 18, false}},
    ZoneRow{"PRK06", {1, 1, 1}, {5.079, 100.372, 0, 18, false}},
    ZoneRow{"PRK06", {1, 1, 1}, {5.206, 100.948, 0, 18, false}},
    ZoneRow{"PRK06", {1, 1, 1}, {4.483, 100.708, 0, 18, false}},
    ZoneRow{"PRK07", {1, 1, 1}, {4.780, 100.803, 972, 18, false}},
    ZoneRow{"PRK07", {1, 1, 1}, {3.855, 101.603, 0, 18, false}},
    ZoneRow{"SBH01", {1, 1, 1}, {5.329, 117.482, 0, 18, false}},
    ZoneRow{"SBH01", {2024, 1, 1}, {5.573, 117.831, 0, 18, false}},
    ZoneRow{"SBH01", {2024, 1, 1}, {5.533, 117.811, 0, 18, false}},
    ZoneRow{"SBH02", {1, 1, 1}, {5.159, 116.495, 0, 18, false}},
    ZoneRow{"SBH02", {2024, 1, 1}, {5.238, 116.836, 0, 18, false}},
    ZoneRow{"SBH03", {1, 1, 1}, {5.051, 118.205, 0, 18, false}},
    ZoneRow{"SBH03", {2024, 1, 1}, {5.095, 118.333, 0, 18, false}},
    ZoneRow{"SBH03", {2024, 1, 1}, {5.060, 118.311, 0, 18, false}},
    ZoneRow{"SBH04", {1, 1, 1}, {4.296, 117.309, 0, 18, false}},
    ZoneRow{"SBH04", {2024, 1, 1}, {4.468, 117.512, 0, 18, false}},
    ZoneRow{"SBH04", {2024, 1, 1}, {4.468, 117.504, 0, 18, false}},
    ZoneRow{"SBH05", {1, 1, 1}, {6.561, 116.509, 0, 18, false}},
    ZoneRow{"SBH05", {2024, 1, 1}, {6.990, 116.864, 0, 18, false}},
    ZoneRow{"SBH05", {2024, 1, 1}, {6.950, 116.844, 0, 18, false}},
    ZoneRow{"SBH06", {1, 1, 1}, {6.074, 116.319, 0, 18, false}},
    ZoneRow{"SBH06", {2024, 1, 1}, {6.190, 116.564, 0, 18, false}},
    ZoneRow{"SBH06", {2024, 1, 1}, {6.135, 116.541, 0, 18, false}},
    ZoneRow{"SBH07", {1, 1, 1}, {5.475, 115.569, 0, 18, false}},
    ZoneRow{"SBH07", {2024, 1, 1}, {5.852, 115.953, 0, 18, false}},
    ZoneRow{"SBH07", {2024, 1, 1}, {5.784, 115.933, 0, 18, false}},
    ZoneRow{"SBH08", {1, 1, 1}, {5.253, 116.105, 0, 18, false}},
    ZoneRow{"SBH09", {1, 1, 1}, {5.104, 115.336, 0, 18, false}},
    ZoneRow{"SBH09", {2024, 1, 1}, {5.064, 115.560, 0, 18, false}},
    ZoneRow{"SBH09", {2024, 1, 1}, {5.132, 115.568, 0, 18, false}},
    ZoneRow{"SGR01", {1, 1, 1}, {3.790, 101.393, 0, 18, false}},
    ZoneRow{"SGR01", {1, 1, 1}, {3.962, 101.917, 0, 18, false}},
    ZoneRow{"SGR01", {1, 1, 1}, {2.998, 101.509, 0, 18, false}},
    ZoneRow{"SGR01", {2023, 1, 1}, {3.751, 101.388, 0, 18, false}},
    ZoneRow{"SGR01", {2023, 1, 1}, {2.960, 101.915, 0, 18, false}},
    ZoneRow{"SGR01", {2023, 1, 1}, {2.707, 101.616, 0, 18, false}},
    ZoneRow{"SGR02", {1, 1, 1}, {3.860, 100.805, 0, 18, false}},
    ZoneRow{"SGR02", {1, 1, 1}, {3.257, 101.495, 0, 18, false}},
    ZoneRow{"SGR02", {1, 1, 1}, {2.921, 101.198, 0, 18, false}},
    ZoneRow{"SGR03", {1, 1, 1}, {3.056, 101.246, 0, 18, false}},
    ZoneRow{"SGR03", {1, 1, 1}, {2.829, 101.675, 0, 18, false}},
    ZoneRow{"SGR03", {1, 1, 1}, {3.648, 101.346, 0, 18, false}},
    ZoneRow{"SWK01", {1, 1, 1}, {4.804, 114.833, 0, 18, false}},
    ZoneRow{"SWK02", {1, 1, 1}, {3.881, 113.720, 0, 18, false}},
    ZoneRow{"SWK03", {1, 1, 1}, {2.913, 112.866, 0, 18, false}},
    ZoneRow{"SWK04", {1, 1, 1}, {2.846, 111.701, 0, 18, false}},
    ZoneRow{"SWK05", {1, 1, 1}, {2.238, 111.219, 0, 18, false}},
    ZoneRow{"SWK06", {1, 1, 1}, {1.811, 111.119, 0, 18, false}},
    ZoneRow{"SWK07", {1, 1, 1}, {1.494, 110.491, 0, 18, false}},
    ZoneRow{"SWK08", {1, 1, 1}, {1.850, 109.765, 0, 18, false}},
    ZoneRow{"SWK09", {1, 1, 1}, {4.998, 115.485, 0, 18, false}},
    ZoneRow{"TRG01", {1, 1, 1}, {5.293, 102.970, 0, 18, false}},
    ZoneRow{"TRG02", {1, 1, 1}, {5.451, 102.420, 0, 18, false}},
    ZoneRow{"TRG03", {1, 1, 1}, {5.031, 102.530, 0, 18, false}},
    ZoneRow{"TRG03", {1, 1, 1}, {5.027, 102.550, 0, 18, false}},
    ZoneRow{"TRG04", {1, 1, 1}, {4.547, 102.872, 0, 18, false}},
    ZoneRow{"WLY01", {1, 1, 1}, {3.783, 101.389, 0, 18, false}},
    ZoneRow{"WLY01", {1, 1, 1}, {2.804, 101.586, 0, 18, false}},
    ZoneRow{"WLY01", {1, 1, 1}, {3.227, 101.769, 0, 18, false}},
    ZoneRow{"WLY02", {1, 1, 1}, {5.260, 115.143, 0, 18, false}},
    ZoneRow{"WLY02", {1, 1, 1}, {5.296, 115.355, 0, 18, false}},
// END FITTED ROWS
};

}  // namespace

std::span<const ZoneRow> zone_rows_data() { return kRows; }
std::span<const std::string_view> zone_codes_data() { return kZoneCodes; }

}  // namespace hisab::jakim
