// The settings dialog offscreen, with the fake desktop: how it fills and lays
// itself out, its labels, the picks, stepping, swatches and options, the
// qibla and the method's meaning, and what OK and cancel do to the settings
// record, the main window and the settings files.
#include "forms/settings_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QImage>
#include <QSpinBox>
#include <QAbstractItemView>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "form_test.h"
#include "forms/main_window.h"
#include "forms/program.h"
#include "forms/waktu_today.h"
#include "fakes/fake_shell.h"
#include "hisab/qibla.h"
#include "hisab/times.h"
#include "platform/language.h"
#include "rasmi/esolat.h"
#include "rasmi/store.h"
#ifdef Q_OS_UNIX
#include "fakes/file_size_limit.h"
#endif
#include "settings/config_file.h"
#include "settings/preferences.h"
#include "settings/settings.h"

namespace {

// Sets the record's location to four coordinate texts, as a file holds them.
void set_coord_texts(settings::Settings& s, const std::array<std::string, 4>& texts) {
    // Texts that make no place give an empty optional, and the assertion leaves this helper before
    // it is dereferenced. It ends the helper alone: the calling test runs on, marked as failed,
    // with the record's coordinates as they were.
    const std::optional<settings::CoordNumbers> n = settings::coord_numbers(texts[0], texts[1], texts[2], texts[3]);
    ASSERT_TRUE(n) << "not a place";
    settings::set_coords(s, *n, texts);
}

// The record's coordinates as the dialog shows them and the file writes them.
std::vector<std::string> shown_coords(const settings::Settings& s) {
    using settings::CoordPart;
    // The order is latitude degrees and minutes, then longitude degrees and minutes, the same as
    // in set_coord_texts and boxes(), so the lists can be compared place by place.
    std::vector<std::string> out;
    for (const CoordPart p : {CoordPart::latd, CoordPart::latm, CoordPart::longd, CoordPart::longm})
        out.push_back(settings::coord_shown(s, p));
    return out;
}

#ifdef Q_OS_UNIX
using fakes::FileSizeLimit;
#endif

using namespace form_test;
using forms::SettingsDialog;
using forms::ColourSwatch;
using Swatch = forms::SettingsDialog::Swatch;

// The end of the location title under the clock's own method: "Bagi " and the town come before it,
// as in "Bagi Johor Baharu dan kawasan...". Under JAKIM the title ends with the state and the zone
// instead. The blank at the start belongs to it, since the town's own blanks are trimmed off.
const char* const kTitleTail = " dan kawasan yang sewaktu dengannya";

// Gives each test a loaded main window over a temporary folder and a fake shell that records
// calls. Tests put a SettingsDialog on the stack, drive it through its controls and by calling its
// slots directly, and then look in three places: the record through s(), the main window through
// title() and marquee(), and the files in the folder.
class SettingsDialogTest : public FormTest {
protected:
    // tetapan.ini has to be there before the main window loads, or the method would be a new
    // user's. The call log is emptied last, so that what the start-up did does not count in a
    // test. Each step is wrapped because a failed ASSERT in a helper returns from that helper
    // only.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        // A user of the clock's own method (a new user would start with JAKIM's).
        ASSERT_NO_FATAL_FAILURE(write(prefs_path(), kOwnMethod));
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        shell.clear_calls();
    }

    /// tetapan.ini as the fixture starts with it.
    static constexpr const char* kOwnMethod = "[waktu]\nkaedah=asal\n";
    // A reference into the store's own record. An assignment such as s().bandar = "Keluang "
    // changes at once what the next dialog opens on, with no OK and no file involved.
    settings::Settings& s() { return program->state().store.edit().settings; }
    // The state and town the dialog last stood on. It belongs to the program's state and not to a
    // dialog, so it carries over from one opening to the next within a test; tests with several
    // cases set it back to {} first.
    gazetteer::Selection& sel() { return program->state().selection; }
    QString ini_path() const { return QDir(dir.path()).filePath("vorel.ini"); }
    QString prefs_path() const { return QDir(dir.path()).filePath("tetapan.ini"); }
    // WriteOnly empties a file that is already there, so the bytes given become its whole content,
    // and they are on disk when the QFile goes out of scope. The ASSERTs need a void function and
    // end only this one.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    /// A control of the dialog, wherever it lies inside it.
    template <class T>
    static T* child(SettingsDialog& d, const char* name) {
        return get<T>(&d, QString::fromLatin1(name), Qt::FindChildrenRecursively);
    }
    static QComboBox* negeri(SettingsDialog& d) { return child<QComboBox>(d, "negeri"); }
    static QComboBox* bandar(SettingsDialog& d) { return child<QComboBox>(d, "bandar"); }
    /// The background the preview shows, and the one it shows for picture `n`.
    static QImage preview(SettingsDialog& d) { return child<QLabel>(d, "latar_belakang")->pixmap().toImage(); }
    // Takes the expected picture from a second dialog that opens with picture n in the record. The
    // dialog has read the number by the end of its constructor, so the old one can go back before
    // the preview is taken; left at n, it would upset the tests that check the record's own
    // picture afterwards.
    QImage background(int16_t n) {
        const int16_t was = s().latar_belakang;
        s().latar_belakang = n;
        SettingsDialog d(*program, window);
        s().latar_belakang = was;
        return preview(d);
    }
    static QString text(SettingsDialog& d, const char* box) { return child<QLineEdit>(d, box)->text(); }
    static std::vector<QString> boxes(SettingsDialog& d) {
        return {text(d, "latd"), text(d, "latm"), text(d, "longd"), text(d, "longm")};
    }
    // The boxes change one after another, so whatever follows their textChanged signal sees mixed
    // coordinates on the way; tests look only after the fourth. v must hold four texts, as the
    // index is not checked.
    static void set_boxes(SettingsDialog& d, const std::vector<QString>& v) {
        const char* names[] = {"latd", "latm", "longd", "longm"};
        for (int i = 0; i < 4; ++i) child<QLineEdit>(d, names[i])->setText(v[static_cast<size_t>(i)]);
    }
    // A pick as the user makes it: the entry becomes current, then the click.
    static void pick_negeri(SettingsDialog& d, int i) {
        // setCurrentIndex does not emit activated, which QComboBox keeps for the user's own
        // choice. The slot is therefore called by hand, after the entry is current, because it
        // works from the entry the list stands on.
        negeri(d)->setCurrentIndex(i);
        d.negeri_picked();
    }
    // i counts within the towns of the state now listed, so a state pick has to come first when
    // another state is meant: 4 is Keluang after pick_negeri(d, 0), but a different town after
    // pick_negeri(d, 1).
    static void pick_bandar(SettingsDialog& d, int i) {
        bandar(d)->setCurrentIndex(i);
        d.bandar_picked();
    }

    // The main window's location title. get() looks among the main window's
    // own controls only: the dialog, its child, has labels of the same names.
    QString title() { return window_text("locationLabel")->caption(); }

