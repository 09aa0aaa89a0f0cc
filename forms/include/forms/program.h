// The program's module state and its windows' life span.
#pragma once

#include <QObject>
#include <QPointer>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gazetteer/gazetteer.h"
#include "forms/settings_store.h"
#include "forms/today_model.h"
#include "forms/waktu_today.h"
#include "rasmi/fetch.h"
#include "rasmi/store.h"
#include "platform/shell.h"
#include "settings/files.h"
#include "settings/preferences.h"
#include "settings/settings.h"

class QWidget;

namespace forms {

class AlertNotice;
class AlertSounds;
class MainWindow;
class Intro;
class Msg;

/// Module state that lives for the whole run, created once and passed to
/// every window that needs it; a test makes its own.
struct AppState {
    explicit AppState(platform::Shell& shell);

    platform::Shell& shell;
    /// The settings in force, both files'; the windows, the tray tip and the
    /// alerts follow its `changed`.
    SettingsStore store;
    /// JAKIM's own tables, as imported or fetched; the engine reads them.
    rasmi::Store official;
    WaktuToday engine;  // reads shell.clock(), writes the store's coordinates
    /// Today as the windows and the tray show it, fed by `engine`'s
    /// computations and refreshed on the main window's tick.
    TodayModel today;
    std::string alert_name;
    gazetteer::Selection selection;  // select_negeri, select_bandar

    /// Full path of the settings file: windows_dir(), a separator, "vorel.ini".
    std::string config_path() const;
    /// Full path of tetapan.ini beside it.
    std::string preferences_path() const;

    /// Tests only: makes steps of the saves fail as a full disk or a refused
    /// rename would.
    settings::SaveFault save_fault;
};

/// Loads, shows and unloads the four windows as the program's windows come
/// and go, and ends the program when the last loaded one is unloaded (a
/// main window hidden in the notification area stays loaded).
class Program : public QObject {
    Q_OBJECT
public:
    explicit Program(platform::Shell& shell, QObject* parent = nullptr);
    ~Program() override;

    AppState& state() { return state_; }
    platform::Shell& shell() { return state_.shell; }

    /// Shows the credits window: loads it (centred, its ten seconds running)
    /// or only brings an open one to the front.
    void show_intro();
    /// Loads the main window unless it is loaded; its load runs the whole
    /// start-up and ends by showing it (or ends the program for a second copy).
    /// `hidden`: it goes straight into the notification area instead.
    void load_main_window(bool hidden = false);
    /// When the main window that is loading or loaded was first asked for:
    /// the clock's reading as the credits window opened that hands over to
    /// it; nothing when it was loaded straight away.
    const std::optional<platform::DateTime>& start_asked() const { return start_asked_; }
    /// Another copy of the program asked for the window: the main window comes
    /// forward (out of the notification area when hidden there), or the
    /// credits window while it still runs.
    void bring_forward();
    /// The desktop notification of the alerts.
    AlertNotice& notice() { return *notice_; }
    /// The sounds of the alerts, the reminders and the settings' preview.
    AlertSounds& sounds() { return *sounds_; }
    /// Shows the alert banner without waiting: loads it first unless open.
    /// Where the desktop does not let windows be placed (Wayland without X)
    /// there is no banner: the alert's desktop notification stands for it.
    void show_msg();
    /// Runs the settings dialog modally; returns when it has closed.
    void show_config_modal();
    /// Tests only: when set, runs in place of the settings dialog.
    std::function<void()> config_runner;
    /// Ends the program at once (a second copy, after its message).
    void end();

    /// The start-up read of both settings files into the module state, over
    /// the start-up location it holds, and the sound's volume from them. Writes nothing. What was wrong with the
    /// files is told once, without waiting, when the main window has shown.
    /// With neither file the method is JAKIM's in the start-up town's zone.
    /// With vorel.ini alone the clock's own method stays, and once the main
    /// window has loaded its message line says that the official times can
    /// be chosen; tetapan.ini is then written with the settings in force
    /// (the method the user had), so that it is said once only.
    void load_settings();
    /// The settings the dialog hands back on OK: the store takes them (its
    /// followers, the main window among them, are told), the times are
    /// computed afresh first when the place or the method changed, and both
    /// files are saved (each whole).
    /// When a file cannot be saved the user is told over `parent` and the
    /// settings stay in force. Returns true when both files were saved.
    bool apply_settings(const settings::Settings& next, const settings::Preferences& next_prefs,
                        QWidget* parent);

    /// Fetches the official table of `zone` for `year` from e-solat (the
    /// network module is opened on the first fetch) and stores it; `done`
    /// is told how it ended, from the event loop. One fetch at a time: a
    /// second one while the first runs ends at once as a network failure.
    void fetch_official(const std::string& zone, int year, std::function<void(const rasmi::FetchOutcome&)> done);
    /// Tests only: when set, answers the requests in place of the network.
    std::function<void(const rasmi::Request&, std::function<void(rasmi::HttpAnswer)>)> http_runner;
    /// The yearly fetch the user may choose: from 1 December, next year's
    /// table of the zone in force, when the store lacks it, at most one try a day.
    void fetch_next_year_if_due();

    /// Shows `text` without waiting for the user (a window of its own that
    /// does not block); tests set notice_runner to take it instead.
    void notify(const QString& text);
    std::function<void(const QString&)> notice_runner;

    /// The loaded windows, null when not loaded.
    MainWindow* main_window() const;
    Intro* intro() const;
    Msg* msg() const;

    /// True once no window is loaded any more (the event loop is told to quit).
    bool ended() const { return ended_; }

signals:
    /// Emitted when the last loaded window has been unloaded, or by end().
    void finished();

private:
    void track(QWidget* w);
    /// The clock's date, as the engine takes it.
    hisab::Date today() const;
    void check_empty();
    /// What the program itself holds of the settings in force: the volume,
    /// the Hijri correction, the language.
    void follow_settings();

    AppState state_;
    std::unique_ptr<rasmi::HttpClient> http_;
    bool fetching_ = false;
    std::unique_ptr<AlertNotice> notice_;
    std::unique_ptr<AlertSounds> sounds_;
    /// Told once the main window shows.
    std::optional<QString> pending_notice_;
    /// The message line is to say, once, that the official times can be
    /// chosen (a vorel.ini without tetapan.ini).
    bool official_hint_due_ = false;
    void say_official_hint();
    std::optional<platform::DateTime> start_asked_;
    QPointer<MainWindow> main_window_;
    QPointer<Intro> intro_;
    QPointer<Msg> msg_;
    bool ended_ = false;
};

}  // namespace forms
