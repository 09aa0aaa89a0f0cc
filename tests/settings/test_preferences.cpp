// tetapan.ini: the program's own settings beside vorel.ini.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <string_view>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "settings/preferences.h"
#include "settings/settings.h"

namespace settings {
namespace {

void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot open>");
}

TEST(Preferences, WordsOfTheMethodAndTheZone) {
    EXPECT_EQ(kaedah_from_text("asal"), Kaedah::asal);
    EXPECT_EQ(kaedah_from_text(" JAKIM "), Kaedah::jakim);
    EXPECT_EQ(kaedah_from_text("jakim2"), std::nullopt);
    EXPECT_EQ(kaedah_from_text(""), std::nullopt);
    EXPECT_EQ(kaedah_text(Kaedah::jakim), "jakim");

    struct Case {
        const char* text;
        std::optional<std::string> code;
    };
    for (const Case& c : {Case{"PRK02", "PRK02"}, Case{" prk02\t", "PRK02"}, Case{"PRK2", std::nullopt},
                          Case{"PRK002", std::nullopt}, Case{"P1K02", std::nullopt},
                          Case{"PRKO2", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(zone_code(c.text), c.code) << '"' << c.text << '"';
    }
}

TEST(Preferences, MissingFileGivesTheDefaultsWithoutComplaint) {
    QTemporaryDir dir;
    const PreferencesRead r = read_preferences(dir.filePath("tetapan.ini").toStdString());
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.prefs, Preferences{});
}

TEST(Preferences, WrittenThenReadGivesTheSameValues) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("tetapan.ini").toStdString();
    for (const Preferences& p : {Preferences{Kaedah::jakim, "PRK02"}, Preferences{Kaedah::asal, ""},
                                 Preferences{Kaedah::asal, "SBH07"}, Preferences{Kaedah::asal, "", true},
                                 Preferences{.kaedah = Kaedah::jakim, .zon = "PRK02", .kemas_kini_rasmi = true}}) {
        ASSERT_TRUE(save_preferences(path, p));
        const PreferencesRead r = read_preferences(path);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.prefs, p);
    }
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The town a zone goes with comes back exactly, whatever its name holds.
TEST(Preferences, TheZonesTownComesBackAsItWas) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("tetapan.ini").toStdString();
    const std::vector<std::pair<std::string, std::string>> towns = {
        {"Perak", "Ipoh "},
        {" W. Persekutuan", "Kuala Lumpur"},
        {"Négeri", "Bandar \u20AC"},
        {"a;b", "c=d # e"},
        {"\"dipetik\"", "back\\slash"},
        {"tab\there", "koma, dan"},
        {"", ""},
    };
    int n = 0;
    for (const auto& [negeri, bandar] : towns) {
        SCOPED_TRACE(negeri + "|" + bandar);
        // A file of its own each time: QSettings may take a file rewritten
        // within the same instant at the same size for the one it read.
        const std::string path = dir.filePath(QStringLiteral("tetapan-%1.ini").arg(++n)).toStdString();
        Preferences p{Kaedah::jakim, "PRK02"};
        p.zon_negeri = negeri;
        p.zon_bandar = bandar;
        ASSERT_TRUE(save_preferences(path, p));
        const PreferencesRead r = read_preferences(path);
        EXPECT_TRUE(r.ok);
        EXPECT_FALSE(r.zone_without_town);
        EXPECT_EQ(r.prefs, p);
    }
    // No zone: no town is kept for it.
    Preferences none{Kaedah::jakim, ""};
    none.zon_bandar = "Ipoh";
    ASSERT_TRUE(save_preferences(path, none));
    EXPECT_EQ(read_preferences(path).prefs, (Preferences{Kaedah::jakim, ""}));
}

