// gazetteer: JAKIM's zones and the zone of each town.
//
// The zones' texts are JAKIM's own (the e-solat list of zones). Each town is
// placed by the district it lies in, as the zones name their districts; two
// towns needed a closer look: Layang-Layang lies in Kluang district (JHR03),
// and Bukit Ibam in Rompin district's Mukim Keratong, with Muadzam Shah, so
// in PHG02 rather than Rompin's special zone (PHG07), which is kept for the
// mukims of Rompin, Endau and Pontian (the town "Rompin", Kuala Rompin).
#include "gazetteer/zones.h"

#include <array>

#include "gazetteer/gazetteer.h"

namespace gazetteer {
namespace {

constexpr std::array<Zone, kZoneCount> kZones = {{
    Zone{"JHR01", "Johor", "Pulau Aur dan Pulau Pemanggil"},
    Zone{"JHR02", "Johor", "Johor Bahru, Kota Tinggi, Mersing, Kulai"},
    Zone{"JHR03", "Johor", "Kluang, Pontian"},
    Zone{"JHR04", "Johor", "Batu Pahat, Muar, Segamat, Gemas Johor, Tangkak"},
    Zone{"KDH01", "Kedah", "Kota Setar, Kubang Pasu, Pokok Sena (Daerah Kecil)"},
    Zone{"KDH02", "Kedah", "Kuala Muda, Yan, Pendang"},
    Zone{"KDH03", "Kedah", "Padang Terap, Sik"},
    Zone{"KDH04", "Kedah", "Baling"},
    Zone{"KDH05", "Kedah", "Bandar Baharu, Kulim"},
    Zone{"KDH06", "Kedah", "Langkawi"},
    Zone{"KDH07", "Kedah", "Puncak Gunung Jerai"},
    Zone{"KTN01", "Kelantan", "Bachok, Kota Bharu, Machang, Pasir Mas, Pasir Puteh, Tanah Merah, Tumpat, Kuala Krai, Mukim Chiku"},
    Zone{"KTN02", "Kelantan", "Gua Musang (Daerah Galas Dan Bertam), Jeli, Jajahan Kecil Lojing"},
    Zone{"MLK01", "Melaka", "SELURUH NEGERI MELAKA"},
    Zone{"NGS01", "Negeri Sembilan", "Tampin, Jempol"},
    Zone{"NGS02", "Negeri Sembilan", "Jelebu, Kuala Pilah, Rembau"},
    Zone{"NGS03", "Negeri Sembilan", "Port Dickson, Seremban"},
    Zone{"PHG01", "Pahang", "Pulau Tioman"},
    Zone{"PHG02", "Pahang", "Kuantan, Pekan, Muadzam Shah"},
    Zone{"PHG03", "Pahang", "Jerantut, Temerloh, Maran, Bera, Chenor, Jengka"},
    Zone{"PHG04", "Pahang", "Bentong, Lipis, Raub"},
    Zone{"PHG05", "Pahang", "Genting Sempah, Janda Baik, Bukit Tinggi"},
    Zone{"PHG06", "Pahang", "Cameron Highlands, Genting Higlands, Bukit Fraser"},
    Zone{"PHG07", "Pahang", "Zon Khas Daerah Rompin, (Mukim Rompin, Mukim Endau, Mukim Pontian)"},
    Zone{"PLS01", "Perlis", "Kangar, Padang Besar, Arau"},
    Zone{"PNG01", "Penang", "Seluruh Negeri Pulau Pinang"},
    Zone{"PRK01", "Perak", "Tapah, Slim River, Tanjung Malim"},
    Zone{"PRK02", "Perak", "Kuala Kangsar, Sg. Siput , Ipoh, Batu Gajah, Kampar"},
    Zone{"PRK03", "Perak", "Lenggong, Pengkalan Hulu, Grik"},
    Zone{"PRK04", "Perak", "Temengor, Belum"},
    Zone{"PRK05", "Perak", "Kg Gajah, Teluk Intan, Bagan Datuk, Seri Iskandar, Beruas, Parit, Lumut, Sitiawan, Pulau Pangkor"},
    Zone{"PRK06", "Perak", "Selama, Taiping, Bagan Serai, Parit Buntar"},
    Zone{"PRK07", "Perak", "Bukit Larut"},
    Zone{"SBH01", "Sabah", "Bahagian Sandakan (Timur), Bukit Garam, Semawang, Temanggong, Tambisan, Bandar Sandakan, Sukau"},
    Zone{"SBH02", "Sabah", "Beluran, Telupid, Pinangah, Terusan, Kuamut, Bahagian Sandakan (Barat)"},
    Zone{"SBH03", "Sabah", "Lahad Datu, Silabukan, Kunak, Sahabat, Semporna, Tungku, Bahagian Tawau  (Timur)"},
    Zone{"SBH04", "Sabah", "Bandar Tawau, Balong, Merotai, Kalabakan, Bahagian Tawau (Barat)"},
    Zone{"SBH05", "Sabah", "Kudat, Kota Marudu, Pitas, Pulau Banggi, Bahagian Kudat"},
    Zone{"SBH06", "Sabah", "Gunung Kinabalu"},
    Zone{"SBH07", "Sabah", "Kota Kinabalu, Ranau, Kota Belud, Tuaran, Penampang, Papar, Putatan, Bahagian Pantai Barat"},
    Zone{"SBH08", "Sabah", "Pensiangan, Keningau, Tambunan, Nabawan, Bahagian Pendalaman (Atas)"},
    Zone{"SBH09", "Sabah", "Beaufort, Kuala Penyu, Sipitang, Tenom, Long Pasia, Membakut, Weston, Bahagian Pendalaman (Bawah)"},
    Zone{"SGR01", "Selangor", "Gombak, Petaling, Sepang, Hulu Langat, Hulu Selangor, S.Alam"},
    Zone{"SGR02", "Selangor", "Kuala Selangor, Sabak Bernam"},
    Zone{"SGR03", "Selangor", "Klang, Kuala Langat"},
    Zone{"SWK01", "Sarawak", "Limbang, Lawas, Sundar, Trusan"},
    Zone{"SWK02", "Sarawak", "Miri, Niah, Bekenu, Sibuti, Marudi"},
    Zone{"SWK03", "Sarawak", "Pandan, Belaga, Suai, Tatau, Sebauh, Bintulu"},
    Zone{"SWK04", "Sarawak", "Sibu, Mukah, Dalat, Song, Igan, Oya, Balingian, Kanowit, Kapit"},
    Zone{"SWK05", "Sarawak", "Sarikei, Matu, Julau, Rajang, Daro, Bintangor, Belawai"},
    Zone{"SWK06", "Sarawak", "Lubok Antu, Sri Aman, Roban, Debak, Kabong, Lingga, Engkelili, Betong, Spaoh, Pusa, Saratok"},
    Zone{"SWK07", "Sarawak", "Serian, Simunjan, Samarahan, Sebuyau, Meludam"},
    Zone{"SWK08", "Sarawak", "Kuching, Bau, Lundu, Sematan"},
    Zone{"SWK09", "Sarawak", "Zon Khas (Kampung Patarikan)"},
    Zone{"TRG01", "Terengganu", "Kuala Terengganu, Marang, Kuala Nerus"},
    Zone{"TRG02", "Terengganu", "Besut, Setiu"},
    Zone{"TRG03", "Terengganu", "Hulu Terengganu"},
    Zone{"TRG04", "Terengganu", "Dungun, Kemaman"},
    Zone{"WLY01", "Kuala Lumpur (FT)", "Kuala Lumpur, Putrajaya"},
    Zone{"WLY02", "Labuan (FT)", "Labuan"},
}};

constexpr std::array kTownZones = {
    TownZone{"Johor", "Batu Pahat", "JHR04"},
    TownZone{"Johor", "Chaah", "JHR04"},
    TownZone{"Johor", "Desaru", "JHR02"},
    TownZone{"Johor", "Johor Baharu", "JHR02"},
    TownZone{"Johor", "Keluang", "JHR03"},
    TownZone{"Johor", "Kota Tinggi", "JHR02"},
    TownZone{"Johor", "Layang-Layang", "JHR03"},
    TownZone{"Johor", "Mersing", "JHR02"},
    TownZone{"Johor", "Muar", "JHR04"},
    TownZone{"Johor", "Pontian Kechil", "JHR03"},
    TownZone{"Johor", "Sedili Besar", "JHR02"},
    TownZone{"Johor", "Segamat", "JHR04"},
    TownZone{"Johor", "Tangkak", "JHR04"},
    TownZone{"Kedah", "Alor Setar", "KDH01"},
    TownZone{"Kedah", "Changlun", "KDH01"},
    TownZone{"Kedah", "Gunung Jerai", "KDH07"},
    TownZone{"Kedah", "Jitra", "KDH01"},
    TownZone{"Kedah", "Kuala Nerang", "KDH03"},
    TownZone{"Kedah", "Kulim", "KDH05"},
    TownZone{"Kedah", "Pulau Langkawi", "KDH06"},
    TownZone{"Kedah", "Sungai Petani", "KDH02"},
    TownZone{"Kelantan", "Kota Baharu", "KTN01"},
    TownZone{"Melaka", "Alor Gajah", "MLK01"},
    TownZone{"Melaka", "Melaka", "MLK01"},
    TownZone{"Melaka", "Masjid Tanah", "MLK01"},
    TownZone{"Melaka", "Merlimau", "MLK01"},
    TownZone{"N. Sembilan", "Bahau", "NGS01"},
    TownZone{"N. Sembilan", "Durian Tipus", "NGS02"},
    TownZone{"N. Sembilan", "Gemas", "NGS01"},
    TownZone{"N. Sembilan", "Kuala Kelawang", "NGS02"},
    TownZone{"N. Sembilan", "Kuala Pilah", "NGS02"},
    TownZone{"N. Sembilan", "Nilai", "NGS03"},
    TownZone{"N. Sembilan", "Port Dickson", "NGS03"},
    TownZone{"N. Sembilan", "Rembau", "NGS02"},
    TownZone{"N. Sembilan", "Seremban", "NGS03"},
    TownZone{"N. Sembilan", "Seri Menanti", "NGS02"},
    TownZone{"N. Sembilan", "Tampin", "NGS01"},
    TownZone{"Pahang", "Bandar Pusat Jengka", "PHG03"},
    TownZone{"Pahang", "Bentong", "PHG04"},
    TownZone{"Pahang", "Bukit Fraser", "PHG06"},
    TownZone{"Pahang", "Bukit Ibam", "PHG02"},
    TownZone{"Pahang", "Cameron Highland", "PHG06"},
    TownZone{"Pahang", "Genting Highland", "PHG06"},
    TownZone{"Pahang", "Jerantut", "PHG03"},
    TownZone{"Pahang", "Kuala Lipis", "PHG04"},
    TownZone{"Pahang", "Kuala Tahan", "PHG03"},
    TownZone{"Pahang", "Kuantan", "PHG02"},
    TownZone{"Pahang", "Maran", "PHG03"},
    TownZone{"Pahang", "Mentakab", "PHG03"},
    TownZone{"Pahang", "Merapoh", "PHG04"},
    TownZone{"Pahang", "Pekan", "PHG02"},
    TownZone{"Pahang", "Pulau Tioman", "PHG01"},
    TownZone{"Pahang", "Raub", "PHG04"},
    TownZone{"Pahang", "Rompin", "PHG07"},
    TownZone{"Pahang", "Sungai Lembing", "PHG02"},
    TownZone{"Pahang", "Temerloh", "PHG03"},
    TownZone{"Perak", "Bagan Datok", "PRK05"},
    TownZone{"Perak", "Batu Gajah", "PRK02"},
    TownZone{"Perak", "Bukit Larut", "PRK07"},
    TownZone{"Perak", "Gerik", "PRK03"},
    TownZone{"Perak", "Ipoh", "PRK02"},
    TownZone{"Perak", "Kampar", "PRK02"},
    TownZone{"Perak", "Kg Gajah", "PRK05"},
    TownZone{"Perak", "Kuala Kangsar", "PRK02"},
    TownZone{"Perak", "Lenggong", "PRK03"},
    TownZone{"Perak", "Lumut", "PRK05"},
    TownZone{"Perak", "Parit Buntar", "PRK06"},
    TownZone{"Perak", "Pulau Pangkor", "PRK05"},
    TownZone{"Perak", "Selama", "PRK06"},
    TownZone{"Perak", "Sitiawan", "PRK05"},
    TownZone{"Perak", "Slim River", "PRK01"},
    TownZone{"Perak", "Sungai Siput", "PRK02"},
    TownZone{"Perak", "Taiping", "PRK06"},
    TownZone{"Perak", "Tanjung Malim", "PRK01"},
    TownZone{"Perak", "Tapah", "PRK01"},
    TownZone{"Perak", "Telok Intan", "PRK05"},
    TownZone{"Perlis", "Arau", "PLS01"},
    TownZone{"Perlis", "Kangar", "PLS01"},
    TownZone{"Perlis", "Kuala Perlis", "PLS01"},
    TownZone{"Perlis", "Padang Besar", "PLS01"},
    TownZone{"P. Pinang", "Bukit Bendera", "PNG01"},
    TownZone{"P. Pinang", "Bukit Mertajam", "PNG01"},
    TownZone{"P. Pinang", "Butterworth", "PNG01"},
    TownZone{"P. Pinang", "Pulau Pinang", "PNG01"},
    TownZone{"Sabah", "Keningau", "SBH08"},
    TownZone{"Sabah", "Kota Belud", "SBH07"},
    TownZone{"Sabah", "Kota Kinabalu", "SBH07"},
    TownZone{"Sabah", "Kudat", "SBH05"},
    TownZone{"Sabah", "Lahad Datu", "SBH03"},
    TownZone{"Sabah", "Ranau", "SBH07"},
    TownZone{"Sabah", "Sandakan", "SBH01"},
    TownZone{"Sabah", "Semporna", "SBH03"},
    TownZone{"Sabah", "Tambunan", "SBH08"},
    TownZone{"Sabah", "Tawau", "SBH04"},
    TownZone{"Sabah", "Tenom", "SBH09"},
    TownZone{"Sarawak", "Bintulu", "SWK03"},
    TownZone{"Sarawak", "Kapit", "SWK04"},
    TownZone{"Sarawak", "Kuching", "SWK08"},
    TownZone{"Sarawak", "Limbang", "SWK01"},
    TownZone{"Sarawak", "Miri", "SWK02"},
    TownZone{"Sarawak", "Sarikei", "SWK05"},
    TownZone{"Sarawak", "Sibu", "SWK04"},
    TownZone{"Sarawak", "Simanggang", "SWK06"},
    TownZone{"Selangor", "Gombak", "SGR01"},
    TownZone{"Selangor", "Hulu Langat", "SGR01"},
    TownZone{"Selangor", "Hulu Selangor", "SGR01"},
    TownZone{"Selangor", "Kelang", "SGR03"},
    TownZone{"Selangor", "Kuala Langat", "SGR03"},
    TownZone{"Selangor", "Kuala Selangor", "SGR02"},
    TownZone{"Selangor", "Petaling Jaya", "SGR01"},
    TownZone{"Selangor", "Rawang", "SGR01"},
    TownZone{"Selangor", "Sepang", "SGR01"},
    TownZone{"Selangor", "Shah Alam", "SGR01"},
    TownZone{"Terengganu", "Besut", "TRG02"},
    TownZone{"Terengganu", "Dungun", "TRG04"},
    TownZone{"Terengganu", "Hulu Terengganu", "TRG03"},
    TownZone{"Terengganu", "Kemaman", "TRG04"},
    TownZone{"Terengganu", "Kuala Terengganu", "TRG01"},
    TownZone{"Terengganu", "Setiu", "TRG02"},
    TownZone{"W. Persekutuan", "Kuala Lumpur", "WLY01"},
    TownZone{"W. Persekutuan", "Labuan", "WLY02"},
    TownZone{"W. Persekutuan", "Putrajaya", "WLY01"},
};

}  // namespace

std::span<const Zone> zones() { return kZones; }

std::optional<Zone> find_zone(std::string_view code) {
    const std::string_view wanted = trim_blanks(code);
    for (const Zone& z : kZones)
        if (names_match(z.code, wanted)) return z;
    return std::nullopt;
}

std::span<const TownZone> town_zones() { return kTownZones; }

std::optional<std::string_view> town_zone(std::string_view negeri, std::string_view bandar) {
    const std::string_view n = trim_blanks(negeri);
    const std::string_view b = trim_blanks(bandar);
    for (const TownZone& t : kTownZones)
        if (names_match(t.negeri, n) && names_match(t.bandar, b)) return t.zone;
    return std::nullopt;
}

std::optional<std::string_view> zone_for_town(std::string_view negeri, std::string_view bandar,
                                              const PickedZone& picked) {
    if (!picked.zone.empty() && same_town(negeri, bandar, picked.negeri, picked.bandar)) return picked.zone;
    return town_zone(negeri, bandar);
}

}  // namespace gazetteer
