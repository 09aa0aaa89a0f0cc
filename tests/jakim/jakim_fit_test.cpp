// The fitting tool on a published table: for JHR02, whose reference point is
// the one published (Kg. Sedenak, 1 43' N 103 32' E), it finds that point, and
// it reports the odd days of KTN01's table instead of fitting them; for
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
    EXPECT_NE(report("JHR02").find("within1% 100.0 100.0 100.0 100.0 100.0 100.0"), std::string::npos)
        << report("JHR02");
}

TEST(JakimFit, ReportsOddDaysRatherThanFittingThem) {
    const FitRun r = fit("KTN01", "KTN01 --threads 2");
    ASSERT_EQ(r.status, 0);
    const std::string rep = report("KTN01");
    // Syuruk printed 12 hours late, and Subuh 10 minutes early on a day between exact ones.
    EXPECT_NE(rep.find("outlier 2022-08-02 published-computed: 0 720 0 0 0 0"), std::string::npos) << rep;
    EXPECT_NE(rep.find("outlier 2022-08-10 published-computed: -10 0 0 0 0 0"), std::string::npos) << rep;
    EXPECT_NE(r.out.find(", 17, false}"), std::string::npos) << "Kelantan's Isyak at 17 degrees:\n" << r.out;
}

// KDH05's Asar is KDH01's plus a correction per Hijri month: the point found
// gives every month's correction, and its row names KDH01 as the base.
TEST(JakimFit, FindsThePointOfAMonthlyCorrection) {
    const FitRun r = fit("KDH05-monthly", "--monthly KDH05 KDH01 3");
    ASSERT_EQ(r.status, 0);
    double lat = 0, lon = 0;
    ASSERT_EQ(std::sscanf(r.out.c_str(), " ZoneRow{\"KDH05\", {1, 1, 1}, {%lf, %lf,", &lat, &lon), 2) << r.out;
    EXPECT_NE(r.out.find("bit(ASAR), {}, \"KDH01\"}}"), std::string::npos) << r.out;
    EXPECT_NEAR(lat, 5.17, 0.1);
    EXPECT_NEAR(lon, 100.60, 0.05);
    const std::string rep = report("KDH05-monthly");
    EXPECT_NE(rep.find("21 of 21 months"), std::string::npos) << rep;
    EXPECT_NE(rep.find("month from 2023-02-22: published -2, computed -2"), std::string::npos) << rep;
}

}  // namespace
