// The main window's controls after start-up: places and sizes in twips, the
// stacking order, fonts and size rules, the table frame, the shadows and the
// colour groups. Offscreen with the fake desktop.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenu>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "form_test.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/program.h"
#include "platform/twips.h"

namespace {

using namespace form_test;
using forms::Label;
using forms::MainWindow;
using forms::Picture;
using forms::PrayerTable;
using forms::ShadowLabel;

class MainWindowLayout : public FormTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(load_main_window());
    }

    /// Every text with a shadow, by its objectName.
    std::vector<ShadowLabel*> shadowed() {
        std::vector<ShadowLabel*> all;
        for (const char* n : {"titleLabel", "dateLabel", "clockLabel", "locationLabel"})
            all.push_back(window_text(QString::fromLatin1(n)));
        for (int i = 0; i < 6; ++i) all.insert(all.end(), {prayer_name(i), prayer_time(i)});
        return all;
    }
    /// The window's pixel at a point given in twips.
    QColor pixel(const QImage& shot, double x, double y) {
        return shot.pixelColor(platform::twips_to_px(x, shell.tpp_x), platform::twips_to_px(y, shell.tpp_x));
    }
};

const double kRowNameTops[6] = {1050, 1365, 1665, 1980, 2310, 2625};
const double kRowTimeTops[6] = {1035, 1350, 1680, 2010, 2325, 2640};
const char* const kRowNames[6] = {"SUBUH", "SYURUK", "ZOHOR", "ASAR", "MAGHRIB", "ISYAK"};

TEST_F(MainWindowLayout, IsAFixedWindowTitledWaktuSolatWithoutMinimiseOrMaximise) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Waktu Solat"));
    const QSize client = platform::twips_rect(0, 0, 4545, 3390, shell.tpp_x).size();
    EXPECT_EQ(window->size(), client);
    EXPECT_EQ(window->minimumSize(), client);
    EXPECT_EQ(window->maximumSize(), client);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowLayout, ControlsAreStackedBackToFront) {
    // Widgets later in children() lie in front of those before them: the
    // background at the back, the texts, the table (its bar behind its frame
    // and its rows), the message, the tip over all of them, the toolbar, and
    // the icon's hidden picture in front.
    const QObjectList kids = window->children();
    std::vector<QString> order;
    for (QObject* o : kids)
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow() && !o->objectName().isEmpty())
            order.push_back(o->objectName());
    const std::vector<QString> want = {"background",  "titleLabel",     "dateLabel",  "clockLabel",
                                       "locationLabel", "prayerTable",  "imsakLabel", "countdownLabel",
                                       "dateLineLabel", "marquee",     "tip",
                                       "settingsButton", "helpButton",  "hideButton", "exitButton",
                                       "iconPicture",  "stopAzanButton"};
    EXPECT_EQ(order, want);

    // The table's rows in reading order: each prayer's name, then its time.
    std::vector<QString> rows;
    for (QObject* o : table()->children()) rows.push_back(o->objectName());
    std::vector<QString> want_rows;
    for (int i = 0; i < 6; ++i) want_rows.insert(want_rows.end(), {row_key(i) + "Name", row_key(i) + "Time"});
    EXPECT_EQ(rows, want_rows);
}

