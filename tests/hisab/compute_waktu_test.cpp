// Today's times: the entry point, and the texts made from decimal hours.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hisab/hisab.h"

namespace hisab {
namespace {

TEST(WaktuText, MinuteAfterTwoMoreForZohorAndNoWrapAtMidnight) {
    struct Case {
        int prayer;
        double t;
        const char* waktu_str;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {ZOHOR, 12.99, "13:02", "1:02"},        // 60 + 2 minutes carry into 13
        {ZOHOR, 12.96, "13:00", "1:00"},        // 58 + 2 carries exactly
        {ZOHOR, 13.0, "13:03", "1:03"},
        {SUBUH, 5.99, "06:00", "6:00"},         // 60 minutes carry
        {SYURUK, 6.0, "06:01", "6:01"},         // exactly on the hour: the minute after
        {ASAR, 5.5, "05:31", "5:31"},
        {ASAR, 5.4999, "05:30", "5:30"},
        {ISYAK, 23.0 + 59.0 / 60.0, "24:00", "12:00"},  // 23:59:00
        {ISYAK, 23.999, "24:00", "12:00"},
        {MAGHRIB, 12.5, "12:31", "12:31"},      // 12 stays 12
        {SUBUH, 0.25, "00:16", "0:16"},         // 0 stays 0
        {SUBUH, 4, "04:01", "4:01"},            // the starting-time fallbacks
        {ASAR, 15, "15:01", "3:01"},
        {MAGHRIB, 18, "18:01", "6:01"},
        {ISYAK, 20, "20:01", "8:01"},
        {ISYAK, 20.36010580, "20:22", "8:22"},
    };
    for (const auto& c : cases) {
        const WaktuText text = waktu_text(c.prayer, c.t);
        EXPECT_EQ(text.waktu_str, c.waktu_str) << "prayer " << c.prayer << " t " << c.t;
        EXPECT_EQ(text.caption, c.caption) << "prayer " << c.prayer << " t " << c.t;
    }
}

// Records what the engine hands to the window.
class FakeDisplay : public WaktuDisplay {
public:
    void show_waktu(int i, const std::string& caption) override { calls.emplace_back(i, caption); }
    std::vector<std::pair<int, std::string>> calls;
};

// A clock that counts its readings.
class CountingClock : public platform::Clock {
public:
    explicit CountingClock(platform::DateTime at) : at_(at) {}
    platform::DateTime now() const override {
        ++reads;
        return at_;
    }
    mutable int reads = 0;

private:
    platform::DateTime at_;
};

struct ComputeWaktu : ::testing::Test {
    CountingClock clock{{1998, 9, 15, 10, 30, 0, 0}};
    settings::Settings cur_settings;
    FakeDisplay display;
    Engine engine{clock, cur_settings, &display};
};

using Calls = std::vector<std::pair<int, std::string>>;

TEST_F(ComputeWaktu, KualaLumpurFifteenthSeptember1998) {
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    const std::vector<std::string> expected = {"05:48", "07:05", "13:11", "16:10", "19:12", "20:22"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(engine.waktu_str[i], expected[i]) << i;
    EXPECT_EQ(engine.waktu_str[6], "");
    EXPECT_EQ(display.calls,
              (Calls{{0, "5:48"}, {1, "7:05"}, {2, "1:11"}, {3, "4:10"}, {4, "7:12"}, {5, "8:22"}}));
    EXPECT_NEAR(engine.waktu_tbl[ZOHOR][257], 13.14712838, 5e-9);
    EXPECT_EQ(clock.reads, 1);
}

TEST_F(ComputeWaktu, SetsObserverAndStoresCoordinates) {
    engine.obs_zone = 0;
    engine.asr_factor = 2;
    ASSERT_TRUE(engine.compute_waktu(2, 75, 119, 0));
    EXPECT_EQ(engine.obs_zone, 8);
    EXPECT_EQ(engine.asr_factor, 1);
    EXPECT_DOUBLE_EQ(engine.obs_lat, deg2rad(3.25));
    EXPECT_DOUBLE_EQ(engine.obs_lon, -deg2rad(119));
    EXPECT_EQ(cur_settings.latd, "2");
    EXPECT_EQ(cur_settings.latm, "75");
    EXPECT_EQ(cur_settings.longd, "119");
    EXPECT_EQ(cur_settings.longm, "0");
}

TEST_F(ComputeWaktu, SeventyFiveMinutesAreOneDegreeFifteen) {
    ASSERT_TRUE(engine.compute_waktu(2, 75, 101, 42));
    const auto column = [&] {
        std::array<double, 6> c{};
        for (int i = 0; i < 6; ++i) c[i] = engine.waktu_tbl[i][257];
        return c;
    };
    const auto via_minutes = column();
    const auto texts = engine.waktu_str;
    ASSERT_TRUE(engine.compute_waktu(3, 15, 101, 42));
    EXPECT_EQ(column(), via_minutes);
    EXPECT_EQ(engine.waktu_str, texts);
}

TEST_F(ComputeWaktu, PartOutsideByteRangeChangesNothing) {
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    const Engine before = engine;
    const settings::Settings settings_before = cur_settings;
    const Calls calls_before = display.calls;
    const int reads_before = clock.reads;

    struct Case {
        int latd, latm, longd, longm;
    };
    const std::vector<Case> cases = {
        {256, 0, 101, 42}, {3, 256, 101, 42}, {3, 9, 256, 42}, {3, 9, 101, 256},
        {-1, 9, 101, 42},  {3, -1, 101, 42},  {3, 9, -101, 42}, {3, 9, 101, -42},
        {100000, 9, 101, 42},
    };
    for (const auto& c : cases) {
        const auto where = ::testing::Message() << c.latd << " " << c.latm << " " << c.longd << " " << c.longm;
        EXPECT_FALSE(engine.compute_waktu(c.latd, c.latm, c.longd, c.longm)) << where;
        EXPECT_EQ(engine.waktu_str, before.waktu_str) << where;
        EXPECT_EQ(engine.waktu_tbl, before.waktu_tbl) << where;
        EXPECT_EQ(engine.obs_lat, before.obs_lat) << where;
        EXPECT_EQ(engine.obs_lon, before.obs_lon) << where;
        EXPECT_EQ(cur_settings, settings_before) << where;
        EXPECT_EQ(display.calls, calls_before) << where;
    }
    EXPECT_EQ(clock.reads, reads_before);
    // The edges of the range are accepted.
    EXPECT_TRUE(engine.compute_waktu(0, 0, 255, 255));
    EXPECT_EQ(cur_settings.longm, "255");
}

TEST(ComputeWaktuDate, TakesTheDateFromTheInjectedClockOnly) {
    platform::FixedClock clock({2026, 1, 1, 0, 0, 5, 0});
    settings::Settings cur_settings;
    Engine engine{clock, cur_settings};  // no display: nothing to hand the texts to
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    const double new_year_zohor = engine.waktu_tbl[ZOHOR][0];
    EXPECT_GT(new_year_zohor, 13.0);

    clock.set({2026, 12, 31, 23, 59, 59, 0});
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    EXPECT_GT(engine.waktu_tbl[ZOHOR][364], 12.75);
    EXPECT_EQ(engine.waktu_tbl[ZOHOR][0], new_year_zohor);  // only today's column changes

    // A leap year's last day is column 365.
    clock.set({2024, 12, 31});
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    EXPECT_GT(engine.waktu_tbl[ZOHOR][365], 12.75);
}

TEST(ComputeWaktuDate, DateBeyondTheTableChangesNothing) {
    platform::FixedClock clock({2026, 12, 40});  // day index 373
    settings::Settings cur_settings;
    FakeDisplay display;
    Engine engine{clock, cur_settings, &display};
    const settings::Settings settings_before = cur_settings;
    EXPECT_FALSE(engine.compute_waktu(4, 0, 100, 0));
    EXPECT_EQ(cur_settings, settings_before);
    EXPECT_TRUE(display.calls.empty());
    EXPECT_EQ(engine.waktu_str[0], "");
}

TEST(ComputeWaktuDate, FallbackTimesReadAsTheMinuteAfterTheStartingTime) {
    platform::FixedClock clock({1998, 6, 21});
    settings::Settings cur_settings;
    FakeDisplay display;
    Engine engine{clock, cur_settings, &display};
    ASSERT_TRUE(engine.compute_waktu(60, 0, 10, 0));
    EXPECT_EQ(engine.waktu_str[SUBUH], "04:01");
    EXPECT_EQ(engine.waktu_str[ISYAK], "20:01");
    EXPECT_EQ(display.calls[SUBUH].second, "4:01");
    EXPECT_EQ(display.calls[ISYAK].second, "8:01");
}

}  // namespace
}  // namespace hisab
