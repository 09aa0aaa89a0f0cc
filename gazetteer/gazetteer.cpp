// The built-in gazetteer: 14 states of Malaysia and their 122 towns.
//
// Each town row is kept exactly as it has always been typed: the blanks around
// its commas are irregular ("Keluang , 2, 2, 103, 19", "Kota Tinggi,1, 44, 103, 54",
// "Bandar Pusat Jengka,3,56,102,21") and they are data, not noise. A blank
// before the first comma stays at the end of the town's list name, and a blank
// after a comma stays at the start of the coordinate text behind it; the
// settings dialog writes those texts into the settings file and later compares
// them to tell whether the location changed. Do not tidy them.
//
// Many towns of a state share one point on purpose (the state's few
// reference points); those are left as they are. Three towns once filed
// under a state they do not lie in (Changlun under Johor, Durian Tipus under
// Melaka, Bukit Fraser under Perak) now stand in their own states, and Ipoh,
// which carried Alor Setar's point, has its own; corrections.cpp maps a
// location saved before those fixes to the one now listed.
#include "gazetteer/gazetteer.h"

#include <cstddef>

namespace gazetteer {
namespace {

constexpr std::array<std::string_view, kStateCount> kNegeri = {
    "Johor",
    "Kedah",
    "Kelantan",
    "Melaka",
    "N. Sembilan",
    "Pahang",
    "Perak",
    "Perlis",
    "P. Pinang",
    "Sabah",
    "Sarawak",
    "Selangor",
    "Terengganu",
    "W. Persekutuan",
};

// 0 Johor: 13 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 13> kRows0 = {
    "Batu Pahat, 2, 16, 103, 32",
    "Chaah, 2, 16, 103, 32",
    "Desaru, 1, 44, 103, 54",
    "Johor Baharu, 2, 2, 103, 19",
    "Keluang , 2, 2, 103, 19",
    "Kota Tinggi,1, 44, 103, 54",
    "Layang-Layang, 2, 2, 103, 19",
    "Mersing , 1, 44, 103, 54",
    "Muar , 2, 16, 103, 32",
    "Pontian Kechil, 2, 2, 103, 19",
    "Sedili Besar, 1, 44, 103, 54",
    "Segamat , 2, 16, 103, 32",
    "Tangkak , 2, 16, 103, 32",
};
// 1 Kedah: 8 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 8> kRows1 = {
    "Alor Setar, 5, 48, 100, 1",
    "Changlun, 5, 48, 100, 1",
    "Gunung Jerai, 5, 47, 100, 26",
    "Jitra , 5, 48, 100, 1",
    "Kuala Nerang, 6, 16, 100, 16",
    "Kulim , 5, 48, 100, 1",
    "Pulau Langkawi, 6, 19, 99, 51",
    "Sungai Petani, 6, 16, 100, 16",
};
// 2 Kelantan: 1 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 1> kRows2 = {
    "Kota Baharu, 6, 8, 102, 15",
};
// 3 Melaka: 4 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 4> kRows3 = {
    "Alor Gajah, 2, 11, 102, 15",
    "Melaka , 2, 11, 102, 15",
    "Masjid Tanah, 2, 11, 102, 15",
    "Merlimau , 2, 11, 102, 15",
};
// 4 N. Sembilan: 11 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 11> kRows4 = {
    "Bahau , 2, 35, 102, 5",
    "Durian Tipus, 2, 48, 101, 48",
    "Gemas , 2, 35, 102, 5",
    "Kuala Kelawang, 2, 48, 101, 48",
    "Kuala Pilah, 2, 35, 102, 5",
    "Nilai , 2, 48, 101, 48",
    "Port Dickson, 2, 48, 101, 48",
    "Rembau , 2, 35, 102, 5",
    "Seremban , 2, 48, 101, 48",
    "Seri Menanti, 2, 35, 102, 5",
    "Tampin , 2, 35, 102, 5",
};
// 5 Pahang: 19 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 19> kRows5 = {
    "Bandar Pusat Jengka,3,56,102,21",
    "Bentong , 4, 11, 102, 3",
    "Bukit Fraser, 4, 28, 101, 22",
    "Bukit Ibam, 3, 55, 103, 2",
    "Cameron Highland, 4, 28, 101, 22",
    "Genting Highland, 4, 28, 101, 22",
    "Jerantut , 3, 56, 102, 21",
    "Kuala Lipis, 4, 11, 102, 3",
    "Kuala Tahan, 3, 56, 102, 21",
    "Kuantan , 3, 55, 103, 2",
    "Maran , 3, 56, 102, 21",
    "Mentakab , 3, 56, 102, 21",
    "Merapoh , 4, 11, 102, 3",
    "Pekan , 3, 55, 103, 2",
    "Pulau Tioman, 2, 47, 104, 11",
    "Raub , 4, 11, 102, 3",
    "Rompin , 3, 55, 103, 2",
    "Sungai Lembing, 3, 55, 103, 2",
    "Temerloh , 3, 56, 102, 21",
};
// 6 Perak: 20 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 20> kRows6 = {
    "Bagan Datok, 5, 8, 100, 28",
    "Batu Gajah, 4, 46, 100, 56",
    "Bukit Larut, 4, 45, 100, 44",
    "Gerik , 4, 46, 100, 56",
    "Ipoh , 4, 36, 101, 5",
    "Kampar , 4, 46, 100, 56",
    "Kg Gajah, 5, 8, 100, 28",
    "Kuala Kangsar, 4, 46, 100, 56",
    "Lenggong , 4, 46, 100, 56",
    "Lumut , 5, 8, 100, 28",
    "Parit Buntar, 5, 8, 100, 28",
    "Pulau Pangkor, 5, 8, 100, 28",
    "Selama , 5, 8, 100, 28",
    "Sitiawan , 5, 8, 100, 28",
    "Slim River, 4, 46, 100, 56",
    "Sungai Siput, 4, 46, 100, 56",
    "Taiping , 5, 8, 100, 28",
    "Tanjung Malim, 4, 46, 100, 56",
    "Tapah , 4, 46, 100, 56",
    "Telok Intan, 5, 8, 100, 28",
};
// 7 Perlis: 4 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 4> kRows7 = {
    "Arau , 6, 26, 100, 11",
    "Kangar , 6, 26, 100, 11",
    "Kuala Perlis, 6, 23, 100, 8",
    "Padang Besar, 6, 26, 100, 11",
};
// 8 P. Pinang: 4 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 4> kRows8 = {
    "Bukit Bendera, 5, 25, 100, 16",
    "Bukit Mertajam, 5, 22, 100, 28",
    "Butterworth , 5, 24, 100, 22",
    "Pulau Pinang, 5, 25, 100, 16",
};
// 9 Sabah: 11 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 11> kRows9 = {
    "Keningau , 5, 21, 116, 11",
    "Kota Belud, 6, 22, 116, 19",
    "Kota Kinabalu, 5, 59, 116, 4",
    "Kudat , 6, 54, 116, 47",
    "Lahad Datu, 5, 1, 118, 20",
    "Ranau , 5, 56, 116, 43",
    "Sandakan , 5, 52, 118, 4",
    "Semporna , 4, 27, 118, 36",
    "Tambunan , 5, 40, 116, 22",
    "Tawau , 4, 16, 117, 54",
    "Tenom , 5, 8, 115, 57",
};
// 10 Sarawak: 8 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 8> kRows10 = {
    "Bintulu , 3, 12, 113, 1",
    "Kapit , 2, 0, 112, 54",
    "Kuching , 1, 33, 110, 20",
    "Limbang , 4, 50, 115, 0",
    "Miri , 4, 28, 114, 0",
    "Sarikei , 2, 7, 111, 30",
    "Sibu , 2, 18, 111, 49",
    "Simanggang , 1, 10, 111, 32",
};
// 11 Selangor: 10 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 10> kRows11 = {
    "Gombak , 3, 5, 100, 44",
    "Hulu Langat, 3, 5, 100, 44",
    "Hulu Selangor, 3, 5, 100, 44",
    "Kelang , 3, 5, 100, 50",
    "Kuala Langat, 3, 50, 100, 50",
    "Kuala Selangor, 3, 50, 100, 50",
    "Petaling Jaya, 3, 6, 101, 37",
    "Rawang , 3, 5, 100, 44",
    "Sepang , 3, 5, 100, 44",
    "Shah Alam, 3, 50, 100, 50",
};
// 12 Terengganu: 6 towns, in their list order (not strictly alphabetical).
constexpr std::array<std::string_view, 6> kRows12 = {
    "Besut , 5, 36, 102, 25",
    "Dungun , 4, 46, 103, 7",
    "Hulu Terengganu, 5, 4, 102, 35",
    "Kemaman , 4, 15, 103, 10",
    "Kuala Terengganu, 5, 15, 103, 2",
    "Setiu , 5, 30, 102, 37",
};
// 13 W. Persekutuan: 3 towns, in their list order (not strictly alphabetical).
// Putrajaya came last, after the rest, so that no town's place in a list moved.
constexpr std::array<std::string_view, 3> kRows13 = {
    "Kuala Lumpur, 3, 9, 101, 42",
    "Labuan , 5, 18, 115, 10",
    "Putrajaya, 2, 55, 101, 41",
};