TEST(Preferences, AZoneWithoutATownIsToldSo) {
    struct Case {
        const char* bytes;
        bool without_town;
    };
    const Case cases[] = {
        {"[waktu]\nzon=PRK02\n", true},
        {"[waktu]\nzon=PRK02\nzon_bandar=Ipoh\n", false},
        {"[waktu]\nzon=PRK02\nzon_negeri=\nzon_bandar=\n", false},
        {"[waktu]\nzon=\n", false},
        {"", false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("tetapan.ini");
    for (const Case& c : cases) {
        write_file(path, c.bytes);
        EXPECT_EQ(read_preferences(path.toStdString()).zone_without_town, c.without_town) << c.bytes;
    }
}

TEST(Preferences, ValuesNotUnderstoodFallBackOneByOne) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view bytes;
        Preferences prefs;
    };
    const Case cases[] = {
        {"[waktu]\nkaedah=bulan\nzon=PRK02\n"sv, {Kaedah::asal, "PRK02"}},
        {"[waktu]\nkaedah=jakim\nzon=Ipoh\n"sv, {Kaedah::jakim, ""}},
        {"\xff\xfe\x00garbage=\n[[["sv, {}},
        {"[desktop]\nmula_log_masuk=kadang\n[waktu]\nzon=PRK02\n"sv, {Kaedah::asal, "PRK02", false}},
        {"[desktop]\nmula_log_masuk=true\n"sv, {Kaedah::asal, "", true}},
        {"[waktu]\nkaedah=asal\nkemas_kini_rasmi=true\n"sv, {.kaedah = Kaedah::asal, .kemas_kini_rasmi = true}},
        {"[waktu]\nkemas_kini_rasmi=ya\n"sv, {.kaedah = Kaedah::asal, .kemas_kini_rasmi = false}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("tetapan.ini");
    for (const Case& c : cases) {
        write_file(path, QByteArray(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
        EXPECT_EQ(read_preferences(path.toStdString()).prefs, c.prefs) << c.bytes;
    }
    write_file(path, "[waktu]\nkaedah=bulan\n");
    EXPECT_FALSE(read_preferences(path.toStdString()).ok);
}

TEST(Preferences, TheLanguageIsAWordOfItsOwnAndAnUnknownOneIsMalay) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view bytes;
        Bahasa bahasa;
        bool ok;
    };
    const Case cases[] = {
        {""sv, Bahasa::ms, true},
        {"[paparan]\nbahasa=en\n"sv, Bahasa::en, true},
        {"[paparan]\nbahasa= EN \n"sv, Bahasa::en, true},
        {"[paparan]\nbahasa=ms\n"sv, Bahasa::ms, true},
        {"[paparan]\nbahasa=inggeris\n[waktu]\nkaedah=jakim\n"sv, Bahasa::ms, false},
        {"[paparan]\nbahasa=\n"sv, Bahasa::ms, false},
        {"[paparan]\nbahasa=en,ms\n"sv, Bahasa::ms, false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("tetapan.ini");
    for (const Case& c : cases) {
        write_file(path, QByteArray(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
        const PreferencesRead r = read_preferences(path.toStdString());
        EXPECT_EQ(r.prefs.bahasa, c.bahasa) << c.bytes;
        EXPECT_EQ(r.ok, c.ok) << c.bytes;
    }
    // Each language comes back as it was written, the file's other values with
    // it (a file of its own each time: QSettings takes a file of the same size
    // and second for the one it has read).
    for (const Bahasa b : {Bahasa::en, Bahasa::ms}) {
        Preferences p{Kaedah::jakim, "", true};
        p.alerts.kelantangan = 40;
        p.bahasa = b;
        const std::string saved = dir.filePath(QString::fromUtf8(bahasa_text(b).data(), 2) + ".ini").toStdString();
        ASSERT_TRUE(save_preferences(saved, p));
        EXPECT_EQ(read_preferences(saved).prefs, p);
    }
}

TEST(Preferences, TheDisplayChoicesAreReadWithinTheirRangeAndKeptThroughASave) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view bytes;
        FormatMasa format;
        int koreksi;
        bool imsak;
        bool ok;
    };
    const Case cases[] = {
        {""sv, FormatMasa::jam12, 0, false, true},
        {"[paparan]\nformat_masa=24\nkoreksi_hijri=-2\nimsak_setiap_hari=true\n"sv, FormatMasa::jam24, -2, true, true},
        {"[paparan]\nformat_masa= 12 \nkoreksi_hijri= 2 \nimsak_setiap_hari=0\n"sv, FormatMasa::jam12, 2, false, true},
        // Out of range or not understood: the default stands, and it is said.
        {"[paparan]\nkoreksi_hijri=3\n"sv, FormatMasa::jam12, 0, false, false},
        {"[paparan]\nkoreksi_hijri=-3\nformat_masa=24\n"sv, FormatMasa::jam24, 0, false, false},
        {"[paparan]\nkoreksi_hijri=+1\n"sv, FormatMasa::jam12, 0, false, false},
        {"[paparan]\nkoreksi_hijri=\n"sv, FormatMasa::jam12, 0, false, false},
        {"[paparan]\nformat_masa=13\n"sv, FormatMasa::jam12, 0, false, false},
        {"[paparan]\nimsak_setiap_hari=ya\n"sv, FormatMasa::jam12, 0, false, false},
    };
    // A file of its own each time (QSettings takes a file of the same size
    // and second for the one it has read).
    QTemporaryDir dir;
    int n = 0;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("c%1.ini").arg(++n));
        write_file(path, QByteArray(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
        const PreferencesRead r = read_preferences(path.toStdString());
        EXPECT_EQ(r.prefs.format_masa, c.format) << c.bytes;
        EXPECT_EQ(r.prefs.koreksi_hijri, c.koreksi) << c.bytes;
        EXPECT_EQ(r.prefs.imsak_setiap_hari, c.imsak) << c.bytes;
        EXPECT_EQ(r.ok, c.ok) << c.bytes;
    }
    for (const int koreksi : {-2, -1, 1, 2}) {
        Preferences p;
        p.format_masa = FormatMasa::jam24;
        p.koreksi_hijri = koreksi;
        p.imsak_setiap_hari = koreksi > 0;
        const std::string saved = dir.filePath(QStringLiteral("p%1.ini").arg(++n)).toStdString();
        ASSERT_TRUE(save_preferences(saved, p));
        EXPECT_EQ(read_preferences(saved).prefs, p);
    }
}

TEST(Preferences, ADirectoryInTheFilesPlaceKeepsTheDefaults) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("tetapan.ini"));
    const PreferencesRead r = read_preferences(dir.filePath("tetapan.ini").toStdString());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.prefs, Preferences{});
}

#ifdef Q_OS_UNIX
TEST(Preferences, AFailedSaveLeavesTheOldFileAsItWas) {
    if (geteuid() == 0) {
        // Root writes into a read-only folder all the same; a folder that is
        // a file in the path's place fails for everyone.
        QTemporaryDir dir;
        write_file(dir.filePath("bukan-folder"), "x");
        EXPECT_FALSE(save_preferences(dir.filePath("bukan-folder/tetapan.ini").toStdString(), {}));
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("tetapan.ini");
    ASSERT_TRUE(save_preferences(path.toStdString(), {Kaedah::jakim, "PRK02"}));
    const QByteArray before = file_bytes(path);
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0500), 0);
    EXPECT_FALSE(save_preferences(path.toStdString(), {Kaedah::asal, ""}));
    chmod(dir.path().toLocal8Bit().constData(), 0700);
    EXPECT_EQ(file_bytes(path), before);
}
#endif

