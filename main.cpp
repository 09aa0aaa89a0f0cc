// Waktu Solat: the credits window first; when it closes it loads the main
// window, and the program ends when its last window has been unloaded.
#include <QApplication>
#include <QIcon>

#include "forms/program.h"
#include "platform/fonts.h"
#include "platform/qt_shell.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("waktu-solat"));
    QApplication::setApplicationDisplayName(QStringLiteral("Waktu Solat"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    // A main window hidden in the notification area is still loaded: the
    // program object, not the count of visible windows, decides the end.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::install_font_substitutions();

    platform::QtShell shell;
    forms::Program program(shell);
    QObject::connect(&program, &forms::Program::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    program.show_intro();
    return app.exec();
}
