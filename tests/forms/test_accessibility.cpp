// The windows as a screen reader reads them, offscreen: Qt's accessibility
// tree of each window, walked from the window down. Every control a user
// sees is in it with a name (or is a container of named ones), nothing that
// only decorates is, the main window reads its texts in their order, and the
// toolbar's pictures are buttons that a screen reader can press.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "form_test.h"
#include "forms/accessibility.h"
#include "forms/alert_notice.h"
#include "forms/alerts_dialog.h"
#include "forms/settings_dialog.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/intro.h"
#include "forms/msg.h"
#include "forms/program.h"
#include "settings/preferences.h"

// Failures read as text.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '\n';
    for (const QString& s : l) *os << "  " << s.toStdString() << '\n';
}

namespace {

using namespace form_test;

QString describe(QAccessibleInterface* i) {
    const QObject* o = i->object();
    return QStringLiteral("%1 \"%2\" (role %3)")
        .arg(o ? o->objectName() : QStringLiteral("?"), i->text(QAccessible::Name))
        .arg(static_cast<int>(i->role()));
}

/// Roles of the objects that only hold others; they need no name of their own.
bool is_container(QAccessible::Role r) {
    return r == QAccessible::Client || r == QAccessible::Grouping || r == QAccessible::Border ||
           r == QAccessible::Pane;
}

/// The tree below `root` in reading order, what is out of sight left out.
std::vector<QAccessibleInterface*> tree(QAccessibleInterface* root) {
    std::vector<QAccessibleInterface*> out;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* i) {
        for (int k = 0; k < i->childCount(); ++k) {
            QAccessibleInterface* c = i->child(k);
            if (!c || c->state().invisible) continue;
            out.push_back(c);
            walk(c);
        }
    };
    walk(root);
    return out;
}

/// What a screen reader would miss in `window`, one line each: an object
/// without a name, a control a user sees that is not in the tree, a
/// decoration that is.
QStringList faults(QWidget* window) {
    QStringList out;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) return {QStringLiteral("no interface")};
    if (root->text(QAccessible::Name).isEmpty()) out << QStringLiteral("the window has no name");
    const std::vector<QAccessibleInterface*> nodes = tree(root);
    std::set<const QObject*> listed;
    for (QAccessibleInterface* i : nodes) {
        listed.insert(i->object());
        auto* w = qobject_cast<QWidget*>(i->object());
        if (w && forms::is_decorative(w)) out << QStringLiteral("decoration in the tree: ") + describe(i);
        // A list on Linux reads as its entry; the name set on it is the
        // one other platforms read.
        const bool named = !i->text(QAccessible::Name).trimmed().isEmpty() || (w && !w->accessibleName().isEmpty());
        if (!named && !(is_container(i->role()) && i->childCount() > 0))
            out << QStringLiteral("no name: ") + describe(i);
    }
    // Whatever a user sees inside a container of the tree is in the tree too,
    // unless it only decorates.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window)) continue;
        QWidget* parent = w->parentWidget();
        QAccessibleInterface* p = QAccessible::queryAccessibleInterface(parent);
        const bool in_container = parent == window || (listed.count(parent) && p && is_container(p->role()));
        if (in_container && !listed.count(w) && !forms::is_decorative(w))
            out << QStringLiteral("not in the tree: ") + w->objectName() + QStringLiteral(" (") +
                       QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
    }
    return out;
}

class Accessibility : public FormTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(load_main_window());
    }

    /// The names of the main window's objects in reading order.
    QStringList names() {
        QStringList out;
        for (QAccessibleInterface* i : tree(QAccessible::queryAccessibleInterface(window)))
            out << i->text(QAccessible::Name);
        return out;
    }
    QAccessibleInterface* button_interface(int i) { return QAccessible::queryAccessibleInterface(button(i)); }
};

