// One sound at a time through the desktop's audio output: what the sound
// module (waktu-solat-sound, built from sound_module.cpp) offers the shell.
//
// The module is the only part of the program that links Qt Multimedia, and
// through it PulseAudio and the codecs that come with it. QtShell opens it
// with QLibrary the first time a sound is wanted, so a program that never
// sounds never maps any of them. Both sides are built together, by the same
// compiler, so the interface is plain C++; only the factory is looked up by
// name, and the name carries a number to change with the interface, so that a
// stale module is refused rather than called wrongly.
#pragma once

#include <QString>

#include <functional>

namespace platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// The number of audio outputs the desktop offers.
    virtual int output_count() = 0;
    /// Plays the sound file at `path` (whatever Qt Multimedia decodes: WAV,
    /// Ogg Vorbis, MP3, FLAC ...) through the default audio output and returns
    /// at once. Every play has a media player and an output of its own, made
    /// for it and let go once it has ended: nothing of one play carries over
    /// into the next. A sound still playing stops first.
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
    /// True from play() until the sound has ended, failed or been stopped.
    virtual bool is_playing() const = 0;
    /// The loudness of this and every later play, 0 (silent) to 100 (full),
    /// as a volume slider reads (a logarithmic scale); clamped to that range.
    virtual void set_volume(int percent) = 0;
    /// Called when a played file stops sounding: at its end (from the event
    /// loop), or on stop() or a new play() while it sounds (from inside them).
    virtual void set_finished_handler(std::function<void()> handler) = 0;
    /// Called from the event loop, once, when a played file cannot be
    /// played: unreadable, not a sound, or not decodable. The finished
    /// handler is then not called for it.
    virtual void set_error_handler(std::function<void()> handler) = 0;
};

/// A new player, owned by the caller; it must go before the QApplication.
using SoundPlayerFactory = SoundPlayer* (*)();

/// The name under which the module exports its SoundPlayerFactory.
inline constexpr char kSoundPlayerFactoryName[] = "waktu_solat_sound_player_2";

}  // namespace platform
