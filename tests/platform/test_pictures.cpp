// Pictures for screens of high pixel density, and the program's icon.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <vector>

#include "platform/pictures.h"

namespace {

using platform::picture_for_ratio;

class Pictures : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void make(const QString& name, int w) {
        QImage img(w, w, QImage::Format_ARGB32);
        img.fill(Qt::darkGreen);
        ASSERT_TRUE(img.save(dir.filePath(name)));
    }
    QTemporaryDir dir;
};

TEST_F(Pictures, TheTwinOfTheLargestFactorThatExistsIsTaken) {
    make("a.png", 10);
    make("a@2x.png", 20);
    make("b.png", 10);
    make("c@3x.png", 30);
    make("c.png", 10);
    struct Case {
        const char* what;
        QString path;
        double ratio;
        QString chosen;
        int factor;
    };
    const std::vector<Case> cases = {
        {"plain screen", "a.png", 1.0, "a.png", 1},
        {"twice", "a.png", 2.0, "a@2x.png", 2},
        {"one and a half rounds up to the twin", "a.png", 1.5, "a@2x.png", 2},
        {"three times, only a @2x twin", "a.png", 3.0, "a@2x.png", 2},
        {"no twin", "b.png", 2.0, "b.png", 1},
        {"a @3x twin is for three times only", "c.png", 2.0, "c.png", 1},
        {"three times", "c.png", 3.0, "c@3x.png", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int factor = 0;
        EXPECT_EQ(picture_for_ratio(dir.filePath(c.path), c.ratio, &factor), dir.filePath(c.chosen));
        EXPECT_EQ(factor, c.factor);
    }
}

TEST_F(Pictures, ATwinDrawsAtThePlainPicturesSize) {
    make("button.png", 10);
    make("button@2x.png", 20);
    const QPixmap plain = platform::load_picture(dir.filePath("button.png"), 1.0);
    const QPixmap twin = platform::load_picture(dir.filePath("button.png"), 2.0);
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(twin.isNull());
    EXPECT_EQ(twin.size(), plain.size() * 2);
    EXPECT_EQ(twin.devicePixelRatio(), 2.0);
    EXPECT_EQ(twin.deviceIndependentSize(), QSizeF(plain.size()));
    EXPECT_TRUE(platform::load_picture(dir.filePath("missing.png"), 2.0).isNull());
}

TEST_F(Pictures, NothingKeepsAPictureItsHolderHasLetGo) {
    // A second read decodes the file again: no copy was kept behind the first
    // holder's back (as Qt's pixmap cache would keep one, sharing its pixels).
    make("background.png", 40);
    const qint64 first = platform::load_picture(dir.filePath("background.png"), 1.0).cacheKey();
    const QPixmap again = platform::load_picture(dir.filePath("background.png"), 1.0);
    ASSERT_FALSE(again.isNull());
    EXPECT_NE(again.cacheKey(), first);
}

TEST_F(Pictures, AFileIsReadWhateverItsNameSays) {
    // Read first as its suffix says; a name that says another format, or
    // none, is still read for what the file holds.
    QImage img(12, 8, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    struct Case {
        const char* name;
        const char* format;
    };
    const std::vector<Case> cases = {
        {"plain.png", "png"}, {"upper.PNG", "png"}, {"png_named.jpg", "png"},
        {"bmp_named.png", "bmp"}, {"no_suffix", "png"}, {"odd.suffix", "bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(img.save(dir.filePath(c.name), c.format));
        EXPECT_EQ(platform::load_picture(dir.filePath(c.name), 1.0).size(), QSize(12, 8));
    }
}

TEST(ProgramIcon, ComesInItsRendersFromSmallToLarge) {
    const QIcon icon = platform::program_icon();
    ASSERT_FALSE(icon.isNull());
    // Each size at its own pixels: the 32-pixel window picture alone would
    // give nothing larger than itself.
    for (const int s : {16, 64, 256}) EXPECT_EQ(icon.pixmap(QSize(s, s)).size(), QSize(s, s)) << s;
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64)) << "twice the pixels on a dense screen";
}

TEST(ProgramIcon, AnswersSizesBetweenAndBeyondItsRenders) {
    const QIcon icon = platform::program_icon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_EQ(sizes.first(), QSize(16, 16));
    EXPECT_EQ(sizes.last(), QSize(256, 256));
    struct Case {
        QSize asked;
        QSize given;
    };
    const Case cases[] = {
        {{20, 20}, {20, 20}},    // between two renders: the larger made smaller
        {{40, 30}, {30, 30}},    // square, no larger than asked
        {{512, 512}, {512, 512}},  // beyond the largest: the SVG, or the largest made larger
        {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const QPixmap p = icon.pixmap(c.asked);
        if (c.given.isEmpty()) {
            EXPECT_TRUE(p.isNull()) << c.asked.width();
            continue;
        }
        EXPECT_EQ(p.size(), c.given) << c.asked.width() << "x" << c.asked.height();
        // Drawn, not blank: the middle of the icon has colour.
        EXPECT_GT(p.toImage().pixelColor(p.width() / 2, p.height() / 2).alpha(), 0) << c.asked.width();
    }
    const QImage normal = icon.pixmap(QSize(32, 32)).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled, normal) << "the disabled icon is greyed";
}

// The windows' icon names only what a task bar draws at the screen's density,
// since X11 copies every named size into each window's properties; larger
// sizes are still drawn when asked for.
TEST(ProgramIcon, ForWindowsNamesOnlyTheRendersATaskBarDraws) {
    struct Case {
        double ratio;
        int largest_named;
    };
    for (const Case c : {Case{1.0, 64}, Case{0.5, 64}, Case{1.5, 128}, Case{2.0, 128}, Case{4.0, 256}}) {
        const QList<QSize> sizes = platform::window_icon(c.ratio).availableSizes();
        ASSERT_FALSE(sizes.isEmpty()) << c.ratio;
        EXPECT_EQ(sizes.first(), QSize(16, 16)) << c.ratio;
        EXPECT_EQ(sizes.last(), QSize(c.largest_named, c.largest_named)) << c.ratio;
    }
    EXPECT_EQ(platform::window_icon(1.0).pixmap(QSize(256, 256)).size(), QSize(256, 256));
}

}  // namespace