TEST_F(Accessibility, EveryWindowNamesWhatItShowsAndLeavesOutItsDecoration) {
    struct Case {
        const char* window;
        std::function<QWidget*()> open;
    };
    std::unique_ptr<forms::SettingsDialog> config;
    std::unique_ptr<forms::AlertsDialog> alerts;
    const Case cases[] = {
        {"main window", [&]() -> QWidget* { return window; }},
        {"main window while the call to prayer plays", [&]() -> QWidget* {
             program->notice().begin(QStringLiteral("Zohor"), QStringLiteral("13:13"),
                                     QStringLiteral("Kuala Lumpur"), true);
             EXPECT_TRUE(get<QWidget>(QStringLiteral("stopAzanButton"))->isVisible());
             return window;
         }},
        {"credits", [&]() -> QWidget* {
             program->show_intro();
             return program->intro();
         }},
        {"banner", [&]() -> QWidget* {
             program->state().alert_name = "Zohor";
             program->show_msg();
             return program->msg();
         }},
        {"settings dialog", [&]() -> QWidget* {
             config = std::make_unique<forms::SettingsDialog>(*program, window);
             config->show();
             return config.get();
         }},
        {"alerts of each prayer", [&]() -> QWidget* {
             alerts = std::make_unique<forms::AlertsDialog>(*program, program->state().store.prefs().alerts,
                                                            settings::Azan, nullptr);
             alerts->show();
             return alerts.get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        QWidget* w = c.open();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(faults(w), QStringList());
    }
}

TEST_F(Accessibility, TheMainWindowReadsItsTextsInOrderAndEachOnce) {
    QStringList want = {QStringLiteral("Waktu Solat"), window_text("dateLabel")->caption(), window_text("clockLabel")->caption(),
                        window_text("locationLabel")->caption(), QStringLiteral("Jadual waktu solat")};
    for (int i = 0; i < 6; ++i) want << prayer_name(i)->caption() << prayer_time(i)->caption();
    // Today at a glance (Imsak only in Ramadan): the date line as one line.
    want << QStringLiteral("Zohor dalam 4 jam 13 minit")
         << QString::fromUtf8("Ahad, 20 Disember 2026 \u00B7 10 Rejab 1448");
    want << marquee()->caption();
    want << QStringLiteral("Tetapan") << QStringLiteral("Bantuan") << QStringLiteral("Sembunyi")
         << QStringLiteral("Keluar");
    EXPECT_EQ(names(), want);
    // What the window shows, not a placeholder: the clock's date, the rows' times.
    EXPECT_EQ(want[1], QStringLiteral("20/12/2026"));
    EXPECT_EQ(want[5], QStringLiteral("SUBUH"));
    EXPECT_NE(want[6], QStringLiteral("0:00"));
    EXPECT_EQ(want[15], QStringLiteral("ISYAK"));
    // The prayer whose time it is says so (at nine in the morning, SYURUK's
    // time has come), and no other row does.
    for (int i = 0; i < 6; ++i) {
        const QString now = i == 1 ? QStringLiteral("Waktu sekarang") : QString();
        for (forms::ShadowLabel* l : {prayer_name(i), prayer_time(i)})
            EXPECT_EQ(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Description), now) << i;
    }
    // A text and its shadow are one object, read as one static text.
    QAccessibleInterface* date = QAccessible::queryAccessibleInterface(window_text("dateLabel"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->role(), QAccessible::StaticText);
    EXPECT_EQ(date->text(QAccessible::Description), QStringLiteral("Tarikh"));

    // A caption changed is read at once (the clock, the message).
    marquee()->set_caption(QStringLiteral("Mesej baharu"));
    EXPECT_TRUE(names().contains(QStringLiteral("Mesej baharu")));
    window_text("clockLabel")->set_caption(QStringLiteral("01:02:03PM"));
    EXPECT_TRUE(names().contains(QStringLiteral("01:02:03PM")));
}

TEST_F(Accessibility, AToolbarButtonIsPressedFromTheEventLoopAfterTheScreenReaderHasItsAnswer) {
    struct Case {
        int button;
        const char* name;
        std::function<bool()> done;
    };
    int config_runs = 0;
    const Case cases[] = {
        {0, "Tetapan", [&] { return config_runs == 1; }},
        {1, "Bantuan", [&] { return program->intro() != nullptr && program->intro()->isVisible(); }},
        {2, "Sembunyi", [&] { return program->main_window() && program->main_window()->is_hidden(); }},
        {3, "Keluar", [&] {
             flush_deletes();
             return program->main_window() == nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        config_runs = 0;
        program->config_runner = [&] { ++config_runs; };
        QAccessibleInterface* b = button_interface(c.button);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->role(), QAccessible::Button);
        EXPECT_EQ(b->text(QAccessible::Name), QString::fromLatin1(c.name));
        QAccessibleActionInterface* actions = b->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The settings dialog runs as long as the user likes: were the press
        // to run it at once, the screen reader would wait for its answer.
        EXPECT_FALSE(c.done()) << "pressed before the answer";
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.done());
    }
}

TEST_F(Accessibility, TheToolbarsNamesFollowALanguageChosenWhileTheWindowIsOpen) {
    // One word of another language, as a translation installed at run time gives it.
    struct OneWord final : QTranslator {
        QString translate(const char* context, const char* source, const char*, int) const override {
            return QLatin1String(context) == QLatin1String("forms::MainWindow") && QLatin1String(source) == QLatin1String("Tetapan")
                       ? QStringLiteral("Settings")
                       : QString();
        }
        bool isEmpty() const override { return false; }
    } english;
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    QCoreApplication::processEvents();
    EXPECT_EQ(button_interface(0)->text(QAccessible::Name), QStringLiteral("Settings"));
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    EXPECT_EQ(button_interface(0)->text(QAccessible::Name), QStringLiteral("Tetapan"));
}

}  // namespace
