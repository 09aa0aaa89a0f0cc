// The settings dialog offscreen, with the fake desktop: how it fills itself,
// the picks, stepping, swatches and options, and what OK and cancel do to the
// settings record, the main window and the settings file.
#include "forms/config.h"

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
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/program.h"
#include "forms/waktu_today.h"
#include "fakes/fake_shell.h"
#include "hisab/times.h"
#include "platform/twips.h"
#include "rasmi/esolat.h"
#include "rasmi/store.h"
#ifdef Q_OS_UNIX
#include "fakes/file_size_limit.h"
#endif
#include "settings/config_file.h"
#include "settings/preferences.h"
#include "settings/settings.h"

namespace {

#ifdef Q_OS_UNIX
using fakes::FileSizeLimit;
#endif

using namespace form_test;
using forms::Config;
using forms::Label;
using forms::Picture;

// The tail of the title for the clock's own method: "Bagi ", the town without its surrounding
// blanks, then this text. With JAKIM's method the title ends in the zone code instead, so tests of
// that method spell out the whole title.
const char* const kTitleTail = " dan kawasan yang sewaktu dengannya";

// Each test builds its dialogs on the stack and calls their click handlers directly, so no event
// loop runs. The record, the selection, the preferences and the engine live in the program's state
// and carry over from one dialog to the next within a test. A loop that needs a fresh start has to
// reset them itself.
class ConfigTest : public FormTest {
protected:
    void SetUp() override {
        // A fatal assertion only returns from the function it stands in. Without this wrapper, a
        // failure in the base set-up would let the rest run on a half-built program.
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        // A user of the clock's own method (a new user would start with JAKIM's).
        ASSERT_NO_FATAL_FAILURE(write(prefs_path(), kOwnMethod));
        // The preferences file has to be in place before the window loads, so that the load starts
        // from the clock's own method.
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        // Loading the window may leave calls in the fake desktop. Tests count messages and colour
        // choosers from zero, so the log starts empty here.
        shell.clear_calls();
    }

    /// tetapan.ini as the fixture starts with it.
    static constexpr const char* kOwnMethod = "[waktu]\nkaedah=asal\n";
    settings::Settings& s() { return program->state().cur_settings; }
    gazetteer::Selection& sel() { return program->state().selection; }
    QString ini_path() const { return QDir(dir.path()).filePath("vorel.ini"); }
    QString prefs_path() const { return QDir(dir.path()).filePath("tetapan.ini"); }
    // Returns void because the ASSERT macros need it. A failure therefore leaves only this
    // function, and a caller that must stop as well has to wrap the call. The bytes reach the disk
    // when f is destroyed at the end.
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
    static T* child(Config& d, const char* name) {
        // The search has to go through all levels, because the controls are children of Frame1,
        // which itself lies inside the client widget.
        return get<T>(&d, QString::fromLatin1(name), Qt::FindChildrenRecursively);
    }
    static QComboBox* negeri(Config& d) { return child<QComboBox>(d, "list_negeri"); }
    static QComboBox* bandar(Config& d) { return child<QComboBox>(d, "list_bandar"); }
    static QString text(Config& d, const char* box) { return child<QLineEdit>(d, box)->text(); }
    // The order is latitude degrees and minutes, then longitude degrees and minutes. set_boxes()
    // and the expected lists of the cases use the same order.
    static std::vector<QString> boxes(Config& d) {
        return {text(d, "latd"), text(d, "latm"), text(d, "longd"), text(d, "longm")};
    }
    // v must hold at least four texts, as the index is not checked. The texts go in as they are,
    // blanks and all, because the dialog compares and stores them character for character.
    static void set_boxes(Config& d, const std::vector<QString>& v) {
        const char* names[] = {"latd", "latm", "longd", "longm"};
        for (int i = 0; i < 4; ++i) child<QLineEdit>(d, names[i])->setText(v[static_cast<size_t>(i)]);
    }
    // A pick as the user makes it: the entry becomes current, then the click.
    static void pick_negeri(Config& d, int i) {
        // Setting the index from code does not emit QComboBox's activated signal, which is kept
        // for the user's own picks. The handler is therefore called by hand, and it must come
        // second because it reads the entry that is current.
        negeri(d)->setCurrentIndex(i);
        d.negeri_click();
    }
    // The index counts within the towns of the state picked last, so pick_negeri() has to come
    // first when the state changes. Index 0 is Kuala Lumpur under state 13 but Alor Setar under
    // state 1.
    static void pick_bandar(Config& d, int i) {
        bandar(d)->setCurrentIndex(i);
        d.bandar_click();
    }

    // The main window's location title. get() looks among the main window's
    // own controls only: the dialog, its child, has labels of the same names.
    QString title() { return window_text("locationLabel")->caption(); }