struct StateRows {
    const std::string_view* rows;
    int count;
};

constexpr std::array<StateRows, kStateCount> kBandar = {{
    {kRows0.data(), static_cast<int>(kRows0.size())},
    {kRows1.data(), static_cast<int>(kRows1.size())},
    {kRows2.data(), static_cast<int>(kRows2.size())},
    {kRows3.data(), static_cast<int>(kRows3.size())},
    {kRows4.data(), static_cast<int>(kRows4.size())},
    {kRows5.data(), static_cast<int>(kRows5.size())},
    {kRows6.data(), static_cast<int>(kRows6.size())},
    {kRows7.data(), static_cast<int>(kRows7.size())},
    {kRows8.data(), static_cast<int>(kRows8.size())},
    {kRows9.data(), static_cast<int>(kRows9.size())},
    {kRows10.data(), static_cast<int>(kRows10.size())},
    {kRows11.data(), static_cast<int>(kRows11.size())},
    {kRows12.data(), static_cast<int>(kRows12.size())},
    {kRows13.data(), static_cast<int>(kRows13.size())},
}};

bool valid_negeri(int negeri) { return negeri >= 0 && negeri < kStateCount; }

char upper_byte(char c) {
    // Only a..z: a byte of a multi-byte UTF-8 sequence (0x80 and above) is
    // never touched, so no other letter can turn into an ASCII one.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

const std::array<std::string_view, kStateCount>& negeri_names() { return kNegeri; }

int bandar_count(int negeri) {
    return valid_negeri(negeri) ? kBandar[static_cast<std::size_t>(negeri)].count - 1 : -1;
}

std::string_view bandar_row(int negeri, int row) {
    if (row < 0 || row > bandar_count(negeri)) return {};
    return kBandar[static_cast<std::size_t>(negeri)].rows[row];
}

int town_total() {
    int total = 0;
    for (const StateRows& s : kBandar) total += s.count;
    return total;
}

std::string_view list_name(std::string_view row) { return row.substr(0, row.find(',')); }

CoordTexts split_row(std::string_view row) {
    // Each part runs from after one comma to before the next; the last takes
    // the rest of the row. Nothing is trimmed. A row short of commas leaves
    // the parts behind the missing comma empty.
    std::array<std::string, 4> parts;
    std::size_t comma = row.find(',');
    for (std::size_t k = 0; k < parts.size() && comma != std::string_view::npos; ++k) {
        const std::size_t start = comma + 1;
        const std::size_t next = (k + 1 < parts.size()) ? row.find(',', start) : std::string_view::npos;
        parts[k] = std::string(row.substr(start, next == std::string_view::npos ? std::string_view::npos
                                                                                 : next - start));
        comma = next;
    }
    return CoordTexts{parts[0], parts[1], parts[2], parts[3]};
}

CoordTexts split_row(int negeri, int row) { return split_row(bandar_row(negeri, row)); }

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upper_byte(c);
    return out;
}

