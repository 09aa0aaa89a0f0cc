// Waktu Solat: the credits window first; when it closes it loads the main
// window, and the program ends when its last window has been unloaded.
// With --tersembunyi (as the desktop starts it at login) it goes straight
// into the notification area. A copy started while another runs brings the
// running copy's window forward and ends; one started hidden only ends. A
// logout's SIGTERM (or SIGINT) ends it as its own "Keluar" does, the lock
// file released.
#include <QApplication>
#include <QIcon>

#include "forms/program.h"
#include "platform/autostart.h"
#include "platform/desktop_id.h"
#include "platform/end_signals.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/qt_shell.h"
#include "platform/session.h"

int main(int argc, char** argv) {
    // Before the application: which window system to run on.
    platform::choose_platform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("waktu-solat"));
    QApplication::setApplicationDisplayName(QStringLiteral("Waktu Solat"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(platform::kDesktopId));
    // Every window and the tray icon share this one icon, and so its pictures.
    QApplication::setWindowIcon(platform::window_icon(app.devicePixelRatio()));
    // A main window hidden in the notification area is still loaded: the
    // program object, not the count of visible windows, decides the end.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::install_font_substitutions();
    const bool hidden = QApplication::arguments().contains(QLatin1String(platform::kHiddenOption));
    // Before the lock can be taken, so that no signal finds it held and
    // unguarded; it outlives everything below, the lock's holder included.
    const platform::EndOnSignals end_on_signals;

    platform::QtShell shell;
    // A running copy that answers has brought its window forward. One that
    // cannot be reached gets this copy's usual start, which ends in its
    // message. A copy started hidden (as at login, perhaps several at once)
    // asks for no window: it leaves the running one as it is, and ends.
    if (shell.previous_instance() && (hidden || shell.bring_previous_forward())) return 0;

    forms::Program program(shell);
    shell.set_bring_forward_handler([&program] { program.bring_forward(); });
    QObject::connect(&program, &forms::Program::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (hidden)
        program.load_main_window(true);
    else
        program.show_intro();
    const int rc = app.exec();
    shell.set_bring_forward_handler({});
    return rc;
}