    // Gives the texts of the message boxes since the log was last cleared, oldest first. Loops
    // over several cases clear the log in each round, or earlier messages would be counted again.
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
    // The connection keeps a pointer to this object. It must therefore stay where it was built,
    // and the dialog must not finish after it is gone. Declare it right after the dialog and
    // before the step that closes it.
    explicit Closing(Config& d) {
        QObject::connect(&d, &QDialog::finished, [this](int r) { result = r; });
    }
    // An empty optional is unequal to every number, so comparing it with QDialog::Accepted also
    // fails while the dialog is still open.
    std::optional<int> result;
};

// ---- Opening --------------------------------------------------------------------

struct OpeningCase {
    const char* name;
    std::string negeri, bandar, latd, latm, longd, longm;
    // The town index left by an earlier opening. It matters only when the town's name is not found
    // among the towns of the state.
    int16_t select_bandar_before;
    int negeri_index;
    int bandar_index;  // -1: none selected
    QString bandar_text;
    std::vector<QString> boxes;
    int bandar_count;
};

// The cases trace one chain of choices. A town found by name, whatever its letter case, is
// selected and its row fills the boxes. Otherwise the index in select_bandar is used if the list
// reaches that far: 4 gives Keluang in Johor. If it does not, as with 5 in a list of 3, no town is
// selected and the boxes show the record's own texts.
TEST_F(ConfigTest, OpensOnTheStateAndTownItFinds) {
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
        s().latd = c.latd;
        s().latm = c.latm;
        s().longd = c.longd;
        s().longm = c.longm;
        // An opening stores its selection in the program's state, so the previous case would
        // otherwise decide which town a typed name falls back to.
        sel() = {};
        sel().select_bandar = c.select_bandar_before;
        // A full copy, because the comparison at the end has to show that filling the controls
        // wrote nothing back, not even the gazetteer's texts that replaced the numbers in the
        // boxes.
        const settings::Settings before = s();

        Config d(*program, window);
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

TEST_F(ConfigTest, SelectionOutlivesTheDialog) {
    s().negeri = "Johor";
    s().bandar = "Keluang ";
    { Config d(*program, window); }
    // The dialog above was opened and destroyed without OK, so opening alone stores the indexes.
    // Johor is state 0 and Keluang is the fifth of its towns, index 4.
    EXPECT_EQ(sel().select_negeri, 0);
    EXPECT_EQ(sel().select_bandar, 4);

    // A typed town of the same state opens where the last one stood.
    s().bandar = "Kampung Baru";
    // "Kampung Baru" is not in Johor's list, so the dialog falls back to the stored index 4
    // instead of the first town.
    Config d(*program, window);
    EXPECT_EQ(bandar(d)->currentText(), "Keluang ");
}

TEST_F(ConfigTest, FillsTheOtherControlsFromTheRecord) {
    // Five different values, so that a swatch wired to the wrong colour shows up. The numbers of
    // the pictures do not follow the order of the record: Picture4 is tajuk, Picture1 tarikh_masa,
    // Picture2 label, Picture3 mesej and Picture5 bayang.
    s().tajuk = 0x010203;
    s().tarikh_masa = 0x040506;
    s().label = 0x070809;
    s().mesej = 0x0A0B0C;
    s().bayang = 0x0D0E0F;
    s().latar_belakang = 3;
    // 61 characters, of which the box keeps 45. The closing "y" must be gone, which shows that the
    // text is cut at its end.
    s().teks = std::string(60, 'x') + "y";
    Config d(*program, window);

    EXPECT_EQ(child<Picture>(d, "Picture4")->back_colour(), 0x010203);
    EXPECT_EQ(child<Picture>(d, "Picture1")->back_colour(), 0x040506);
    EXPECT_EQ(child<Picture>(d, "Picture2")->back_colour(), 0x070809);
    EXPECT_EQ(child<Picture>(d, "Picture3")->back_colour(), 0x0A0B0C);
    EXPECT_EQ(child<Picture>(d, "Picture5")->back_colour(), 0x0D0E0F);
    EXPECT_EQ(d.imgidx, 3);
    EXPECT_EQ(child<Picture>(d, "Image1")->picture_name(), ":/assets/latar3.jpg");

    // The message: its first 45 characters, and no room for a 46th.
    QLineEdit* msg = child<QLineEdit>(d, "msg");
    EXPECT_EQ(msg->text(), QString(45, 'x'));
    // The cursor goes to the end without selecting anything. A selection would be replaced by the
    // insert, and the length limit would not be put to the test.
    msg->end(false);
    msg->insert("z");
    EXPECT_EQ(msg->text().size(), 45);
    // OK takes the message from the box, so a longer text in the record is cut to 45 characters
    // even when the user has not touched it.
    d.terima_click();
    EXPECT_EQ(s().teks, std::string(45, 'x'));
}

TEST_F(ConfigTest, TicksTheOptionOfTheReminderMode) {
    struct Case {
        settings::Peringatan peringatan;
        int ticked;  // -1: none
    };
    // The numbers 7 and -1 have no name in the enum and stand for a mode that no button
    // represents. A ticked value of -1 equals none of the indexes 0 to 2, so the loop then expects
    // all three buttons to be off.
    for (const Case c : {Case{settings::Azan, 0}, Case{settings::Alarm, 1}, Case{settings::Tiada, 2},
                         Case{settings::Peringatan{7}, -1}, Case{settings::Peringatan{-1}, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.peringatan));
        s().peringatan = c.peringatan;
        Config d(*program, window);
        for (int i = 0; i < 3; ++i) {
            const auto name = QStringLiteral("Option1(%1)").arg(i).toStdString();
            EXPECT_EQ(child<QRadioButton>(d, name.c_str())->isChecked(), i == c.ticked) << name;
        }
        // The mode is kept in flg_reminder apart from the buttons. That is how a value without a
        // button survives OK, where reading the buttons alone would lose it.
        EXPECT_EQ(d.flg_reminder, c.peringatan);
        // A mode no option stands for goes back as it was.
        d.terima_click();
        EXPECT_EQ(s().peringatan, c.peringatan);
    }
}

TEST_F(ConfigTest, LaysItselfOutInTwipsCentredWithoutTitleBar) {
    Config d(*program, window);
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(d.isModal());
    // The log may hold such calls for other widgets too. Only one that names this dialog and
    // passes false counts.
    bool hidden_from_task_list = false;
    for (const auto& c : shell.calls)
        if (c.op == "set_task_list_visible" && c.widget == &d && !c.flag) hidden_from_task_list = true;
    EXPECT_TRUE(hidden_from_task_list);

    // The client area, then the frame inside it, then every control inside the frame.
    QWidget* client = child<QWidget>(d, "client");
    EXPECT_EQ(client->size(), platform::twips_rect(0, 0, 4680, 6255).size());
    EXPECT_EQ(child<QFrame>(d, "Frame1")->geometry(), platform::twips_rect(120, 0, 4455, 6165));
    // The dialog's own width includes the border around the client area, so it has to be larger.
    // For the same reason, the centring below works from the dialog's full size.
    EXPECT_GT(d.width(), client->width());

    // Centred on the fake's 19200 x 15360 twips screen.
    const int left = platform::twips_to_px(19200 / 2.0 - d.width_twips() / 2);
    const int top = platform::twips_to_px(15360 / 2.0 - d.height_twips() / 2);
    EXPECT_EQ(d.pos(), QPoint(left, top));

    // Positions are in twips relative to Frame1, not to the dialog. An empty caption is a demand
    // that the control shows no text, while a null caption leaves the text unchecked.
    struct Place {
        const char* name;
        double l, t, w, h;
        const char* caption;  // labels and buttons; null: not checked
    };
    const Place places[] = {
        {"Label1", 120, 180, 1635, 255, "1. Latar Belakang"},
        {"Image1", 240, 480, 1695, 1215, nullptr},
        {"Previous", 1320, 1740, 300, 300, ""},
        {"Next1", 1620, 1740, 300, 300, ""},
        {"Label3", 2460, 150, 1335, 255, "2. Warna teks"},
        {"Label7", 2640, 390, 675, 255, "Tajuk"},
        {"Picture4", 3960, 390, 315, 255, nullptr},
        {"Label4", 2640, 690, 1095, 255, "Tarikh/Masa"},
        {"Picture1", 3960, 690, 315, 255, nullptr},
        {"Label5", 2640, 990, 555, 255, "Label"},
        {"Picture2", 3960, 990, 315, 255, nullptr},
        {"Label6", 2640, 1290, 555, 255, "Mesej"},
        {"Picture3", 3960, 1290, 315, 255, nullptr},
        {"Bayang", 2640, 1590, 675, 255, "Bayang"},
        {"Picture5", 3960, 1590, 315, 255, nullptr},
        {"Label2", 120, 2100, 1995, 315, "3.  Peringatan Solat"},
        {"Option1(0)", 300, 2400, 735, 255, "Azan"},
        {"Option1(1)", 1200, 2400, 795, 255, "Alarm"},
        {"Option1(2)", 2100, 2400, 795, 255, "Tiada"},
        {"Label8", 120, 2640, 795, 255, "4. Mesej"},
        {"msg", 240, 2880, 4080, 375, nullptr},
        {"Label9", 105, 3345, 945, 285, "5. Negeri"},
        {"list_negeri", 1245, 3300, 2025, 315, nullptr},
        {"Label12", 120, 3720, 855, 285, "6. Bandar"},
        {"list_bandar", 1245, 3675, 2025, 315, nullptr},
        {"Label10", 120, 4155, 1005, 270, "7. Latitude"},
        {"latd", 1245, 4110, 420, 330, nullptr},
        {"latm", 1740, 4125, 330, 330, nullptr},
        {"Label14", 2145, 4185, 210, 285, "N"},
        {"Label11", 120, 4560, 1320, 300, "8. Longlitude"},
        {"longd", 1245, 4515, 420, 330, nullptr},
        {"longm", 1755, 4515, 315, 345, nullptr},
        {"Label13", 2145, 4560, 270, 270, "E"},
        {"kaedah", 2490, 4110, 1890, 330, nullptr},
        {"zon", 2490, 4515, 1890, 330, nullptr},
        {"terima", 810, 5010, 1035, 435, "&Terima"},
        {"Batal", 2190, 5010, 1035, 435, "&Batal"},
        {"rasmi", 240, 5565, 2655, 255, nullptr},
        {"muat_turun", 3015, 5505, 1305, 360, "Muat turun"},
        {"kemas_kini", 240, 5880, 4080, 255, "Kemas kini jadual rasmi"},
    };
    for (const Place& p : places) {
        QWidget* w = child<QWidget>(d, p.name);
        // A null pointer skips the row, so that one absent control does not crash the check of all
        // the others.
        if (!w) continue;
        EXPECT_EQ(w->parentWidget()->objectName(), "Frame1") << p.name;
        EXPECT_EQ(w->geometry(), platform::twips_rect(p.l, p.t, p.w, p.h)) << p.name;
        if (!p.caption) continue;
        // Labels and buttons keep their text in unrelated classes, so each row tries both casts. A
        // caption given for any other kind of control would pass without being compared.
        if (auto* l = qobject_cast<Label*>(w)) {
            EXPECT_EQ(l->caption(), p.caption) << p.name;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_EQ(b->text(), p.caption) << p.name;
        }
    }
    // The method and the zone lie in space of their own, inside the frame.
    for (const char* added : {"kaedah", "zon", "rasmi", "muat_turun", "kemas_kini"}) {
        const QRect r = child<QWidget>(d, added)->geometry();
        EXPECT_TRUE(child<QFrame>(d, "Frame1")->rect().contains(r)) << added;
        for (const Place& p : places) {
            // Compares the characters, since two equal names in different arrays need not share an
            // address. Without this line each added control would be found to overlap itself.
            if (std::string_view(p.name) == added) continue;
            // The gaps are small: muat_turun ends at 5505 + 360 = 5865 twips and kemas_kini starts
            // at 5880, only 15 twips lower. Making either one taller soon fails here.
            EXPECT_FALSE(r.intersects(platform::twips_rect(p.l, p.t, p.w, p.h))) << added << " over " << p.name;
        }
    }
    const std::vector<std::pair<const char*, bool>> fonts = {
        {"Label1", true}, {"Label2", true}, {"Label14", true}, {"Label7", false}, {"Bayang", false}};
    for (const auto& [name, bold] : fonts) {
        const QFont f = child<QWidget>(d, name)->font();
        EXPECT_EQ(f.family(), "Arial") << name;
        EXPECT_EQ(f.pointSize(), 9) << name;
        EXPECT_EQ(f.bold(), bold) << name;
    }
    EXPECT_EQ(child<QRadioButton>(d, "Option1(1)")->font().family(), "Arial");
    EXPECT_EQ(child<QLineEdit>(d, "msg")->maxLength(), 45);

    struct LineCase {
        const char* name;
        double x1, y1, x2, y2;
        int32_t colour;
    };
    // Line3 to Line6 form a sunken box, dark at the top and left and light at the right and
    // bottom. Line1 and Line2 lie 15 twips apart and make an engraved rule above the buttons.
    for (const LineCase& l : {LineCase{"Line1", 30, 4935, 4440, 4935, 0x808080},
                              LineCase{"Line2", 30, 4950, 4440, 4950, 0xFFFFFF},
                              LineCase{"Line3", 675, 975, 1635, 975, 0x808080},
                              LineCase{"Line4", 675, 1335, 1635, 1335, 0xE0E0E0},
                              LineCase{"Line5", 1635, 1320, 1635, 975, 0xE0E0E0},
                              LineCase{"Line6", 675, 975, 675, 1350, 0x808080}}) {
        auto* line = child<forms::Line>(d, l.name);
        if (!line) continue;
        EXPECT_EQ(line->line_colour(), l.colour) << l.name;
        EXPECT_EQ(std::tuple(line->x1(), line->y1(), line->x2(), line->y2()),
                  std::tuple(l.x1, l.y1, l.x2, l.y2))
            << l.name;
    }
}

// ---- Picks ------------------------------------------------------------------------

TEST_F(ConfigTest, StatePickFillsTownsAndSelectsNone) {
    // The dialog opens on Kuala Lumpur, whose texts fill the boxes. Picking a state empties only
    // the town selection, so these four texts are still there until a town is picked.
    Config d(*program, window);
    pick_negeri(d, 1);  // Kedah
    ASSERT_EQ(bandar(d)->count(), 8);
    EXPECT_EQ(bandar(d)->itemText(0), "Alor Setar");
    EXPECT_EQ(bandar(d)->itemText(7), "Sungai Petani");
    EXPECT_EQ(bandar(d)->currentIndex(), -1);
    EXPECT_EQ(bandar(d)->currentText(), "");
    EXPECT_EQ(boxes(d), (std::vector<QString>{" 3", " 9", " 101", " 42"})) << "boxes stay";

    // The town pick then splits the row of the state the list holds.
    pick_bandar(d, 6);
    // The town index alone does not name a row: index 6 is looked up among Kedah's towns because
    // that is the state now in the list.
    EXPECT_EQ(boxes(d), (std::vector<QString>{" 6", " 19", " 99", " 51"}));
    EXPECT_EQ(s().bandar, "Kuala Lumpur") << "names wait for OK";
}

TEST_F(ConfigTest, TypingInTheListsPicksNothing) {
    Config d(*program, window);
    int picks = 0;
    // The activated signal is what a real pick sends, so counting it shows whether typed text is
    // mistaken for one.
    QObject::connect(negeri(d), &QComboBox::activated, [&] { ++picks; });
    QObject::connect(bandar(d), &QComboBox::activated, [&] { ++picks; });

    // Text that names an entry exactly, ended with Enter and a lost focus.
    struct Typing {
        QComboBox* combo;
        QString text;
    };
    // Both texts equal a list entry to the last character, including the blank that ends "Labuan
    // ". This is the case in which an editable combo box is most likely to select the entry by
    // itself.
    for (const Typing& t : {Typing{negeri(d), "Kedah"}, Typing{bandar(d), "Labuan "}}) {
        QLineEdit* le = t.combo->lineEdit();
        le->setText(t.text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(le, &press);
        QApplication::sendEvent(le, &release);
        // Stands for the lost focus. No real focus change happens here, as the dialog is never
        // shown.
        emit le->editingFinished();
        EXPECT_EQ(t.combo->currentText(), t.text);
    }
    EXPECT_EQ(picks, 0);
    // The box shows "Kedah" while the current index still says state 13. Code that needs what the
    // user sees must read the text and not the index.
    EXPECT_EQ(negeri(d)->currentIndex(), 13);
    EXPECT_EQ(negeri(d)->count(), 14) << "typed text is not added to the list";
    EXPECT_EQ(bandar(d)->count(), 3) << "still W. Persekutuan's towns";
    EXPECT_EQ(bandar(d)->currentIndex(), 0);
    EXPECT_EQ(boxes(d), (std::vector<QString>{" 3", " 9", " 101", " 42"}));
}

TEST_F(ConfigTest, PictureStepsStayWithinOneToThree) {
    struct Case {
        int16_t start;
        bool next;
        int16_t after;
    };
    // At the ends a step leaves the number where it is: 1 stays 1 going back and 3 stays 3 going
    // on. From 2 both directions move by one.
    for (const Case c : {Case{1, false, 1}, Case{2, false, 1}, Case{3, true, 3}, Case{2, true, 3},
                         Case{1, true, 2}}) {
        SCOPED_TRACE(testing::Message() << c.start << (c.next ? " next" : " previous"));
        Config d(*program, window);
        auto* image = child<Picture>(d, "Image1");
        d.imgidx = c.start;
        // Empties the preview first. Otherwise a step at either end, where the number does not
        // change, could not show that the picture is set again.
        image->set_picture(QString());
        c.next ? d.next1_click() : d.previous_click();
        EXPECT_EQ(d.imgidx, c.after);
        EXPECT_EQ(image->picture_name(), QStringLiteral(":/assets/latar%1.jpg").arg(c.after))
            << "the preview shows the picture again";
    }
    // The arrows step through their buttons too.
    Config d(*program, window);
    // Starts from the record's picture 2: one step on gives 3, two steps back give 1. Here the
    // clicks go through the buttons, so their connections to the handlers are tested as well.
    child<QPushButton>(d, "Next1")->click();
    EXPECT_EQ(d.imgidx, 3);
    child<QPushButton>(d, "Previous")->click();
    child<QPushButton>(d, "Previous")->click();
    EXPECT_EQ(d.imgidx, 1);
    EXPECT_EQ(s().latar_belakang, 2) << "the background changes only on OK";
}

TEST_F(ConfigTest, SwatchTakesTheChosenColourAndKeepsItsOwnOnCancel) {
    Config d(*program, window);
    auto* tajuk = child<Picture>(d, "Picture4");
    // Each call of the chooser uses up one answer, and an empty answer stands for cancel. The
    // third click below finds the list used up, which counts as a cancel too.
    shell.colour_answers = {0x123456, std::nullopt};
    d.swatch_click(4);
    EXPECT_EQ(tajuk->back_colour(), 0x123456);
    d.swatch_click(4);  // cancelled
    EXPECT_EQ(tajuk->back_colour(), 0x123456);
    auto* bayang = child<Picture>(d, "Picture5");
    // Sets a colour that no chooser gave, so that a cancel which wrongly applied the last chosen
    // 0x123456 would be seen.
    bayang->set_back_colour(0x00FF00);
    d.swatch_click(5);  // cancelled before any choice for this swatch
    EXPECT_EQ(bayang->back_colour(), 0x00FF00);
    EXPECT_EQ(shell.count("choose_colour"), 3);
    EXPECT_EQ(s().tajuk, 16777088) << "nothing taken before OK";
}

TEST_F(ConfigTest, ChooserOpensAtBlackEachOpeningThenAtTheColourLastChosen) {
    // The fake desktop logs the colour a chooser opens at as a decimal number in the text of the
    // call. The list is in the order of the clicks.
    auto opened_at = [this] {
        std::vector<QString> v;
        for (const auto& c : shell.calls)
            if (c.op == "choose_colour") v.push_back(c.text);
        return v;
    };
    {
        Config d(*program, window);
        // Swatch 4 opens at 0 and takes 0x123456. Swatch 1 opens at that colour and is cancelled,
        // so swatch 2 opens at it again and takes 0x00FF00, where swatch 3 then opens. A cancel
        // therefore does not move the starting colour, and all swatches share one.
        shell.colour_answers = {0x123456, std::nullopt, 0x00FF00};
        d.swatch_click(4);
        d.swatch_click(1);  // cancelled
        d.swatch_click(2);
        d.swatch_click(3);
    }
    EXPECT_EQ(opened_at(), (std::vector<QString>{"0", QString::number(0x123456),
                                                 QString::number(0x123456), QString::number(0x00FF00)}));
    shell.clear_calls();
    // The last colour belongs to the dialog and not to the program's state, so a new dialog starts
    // at 0 even though the previous one had chosen colours.
    Config again(*program, window);
    again.swatch_click(4);
    EXPECT_EQ(opened_at(), std::vector<QString>{"0"}) << "black again at the next opening";
}

TEST_F(ConfigTest, EnterPressesTheFocusedButtonAndNothingElse) {
    Config d(*program, window);
    Closing closing(d);
    d.show();
    // Focus only takes effect in the active window, and the offscreen platform has no user to
    // activate one.
    QApplication::setActiveWindow(&d);
    auto enter_on = [&d](QWidget* w) {
        w->setFocus();
        // This assertion only leaves the lambda, so the test would carry on. The checks on the
        // closing result after each call then fail in turn.
        ASSERT_EQ(d.focusWidget(), w);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &enter);
    };
    // A plain QDialog passes Enter from a line edit to its default button. That would close the
    // settings while the user is still typing a number.
    enter_on(child<QLineEdit>(d, "latd"));
    EXPECT_FALSE(closing.result.has_value()) << "Enter in a box closes nothing";
    enter_on(child<QPushButton>(d, "Batal"));
    // Fatal, because the next line reads the optional and must not do so while it is empty.
    ASSERT_TRUE(closing.result.has_value());
    EXPECT_EQ(*closing.result, QDialog::Rejected);
}

TEST_F(ConfigTest, AMessageWithATabIsStoredAsItIs) {
    Config d(*program, window);
    // The euro sign is three bytes in the record's UTF-8 but the single byte 0x80 in the file,
    // which is written in Windows-1252. The tab passes through both unchanged, and only line
    // breaks are refused in a message.
    child<QLineEdit>(d, "msg")->setText(QString::fromUtf8("Salam\tsejahtera \u20ac"));
    d.terima_click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s().teks, "Salam\tsejahtera \u20ac");
    EXPECT_EQ(file_line(8), QByteArray("Teks=Salam\tsejahtera \x80"));
}

// ---- OK ---------------------------------------------------------------------------

TEST_F(ConfigTest, OkTakesAppliesAndWritesEverything) {
    Config d(*program, window);
    Closing closing(d);
    d.next1_click();  // picture 3
    d.option_click(0);
    // Swatch number i is given colour i, so the values in the record tell which picture feeds
    // which field: tarikh_masa gets 1 from Picture1, while tajuk gets 4 from Picture4.
    const int32_t colours[] = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005};
    for (int i = 1; i <= 5; ++i) {
        shell.colour_answers = {colours[i - 1]};
        d.swatch_click(i);
    }
    child<QLineEdit>(d, "msg")->setText("Selamat datang");
    d.terima_click();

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

