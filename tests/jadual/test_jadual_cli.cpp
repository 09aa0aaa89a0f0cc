// The timetable tool through its real binary: what a user sees on stdout and
// stderr, and the exit status. Every run gets a fresh HOME and
// XDG_CONFIG_HOME, so the user's own settings file is never read.
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

const std::string kTsvHeader = "tarikh\tsubuh\tsyuruk\tzohor\tasar\tmaghrib\tisyak";

class JadualCli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    Result run(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(JADUAL_BIN), args);
        EXPECT_TRUE(p.waitForFinished(60000)) << "jadual did not finish";
        Result r;
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }

    // The settings file of the program, in the folder it reads it from.
    void write_settings(const QByteArray& bytes, const char* name = "vorel.ini") {
        const QString dir = home.filePath("config/waktu-solat");
        ASSERT_TRUE(QDir().mkpath(dir));
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Both files as they stand; an empty text: no such file.
    void write_both(const QByteArray& vorel, const QByteArray& tetapan) {
        const QString dir = home.filePath("config/waktu-solat");
        for (const char* name : {"vorel.ini", "tetapan.ini"}) QFile::remove(dir + "/" + name);
        if (!vorel.isEmpty()) write_settings(vorel);
        if (!tetapan.isEmpty()) write_settings(tetapan, "tetapan.ini");
    }

    // stdout of a successful run.
    std::string table(const QStringList& args) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        return r.out;
    }

    QTemporaryDir home;
};

TEST_F(JadualCli, KnownDayAtKualaLumpurAsTsv) {
    const Result r = run({"--tarikh", "1998-09-15", "--koordinat", "3:9,101:42", "--format", "tsv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kTsvHeader + "\n1998-09-15\t05:48\t07:05\t13:11\t16:10\t19:12\t20:22\n");
}

TEST_F(JadualCli, TextTableHasAHeadingAndAlignedColumns) {
    EXPECT_EQ(table({"--tarikh", "1998-09-15", "--bandar", "Kuala Lumpur"}),
              "Waktu solat bagi Kuala Lumpur, W. Persekutuan (3\u00B09\u2032 U, 101\u00B042\u2032 T)\n"
              "15 September 1998\n"
              "Kiblat 292\u00B0 32\u2032\n"
              "\n"
              "Tarikh      Hijri                Imsak  Subuh  Syuruk  Zohor  Asar   Maghrib  Isyak\n"
              "1998-09-15  23 Jamadilawal 1419  05:38  05:48  07:05   13:11  16:10  19:12    20:22\n");
    // 1 Ramadan 1444, and Imsak ten minutes before Subuh.
    EXPECT_EQ(lines_of(table({"--tarikh", "2023-03-23", "--koordinat", "3:9,101:42"}))[5],
              "2023-03-23  1 Ramadan 1444  05:50  06:00  07:16   13:22  16:24  19:23    20:33");
    // The Hijri dates' widths vary: the columns stay aligned all the same.
    const std::vector<std::string> month = lines_of(table({"--bulan", "2026-02", "--koordinat", "3:9,101:42"}));
    ASSERT_EQ(month.size(), 5u + 28u);
    EXPECT_EQ(month[0], "Waktu solat bagi 3\u00B09\u2032 U, 101\u00B042\u2032 T");
    EXPECT_EQ(month[1], "Februari 2026");
    EXPECT_EQ(month[2], "Kiblat 292\u00B0 32\u2032");
    for (std::size_t i = 4; i < month.size(); ++i) EXPECT_EQ(month[i].size(), month[4].size()) << month[i];
    EXPECT_EQ(month[5].substr(0, 29), "2026-02-01  13 Syaaban 1447  ");
    EXPECT_EQ(month[23].substr(0, 29), "2026-02-19  1 Ramadan 1447   ");
    const std::vector<std::string> year = lines_of(table({"--tahun", "2024", "--bandar", "Keluang"}));
    EXPECT_EQ(year[0], "Waktu solat bagi Keluang, Johor (2\u00B02\u2032 U, 103\u00B019\u2032 T)");
    EXPECT_EQ(year[1], "Tahun 2024");
    EXPECT_EQ(year.size(), 5u + 366u);
}

// Every row of a period, in date order, each day once, six times in the
// order of the day.
TEST_F(JadualCli, PeriodsListEveryDayInOrder) {
    struct Case {
        QStringList period;
        QDate first;
        int days;
    };
    const std::vector<Case> cases = {
        {{"--bulan", "2026-02"}, QDate(2026, 2, 1), 28},
        {{"--bulan", "2024-02"}, QDate(2024, 2, 1), 29},
        {{"--bulan", "2100-02"}, QDate(2100, 2, 1), 28},
        {{"--bulan", "2026-12"}, QDate(2026, 12, 1), 31},
        {{"--tahun", "2024"}, QDate(2024, 1, 1), 366},
        {{"--tahun", "2023"}, QDate(2023, 1, 1), 365},
        {{"--tahun", "1600"}, QDate(1600, 1, 1), 366},
        {{"--tahun", "2400"}, QDate(2400, 1, 1), 366},
        {{"--tarikh", "2024-02-29"}, QDate(2024, 2, 29), 1},
    };
    const QRegularExpression hhmm("^[0-2][0-9]:[0-5][0-9]$");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period.join(' ').toStdString());
        const std::vector<std::string> lines =
            lines_of(table(QStringList(c.period) << "--koordinat" << "3:9,101:42" << "--format" << "tsv"));
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.days) + 1);
        EXPECT_EQ(lines[0], kTsvHeader);
        for (int d = 0; d < c.days; ++d) {
            const std::vector<std::string> f = fields_of(lines[d + 1]);
            ASSERT_EQ(f.size(), 7u) << lines[d + 1];
            EXPECT_EQ(f[0], c.first.addDays(d).toString(Qt::ISODate).toStdString());
            for (int i = 1; i <= 6; ++i) {
                EXPECT_TRUE(hhmm.match(QString::fromStdString(f[i])).hasMatch()) << lines[d + 1];
                if (i > 1) {
                    EXPECT_LT(f[i - 1], f[i]) << lines[d + 1];
                }
            }
        }
    }
}

