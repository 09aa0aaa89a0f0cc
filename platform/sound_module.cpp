// The sound module: SoundPlayer over Qt Multimedia's QSoundEffect, opened by
// QtShell on the first sound (sound_player.h).
#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/sound_player.h"

namespace {

class EffectPlayer final : public platform::SoundPlayer {
public:
    EffectPlayer() = default;
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    ~EffectPlayer() override {
        // The effect going now tells nobody.
        finished_ = nullptr;
        if (effect_) QObject::disconnect(effect_.get(), nullptr, nullptr, nullptr);
    }

    int output_count() override { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

    void play(const QString& path) override {
        // An effect that failed once (a file it could not decode, no output at
        // the time) stays failed; start afresh with a new one. The pointer is
        // empty while the old effect goes, so whatever it says on its way out
        // is not taken for the end of a sound.
        if (effect_ && (effect_->status() == QSoundEffect::Error || effect_->status() == QSoundEffect::Null))
            effect_.reset();
        if (!effect_) {
            effect_ = std::make_unique<QSoundEffect>();
            QObject::connect(effect_.get(), &QSoundEffect::playingChanged, effect_.get(), [this] {
                if (effect_ && !effect_->isPlaying() && finished_) {
                    const auto handler = finished_;  // the handler may replace itself
                    handler();
                }
            });
        }
        // The desktop's default output may have changed since the last sound.
        const QAudioDevice out = QMediaDevices::defaultAudioOutput();
        if (!out.isNull() && effect_->audioDevice() != out) effect_->setAudioDevice(out);
        effect_->stop();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->play();
    }

    void stop() override {
        if (effect_) effect_->stop();
    }

    bool is_playing() const override { return effect_ && effect_->isPlaying(); }

    void set_finished_handler(std::function<void()> handler) override { finished_ = std::move(handler); }

private:
    std::function<void()> finished_;
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::SoundPlayer* waktu_solat_sound_player_1() { return new EffectPlayer; }

// What the shell looks up is what is exported here.
static_assert(std::string_view(platform::kSoundPlayerFactoryName) == "waktu_solat_sound_player_1");
static_assert(std::is_same_v<decltype(&waktu_solat_sound_player_1), platform::SoundPlayerFactory>);
