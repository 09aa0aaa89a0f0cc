#include "forms/program.h"

#include <QDir>
#include <QWidget>

#include "forms/config.h"
#include "forms/form1.h"
#include "forms/intro.h"
#include "forms/msg.h"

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
    connect(w, &QObject::destroyed, this, [this, w](QObject*) {
        // The QPointers may not have seen the destruction yet: clear by address.
        if (form1_.data() == w) form1_ = nullptr;
        if (intro_.data() == w) intro_ = nullptr;
        if (msg_.data() == w) msg_ = nullptr;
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
