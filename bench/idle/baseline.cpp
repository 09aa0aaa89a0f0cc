// The idle benchmark's floor: the simplest Qt Widgets program that shows the
// window Waktu Solat shows while it waits, and nothing else. The same window
// (4545 x 3390 twips, 303 x 226 px at 96 DPI, fixed) over the background
// picture it shows by default, the second, with the same window icon (the
// same renders, 16 to 64 pixels), the title in Arabic, a clock rewritten by a
// timer aimed at each second, and the message moved 100 twips left every
// 100 ms. Its texts are plain QLabels, laid out as Qt lays out any text.
//
// Each picture is read with its format named and Qt's guessing off: the
// background through the JPEG plugin it needs, the icon's PNGs through Qt's
// own reader, so that no other image plugin is loaded for them (guessing, Qt
// loads every plugin it has to ask each whether it reads a PNG).
//
// With --hidden it goes, like the main window hidden to the notification
// area, to a tray icon one second after it showed: the window hidden, the
// message stopped, the clock read once a second.
// Not a Google Benchmark (hence not bench_*): idle.sh runs it beside
// waktu-solat and compares their CPU time, memory and start-up.
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

QPixmap read(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon window_icon() {
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(read(QStringLiteral(":/icons/hicolor/%1x%1/apps/io.github.waktusolat.WaktuSolat.png").arg(side),
                            "png"));
    return icon;
}

// A window over the main window's background picture, scaled once to its size.
class Window final : public QWidget {
public:
    Window() {
        setWindowTitle(QStringLiteral("idle baseline"));
        setFixedSize(303, 226);
        background_ = read(QStringLiteral(":/assets/latar2.jpg"), "jpg")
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
    QApplication::setWindowIcon(window_icon());

    Window window;
    QLabel title(QString::fromUtf8("\xD9\x88\xD9\x82\xD8\xAA \xD8\xA7\xD9\x84\xD8\xB5\xD9\x84\xD8\xA7\xD8\xA9"), &window);
    QFont arabic(QStringLiteral("Amiri"), 18);
    arabic.setBold(true);
    title.setFont(arabic);
    title.setGeometry(99, 0, 120, 32);
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    QLabel clock(&window);
    clock.setFont(bold);
    clock.setGeometry(232, 2, 65, 15);
    QLabel message(QStringLiteral("Kerjakanlah sembahyang dan tunaikan zakat..."), &window);
    message.setFont(bold);
    message.adjustSize();
    message.move(170, 206);

    auto show_clock = [&] {
        if (window.isVisible()) clock.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ssAP")));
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
        tray.setIcon(QApplication::windowIcon());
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