// A long period is nothing but single days one after another.
TEST_F(JadualCli, YearRowsEqualSingleDayRuns) {
    const std::vector<std::string> year =
        lines_of(table({"--tahun", "2024", "--koordinat", "5:59,116:4", "--format", "tsv"}));
    ASSERT_EQ(year.size(), 367u);
    for (const char* day : {"2024-01-01", "2024-02-29", "2024-03-01", "2024-07-15", "2024-12-31"}) {
        SCOPED_TRACE(day);
        const QDate d = QDate::fromString(day, Qt::ISODate);
        const std::vector<std::string> one =
            lines_of(table({"--tarikh", day, "--koordinat", "5:59,116:4", "--format", "tsv"}));
        ASSERT_EQ(one.size(), 2u);
        EXPECT_EQ(one[1], year[static_cast<std::size_t>(d.dayOfYear())]);
    }
}

TEST_F(JadualCli, TownNamesMatchLikeTheSettingsDialogBlanksAroundIgnored) {
    struct Case {
        QStringList place;
        const char* koordinat;
    };
    const std::vector<Case> cases = {
        {{"--bandar", "  kuala lumpur "}, "3:9,101:42"},
        {{"--bandar", "KUALA LUMPUR"}, "3:9,101:42"},
        {{"--bandar=Kuala Lumpur"}, "3:9,101:42"},
        {{"--bandar", "keluang"}, "2:2,103:19"},         // "Keluang " in the list
        {{"--bandar", "Keluang ", "--negeri", " johor "}, "2:2,103:19"},
        {{"--negeri", "Pahang", "--bandar", "bandar pusat jengka"}, "3:56,102:21"},
        {{"--bandar", "Kota Tinggi"}, "1:44,103:54"},
        {{"--bandar", "labuan"}, "5:18,115:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place.join('|').toStdString());
        const QStringList common = {"--bulan", "2026-02", "--format", "tsv"};
        EXPECT_EQ(table(QStringList(c.place) + common), table(QStringList{"--koordinat", c.koordinat} + common));
    }
}

TEST_F(JadualCli, WithoutAPlaceTheSettingsFileIsUsed) {
    const QStringList day = {"--tarikh", "2026-02-10"};
    write_settings("LatarBelakang= 2 \r\nLokasi=Johor,Johor Baharu, 2, 2, 103, 19\r\nTeks=x\r\n");
    EXPECT_EQ(lines_of(table(day))[0], "Waktu solat bagi Johor Baharu, Johor (2\u00B02\u2032 U, 103\u00B019\u2032 T)");
    EXPECT_EQ(table(QStringList(day) << "--format" << "tsv"),
              table(QStringList(day) << "--format" << "tsv" << "--koordinat" << "2:2,103:19"));
    // A place on the command line wins over the file.
    EXPECT_EQ(lines_of(table(QStringList(day) << "--bandar" << "Muar"))[0],
              "Waktu solat bagi Muar, Johor (2\u00B016\u2032 U, 103\u00B032\u2032 T)");
    // A location saved before the town list was mended is read as the clock
    // reads it: Ipoh with Alor Setar's old point gets its own.
    write_settings("Lokasi=Perak,Ipoh , 6, 6, 100, 21\r\n");
    EXPECT_EQ(lines_of(table(day))[0], "Waktu solat bagi Ipoh, Perak (4\u00B036\u2032 U, 101\u00B05\u2032 T)");
}

// Without a place the tool reads both files and follows them as the clock
// does: its place, its method and its zone (a zone picked for its town
// only). What the command line gives wins; with a place given, nothing is
// read. Each run is compared with one that names the same thing outright.
TEST_F(JadualCli, WithoutAPlaceBothSettingsFilesAreFollowed) {
    const QByteArray ipoh = "Lokasi=Perak,Ipoh , 4, 36, 101, 5\r\n";
    const QByteArray kl = "Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42\r\n";
    struct Case {
        const char* name;
        QByteArray vorel, tetapan;
        QStringList args, same_as;
    };
    const std::vector<Case> cases = {
        {"no files: the clock's own method at Kuala Lumpur", "", "", {}, {"--bandar", "Kuala Lumpur", "--kaedah", "asal"}},
        {"the clock's own method", ipoh, "[waktu]\nkaedah=asal\nzon=\n", {}, {"--bandar", "Ipoh"}},
        {"JAKIM in the town's zone", ipoh, "[waktu]\nkaedah=jakim\nzon=\n", {}, {"--bandar", "Ipoh", "--kaedah", "jakim"}},
        {"JAKIM, no tetapan.ini zone key", ipoh, "[waktu]\nkaedah=jakim\n", {}, {"--bandar", "Ipoh", "--kaedah", "jakim"}},
        {"a zone picked with the town", ipoh,
         "[waktu]\nkaedah=jakim\nzon=PRK05\nzon_negeri=\"Perak\"\nzon_bandar=\"Ipoh \"\n", {"--format", "tsv"},
         {"--zon", "PRK05", "--format", "tsv"}},
        {"a zone from before zones went with towns: the stored town's", ipoh, "[waktu]\nkaedah=jakim\nzon=PRK05\n",
         {"--format", "tsv"}, {"--zon", "PRK05", "--format", "tsv"}},
        {"a zone picked with another town: the town's own", kl,
         "[waktu]\nkaedah=jakim\nzon=PRK02\nzon_negeri=\"Perak\"\nzon_bandar=\"Ipoh \"\n", {},
         {"--bandar", "Kuala Lumpur", "--kaedah", "jakim"}},
        {"--kaedah asal wins over the file", ipoh, "[waktu]\nkaedah=jakim\nzon=PRK05\n", {"--kaedah", "asal"},
         {"--bandar", "Ipoh"}},
        {"--kaedah jakim with the file's zone", ipoh, "[waktu]\nkaedah=asal\nzon=PRK05\n",
         {"--kaedah", "jakim", "--format", "tsv"}, {"--zon", "PRK05", "--format", "tsv"}},
        {"a place given: the files are not read", ipoh, "[waktu]\nkaedah=jakim\nzon=PRK05\n",
         {"--bandar", "Muar"}, {"--bandar", "Muar", "--kaedah", "asal"}},
    };
    const QStringList day = {"--tarikh", "2026-02-10"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_both(c.vorel, c.tetapan);
        const Result r = run(QStringList(day) << c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        write_both("", "");
        EXPECT_EQ(r.out, table(QStringList(day) << c.same_as));
    }
}

// What the tool cannot use from the files is said on stderr, and the rest
// is used.
TEST_F(JadualCli, SettingsThatCannotBeUsedAreToldAndTheDefaultsStand) {
    const std::string kl = table({"--tarikh", "2026-02-10", "--bandar", "Kuala Lumpur"});
    const std::string path = home.filePath("config/waktu-solat/").toStdString();
    struct Case {
        const char* name;
        QByteArray vorel, tetapan;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"latitude 200", "Lokasi=Sabah,Tempat,200,0,116,4\r\n", "",
         "jadual: koordinat lokasi dalam " + path + "vorel.ini tidak sah; Kuala Lumpur digunakan\n"},
        {"75 minutes", "Lokasi=Sabah,Tempat,5,75,116,4\r\n", "",
         "jadual: koordinat lokasi dalam " + path + "vorel.ini tidak sah; Kuala Lumpur digunakan\n"},
        {"longitude 181", "Lokasi=Sabah,Tempat,5,0,181,0\r\n", "",
         "jadual: koordinat lokasi dalam " + path + "vorel.ini tidak sah; Kuala Lumpur digunakan\n"},
        {"a method not understood", "", "[waktu]\nkaedah=bulan\n",
         "jadual: fail tetapan " + path +
             "tetapan.ini tidak dapat dibaca sepenuhnya; nilai lalai digunakan bagi yang tidak sah\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_both(c.vorel, c.tetapan);
        const Result r = run({"--tarikh", "2026-02-10"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, kl);
    }
    // A file at the edges is a place.
    write_both("Lokasi=Sabah,Tempat,90,0,180,0\r\n", "");
    const Result edge = run({"--tarikh", "2026-02-10", "--format", "tsv"});
    EXPECT_EQ(edge.err, "");
    write_both("", "");
    EXPECT_EQ(edge.out, table({"--tarikh", "2026-02-10", "--format", "tsv", "--koordinat", "90:0,180:0"}));
}

TEST_F(JadualCli, WithoutASettingsFileKualaLumpur) {
    const QStringList day = {"--tarikh", "2026-02-10"};
    EXPECT_EQ(lines_of(table(day))[0],
              "Waktu solat bagi Kuala Lumpur, W. Persekutuan (3\u00B09\u2032 U, 101\u00B042\u2032 T)");
    EXPECT_EQ(table(QStringList(day) << "--format" << "tsv"),
              table(QStringList(day) << "--format" << "tsv" << "--koordinat" << "3:9,101:42"));
    // A file without a location line leaves Kuala Lumpur too.
    write_settings("Teks=tiada lokasi\r\n");
    EXPECT_EQ(lines_of(table(day))[0],
              "Waktu solat bagi Kuala Lumpur, W. Persekutuan (3\u00B09\u2032 U, 101\u00B042\u2032 T)");
}

TEST_F(JadualCli, WithoutADateToday) {
    const QDate before = QDate::currentDate();
    const std::vector<std::string> lines = lines_of(table({"--koordinat", "3:9,101:42", "--format", "tsv"}));
    const QDate after = QDate::currentDate();
    ASSERT_EQ(lines.size(), 2u);
    const std::string date = fields_of(lines[1])[0];
    EXPECT_TRUE(date == before.toString(Qt::ISODate).toStdString() ||
                date == after.toString(Qt::ISODate).toStdString())
        << date;
}

TEST_F(JadualCli, HelpInMalayOnStdout) {
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--foo", "-h"},
                                    QStringList{"--tarikh", "2026-02-30", "--help"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("Penggunaan: jadual", 0), 0u);
        for (const char* word : {"--negeri NAMA", "--bandar NAMA", "--koordinat LATD:LATM,LONGD:LONGM",
                                 "--tarikh YYYY-MM-DD", "--bulan YYYY-MM", "--tahun YYYY", "--format teks|tsv",
                                 "-h, --help", "1600 hingga 2400"}) {
            EXPECT_NE(r.out.find(word), std::string::npos) << word;
        }
    }
}

// Bad input: one line on stderr that begins "jadual: ", nothing on stdout,
// status 2.
TEST_F(JadualCli, BadInputGivesOneLineAndStatusTwo) {
    struct Case {
        QStringList args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--bandar", "Kuala Lumpor"},
         "jadual: bandar tidak dikenali: \"Kuala Lumpor\"; mungkin maksud anda: Kuala Lumpur, Kuala Lipis, Kuala Langat"},
        {{"--bandar", "Kuala  Lumpur"}, "bandar tidak dikenali"},  // blanks inside count
        {{"--negeri", "Jhor", "--bandar", "Muar"}, "jadual: negeri tidak dikenali: \"Jhor\"; mungkin maksud anda: Johor"},
        {{"--negeri", "Johor", "--bandar", "Ipoh"},
         "jadual: bandar \"Ipoh\" tiada dalam negeri Johor; bandar itu dalam negeri Perak"},
        {{"--negeri", "Johor", "--bandar", "Muor"}, "tiada dalam negeri Johor; mungkin maksud anda: Muar"},
        {{"--tarikh", "2026-02-30"}, "jadual: tarikh tidak sah: \"2026-02-30\" (gunakan YYYY-MM-DD)"},
        {{"--tarikh", "2026-13-01"}, "tarikh tidak sah"},
        {{"--tarikh", "2023-02-29"}, "tarikh tidak sah"},
        {{"--tarikh", "2100-02-29"}, "tarikh tidak sah"},
        {{"--tarikh", "2026-00-10"}, "tarikh tidak sah"},
        {{"--tarikh", "2026-1-5"}, "tarikh tidak sah"},
        {{"--tarikh", "15-09-1998"}, "tarikh tidak sah"},
        {{"--tarikh", "1599-12-31"}, "jadual: tahun di luar julat 1600 hingga 2400: \"1599-12-31\""},
        {{"--tarikh", "2401-01-01"}, "di luar julat 1600 hingga 2400"},
        {{"--bulan", "2026-13"}, "jadual: bulan tidak sah: \"2026-13\" (gunakan YYYY-MM)"},
        {{"--bulan", "2026-2"}, "bulan tidak sah"},
        {{"--bulan", "2026-02-01"}, "bulan tidak sah"},
        {{"--tahun", "1599"}, "di luar julat 1600 hingga 2400"},
        {{"--tahun", "24"}, "jadual: tahun tidak sah: \"24\" (gunakan YYYY)"},
        {{"--tahun", "20x4"}, "tahun tidak sah"},
        {{"--koordinat", "3:9,256:0"},
         "jadual: koordinat di luar julat: \"3:9,256:0\" (latitud 0:0 hingga 90:0, longitud 0:0 hingga 180:0, "
         "minit 0 hingga 59)"},
        {{"--koordinat", "91:0,101:42"}, "koordinat di luar julat: \"91:0,101:42\""},
        {{"--koordinat", "200:0,101:42"}, "koordinat di luar julat"},
        {{"--koordinat", "3:9,181:0"}, "koordinat di luar julat"},
        {{"--koordinat", "3:60,101:42"}, "koordinat di luar julat"},
        {{"--koordinat", "3:75,101:42"}, "koordinat di luar julat"},
        {{"--koordinat", "3:9,101:60"}, "koordinat di luar julat"},
        {{"--koordinat", "90:1,101:42"}, "koordinat di luar julat"},
        {{"--koordinat", "3:9,180:1"}, "koordinat di luar julat"},
        {{"--koordinat", "3:9,101"}, "jadual: koordinat tidak sah: \"3:9,101\""},
        {{"--koordinat", "3:9:101:42"}, "koordinat tidak sah"},
        {{"--koordinat", "-1:9,101:42"}, "koordinat tidak sah"},
        {{"--koordinat", "3:9,101:42x"}, "koordinat tidak sah"},
        {{"--koordinat", "3:9, 101:42"}, "koordinat tidak sah"},
        {{"--koordinat", "3:9,,101:42"}, "koordinat tidak sah"},
        {{"--format", "xml"}, "jadual: format tidak dikenali: \"xml\" (gunakan teks, tsv, csv, json atau ics)"},
        {{"--format", "TSV"}, "format tidak dikenali"},
        {{"--foo"}, "jadual: pilihan tidak dikenali: \"--foo\""},
        {{"-x"}, "pilihan tidak dikenali"},
        {{"-hh"}, "jadual: pilihan tidak dikenali: \"-hh\""},
        {{"-bandar", "Muar"}, "jadual: pilihan tidak dikenali: \"-bandar\""},
        {{"--"}, "jadual: pilihan tidak dikenali: \"--\""},
        {{"--", "--bandar", "Muar"}, "jadual: pilihan tidak dikenali: \"--\""},
        {{"--help=1"}, "jadual: pilihan --help tidak mengambil nilai"},
        {{"Muar"}, "jadual: hujah tidak dijangka: \"Muar\""},
        {{"--bandar"}, "jadual: pilihan --bandar memerlukan nilai"},
        {{"--bandar", "--format", "tsv"}, "pilihan --bandar memerlukan nilai"},
        {{"--bandar="}, "pilihan --bandar memerlukan nilai"},
        {{"--tarikh", "  "}, "pilihan --tarikh memerlukan nilai"},
        {{"--bandar", "Muar", "--koordinat", "1:1,1:1"},
         "jadual: --bandar dan --koordinat tidak boleh digunakan bersama"},
        {{"--koordinat", "1:1,1:1", "--bandar", "Muar"}, "--koordinat dan --bandar tidak boleh digunakan bersama"},
        {{"--tarikh", "2026-01-01", "--bulan", "2026-01"},
         "jadual: --tarikh dan --bulan tidak boleh digunakan bersama"},
        {{"--tahun", "2026", "--tarikh", "2026-01-01"}, "--tahun dan --tarikh tidak boleh digunakan bersama"},
        {{"--tahun", "2024", "--tahun", "2025"}, "jadual: pilihan --tahun diberi lebih daripada sekali"},
        {{"--negeri", "Johor"}, "jadual: --negeri hanya boleh digunakan bersama --bandar"},
        {{"--negeri", "Johor", "--koordinat", "1:44,103:54"}, "--negeri hanya boleh digunakan bersama --bandar"},
        {{"--zon", "PRK99"}, "jadual: zon tidak dikenali: \"PRK99\" (lihat jadual --senarai-zon)"},
        {{"--zon", " "}, "pilihan --zon memerlukan nilai"},
        {{"--kaedah", "jakim2"}, "jadual: kaedah tidak dikenali: \"jakim2\" (gunakan asal atau jakim)"},
        {{"--zon", "PRK02", "--kaedah", "asal"}, "jadual: --zon hanya boleh digunakan dengan kaedah jakim"},
        {{"--bandar", "Ipoh", "--zon", "PRK02"}, "jadual: --bandar dan --zon tidak boleh digunakan bersama"},
        {{"--zon", "PRK02", "--koordinat", "1:1,1:1"}, "--zon dan --koordinat tidak boleh digunakan bersama"},
        {{"--negeri", "Perak", "--zon", "PRK02"}, "--negeri hanya boleh digunakan bersama --bandar"},
        {{"--version=1"}, "jadual: pilihan --version tidak mengambil nilai"},
        {{"--senarai-zon", "x"}, "hujah tidak dijangka: \"x\""},
        {{"--senarai-bandar=1"}, "jadual: pilihan --senarai-bandar tidak mengambil nilai"},
        // Typed control characters cannot break the one line.
        {{"--bandar", "Kuala\nLumpur"}, "bandar tidak dikenali: \"Kuala?Lumpur\""},
        {{"--format", "t\r\nsv"}, "format tidak dikenali: \"t??sv\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("jadual: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(JadualCli, VersionAndTheZoneList) {
    EXPECT_EQ(table({"--version"}), "jadual " JADUAL_VERSION "\n");
    const std::vector<std::string> zones = lines_of(table({"--senarai-zon"}));
    ASSERT_EQ(zones.size(), 60u);
    const QRegularExpression row("^[A-Z]{3}[0-9]{2}\t[^\t]+\t[^\t]+$");
    for (const std::string& z : zones) EXPECT_TRUE(row.match(QString::fromStdString(z)).hasMatch()) << z;
    EXPECT_EQ(zones.front().rfind("JHR01\tJohor\t", 0), 0u);
    EXPECT_NE(std::find_if(zones.begin(), zones.end(), [](const std::string& z) { return z.rfind("PRK02\tPerak\t", 0) == 0; }),
              zones.end());
}

// The official method: by zone code or method word in any case, or through a town's zone;
// the heading names the method and the zone, and a town's table is its zone's.
TEST_F(JadualCli, JakimMethodByZoneOrByTown) {
    const QStringList day = {"--tarikh", "2026-12-20"};
    const std::string areas = "(Kuala Kangsar, Sg. Siput , Ipoh, Batu Gajah, Kampar)";
    const std::vector<std::string> by_zone = lines_of(table(QStringList{"--zon", "prk02"} + day));
    ASSERT_GE(by_zone.size(), 6u);
    EXPECT_EQ(by_zone[0], "Waktu solat bagi zon PRK02 " + areas + ", kaedah JAKIM");
    const std::vector<std::string> by_town = lines_of(table(QStringList{"--bandar", "ipoh", "--kaedah", "jakim"} + day));
    ASSERT_GE(by_town.size(), 6u);
    EXPECT_EQ(by_town[0], "Waktu solat bagi Ipoh, Perak, zon PRK02 " + areas + ", kaedah JAKIM");
    EXPECT_EQ(by_town[2], by_zone[2]);  // the zone's qibla
    EXPECT_EQ(by_town[5], by_zone[5]);
    EXPECT_EQ(table(QStringList{"--zon", " PrK02 ", "--kaedah=JAKIM", "--format", "tsv"} + day),
              table(QStringList{"--zon", "PRK02", "--format", "tsv"} + day));
    // Another zone, another table.
    EXPECT_NE(table(QStringList{"--zon", "JHR02", "--format", "tsv"} + day),
              table(QStringList{"--zon", "PRK02", "--format", "tsv"} + day));
    // Without a zone the official method runs at the place itself.
    EXPECT_EQ(lines_of(table(QStringList{"--koordinat", "3:9,101:42", "--kaedah", "jakim"} + day))[0],
              "Waktu solat bagi 3\u00B09\u2032 U, 101\u00B042\u2032 T, kaedah JAKIM");
    // The clock's own method stays the default, with its heading unchanged.
    EXPECT_EQ(table(QStringList{"--bandar", "Ipoh", "--kaedah", "asal"} + day), table(QStringList{"--bandar", "Ipoh"} + day));
    EXPECT_EQ(lines_of(table(QStringList{"--bandar", "Ipoh"} + day))[0].find("JAKIM"), std::string::npos);
}

// Where the sun never reaches a prayer's angle (far north in June), the
// table shows "-" and says why; the other times stay.
TEST_F(JadualCli, AnglesNeverReachedShowADash) {
    const QStringList june = {"--bulan", "2026-06", "--koordinat", "65:0,25:0"};
    const std::vector<std::string> text = lines_of(table(june));
    ASSERT_EQ(text.size(), 5u + 30u + 2u);
    // No Subuh, no Imsak.
    EXPECT_EQ(text[5], "2026-06-01  15 Zulhijah 1447  -      -      07:54   18:20  23:08  07:50    -");
    EXPECT_EQ(text[text.size() - 2], "");
    EXPECT_EQ(text.back(), "Nota: \"-\" bermaksud matahari tidak sampai ke sudut waktu itu pada hari itu.");
    const std::vector<std::string> tsv = lines_of(table(QStringList(june) << "--format" << "tsv"));
    ASSERT_EQ(tsv.size(), 31u);
    const std::vector<std::string> f = fields_of(tsv[1]);
    ASSERT_EQ(f.size(), 7u);
    EXPECT_EQ(f[1], "-");  // Subuh
    EXPECT_EQ(f[6], "-");  // Isyak
    EXPECT_NE(f[3], "-");  // Zohor
    // Near the equator every angle is reached: no note.
    EXPECT_EQ(table({"--tarikh", "2026-06-01", "--koordinat", "3:9,101:42"}).find("Nota:"), std::string::npos);
}

// Every town, one a line: its name as listed (blanks around it removed),
// its state and its zone, separated by tabs, in list order.
TEST_F(JadualCli, TheTownListGivesEachTownWithItsStateAndZone) {
    const std::vector<std::string> lines = lines_of(table({"--senarai-bandar"}));
    ASSERT_EQ(lines.size(), 122u);
    const std::vector<std::vector<std::string>> some = {
        {"Batu Pahat", "Johor", "JHR04"},
        {"Keluang", "Johor", "JHR03"},
        {"Ipoh", "Perak", "PRK02"},
        {"Kuala Lumpur", "W. Persekutuan", "WLY01"},
        {"Labuan", "W. Persekutuan", "WLY02"},
        {"Putrajaya", "W. Persekutuan", "WLY01"},
    };
    EXPECT_EQ(fields_of(lines.front()), some.front());
    EXPECT_EQ(fields_of(lines.back()), some.back());
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::vector<std::string> f = fields_of(line);
        ASSERT_EQ(f.size(), 3u);
        EXPECT_FALSE(f[0].empty());
        EXPECT_NE(f[0].front(), ' ');
        EXPECT_NE(f[0].back(), ' ');
        EXPECT_TRUE(QRegularExpression("^[A-Z]{3}[0-9]{2}$").match(QString::fromStdString(f[2])).hasMatch());
    }
    for (const auto& want : some) EXPECT_NE(std::find(lines.begin(), lines.end(), want[0] + "\t" + want[1] + "\t" + want[2]), lines.end());
}

// Common spellings and short names find the list's town, which the table
// names as listed.
TEST_F(JadualCli, TownsAreFoundByTheirCommonNames) {
    struct Case {
        QStringList args;
        QStringList same_as;
    };
    const std::vector<Case> cases = {
        {{"--bandar", "Johor Bahru"}, {"--bandar", "Johor Baharu"}},
        {{"--bandar", "Kota Bharu"}, {"--bandar", "Kota Baharu"}},
        {{"--bandar", "George Town"}, {"--bandar", "Pulau Pinang"}},
        {{"--bandar", "kl"}, {"--bandar", "Kuala Lumpur"}},
        {{"--negeri", "Pulau Pinang", "--bandar", "Georgetown"}, {"--bandar", "Pulau Pinang"}},
        {{"--bandar", "Klang", "--kaedah", "jakim"}, {"--bandar", "Kelang", "--kaedah", "jakim"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(table(QStringList(c.args) << "--tarikh" << "2026-02-10"),
                  table(QStringList(c.same_as) << "--tarikh" << "2026-02-10"));
    }
    EXPECT_EQ(lines_of(table({"--bandar", "Putrajaya", "--tarikh", "2026-02-10", "--kaedah", "jakim"}))[0],
              "Waktu solat bagi Putrajaya, W. Persekutuan, zon WLY01 (Kuala Lumpur, Putrajaya), kaedah JAKIM");
}

// The language: English words in the text table, the help and the messages,
// asked for with --bahasa or named in tetapan.ini; the formats for programs
// the same in every language.
TEST_F(JadualCli, InEnglishTheTextTableSpeaksEnglish) {
    EXPECT_EQ(table({"--bahasa", "en", "--tarikh", "1998-09-15", "--bandar", "Kuala Lumpur"}),
              "Prayer times for Kuala Lumpur, W. Persekutuan (3\u00B09\u2032 N, 101\u00B042\u2032 E)\n"
              "15 September 1998\n"
              "Qibla 292\u00B0 32\u2032\n"
              "\n"
              "Date        Hijri                Imsak  Subuh  Syuruk  Zohor  Asar   Maghrib  Isyak\n"
              "1998-09-15  23 Jamadilawal 1419  05:38  05:48  07:05   13:11  16:10  19:12    20:22\n");
    const std::vector<std::string> month = lines_of(table({"--bahasa=en", "--bulan", "2026-02", "--zon", "prk02"}));
    ASSERT_GE(month.size(), 2u);
    EXPECT_EQ(month[0].rfind("Prayer times for zone PRK02 (", 0), 0u) << month[0];
    EXPECT_EQ(month[0].substr(month[0].size() - 14), ", JAKIM method");
    EXPECT_EQ(month[1], "February 2026");
    EXPECT_EQ(lines_of(table({"--bahasa", "EN", "--tahun", "2024", "--bandar", "Keluang"}))[1], "Year 2024");
    // Malay asked for is the table as it always was.
    for (const QStringList& args : {QStringList{"--tarikh", "1998-09-15", "--bandar", "Kuala Lumpur"},
                                    QStringList{"--bulan", "2026-02", "--zon", "PRK02"}}) {
        EXPECT_EQ(table(QStringList{"--bahasa", "ms"} + args), table(args));
        EXPECT_NE(table(QStringList{"--bahasa", "en"} + args), table(args));
    }
    const Result unreadable = run({"--bahasa", "en", "--import", home.filePath("tiada.json")});
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_EQ(unreadable.err, "jadual: file \"" + home.filePath("tiada.json").toStdString() + "\" cannot be read\n");
    const Result help = run({"--bahasa", "en", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: jadual [OPTION]...\n", 0), 0u);
    EXPECT_NE(help.out.find("years 1600 to 2400 only"), std::string::npos);
}

TEST_F(JadualCli, TheFormatsForProgramsAreTheSameInEveryLanguage) {
    for (const char* format : {"tsv", "csv", "json", "ics"}) {
        for (const QStringList& place : {QStringList{"--bandar", "Ipoh"}, QStringList{"--koordinat", "3:9,101:42"},
                                         QStringList{"--zon", "SBH07"}, QStringList{}}) {
            SCOPED_TRACE(std::string(format) + " " + place.join(' ').toStdString());
            const QStringList args = QStringList{"--bulan", "2026-03", "--format", format} + place;
            const std::string malay = table(args);
            EXPECT_FALSE(malay.empty());
            EXPECT_EQ(table(QStringList{"--bahasa", "en"} + args), malay);
            write_both({}, "[paparan]\nbahasa=en\n");
            EXPECT_EQ(table(args), malay);
            write_both({}, {});
        }
    }
}

TEST_F(JadualCli, TetapanIniNamesTheLanguageUnlessBahasaIsGiven) {
    const QStringList day{"--tarikh", "1998-09-15", "--bandar", "Kuala Lumpur"};
    write_both({}, "[paparan]\nbahasa=en\n");
    EXPECT_EQ(lines_of(table(day))[1], "15 September 1998");
    EXPECT_EQ(lines_of(table(day))[0].rfind("Prayer times for ", 0), 0u);
    EXPECT_EQ(lines_of(table(QStringList{"--bahasa", "ms"} + day))[0].rfind("Waktu solat bagi ", 0), 0u);
    // Its messages too, but for a language that is none: no language is known then.
    const Result bad_date = run({"--tarikh", "2026-13-01"});
    EXPECT_EQ(bad_date.status, 2);
    EXPECT_EQ(bad_date.err, "jadual: invalid date: \"2026-13-01\" (use YYYY-MM-DD)\n");
    // The town list's own refusals too.
    const Result unknown_town = run({"--bandar", "Ipohh"});
    EXPECT_EQ(unknown_town.status, 2);
    EXPECT_EQ(unknown_town.err.rfind("jadual: unknown town: \"Ipohh\"; did you mean: Ipoh", 0), 0u) << unknown_town.err;
    // A word the file does not know is Malay, as any value it cannot read.
    write_both({}, "[paparan]\nbahasa=jawi\n");
    EXPECT_EQ(lines_of(table(day))[0].rfind("Waktu solat bagi ", 0), 0u);
}

TEST_F(JadualCli, ALanguageThatIsNoneIsRefusedInMalay) {
    write_both({}, "[paparan]\nbahasa=en\n");
    const struct {
        QStringList args;
        std::string err;
    } cases[] = {
        {{"--bahasa", "jawi"}, "jadual: bahasa tidak dikenali: \"jawi\" (gunakan ms atau en)\n"},
        {{"--bahasa=english", "--tarikh", "2026-01-01"},
         "jadual: bahasa tidak dikenali: \"english\" (gunakan ms atau en)\n"},
        {{"--tarikh", "2026-13-01", "--bahasa", "x"}, "jadual: bahasa tidak dikenali: \"x\" (gunakan ms atau en)\n"},
        {{"--bahasa"}, "jadual: option --bahasa needs a value\n"},
        {{"--bahasa", "en", "--bahasa", "ms"}, "jadual: option --bahasa given more than once\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

// A table that cannot be written is a failure with a message, not a silent success.
TEST_F(JadualCli, AWriteErrorFailsWithAMessage) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile("/dev/full");
    p.start(QStringLiteral(JADUAL_BIN), {"--tahun", "2026", "--koordinat", "3:9,101:42"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(p.readAllStandardError().toStdString(), "jadual: output tidak dapat ditulis\n");
}

}  // namespace
