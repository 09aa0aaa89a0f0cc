#include "forms/program.h"

#include <QMessageBox>
#include <QWidget>

#include "forms/accessibility.h"
#include "forms/alert_notice.h"
#include "forms/alert_sound.h"
#include "forms/main_window.h"
#include "forms/main_window_text.h"
#include "forms/settings_dialog.h"
#include "forms/intro.h"
#include "forms/msg.h"
#include "forms/settings_load.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "settings/config_file.h"

namespace forms {

AppState::AppState(platform::Shell& shell_)
    : shell(shell_), engine(shell_.clock(), store.edit().settings) {
    engine.set_official(&official);
    engine.set_model(&today);
}

std::string AppState::config_path() const {
    return settings::path_in(shell.windows_dir(), settings::kConfigFileName);
}

std::string AppState::preferences_path() const {
    return settings::path_in(shell.windows_dir(), settings::kPreferencesFileName);
}

Program::Program(platform::Shell& shell, QObject* parent)
    : QObject(parent),
      state_(shell),
      notice_(std::make_unique<AlertNotice>(shell)),
      sounds_(std::make_unique<AlertSounds>(shell)) {
    install_accessibility();
    connect(&state_.store, &SettingsStore::changed, this, &Program::follow_settings);
    sounds_->on_alert_ended = [this] { notice_->sound_ended(); };
    // The user's own file did not play at an alert: the message line says so.
    sounds_->on_fallback = [this](const QString& path) {
        if (main_window_) main_window_->show_notice(text::sound_fallback_notice(path));
    };
}

Program::~Program() {
    // Windows still loaded at the end of the run go with the program, and
    // its language with it.
    delete main_window_.data();
    delete intro_.data();
    delete msg_.data();
    platform::use_language(settings::bahasa_text(settings::Bahasa::ms));
    // A fetch still running ends untold.
    http_.reset();
}

void Program::fetch_official(const std::string& zone, int year,
                             std::function<void(const rasmi::FetchOutcome&)> done) {
    std::string error;
    const std::optional<rasmi::Request> request =
        rasmi::esolat_request(zone, year, today().year, rasmi::esolat_base(), &error);
    rasmi::FetchOutcome refused;
    refused.kind = rasmi::FetchOutcome::Kind::refused;
    if (!request) {
        refused.error = error;
        done(refused);
        return;
    }
    if (fetching_) {
        refused.kind = rasmi::FetchOutcome::Kind::network;
        refused.error = tr("muat turun lain sedang berjalan").toStdString();
        done(refused);
        return;
    }
    auto finish = [this, request = *request, done = std::move(done)](rasmi::HttpAnswer answer) {
        fetching_ = false;
        const rasmi::FetchOutcome got = rasmi::take_answer(state_.official, request, answer);
        // A table of today's year changes today's times.
        if (got.kind == rasmi::FetchOutcome::Kind::stored && request.year == today().year) {
            if (const std::optional<settings::CoordNumbers> c = settings::coord_numbers(state_.store.settings()))
                state_.engine.compute_waktu((*c)[0], (*c)[1], (*c)[2], (*c)[3]);
        }
        done(got);
    };
    fetching_ = true;
    if (http_runner) {
        http_runner(*request, std::move(finish));
        return;
    }
    if (!http_) http_ = rasmi::open_http_client(&error);
    if (!http_) {
        rasmi::HttpAnswer none;
        none.error = error;
        finish(none);
        return;
    }
    http_->request(request->url, request->form, rasmi::kFetchTimeoutMs, rasmi::kMostAnswerBytes, std::move(finish));
}

void Program::fetch_next_year_if_due() {
    const hisab::Method& m = state_.engine.method();
    if (m.kaedah != hisab::Kaedah::jakim || m.zone.empty() || fetching_) return;
    const hisab::Date now = today();
    if (!rasmi::yearly_fetch_due(state_.store.prefs().kemas_kini_rasmi, now, state_.official.has_year(m.zone, now.year + 1),
                                 rasmi::last_try(state_.official)))
        return;
    rasmi::record_try(state_.official, now);
    fetch_official(m.zone, now.year + 1, [](const rasmi::FetchOutcome&) {});
}

MainWindow* Program::main_window() const { return main_window_.data(); }
Intro* Program::intro() const { return intro_.data(); }
Msg* Program::msg() const { return msg_.data(); }

void Program::track(QWidget* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Which slot holds `w` is found now, while `w` is whole. When destroyed()
    // arrives it is a bare QWidget, and its QPointer has not been cleared yet:
    // reading that pointer then would cast a half-destroyed object. A slot
    // only takes a new window once its old one is gone (a closed window still
    // counts as loaded until deleted), so the slot found here is still its own.
    enum Slot { kMainWindow, kIntro, kMsg };
    const Slot slot = w == main_window_.data() ? kMainWindow : w == intro_.data() ? kIntro : kMsg;
    connect(w, &QObject::destroyed, this, [this, slot](QObject*) {
        switch (slot) {
            case kMainWindow: main_window_ = nullptr; break;
            case kIntro: intro_ = nullptr; break;
            case kMsg: msg_ = nullptr; break;
        }
        check_empty();
    });
}

void Program::check_empty() {
    if (ended_ || main_window_ || intro_ || msg_) return;
    ended_ = true;
    emit finished();
}

void Program::show_intro() {
    if (intro_) {
        intro_->raise();
        intro_->activateWindow();
        return;
    }
    // Credits that open with no main window loaded hand over to one when they
    // close: its alerts count from now.
    if (!main_window_) {
        start_asked_ = state_.shell.clock().now();
        // The first window speaks the language tetapan.ini names (what else
        // the file holds is read, and told of, with the main window).
        platform::use_language(settings::bahasa_text(settings::read_preferences(state_.preferences_path()).prefs.bahasa));
    }
    intro_ = new Intro(*this);
    track(intro_);
    intro_->load();
}

void Program::load_main_window(bool hidden) {
    if (main_window_ || ended_) return;
    main_window_ = new MainWindow(*this);
    track(main_window_);
    main_window_->load(hidden);
    start_asked_.reset();
    if (main_window_ && !ended_) fetch_next_year_if_due();
    if (pending_notice_ && main_window_ && !ended_) {
        notify(*pending_notice_);
        pending_notice_.reset();
    }
    if (official_hint_due_ && main_window_ && !ended_) say_official_hint();
}

void Program::say_official_hint() {
    official_hint_due_ = false;
    // The message line holds one notice at a time: behind another one (the
    // computer's time zone) it waits for a later start.
    if (main_window_->showing_notice()) return;
    main_window_->show_notice(tr("Waktu solat rasmi JAKIM boleh dipilih dalam Tetapan (Kaedah: JAKIM)."));
    // Remembered by the file whose absence brought it: tetapan.ini with the
    // settings in force, the clock's own method among them, as the dialog
    // would save them. Only tetapan.ini, which was not there; vorel.ini is
    // left as it is. Should the write fail, it is said again next time.
    settings::save_preferences(state_.preferences_path(), state_.store.prefs(), state_.save_fault);
}

void Program::bring_forward() {
    if (ended_) return;
    if (main_window_) main_window_->bring_forward();
    else if (intro_) show_intro();
}

void Program::show_msg() {
    if (!shell().can_place_windows()) return;
    if (msg_) {
        msg_->show();
        return;
    }
    msg_ = new Msg(*this);
    track(msg_);
    msg_->load();
}

void Program::show_config_modal() {
    if (config_runner) {
        config_runner();
        return;
    }
    SettingsDialog dialog(*this, main_window_);
    dialog.exec();
}

void Program::load_settings() {
    const LoadedSettings loaded =
        forms::load_settings(state_.config_path(), state_.preferences_path(), state_.store.settings());
    // Read before the windows follow the store: nobody is told.
    state_.store.edit() = {loaded.settings, loaded.prefs};
    const settings::Record& rec = state_.store.record();
    state_.shell.set_sound_volume(rec.prefs.alerts.kelantangan);
    state_.today.set_hijri_correction(rec.prefs.koreksi_hijri);
    platform::use_language(settings::bahasa_text(rec.prefs.bahasa));
    pending_notice_.reset();
    if (loaded.notice) pending_notice_ = QString::fromStdString(*loaded.notice);
    official_hint_due_ = loaded.official_hint;
    const hisab::Method chosen = chosen_method(rec.settings, rec.prefs);
    const hisab::Method method = usable_method(chosen, rec.settings, today());
    state_.engine.set_method(method);
    if (method != chosen) {
        const QString zone = QString::fromStdString(chosen.zone);
        const QString more = tr("Waktu rasmi zon %1 tiada untuk hari ini; kaedah JAKIM dikira pada "
                                "koordinat lokasi.").arg(zone);
        pending_notice_ = pending_notice_ ? *pending_notice_ + QStringLiteral("\n\n") + more : more;
    }
}

bool Program::apply_settings(const settings::Settings& next, const settings::Preferences& next_prefs,
                             QWidget* parent) {
    const settings::Record& cur = state_.store.record();
    // The dialog has checked and parsed the coordinates: they are numbers here.
    const bool place_changed = settings::coord_numbers(next) != settings::coord_numbers(cur.settings);
    const hisab::Method method = usable_method(chosen_method(next, next_prefs), next, today());
    const bool method_changed = method != state_.engine.method();
    const bool alerts_changed = next_prefs.alerts != cur.prefs.alerts;
    if (place_changed || method_changed) {
        state_.engine.set_method(method);
        // The engine stores the numbers into the record; the store takes
        // the dialog's, the same with the texts typed, just below.
        if (const auto n = settings::coord_numbers(next)) state_.engine.compute_waktu((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
    }
    state_.store.set({next, next_prefs});
    // A file chosen anew (or again) is told of again should it fail.
    if (alerts_changed) sounds_->forget_told();


    const std::string config_path = state_.config_path();
    const std::string prefs_path = state_.preferences_path();
    const settings::SaveResult config = settings::save_config(config_path, state_.store.settings(), state_.save_fault);
    const settings::SaveResult prefs = settings::save_preferences(prefs_path, state_.store.prefs(), state_.save_fault);
    if (const auto message = save_failure_message(config_path, config, prefs_path, prefs)) {
        state_.shell.message_box(parent, tr("Waktu Solat"), QString::fromStdString(*message));
        return false;
    }
    return true;
}

void Program::follow_settings() {
    const settings::Preferences& p = state_.store.prefs();
    state_.shell.set_sound_volume(p.alerts.kelantangan);
    state_.today.set_hijri_correction(p.koreksi_hijri);
    state_.today.refresh(state_.shell.clock().now());
    // Every window takes the language at once (QEvent::LanguageChange).
    platform::use_language(settings::bahasa_text(p.bahasa));
}

hisab::Date Program::today() const {
    const platform::DateTime now = state_.shell.clock().now();
    return {now.year, now.month, now.day};
}

void Program::notify(const QString& text) {
    if (notice_runner) {
        notice_runner(text);
        return;
    }
    // A window of its own beside the main window: start-up goes on, and the
    // user reads it when they like.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Tetapan"), text,
                                QMessageBox::Ok, main_window_.data());
    box->setObjectName(QStringLiteral("notice"));
    // The path and the words can be copied (to pass them on, or to look).
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void Program::end() {
    if (ended_) return;
    ended_ = true;
    for (QWidget* w : {static_cast<QWidget*>(main_window_.data()), static_cast<QWidget*>(intro_.data()),
                       static_cast<QWidget*>(msg_.data())}) {
        if (w) w->deleteLater();
    }
    emit finished();
}

}  // namespace forms
