// The faces the windows name ("Arial", "Times New Roman", "MS Sans Serif",
// "Arabim") on a desktop that may not have them.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

/// One face the windows name, with the installed faces that stand in for it,
/// best first.
struct FontSubstitution {
    QString family;
    QStringList substitutes;
};

/// The stand-ins to register, given the installed families (as
/// QFontDatabase::families() lists them, a "[foundry]" suffix allowed): for
/// "Arial" and "MS Sans Serif" metric-compatible sans faces (Liberation Sans,
/// Arimo, then DejaVu Sans; "Microsoft Sans Serif" first for "MS Sans
/// Serif"), for "Times New Roman" the serif ones. A face that is installed
/// itself, or has no installed stand-in, is left out. Names match without
/// regard to case.
std::vector<FontSubstitution> plan_font_substitutions(const QStringList& installed);

/// Registers plan_font_substitutions(QFontDatabase::families()) with
/// QFont::insertSubstitutions. Call once, after the QApplication is made and
/// before the first window.
void install_font_substitutions();

/// The face `family` at `points` points, bold or not: the font of a
/// window's text.
QFont window_font(const QString& family, double points, bool bold);

/// True when the face "Arabim" is installed.
bool arabim_installed();

/// The family to draw the Arabic-script title with, from the installed
/// families: "Arabim" when present, else the first of "Amiri", "Noto Naskh
/// Arabic", "DejaVu Sans"; empty when none of them is.
QString pick_arabic_title_font(const QStringList& installed);

/// pick_arabic_title_font over the installed families; failing that, any
/// installed family that writes Arabic, and failing that the application's
/// default family. Without "Arabim" the title is to be drawn from its Arabic
/// text rather than from the bytes that face maps to letters.
QString arabic_title_font();


}  // namespace platform