    // The texts of the message boxes since the last clear_calls(), oldest first. A test that loops
    // over cases has to clear the log in each round, or it counts the boxes of the rounds before.
    std::vector<QString> messages() const {
        std::vector<QString> m;
        for (const auto& c : shell.calls)
            if (c.op == "message_box") m.push_back(c.text);
        return m;
    }
    QByteArray file_bytes() const {
        QFile f(ini_path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray file_line(int n) const {  // 1-based, without its CR LF
        const QList<QByteArray> lines = file_bytes().split('\n');
        if (n > lines.size()) return {};
        QByteArray l = lines[n - 1];
        if (l.endsWith('\r')) l.chop(1);
        return l;
    }
};

// Records how the dialog closed: nothing while it is open.
struct Closing {
    // The lambda keeps the address of this object, so a Closing must stay where it was built:
    // build it right after the dialog, and do not copy or return it.
    explicit Closing(SettingsDialog& d) {
        QObject::connect(&d, &QDialog::finished, [this](int r) { result = r; });
    }
    // Optional and not a plain int, because QDialog::Rejected is 0: a number starting at 0 would
    // make an open dialog look like a cancelled one.
    std::optional<int> result;
};

// ---- Opening --------------------------------------------------------------------

struct OpeningCase {
    const char* name;
    std::string negeri, bandar, latd, latm, longd, longm;
    // The town index an earlier opening left behind. It decides the town only when the record's
    // town is not in the state's list.
    int16_t select_bandar_before;
    int negeri_index;
    int bandar_index;  // -1: none selected
    QString bandar_text;
    // Latitude degrees and minutes, then longitude degrees and minutes. Texts with a leading
    // blank, such as " 3", come from a gazetteer row; the last case expects the record's own
    // texts.
    std::vector<QString> boxes;
    int bandar_count;
};

// Three ways to a town are checked. A name found in the list wins and brings its row's
// coordinates. A name not found gives the entry at select_bandar, so "Kampung Baru" with 4 opens
// on Keluang. An index past the list, 5 where there are 3 towns, selects none and leaves the
// record's coordinates in the boxes.
TEST_F(SettingsDialogTest, OpensOnTheStateAndTownItFinds) {
    const std::vector<OpeningCase> cases = {
        {"gazetteer town: its texts, blanks kept, replace the numbers",
         "W. Persekutuan", "Kuala Lumpur", "3", "9", "101", "42", 0,
         13, 0, "Kuala Lumpur", {" 3", " 9", " 101", " 42"}, 3},
        {"names in any letter case, trailing blank counts",
         "kedah", "JITRA ", "1", "1", "1", "1", 0,
         1, 3, "Jitra ", {" 5", " 48", " 100", " 1"}, 8},
        {"typed town of a known state: the town at select_bandar (first of the run)",
         "Johor", "Kampung Baru", "1", "30", "103", "40", 0,
         0, 0, "Batu Pahat", {" 2", " 16", " 103", " 32"}, 13},
        {"typed town: select_bandar from an earlier opening",
         "Johor", "Kampung Baru", "1", "30", "103", "40", 4,
         0, 4, "Keluang ", {" 2", " 2", " 103", " 19"}, 13},
        {"unknown state: Johor and its first town",
         "Narnia", "Cair Paravel", "1", "30", "103", "40", 0,
         0, 0, "Batu Pahat", {" 2", " 16", " 103", " 32"}, 13},
        {"select_bandar beyond the list: no town, the record's coordinates",
         "W. Persekutuan", "Presint 9", "2", " 55", "101", "41", 5,
         13, -1, "", {"2", " 55", "101", "41"}, 3},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        s().negeri = c.negeri;
        s().bandar = c.bandar;
        set_coord_texts(s(), {c.latd, c.latm, c.longd, c.longm});
        sel() = {};
        // Opening a dialog stores its state and town in the selection. Without this reset a case
        // would start from the town of the case before, and its outcome would depend on the order
        // of the table.
        sel().select_bandar = c.select_bandar_before;
        // A copy, not a reference: it has to keep the old values for the comparison at the end. In
        // the first case the boxes show " 3" while the record goes on showing "3".
        const settings::Settings before = s();

        SettingsDialog d(*program, window);
        EXPECT_EQ(negeri(d)->count(), 14);
        EXPECT_EQ(negeri(d)->currentIndex(), c.negeri_index);
        EXPECT_EQ(negeri(d)->currentText().toStdString(),
                  std::string(gazetteer::negeri_names()[static_cast<size_t>(c.negeri_index)]));
        EXPECT_EQ(bandar(d)->count(), c.bandar_count);
        EXPECT_EQ(bandar(d)->currentIndex(), c.bandar_index);
        EXPECT_EQ(bandar(d)->currentText(), c.bandar_text);
        EXPECT_EQ(boxes(d), c.boxes);
        EXPECT_EQ(s(), before) << "opening changes nothing in the record";
    }
}

TEST_F(SettingsDialogTest, SelectionOutlivesTheDialog) {
    s().negeri = "Johor";
    s().bandar = "Keluang ";
    { SettingsDialog d(*program, window); }
    // The first dialog is already destroyed here, so these numbers can only come from the
    // program's state. Keluang is entry 4 of Johor, counted from 0.
    EXPECT_EQ(sel().select_negeri, 0);
    EXPECT_EQ(sel().select_bandar, 4);

    // A typed town of the same state opens where the last one stood.
    s().bandar = "Kampung Baru";
    SettingsDialog d(*program, window);
    EXPECT_EQ(bandar(d)->currentText(), "Keluang ");
}

TEST_F(SettingsDialogTest, FillsTheOtherControlsFromTheRecord) {
    // No byte occurs twice in the five colours, so two swatches mixed up or the bytes of one
    // colour in another order would both show.
    s().tajuk = 0x010203;
    s().tarikh_masa = 0x040506;
    s().label = 0x070809;
    s().mesej = 0x0A0B0C;
    s().bayang = 0x0D0E0F;
    s().latar_belakang = 3;
    // 61 characters, well over the 45 that the message box holds.
    s().teks = std::string(60, 'x') + "y";
    SettingsDialog d(*program, window);

    EXPECT_EQ(child<ColourSwatch>(d, "warna_tajuk")->colour(), 0x010203);
    EXPECT_EQ(child<ColourSwatch>(d, "warna_tarikh_masa")->colour(), 0x040506);
    EXPECT_EQ(child<ColourSwatch>(d, "warna_label")->colour(), 0x070809);
    EXPECT_EQ(child<ColourSwatch>(d, "warna_mesej")->colour(), 0x0A0B0C);
    EXPECT_EQ(child<ColourSwatch>(d, "warna_bayang")->colour(), 0x0D0E0F);
    EXPECT_EQ(d.latar_belakang, 3);
    EXPECT_EQ(preview(d), background(3));

    // The message: its first 45 characters, and no room for a 46th.
    QLineEdit* msg = child<QLineEdit>(d, "msg");
    EXPECT_EQ(msg->text(), QString(45, 'x'));
    // Puts the cursor at the end with nothing selected. insert() would replace a selection, and
    // the "z" could then go in without the text getting any longer; this way only the length limit
    // keeps it out.
    msg->end(false);
    msg->insert("z");
    EXPECT_EQ(msg->text().size(), 45);
    // OK takes the message from the box and not from the old record, so the 16 characters that did
    // not fit are gone from the record afterwards.
    d.terima();
    EXPECT_EQ(s().teks, std::string(45, 'x'));
}

TEST_F(SettingsDialogTest, TicksTheOptionOfTheReminderMode) {
    struct Case {
        settings::Peringatan peringatan;
        // The index into the three button names below. With -1 no i can equal it, so all three
        // buttons are expected to be unticked.
        int ticked;  // -1: none
    };
    for (const Case c : {Case{settings::Azan, 0}, Case{settings::Alarm, 1}, Case{settings::Tiada, 2},
                         Case{settings::Peringatan{7}, -1}, Case{settings::Peringatan{-1}, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.peringatan));
        s().peringatan = c.peringatan;
        SettingsDialog d(*program, window);
        const char* names[] = {"peringatan_azan", "peringatan_alarm", "peringatan_tiada"};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(child<QRadioButton>(d, names[i])->isChecked(), i == c.ticked) << names[i];
        // The dialog keeps the mode in a field of its own beside the buttons. That is how 7 or -1,
        // which no button stands for, can come back unchanged through OK.
        EXPECT_EQ(d.peringatan, c.peringatan);
        // A mode no option stands for goes back as it was.
        d.terima();
        EXPECT_EQ(s().peringatan, c.peringatan);
    }
}

// ---- Layout -----------------------------------------------------------------------

TEST_F(SettingsDialogTest, IsAMovableDialogLaidOutByQtCentredOnTheScreen) {
    SettingsDialog d(*program, window);
    EXPECT_FALSE(d.windowFlags() & Qt::FramelessWindowHint) << "a title bar to move it by";
    EXPECT_EQ(d.windowTitle(), "Tetapan");
    EXPECT_TRUE(d.isModal());
    // The widget is compared as well as the call, because other windows may make the same call;
    // only the dialog's own, with the flag false, counts.
    bool hidden_from_task_list = false;
    for (const auto& c : shell.calls)
        if (c.op == "set_task_list_visible" && c.widget == &d && !c.flag) hidden_from_task_list = true;
    EXPECT_TRUE(hidden_from_task_list);
    ASSERT_NE(d.layout(), nullptr);
    // Centred on the fake's 19200 x 15360 twips screen, 1280 x 1024 pixels.
    EXPECT_EQ(d.pos(), QPoint((1280 - d.width()) / 2, (1024 - d.height()) / 2));
    EXPECT_LE(d.height(), 1024);
    // The position above is read before the dialog is shown, so it is the one the dialog gave
    // itself. What follows needs it shown: the layouts have then placed the widgets, and
    // isVisible() is false for every widget of a hidden window.
    d.show();

    // The sections in today's order: 1 beside 2, then 3, then 4 to 8 one
    // under the other, then the method and the look.
    const auto top = [&d](const char* name) { return child<QWidget>(d, name)->mapTo(&d, QPoint(0, 0)); };
    // top() maps each corner into the dialog's own coordinates. The controls lie in different
    // group boxes, and their plain positions count from the corner of their own parent, so they
    // could not be compared.
    EXPECT_LT(top("latar_belakang_group").x(), top("warna_group").x());
    EXPECT_EQ(top("latar_belakang_group").y(), top("warna_group").y());
    const char* down[] = {"warna_group", "peringatan_group", "msg", "negeri", "bandar", "latd", "longd", "kiblat",
                          "kaedah", "kaedah_maksud", "zon", "terima"};
    for (std::size_t i = 1; i < std::size(down); ++i)
        EXPECT_LT(top(down[i - 1]).y(), top(down[i]).y()) << down[i - 1] << " above " << down[i];
    EXPECT_LT(top("kaedah_group").x(), top("paparan_group").x());

    // Each section's widgets side by side or one under another, none over another.
    for (QGroupBox* g : d.findChildren<QGroupBox*>()) {
        // Direct children only: they share their group's coordinates, so their rectangles can be
        // compared. Deeper ones, such as the line edit inside a list, lie over their parent by
        // nature. Widgets that merely touch do not intersect, and the hidden ones are left out
        // because they take no room.
        const QList<QWidget*> w = g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : w)
            for (QWidget* b : w)
                if (a != b && a->isVisible() && b->isVisible())
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << a->objectName().toStdString() << " over " << b->objectName().toStdString();
    }

    // The captions, in Malay.
    struct Caption {
        const char* name;
        const char* text;
    };
    for (const Caption c : {Caption{"latar_belakang_group", "1. Latar Belakang"},
                            Caption{"warna_group", "2. Warna teks"},
                            Caption{"peringatan_group", "3.  Peringatan Solat"}}) {
        EXPECT_EQ(child<QGroupBox>(d, c.name)->title(), c.text) << c.name;
    }
    // text() gives the ampersand back with the caption; on screen it is the underline of the Alt
    // shortcut. A changed shortcut letter therefore fails here too.
    for (const Caption c : {Caption{"peringatan_azan", "Azan"}, Caption{"peringatan_alarm", "Alarm"},
                            Caption{"peringatan_tiada", "Tiada"}, Caption{"terima", "&Terima"},
                            Caption{"batal", "&Batal"}, Caption{"imsak_setiap_hari", "&Imsak setiap hari"}}) {
        EXPECT_EQ(child<QAbstractButton>(d, c.name)->text(), c.text) << c.name;
    }
    EXPECT_EQ(child<QLabel>(d, "latd_arah")->text(), "U");
    EXPECT_EQ(child<QLabel>(d, "longd_arah")->text(), "T");
    EXPECT_EQ(child<QLineEdit>(d, "msg")->maxLength(), 45);
    EXPECT_FALSE(child<QPushButton>(d, "terima")->isDefault()) << "Enter in a box closes nothing";
}

TEST_F(SettingsDialogTest, EveryInputHasAVisibleLabelOfItsOwnAndAName) {
    SettingsDialog d(*program, window);
    d.show();
    struct Buddy {
        const char* input;
        const char* label;
    };
    // A label is found by the name of its input with "_label" added, so latd's is latd_label. The
    // labels of the two minute boxes are just the prime sign. Where a text has an ampersand, Alt
    // with that letter moves the focus to the buddy, which is why the right buddy matters.
    const Buddy buddies[] = {
        {"warna_tajuk", "Tajuk"},          {"warna_tarikh_masa", "Tarikh/Masa"},
        {"warna_label", "Label"},          {"warna_mesej", "Mesej"},
        {"warna_bayang", "Bayang"},        {"msg", "4. Mesej"},
        {"negeri", "5. Negeri"},           {"bandar", "6. Bandar"},
        {"latd", "7. Latitud"},            {"latm", "\u2032"},
        {"longd", "8. Longitud"},          {"longm", "\u2032"},
        {"kaedah", "&Kaedah"},             {"zon", "&Zon"},
        {"bahasa", "Ba&hasa"},             {"format_masa", "&Format masa"},
        {"koreksi_hijri", "&Pelarasan tarikh Hijri"},
    };
    for (const Buddy& b : buddies) {
        SCOPED_TRACE(b.input);
        auto* input = child<QWidget>(d, b.input);
        const std::string label_name = std::string(b.input) + "_label";
        auto* label = child<QLabel>(d, label_name.c_str());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->buddy(), input);
        EXPECT_EQ(label->text(), QString::fromUtf8(b.label));
        EXPECT_TRUE(label->isVisible());
    }
    // Every input a screen reader meets says what it is.
    const QList<QWidget*> all = d.findChildren<QWidget*>();
    int inputs = 0;
    for (QWidget* w : all) {
        if (!(qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
              qobject_cast<QAbstractSpinBox*>(w)))
            continue;
        // A spin box has a line edit inside it, which is skipped because the spin box itself
        // carries the name. The line edits inside the editable state and town lists are not
        // skipped: they are checked and counted like any other input.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        ++inputs;
        // A button may go without an accessible name, since its text serves as one. Any other
        // input has nothing to fall back on and must have its own.
        const QString name = w->accessibleName().isEmpty() ? (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text() : QString()) : w->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
    }
    // A lower bound, so that the loop cannot pass by finding few inputs or none. New inputs do not
    // upset it.
    EXPECT_GE(inputs, 25);
}

