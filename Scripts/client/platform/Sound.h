#pragma once

#include "client/platform/Table.h"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace kav {

/// A client's player of game sounds: the music slots, then the sound slots. Volumes run from 0 to 1.
class Sound {
public:
    /// The number of music slots: sound id n lives in slot `l1` + n.
    static constexpr int l1 = 3;
    static constexpr int SOUND_COUNT = 39;

    Sound();
    ~Sound();

    /// Loads the slots, once.
    static void init();

    // These play once, if sound is switched on.
    static void playSound(int id, float volume) { play(l1 + id, volume); }
    static void play(int slot, float volume);
    /// Ignores the sound switch. A hidden tab still plays nothing.
    static void start(float volume, int slot);

    /// Background sound, 0.3 quieter than `volume`.
    static void playMus(int type, float volume);
    /// A running loop is never replaced.
    static void playSoundBGLoop(int id, float volume);
    static bool isPlayingSoundBG();
    static void stopSoundBGLoop();
    static void stopAllz();

    /// Mutes the client while its tab is hidden.
    static void setShown(bool shown);

private:
    static Sound& gI();

    Table<std::shared_ptr<engine::AudioClip>> music;
    std::unique_ptr<engine::AudioSource> oneShots;
    std::unique_ptr<engine::AudioSource> SoundBGLoop;
};

} // namespace kav
