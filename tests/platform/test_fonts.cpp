// Stand-ins for the faces the windows name, and the face of the Arabic title.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <fstream>
#include <set>
#include <string>

#include <ostream>
#include <vector>

#include "platform/fonts.h"

// Readable failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using platform::FontSubstitution;

std::vector<std::pair<QString, QStringList>> as_pairs(const std::vector<FontSubstitution>& plan) {
    std::vector<std::pair<QString, QStringList>> out;
    for (const FontSubstitution& s : plan) out.emplace_back(s.family, s.substitutes);
    return out;
}

TEST(FontSubstitutions, PlanForTheInstalledFamilies) {
    struct Case {
        const char* what;
        QStringList installed;
        std::vector<std::pair<QString, QStringList>> plan;
    };
    const std::vector<Case> cases = {
        {"Debian with Liberation and DejaVu",
         {"DejaVu Sans", "DejaVu Serif", "Liberation Sans", "Liberation Serif", "Amiri"},
         {{"Arial", {"Liberation Sans", "DejaVu Sans"}},
          {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
          {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}}}},
        {"Windows: the faces themselves are there",
         {"Arial", "Times New Roman", "Microsoft Sans Serif", "Tahoma"},
         {{"MS Sans Serif", {"Microsoft Sans Serif", "Arial"}}}},
        {"foundry suffixes and other spellings of case",
         {"liberation sans [1ASC]", "DEJAVU SERIF"},
         {{"Arial", {"liberation sans"}},
          {"Times New Roman", {"DEJAVU SERIF"}},
          {"MS Sans Serif", {"liberation sans"}}}},
        {"no stand-in installed", {"Noto Sans Mono"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(as_pairs(platform::plan_font_substitutions(c.installed)), c.plan);
    }
}

TEST(FontSubstitutions, InstalledAfterwardsTheFacesResolveToTheStandIns) {
    const auto plan = platform::plan_font_substitutions(QFontDatabase::families());
    platform::install_font_substitutions();
    for (const FontSubstitution& s : plan) {
        SCOPED_TRACE(s.family.toStdString());
        QStringList lower;  // Qt keeps substitutes in lower case
        for (const QString& f : s.substitutes) lower << f.toLower();
        EXPECT_EQ(QFont::substitutes(s.family), lower);
        EXPECT_EQ(QFontInfo(QFont(s.family, 12)).family(), s.substitutes.first());
    }
    // Whatever the machine, "Arial" ends up as a family that is installed.
    const QString arial = QFontInfo(QFont("Arial", 12)).family();
    EXPECT_TRUE(QFontDatabase::families().contains(arial, Qt::CaseInsensitive)) << arial.toStdString();
}

TEST(ArabicTitle, PicksArabimThenAnInstalledArabicFace) {
    struct Case {
        QStringList installed;
        const char* chosen;
    };
    const std::vector<Case> cases = {
        {{"DejaVu Sans", "Amiri", "Arabim"}, "Arabim"},
        {{"DejaVu Sans", "Noto Naskh Arabic", "Amiri", "Amiri Quran"}, "Amiri"},
        {{"DejaVu Sans", "Noto Naskh Arabic"}, "Noto Naskh Arabic"},
        {{"Amiri Quran", "DejaVu Sans"}, "DejaVu Sans"},
        {{"Liberation Sans"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(platform::pick_arabic_title_font(c.installed), c.chosen);
    }
}

TEST(ArabicTitle, TheChosenFaceDrawsArabic) {
    const QString family = platform::arabic_title_font();
    ASSERT_FALSE(family.isEmpty());
    EXPECT_EQ(platform::arabim_installed(), family == "Arabim");
    if (!platform::arabim_installed() && !QFontDatabase::families(QFontDatabase::Arabic).isEmpty()) {
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Arabic))
            << family.toStdString();
    }
}

// The font files this process has mapped (FreeType maps a face's file).
std::set<std::string> mapped_font_files() {
    std::set<std::string> files;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        for (const char* ext : {".ttf", ".otf", ".ttc"})
            if (path.size() > 4 && path.compare(path.size() - 4, 4, ext) == 0) files.insert(path);
    }
    return files;
}

QImage drawn_with(const QFont& font) {
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.drawText(2, 22, QStringLiteral("Subuh 5:48"));
    return image;
}

TEST(UnusedFonts, AFaceNoTextUsesIsLetGoAndAFaceInUseStillDraws) {
    if (!QFile::exists(QStringLiteral("/proc/self/maps"))) GTEST_SKIP() << "no /proc here";
    const QFont kept(QStringLiteral("Liberation Sans"), 12);
    const QImage kept_before = drawn_with(kept);
    if (!platform::release_unused_fonts()) GTEST_SKIP() << "built without Qt's font cache";
    const std::set<std::string> before = mapped_font_files();
    {
        const QFont gone(QStringLiteral("Liberation Serif"), 14);
        drawn_with(gone);
    }
    std::set<std::string> opened;
    for (const std::string& f : mapped_font_files())
        if (!before.count(f)) opened.insert(f);
    ASSERT_FALSE(opened.empty()) << "drawing in a new face mapped no font file";

    platform::release_unused_fonts();
    const std::set<std::string> after = mapped_font_files();
    for (const std::string& f : opened) EXPECT_EQ(after.count(f), 0u) << f;
    EXPECT_EQ(drawn_with(kept), kept_before) << "a face in use draws as before";
}

}  // namespace
