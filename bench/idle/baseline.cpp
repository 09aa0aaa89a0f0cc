// The idle benchmark's peer: the smallest Qt Widgets program doing the work
// the main window of Waktu Solat does while it waits. The same window (4545 x
// 3390 twips, 303 x 226 px at 96 DPI, fixed, over the background picture it
// shows by default, the second, with the same icon), a clock label in the
// same face rewritten by a timer aimed at each second, the title in Arabic
// and a message label moved 100 twips left every 100 ms. With --hidden it
// goes, like the main window hidden to the notification area, to a tray icon
// one second after it showed: the window hidden, the message stopped, the
// clock read once a second.
// Not a Google Benchmark (hence not bench_*): idle.sh runs it beside
// waktu-solat and compares their CPU time, memory and start-up.
#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace {

// A window over the main window's background picture, scaled once to its size.
class Window final : public QWidget {
public:
    Window() {
        setWindowTitle(QStringLiteral("idle baseline"));
        setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
        setFixedSize(303, 226);
        background_ = QPixmap(QStringLiteral(":/assets/latar2.jpg"))
                          .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, background_);
    }

private:
    QPixmap background_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool hidden = argc > 1 && QString::fromLatin1(argv[1]) == QLatin1String("--hidden");

    Window window;
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    QLabel title(QString::fromUtf8("\xD9\x88\xD9\x82\xD8\xAA \xD8\xA7\xD9\x84\xD8\xB5\xD9\x84\xD8\xA7\xD8\xA9"), &window);
    QFont arabic(QStringLiteral("Amiri"), 18);
    arabic.setBold(true);
    title.setFont(arabic);
    title.setGeometry(99, 0, 120, 32);
    QLabel clock(&window);
    clock.setFont(bold);
    clock.setGeometry(232, 2, 65, 15);
    QLabel message(QStringLiteral("Selamat datang - the baseline's scrolling message"), &window);
    message.setFont(bold);
    message.adjustSize();
    message.move(170, 206);

    auto show_clock = [&] {
        if (window.isVisible())
            clock.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ssAP")));
    };
    QTimer tick;  // aimed afresh at the start of each next second, as the main window's
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &clock, [&] {
        tick.start(1000 - QTime::currentTime().msec() + 10);
        show_clock();
    });

    QTimer scroll;  // 100 twips (6.67 px) left a tenth of a second, round again off the left edge
    scroll.setInterval(100);
    double x = message.x();
    QObject::connect(&scroll, &QTimer::timeout, &message, [&] {
        x -= 100.0 / 15;
        if (x + message.width() < 0) x = 170;
        message.move(static_cast<int>(x), message.y());
    });

    QSystemTrayIcon tray;
    if (hidden) {
        tray.setIcon(window.windowIcon());
        QTimer::singleShot(1000, &window, [&] {
            tray.show();
            scroll.stop();
            window.hide();
        });
    }

    window.show();
    show_clock();
    tick.start(1000 - QTime::currentTime().msec() + 10);
    scroll.start();
    return app.exec();
}