    // Compares the whole file byte for byte. Numbers are written with a blank on both sides, as in
    // "= 3 ", texts as they are, and each line ends in CR LF. The order of the lines is fixed and
    // differs from that of the swatches.
    EXPECT_EQ(file_bytes(),
              "LatarBelakang= 3 \r\nTarikh/Masa= 1 \r\nTajuk= 4 \r\nLabel= 2 \r\nMesej= 3 \r\n"
              "Bayang= 5 \r\nPeringatan= 0 \r\nTeks=Selamat datang\r\n"
              "Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42\r\n");
}

// The names and coordinates are expected as texts with their blanks, because the record keeps what
// the boxes held. The numbers are what those texts mean once read, so "030" is stored as it is and
// computed as 30.
struct OkCase {
    const char* name;
    std::function<void(Config&)> edit;
    std::string negeri, bandar;
    std::vector<std::string> coords;
    std::vector<int> numbers;  // what the times are computed from
    QByteArray line9;
};

TEST_F(ConfigTest, OkWithAChangedLocationTakesBoxesAndNames) {
    const std::vector<OkCase> cases = {
        {"the first OK after start-up: gazetteer texts differ from the numbers",
         [](Config&) {}, "W. Persekutuan", "Kuala Lumpur", {" 3", " 9", " 101", " 42"},
         {3, 9, 101, 42}, "Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42"},
        {"Keluang keeps the blank of its list name",
         [](Config& d) { pick_negeri(d, 0); pick_bandar(d, 4); }, "Johor", "Keluang ",
         {" 2", " 2", " 103", " 19"}, {2, 2, 103, 19}, "Lokasi=Johor,Keluang , 2, 2, 103, 19"},
        {"a state pick without a town: empty town, the boxes as they stand",
         [](Config& d) { pick_negeri(d, 1); }, "Kedah", "", {" 3", " 9", " 101", " 42"},
         {3, 9, 101, 42}, "Lokasi=Kedah,, 3, 9, 101, 42"},
        {"typed names and coordinates, blanks and leading zeros kept",
         [](Config& d) {
             negeri(d)->lineEdit()->setText("Johor");
             bandar(d)->lineEdit()->setText("Kampung Baru");
             set_boxes(d, {"1 ", "030", "  103", "059"});
         },
         "Johor", "Kampung Baru", {"1 ", "030", "  103", "059"}, {1, 30, 103, 59},
         "Lokasi=Johor,Kampung Baru,1 ,030,  103,059"},
        {"the far edges of a place", [](Config& d) { set_boxes(d, {"90", "0", "180", "0"}); },
         "W. Persekutuan", "Kuala Lumpur", {"90", "0", "180", "0"}, {90, 0, 180, 0},
         "Lokasi=W. Persekutuan,Kuala Lumpur,90,0,180,0"},
        {"the near edges", [](Config& d) { set_boxes(d, {"0", "59", "0", "59"}); },
         "W. Persekutuan", "Kuala Lumpur", {"0", "59", "0", "59"}, {0, 59, 0, 59},
         "Lokasi=W. Persekutuan,Kuala Lumpur,0,59,0,59"},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All three are reset because OK changes the record, opening changes the selection, and
        // the file would still hold the line of the previous case. In the fresh record the
        // coordinate texts differ from the gazetteer's, so even an OK without edits counts as a
        // changed location.
        s() = settings::Settings{};  // the start-up record: numbers 3, 9, 101, 42
        sel() = {};
        QFile::remove(ini_path());
        {
            Config d(*program, window);
            c.edit(d);
            d.terima_click();
        }
        EXPECT_EQ(s().negeri, c.negeri);
        EXPECT_EQ(s().bandar, c.bandar);
        EXPECT_EQ((std::vector<std::string>{s().latd, s().latm, s().longd, s().longm}), c.coords);
        // The title takes the town as a word: no blank of its list name.
        EXPECT_EQ(title(), "Bagi " + QString::fromStdString(c.bandar).trimmed() + QString::fromStdString(kTitleTail));
        EXPECT_EQ(file_line(9), c.line9);

        settings::Settings scratch;
        // A second engine on the same fake clock computes the times straight from whole numbers.
        // Equal minutes show that the texts were read as plain decimal numbers, with neither the
        // blanks nor the leading zeros changing them.
        forms::WaktuToday reference(shell.clock(), scratch);
        ASSERT_TRUE(reference.compute_waktu(c.numbers[0], c.numbers[1], c.numbers[2], c.numbers[3]));
        EXPECT_EQ(program->state().engine.minutes, reference.minutes);
    }
}

