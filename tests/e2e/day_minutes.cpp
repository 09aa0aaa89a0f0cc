// The six "HH:MM" minutes of one day straight from the engine, for end-to-end
// tests that must not take them from the program under test:
//   day_minutes YYYY-MM-DD LATD LATM LONGD LONGM [ZONE]
// With a zone, JAKIM's official method in that zone; without, the clock's own.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hisab/times.h"

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: day_minutes YYYY-MM-DD LATD LATM LONGD LONGM [ZONE]\n");
        return 2;
    }
    hisab::Date date;
    if (std::sscanf(argv[1], "%d-%d-%d", &date.year, &date.month, &date.day) != 3) return 2;
    const auto place = hisab::Place::from_dm(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                                             std::atoi(argv[5]));
    if (!place) return 2;
    hisab::Method method;
    if (argc == 7) method = {hisab::Kaedah::jakim, argv[6]};
    const auto times = hisab::day_times(*place, date, method);
    if (!times) {
        std::fprintf(stderr, "day_minutes: no times for that day\n");
        return 1;
    }
    for (int i = 0; i < hisab::kPrayerCount; ++i) std::printf("%s%s", i ? " " : "", times->waktu_str(i).c_str());
    std::printf("\n");
    return 0;
}
