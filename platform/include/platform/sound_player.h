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
    /// Plays the wave file at `path` through the default audio output and
    /// returns at once; a sound still playing stops first, and the same file
    /// starts again from its beginning. A file that cannot be decoded plays
    /// nothing, and the next play starts afresh.
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
    virtual bool is_playing() const = 0;
    /// Called from the event loop when a played file stops sounding: at its
    /// end, or on stop() or a new play() while it sounds.
    virtual void set_finished_handler(std::function<void()> handler) = 0;
};

/// A new player, owned by the caller; it must go before the QApplication.
using SoundPlayerFactory = SoundPlayer* (*)();

/// The name under which the module exports its SoundPlayerFactory.
inline constexpr char kSoundPlayerFactoryName[] = "waktu_solat_sound_player_1";

}  // namespace platform