TEST_F(SettingsDialogTest, ListsAreWideEnoughToReadTheirEntries) {
    // Malay comes twice on purpose: the third round opens the dialog after a change back from
    // English, so widths or texts left from the other language would show.
    for (const settings::Bahasa b : {settings::Bahasa::ms, settings::Bahasa::en, settings::Bahasa::ms}) {
        SCOPED_TRACE(static_cast<int>(b));
        platform::use_language(settings::bahasa_text(b));
        SettingsDialog d(*program, window);
        d.show();
        // A closed list shows the whole of each of its entries.
        for (const char* name : {"kaedah", "bahasa", "format_masa"}) {
            auto* c = child<QComboBox>(d, name);
            // Strictly greater, because the frame and the arrow take some of the width as well.
            for (int i = 0; i < c->count(); ++i)
                EXPECT_GT(c->width(), c->fontMetrics().horizontalAdvance(c->itemText(i))) << name << " " << i;
        }
        // Dropped down, the names of the gazetteer and the zones' areas.
        for (const char* name : {"negeri", "bandar", "zon"}) {
            auto* c = child<QComboBox>(d, name);
            int widest = 0;
            for (int i = 0; i < c->count(); ++i)
                widest = std::max(widest, c->view()->fontMetrics().horizontalAdvance(c->itemText(i)));
            // The opened list has to fit its widest entry, but no more than 640 pixels are asked
            // of it: entries 400 wide need 400, entries 900 wide need 640.
            EXPECT_GE(c->view()->minimumWidth(), std::min(widest, 640)) << name;
        }
        // Every label and button shows its whole text.
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (!(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) || !w->isVisible()) continue;
            // A label that wraps can show its whole text over several lines, so its hint says
            // nothing about the width it needs.
            if (qobject_cast<QLabel*>(w) && qobject_cast<QLabel*>(w)->wordWrap()) continue;
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
        }
    }
    // The language is set by a free function and does not belong to the fixture, so it is put back
    // here. Tests that run later compare Malay texts.
    platform::use_language("ms");
}

// ---- The look of the main window --------------------------------------------------