TEST_F(ConfigTest, SameTextsFromAnotherTownDoNotCountAsChanged) {
    {
        Config d(*program, window);
        pick_negeri(d, 0);
        pick_bandar(d, 3);  // Johor Baharu
        d.terima_click();
    }
    ASSERT_EQ(s().bandar, "Johor Baharu");
    // Taken after the first OK, which does count as a change because the start-up record differs
    // from the boxes. Only the second OK below is the one under test.
    const QString title_before = title();
    
    // Move the times away, so that a computation would show.
    program->state().engine.minutes[0] = forms::DayMinute{-1};
    {
        Config d(*program, window);
        EXPECT_EQ(bandar(d)->currentText(), "Johor Baharu");
        pick_bandar(d, 4);  // Keluang: the same four texts
        d.terima_click();
    }
    EXPECT_EQ(s().negeri, "Johor");
    // Johor Baharu and Keluang have the same row of " 2", " 2", " 103" and " 19". Whether the
    // location changed is decided by the four boxes alone, so the name picked in the list is
    // dropped with the rest.
    EXPECT_EQ(s().bandar, "Johor Baharu");
    EXPECT_EQ(title(), title_before);
    EXPECT_EQ(program->state().engine.minutes[0], forms::DayMinute{-1}) << "no new computation";
    EXPECT_EQ(file_line(9), "Lokasi=Johor,Johor Baharu, 2, 2, 103, 19");
}

