#include "forms/program.h"

#include <QDir>
#include <QWidget>

#include "forms/config.h"
#include "forms/form1.h"
#include "forms/intro.h"
#include "forms/msg.h"
#include "settings/config_file.h"

namespace forms {

AppState::AppState(platform::Shell& shell_)
    : shell(shell_), engine(shell_.clock(), cur_settings) {}

std::string AppState::config_path() const {
    const QString dir = QString::fromStdString(shell.windows_dir());
    return QDir::toNativeSeparators(QDir(dir).filePath(QString::fromLatin1(settings::kConfigFileName)))
        .toStdString();
}

Program::Program(platform::Shell& shell, QObject* parent) : QObject(parent), state_(shell) {}

Program::~Program() {
    // Windows still loaded at the end of the run go with the program.
    delete form1_.data();
    delete intro_.data();
    delete msg_.data();
}

Form1* Program::form1() const { return form1_.data(); }
Intro* Program::intro() const { return intro_.data(); }
Msg* Program::msg() const { return msg_.data(); }

void Program::track(QWidget* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Which slot holds `w` is found now, while `w` is whole. When destroyed()
    // arrives it is a bare QWidget, and its QPointer has not been cleared yet:
    // reading that pointer then would cast a half-destroyed object. A slot
    // only takes a new window once its old one is gone (a closed window still
    // counts as loaded until deleted), so the slot found here is still its own.
    enum Slot { kForm1, kIntro, kMsg };
    const Slot slot = w == form1_.data() ? kForm1 : w == intro_.data() ? kIntro : kMsg;
    connect(w, &QObject::destroyed, this, [this, slot](QObject*) {
        switch (slot) {
            case kForm1: form1_ = nullptr; break;
            case kIntro: intro_ = nullptr; break;
            case kMsg: msg_ = nullptr; break;
        }
        check_empty();
    });
}

void Program::check_empty() {
    if (ended_ || form1_ || intro_ || msg_) return;
    ended_ = true;
    emit finished();
}

void Program::show_intro() {
    if (intro_) {
        intro_->raise();
        intro_->activateWindow();
        return;
    }
    intro_ = new Intro(*this);
    track(intro_);
    intro_->load();
}

void Program::load_form1() {
    if (form1_ || ended_) return;
    form1_ = new Form1(*this);
    track(form1_);
    form1_->load();
}

void Program::show_msg() {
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
    Config dialog(*this, form1_);
    dialog.exec();
}

void Program::end() {
    if (ended_) return;
    ended_ = true;
    for (QWidget* w : {static_cast<QWidget*>(form1_.data()), static_cast<QWidget*>(intro_.data()),
                       static_cast<QWidget*>(msg_.data())}) {
        if (w) w->deleteLater();
    }
    emit finished();
}

}  // namespace forms