TEST_F(SettingsDialogTest, TheNewChoicesGoBackOnlyThroughOk) {
    struct Case {
        const char* name;
        settings::FormatMasa format;
        int koreksi;
        bool imsak;
    };
    const Case cases[] = {
        {"24 hours, two days back, Imsak every day", settings::FormatMasa::jam24, -2, true},
        {"12 hours, two days on", settings::FormatMasa::jam12, 2, false},
        {"24 hours, a day on", settings::FormatMasa::jam24, 1, false},
        {"12 hours, none, Imsak every day", settings::FormatMasa::jam12, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since the store's preferences change under OK in the second round below.
        const settings::Preferences before = program->state().store.prefs();
        // Cancel: nothing of it stays, in the record or the file.
        for (const bool ok : {false, true}) {
            // The same edits are made twice, first cancelled and then accepted. Cancel has to come
            // first: after OK the record would hold the new values, and a cancel that wrongly kept
            // them could not be seen.
            SettingsDialog d(*program, window);
            auto* format = child<QComboBox>(d, "format_masa");
            // The entry is found by the value it stands for, so the order of the list does not
            // matter. findData gives -1 for a value that is not there, which would leave the list
            // with no entry.
            format->setCurrentIndex(format->findData(static_cast<int>(c.format)));
            child<QSpinBox>(d, "koreksi_hijri")->setValue(c.koreksi);
            child<QCheckBox>(d, "imsak_setiap_hari")->setChecked(c.imsak);
            ok ? d.terima() : d.batal();
            if (!ok) {
                EXPECT_EQ(program->state().store.prefs(), before);
            }
        }
        const settings::Preferences& p = program->state().store.prefs();
        EXPECT_EQ(p.format_masa, c.format);
        EXPECT_EQ(p.koreksi_hijri, c.koreksi);
        EXPECT_EQ(p.imsak_setiap_hari, c.imsak);
        // Read back from tetapan.ini itself, so a choice that reached the record but not the file
        // fails here.
        EXPECT_EQ(settings::read_preferences(prefs_path().toStdString()).prefs, p);
        // The next opening shows them.
        SettingsDialog again(*program, window);
        EXPECT_EQ(child<QComboBox>(again, "format_masa")->currentData().toInt(), static_cast<int>(c.format));
        EXPECT_EQ(child<QSpinBox>(again, "koreksi_hijri")->value(), c.koreksi);
        EXPECT_EQ(child<QCheckBox>(again, "imsak_setiap_hari")->isChecked(), c.imsak);
    }
}

TEST_F(SettingsDialogTest, TheHijriCorrectionStaysWithinTwoDaysEitherWay) {
    SettingsDialog d(*program, window);
    auto* koreksi = child<QSpinBox>(d, "koreksi_hijri");
    EXPECT_EQ(koreksi->value(), 0);
    EXPECT_EQ(child<QComboBox>(d, "format_masa")->currentText(), "12 jam") << "12 hours by default";
    EXPECT_EQ(child<QComboBox>(d, "format_masa")->itemText(1), "24 jam");
    // One step beyond each end and values further out. setValue pulls a number into the box's
    // range, so -5 and -3 become -2, and 3 and 9 become 2.
    for (const int typed : {-5, -3, 3, 9}) {
        koreksi->setValue(typed);
        EXPECT_EQ(koreksi->value(), typed < 0 ? -2 : 2) << typed;
    }
    // text() includes the suffix that the user sees, while value() gives the bare number. The 2 is
    // left from the last value set, 9.
    EXPECT_EQ(koreksi->text(), "2 hari");
}

// ---- The qibla and the method's meaning ----------------------------------------------

TEST_F(SettingsDialogTest, TheQiblaIsShownForTheCoordinatesOrTheZoneAndNoneForABadOne) {
    const auto kiblat = [](SettingsDialog& d) { return child<QLabel>(d, "kiblat")->text(); };
    // Works out the expected text with hisab, so the cases check that the dialog passes on the
    // right coordinates; the 292 degrees just below is the one figure written out. Both optionals
    // are dereferenced unchecked, so the arguments must form a real place.
    const auto qibla_at = [](int a, int b, int c, int e) {
        return "Kiblat " + QString::fromStdString(hisab::qibla_text(*hisab::qibla_deg(*hisab::Place::from_dm(a, b, c, e))));
    };
    SettingsDialog d(*program, window);
    // Kuala Lumpur, 3° 9′ N 101° 42′ E.
    EXPECT_TRUE(kiblat(d).startsWith(QString::fromUtf8("Kiblat 292\u00B0 "))) << kiblat(d).toStdString();
    EXPECT_EQ(kiblat(d), qibla_at(3, 9, 101, 42));
    EXPECT_EQ(child<QLabel>(d, "kiblat")->accessibleName(), kiblat(d));

    struct Case {
        const char* name;
        std::vector<QString> boxes;
        bool shown;
    };
    // Most rows that show nothing have one bad box, but 180 degrees and 1 minute are each within
    // their own range and only together go too far. The last row puts good coordinates back, so
    // that the label is seen to recover after the bad ones.
    const std::vector<Case> cases = {
        {"Kota Kinabalu", {"5", "59", "116", "4"}, true},
        {"letters", {"abc", "9", "101", "42"}, false},
        {"empty minutes", {"3", "", "101", "42"}, false},
        {"latitude 91", {"91", "0", "101", "42"}, false},
        {"a minute past 180 degrees", {"3", "9", "180", "1"}, false},
        {"minutes of 60", {"3", "60", "101", "42"}, false},
        {"Kuala Lumpur again", {" 3", " 9", " 101", " 42"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_boxes(d, c.boxes);
        if (c.shown) {
            // The boxes may hold the gazetteer's leading blanks, and they are trimmed so that "
            // 101" counts as 101.
            EXPECT_EQ(kiblat(d), qibla_at(c.boxes[0].trimmed().toInt(), c.boxes[1].trimmed().toInt(),
                                          c.boxes[2].trimmed().toInt(), c.boxes[3].trimmed().toInt()));
        } else {
            // Only the degree sign has to be gone. The label is free to say something else for
            // coordinates it cannot use, but it must not show a direction, on screen or to a
            // screen reader.
            EXPECT_FALSE(kiblat(d).contains(QChar(0x00B0))) << kiblat(d).toStdString();
            EXPECT_FALSE(child<QLabel>(d, "kiblat")->accessibleName().contains(QChar(0x00B0)));
        }
    }
    // A town picked: its coordinates' qibla.
    pick_negeri(d, 1);  // Kedah
    pick_bandar(d, 0);  // Alor Setar
    // The pick alone has filled the boxes, and the label has followed them without a further call.
    EXPECT_EQ(boxes(d), (std::vector<QString>{" 5", " 48", " 100", " 1"}));
    EXPECT_EQ(kiblat(d), qibla_at(5, 48, 100, 1));

    // JAKIM: the zone's first reference point, the town's own zone or one picked.
    pick_negeri(d, 13);
    pick_bandar(d, 0);  // Kuala Lumpur
    child<QComboBox>(d, "kaedah")->setCurrentIndex(1);
    d.kaedah_picked();
    // The day the fake clock stands at. qibla_deg gets an empty first argument below, so the
    // expected direction depends on the zone and this day and not on the four boxes.
    const hisab::Date day{2026, 12, 20};
    const auto zone_qibla = [&](const char* zone) {
        return "Kiblat " + QString::fromStdString(hisab::qibla_text(*hisab::qibla_deg({}, {hisab::Kaedah::jakim, zone}, day)));
    };
    EXPECT_EQ(kiblat(d), zone_qibla("WLY01"));
    auto* zon = child<QComboBox>(d, "zon");
    zon->setCurrentIndex(zon->findData("SBH07"));
    d.zon_picked();
    EXPECT_EQ(kiblat(d), zone_qibla("SBH07"));
    // Makes the check before it worth something: if both zones had the same text, a label that had
    // not moved from WLY01 would pass.
    EXPECT_NE(zone_qibla("SBH07"), zone_qibla("WLY01"));
    set_boxes(d, {"3", "x", "101", "42"});
    EXPECT_FALSE(kiblat(d).contains(QChar(0x00B0))) << "a bad coordinate, even with a zone";
    // Back to the clock's own method: the coordinates' own.
    set_boxes(d, {" 3", " 9", " 101", " 42"});
    child<QComboBox>(d, "kaedah")->setCurrentIndex(0);
    d.kaedah_picked();
    EXPECT_EQ(kiblat(d), qibla_at(3, 9, 101, 42));
}

TEST_F(SettingsDialogTest, TheMethodListSaysWhatTheChoiceMeans) {
    SettingsDialog d(*program, window);
    auto* kaedah = child<QComboBox>(d, "kaedah");
    auto* meaning = child<QLabel>(d, "kaedah_maksud");
    const QString own = meaning->text();
    EXPECT_TRUE(own.contains("10 minit")) << own.toStdString();
    // Goes there and back three times. A text that was added to and not replaced would differ from
    // the first one by the second round at the latest.
    for (int round = 0; round < 3; ++round) {
        kaedah->setCurrentIndex(1);
        d.kaedah_picked();
        EXPECT_TRUE(meaning->text().contains("rasmi JAKIM")) << meaning->text().toStdString();
        EXPECT_EQ(kaedah->accessibleDescription(), meaning->text());
        kaedah->setCurrentIndex(0);
        d.kaedah_picked();
        EXPECT_EQ(meaning->text(), own);
    }
}

// ---- Picks ------------------------------------------------------------------------

TEST_F(SettingsDialogTest, StatePickFillsTownsAndSelectsNone) {
    SettingsDialog d(*program, window);
    pick_negeri(d, 1);  // Kedah
    ASSERT_EQ(bandar(d)->count(), 8);
    EXPECT_EQ(bandar(d)->itemText(0), "Alor Setar");
    EXPECT_EQ(bandar(d)->itemText(7), "Sungai Petani");
    // -1 is "no town", which is not the same as the first town: until one is picked, the boxes
    // still belong to the town from before.
    EXPECT_EQ(bandar(d)->currentIndex(), -1);
    EXPECT_EQ(bandar(d)->currentText(), "");
    EXPECT_EQ(boxes(d), (std::vector<QString>{" 3", " 9", " 101", " 42"})) << "boxes stay";

    // The town pick then splits the row of the state the list holds.
    pick_bandar(d, 6);
    // Entry 6 of Kedah. The row is found from the state the list now shows, while the record still
    // says Kuala Lumpur; looking the state up in the record would give the wrong coordinates or
    // none.
    EXPECT_EQ(boxes(d), (std::vector<QString>{" 6", " 19", " 99", " 51"}));
    EXPECT_EQ(s().bandar, "Kuala Lumpur") << "names wait for OK";
}

TEST_F(SettingsDialogTest, TypingInTheListsPicksNothing) {
    SettingsDialog d(*program, window);
    int picks = 0;
    // activated is the signal for a choice made by the user, so the counter shows whether typing
    // was taken for a pick, even one that left the index where it was.
    QObject::connect(negeri(d), &QComboBox::activated, [&] { ++picks; });
    QObject::connect(bandar(d), &QComboBox::activated, [&] { ++picks; });

    // Text that names an entry exactly, ended with Enter and a lost focus.
    struct Typing {
        QComboBox* combo;
        QString text;
    };
    for (const Typing& t : {Typing{negeri(d), "Kedah"}, Typing{bandar(d), "Labuan "}}) {
        QLineEdit* le = t.combo->lineEdit();
        le->setText(t.text);
        // By default an editable QComboBox answers Enter by adding the text to its list or by
        // moving to the entry that matches. "Kedah" matches an entry exactly, so either would show
        // below in the index, the count or the town list.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(le, &press);
        QApplication::sendEvent(le, &release);
        // Emitted by hand in place of a lost focus, since the dialog is not shown and no real
        // focus moves.
        emit le->editingFinished();
        EXPECT_EQ(t.combo->currentText(), t.text);
    }
    EXPECT_EQ(picks, 0);
    // currentText() is whatever stands in the line edit, "Kedah" here, while the index still
    // points at W. Persekutuan. Code that needs the picked state has to use the index.
    EXPECT_EQ(negeri(d)->currentIndex(), 13);
    EXPECT_EQ(negeri(d)->count(), 14) << "typed text is not added to the list";
    EXPECT_EQ(bandar(d)->count(), 3) << "still W. Persekutuan's towns";
    EXPECT_EQ(bandar(d)->currentIndex(), 0);
    EXPECT_EQ(boxes(d), (std::vector<QString>{" 3", " 9", " 101", " 42"}));
}

TEST_F(SettingsDialogTest, PictureStepsStayWithinOneToThree) {
    struct Case {
        int16_t start;
        bool next;
        int16_t after;
    };
    for (const Case c : {Case{1, false, 1}, Case{2, false, 1}, Case{3, true, 3}, Case{2, true, 3},
                         Case{1, true, 2}}) {
        SCOPED_TRACE(testing::Message() << c.start << (c.next ? " next" : " previous"));
        SettingsDialog d(*program, window);
        // Sets the number only and leaves the preview as it is; the dialog opened on picture 2,
        // the record's. In the case {1, false, 1} the number cannot go lower, yet the step still
        // has to draw the preview again for it to equal background(1).
        d.latar_belakang = c.start;
        c.next ? d.next_background() : d.previous_background();
        EXPECT_EQ(d.latar_belakang, c.after);
        EXPECT_EQ(preview(d), background(c.after)) << "the preview shows the picture again";
    }
    // Three pictures, each its own.
    EXPECT_FALSE(background(1).isNull());
    EXPECT_NE(background(1), background(2));
    EXPECT_NE(background(2), background(3));
    EXPECT_NE(background(1), background(3));
    // The arrows step through their buttons too.
    SettingsDialog d(*program, window);
    // The record opens the dialog on 2, so one step forward gives 3 and two steps back give 1.
    child<QPushButton>(d, "latar_seterusnya")->click();
    EXPECT_EQ(d.latar_belakang, 3);
    child<QPushButton>(d, "latar_sebelumnya")->click();
    child<QPushButton>(d, "latar_sebelumnya")->click();
    EXPECT_EQ(d.latar_belakang, 1);
    EXPECT_EQ(s().latar_belakang, 2) << "the background changes only on OK";
}

TEST_F(SettingsDialogTest, SwatchTakesTheChosenColourAndKeepsItsOwnOnCancel) {
    SettingsDialog d(*program, window);
    auto* tajuk = child<ColourSwatch>(d, "warna_tajuk");
    // The fake chooser uses up one answer for each call, and nullopt stands for a cancelled one.
    // The third call below finds no answer left, which counts as cancelled too.
    shell.colour_answers = {0x123456, std::nullopt};
    d.choose_colour(Swatch::tajuk);
    EXPECT_EQ(tajuk->colour(), 0x123456);
    d.choose_colour(Swatch::tajuk);  // cancelled
    EXPECT_EQ(tajuk->colour(), 0x123456);
    auto* bayang = child<ColourSwatch>(d, "warna_bayang");
    bayang->set_colour(0x00FF00);
    // The swatch must keep the green it has, not fall back to the 0x123456 that was last chosen
    // for another swatch.
    d.choose_colour(Swatch::bayang);  // cancelled before any choice for this swatch
    EXPECT_EQ(bayang->colour(), 0x00FF00);
    EXPECT_EQ(shell.count("choose_colour"), 3);
    EXPECT_EQ(s().tajuk, 16777088) << "nothing taken before OK";
}

TEST_F(SettingsDialogTest, ChooserOpensAtBlackEachOpeningThenAtTheColourLastChosen) {
    // The fake shell records the colour each chooser opened at as a decimal number in the call's
    // text.
    auto opened_at = [this] {
        std::vector<QString> v;
        for (const auto& c : shell.calls)
            if (c.op == "choose_colour") v.push_back(c.text);
        return v;
    };
    {
        SettingsDialog d(*program, window);
        // The calls open at 0, then at 0x123456 after the first choice, again at 0x123456 because
        // the cancel changed nothing, and then at 0x00FF00. The last colour belongs to the dialog
        // as a whole: each call is for a different swatch.
        shell.colour_answers = {0x123456, std::nullopt, 0x00FF00};
        d.choose_colour(Swatch::tajuk);
        d.choose_colour(Swatch::tarikh_masa);  // cancelled
        d.choose_colour(Swatch::label);
        d.choose_colour(Swatch::mesej);
    }
    EXPECT_EQ(opened_at(), (std::vector<QString>{"0", QString::number(0x123456),
                                                 QString::number(0x123456), QString::number(0x00FF00)}));
    // opened_at() reads the whole log, so the four calls above have to go before the next opening
    // is looked at.
    shell.clear_calls();
    SettingsDialog again(*program, window);
    again.choose_colour(Swatch::tajuk);
    EXPECT_EQ(opened_at(), std::vector<QString>{"0"}) << "black again at the next opening";
}

TEST_F(SettingsDialogTest, EnterPressesTheFocusedButtonAndNothingElse) {
    SettingsDialog d(*program, window);
    Closing closing(d);
    // The dialog has to be visible and active for setFocus to take effect. enter_on makes sure
    // that the focus did arrive before it sends the key.
    d.show();
    QApplication::setActiveWindow(&d);
    auto enter_on = [&d](QWidget* w) {
        w->setFocus();
        ASSERT_EQ(d.focusWidget(), w);
        // A line edit lets Enter pass on to its dialog, and a QDialog then clicks its default
        // button if it has one. That is how Enter in a box could close the dialog.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &enter);
    };
    enter_on(child<QLineEdit>(d, "latd"));
    EXPECT_FALSE(closing.result.has_value()) << "Enter in a box closes nothing";
    enter_on(child<QPushButton>(d, "batal"));
    ASSERT_TRUE(closing.result.has_value());
    EXPECT_EQ(*closing.result, QDialog::Rejected);
}

TEST_F(SettingsDialogTest, AMessageWithATabIsStoredAsItIs) {
    SettingsDialog d(*program, window);
    child<QLineEdit>(d, "msg")->setText(QString::fromUtf8("Salam\tsejahtera \u20ac"));
    d.terima();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s().teks, "Salam\tsejahtera \u20ac");
    // The record holds the message in UTF-8, the file in Windows-1252, where the euro sign is the
    // single byte 0x80. The tab goes through as it is; a line break is refused, as it would split
    // the line.
    EXPECT_EQ(file_line(8), QByteArray("Teks=Salam\tsejahtera \x80"));
}

// ---- OK ---------------------------------------------------------------------------

TEST_F(SettingsDialogTest, OkTakesAppliesAndWritesEverything) {
    SettingsDialog d(*program, window);
    Closing closing(d);
    d.next_background();  // picture 3
    d.choose_reminder(0);
    const int32_t colours[] = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005};
    // Not the order of the fields in the file, and each swatch gets a colour of its own, so a
    // colour that lands in the wrong field shows up below.
    const Swatch order[] = {Swatch::tarikh_masa, Swatch::label, Swatch::mesej, Swatch::tajuk, Swatch::bayang};
    for (int i = 0; i < 5; ++i) {
        // The assignment replaces the list of answers, so each call to the chooser finds exactly
        // one.
        shell.colour_answers = {colours[i]};
        d.choose_colour(order[i]);
    }
    child<QLineEdit>(d, "msg")->setText("Selamat datang");
    d.terima();

    EXPECT_EQ(closing.result, QDialog::Accepted);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s().latar_belakang, 3);
    EXPECT_EQ(s().peringatan, settings::Azan);
    EXPECT_EQ(s().tarikh_masa, 1);
    EXPECT_EQ(s().label, 2);
    EXPECT_EQ(s().mesej, 3);
    EXPECT_EQ(s().tajuk, 4);
    EXPECT_EQ(s().bayang, 5);
    EXPECT_EQ(s().teks, "Selamat datang");
    EXPECT_EQ(marquee()->caption(), "Selamat datang");
    EXPECT_EQ(window_text("locationLabel")->fore_colour(), 4) << "colours applied";
    EXPECT_EQ(window_text("locationLabel")->shadow_colour(), 5);

    // The file byte for byte: nine lines, each ending in CR LF. Numbers are written in decimal
    // with a blank on either side, and texts follow the equals sign directly. The coordinates keep
    // the leading blank of the gazetteer's texts.
    EXPECT_EQ(file_bytes(),
              "LatarBelakang= 3 \r\nTarikh/Masa= 1 \r\nTajuk= 4 \r\nLabel= 2 \r\nMesej= 3 \r\n"
              "Bayang= 5 \r\nPeringatan= 0 \r\nTeks=Selamat datang\r\n"
              "Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42\r\n");
}