// What counts is the text and not the number: "3" differs from the stored " 3" although both mean
// 3. A location that counts as changed brings the names with it, and one that does not leaves them
// alone, so the names tell which way the test went.
TEST_F(ConfigTest, ChangeTestComparesEachBoxCharacterForCharacter) {
    struct Case {
        const char* box;  // null: nothing edited
        QString text;
        bool changed;
    };
    const std::vector<Case> cases = {
        {nullptr, "", false},      {"latd", "3", true},     {"latm", " 9 ", true},
        {"longd", " 0101", true},  {"longm", "42", true},   {"longm", " 42", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.box ? c.box : "none") << " '" << c.text.toStdString()
                                        << "'");
        s() = settings::Settings{};
        s().latd = " 3";  // what Kuala Lumpur's row gives: the boxes open equal
        s().latm = " 9";
        s().longd = " 101";
        s().longm = " 42";
        {
            Config d(*program, window);
            // The picks also fill the boxes with Alor Setar's texts, so set_boxes() must come
            // after them to put the record's own texts back. Then names and record differ while
            // the boxes agree, and the single edit that follows decides the outcome.
            pick_negeri(d, 1);  // names that only a changed location takes
            pick_bandar(d, 0);
            set_boxes(d, {" 3", " 9", " 101", " 42"});
            if (c.box) child<QLineEdit>(d, c.box)->setText(c.text);
            d.terima_click();
        }
        EXPECT_EQ(s().negeri, c.changed ? "Kedah" : "W. Persekutuan");
        EXPECT_EQ(s().bandar, c.changed ? "Alor Setar" : "Kuala Lumpur");
    }
}

// ---- Method and zone ----------------------------------------------------------------

TEST_F(ConfigTest, TheZoneListStartsWithTheTownsOwnZone) {
    {
        Config d(*program, window);
        auto* kaedah = child<QComboBox>(d, "kaedah");
        auto* zon = child<QComboBox>(d, "zon");
        EXPECT_EQ(kaedah->currentIndex(), 0) << "the clock's own method by default";
        EXPECT_EQ(kaedah->itemText(0), "Asal (kiraan jam ini)");
        EXPECT_EQ(kaedah->itemText(1), "JAKIM (zon rasmi)");
        // The first entry stands for the town's own zone and carries an empty code, and the 60
        // zones follow. Code should go by the entry's data and not by its index.
        EXPECT_EQ(zon->count(), 1 + 60);
        EXPECT_EQ(zon->itemText(0), "Ikut bandar");
        EXPECT_EQ(zon->itemData(0).toString(), "");
        EXPECT_TRUE(zon->itemText(1).startsWith(QString::fromUtf8("JHR01 \u2014 "))) << zon->itemText(1).toStdString();
        EXPECT_EQ(zon->currentIndex(), 0) << "the town's own zone";
        EXPECT_FALSE(zon->isEnabled()) << "no zone for the clock's own method";

        kaedah->setCurrentIndex(1);
        d.kaedah_click();
        EXPECT_TRUE(zon->isEnabled());
        pick_negeri(d, 6);  // Perak
        // The list name ends in a blank, and an exact match needs it. Without the blank findText()
        // gives -1 and no town would be selected.
        pick_bandar(d, bandar(d)->findText("Ipoh ", Qt::MatchExactly));
        EXPECT_EQ(zon->currentIndex(), 0) << "follows the town";
        d.terima_click();
    }
    EXPECT_EQ(program->state().prefs.kaedah, settings::Kaedah::jakim);
    EXPECT_EQ(program->state().prefs.zon, "") << "a zone that follows the town is kept as none";
    // The preferences keep no zone, but the engine needs a real one. OK looks up the zone of the
    // town for it, PRK02 for Ipoh, each time anew.
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "PRK02"}));
    const settings::PreferencesRead saved = settings::read_preferences(prefs_path().toStdString());
    EXPECT_EQ(saved.prefs, program->state().prefs);
    EXPECT_FALSE(file_bytes().contains("jakim")) << "vorel.ini keeps its nine lines";
    // The method and the zone go to tetapan.ini only, while vorel.ini must stay at its nine lines.
    EXPECT_EQ(file_bytes().count('\n'), 9);
}