bool names_match(std::string_view list_name, std::string_view current) {
    if (list_name.size() != current.size()) return false;
    for (std::size_t i = 0; i < list_name.size(); ++i) {
        if (upper_byte(list_name[i]) != upper_byte(current[i])) return false;
    }
    return true;
}

bool same_town(std::string_view negeri_a, std::string_view bandar_a, std::string_view negeri_b,
               std::string_view bandar_b) {
    return names_match(trim_blanks(negeri_a), trim_blanks(negeri_b)) &&
           names_match(trim_blanks(bandar_a), trim_blanks(bandar_b));
}

void Fill_Bandar(int num, std::string_view bandar, NameList& list_bandar, Selection& sel) {
    list_bandar.clear();
    for (int i = 0; i <= bandar_count(num); ++i) {
        const std::string_view name = list_name(bandar_row(num, i));
        list_bandar.add_item(std::string(name));
        // Keeps its old value when nothing matches, even one beyond this list.
        if (names_match(name, bandar)) sel.select_bandar = static_cast<int16_t>(i);
    }
}

void Fill_Negeri(std::string_view negeri, std::string_view bandar, NameList& list_negeri,
                 NameList& list_bandar, Selection& sel) {
    for (int i = 0; i < kStateCount; ++i) {
        const std::string_view name = kNegeri[static_cast<std::size_t>(i)];
        list_negeri.add_item(std::string(name));
        if (names_match(name, negeri)) {
            sel.select_negeri = i;
            Fill_Bandar(i, bandar, list_bandar, sel);
        }
    }
}

int find_negeri(std::string_view name) {
    // The states' names written out, as users often type them.
    struct Other {
        std::string_view name;
        std::string_view negeri;
    };
    constexpr Other kOtherNames[] = {
        {"Negeri Sembilan", "N. Sembilan"},
        {"Pulau Pinang", "P. Pinang"},
        {"Penang", "P. Pinang"},
        {"Wilayah Persekutuan", "W. Persekutuan"},
    };
    std::string_view wanted = trim_blanks(name);
    for (const Other& o : kOtherNames)
        if (names_match(o.name, wanted)) wanted = o.negeri;
    for (int i = 0; i < kStateCount; ++i) {
        if (names_match(kNegeri[static_cast<std::size_t>(i)], wanted)) return i;
    }
    return -1;
}

}  // namespace gazetteer
