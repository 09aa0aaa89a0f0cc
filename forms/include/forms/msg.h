// The alert banner: a topmost strip along the bottom edge of the screen that
// scrolls the announcement of the prayer that has begun, beeps every second
// and closes itself after about five minutes.
#pragma once

#include <QWidget>


class QCloseEvent;
class QTimer;
class QToolButton;

namespace forms {

class Program;
class ShadowLabel;

class Msg : public QWidget {
    Q_OBJECT
public:
    /// Builds the banner and its controls; nothing is placed or started
    /// before load().
    explicit Msg(Program& program, QWidget* parent = nullptr);

    /// Makes the banner topmost, takes the start time, lays it along the
    /// bottom of the screen with the announcement beyond its right edge,
    /// starts both timers and shows it. Program::show_msg runs it once.
    void load();

    /// Every 250 ms: the text 150 twips further left; back to its starting
    /// place once the whole of its black shadow has passed the left edge.
    void scroll_step();
    /// Every second: a beep, then the banner closes once the clock's
    /// minute is five past the start minute or the hour has turned.
    void beep_tick();

    QTimer* scroll_timer() { return scroll_timer_; }
    QTimer* beep_timer() { return beep_timer_; }

    /// Minute (0..59) and hour (0..23) of the clock when the banner loaded.
    int start_minit = 0;
    int start_jam = 0;

    /// The window's place and size in twips, as set at load.
    double left_twips() const { return left_; }
    double top_twips() const { return top_; }
    double width_twips() const { return width_; }
    double height_twips() const { return height_; }
    /// Left edge of the close button, in twips of the banner.
    double close_left() const { return close_left_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    /// The announcement, in the program's language.
    void retranslate();
    /// Names and roles for a screen reader; the decoration left out.
    void describe_for_screen_readers();
    /// The text at its place beyond the right edge.
    void place_text();

    Program& program_;
    double tpp_;
    QWidget* lane_ = nullptr;         // the texts run in it, up to the close button
    /// White, its black shadow 10 twips right of and above it on the banner's blue.
    ShadowLabel* text_ = nullptr;
    QToolButton* close_button_ = nullptr;
    QTimer* scroll_timer_ = nullptr;
    QTimer* beep_timer_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    double close_left_ = 0;
};

}  // namespace forms
