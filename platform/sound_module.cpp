// The sound module: SoundPlayer over Qt Multimedia's QMediaPlayer, opened by
// QtShell on the first sound (sound_player.h).
//
// A player is made for each play and let go when it ends. One object reused
// for play after play is what fails: a QSoundEffect started again and again
// restarts the same audio sink, whose PulseAudio stream asks for a smaller
// buffer at every restart, until after a handful of plays it underflows at
// once and stays open, uncorked and empty, while the effect still reports
// that it plays.
#include <QAudio>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <QtGlobal>

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/sound_player.h"

namespace {

class MediaPlayer final : public platform::SoundPlayer {
public:
    MediaPlayer() = default;
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    ~MediaPlayer() override {
        // The sound going now tells nobody.
        finished_ = nullptr;
        error_ = nullptr;
        drop(/*now=*/true);
    }

    int output_count() override { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

    void play(const QString& path) override {
        stop();
        auto* player = new QMediaPlayer;
        // The desktop's default output as it is now: it may have changed
        // since the last sound.
        auto* output = new QAudioOutput(QMediaDevices::defaultAudioOutput(), player);
        output->setVolume(linear_volume());
        player->setAudioOutput(output);
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
                         [this, player](QMediaPlayer::MediaStatus status) {
                             if (player != current_) return;  // one that has gone already
                             if (status == QMediaPlayer::EndOfMedia) ended(false);
                             else if (status == QMediaPlayer::InvalidMedia) ended(true);
                         });
        QObject::connect(player, &QMediaPlayer::errorOccurred, player, [this, player](QMediaPlayer::Error e) {
            if (player == current_ && e != QMediaPlayer::NoError) ended(true);
        });
        current_ = player;
        player->setSource(QUrl::fromLocalFile(path));
        player->play();
    }

    void stop() override {
        if (!current_) return;
        drop(/*now=*/false);
        tell(finished_);
    }

    bool is_playing() const override { return current_ != nullptr; }

    void set_volume(int percent) override {
        percent_ = std::clamp(percent, 0, 100);
        if (current_ && current_->audioOutput()) current_->audioOutput()->setVolume(linear_volume());
    }

    void set_finished_handler(std::function<void()> handler) override { finished_ = std::move(handler); }
    void set_error_handler(std::function<void()> handler) override { error_ = std::move(handler); }

private:
    float linear_volume() const {
        return QAudio::convertVolume(percent_ / 100.0F, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
    }

    /// The player of the sound that ended (from its own signal) goes.
    void ended(bool failed) {
        drop(/*now=*/false);
        tell(failed ? error_ : finished_);
    }

    /// Lets the current player go: stopped at once, deleted at once or, when
    /// it may be inside one of its own signals, from the event loop.
    void drop(bool now) {
        QMediaPlayer* player = std::exchange(current_, nullptr);
        if (!player) return;
        QObject::disconnect(player, nullptr, nullptr, nullptr);
        player->stop();
        if (now) delete player;
        else player->deleteLater();
    }

    static void tell(const std::function<void()>& handler) {
        if (!handler) return;
        const auto copy = handler;  // the handler may replace itself
        copy();
    }

    std::function<void()> finished_;
    std::function<void()> error_;
    QMediaPlayer* current_ = nullptr;
    int percent_ = 100;
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::SoundPlayer* waktu_solat_sound_player_2() { return new MediaPlayer; }

// What the shell looks up is what is exported here.
static_assert(std::string_view(platform::kSoundPlayerFactoryName) == "waktu_solat_sound_player_2");
static_assert(std::is_same_v<decltype(&waktu_solat_sound_player_2), platform::SoundPlayerFactory>);
