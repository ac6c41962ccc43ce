/*
 * Maps each game event to a sound id and a fixed or given volume, and passes it to `Sound`, which
 * applies the sound switch. Frequent events are thinned here: running by the game tick, others by
 * two counters kept in the object. `poolCount` is shared by punches, steps and projectiles, so
 * those events also influence when `newTulse` is heard.
 */
#include "client/platform/SoundMn.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/Sound.h"

namespace kav {
namespace {

constexpr int PLAIN_MOB_PROJECTILE = 13;
constexpr int NEW_TULSE_PERIOD = 15;
constexpr float BACKGROUND_VOLUME = 0.3F;

// Running asks for its sound on every frame, so this lets through ticks 0, 8, 16 and so on.
bool isFootfallTick() {
    return GameCanvas::gI().gameTick % 8 == 0;
}

} // namespace

SoundMn& SoundMn::gI() {
    return perClient<SoundMn>();
}

void SoundMn::loadSound() {
    Sound::init();
}

void SoundMn::stopAll() {
    Sound::stopAllz();
}

void SoundMn::getItem() {
    Sound::playSound(GET_ITEM, 0.3F);
}

void SoundMn::charPunch(bool isKick) {
    // One roll settles the low or medium variant for both candidates; `isKick` then picks between
    // them.
    const bool isLow = Res::random(0, 3) == 0;
    const SoundId kick = isLow ? LOW_KICK : MEDIUM_KICK;
    const SoundId punch = isLow ? LOW_PUNCH : MEDIUM_PUNCH;
    Sound::playSound(isKick ? kick : punch, 0.1F);
    ++poolCount;
}

void SoundMn::charRun(float volumn) {
    // Returning before the increment means that silent ticks don't advance `poolCount`.
    if (!isFootfallTick())
        return;
    Sound::playSound(MOVE, volumn);
    ++poolCount;
}

void SoundMn::monkeyRun() {
    if (!isFootfallTick())
        return;
    Sound::playSound(KHICHAY, 0.2F);
    ++poolCount;
}

void SoundMn::charFall() {
    Sound::playSound(MOVE, 0.1F);
}

void SoundMn::charJump() {
    Sound::playSound(MOVE, 0.2F);
}

void SoundMn::charFly() {
    Sound::playSound(FLY, 0.2F);
}

void SoundMn::HP_MPup() {
    Sound::playSound(HP_UP, 0.5F);
}

void SoundMn::eatPeans() {
    Sound::playSound(EAT_PEAN, 0.5F);
}

void SoundMn::hoisinh() {
    Sound::playSound(HOISINH, 0.5F);
}

void SoundMn::gong() {
    Sound::playSound(GONG, 0.2F);
}

void SoundMn::gongName() {
    Sound::playSound(VORNA_CHARGE, 0.3F);
}

void SoundMn::brennic() {
    Sound::playSound(BRENNIC, 0.5F);
}

void SoundMn::traidatTulse() {
    Sound::playSound(TRAIDAT_TULSE, 1.0F);
}

void SoundMn::vornaTulse() {
    Sound::playSound(VORNA_TULSE, 0.3F);
}

void SoundMn::keldoTulse() {
    Sound::playSound(KELDO_TULSE, 0.3F);
}

void SoundMn::nameLazer() {
    Sound::playSound(VORNA_LAZER, 0.3F);
}

void SoundMn::mobTulse(int type) {
    // Type 13 gets its own sound, and every other type shares one.
    Sound::playSound(type == PLAIN_MOB_PROJECTILE ? NORMAL_TULSE : KELDO_TULSE, 0.1F);
    ++poolCount;
}

void SoundMn::newTulse() {
    // The call counts itself before testing: with `poolCount` at 14 it reaches 15 and sounds, with
    // 15 it reaches 16 and stays silent. Steps or punches in between can carry the counter past a
    // multiple, so the gap between two sounds isn't a fixed number of calls.
    if (++poolCount % NEW_TULSE_PERIOD == 0)
        Sound::playSound(TRAIDAT_TULSE, 0.5F);
}

void SoundMn::bigeExlode() {
    Sound::playSound(BIG_EXPLODE, 0.5F);
}

void SoundMn::explode_1() {
    Sound::playSound(EXPLODE_1, 0.5F);
}

void SoundMn::explode_2() {
    Sound::playSound(EXPLODE_1, 0.5F);
}

void SoundMn::playSound(int /*x*/, int /*y*/, int id, float volumn) {
    Sound::playSound(id, volumn);
}

void SoundMn::panelOpen() {
    Sound::playSound(PANEL_OPEN, 0.5F);
}

void SoundMn::panelClick() {
    Sound::playSound(PANEL_CLICK, 0.5F);
}

void SoundMn::buttonClick() {
    Sound::playSound(BUTTON_CLICK, 0.5F);
}

void SoundMn::openMenu() {
    Sound::playSound(BUTTON_CLOSE, 0.5F);
}

void SoundMn::openDialog() {
    Sound::playSound(OPEN_DIALOG, 0.5F);
}

void SoundMn::radarClick() {
    Sound::playSound(RADAR_CLICK, 0.5F);
}

void SoundMn::radarItem() {
    Sound::playSound(RADAR_ITEM, 0.5F);
}

void SoundMn::rain() {
    // `playMus` takes 0.3 off, so this volume ends at its floor of 0.01.
    Sound::playMus(RAIN, BACKGROUND_VOLUME);
}

void SoundMn::airShip() {
    // The first call makes `cout` 1 and is silent; the second sounds. The volume drops to 0.01 in
    // `playMus` and is then raised by 0.2, to 0.21.
    if (++cout % 2 == 0)
        Sound::playMus(AIR_SHIP, BACKGROUND_VOLUME);
}

} // namespace kav
