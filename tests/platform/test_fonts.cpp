// Stand-ins for the faces the windows name, and the face of the Arabic title.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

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

}  // namespace
