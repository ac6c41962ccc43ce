/*
 * Plays a client's sounds through two audio sources, one for overlapping one-shots and one for a
 * single background loop. Clips sit in one table, music first and sounds after it, which `init`
 * must fill before a slot yields a clip. One-shots go through `play`, which checks the sound
 * switch, to `start`, which doesn't; background requests check the switch in `playSoundBGLoop`.
 */
#include "client/platform/Sound.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "engine/Audio.h"
#include "engine/Engine.h"

namespace kav {
namespace {

constexpr float BACKGROUND_DAMPING = 0.3F;
constexpr float QUIETEST_BACKGROUND = 0.01F;
constexpr float AIR_SHIP_BOOST = 0.2F;

} // namespace

Sound::Sound()
    : oneShots(std::make_unique<engine::AudioSource>(Client::current().engine().audio())),
      SoundBGLoop(std::make_unique<engine::AudioSource>(Client::current().engine().audio())) {}

Sound::~Sound() = default;

Sound& Sound::gI() {
    return perClient<Sound>();
}

void Sound::init() {
    auto& clips = gI().music;
    engine::Resources& resources = Client::current().engine().resources();
    // Starting at the current size makes a repeated call load nothing. Slot 2 reads "/music/2",
    // while slot 3 reads "/sound/0".
    for (int slot = clips.size(); slot < l1 + SOUND_COUNT; ++slot) {
        clips.push_back(resources.clip(slot < l1 ? text::concat(Main::res, "/music/", slot)
                                                 : text::concat(Main::res, "/sound/", slot - l1)));
    }
}

void Sound::play(int slot, float volume) {
    if (GameCanvas::gI().isPlaySound)
        start(volume, slot);
}

void Sound::start(float volume, int slot) {
    const Sound& player = gI();
    // A slot outside the table, as before `init`, gives a null clip instead of failing.
    player.oneShots->playOnce(player.music.valueOr(slot), volume);
}

void Sound::playMus(int type, float volume) {
    // The floor keeps the volume above zero: 0.5 becomes 0.2, but 0.3 or less becomes 0.01.
    playSoundBGLoop(type, volume > BACKGROUND_DAMPING ? volume - BACKGROUND_DAMPING : QUIETEST_BACKGROUND);
}

void Sound::playSoundBGLoop(int id, float volume) {
    if (ModFunc::GI().isPlayingMusic || !GameCanvas::gI().isPlaySound)
        return;
    // This id plays as a one-shot, so it neither needs a free loop nor occupies it.
    if (id == SoundMn::AIR_SHIP)
        play(id, volume + AIR_SHIP_BOOST);
    else if (!isPlayingSoundBG())
        gI().SoundBGLoop->playLoop(gI().music.valueOr(id), volume);
}

void Sound::stopSoundBGLoop() {
    gI().SoundBGLoop->stop();
}

bool Sound::isPlayingSoundBG() {
    return gI().SoundBGLoop->isLooping();
}

void Sound::stopAllz() {
    gI().oneShots->stop();
    gI().SoundBGLoop->stop();
}

void Sound::setShown(bool shown) {
    gI().oneShots->setMuted(!shown);
    gI().SoundBGLoop->setMuted(!shown);
}

} // namespace kav
