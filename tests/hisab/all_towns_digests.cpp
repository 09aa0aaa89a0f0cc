// Writes tests/data/golden/all-towns-digests.tsv: for each distinct town
// position of the gazetteer and each year of the sweep, the digest of the
// year's minute texts. Run it only to freeze a deliberate change of the times:
//   build/tests/hisab/all_towns_digests > tests/data/golden/all-towns-digests.tsv
#include <cinttypes>
#include <cstdio>
#include <set>
#include <string>

#include "gazetteer/gazetteer.h"
#include "town_digest.h"

int main() {
    std::set<hisab_test::TownCoord> coords;
    for (int n = 0; n < gazetteer::kStateCount; ++n) {
        for (int r = 0; r <= gazetteer::bandar_count(n); ++r) {
            const gazetteer::CoordTexts c = gazetteer::split_row(n, r);
            coords.insert({std::stoi(c.latd), std::stoi(c.latm), std::stoi(c.longd), std::stoi(c.longm)});
        }
    }
    std::printf("# latd\tlatm\tlongd\tlongm\tyear\tfnv1a64 of the year's lines \"HH:MM HH:MM HH:MM HH:MM HH:MM HH:MM\\n\"\n");
    for (int year : {1998, 2026, 2100}) {
        for (const auto& c : coords) {
            const auto h = hisab_test::year_digest(c, year);
            if (!h) return 1;
            std::printf("%d\t%d\t%d\t%d\t%d\t%016" PRIx64 "\n", c.latd, c.latm, c.longd, c.longm, year, *h);
        }
    }
    return 0;
}
