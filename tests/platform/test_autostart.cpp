// The autostart entry: its Exec command, its text, where it goes, and writing
// and removing it; desktop-file-validate judges the written entry when it is
// installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <vector>

#include "platform/autostart.h"

namespace {

using namespace platform;

// A file that can't be opened gives an empty array, the same as an empty file, so comparing the
// result with a non-empty entry fails in both cases.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder must already exist. ASSERT_TRUE returns from this helper only, so after a failed open
// the calling test is marked failed but runs on.
void make_executable(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// The search result is passed in as `found`, so the cases don't depend on the PATH of the machine
// that runs them.
TEST(Autostart, ExecNamesTheProgramByNameOnlyWhenTheSearchPathFindsThisVeryFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("bin");
    QDir(dir.path()).mkpath("build tree");
    QDir(dir.path()).mkpath("100%");
    const QString installed = dir.filePath("bin/waktu-solat");
    const QString built = dir.filePath("build tree/waktu-solat");
    const QString odd = dir.filePath("100%/waktu-solat");
    for (const QString& p : {installed, built, odd}) make_executable(p);

    struct Case {
        const char* what;
        QString program, found;
        QString exec;
    };
    // The bare name needs `program` and `found` to be the same path; an equal file name is not
    // enough. In the third case both files are called waktu-solat, yet the full path is written,
    // in quotes because "build tree" holds a space. A lone % starts a field code in an Exec line,
    // so the folder 100% becomes 100%%.
    const std::vector<Case> cases = {
        {"installed and on the path", installed, installed, "waktu-solat --tersembunyi"},
        {"not on the path", installed, QString(), installed + " --tersembunyi"},
        {"another file of that name on the path", built, installed,
         "\"" + built + "\" --tersembunyi"},
        {"a percent sign is doubled", odd, QString(), dir.filePath("100%%/waktu-solat") + " --tersembunyi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(autostart_exec(c.program, c.found), c.exec);
    }
}

TEST(Autostart, TheEntryLivesInTheUsersAutostartFolderUnderTheDesktopId) {
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    // EXPECT_EQ, unlike ASSERT_EQ, lets the test go on after a mismatch, so the variable is still
    // unset for the tests that follow.
    EXPECT_EQ(autostart_entry_path(), dir.filePath("autostart/io.github.waktusolat.WaktuSolat.desktop"));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(Autostart, WrittenRewrittenAndRemoved) {
    QTemporaryDir dir;
    // Neither config nor autostart exists yet, so the first write has two levels of folder to
    // make.
    const QString path = dir.filePath("config/autostart/io.github.waktusolat.WaktuSolat.desktop");
    const QByteArray entry = autostart_entry("\"/opt/Waktu Solat/waktu-solat\" --tersembunyi");

    ASSERT_TRUE(set_autostart_entry(path, true, entry)) << "its folder is made";
    EXPECT_EQ(read_all(path), entry);
    const QList<QByteArray> lines = entry.split('\n');
    EXPECT_EQ(lines.at(0), "[Desktop Entry]");
    EXPECT_TRUE(lines.contains("Type=Application"));
    EXPECT_TRUE(lines.contains("Name=Waktu Solat"));
    EXPECT_TRUE(lines.contains("Exec=\"/opt/Waktu Solat/waktu-solat\" --tersembunyi"));
    EXPECT_TRUE(lines.contains("Icon=io.github.waktusolat.WaktuSolat"));
    EXPECT_FALSE(entry.contains('\r'));

    // desktop-file-validate, where it is installed, finds nothing to say.
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validate.isEmpty()) {
        QProcess p;
        p.start(validate, {path});
        ASSERT_TRUE(p.waitForFinished(10000));
        // Both streams are read so that a warning fails the test even when the exit code is 0.
        const QByteArray said = p.readAllStandardOutput() + p.readAllStandardError();
        EXPECT_EQ(p.exitCode(), 0) << said.constData();
        EXPECT_TRUE(said.trimmed().isEmpty()) << said.constData();
    }

    // This entry is shorter than the first, so a write that did not truncate would leave the old
    // tail behind and fail the comparison.
    const QByteArray other = autostart_entry("waktu-solat --tersembunyi");
    ASSERT_TRUE(set_autostart_entry(path, true, other));
    EXPECT_EQ(read_all(path), other) << "a second write replaces the entry";
    // Hidden files count too: a temporary or backup file left beside the entry would make it 2.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    EXPECT_TRUE(set_autostart_entry(path, false, other));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(set_autostart_entry(path, false, other)) << "removing a missing entry is no failure";
}

TEST(Autostart, AFolderThatCannotBeMadeIsAFailure) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("autostart"));
    // A plain file of that name stops the folder being made whatever the user's permissions, so
    // the case holds for root as well.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    EXPECT_FALSE(set_autostart_entry(dir.filePath("autostart/x.desktop"), true, "[Desktop Entry]\n"));
}

}  // namespace