// edit works on the open dialog just before OK, and the other members are what is expected
// afterwards. coords are the texts the record shows, blanks and zeros included; numbers are the
// same four as integers, so "030" goes with 30.
struct OkCase {
    const char* name;
    std::function<void(SettingsDialog&)> edit;
    std::string negeri, bandar;
    std::vector<std::string> coords;
    std::vector<int> numbers;  // what the times are computed from
    QByteArray line9;
};

TEST_F(SettingsDialogTest, OkWithAChangedLocationTakesBoxesAndNames) {
    const std::vector<OkCase> cases = {
        {"the first OK after start-up: gazetteer texts differ from the numbers",
         [](SettingsDialog&) {}, "W. Persekutuan", "Kuala Lumpur", {" 3", " 9", " 101", " 42"},
         {3, 9, 101, 42}, "Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42"},
        {"Keluang keeps the blank of its list name",
         [](SettingsDialog& d) { pick_negeri(d, 0); pick_bandar(d, 4); }, "Johor", "Keluang ",
         {" 2", " 2", " 103", " 19"}, {2, 2, 103, 19}, "Lokasi=Johor,Keluang , 2, 2, 103, 19"},
        {"a state pick without a town: empty town, the boxes as they stand",
         [](SettingsDialog& d) { pick_negeri(d, 1); }, "Kedah", "", {" 3", " 9", " 101", " 42"},
         {3, 9, 101, 42}, "Lokasi=Kedah,, 3, 9, 101, 42"},
        {"typed names and coordinates, blanks and leading zeros kept",
         [](SettingsDialog& d) {
             negeri(d)->lineEdit()->setText("Johor");
             bandar(d)->lineEdit()->setText("Kampung Baru");
             set_boxes(d, {"1 ", "030", "  103", "059"});
         },
         "Johor", "Kampung Baru", {"1 ", "030", "  103", "059"}, {1, 30, 103, 59},
         "Lokasi=Johor,Kampung Baru,1 ,030,  103,059"},
        {"the far edges of a place", [](SettingsDialog& d) { set_boxes(d, {"90", "0", "180", "0"}); },
         "W. Persekutuan", "Kuala Lumpur", {"90", "0", "180", "0"}, {90, 0, 180, 0},
         "Lokasi=W. Persekutuan,Kuala Lumpur,90,0,180,0"},
        {"the near edges", [](SettingsDialog& d) { set_boxes(d, {"0", "59", "0", "59"}); },
         "W. Persekutuan", "Kuala Lumpur", {"0", "59", "0", "59"}, {0, 59, 0, 59},
         "Lokasi=W. Persekutuan,Kuala Lumpur,0,59,0,59"},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.name);
        s() = settings::Settings{};  // the start-up record: numbers 3, 9, 101, 42
        ASSERT_TRUE(program->state().engine.compute_waktu(3, 9, 101, 42));  // and its times
        // What the case before left would blur this one: the selection decides the town for a name
        // that is not listed, and an old vorel.ini would hide a save that did not happen.
        sel() = {};
        QFile::remove(ini_path());
        {
            SettingsDialog d(*program, window);
            c.edit(d);
            d.terima();
        }
        EXPECT_EQ(s().negeri, c.negeri);
        EXPECT_EQ(s().bandar, c.bandar);
        EXPECT_EQ(shown_coords(s()), c.coords);
        // The title takes the town as a word: no blank of its list name.
        EXPECT_EQ(title(), "Bagi " + QString::fromStdString(c.bandar).trimmed() + QString::fromStdString(kTitleTail));
        EXPECT_EQ(file_line(9), c.line9);

        settings::Settings scratch;
        // A second engine on the same clock, with a settings record of its own, gives the expected
        // times without touching the program's.
        forms::WaktuToday reference(shell.clock(), scratch);
        ASSERT_TRUE(reference.compute_waktu(c.numbers[0], c.numbers[1], c.numbers[2], c.numbers[3]));
        EXPECT_EQ(program->state().engine.minutes, reference.minutes);
    }
}

// The record holds the coordinates as numbers. A file read at start-up and
// saved with nothing changed is written back as it was, but for the place:
// the start-up computes from it and from then on it is the four whole
// numbers, in plain digits; the dialog, opening on a listed town, puts its
// row's texts back into the boxes, and OK takes those exactly.
TEST_F(SettingsDialogTest, SettingsSavedUnchangedWriteTheFileBackWithThePlaceComputedFrom) {
    const QByteArray head = "LatarBelakang= 1 \r\nTarikh/Masa= 0 \r\nTajuk= 16777088 \r\nLabel= 16777215 \r\n"
                            "Mesej= 65535 \r\nBayang= 0 \r\nPeringatan= 2 \r\nTeks=Selamat datang\r\n";
    struct Case {
        const char* lokasi;
        bool by_dialog;
        // Null where the file must come back byte for byte. The third and the last row already
        // have plain digits, so computing from them changes nothing in the text.
        const char* written;  // nothing: the line as it was
    };
    const Case cases[] = {
        {"Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42", true, nullptr},
        {"Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42", false, "Lokasi=W. Persekutuan,Kuala Lumpur,3,9,101,42"},
        {"Lokasi=W. Persekutuan,Kuala Lumpur,3,9,101,42", false, nullptr},
        {"Lokasi=Perak,Kampung Entah,004 , 40,  101,010", false, "Lokasi=Perak,Kampung Entah,4,40,101,10"},
        {"Lokasi=Sabah,Tempat,90,0,180,0", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lokasi);
        const QByteArray file = head + c.lokasi + "\r\n";
        ASSERT_NO_FATAL_FAILURE(write(ini_path(), file));
        // Reads the file just written into the record, as the start-up does.
        program->load_settings();
        const std::optional<settings::CoordNumbers> n = settings::coord_numbers(s());
        ASSERT_TRUE(n);
        // The computation that the start-up makes after reading. It turns the place into plain
        // whole numbers, so "004 , 40,  101,010" is written as "4,40,101,10" when no dialog puts
        // other texts in.
        ASSERT_TRUE(program->state().engine.compute_waktu((*n)[0], (*n)[1], (*n)[2], (*n)[3]));
        if (c.by_dialog) {
            SettingsDialog d(*program, window);
            d.terima();
        } else {
            // A copy of settings and preferences together, handed back as it is, which makes this
            // a save with nothing changed and no dialog.
            const settings::Record now = program->state().store.record();
            ASSERT_TRUE(program->apply_settings(now.settings, now.prefs, window));
        }
        // The other eight lines are expected unchanged in every case; only the location line may
        // differ.
        const QByteArray want = c.written ? head + c.written + "\r\n" : file;
        EXPECT_EQ(read(ini_path()).toStdString(), want.toStdString());
    }
}

TEST_F(SettingsDialogTest, SameTextsFromAnotherTownDoNotCountAsChanged) {
    {
        // Johor Baharu and Keluang have the same four coordinate texts in the gazetteer, and the
        // second half of the test rests on that.
        SettingsDialog d(*program, window);
        pick_negeri(d, 0);
        pick_bandar(d, 3);  // Johor Baharu
        d.terima();
    }
    ASSERT_EQ(s().bandar, "Johor Baharu");
    const QString title_before = title();
    
    // Move the times away, so that a computation would show.
    program->state().engine.minutes[0] = forms::DayMinute{-1};
    {
        SettingsDialog d(*program, window);
        EXPECT_EQ(bandar(d)->currentText(), "Johor Baharu");
        pick_bandar(d, 4);  // Keluang: the same four texts
        d.terima();
    }
    // The location counts as changed only when a box differs from the record. After the pick of
    // Keluang all four are equal, so neither the names nor the times are taken from the dialog.
    EXPECT_EQ(s().negeri, "Johor");
    EXPECT_EQ(s().bandar, "Johor Baharu");
    EXPECT_EQ(title(), title_before);
    EXPECT_EQ(program->state().engine.minutes[0], forms::DayMinute{-1}) << "no new computation";
    EXPECT_EQ(file_line(9), "Lokasi=Johor,Johor Baharu, 2, 2, 103, 19");
}

TEST_F(SettingsDialogTest, ChangeTestComparesEachBoxCharacterForCharacter) {
    struct Case {
        const char* box;  // null: nothing edited
        QString text;
        bool changed;
    };
    // The texts are compared, not their values: "3" against " 3" and " 0101" against " 101" are
    // the same numbers and still count as a change. The last row types the text that is already
    // there, which is none.
    const std::vector<Case> cases = {
        {nullptr, "", false},      {"latd", "3", true},     {"latm", " 9 ", true},
        {"longd", " 0101", true},  {"longm", "42", true},   {"longm", " 42", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.box ? c.box : "none") << " '" << c.text.toStdString()
                                        << "'");
        s() = settings::Settings{};
        set_coord_texts(s(), {" 3", " 9", " 101", " 42"});  // what Kuala Lumpur's row gives: the boxes open equal
        {
            SettingsDialog d(*program, window);
            pick_negeri(d, 1);  // names that only a changed location takes
            pick_bandar(d, 0);
            // The pick has just put Alor Setar's coordinates into the boxes. Kuala Lumpur's go
            // back in, so that the one box of the case is all that can differ from the record.
            set_boxes(d, {" 3", " 9", " 101", " 42"});
            if (c.box) child<QLineEdit>(d, c.box)->setText(c.text);
            d.terima();
        }
        // The names tell whether the location was taken: Kedah and Alor Setar stand in the lists
        // each time but reach the record only with changed coordinates.
        EXPECT_EQ(s().negeri, c.changed ? "Kedah" : "W. Persekutuan");
        EXPECT_EQ(s().bandar, c.changed ? "Alor Setar" : "Kuala Lumpur");
    }
}

// ---- Method and zone ----------------------------------------------------------------

