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
                                 Preferences{Kaedah::jakim, "PRK02", false, true}}) {
        ASSERT_TRUE(save_preferences(path, p));
        const PreferencesRead r = read_preferences(path);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.prefs, p);
    }
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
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
        {"[waktu]\nkaedah=asal\nkemas_kini_rasmi=true\n"sv, {Kaedah::asal, "", false, true}},
        {"[waktu]\nkemas_kini_rasmi=ya\n"sv, {Kaedah::asal, "", false, false}},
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

}  // namespace
}  // namespace settings