// A zone picked by hand stays with the town it was picked with: through
// later openings, a pick of the same town, and nothing else.
TEST_F(ConfigTest, AZonePickedByHandIsKeptOnlyForItsTown) {
    auto* const self = this;
    // One call is a whole visit to the dialog: open, edit, OK. It returns the zone code shown just
    // before OK, where an empty code means that the zone follows the town. What the visit stored
    // is there for the next call, so the order of the calls below matters.
    const auto open = [self](const std::function<void(Config&)>& edit) {
        Config d(*self->program, self->window);
        edit(d);
        const QString shown = child<QComboBox>(d, "zon")->currentData().toString();
        d.terima_click();
        return shown;
    };
    const auto pick_zone = [](const char* code) {
        return [code](Config& d) {
            auto* zon = child<QComboBox>(d, "zon");
            // Finds the entry by its code, so the order of the list does not matter. An unknown
            // code gives -1 and would leave the list without a selection.
            zon->setCurrentIndex(zon->findData(QString::fromLatin1(code)));
            d.zon_click();
        };
    };
    const auto pick_town = [](int state, const char* town) {
        return [state, town](Config& d) {
            pick_negeri(d, state);
            pick_bandar(d, bandar(d)->findText(QString::fromLatin1(town), Qt::MatchExactly));
        };
    };
    const auto jakim = [](Config& d) {
        child<QComboBox>(d, "kaedah")->setCurrentIndex(1);
        d.kaedah_click();
    };
    const auto ipoh = pick_town(6, "Ipoh ");

    // Ipoh with PRK05 picked by hand.
    EXPECT_EQ(open([&](Config& d) { jakim(d); ipoh(d); pick_zone("PRK05")(d); }), "PRK05");
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "PRK05"}));
    const settings::Preferences saved = settings::read_preferences(prefs_path().toStdString()).prefs;
    EXPECT_EQ(saved.zon, "PRK05");
    // The zone is saved together with the state and the town it was picked for. Without these two
    // names, a later opening could not tell whether the zone still applies.
    EXPECT_EQ(saved.zon_negeri, "Perak");
    EXPECT_EQ(saved.zon_bandar, "Ipoh ");

    // Opened again and again, and Ipoh picked again: the zone stays.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(open([](Config&) {}), "PRK05") << "opens on the picked zone";
    }
    // The visit picks Perak again, which empties the town selection, and then Ipoh. The zone
    // survives this because the state did not change. Going through another state and back, as
    // tried further down, drops it.
    EXPECT_EQ(open(ipoh), "PRK05") << "the same town";
    EXPECT_EQ(program->state().prefs.zon, "PRK05");

    // Another town: the town's own zone, shown and used.
    EXPECT_EQ(open(pick_town(13, "Kuala Lumpur")), "") << "Ikut bandar";
    EXPECT_EQ(program->state().prefs.zon, "");
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "WLY01"}));
    EXPECT_EQ(title().toStdString(), "Bagi Kuala Lumpur, W. Persekutuan \u00B7 JAKIM WLY01");
    // The zone was dropped when Kuala Lumpur was taken. The preferences hold a single zone with a
    // single town, not one for each town.
    EXPECT_EQ(open(ipoh), "") << "back in Ipoh, the zone picked there once is gone";
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "PRK02"}));

    // A zone picked, then another state and back: the town changed.
    EXPECT_EQ(open([&](Config& d) { pick_zone("PRK05")(d); pick_negeri(d, 0); ipoh(d); }), "");
    // A zone picked after the town: it goes with that town.
    EXPECT_EQ(open([&](Config& d) { pick_town(0, "Muar ")(d); pick_zone("JHR02")(d); }), "JHR02");
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "JHR02"}));
    EXPECT_EQ(program->state().prefs.zon_bandar, "Muar ");
    // Another town typed over it, with its own coordinates: not the zone's town.
    EXPECT_EQ(open([](Config& d) {
                  bandar(d)->lineEdit()->setText("Kampung Baru");
                  set_boxes(d, {"2", "5", "102", "30"});
              }),
              "JHR02");
    EXPECT_EQ(program->state().prefs.zon, "");
    EXPECT_EQ(s().bandar, "Kampung Baru");
    // The typed town has no zone of its own, so the engine gets JAKIM's method with an empty zone
    // code and must cope with that.
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, ""}));
}

// tetapan.ini's zone, as the dialog opens on it: shown only for its town.
TEST_F(ConfigTest, OpensOnTheStoredZoneOnlyForItsTown) {
    struct Case {
        const char* name;
        std::string zon_negeri, zon_bandar;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"its own town", "W. Persekutuan", "Kuala Lumpur", "PRK02"},
        {"its own town, blanks and case aside", " w. persekutuan", "KUALA LUMPUR ", "PRK02"},
        {"another town", "Perak", "Ipoh", ""},
        {"the same name in another state", "Perak", "Kuala Lumpur", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program->state().prefs = {settings::Kaedah::jakim, "PRK02"};
        program->state().prefs.zon_negeri = c.zon_negeri;
        program->state().prefs.zon_bandar = c.zon_bandar;
        Config d(*program, window);
        // An empty code is the first entry, "Ikut bandar". A stored zone that belongs to another
        // town is therefore shown as if none had been picked.
        EXPECT_EQ(child<QComboBox>(d, "zon")->currentData().toString(), c.shown);
    }
}

TEST_F(ConfigTest, OkWithJakimComputesTheZonesTimesAndShowsTheZone) {
    {
        Config d(*program, window);
        child<QComboBox>(d, "kaedah")->setCurrentIndex(1);
        d.kaedah_click();
        pick_negeri(d, 0);  // Johor
        pick_bandar(d, bandar(d)->findText("Johor Baharu", Qt::MatchExactly));  // JHR02
        d.terima_click();
    }
    // The expected times are computed apart from the dialog, from Johor Baharu's coordinates, the
    // fake clock's day and the town's zone JHR02.
    const auto official = hisab::day_times(*hisab::Place::from_dm(2, 2, 103, 19), {2026, 12, 20},
                                           {hisab::Kaedah::jakim, "JHR02"});
    ASSERT_TRUE(official);
    for (int i = 0; i < hisab::kPrayerCount; ++i)
        EXPECT_EQ(day_minutes_text::text(program->state().engine.minutes[static_cast<size_t>(i)]), official->waktu_str(i)) << i;
    EXPECT_EQ(title().toStdString(), "Bagi Johor Baharu, Johor \u00B7 JAKIM JHR02");

    // Back to the clock's own method: its times and its title as always.
    {
        // The boxes open with the texts the record already has, so the location does not change
        // here. A change of method alone must still bring new times and a new title.
        Config d(*program, window);
        child<QComboBox>(d, "kaedah")->setCurrentIndex(0);
        d.kaedah_click();
        d.terima_click();
    }
    const auto asal = hisab::day_times(*hisab::Place::from_dm(2, 2, 103, 19), {2026, 12, 20});
    for (int i = 0; i < hisab::kPrayerCount; ++i)
        EXPECT_EQ(day_minutes_text::text(program->state().engine.minutes[static_cast<size_t>(i)]), asal->waktu_str(i)) << i;
    EXPECT_EQ(title().toStdString(), "Bagi Johor Baharu" + std::string(kTitleTail));
}

// ---- Refusals -------------------------------------------------------------------

struct Refusal {
    const char* name;
    std::function<void(Config&)> edit;
    QString message;
    const char* culprit;
};