TEST_F(SettingsDialogTest, TheZoneListStartsWithTheTownsOwnZone) {
    {
        SettingsDialog d(*program, window);
        auto* kaedah = child<QComboBox>(d, "kaedah");
        auto* zon = child<QComboBox>(d, "zon");
        EXPECT_EQ(kaedah->currentIndex(), 0) << "the clock's own method by default";
        EXPECT_EQ(kaedah->itemText(0), "Asal (kiraan jam ini)");
        EXPECT_EQ(kaedah->itemText(1), "JAKIM (zon rasmi)");
        // The entry that follows the town, and then the 60 zones. Each entry carries its zone code
        // as data, empty for the first one.
        EXPECT_EQ(zon->count(), 1 + 60);
        EXPECT_EQ(zon->itemText(0), "Ikut bandar");
        EXPECT_EQ(zon->itemData(0).toString(), "");
        EXPECT_TRUE(zon->itemText(1).startsWith(QString::fromUtf8("JHR01 \u2014 "))) << zon->itemText(1).toStdString();
        EXPECT_EQ(zon->currentIndex(), 0) << "the town's own zone";
        EXPECT_FALSE(zon->isEnabled()) << "no zone for the clock's own method";

        kaedah->setCurrentIndex(1);
        d.kaedah_picked();
        EXPECT_TRUE(zon->isEnabled());
        pick_negeri(d, 6);  // Perak
        // "Ipoh " is spelled with the blank of its list name. An exact search without it would
        // find nothing and give -1, which means no town.
        pick_bandar(d, bandar(d)->findText("Ipoh ", Qt::MatchExactly));
        EXPECT_EQ(zon->currentIndex(), 0) << "follows the town";
        d.terima();
    }
    EXPECT_EQ(program->state().store.prefs().kaedah, settings::Kaedah::jakim);
    EXPECT_EQ(program->state().store.prefs().zon, "") << "a zone that follows the town is kept as none";
    // The preference stays empty, and the zone is looked up from the town when the settings are
    // applied: PRK02 for Ipoh. Stored as PRK02, it would look like a zone picked by hand.
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "PRK02"}));
    const settings::PreferencesRead saved = settings::read_preferences(prefs_path().toStdString());
    EXPECT_EQ(saved.prefs, program->state().store.prefs());
    EXPECT_FALSE(file_bytes().contains("jakim")) << "vorel.ini keeps its nine lines";
    EXPECT_EQ(file_bytes().count('\n'), 9);
}

// A zone picked by hand stays with the town it was picked with: through
// later openings, a pick of the same town, and nothing else.
TEST_F(SettingsDialogTest, AZonePickedByHandIsKeptOnlyForItsTown) {
    auto* const self = this;
    // One whole opening: edits the dialog, notes the zone it shows and presses OK. The zone is
    // read before OK, so it is what the user saw; "" is "Ikut bandar". The steps below build on
    // one another, because the record carries over from each call to the next.
    const auto open = [self](const std::function<void(SettingsDialog&)>& edit) {
        SettingsDialog d(*self->program, self->window);
        edit(d);
        const QString shown = child<QComboBox>(d, "zon")->currentData().toString();
        d.terima();
        return shown;
    };
    const auto pick_zone = [](const char* code) {
        return [code](SettingsDialog& d) {
            auto* zon = child<QComboBox>(d, "zon");
            zon->setCurrentIndex(zon->findData(QString::fromLatin1(code)));
            d.zon_picked();
        };
    };
    // The town is named as the list spells it, trailing blank included. The state is picked first,
    // since that fills the list the town is looked up in.
    const auto pick_town = [](int state, const char* town) {
        return [state, town](SettingsDialog& d) {
            pick_negeri(d, state);
            pick_bandar(d, bandar(d)->findText(QString::fromLatin1(town), Qt::MatchExactly));
        };
    };
    const auto jakim = [](SettingsDialog& d) {
        child<QComboBox>(d, "kaedah")->setCurrentIndex(1);
        d.kaedah_picked();
    };
    const auto ipoh = pick_town(6, "Ipoh ");

    // Ipoh with PRK05 picked by hand.
    EXPECT_EQ(open([&](SettingsDialog& d) { jakim(d); ipoh(d); pick_zone("PRK05")(d); }), "PRK05");
    // PRK05 is used in place of Ipoh's own PRK02. The zone was picked after the town, and it has
    // to be: picking a different town sets the list back to "Ikut bandar".
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "PRK05"}));
    const settings::Preferences saved = settings::read_preferences(prefs_path().toStdString()).prefs;
    // The zone is saved together with the state and the town it was picked for. These two decide
    // at later openings whether it still holds.
    EXPECT_EQ(saved.zon, "PRK05");
    EXPECT_EQ(saved.zon_negeri, "Perak");
    EXPECT_EQ(saved.zon_bandar, "Ipoh ");

    // Opened again and again, and Ipoh picked again: the zone stays.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(open([](SettingsDialog&) {}), "PRK05") << "opens on the picked zone";
    }
    EXPECT_EQ(open(ipoh), "PRK05") << "the same town";
    EXPECT_EQ(program->state().store.prefs().zon, "PRK05");

    // Another town: the town's own zone, shown and used.
    EXPECT_EQ(open(pick_town(13, "Kuala Lumpur")), "") << "Ikut bandar";
    EXPECT_EQ(program->state().store.prefs().zon, "");
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "WLY01"}));
    EXPECT_EQ(title().toStdString(), "Bagi Kuala Lumpur, W. Persekutuan \u00B7 JAKIM WLY01");
    EXPECT_EQ(open(ipoh), "") << "back in Ipoh, the zone picked there once is gone";
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "PRK02"}));

    // A zone picked, then another state and back: the town changed.
    EXPECT_EQ(open([&](SettingsDialog& d) { pick_zone("PRK05")(d); pick_negeri(d, 0); ipoh(d); }), "");
    // A zone picked after the town: it goes with that town.
    EXPECT_EQ(open([&](SettingsDialog& d) { pick_town(0, "Muar ")(d); pick_zone("JHR02")(d); }), "JHR02");
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "JHR02"}));
    EXPECT_EQ(program->state().store.prefs().zon_bandar, "Muar ");
    // Another town typed over it, with its own coordinates: not the zone's town.
    EXPECT_EQ(open([](SettingsDialog& d) {
                  bandar(d)->lineEdit()->setText("Kampung Baru");
                  // Other coordinates make the location count as changed. Without them OK would
                  // leave the names alone and the town would still be Muar.
                  set_boxes(d, {"2", "5", "102", "30"});
              }),
              "JHR02");
    // Typing a name is no pick, so the list still showed JHR02 until OK. OK then compares the
    // town's name with the zone's town and drops the zone. "Kampung Baru" is not a listed town, so
    // no zone can be found for it and the method's zone is empty.
    EXPECT_EQ(program->state().store.prefs().zon, "");
    EXPECT_EQ(s().bandar, "Kampung Baru");
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, ""}));
}