TEST_F(MainWindowLayout, TextsHaveTheirPlacesFontsAndSizeRules) {
    struct Case {
        ShadowLabel* label;
        double left, top;
        double width, height;  // -1: sized to the caption
        const char* family;    // null: not checked here (the Arabic title)
        double points;
        bool centred;
    };
    std::vector<Case> cases = {
        {window_text("titleLabel"), 1485, -135, 1800, 615, nullptr, 0, false},
        {window_text("dateLabel"), 75, 30, 1095, 210, "Arial", 9, false},
        {window_text("clockLabel"), 3480, 30, -1, -1, "Arial", 9, false},
        {window_text("locationLabel"), 255, 465, 3840, 495, "Arial", 9, true},
    };
    for (int i = 0; i < 6; ++i) {
        cases.push_back({prayer_name(i), 1215, kRowNameTops[i], -1, -1, "Arial", 9, false});
        cases.push_back({prayer_time(i), 2640, kRowTimeTops[i], -1, -1, "Arial", 9, false});
    }
    // Today at a glance, smaller, in the room left and right of the table.
    cases.push_back({window_text("imsakLabel"), 45, 1035, 840, 480, "Arial", 7, true});
    cases.push_back({window_text("countdownLabel"), 45, 1650, 840, 1230, "Arial", 7, true});
    cases.push_back({window_text("dateLineLabel"), 3615, 1035, 900, 1845, "Arial", 7, true});
    for (const Case& c : cases) {
        ASSERT_NE(c.label, nullptr);
        SCOPED_TRACE(c.label->objectName().toStdString());
        ShadowLabel* l = c.label;
        EXPECT_EQ(l->left(), c.left);
        EXPECT_EQ(l->top(), c.top);
        EXPECT_EQ(l->auto_size(), c.width < 0);
        if (c.width < 0) {
            EXPECT_EQ(l->width_twips(), l->caption_width_twips());
            EXPECT_EQ(l->height_twips(), l->caption_height_twips());
        } else {
            EXPECT_EQ(l->width_twips(), c.width);
            EXPECT_EQ(l->height_twips(), c.height);
        }
        EXPECT_EQ(l->centred(), c.centred);
        if (c.family) {
            EXPECT_EQ(l->font().family(), QString::fromLatin1(c.family));
            EXPECT_DOUBLE_EQ(l->font().pointSizeF(), c.points);
            EXPECT_TRUE(l->font().bold());
        }
        // The label's pixels cover its text's box and its shadow's, as the
        // window's client area places them.
        const QRect text_px = platform::twips_rect(l->left(), l->top(), l->width_twips(), l->height_twips());
        const QRect shadow_px = platform::twips_rect(l->shadow_left(), l->shadow_top(), l->shadow_width_twips(),
                                                     l->shadow_height_twips());
        EXPECT_EQ(QRect(l->mapTo(window, QPoint()), l->size()), text_px.united(shadow_px));
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(prayer_name(i)->caption(), QLatin1String(kRowNames[i]));

    // The message: its font, its row and its start just left of the toolbar.
    Label* m = marquee();
    EXPECT_EQ(m->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(m->font().pointSizeF(), 8.25);
    EXPECT_TRUE(m->font().bold());
    EXPECT_TRUE(m->auto_size());
    EXPECT_EQ(m->back_colour(), -1);
    EXPECT_EQ(m->top(), 3090);
    EXPECT_EQ(m->left(), 2555);
    EXPECT_EQ(m->width_twips(), 100);
}

TEST_F(MainWindowLayout, ShadowsLieTwentyTwipsRightAndBelowAndTheClockShadowKeepsItsBox) {
    // A longer clock text (PM designator of another locale) resizes the clock
    // but not its shadow's box.
    shell.pm = QStringLiteral("petang");
    shell.fake_clock.set(QStringLiteral("2026-12-20 21:45:17"));
    window->tick_now();
    for (ShadowLabel* l : shadowed()) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_EQ(l->shadow_left(), l->left() + 20);
        EXPECT_EQ(l->shadow_top(), l->top() + 20);
        if (l->objectName() != "clockLabel") {
            EXPECT_EQ(l->shadow_width_twips(), l->width_twips());
            EXPECT_EQ(l->shadow_height_twips(), l->height_twips());
        }
    }
    EXPECT_EQ(window_text("titleLabel")->shadow_top(), -115);
    ShadowLabel* clock = window_text("clockLabel");
    EXPECT_EQ(clock->caption(), QStringLiteral("09:45:17petang"));
    EXPECT_EQ(clock->width_twips(), clock->caption_width_twips());
    EXPECT_EQ(clock->shadow_width_twips(), 975);
    EXPECT_EQ(clock->shadow_height_twips(), 210);
}

TEST_F(MainWindowLayout, EachTextIsOneLabelThatPaintsItsShadowInTheShadowColour) {
    // Black text with a white shadow over the window: the shadow's pixels,
    // 20 twips right of and below the text's, are white where the text's
    // own are black, and the label is one object carrying the text once.
    program->state().store.edit().settings.tarikh_masa = 0x000000;
    program->state().store.edit().settings.bayang = 0xFFFFFF;
    window->apply_colours();
    ShadowLabel* date = window_text("dateLabel");
    const QImage shot = window->grab().toImage();
    const int off = platform::twips_to_px(20, shell.tpp_x);
    const QRect box = platform::twips_rect(date->left(), date->top(), date->width_twips(), date->height_twips());
    int dark = 0, white_shadow = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (shot.pixelColor(x, y) != Qt::black) continue;
            ++dark;
            // Where the shadow is not itself covered by the text.
            if (shot.pixelColor(x + off, y + off) == Qt::white) ++white_shadow;
        }
    EXPECT_GT(dark, 20) << "the date is drawn";
    EXPECT_GT(white_shadow, dark / 3) << "its shadow lies below and right of it";
    EXPECT_EQ(window->findChildren<QLabel*>().count(date), 1);
    EXPECT_EQ(date->text(), date->caption());
}

