#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace platform {

namespace {

/// "Liberation Sans [1ASC]" -> "Liberation Sans".
QString bare_family(const QString& listed) {
    const qsizetype bracket = listed.indexOf(QLatin1String(" ["));
    return (bracket >= 0 ? listed.left(bracket) : listed).trimmed();
}

/// The installed spelling of `family`, or an empty string when it is not installed.
QString installed_as(const QStringList& installed, const QString& family) {
    for (const QString& listed : installed) {
        const QString bare = bare_family(listed);
        if (bare.compare(family, Qt::CaseInsensitive) == 0) return bare;
    }
    return {};
}

struct Wanted {
    const char* family;
    QStringList candidates;
};

const std::vector<Wanted>& wanted_faces() {
    static const std::vector<Wanted> faces = {
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans", "FreeSans"}},
        {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif", "FreeSerif"}},
        {"MS Sans Serif",
         {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial", "DejaVu Sans", "FreeSans"}},
    };
    return faces;
}

const char* const kArabim = "Arabim";

}  // namespace

std::vector<FontSubstitution> plan_font_substitutions(const QStringList& installed) {
    std::vector<FontSubstitution> plan;
    for (const Wanted& w : wanted_faces()) {
        const QString family = QString::fromLatin1(w.family);
        if (!installed_as(installed, family).isEmpty()) continue;
        FontSubstitution s{family, {}};
        for (const QString& candidate : w.candidates) {
            const QString have = installed_as(installed, candidate);
            if (!have.isEmpty()) s.substitutes.append(have);
        }
        if (!s.substitutes.isEmpty()) plan.push_back(std::move(s));
    }
    return plan;
}

void install_font_substitutions() {
    for (const FontSubstitution& s : plan_font_substitutions(QFontDatabase::families()))
        QFont::insertSubstitutions(s.family, s.substitutes);
}

QFont window_font(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

bool arabim_installed() {
    return !installed_as(QFontDatabase::families(), QString::fromLatin1(kArabim)).isEmpty();
}

QString pick_arabic_title_font(const QStringList& installed) {
    static const char* const candidates[] = {kArabim, "Amiri", "Noto Naskh Arabic", "DejaVu Sans"};
    for (const char* c : candidates) {
        const QString have = installed_as(installed, QString::fromLatin1(c));
        if (!have.isEmpty()) return have;
    }
    return {};
}

QString arabic_title_font() {
    QString family = pick_arabic_title_font(QFontDatabase::families());
    if (family.isEmpty()) {
        const QStringList arabic = QFontDatabase::families(QFontDatabase::Arabic);
        family = arabic.isEmpty() ? QGuiApplication::font().family() : bare_family(arabic.first());
    }
    return family;
}

}  // namespace platform
