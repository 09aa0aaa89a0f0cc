// The main window's look, pixel for pixel: the window rendered offscreen for
// each of the three backgrounds, at a fixed moment with the same settings,
// against the pictures in tests/forms/data/. A pixel counts as different when
// one of its channels is off by more than kChannelTolerance (the edges of
// anti-aliased text move by less); at most kMaxDifferentShare of the pixels
// may differ. The references were taken before the window showed today at a
// glance: the boxes of those lines (kNewBoxes) are left out of the comparison.
//
// WAKTU_WRITE_WINDOW_PICTURES=<folder> writes the pictures rendered into that
// folder instead of comparing them (to make new references after a change of
// look that is meant).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "form_test.h"
#include "forms/main_window.h"
#include "forms/program.h"
#include "platform/twips.h"

namespace {

using namespace form_test;

constexpr int kChannelTolerance = 48;
constexpr double kMaxDifferentShare = 0.01;

/// What the window shows since the references were taken, in twips of its
/// client area, each with its shadow: Imsak and the countdown left of the
/// table, the date line right of it, and the mark of the current prayer's row
/// (SYURUK at the moment below).
const QRectF kNewBoxes[] = {
    {45, 1035, 860, 500},
    {45, 1650, 860, 1250},
    {3615, 1035, 920, 1865},
    {945, 1320, 2610, 300},
};

/// The moment every picture is taken at.
const QString kMoment = QStringLiteral("2023-03-23 10:15:30");

/// vorel.ini as the program writes it, but for the background's number.
QByteArray vorel_ini(int background) {
    return QByteArrayLiteral("LatarBelakang=") + QByteArray::number(background) +
           QByteArrayLiteral("\r\n"
                             "Tarikh/Masa=0\r\n"
                             "Tajuk=16777088\r\n"
                             "Label=16777215\r\n"
                             "Mesej=65535\r\n"
                             "Bayang=0\r\n"
                             "Peringatan=1\r\n"
                             "Teks=Kerjakanlah sembahyang dan tunaikan zakat...\r\n"
                             "Lokasi=W. Persekutuan,Kuala Lumpur,3,9,101,42\r\n");
}

/// The clock's own method, chosen: the times (and the message line) stay
/// those of a user who has always had it.
const QByteArray kTetapanIni = QByteArrayLiteral("[waktu]\nkaedah=asal\n");

struct Difference {
    qsizetype different = 0;
    qsizetype total = 0;
    double share() const { return total ? static_cast<double>(different) / static_cast<double>(total) : 1.0; }
};

/// Pixels of `a` and `b` (of one size) that differ by more than the tolerance
/// in a channel, those in `masked` (pixels) left out.
Difference compare(const QImage& a, const QImage& b, const std::vector<QRect>& masked) {
    Difference d;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (std::any_of(masked.begin(), masked.end(), [&](const QRect& r) { return r.contains(col, row); }))
                continue;
            ++d.total;
            if (std::abs(qRed(p[col]) - qRed(q[col])) > kChannelTolerance ||
                std::abs(qGreen(p[col]) - qGreen(q[col])) > kChannelTolerance ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > kChannelTolerance)
                ++d.different;
        }
    }
    return d;
}

QString reference_path(int background) {
    return QStringLiteral(WAKTU_WINDOW_PICTURES "/main-window-latar%1.png").arg(background);
}

class WindowPixels : public FormTest {
protected:
    WindowPixels() : FormTest(kMoment) {}

    void write(const QString& name, const QByteArray& bytes) {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    /// The window as it shows after a start with background `n`.
    QImage render(int n) {
        reload();
        write(QStringLiteral("vorel.ini"), vorel_ini(n));
        write(QStringLiteral("tetapan.ini"), kTetapanIni);
        load_main_window();
        if (!window) return {};
        return window->grab().toImage();
    }
};

TEST_F(WindowPixels, EachBackgroundLooksAsItsReference) {
    const char* out = std::getenv("WAKTU_WRITE_WINDOW_PICTURES");
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const QImage now = render(n);
        ASSERT_FALSE(now.isNull());
        if (out && *out) {
            EXPECT_TRUE(now.save(QDir(QString::fromLocal8Bit(out)).filePath(QFileInfo(reference_path(n)).fileName())));
            continue;
        }
        const QImage want(reference_path(n));
        ASSERT_FALSE(want.isNull()) << reference_path(n).toStdString();
        ASSERT_EQ(now.size(), want.size()) << "the window keeps its fixed size";
        std::vector<QRect> masked;
        for (const QRectF& b : kNewBoxes)
            masked.push_back(platform::twips_rect(b.left(), b.top(), b.width(), b.height(), shell.tpp_x));
        const Difference d = compare(now, want, masked);
        EXPECT_LE(d.share(), kMaxDifferentShare)
            << d.different << " of " << d.total << " pixels differ from " << reference_path(n).toStdString();
    }
}

}  // namespace
