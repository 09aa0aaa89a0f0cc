// The settings file on disk: reading it over the defaults, replacing it whole,
// and failing without harm to the old file.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX
#include "fakes/file_size_limit.h"
#endif
#include "settings/config_file.h"
#include "settings_print.h"

namespace settings {
namespace {

// A record in which every field differs from the reader defaults.
Settings changed_record() {
    return located(Settings{3, 1, 2, 3, 4, 5, Azan, "lama"}, "Johor", "Keluang ", {" 2", " 2", " 103", " 19"});
}

// The reader defaults over `s`'s location.
Settings defaults_over(const Settings& s) {
    Settings d;
    d.negeri = s.negeri;
    d.bandar = s.bandar;
    d.latd = s.latd;
    d.latm = s.latm;
    d.longd = s.longd;
    d.longm = s.longm;
    d.coord_texts = s.coord_texts;
    return d;
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot open>");
}

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

class ConfigFile : public testing::Test {
protected:
    QTemporaryDir tmp;
    QString dir() const { return tmp.path(); }
    QString at(const char* name) const { return tmp.filePath(QString::fromUtf8(name)); }
    static std::string u8(const QString& path) { return path.toStdString(); }
};

TEST_F(ConfigFile, WithoutAFileTheDefaultsHoldAndTheLocationStays) {
    ASSERT_TRUE(QDir(dir()).mkdir("folder"));
    std::vector<QString> paths = {at("missing.ini"), at("folder"), QString()};
#ifdef Q_OS_UNIX
    // A pipe with no writer: opening it for reading would wait for ever.
    ASSERT_EQ(mkfifo(at("pipe").toLocal8Bit().constData(), 0600), 0);
    paths.push_back(at("pipe"));
#endif
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        Settings s = changed_record();
        get_config(u8(path), s);
        EXPECT_EQ(s, defaults_over(changed_record()));
    }
    // The defaults and start-up location in full.
    Settings s;
    get_config(u8(at("missing.ini")), s);
    EXPECT_EQ(s, (Settings{2, 0, 16777088, 16777215, 65535, 0, Alarm,
                           "Kerjakanlah sembahyang dan tunaikan zakat...", "W. Persekutuan",
                           "Kuala Lumpur", 3, 9, 101, 42}));
}

TEST_F(ConfigFile, TheFileIsReadOverTheDefaults) {
    // A folder name outside ASCII: the path is UTF-8.
    ASSERT_TRUE(QDir(dir()).mkdir(QString::fromUtf8("tetapan \xC3\xA9")));
    const QString path = at("tetapan \xC3\xA9/vorel.ini");
    // A long line first, so that the settings lie beyond the first read.
    write_file(path, QByteArray(100000, '#') + "\r\nlatarbelakang= 9 \nLabel= 255 \r\n"
                     "Teks=Selamat \x80 caf\xE9\r\nLokasi=Perak,Ipoh, 4, 35, 101, 5\r\n");
    Settings s = changed_record();
    get_config(u8(path), s);
    Settings want;
    want.latar_belakang = 3;
    want.label = 255;
    want.teks = "Selamat \xE2\x82\xAC caf\xC3\xA9";
    want = located(want, "Perak", "Ipoh", {" 4", " 35", " 101", " 5"});
    EXPECT_EQ(s, want);
}

TEST_F(ConfigFile, SavingReplacesTheWholeFileAndReadsBack) {
    const QString path = at("vorel.ini");
    write_file(path, QByteArray(4000, 'x'));
    Settings s = changed_record();
    s.teks = "Caf\xC3\xA9 \xE2\x82\xAC";
    ASSERT_TRUE(save_config(u8(path), s));
    EXPECT_EQ(file_bytes(path),
              QByteArray("LatarBelakang= 3 \r\nTarikh/Masa= 1 \r\nTajuk= 2 \r\nLabel= 3 \r\n"
                         "Mesej= 4 \r\nBayang= 5 \r\nPeringatan= 0 \r\nTeks=Caf\xE9 \x80\r\n"
                         "Lokasi=Johor,Keluang , 2, 2, 103, 19\r\n"));
    EXPECT_EQ(entries(dir()), QStringList{"vorel.ini"});
    Settings back;
    get_config(u8(path), back);
    EXPECT_EQ(back, s);
}

TEST_F(ConfigFile, ATextWithoutWindows1252BytesLeavesTheOldFileUntouched) {
    const QString path = at("vorel.ini");
    const QByteArray old = "Tajuk= 5 \r\n";
    write_file(path, old);
    for (const char* text : {"Bra\xC8\x9Bov", "\xF0\x9F\x95\x8C", "\xD9\x88\xD9\x82\xD8\xAA"}) {
        Settings s;
        s.teks = text;
        EXPECT_FALSE(save_config(u8(path), s));
        EXPECT_EQ(file_bytes(path), old);
        EXPECT_EQ(entries(dir()), QStringList{"vorel.ini"});
    }
}

TEST_F(ConfigFile, SavingFailsWhereNoFileCanBeMade) {
    write_file(at("plain"), "p");
    ASSERT_TRUE(QDir(dir()).mkdir("folder"));
    // These fail for root as well: no folder permissions involved.
    for (const char* name : {"no such folder/vorel.ini", "plain/vorel.ini", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(save_config(u8(at(name)), Settings{}));
        EXPECT_EQ(entries(dir()), (QStringList{"folder", "plain"}));
        EXPECT_TRUE(entries(at("folder")).isEmpty());
        EXPECT_EQ(file_bytes(at("plain")), "p");
    }
}

TEST_F(ConfigFile, TheReportTellsHowTheFileCouldBeRead) {
    ASSERT_TRUE(QDir(dir()).mkdir("folder"));
    write_file(at("empty.ini"), "");
    write_file(at("good.ini"), QByteArray::fromStdString(*format_config(changed_record())));
    struct Case {
        const char* name;
        ConfigReport::Access access;
        bool ok;
    };
    const Case cases[] = {
        {"missing.ini", ConfigReport::Access::missing, true},
        {"folder", ConfigReport::Access::not_a_file, false},
        {"empty.ini", ConfigReport::Access::read, false},
        {"good.ini", ConfigReport::Access::read, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        const ConfigReport r = read_config(u8(at(c.name)), s);
        EXPECT_EQ(r.access, c.access);
        EXPECT_EQ(r.ok(), c.ok);
        EXPECT_EQ(r.empty, std::string(c.name) == "empty.ini");
    }
#ifdef Q_OS_UNIX
    // Root reads a file of mode 0000 all the same.
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(at("good.ini").toLocal8Bit().constData(), 0), 0);
        Settings s = changed_record();
        const ConfigReport r = read_config(u8(at("good.ini")), s);
        EXPECT_EQ(r.access, ConfigReport::Access::unreadable);
        EXPECT_FALSE(r.error.empty());
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(s, defaults_over(changed_record()));
    }
#endif
}

// Every file of the fuzz corpus (and the corpus's files as the program would
// write them): what the program writes, it reads back to the same record, and
// writes again to the same bytes.
TEST_F(ConfigFile, WhatIsWrittenReadsBackOverTheCorpus) {
    int files = 0;
    QDirIterator it(QStringLiteral(WAKTU_SETTINGS_CORPUS), QDir::Files);
    while (it.hasNext()) {
        const QString source = it.next();
        SCOPED_TRACE(source.toStdString());
        ++files;
        Settings first;
        read_config(u8(source), first);
        const QString path = at("vorel.ini");
        ASSERT_TRUE(save_config(u8(path), first));
        Settings back;
        back.negeri = back.bandar = "?";
        const ConfigReport r = read_config(u8(path), back);
        EXPECT_TRUE(r.ok()) << "a written file has nothing to report";
        EXPECT_EQ(back, first);
        EXPECT_EQ(file_bytes(path), QByteArray::fromStdString(*format_config(back)));
    }
    EXPECT_GT(files, 0) << "no corpus at " << WAKTU_SETTINGS_CORPUS;
}

TEST_F(ConfigFile, EachFailingStepOfASaveLeavesTheOldFileWhole) {
    const QString path = at("vorel.ini");
    const QByteArray old = "LatarBelakang= 1 \r\nTeks=lama\r\n";
    struct Case {
        SaveStep step;
        SaveResult::Error error;
    };
    for (const Case& c : {Case{SaveStep::open, SaveResult::Error::open},
                          Case{SaveStep::write, SaveResult::Error::write},
                          Case{SaveStep::commit, SaveResult::Error::commit}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        write_file(path, old);
        const SaveResult r = save_config(u8(path), changed_record(),
                                         [&c](SaveStep step) { return step == c.step; });
        EXPECT_EQ(r.error, c.error);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(file_bytes(path), old);
        EXPECT_EQ(entries(dir()), QStringList{"vorel.ini"}) << "no new file left behind";
    }
}

#ifdef Q_OS_UNIX
using fakes::FileSizeLimit;

TEST_F(ConfigFile, AWriteFailingPartWayLeavesTheOldFileWhole) {
    const QString path = at("vorel.ini");
    const QByteArray old = "LatarBelakang= 1 \r\nTeks=lama\r\n";
    write_file(path, old);
    Settings s;
    bool saved = true;
    {
        // The new file stops growing after its first few bytes.
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.ok());
        saved = save_config(u8(path), s).ok();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(file_bytes(path), old);
    EXPECT_EQ(entries(dir()), QStringList{"vorel.ini"});
    // Once the disk takes the bytes again, the same record saves.
    EXPECT_TRUE(save_config(u8(path), s));
    EXPECT_EQ(file_bytes(path), QByteArray::fromStdString(*format_config(s)));
}
#endif

}  // namespace
}  // namespace settings