// tetapan.ini's zone, as the dialog opens on it: shown only for its town.
TEST_F(SettingsDialogTest, OpensOnTheStoredZoneOnlyForItsTown) {
    struct Case {
        const char* name;
        std::string zon_negeri, zon_bandar;
        const char* shown;
    };
    // The town stands in the record as "W. Persekutuan" and "Kuala Lumpur". State and town must
    // both match, with letter case and outer blanks ignored.
    const std::vector<Case> cases = {
        {"its own town", "W. Persekutuan", "Kuala Lumpur", "PRK02"},
        {"its own town, blanks and case aside", " w. persekutuan", "KUALA LUMPUR ", "PRK02"},
        {"another town", "Perak", "Ipoh", ""},
        {"the same name in another state", "Perak", "Kuala Lumpur", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces all the preferences at once, so nothing of the case before stays. PRK02 is not
        // Kuala Lumpur's own zone, which is WLY01, so it can only show because it was stored.
        program->state().store.edit().prefs = {settings::Kaedah::jakim, "PRK02"};
        program->state().store.edit().prefs.zon_negeri = c.zon_negeri;
        program->state().store.edit().prefs.zon_bandar = c.zon_bandar;
        SettingsDialog d(*program, window);
        EXPECT_EQ(child<QComboBox>(d, "zon")->currentData().toString(), c.shown);
    }
}

TEST_F(SettingsDialogTest, OkWithJakimComputesTheZonesTimesAndShowsTheZone) {
    {
        SettingsDialog d(*program, window);
        child<QComboBox>(d, "kaedah")->setCurrentIndex(1);
        d.kaedah_picked();
        pick_negeri(d, 0);  // Johor
        pick_bandar(d, bandar(d)->findText("Johor Baharu", Qt::MatchExactly));  // JHR02
        d.terima();
    }
    // The expected times, computed for the fake clock's day at the coordinates of Johor Baharu's
    // row and with its zone.
    const auto official = hisab::day_times(*hisab::Place::from_dm(2, 2, 103, 19), {2026, 12, 20},
                                           {hisab::Kaedah::jakim, "JHR02"});
    ASSERT_TRUE(official);
    for (int i = 0; i < hisab::kPrayerCount; ++i)
        EXPECT_EQ(day_minutes_text::text(program->state().engine.minutes[static_cast<size_t>(i)]), official->waktu_str(i)) << i;
    EXPECT_EQ(title().toStdString(), "Bagi Johor Baharu, Johor \u00B7 JAKIM JHR02");

    // Back to the clock's own method: its times and its title as always.
    {
        SettingsDialog d(*program, window);
        child<QComboBox>(d, "kaedah")->setCurrentIndex(0);
        d.kaedah_picked();
        // The boxes are the same as in the record here, so the location does not count as changed.
        // The change of method alone has to bring new times and a new title.
        d.terima();
    }
    // With no method given, day_times computes by the clock's own.
    const auto asal = hisab::day_times(*hisab::Place::from_dm(2, 2, 103, 19), {2026, 12, 20});
    for (int i = 0; i < hisab::kPrayerCount; ++i)
        EXPECT_EQ(day_minutes_text::text(program->state().engine.minutes[static_cast<size_t>(i)]), asal->waktu_str(i)) << i;
    EXPECT_EQ(title().toStdString(), "Bagi Johor Baharu" + std::string(kTitleTail));
}

// ---- Refusals -------------------------------------------------------------------

struct Refusal {
    const char* name;
    std::function<void(SettingsDialog&)> edit;
    QString message;
    const char* culprit;
};

TEST_F(SettingsDialogTest, OkRefusesWhatCannotBeUsedOrStored) {
    auto box = [](const char* name, QString text) {
        return [name, text](SettingsDialog& d) { child<QLineEdit>(d, name)->setText(text); };
    };
    auto name = [](bool state, QString text) {
        return [state, text](SettingsDialog& d) {
            (state ? negeri(d) : bandar(d))->lineEdit()->setText(text);
        };
    };
    const QString lat = QStringLiteral(" mesti nombor bulat dari 0 hingga 90.");
    const QString lon = QStringLiteral(" mesti nombor bulat dari 0 hingga 180.");
    const QString min = QStringLiteral(" mesti nombor bulat dari 0 hingga 59.");
    const QString cp = QStringLiteral(
        " mengandungi aksara yang tidak dapat disimpan dalam fail tetapan.");
    // Each row breaks one rule and expects one message. Degrees and minutes have ranges of their
    // own, and 90 or 180 degrees allow no minutes on top. Commas are refused in names because the
    // location line separates its six parts with them, and other characters because the file is in
    // Windows-1252.
    const std::vector<Refusal> cases = {
        {"letters", box("latd", "abc"), "Latitud (darjah)" + lat, "latd"},
        {"empty", box("latm", ""), "Latitud (minit)" + min, "latm"},
        {"blanks only", box("latm", "   "), "Latitud (minit)" + min, "latm"},
        {"above 255", box("longd", "256"), "Longitud (darjah)" + lon, "longd"},
        {"negative", box("longm", "-1"), "Longitud (minit)" + min, "longm"},
        {"sign", box("latd", "+3"), "Latitud (darjah)" + lat, "latd"},
        {"fraction", box("latd", "3.5"), "Latitud (darjah)" + lat, "latd"},
        {"blank inside", box("longm", " 4 2"), "Longitud (minit)" + min, "longm"},
        {"tab around", box("longm", "\t42"), "Longitud (minit)" + min, "longm"},
        {"other digits", box("latd", QString::fromUtf8("\u0663")), "Latitud (darjah)" + lat,
         "latd"},
        {"latitude 91", box("latd", "91"), "Latitud (darjah)" + lat, "latd"},
        {"latitude 200", box("latd", "200"), "Latitud (darjah)" + lat, "latd"},
        {"longitude 181", box("longd", "181"), "Longitud (darjah)" + lon, "longd"},
        {"latitude minutes 60", box("latm", "60"), "Latitud (minit)" + min, "latm"},
        {"latitude minutes 75", box("latm", "75"), "Latitud (minit)" + min, "latm"},
        {"longitude minutes 60", box("longm", "60"), "Longitud (minit)" + min, "longm"},
        {"a minute past 90 degrees",
         [](SettingsDialog& d) { set_boxes(d, {"90", "1", "101", "42"}); },
         "Latitud (minit) mesti 0 apabila darjahnya 90.", "latm"},
        {"a minute past 180 degrees",
         [](SettingsDialog& d) { set_boxes(d, {"3", "9", "180", "1"}); },
         "Longitud (minit) mesti 0 apabila darjahnya 180.", "longm"},
        {"comma in the town", name(false, "Kuala Lumpur, Pusat"),
         "Nama bandar tidak boleh mengandungi koma.", "bandar"},
        {"comma in the state", name(true, "W. Persekutuan,"),
         "Nama negeri tidak boleh mengandungi koma.", "negeri"},
        {"state outside Windows-1252", name(true, QString::fromUtf8("Łódź")), "Nama negeri" + cp,
         "negeri"},
        {"town outside Windows-1252", name(false, QString::fromUtf8("京")), "Nama bandar" + cp,
         "bandar"},
        {"message outside Windows-1252", box("msg", QString::fromUtf8("Salam ✓")), "Mesej" + cp,
         "msg"},
        {"line break in the message", box("msg", "a\nb"), "Mesej" + cp, "msg"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        shell.clear_calls();
        const settings::Settings before = s();
        const QString title_before = title();
        const QString message_before = marquee()->caption();
        const int32_t colour_before = window_text("locationLabel")->fore_colour();

        // The record starts with the plain numbers while the boxes open with the gazetteer's
        // blanks, " 3" for "3". The location therefore counts as changed, which is why the names
        // are checked at all.
        SettingsDialog d(*program, window);
        Closing closing(d);
        shell.colour_answers = {0x123456};
        d.choose_colour(Swatch::tajuk);  // a colour that would be applied
        // A new colour and a new message, both usable, go in first. If OK took anything before it
        // had checked everything, one of the comparisons below would show it. The case's own edit
        // comes after, so a bad message is the one that stands.
        child<QLineEdit>(d, "msg")->setText("Pesanan baru");
        c.edit(d);
        d.terima();

        EXPECT_EQ(messages(), std::vector<QString>{c.message});
        EXPECT_FALSE(closing.result.has_value()) << "the dialog stays open";
        EXPECT_EQ(s(), before);
        EXPECT_EQ(title(), title_before);
        EXPECT_EQ(marquee()->caption(), message_before);
        EXPECT_EQ(window_text("locationLabel")->fore_colour(), colour_before);
        EXPECT_FALSE(QFile::exists(ini_path()));
    }
}

TEST_F(SettingsDialogTest, NamesThatOkWouldNotTakeAreNotChecked) {
    // Gives the record the same texts that the boxes will open with. Without it the location would
    // count as changed, and the comma below would be refused.
    set_coord_texts(s(), {" 3", " 9", " 101", " 42"});  // the location stays as it is
    SettingsDialog d(*program, window);
    Closing closing(d);
    bandar(d)->lineEdit()->setText("Kuala Lumpur, Pusat");
    d.terima();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(closing.result, QDialog::Accepted);
    EXPECT_EQ(s().bandar, "Kuala Lumpur");
    EXPECT_EQ(file_line(9), "Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42");
}

TEST_F(SettingsDialogTest, CharactersOfWindows1252AreTaken) {
    SettingsDialog d(*program, window);
    negeri(d)->lineEdit()->setText(QString::fromUtf8("Négeri"));
    bandar(d)->lineEdit()->setText(QString::fromUtf8("Bandar €"));
    child<QLineEdit>(d, "msg")->setText(QString::fromUtf8("Selamat – “hari” raya"));
    d.terima();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s().negeri, "Négeri");
    EXPECT_EQ(s().bandar, "Bandar €");
    // The record holds UTF-8, the file one byte for each character: 0xE9 for the accented e and
    // 0x80 for the euro sign.
    EXPECT_EQ(file_line(9), QByteArray("Lokasi=N\xE9geri,Bandar \x80, 3, 9, 101, 42"));
    EXPECT_EQ(file_line(8), QByteArray("Teks=Selamat \x96 \x93hari\x94 raya"));
}

// Each way a save can fail: the user is told in Malay, the settings stay in
// force, and neither old file changes nor does anything half-written stay.
TEST_F(SettingsDialogTest, FailedSaveSaysSoAndLeavesTheOldFilesWhole) {
    struct Case {
        const char* name;
        std::function<void()> arrange;  // after the old files are written
        const char* says;                           // part of the message
    };
    const std::vector<Case> cases = {
        {"a folder in the place of vorel.ini",
         [this] {
             QFile::remove(ini_path());
             ASSERT_TRUE(QDir(dir.path()).mkdir("vorel.ini"));
         },
         "fail baharu tidak dapat dibuat"},
        {"the disk refuses the bytes",
         [this] {
             // save_fault is asked at each step of a save, and true makes that step fail. This one
             // fails the writing, the next one the final change of names.
             program->state().save_fault = [](settings::SaveStep s) { return s == settings::SaveStep::write; };
         },
         "cakera penuh"},
        {"the new file cannot take the old one's name",
         [this] {
             program->state().save_fault = [](settings::SaveStep s) { return s == settings::SaveStep::commit; };
         },
         "fail lama tidak dapat diganti"},
    };
    const QByteArray old_ini = "LatarBelakang= 1 \r\nTeks=lama\r\n";
    // What the program writes for its record as it stands.
    QTemporaryDir scratch;
    // The sample is made in a folder of its own, so it adds nothing to the folder listing that is
    // compared at the end of each case.
    ASSERT_TRUE(settings::save_preferences(scratch.filePath("p").toStdString(), program->state().store.prefs()));
    const QByteArray old_prefs = read(scratch.filePath("p"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        shell.clear_calls();
        // The first case leaves a folder named vorel.ini, and it has to go before a file of that
        // name can be written. Where there is no such folder the call does nothing.
        QDir(ini_path()).removeRecursively();
        write(ini_path(), old_ini);
        write(prefs_path(), old_prefs);
        c.arrange();
        // Hidden entries are listed too, so a temporary file with a dot in front of its name would
        // also be found afterwards.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        // The store tells its followers once, with the new settings in force,
        // before the save is tried.
        int told = 0;
        std::string teks_told;
        std::size_t messages_told = 0;
        const QMetaObject::Connection follower =
            QObject::connect(&program->state().store, &forms::SettingsStore::changed, [&] {
                ++told;
                teks_told = program->state().store.settings().teks;
                messages_told = messages().size();
            });
        SettingsDialog d(*program, window);
        Closing closing(d);
        child<QLineEdit>(d, "msg")->setText("Baru");
        d.terima();
        // The store lives longer than this round, and the follower writes to variables of the
        // round. It has to be cut off before they go.
        QObject::disconnect(follower);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(teks_told, "Baru");
        EXPECT_EQ(messages_told, 0u);

        ASSERT_EQ(messages().size(), 1u);
        const QString m = messages()[0];
        EXPECT_TRUE(m.startsWith("Tetapan tidak dapat disimpan: ")) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.says))) << m.toStdString();
        // Unlike a refusal, a failed save closes the dialog as accepted: the settings already hold
        // in the program, only the file is behind.
        EXPECT_EQ(closing.result, QDialog::Accepted);
        EXPECT_EQ(s().teks, "Baru") << "the settings stay in force";
        EXPECT_EQ(marquee()->caption(), "Baru");
        // In the first case a folder stands in the file's place, so there are no bytes to compare.
        if (QFileInfo(ini_path()).isFile()) {
            EXPECT_EQ(file_bytes(), old_ini);
        }
        EXPECT_EQ(read(prefs_path()), old_prefs);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before)
            << "no new file left behind";
    }
}

#ifdef Q_OS_UNIX
TEST_F(SettingsDialogTest, AFullDiskLeavesTheOldFileWhole) {
    const QByteArray old_ini = "LatarBelakang= 1 \r\nTeks=lama\r\n";
    write(ini_path(), old_ini);
    {
        // The file may grow no further than a few bytes, for root as well:
        // the disk is full as far as this save can tell.
        FileSizeLimit limit(16);
        // Without the limit in force the save would go through, and the message looked for below
        // would not come. 16 bytes are too few even for the first line, "LatarBelakang= 1 " with
        // its CR LF, which takes 19. The old file is written before the limit starts.
        ASSERT_TRUE(limit.ok());
        SettingsDialog d(*program, window);
        child<QLineEdit>(d, "msg")->setText("Baru");
        d.terima();
    }
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].contains("cakera penuh")) << messages()[0].toStdString();
    EXPECT_EQ(file_bytes(), old_ini);
}