TEST_F(ConfigTest, OkRefusesWhatCannotBeUsedOrStored) {
    // The returned closures run long after this call, so they copy the name pointer and the text.
    // A reference to either parameter would be dangling by then.
    auto box = [](const char* name, QString text) {
        return [name, text](Config& d) { child<QLineEdit>(d, name)->setText(text); };
    };
    // true types into the state box, false into the town box. The names are checked in these cases
    // because the fixture's record differs from the boxes, so the location counts as changed.
    auto name = [](bool state, QString text) {
        return [state, text](Config& d) {
            (state ? negeri(d) : bandar(d))->lineEdit()->setText(text);
        };
    };
    const QString lat = QStringLiteral(" mesti nombor bulat dari 0 hingga 90.");
    const QString lon = QStringLiteral(" mesti nombor bulat dari 0 hingga 180.");
    const QString min = QStringLiteral(" mesti nombor bulat dari 0 hingga 59.");
    const QString cp = QStringLiteral(
        " mengandungi aksara yang tidak dapat disimpan dalam fail tetapan.");
    // Blanks around a number are allowed, but signs, fractions, tabs, blanks between digits and
    // digits of other scripts are not. Degrees may reach 90 and 180, and minutes 59. At the
    // highest degree the minutes must be 0, so 90 and 0 is a place while 90 and 1 is refused.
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
         [](Config& d) { set_boxes(d, {"90", "1", "101", "42"}); },
         "Latitud (minit) mesti 0 apabila darjahnya 90.", "latm"},
        {"a minute past 180 degrees",
         [](Config& d) { set_boxes(d, {"3", "9", "180", "1"}); },
         "Longitud (minit) mesti 0 apabila darjahnya 180.", "longm"},
        {"comma in the town", name(false, "Kuala Lumpur, Pusat"),
         "Nama bandar tidak boleh mengandungi koma.", "list_bandar"},
        {"comma in the state", name(true, "W. Persekutuan,"),
         "Nama negeri tidak boleh mengandungi koma.", "list_negeri"},
        {"state outside Windows-1252", name(true, QString::fromUtf8("Łódź")), "Nama negeri" + cp,
         "list_negeri"},
        {"town outside Windows-1252", name(false, QString::fromUtf8("京")), "Nama bandar" + cp,
         "list_bandar"},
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

        Config d(*program, window);
        Closing closing(d);
        shell.colour_answers = {0x123456};
        // The colour and the message typed next are valid on their own. If OK applied settings
        // while it was still checking, one of them would already show in the record or the main
        // window.
        d.swatch_click(4);  // a colour that would be applied
        // Comes before the edit of the case, as some cases put a refused text into this same box.
        child<QLineEdit>(d, "msg")->setText("Pesanan baru");
        c.edit(d);
        d.terima_click();

        // Exactly one message is expected for each refused OK.
        EXPECT_EQ(messages(), std::vector<QString>{c.message});
        EXPECT_FALSE(closing.result.has_value()) << "the dialog stays open";
        EXPECT_EQ(s(), before);
        EXPECT_EQ(title(), title_before);
        EXPECT_EQ(marquee()->caption(), message_before);
        EXPECT_EQ(window_text("locationLabel")->fore_colour(), colour_before);
        // The fixture writes no vorel.ini and no case gets past the checks, so the file must be
        // absent after each round.
        EXPECT_FALSE(QFile::exists(ini_path()));
    }
}

TEST_F(ConfigTest, NamesThatOkWouldNotTakeAreNotChecked) {
    s().latd = " 3";  // the location stays as it is
    s().latm = " 9";
    s().longd = " 101";
    s().longm = " 42";
    Config d(*program, window);
    Closing closing(d);
    // The comma would be refused if the location had changed. Here the four boxes equal the
    // record, so OK ignores the name, keeps "Kuala Lumpur" in the record and writes that to the
    // file.
    bandar(d)->lineEdit()->setText("Kuala Lumpur, Pusat");
    d.terima_click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(closing.result, QDialog::Accepted);
    EXPECT_EQ(s().bandar, "Kuala Lumpur");
    EXPECT_EQ(file_line(9), "Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42");
}

TEST_F(ConfigTest, CharactersOfWindows1252AreTaken) {
    Config d(*program, window);
    negeri(d)->lineEdit()->setText(QString::fromUtf8("Négeri"));
    bandar(d)->lineEdit()->setText(QString::fromUtf8("Bandar €"));
    child<QLineEdit>(d, "msg")->setText(QString::fromUtf8("Selamat – “hari” raya"));
    d.terima_click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s().negeri, "Négeri");
    EXPECT_EQ(s().bandar, "Bandar €");
    // Each of these characters takes one byte in Windows-1252: 0xE9 for the e with its accent and
    // 0x80 for the euro sign. The record holds the same names in UTF-8, so the text is converted
    // only on its way to the file.
    EXPECT_EQ(file_line(9), QByteArray("Lokasi=N\xE9geri,Bandar \x80, 3, 9, 101, 42"));
    EXPECT_EQ(file_line(8), QByteArray("Teks=Selamat \x96 \x93hari\x94 raya"));
}

// Each way a save can fail: the user is told in Malay, the settings stay in
// force, and neither old file changes nor does anything half-written stay.
TEST_F(ConfigTest, FailedSaveSaysSoAndLeavesTheOldFilesWhole) {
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
             // save_fault is asked at each step of a save, and true makes that step fail. Here the
             // bytes cannot be written. In the next case they are written, but the new file cannot
             // replace the old one.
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
    ASSERT_TRUE(settings::save_preferences(scratch.filePath("p").toStdString(), program->state().prefs));
    const QByteArray old_prefs = read(scratch.filePath("p"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        shell.clear_calls();
        // The first case leaves a folder with the name of the settings file, and the write below
        // could not open it. When the path is a plain file this does nothing, and the write then
        // replaces its contents.
        QDir(ini_path()).removeRecursively();
        write(ini_path(), old_ini);
        write(prefs_path(), old_prefs);
        c.arrange();
        // Taken after the case is arranged, so a folder it created is in both lists. Hidden
        // entries are included because a temporary file may have a name that starts with a dot.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        Config d(*program, window);
        Closing closing(d);
        child<QLineEdit>(d, "msg")->setText("Baru");
        d.terima_click();

        ASSERT_EQ(messages().size(), 1u);
        const QString m = messages()[0];
        EXPECT_TRUE(m.startsWith("Tetapan tidak dapat disimpan: ")) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.says))) << m.toStdString();
        // A failed save is no refusal. The settings are already in force, so the dialog closes as
        // accepted and the user only learns that they will not last.
        EXPECT_EQ(closing.result, QDialog::Accepted);
        EXPECT_EQ(s().teks, "Baru") << "the settings stay in force";
        EXPECT_EQ(marquee()->caption(), "Baru");
        // In the first case the path is a folder and there are no old bytes to compare.
        if (QFileInfo(ini_path()).isFile()) {
            EXPECT_EQ(file_bytes(), old_ini);
        }
        EXPECT_EQ(read(prefs_path()), old_prefs);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before)
            << "no new file left behind";
    }
}

#ifdef Q_OS_UNIX
TEST_F(ConfigTest, AFullDiskLeavesTheOldFileWhole) {
    const QByteArray old_ini = "LatarBelakang= 1 \r\nTeks=lama\r\n";
    // Must be written before the limit applies: these 30 bytes are more than the 16 a file may
    // then grow to, and so is the file that the dialog tries to save.
    write(ini_path(), old_ini);
    {
        // The file may grow no further than a few bytes, for root as well:
        // the disk is full as far as this save can tell.
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.ok());
        Config d(*program, window);
        child<QLineEdit>(d, "msg")->setText("Baru");
        d.terima_click();
    }
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].contains("cakera penuh")) << messages()[0].toStdString();
    EXPECT_EQ(file_bytes(), old_ini);
}

TEST_F(ConfigTest, AReadOnlyFolderLeavesTheOldFileWhole) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into a read-only folder: the end-to-end test runs this as nobody";
    }
    const QByteArray old_ini = "LatarBelakang= 1 \r\nTeks=lama\r\n";
    write(ini_path(), old_ini);
    // Mode 0500 lets the owner list and enter the folder but not create, rename or remove anything
    // in it. The old file itself stays writable, so a save that wrote straight into it would get
    // through and be caught by the last check.
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0500), 0);
    {
        Config d(*program, window);
        d.terima_click();
    }
    // Permissions go back before the first fatal assertion. Otherwise a failure would leave a
    // folder that the temporary directory cannot clean up.
    chmod(dir.path().toLocal8Bit().constData(), 0700);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith("Tetapan tidak dapat disimpan: "));
    EXPECT_EQ(file_bytes(), old_ini);
}
#endif

