// The program's module state and its windows' life span.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

#include "gazetteer/gazetteer.h"
#include "hisab/hisab.h"
#include "platform/shell.h"
#include "settings/settings.h"

class QWidget;

namespace forms {

class Form1;
class Intro;
class Msg;

/// Module state that lives for the whole run, created once and passed to
/// every window that needs it; a test makes its own.
struct AppState {
    explicit AppState(platform::Shell& shell);

    platform::Shell& shell;
    settings::Settings cur_settings;
    hisab::Engine engine;  // reads shell.clock(), writes cur_settings
    std::string alert_name;
    gazetteer::Selection selection;  // select_negeri, select_bandar

    /// Full path of the settings file: windows_dir(), a separator, "vorel.ini".
    std::string config_path() const;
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
    void load_form1();
    /// Shows the alert banner without waiting: loads it first unless open.
    void show_msg();
    /// Runs the settings dialog modally; returns when it has closed.
    void show_config_modal();
    /// Tests only: when set, runs in place of the settings dialog.
    std::function<void()> config_runner;
    /// Ends the program at once (a second copy, after its message).
    void end();

    /// The loaded windows, null when not loaded.
    Form1* form1() const;
    Intro* intro() const;
    Msg* msg() const;

    /// True once no window is loaded any more (the event loop is told to quit).
    bool ended() const { return ended_; }

signals:
    /// Emitted when the last loaded window has been unloaded, or by end().
    void finished();

private:
    void track(QWidget* w);
    void check_empty();

    AppState state_;
    QPointer<Form1> form1_;
    QPointer<Intro> intro_;
    QPointer<Msg> msg_;
    bool ended_ = false;
};

}  // namespace forms