TEST_F(SettingsDialogTest, AReadOnlyFolderLeavesTheOldFileWhole) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into a read-only folder: the end-to-end test runs this as nobody";
    }
    const QByteArray old_ini = "LatarBelakang= 1 \r\nTeks=lama\r\n";
    write(ini_path(), old_ini);
    // 0500 lets the owner list and enter the folder but not create, rename or remove anything in
    // it, so the save cannot make its new file.
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0500), 0);
    {
        SettingsDialog d(*program, window);
        d.terima();
    }
    // Put back before the assertions, since a failed ASSERT leaves the test at once and the
    // temporary folder could then not be removed.
    chmod(dir.path().toLocal8Bit().constData(), 0700);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith("Tetapan tidak dapat disimpan: "));
    EXPECT_EQ(file_bytes(), old_ini);
}
#endif

// ---- Cancel -----------------------------------------------------------------------

TEST_F(SettingsDialogTest, EveryOtherWayOutChangesNothing) {
    // The ways differ in how they reach the dialog: its slot, the button, a key, the window's
    // close and reject() itself. For close the dialog is shown first, because a QDialog that is
    // not visible is not rejected by it.
    const std::vector<std::pair<const char*, std::function<void(SettingsDialog&)>>> ways = {
        {"Batal", [](SettingsDialog& d) { d.batal(); }},
        {"Batal button", [](SettingsDialog& d) { child<QPushButton>(d, "batal")->click(); }},
        {"Escape",
         [](SettingsDialog& d) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&d, &esc);
         }},
        {"close", [](SettingsDialog& d) { d.show(); d.close(); }},
        {"reject", [](SettingsDialog& d) { d.reject(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        const settings::Settings before = s();
        const QString title_before = title();
        SettingsDialog d(*program, window);
        Closing closing(d);
        // From here to the check box, something of each kind is changed: picture, reminder,
        // colour, message, place, method and look. One of them applied at once and not on OK would
        // be found below.
        d.next_background();
        d.choose_reminder(2);
        shell.colour_answers = {0x123456};
        d.choose_colour(Swatch::tarikh_masa);
        child<QLineEdit>(d, "msg")->setText("Lain");
        pick_negeri(d, 1);
        pick_bandar(d, 0);
        child<QComboBox>(d, "kaedah")->setCurrentIndex(1);
        d.kaedah_picked();
        child<QComboBox>(d, "format_masa")->setCurrentIndex(1);
        child<QSpinBox>(d, "koreksi_hijri")->setValue(-1);
        child<QCheckBox>(d, "imsak_setiap_hari")->setChecked(true);
        leave(d);
        EXPECT_EQ(closing.result, QDialog::Rejected);
        EXPECT_EQ(s(), before);
        EXPECT_EQ(title(), title_before);
        EXPECT_NE(marquee()->caption(), "Lain");
        // The fixture writes no vorel.ini, so the file can exist only if a way out has saved it.
        EXPECT_FALSE(QFile::exists(ini_path()));
        EXPECT_EQ(read(prefs_path()), kOwnMethod) << "as it was";
        // Equal to the defaults because tetapan.ini names the clock's own method, which is also
        // the default of a bare Preferences.
        EXPECT_EQ(program->state().store.prefs(), settings::Preferences{});
    }
    // What was changed and cancelled is gone at the next opening.
    SettingsDialog d(*program, window);
    EXPECT_EQ(d.latar_belakang, 2);
    EXPECT_EQ(child<QLineEdit>(d, "msg")->text().toStdString(), s().teks);
    EXPECT_EQ(negeri(d)->currentText(), "W. Persekutuan");
}

// The official tables in the clock and the dialog: a stored day shown as
// published, the dialog's line of whether this year's table is there, its
// fetch, and the yearly fetch the user may choose.
class OfficialTest : public SettingsDialogTest {
protected:
    // The tables get a folder of their own, apart from the settings files. The base has to run
    // before the rest, since it sets up the program. The method is then set twice by hand: in the
    // preferences, which the dialog opens on, and in the engine, which gives the times; no OK runs
    // here to set both.
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        ASSERT_NO_FATAL_FAILURE(SettingsDialogTest::SetUp());
        program->state().official = rasmi::Store(data.filePath("jakim").toStdString());
        program->state().store.edit().prefs.kaedah = settings::Kaedah::jakim;
        program->state().engine.set_method({hisab::Kaedah::jakim, "WLY01"});
    }
    // The fake clock's day (2026-12-20) of WLY01 as JAKIM might print it.
    static rasmi::OfficialDay published() {
        return {{2026, 12, 20}, "1448-06-30", {5, 50}, {{{6, 0}, {7, 11}, {13, 9}, {16, 33}, {19, 5}, {20, 19}}}};
    }
    // A year's answer with a single day in it, the same day and times as published(). arg() fills
    // the lowest marker first, so the zone goes into %1 and the year into %2, although %2 comes
    // earlier in the text.
    static QByteArray answer(const char* zone, int year) {
        return QStringLiteral(R"({"prayerTime":[{"hijri":"1448-06-30","date":"20-Dec-%2","imsak":"05:50:00",)"
                              R"("fajr":"06:00:00","syuruk":"07:11:00","dhuhr":"13:09:00","asr":"16:33:00",)"
                              R"("maghrib":"19:05:00","isha":"20:19:00"}],"status":"OK!","periodType":"year",)"
                              R"("zone":"%1"})")
            .arg(QLatin1String(zone))
            .arg(year)
            .toUtf8();
    }
    QTemporaryDir data;
};

TEST_F(OfficialTest, TheClockShowsAStoredDayAsPublished) {
    forms::WaktuToday& engine = program->state().engine;
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    // WLY01's minutes by calculation, kept from before the table is stored.
    const auto computed = engine.minutes;
    ASSERT_TRUE(program->state().official.merge("WLY01", 2026, {published()}, {}).empty());
    // Computes more than once, so that the stored day is seen to hold on each later computation
    // and not just the first.
    for (int again = 0; again < 3; ++again) {
        ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
        const std::vector<std::string> want = {"06:00", "07:11", "13:09", "16:33", "19:05", "20:19"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(day_minutes_text::text(engine.minutes[static_cast<std::size_t>(i)]), want[i]) << i;
    }
    // The clock's own method is not the official table.
    engine.set_method({});
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    EXPECT_NE(day_minutes_text::text(engine.minutes[0]), "06:00");
    // Another zone is computed.
    engine.set_method({hisab::Kaedah::jakim, "WLY02"});
    ASSERT_TRUE(engine.compute_waktu(3, 9, 101, 42));
    EXPECT_NE(engine.minutes, computed);
}

TEST_F(OfficialTest, TheDialogSaysWhetherThisYearsTableIsThere) {
    ASSERT_TRUE(program->state().official.merge("WLY01", 2026, {published()}, {}).empty());
    SettingsDialog d(*program, window);
    auto* zon = child<QComboBox>(d, "zon");
    auto* line = child<QLabel>(d, "rasmi");
    // "Ikut bandar": the line is about Kuala Lumpur's own zone, WLY01.
    EXPECT_EQ(zon->currentIndex(), 0);
    // A single stored day is enough for the year to count as there. Without a table the line says
    // "dikira" and the times are computed.
    EXPECT_EQ(line->text(), "Jadual rasmi 2026: ada");
    EXPECT_EQ(line->accessibleName(), line->text());
    zon->setCurrentIndex(zon->findData("PRK05"));
    d.zon_picked();
    EXPECT_EQ(line->text(), "Jadual rasmi 2026: dikira");
    EXPECT_FALSE(child<QCheckBox>(d, "kemas_kini")->isChecked());
    EXPECT_FALSE(child<QPushButton>(d, "muat_turun")->accessibleName().isEmpty());
}

TEST_F(OfficialTest, MuatTurunFetchesTheChosenZoneAndTellsHowItWent) {
    std::vector<rasmi::Request> asked;
    QByteArray body = answer("PRK05", 2026);
    // Stands in for the network. It answers inside the call, so everything the click leads to is
    // done when click() returns. body is captured by reference, and so the later assignment
    // changes the next answer.
    program->http_runner = [&](const rasmi::Request& r, std::function<void(rasmi::HttpAnswer)> done) {
        asked.push_back(r);
        done({true, 200, body, {}});
    };
    SettingsDialog d(*program, window);
    auto* zon = child<QComboBox>(d, "zon");
    zon->setCurrentIndex(zon->findData("PRK05"));
    d.zon_picked();
    shell.clear_calls();
    child<QPushButton>(d, "muat_turun")->click();
    ASSERT_EQ(asked.size(), 1u);
    // The zone picked in the open dialog is the one asked for; no OK has been given.
    EXPECT_EQ(asked[0].zone, "PRK05");
    EXPECT_EQ(asked[0].year, 2026);
    EXPECT_EQ(child<QLabel>(d, "rasmi")->text(), "Jadual rasmi 2026: ada");
    ASSERT_TRUE(program->state().official.day("PRK05", {2026, 12, 20}));
    auto told = [&] {
        for (const auto& c : shell.calls)
            if (c.op == "message_box") return c.text;
        return QString();
    };
    EXPECT_TRUE(told().contains("disimpan")) << told().toStdString();
    // An answer for another zone is refused and nothing changes.
    body = answer("PRK02", 2026);
    shell.clear_calls();
    child<QPushButton>(d, "muat_turun")->click();
    EXPECT_TRUE(told().contains("tidak dapat dimuat turun")) << told().toStdString();
    // The click asks for PRK05 again, but the answer names PRK02. It must not be stored under the
    // name it brings.
    EXPECT_FALSE(program->state().official.has_year("PRK02", 2026));
}

TEST_F(OfficialTest, TheYearlyFetchIsOptInAndTriedOnceADay) {
    int asked = 0;
    int year_asked = 0;
    program->http_runner = [&](const rasmi::Request& r, std::function<void(rasmi::HttpAnswer)> done) {
        ++asked;
        year_asked = r.year;
        // Each try fails, so no table for the next year appears and only the limit of one try a
        // day holds back further requests.
        done({false, 0, {}, "tiada rangkaian"});
    };
    program->fetch_next_year_if_due();
    EXPECT_EQ(asked, 0);  // not chosen
    program->state().store.edit().prefs.kemas_kini_rasmi = true;
    // Ten calls on one day make one request. A failed try uses up the day as well.
    for (int i = 0; i < 10; ++i) program->fetch_next_year_if_due();
    EXPECT_EQ(asked, 1);
    // The fake clock stands in 2026, so the year after it is asked for.
    EXPECT_EQ(year_asked, 2027);
    // The next day, once more; then, with the table there, never.
    shell.fake_clock.set({2026, 12, 21, 9, 0, 0, 0});
    program->fetch_next_year_if_due();
    program->fetch_next_year_if_due();
    EXPECT_EQ(asked, 2);
    rasmi::OfficialDay next = published();
    // One day of 2027 is enough for that year's table to count as there.
    next.date = {2027, 1, 1};
    ASSERT_TRUE(program->state().official.merge("WLY01", 2027, {next}, {}).empty());
    // Moves on to a day with no try yet. Otherwise the limit of one a day would explain the
    // silence, and the test would say nothing about the stored table.
    shell.fake_clock.set({2026, 12, 22, 9, 0, 0, 0});
    program->fetch_next_year_if_due();
    EXPECT_EQ(asked, 2);
}

}  // namespace
