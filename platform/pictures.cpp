#include "platform/pictures.h"

#include <QFileInfo>
#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>
#include <cmath>

#include "platform/desktop_id.h"

namespace platform {

namespace {

constexpr const char* kIconBase = ":/icons/hicolor";
// Must stay in ascending order: pick() takes the first render large enough and treats the last as
// the largest.
constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// A picture file decoded into a pixmap of its own. QPixmap's own loading would
// also keep a copy in Qt's pixmap cache for as long as the cache has room (ten
// megabytes), so a picture its holder has let go of would stay in memory: the
// main window's background, decoded a quarter of a megabyte, after its copy
// scaled to the window is made, and the credits window's pictures after that
// window has closed.
//
// The reader is first told the format the file's suffix names, with its
// guessing off: left to guess, Qt's reader loads every image plugin installed
// (the SVG one with Qt SVG) to ask each whether it reads the file before its
// own PNG reader is tried, some milliseconds of a start. A file whose suffix
// names no format, or the wrong one, is then read by guessing.
QPixmap read_pixmap(const QString& path) {
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    QImage image;
    if (!suffix.isEmpty()) {
        QImageReader named(path, suffix);
        named.setAutoDetectImageFormat(false);
        image = named.read();
    }
    if (image.isNull()) image = QImageReader(path).read();
    if (image.isNull()) return {};
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

QString picture_for_ratio(const QString& path, double device_pixel_ratio, int* factor) {
    if (factor) *factor = 1;
    // The small subtraction keeps rounding noise from raising the factor: 2.0000000001 gives 2,
    // not 3.
    const int most = static_cast<int>(std::ceil(device_pixel_ratio - 1e-9));
    if (most < 2) return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    for (int n = most; n >= 2; --n) {
        const QString twin = stem + QStringLiteral("@%1x").arg(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        if (QFileInfo::exists(twin)) {
            if (factor) *factor = n;
            return twin;
        }
    }
    return path;
}

QPixmap load_picture(const QString& path, double device_pixel_ratio) {
    int factor = 1;
    QPixmap p = read_pixmap(picture_for_ratio(path, device_pixel_ratio, &factor));
    if (p.isNull() && factor != 1) {
        p = read_pixmap(path);
        factor = 1;
    }
    if (!p.isNull()) p.setDevicePixelRatio(factor);
    return p;
}

namespace {

/// The program's icon, read only as a size is asked for: each render is
/// decoded the first time its size is wanted, and the SVG (through the SVG
/// image plugin, where installed) only for a size beyond the largest render.
/// Nothing is read when the icon is made.
class ProgramIconEngine final : public QIconEngine {
public:
    /// `largest_named`: the side up to which availableSizes() names renders.
    explicit ProgramIconEngine(int largest_named) : largest_named_(largest_named) {
        const QString base = QString::fromLatin1(kIconBase);
        const QString name = QString::fromLatin1(kDesktopId);
        for (const int s : kIconSizes) {
            const QString png = base + QStringLiteral("/%1x%1/apps/").arg(s) + name + QStringLiteral(".png");
            if (QFileInfo::exists(png)) renders_.push_back({s, png, {}});
        }
        svg_ = base + QStringLiteral("/scalable/apps/") + name + QStringLiteral(".svg");
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("waktu-solat-program-icon"); }
    bool isNull() override { return renders_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        // Up to the first render that covers the largest side named.
        for (const Render& r : renders_) {
            sizes.append(QSize(r.size, r.size));
            // With 40 as the largest side and all renders present, this names 16, 22, 24, 32 and
            // 48.
            if (r.size >= largest_named_) break;
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Square, no larger than asked (as Qt's own engines answer).
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize want = actualSize(size, mode, state);
        // Also guards pick(), which steps back from the end of renders_ and so needs at least one
        // entry.
        if (want.isEmpty() || renders_.empty()) return {};
        QPixmap pm = pick(want.width());
        if (pm.isNull()) return pm;
        if (pm.size() != want) pm = pm.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Widget styles exist only under a QApplication; without one, the disabled or selected
        // look is skipped and the plain picture returned.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption opt;
            opt.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
            if (!generated.isNull()) pm = generated;
        }
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Asks for device pixels, then tags the result with the ratio: a 16 x 16 rectangle at
        // ratio 2 gets a 32 x 32 pixmap.
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }

private:
    struct Render {
        int size;
        QString file;
        QPixmap decoded;
    };

    /// The smallest render at least `side` pixels, decoded once; beyond the
    /// largest, the SVG drawn at `side` where it can be, else the largest.
    QPixmap pick(int side) {
        auto it = std::find_if(renders_.begin(), renders_.end(), [side](const Render& r) { return r.size >= side; });
        if (it == renders_.end()) {
            if (!svg_tried_) {
                svg_tried_ = true;
                svg_ok_ = QImageReader::supportedImageFormats().contains("svg") && QFileInfo::exists(svg_);
            }
            if (svg_ok_) {
                QImageReader reader(svg_);
                reader.setScaledSize(QSize(side, side));
                const QImage image = reader.read();
                if (!image.isNull()) return QPixmap::fromImage(image);
            }
            it = std::prev(renders_.end());
        }
        if (it->decoded.isNull()) it->decoded = read_pixmap(it->file);
        return it->decoded;
    }

    int largest_named_;
    std::vector<Render> renders_;
    QString svg_;
    bool svg_tried_ = false;
    bool svg_ok_ = false;
};

}  // namespace

namespace {

QIcon make_program_icon(int largest_named) {
    auto engine = std::make_unique<ProgramIconEngine>(largest_named);
    // Without a single render the engine is dropped and one fixed picture serves as the icon.
    if (engine->isNull()) return QIcon(QStringLiteral(":/assets/icon.png"));
    // The QIcon takes ownership of the engine.
    return QIcon(engine.release());
}

}  // namespace

QIcon program_icon() { return make_program_icon(kIconSizes.back()); }

QIcon window_icon(double device_pixel_ratio) {
    const double ratio = std::max(device_pixel_ratio, 1.0);
    // Limits only the sizes named, not those that can be drawn; larger requests still reach the
    // larger renders.
    return make_program_icon(static_cast<int>(std::ceil(kWindowIconSide * ratio - 1e-9)));
}

}  // namespace platform