// ---- Cancel -----------------------------------------------------------------------

TEST_F(ConfigTest, EveryOtherWayOutChangesNothing) {
    const std::vector<std::pair<const char*, std::function<void(Config&)>>> ways = {
        {"Batal", [](Config& d) { d.batal_click(); }},
        {"Batal button", [](Config& d) { child<QPushButton>(d, "Batal")->click(); }},
        {"Escape",
         [](Config& d) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             // Sent to the dialog itself, whose QDialog key handling turns Escape into reject().
             QApplication::sendEvent(&d, &esc);
         }},
        {"close", [](Config& d) { d.show(); d.close(); }},
        {"reject", [](Config& d) { d.reject(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        const settings::Settings before = s();
        const QString title_before = title();
        Config d(*program, window);
        Closing closing(d);
        // Changes a control of each kind before leaving, so the record, the title, the marquee,
        // both files and the preferences all have something that could wrongly get through.
        d.next1_click();
        d.option_click(2);
        shell.colour_answers = {0x123456};
        d.swatch_click(1);
        child<QLineEdit>(d, "msg")->setText("Lain");
        pick_negeri(d, 1);
        pick_bandar(d, 0);
        child<QComboBox>(d, "kaedah")->setCurrentIndex(1);
        d.kaedah_click();
        leave(d);
        EXPECT_EQ(closing.result, QDialog::Rejected);
        EXPECT_EQ(s(), before);
        EXPECT_EQ(title(), title_before);
        EXPECT_NE(marquee()->caption(), "Lain");
        EXPECT_FALSE(QFile::exists(ini_path()));
        EXPECT_EQ(read(prefs_path()), kOwnMethod) << "as it was";
        // The preferences in memory equal default ones because the fixture starts with the clock's
        // own method and no zone. The method picked above must not have reached them.
        EXPECT_EQ(program->state().prefs, settings::Preferences{});
    }
    // What was changed and cancelled is gone at the next opening.
    Config d(*program, window);
    EXPECT_EQ(d.imgidx, 2);
    EXPECT_EQ(child<QLineEdit>(d, "msg")->text().toStdString(), s().teks);
    EXPECT_EQ(negeri(d)->currentText(), "W. Persekutuan");
}

// The official tables in the clock and the dialog: a stored day shown as
// published, the dialog's line of whether this year's table is there, its
// fetch, and the yearly fetch the user may choose.
class OfficialTest : public ConfigTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        ASSERT_NO_FATAL_FAILURE(ConfigTest::SetUp());
        // Set after the base set-up, which loads the program. The tables get a folder of their
        // own, so they do not mix with the settings files.
        program->state().official = rasmi::Store(data.filePath("jakim").toStdString());
        program->state().prefs.kaedah = settings::Kaedah::jakim;
        // The engine keeps a method of its own, and changing the preferences here does not reach
        // it. The dialog's OK would normally set both, so the two lines have to agree.
        program->state().engine.set_method({hisab::Kaedah::jakim, "WLY01"});
    }
    // The fake clock's day (2026-12-20) of WLY01 as JAKIM might print it.
    static rasmi::OfficialDay published() {
        return {{2026, 12, 20}, "1448-06-30", {5, 50}, {{{6, 0}, {7, 11}, {13, 9}, {16, 33}, {19, 5}, {20, 19}}}};
    }
    // A year's answer that holds a single day, with the same times as published(). The text has %2
    // ahead of %1, but arg() fills the lowest number first, so the zone is passed before the year.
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
    const auto computed = engine.minutes;
    // merge() returns an error text, and an empty one means that the day was stored.
    ASSERT_TRUE(program->state().official.merge("WLY01", 2026, {published()}, {}).empty());
    // Computing again for the same place and day must keep giving the published times and not fall
    // back to computed ones.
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
    Config d(*program, window);
    auto* zon = child<QComboBox>(d, "zon");
    auto* line = child<QLabel>(d, "rasmi");
    // "Ikut bandar": the line is about Kuala Lumpur's own zone, WLY01.
    EXPECT_EQ(zon->currentIndex(), 0);
    EXPECT_EQ(line->text(), "Jadual rasmi 2026: ada");
    EXPECT_EQ(line->accessibleName(), line->text());
    // No table is stored for PRK05, so the line changes from "ada" to "dikira" as soon as the zone
    // is picked, without OK.
    zon->setCurrentIndex(zon->findData("PRK05"));
    d.zon_click();
    EXPECT_EQ(line->text(), "Jadual rasmi 2026: dikira");
    EXPECT_FALSE(child<QCheckBox>(d, "kemas_kini")->isChecked());
    EXPECT_FALSE(child<QPushButton>(d, "muat_turun")->accessibleName().isEmpty());
}

TEST_F(OfficialTest, MuatTurunFetchesTheChosenZoneAndTellsHowItWent) {
    std::vector<rasmi::Request> asked;
    QByteArray body = answer("PRK05", 2026);
    // Calls done before it returns, so the fetch has finished by the time click() comes back. It
    // holds body by reference, and a new value for body changes the next answer.
    program->http_runner = [&](const rasmi::Request& r, std::function<void(rasmi::HttpAnswer)> done) {
        asked.push_back(r);
        done({true, 200, body, {}});
    };
    Config d(*program, window);
    auto* zon = child<QComboBox>(d, "zon");
    zon->setCurrentIndex(zon->findData("PRK05"));
    d.zon_click();
    shell.clear_calls();
    child<QPushButton>(d, "muat_turun")->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].zone, "PRK05");
    EXPECT_EQ(asked[0].year, 2026);
    EXPECT_EQ(child<QLabel>(d, "rasmi")->text(), "Jadual rasmi 2026: ada");
    ASSERT_TRUE(program->state().official.day("PRK05", {2026, 12, 20}));
    // Gives the first message box in the log, so the log has to be cleared before each click, or
    // the earlier message would be found again.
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
    // The dialog asked for PRK05, but the answer names PRK02. It must not be stored under the zone
    // it names either.
    EXPECT_FALSE(program->state().official.has_year("PRK02", 2026));
}

TEST_F(OfficialTest, TheYearlyFetchIsOptInAndTriedOnceADay) {
    int asked = 0;
    int year_asked = 0;
    program->http_runner = [&](const rasmi::Request& r, std::function<void(rasmi::HttpAnswer)> done) {
        ++asked;
        year_asked = r.year;
        // The fetch fails on purpose. No table ever arrives, so only the rule of one try a day can
        // hold back the calls that follow.
        done({false, 0, {}, "tiada rangkaian"});
    };
    program->fetch_next_year_if_due();
    EXPECT_EQ(asked, 0);  // not chosen
    program->state().prefs.kemas_kini_rasmi = true;
    for (int i = 0; i < 10; ++i) program->fetch_next_year_if_due();
    EXPECT_EQ(asked, 1);
    // The clock stands in December 2026, and the table asked for is that of the following year.
    EXPECT_EQ(year_asked, 2027);
    // The next day, once more; then, with the table there, never.
    shell.fake_clock.set({2026, 12, 21, 9, 0, 0, 0});
    program->fetch_next_year_if_due();
    program->fetch_next_year_if_due();
    EXPECT_EQ(asked, 2);
    rasmi::OfficialDay next = published();
    // One stored day of 2027 is enough for that year to count as there.
    next.date = {2027, 1, 1};
    ASSERT_TRUE(program->state().official.merge("WLY01", 2027, {next}, {}).empty());
    // Moves to a new day, so that the daily limit cannot be the reason why nothing is asked. The
    // stored table has to be.
    shell.fake_clock.set({2026, 12, 22, 9, 0, 0, 0});
    program->fetch_next_year_if_due();
    EXPECT_EQ(asked, 2);
}

}  // namespace