TEST_F(MainWindowLayout, LocationTitleIsCentredAndBreaksOntoASecondLine) {
    ShadowLabel* title = window_text("locationLabel");
    const QFontMetricsF fm(title->font());
    const int box = platform::twips_to_px(3840, shell.tpp_x);
    EXPECT_LT(fm.horizontalAdvance(title->caption()), box * 2) << title->caption().toStdString();
    EXPECT_GT(fm.horizontalAdvance(title->caption()), box) << "the default title takes two lines";
    // Two lines of the font fit the box's height.
    EXPECT_LE(2 * fm.height(), platform::twips_to_px(495, shell.tpp_x) + 1);
}

TEST_F(MainWindowLayout, TheArabicTitleIsRealArabicScriptThatFitsItsBox) {
    EXPECT_EQ(MainWindow::title_bytes(), QByteArray("\x20\xD1\xDD\x75\x20\x4F\xB3\xCB", 8));
    ShadowLabel* title = window_text("titleLabel");
    const bool arabim = QFontDatabase::families().contains(QStringLiteral("Arabim"));
    if (arabim) {
        EXPECT_EQ(title->caption(), QString::fromLatin1(MainWindow::title_bytes()));
        EXPECT_EQ(title->font().family(), QStringLiteral("Arabim"));
        EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 24);
        return;
    }
    EXPECT_EQ(title->caption(), QString::fromUtf8("وقت الصلاة"));
    EXPECT_TRUE(title->font().bold());
    const QString family = QFontInfo(title->font()).family();
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Arabic))
        << family.toStdString();
    if (QFontDatabase::families().contains(QStringLiteral("Amiri"))) {
        EXPECT_EQ(family, QStringLiteral("Amiri"));
    }
    const QRectF ink = QFontMetricsF(title->font()).tightBoundingRect(title->caption());
    EXPECT_LE(ink.width(), title->width());
    // The part of the box inside the client area: 615 - 135 twips.
    EXPECT_LE(ink.height(), platform::twips_to_px(480, shell.tpp_x));
}

