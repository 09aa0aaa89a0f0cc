// The fitting tool on a published table, fitted on its earlier months and
// checked on the later ones: for JHR02, whose reference point is the one
// published (Kg. Sedenak, 1 43' N 103 32' E), it finds that point, and the
// point holds on the held-out months; it reports the odd days of KTN01's
// table instead of fitting them, a misprint among the held-out days too; for
// KDH05's Asar it finds the point that follows Kota Setar by the Hijri month.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct FitRun {
    std::string out;  // the table's rows
    int status = -1;
};

// `args` after the table; the report goes to a file named after `zone`.
FitRun fit(const std::string& zone, const std::string& args) {
    const std::string cmd = std::string(WAKTU_JAKIM_FIT) + " " + WAKTU_JAKIM_DATA +
                            "/esolat-2022-08-to-2024-03.tsv " + args + " 2>" + WAKTU_JAKIM_REPORT + zone + ".txt";
    FitRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p) != nullptr) r.out += buf;
    r.status = pclose(p);
    return r;
}

std::string report(const std::string& zone) {
    std::string text;
    FILE* f = std::fopen((std::string(WAKTU_JAKIM_REPORT) + zone + ".txt").c_str(), "r");
    if (f == nullptr) return text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, f) != nullptr) text += buf;
    std::fclose(f);
    return text;
}

TEST(JakimFit, FindsThePublishedPointOfJhr02) {
    const FitRun r = fit("JHR02", "JHR02 --threads 2");
    ASSERT_EQ(r.status, 0);
    double lat = 0, lon = 0, height = -1, isyak = 0;
    int y = 0, m = 0, d = 0;
    ASSERT_EQ(std::sscanf(r.out.c_str(), " ZoneRow{\"JHR02\", {%d, %d, %d}, {%lf, %lf, %lf, %lf,", &y, &m, &d, &lat,
                          &lon, &height, &isyak),
              7)
        << r.out;
    EXPECT_EQ(r.out.find("ZoneRow", 10), std::string::npos) << "one point, one row:\n" << r.out;
    EXPECT_NEAR(lat, 1 + 43 / 60.0, 0.03);
    EXPECT_NEAR(lon, 103 + 32 / 60.0, 0.02);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(isyak, 18);
    const std::string rep = report("JHR02");
    EXPECT_NE(rep.find("within1% 100.0 100.0 100.0 100.0 100.0 100.0  (334 days)"), std::string::npos) << rep;
    EXPECT_NE(rep.find("held-out exact%"), std::string::npos) << rep;
    EXPECT_NE(rep.find("within1% 100.0 100.0 100.0 100.0 100.0 100.0  (275 days)"), std::string::npos)
        << "fitted before 2023-07, checked from then on:\n" << rep;
}

TEST(JakimFit, ReportsOddDaysRatherThanFittingThem) {
    const FitRun r = fit("KTN01", "KTN01 --threads 2");
    ASSERT_EQ(r.status, 0);
    const std::string rep = report("KTN01");
    // Syuruk printed 12 hours late, and Subuh 10 minutes early on a day between exact ones.
    EXPECT_NE(rep.find("outlier 2022-08-02 published-computed: 0 720 0 0 0 0"), std::string::npos) << rep;
    EXPECT_NE(rep.find("outlier 2022-08-10 published-computed: -10 0 0 0 0 0"), std::string::npos) << rep;
    EXPECT_NE(r.out.find(", 17, false}"), std::string::npos) << "Kelantan's Isyak at 17 degrees:\n" << r.out;

    // Fitted on three months: the Syuruk printed 12 hours late in November is
    // a held-out day, reported as a misprint and left out of the figures.
    const FitRun early = fit("KTN01-early", "KTN01 --split 2022-11 --threads 2");
    ASSERT_EQ(early.status, 0);
    const std::string held = report("KTN01-early");
    EXPECT_NE(held.find("outlier 2022-11-26 published-computed: 0 720 0"), std::string::npos) << held;
    EXPECT_NE(held.find("(held out: a misprint)"), std::string::npos) << held;
    EXPECT_NE(held.find("(89 days)"), std::string::npos) << held;
}

// KDH05's Asar is KDH01's plus a correction per Hijri month: the point found
// on the fitted months gives every month's correction, the held-out months'
// too, and its row names KDH01 as the base.
TEST(JakimFit, FindsThePointOfAMonthlyCorrection) {
    struct Case {
        const char* split;
        const char* months;
        const char* august_2023;  // a month after the default split
    };
    for (const Case& c : {Case{"", "fitted 11 of 11 months, held out 10 of 10",
                               "month from 2023-08-18: published +1, computed +1  (held out)\n"},
                          Case{"--split none", "fitted 21 of 21 months, held out 0 of 0",
                               "month from 2023-08-18: published +1, computed +1\n"}}) {
        SCOPED_TRACE(c.split);
        const FitRun r = fit("KDH05-monthly", std::string("--monthly KDH05 KDH01 3 ") + c.split);
        ASSERT_EQ(r.status, 0);
        double lat = 0, lon = 0;
        ASSERT_EQ(std::sscanf(r.out.c_str(), " ZoneRow{\"KDH05\", {1, 1, 1}, {%lf, %lf,", &lat, &lon), 2) << r.out;
        EXPECT_NE(r.out.find("bit(ASAR), {}, \"KDH01\"}}"), std::string::npos) << r.out;
        EXPECT_NEAR(lat, 5.17, 0.1);
        EXPECT_NEAR(lon, 100.60, 0.05);
        const std::string rep = report("KDH05-monthly");
        EXPECT_NE(rep.find(c.months), std::string::npos) << rep;
        EXPECT_NE(rep.find("month from 2023-02-22: published -2, computed -2\n"), std::string::npos) << rep;
        EXPECT_NE(rep.find(c.august_2023), std::string::npos) << rep;
    }
}

// One point for several prayers of a zone that follows another (a row with
// fewer values to fit): every fitted month of each; lists it cannot read are
// refused.
TEST(JakimFit, OneMonthlyPointForSeveralPrayers) {
    const FitRun r = fit("KDH05-joint", "--monthly KDH05 KDH01 0,4,5");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("bit(SUBUH) | bit(MAGHRIB) | bit(ISYAK), {}, \"KDH01\"}}"), std::string::npos) << r.out;
    const std::string rep = report("KDH05-joint");
    EXPECT_NE(rep.find("fitted 33 of 33 months"), std::string::npos) << rep;
    EXPECT_NE(rep.find("  Maghrib:\n"), std::string::npos) << rep;
    for (const char* list : {"0,9", "x", "0,,4"}) {
        SCOPED_TRACE(list);
        EXPECT_NE(fit("bad-list", std::string("--monthly KDH05 KDH01 ") + list).status, 0);
    }
}

// A split the tool cannot read is refused.
TEST(JakimFit, RefusesABadSplit) {
    for (const char* split : {"2023", "2023-13", "soon"}) {
        SCOPED_TRACE(split);
        EXPECT_NE(fit("bad-split", std::string("JHR02 --split ") + split).status, 0);
    }
}

}  // namespace
