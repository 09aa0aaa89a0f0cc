// The credits window: who made the program and where to write to. The
// program starts with it; after ten seconds, or on its button, it closes and
// loads the main window.
#pragma once

#include <QWidget>

class QCloseEvent;
class QFrame;
class QPaintEvent;
class QPushButton;
class QTimer;

namespace forms {

class Label;
class Picture;
class Program;

class Intro : public QWidget {
    Q_OBJECT
public:
    /// Client size in twips; the window has no frame, so this is also its
    /// outer size.
    static constexpr double kWidth = 4905;
    static constexpr double kHeight = 1935;

    /// Builds the window and its controls; nothing is placed or started
    /// before load().
    explicit Intro(Program& program, QWidget* parent = nullptr);

    /// Centres the window on the screen, starts its ten seconds and shows it.
    void load();
    /// The end of the ten seconds, or OK: unloads the window, then asks the
    /// program for the main window (nothing happens when it is loaded).
    void close_intro();

    /// Its ten seconds.
    QTimer* close_timer() { return close_timer_; }

    /// The window's place in twips, as set at load.
    double left_twips() const { return left_; }
    double top_twips() const { return top_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    /// The texts in the program's language.
    void retranslate();
    /// Names and roles for a screen reader; the decoration left out.
    void describe_for_screen_readers();

    Program& program_;
    double tpp_;
    QFrame* frame_ = nullptr;
    Picture* picture_ = nullptr;
    Label* credits_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QTimer* close_timer_ = nullptr;
    double left_ = 0, top_ = 0;
};

}  // namespace forms