// ---- [peringatan]: each prayer's alert, and the volume -----------------------

AlertSound file_sound(std::string path) { return {SoundKind::file, std::move(path)}; }

/// Preferences with the alerts of `slot`s set as given.
Preferences with_alerts(std::initializer_list<std::pair<int, PrayerAlert>> alerts, int volume = 100) {
    Preferences p;
    for (const auto& [slot, a] : alerts) p.alerts.prayers[static_cast<std::size_t>(slot)] = a;
    p.alerts.kelantangan = volume;
    return p;
}

TEST(PreferencesAlerts, WordsAndPathsOfTheSounds) {
    struct Case {
        std::string_view text;
        std::optional<AlertSound> sound;
    };
    const Case cases[] = {
        {"azan", AlertSound{SoundKind::azan, {}}},
        {" Azan-Subuh ", AlertSound{SoundKind::azan_subuh, {}}},
        {"BEEP", AlertSound{SoundKind::beep, {}}},
        {"tiada", AlertSound{SoundKind::tiada, {}}},
        {"/home/aminah/Muzik/azan makkah.ogg", file_sound("/home/aminah/Muzik/azan makkah.ogg")},
        {"alarm", std::nullopt},
        {"azan subuh", std::nullopt},
        {"Muzik/azan.ogg", std::nullopt},
        {"azan.ogg", std::nullopt},
        {"~/azan.ogg", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sound_from_text(c.text), c.sound) << '"' << c.text << '"';
        if (c.sound) {
            EXPECT_EQ(sound_from_text(sound_text(*c.sound)), c.sound) << c.text;
        }
    }
}

