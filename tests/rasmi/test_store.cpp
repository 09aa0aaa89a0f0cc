// The store of official tables through its API: what a stored day holds
// (Hijri date and Imsak too), the file's own form, merging again and again,
// and the rule that picks the official day over the computation.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "rasmi/esolat.h"
#include "rasmi/fetch.h"
#include "rasmi/store.h"

namespace {

QByteArray sample() {
    QFile f(QStringLiteral(WAKTU_ESOLAT_SAMPLE));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    rasmi::Store store{dir.filePath("jakim").toStdString()};
};

TEST_F(StoreTest, KeepsEachDayWithItsHijriDateAndImsak) {
    const rasmi::Table t = rasmi::read_esolat(sample());
    ASSERT_TRUE(t.ok()) << t.error;
    EXPECT_EQ(t.zone, "WLY01");
    EXPECT_TRUE(t.misprints.empty());
    ASSERT_TRUE(rasmi::store_table(store, t).error.empty());

    const auto d = store.day("WLY01", {2023, 3, 1});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->hijri, "1444-08-08");
    EXPECT_EQ(d->imsak, (hisab::ClockMinute{6, 7}));
    const std::array<hisab::ClockMinute, 6> want = {{{6, 17}, {7, 23}, {13, 28}, {16, 43}, {19, 29}, {20, 38}}};
    EXPECT_EQ(d->minute, want);
    EXPECT_EQ(store.day("WLY01", {2023, 3, 31})->hijri, "1444-09-09");
    EXPECT_FALSE(store.day("WLY01", {2023, 4, 1}));
    EXPECT_FALSE(store.day("WLY02", {2023, 3, 1}));
    EXPECT_TRUE(store.has_year("WLY01", 2023));
    EXPECT_FALSE(store.has_year("WLY01", 2024));

    // The official day for the JAKIM method with that zone; the engine otherwise.
    const hisab::Method jakim{hisab::Kaedah::jakim, "WLY01"};
    const auto official = rasmi::day_times(&store, {}, {2023, 3, 1}, jakim);
    ASSERT_TRUE(official);
    EXPECT_EQ(official->minute, want);
    const hisab::Place kl{3.15, 101.7};
    for (const hisab::Method& m : {hisab::Method{}, hisab::Method{hisab::Kaedah::jakim, ""}}) {
        EXPECT_EQ(rasmi::day_times(&store, kl, {2023, 3, 1}, m)->minute, hisab::day_times(kl, {2023, 3, 1}, m)->minute);
    }
    EXPECT_EQ(rasmi::day_times(&store, {}, {2023, 4, 1}, jakim)->minute,
              hisab::day_times({}, {2023, 4, 1}, jakim)->minute);
    EXPECT_EQ(rasmi::day_times(nullptr, {}, {2023, 3, 1}, jakim)->minute,
              hisab::day_times({}, {2023, 3, 1}, jakim)->minute);
}

TEST_F(StoreTest, MergingAgainAndAgainReplacesOnlyTheDaysItCarries) {
    rasmi::Table t = rasmi::read_esolat(sample());
    ASSERT_TRUE(t.ok());
    for (int i = 0; i < 100; ++i) {
        rasmi::Table again = t;
        again.days.resize(1 + i % 31);  // a prefix of the month
        again.days.back().minute[hisab::ASAR].minute = i % 60;
        ASSERT_TRUE(rasmi::store_table(store, again).error.empty()) << i;
        ASSERT_EQ(store.day("WLY01", again.days.back().date)->minute[hisab::ASAR].minute, i % 60) << i;
        if (i == 0) continue;
        // Every other stored day is still there.
        ASSERT_EQ(store.year_table("WLY01", 2023).size(), std::min(31, std::max(i, 1 + i % 31))) << i;
    }
    // A store read afresh (another process) sees the same.
    const rasmi::Store other(store.dir());
    EXPECT_EQ(other.year_table("WLY01", 2023), store.year_table("WLY01", 2023));
    // A misprinted day of a later table is taken out.
    t.misprints.push_back({t.days[2].date, "x"});
    t.days.erase(t.days.begin() + 2);
    ASSERT_TRUE(rasmi::store_table(store, t).error.empty());
    EXPECT_FALSE(store.day("WLY01", {2023, 3, 3}));
    EXPECT_EQ(QDir(QString::fromStdString(store.dir())).entryList(QDir::Files), QStringList{"WLY01-2023.tsv"});
}