TEST_F(MainWindowLayout, TheTablePaintsItsFrameInTwoGreysWithTheAlertBarBehindIt) {
    const QColor dark(0x80, 0x80, 0x80), light(0xC0, 0xC0, 0xC0), blue(0, 0, 0xFF);
    struct Line {
        double x1, y1, x2, y2;
        QColor colour;
    };
    // The outer frame raised (light top and left, dark bottom and right)...
    std::vector<Line> lines = {
        {900, 975, 900, 2925, light},
        {915, 975, 3585, 975, light},
        {3570, 990, 3570, 2925, dark},
        {915, 2910, 3570, 2910, dark},
    };
    // ... and twelve sunken cells: dark left, dark top, light bottom, light right.
    const double tops[6] = {1020, 1335, 1650, 1965, 2280, 2595};
    const double bottoms[6] = {1290, 1605, 1920, 2235, 2550, 2865};
    struct Column {
        double left, right, right_edge;
    };
    for (const Column& c : {Column{960, 2220, 2205}, Column{2265, 3525, 3510}}) {
        for (int r = 0; r < 6; ++r) {
            lines.push_back({c.left, tops[r], c.left, bottoms[r], dark});
            lines.push_back({c.left, tops[r], c.right, tops[r], dark});
            lines.push_back({c.left, bottoms[r], c.right, bottoms[r], light});
            lines.push_back({c.right_edge, tops[r], c.right_edge, bottoms[r], light});
        }
    }
    ASSERT_EQ(lines.size(), 52u);
    auto check = [&](const QImage& shot) {
        for (const Line& l : lines) {
            SCOPED_TRACE(QStringLiteral("%1,%2 to %3,%4").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2).toStdString());
            // A point a little inside the line's ends, clear of the lines across it.
            for (double t : {0.25, 0.5, 0.75})
                EXPECT_EQ(pixel(shot, l.x1 + (l.x2 - l.x1) * t, l.y1 + (l.y2 - l.y1) * t), l.colour);
        }
    };
    EXPECT_FALSE(table()->bar_row().has_value()) << "no bar at start";
    table()->mark_current(std::nullopt);
    check(window->grab().toImage());

    // The bar spans both cells of its row, behind the frame's lines.
    for (int row : {0, 4, 5}) {
        SCOPED_TRACE(row);
        const QRectF b = PrayerTable::bar_box(row);
        EXPECT_EQ(b, QRectF(960, kRowNameTops[row] - 20, 2550, 285));
        table()->show_bar(row);
        const QImage shot = window->grab().toImage();
        check(shot);
        // Between the columns, right of the names and left of the times.
        EXPECT_EQ(pixel(shot, 2240, b.top() + 30), blue);
        EXPECT_EQ(pixel(shot, 980, b.center().y()), blue);
    }
    table()->show_bar(std::nullopt);
    EXPECT_NE(pixel(window->grab().toImage(), 2240, PrayerTable::bar_box(5).top() + 30), blue);

    // The current prayer's two cells framed in yellow over their lines (the
    // bar of an alert included); the other rows keep their greys.
    const QColor yellow(0xFF, 0xFF, 0);
    for (int row : {0, 3, 5}) {
        SCOPED_TRACE(row);
        table()->mark_current(row);
        table()->show_bar(row);
        const QImage shot = window->grab().toImage();
        const double top = tops[row], bottom = bottoms[row];
        for (const Column& c : {Column{960, 2220, 2205}, Column{2265, 3525, 3510}}) {
            EXPECT_EQ(pixel(shot, c.left, (top + bottom) / 2), yellow);
            EXPECT_EQ(pixel(shot, (c.left + c.right) / 2, top), yellow);
            EXPECT_EQ(pixel(shot, (c.left + c.right) / 2, bottom), yellow);
            EXPECT_EQ(pixel(shot, c.right, (top + bottom) / 2), yellow);
        }
        const int other = row == 0 ? 1 : 0;
        EXPECT_EQ(pixel(shot, 960, (tops[other] + bottoms[other]) / 2), dark);
        EXPECT_EQ(pixel(shot, 2240, top + 30), blue) << "the bar stays";
    }
}

