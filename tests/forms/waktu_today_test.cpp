// Today's times for the main window: the clock's date, the coordinates
// stored into the settings, the six captions handed to the display.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "day_minutes_text.h"
#include "forms/waktu_today.h"
#include "hisab/times.h"

namespace forms {
namespace {

// Records what is handed to the window.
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
    WaktuToday engine{clock, cur_settings, &display};
};

using Calls = std::vector<std::pair<int, std::string>>;

TEST_F(ComputeWaktu, KualaLumpurFifteenthSeptember1998) {
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    const std::vector<std::string> expected = {"05:48", "07:05", "13:11", "16:10", "19:12", "20:22"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(day_minutes_text::text(engine.minutes[i]), expected[i]) << i;
    EXPECT_EQ(display.calls,
              (Calls{{0, "5:48"}, {1, "7:05"}, {2, "1:11"}, {3, "4:10"}, {4, "7:12"}, {5, "8:22"}}));
    ASSERT_TRUE(engine.today());
    EXPECT_NEAR(engine.today()->hours[hisab::ZOHOR], 13.14712838, 5e-9);
    EXPECT_EQ(clock.reads, 1);
}

TEST_F(ComputeWaktu, StoresTheCoordinatesAsGivenAndSeventyFiveMinutesAreOneDegreeFifteen) {
    ASSERT_TRUE(engine.compute_waktu(2, 75, 101, 42));
    EXPECT_EQ(cur_settings.latd, 2);
    EXPECT_EQ(cur_settings.latm, 75);
    EXPECT_EQ(cur_settings.longd, 101);
    EXPECT_EQ(cur_settings.longm, 42);
    const auto via_minutes = engine.today()->hours;
    const auto texts = engine.minutes;
    ASSERT_TRUE(engine.compute_waktu(3, 15, 101, 42));
    EXPECT_EQ(engine.today()->hours, via_minutes);
    EXPECT_EQ(engine.minutes, texts);
    EXPECT_EQ(cur_settings.latd, 3);
}

TEST_F(ComputeWaktu, PartOutsideByteRangeChangesNothing) {
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    const auto texts_before = engine.minutes;
    const auto hours_before = engine.today()->hours;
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
        EXPECT_EQ(engine.minutes, texts_before) << where;
        EXPECT_EQ(engine.today()->hours, hours_before) << where;
        EXPECT_EQ(cur_settings, settings_before) << where;
        EXPECT_EQ(display.calls, calls_before) << where;
    }
    EXPECT_EQ(clock.reads, reads_before);
    // The edges of the range are accepted.
    EXPECT_TRUE(engine.compute_waktu(0, 0, 255, 255));
    EXPECT_EQ(cur_settings.longm, 255);
}

TEST(ComputeWaktuDate, TakesTheDateFromTheInjectedClockOnly) {
    platform::FixedClock clock({2026, 1, 1, 0, 0, 5, 0});
    settings::Settings cur_settings;
    WaktuToday engine{clock, cur_settings};  // no display: nothing to hand the texts to
    const hisab::Place kl = *hisab::Place::from_dm(3, 9, 101, 42);
    for (const hisab::Date& d : std::vector<hisab::Date>{{2026, 1, 1}, {2026, 12, 31}, {2024, 12, 31}}) {
        clock.set({d.year, d.month, d.day, 23, 59, 59, 0});
        ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
        EXPECT_EQ(engine.today()->hours, hisab::day_times(kl, d)->hours) << d.year << "-" << d.month;
    }
}

TEST(ComputeWaktuDate, DateNotInTheCalendarChangesNothing) {
    platform::FixedClock clock({2026, 12, 40});
    settings::Settings cur_settings;
    FakeDisplay display;
    WaktuToday engine{clock, cur_settings, &display};
    const settings::Settings settings_before = cur_settings;
    EXPECT_FALSE(engine.compute_waktu(4, 0, 100, 0));
    EXPECT_EQ(cur_settings, settings_before);
    EXPECT_TRUE(display.calls.empty());
    EXPECT_EQ(engine.minutes, forms::DayMinutes{});
    EXPECT_FALSE(engine.today());
}

TEST(ComputeWaktuDate, FallbackTimesReadAsTheMinuteAfterTheStartingTime) {
    platform::FixedClock clock({1998, 6, 21});
    settings::Settings cur_settings;
    FakeDisplay display;
    WaktuToday engine{clock, cur_settings, &display};
    ASSERT_TRUE(engine.compute_waktu(60, 0, 10, 0));
    EXPECT_EQ(day_minutes_text::text(engine.minutes[hisab::SUBUH]), "04:01");
    EXPECT_EQ(day_minutes_text::text(engine.minutes[hisab::ISYAK]), "20:01");
    EXPECT_EQ(display.calls[hisab::SUBUH].second, "4:01");
    EXPECT_EQ(display.calls[hisab::ISYAK].second, "8:01");
}

TEST(ComputeWaktuMethod, TheMethodIsHandedToTheEngine) {
    platform::FixedClock clock({2026, 3, 1});
    settings::Settings cur_settings;
    WaktuToday engine{clock, cur_settings};
    EXPECT_EQ(engine.method().kaedah, hisab::Kaedah::asal);
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    // A method the engine gives no times for leaves the last ones standing.
    engine.set_method({hisab::Kaedah::jakim, "NOSUCHZONE"});
    const auto texts = engine.minutes;
    EXPECT_FALSE(engine.compute_waktu(3, 9, 101, 42));
    EXPECT_EQ(engine.minutes, texts);
}

}  // namespace
}  // namespace forms