TEST(StoreFile, WritesAndReadsItsOwnFormPassingOverBrokenLines) {
    rasmi::YearTable days;
    days[{2026, 1, 1}] = {{2026, 1, 1}, "1447-07-12", {5, 58}, {{{6, 8}, {7, 28}, {13, 17}, {16, 40}, {19, 13}, {20, 28}}}};
    const std::string text = rasmi::year_file_text("WLY01", 2026, days);
    EXPECT_NE(text.find("tarikh\thijri\timsak\tsubuh\tsyuruk\tzohor\tasar\tmaghrib\tisyak\n"
                        "2026-01-01\t1447-07-12\t05:58\t06:08\t07:28\t13:17\t16:40\t19:13\t20:28\n"),
              std::string::npos);
    EXPECT_EQ(rasmi::parse_year_file(text, 2026), days);
    const std::string broken = text +
                               "2026-01-02\t1447-07-13\t05:58\t06:08\t07:28\t13:17\t16:40\t19:13\n"      // a column short
                               "2025-12-31\t1447-07-11\t05:58\t06:08\t07:28\t13:17\t16:40\t19:13\t20:28\n"  // another year
                               "2026-02-30\t1447-07-13\t05:58\t06:08\t07:28\t13:17\t16:40\t19:13\t20:28\n"
                               "2026-01-03\t1447-07-14\t05:58\t06:08\t07:28\t13:17\t16:40\t19:13\t24:00\n";
    EXPECT_EQ(rasmi::parse_year_file(broken, 2026), days);
}

TEST(StoreFile, OnlyAListedZoneNamesAFile) {
    EXPECT_EQ(rasmi::year_file_name("WLY01", 2026), "WLY01-2026.tsv");
    for (const char* bad : {"wly01", " WLY01", "WLY99", "../WLY01", "WLY01/..", "", "WLY011", "W/Y01"})
        EXPECT_FALSE(rasmi::year_file_name(bad, 2026)) << bad;
    EXPECT_FALSE(rasmi::year_file_name("WLY01", 99999));
    EXPECT_EQ(rasmi::Store("").year_path("WLY01", 2026), "");
}

TEST(Esolat, RequestsTheYearOrADurationOfAnother) {
    std::string error;
    const auto now = rasmi::esolat_request("prk02", 2026, 2026, QString::fromLatin1(rasmi::kEsolatUrl), &error);
    ASSERT_TRUE(now) << error;
    EXPECT_EQ(now->url.toString(),
              "https://www.e-solat.gov.my/index.php?r=esolatApi/takwimsolat&period=year&zone=PRK02");
    EXPECT_TRUE(now->form.isEmpty());
    const auto next = rasmi::esolat_request("PRK02", 2027, 2026, QStringLiteral("http://127.0.0.1:8/x"), &error);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->url.toString(), "http://127.0.0.1:8/x?period=duration&zone=PRK02");
    EXPECT_EQ(next->form, "datestart=2027-01-01&dateend=2027-12-31");
    for (const char* base : {"file:///etc/passwd", "ftp://x/", "not a url", "http://"})
        EXPECT_FALSE(rasmi::esolat_request("PRK02", 2026, 2026, QString::fromLatin1(base), &error)) << base;
    EXPECT_FALSE(rasmi::esolat_request("PRK99", 2026, 2026, QString::fromLatin1(rasmi::kEsolatUrl), &error));
}

TEST(Esolat, TheYearlyFetchIsDueInDecemberOncePerDay) {
    struct Case {
        bool chosen;
        hisab::Date today;
        bool stored;
        std::optional<hisab::Date> last;
        bool due;
    };
    const Case cases[] = {
        {true, {2026, 12, 1}, false, std::nullopt, true},
        {true, {2026, 12, 31}, false, hisab::Date{2026, 12, 30}, true},
        {true, {2026, 12, 5}, false, hisab::Date{2026, 12, 5}, false},  // tried today
        {true, {2026, 11, 30}, false, std::nullopt, false},             // too early
        {true, {2026, 12, 5}, true, std::nullopt, false},               // there already
        {false, {2026, 12, 5}, false, std::nullopt, false},             // not chosen
    };
    for (const Case& c : cases)
        EXPECT_EQ(rasmi::yearly_fetch_due(c.chosen, c.today, c.stored, c.last), c.due)
            << c.today.month << "-" << c.today.day;
}

TEST_F(StoreTest, RemembersTheLastTry) {
    EXPECT_FALSE(rasmi::last_try(store));
    for (int day = 1; day <= 12; ++day) {
        rasmi::record_try(store, {2026, 12, day});
        EXPECT_EQ(rasmi::last_try(store), (hisab::Date{2026, 12, day}));
    }
}

}  // namespace