TEST_F(MainWindowLayout, ToolbarTipIconBoxBarAndMenu) {
    const double lefts[4] = {2655, 3105, 3555, 4005};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        forms::PictureButton* b = button(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->left(), lefts[i]);
        EXPECT_EQ(b->top(), 3030);
        EXPECT_EQ(b->width_twips(), 435);
        EXPECT_EQ(b->height_twips(), 285);
        EXPECT_EQ(b->picture_name(), QStringLiteral(":/assets/button%1.png").arg(i));
    }
    Label* tip = get("tip");
    EXPECT_EQ(tip->left(), 2340);
    EXPECT_EQ(tip->top(), 3825);
    EXPECT_EQ(tip->back_colour(), 0x80FFFF);
    EXPECT_TRUE(tip->auto_size());

    auto* icon = get<Picture>("iconPicture");
    EXPECT_EQ(icon->left(), 240);
    EXPECT_EQ(icon->top(), 3825);
    EXPECT_EQ(icon->width_twips(), 510);
    EXPECT_EQ(icon->picture_name(), QStringLiteral(":/assets/icon.png"));

    ASSERT_NE(window->menu(), nullptr);
    EXPECT_EQ(window->menu()->title(), QStringLiteral("&File"));
    EXPECT_EQ(window->menu()->actions(), (QList<QAction*>{window->hide_action(), window->start_at_login_action(),
                                                           window->exit_action(), window->stop_azan_item()}));
    // The call to prayer's stop is there only while it plays.
    EXPECT_FALSE(window->stop_azan_item()->isVisible());
    EXPECT_TRUE(window->stop_azan_button()->isHidden());
    EXPECT_EQ(window->start_at_login_action()->text(), QStringLiteral("&Mula semasa log masuk"));
    EXPECT_TRUE(window->start_at_login_action()->isCheckable());
    EXPECT_EQ(window->hide_action()->text(), QStringLiteral("&Sembunyi"));
    EXPECT_EQ(window->exit_action()->text(), QStringLiteral("&Keluar"));
    EXPECT_EQ(window->visibility(), forms::WindowVisibility::shown);
}

TEST_F(MainWindowLayout, ApplyingColoursChangesEveryTextOfTheFiveGroupsAndNeverTheTip) {
    settings::Settings& s = program->state().store.edit().settings;
    s.tarikh_masa = 0x000011;
    s.tajuk = 0x002200;
    s.label = 0x330000;
    s.mesej = 0x440044;
    s.bayang = 0x005555;
    Label* tip = get("tip");
    const int32_t tip_colour = tip->fore_colour();
    window->apply_colours();

    std::map<QString, int32_t> want = {
        {"titleLabel", s.tarikh_masa}, {"dateLabel", s.tarikh_masa}, {"clockLabel", s.tarikh_masa},
        {"locationLabel", s.tajuk},
    };
    for (int i = 0; i < 6; ++i) want[row_key(i) + "Name"] = want[row_key(i) + "Time"] = s.label;
    want["imsakLabel"] = want["countdownLabel"] = s.label;
    want["dateLineLabel"] = s.tajuk;
    int texts = 0;
    for (ShadowLabel* l : window->findChildren<ShadowLabel*>()) {
        SCOPED_TRACE(l->objectName().toStdString());
        ASSERT_TRUE(want.count(l->objectName())) << "a text outside the groups";
        EXPECT_EQ(l->fore_colour(), want[l->objectName()]);
        EXPECT_EQ(l->shadow_colour(), s.bayang);
        want.erase(l->objectName());
        ++texts;
    }
    EXPECT_EQ(texts, 19) << "nineteen texts and their shadows";
    EXPECT_TRUE(want.empty());
    EXPECT_EQ(marquee()->fore_colour(), s.mesej);
    EXPECT_EQ(tip->fore_colour(), tip_colour);
}

TEST_F(MainWindowLayout, TheBackgroundFillsTheClientAreaWithTheChosenPicture) {
    auto* image = get<Picture>("background");
    const QRect client = window->rect();
    EXPECT_EQ(image->left(), 0);
    EXPECT_EQ(image->top(), 0);
    EXPECT_TRUE(image->geometry().contains(client)) << "no uncovered margin";
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        program->state().store.edit().settings.latar_belakang = static_cast<int16_t>(n);
        window->set_background();
        EXPECT_EQ(image->picture_name(), QStringLiteral(":/assets/latar%1.jpg").arg(n));
        EXPECT_TRUE(image->has_picture());
    }
}

// The background keeps only its scaled copy; at another size it reads the
// picture again rather than stretching that copy or drawing nothing.
TEST_F(MainWindowLayout, TheBackgroundIsScaledFromThePictureAtEverySize) {
    auto* image = get<Picture>("background");
    for (const QSize size : {image->size(), image->size() * 2, QSize(40, 30)}) {
        SCOPED_TRACE(size.width());
        image->resize(size);
        const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage want = QImage(image->picture_name())
                                .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), size);
        EXPECT_EQ(drawn, want);
    }
}

}  // namespace