TEST(PreferencesAlerts, TheModeDecidesForEveryPrayerWithoutASoundOfItsOwn) {
    AlertSettings a;
    a.prayers[1].sound = file_sound("/a/zohor.ogg");
    a.prayers[4].sound = AlertSound{SoundKind::tiada, {}};
    struct Case {
        settings::Peringatan mode;
        SoundKind others;
    };
    // 7: a number no option stands for, which has always played the call to prayer.
    for (const Case c : {Case{Azan, SoundKind::azan}, Case{Alarm, SoundKind::beep}, Case{Tiada, SoundKind::tiada},
                         Case{Peringatan{7}, SoundKind::azan}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        for (const int slot : {0, 2, 3}) EXPECT_EQ(alert_sound(a, slot, c.mode), (AlertSound{c.others, {}}));
        EXPECT_EQ(alert_sound(a, 1, c.mode), file_sound("/a/zohor.ogg"));
        EXPECT_EQ(alert_sound(a, 4, c.mode).kind, SoundKind::tiada);
    }
    EXPECT_EQ(alert_slot(hisab::SUBUH), 0);
    EXPECT_EQ(alert_slot(hisab::ISYAK), 4);
    EXPECT_EQ(alert_slot(hisab::SYURUK), std::nullopt);
}

TEST(PreferencesAlerts, ReadsTheSectionAndLeavesOutEachValueNotUnderstood) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view bytes;
        Preferences prefs;
        bool ok;
    };
    const PrayerAlert beep{AlertSound{SoundKind::beep, {}}, 0};
    const Case cases[] = {
        // No section: every prayer follows the mode, no reminders, full volume.
        {"[waktu]\nkaedah=asal\n"sv, {}, true},
        {"[peringatan]\n"sv, {}, true},
        {"[peringatan]\nkelantangan=35\nsubuh=azan-subuh\nawal_subuh=10\nzohor=\"/m/z.ogg\"\nawal_isyak=60\n"
         "asar=beep\nmaghrib=tiada\nisyak=azan\n"sv,
         with_alerts({{0, {AlertSound{SoundKind::azan_subuh, {}}, 10}},
                      {1, {file_sound("/m/z.ogg"), 0}},
                      {2, beep},
                      {3, {AlertSound{SoundKind::tiada, {}}, 0}},
                      {4, {AlertSound{SoundKind::azan, {}}, 60}}},
                     35),
         true},
        // A path written by hand, unquoted.
        {"[peringatan]\nzohor=/m/azan zohor.flac\n"sv, with_alerts({{1, {file_sound("/m/azan zohor.flac"), 0}}}), true},
        // An empty sound is no entry.
        {"[peringatan]\nzohor=\nawal_zohor= 5 \n"sv, with_alerts({{1, {std::nullopt, 5}}}), true},
        {"[peringatan]\nkelantangan=0\nawal_asar=0\n"sv, with_alerts({}, 0), true},
        // Each bad value goes alone; the rest are taken.
        {"[peringatan]\nzohor=loceng\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
        {"[peringatan]\nzohor=Muzik/azan.ogg\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
        {"[peringatan]\nzohor=/m/a, b.ogg\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
        {"[peringatan]\nawal_subuh=61\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
        {"[peringatan]\nawal_subuh=-1\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
        {"[peringatan]\nawal_subuh=5 minit\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
        {"[peringatan]\nawal_subuh=2.5\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
        {"[peringatan]\nawal_subuh=\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
        {"[peringatan]\nkelantangan=101\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
        {"[peringatan]\nkelantangan=-5\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
        {"[peringatan]\nkelantangan=kuat\nasar=beep\n"sv, with_alerts({{2, beep}}), false},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Case& c : cases) {
        // A file of its own for each case: QSettings keeps what it read of a
        // file while its size and time stamp stay the same, and two cases
        // written within a millisecond can have the same length.
        const QString path = dir.filePath(QStringLiteral("tetapan-%1.ini").arg(++n));
        write_file(path, QByteArray(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
        const PreferencesRead r = read_preferences(path.toStdString());
        EXPECT_EQ(r.prefs, c.prefs) << c.bytes;
        EXPECT_EQ(r.ok, c.ok) << c.bytes;
        // Reading never writes.
        EXPECT_EQ(file_bytes(path), QByteArray(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
    }
}

TEST(PreferencesAlerts, EveryPathComesBackAsItWasWritten) {
    // Paths with what an INI line would otherwise take for something else.
    const std::string paths[] = {
        "/home/aminah/Muzik/azan.ogg",
        "/m/azan, makkah.mp3",
        "/m/azan; subuh.flac",
        "/m/a=b#c.wav",
        "/m/\"petik\" \\ sengkang\\.ogg",
        "/m/ ruang di hujung ",
        "/m/\u00e9t\u00e9/\u0623\u0630\u0627\u0646.ogg",
        "/m/tab\there/baris\nbaharu\x01.ogg",
        "/m/@Variant(x).ogg",
        "/m/\\x41.ogg",
    };
    QTemporaryDir dir;
    int n = 0;
    for (const std::string& p : paths) {
        const std::string path = dir.filePath(QStringLiteral("tetapan-%1.ini").arg(++n)).toStdString();
        Preferences prefs;
        prefs.kaedah = Kaedah::jakim;
        prefs.zon = "PRK02";
        prefs.alerts.prayers[1].sound = file_sound(p);
        prefs.alerts.prayers[3] = {AlertSound{SoundKind::beep, {}}, 15};
        prefs.alerts.kelantangan = 40;
        ASSERT_TRUE(save_preferences(path, prefs));
        const PreferencesRead r = read_preferences(path);
        EXPECT_TRUE(r.ok) << p;
        EXPECT_EQ(r.prefs, prefs) << p << "\n" << file_bytes(QString::fromStdString(path)).toStdString();
    }
}

TEST(PreferencesAlerts, WrittenSectionKeepsThePrayersWithoutASoundFollowingTheMode) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tetapan.ini");
    Preferences p;
    p.alerts.prayers[0] = {AlertSound{SoundKind::azan_subuh, {}}, 10};
    p.alerts.kelantangan = 80;
    ASSERT_TRUE(save_preferences(path.toStdString(), p));
    EXPECT_EQ(file_bytes(path),
              "[desktop]\nmula_log_masuk=false\n\n[waktu]\nkaedah=asal\nzon=\nzon_negeri=\nzon_bandar=\nkemas_kini_rasmi=false\n\n[peringatan]\nkelantangan=80\n"
              "subuh=azan-subuh\nawal_subuh=10\nawal_zohor=0\nawal_asar=0\nawal_maghrib=0\nawal_isyak=0\n"
              "\n[paparan]\nbahasa=ms\nformat_masa=12\nkoreksi_hijri=0\nimsak_setiap_hari=false\n");
    // A file without the section, saved again, reads as it did.
    write_file(path, "[waktu]\nkaedah=jakim\nzon=PRK02\n");
    const PreferencesRead before = read_preferences(path.toStdString());
    ASSERT_TRUE(save_preferences(path.toStdString(), before.prefs));
    EXPECT_EQ(read_preferences(path.toStdString()).prefs, before.prefs);
}

}  // namespace
}  // namespace settings
