// The fitting tool on a published table: for JHR02, whose reference point is
// the one published (Kg. Sedenak, 1 43' N 103 32' E), it finds that point, and
// it reports the odd days of KTN01's table instead of fitting them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct FitRun {
    std::string out;  // the table's rows
    int status = -1;
};

FitRun fit(const std::string& zone) {
    const std::string cmd = std::string(WAKTU_JAKIM_FIT) + " " + WAKTU_JAKIM_DATA +
                            "/esolat-2022-08-to-2024-03.tsv " + zone + " --threads 2 2>" +
                            WAKTU_JAKIM_REPORT + zone + ".txt";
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
    const FitRun r = fit("JHR02");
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
    const FitRun r = fit("KTN01");
    ASSERT_EQ(r.status, 0);
    const std::string rep = report("KTN01");
    // Syuruk printed 12 hours late, and Subuh 10 minutes early on a day between exact ones.
    EXPECT_NE(rep.find("outlier 2022-08-02 published-computed: 0 720 0 0 0 0"), std::string::npos) << rep;
    EXPECT_NE(rep.find("outlier 2022-08-10 published-computed: -10 0 0 0 0 0"), std::string::npos) << rep;
    EXPECT_NE(r.out.find(", 17, false}"), std::string::npos) << "Kelantan's Isyak at 17 degrees:\n" << r.out;
}

}  // namespace
