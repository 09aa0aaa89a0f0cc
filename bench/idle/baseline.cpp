// The smallest Qt Widgets program that does the same idle work as the main
// window of Waktu Solat: a small fixed window, a clock label rewritten by a
// 1000 ms timer and a message label moved 7 px left by a 100 ms timer. The
// idle benchmark measures its CPU time and memory next to the real program's,
// so the difference is what the real program costs beyond Qt itself.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("idle baseline"));
    window.setFixedSize(303, 226);

    QLabel clock(&window);
    clock.setGeometry(100, 20, 110, 20);

    QLabel message(QStringLiteral("Selamat datang - the baseline's scrolling message"), &window);
    message.adjustSize();
    message.move(window.width(), 200);

    QTimer tick;  // the clock: one new text a second
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, &clock, [&clock] {
        clock.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ssAP")));
    });

    QTimer scroll;  // the message: 7 px left a tenth of a second, round again once off the left edge
    scroll.setInterval(100);
    QObject::connect(&scroll, &QTimer::timeout, &message, [&message, &window] {
        int x = message.x() - 7;
        if (x + message.width() < 0) x = window.width();
        message.move(x, message.y());
    });

    clock.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ssAP")));
    tick.start();
    scroll.start();
    window.show();
    return app.exec();
}
