/*
 * Sends a monster's blow through the air as an effect and delivers it on arrival. launch puts a
 * FlyingDart into the shared effect list, whose update moves it until hit applies the blow, shows
 * the impact and ends the flight. When the dart type is unknown, a blow aimed at a character lands
 * at once instead, so the damage isn't lost.
 */
#include "client/world/monsters/MonsterDart.h"

#include "client/platform/SoundMn.h"
#include "client/world/WorldView.h"
#include "client/world/combat/DartFlight.h"
#include "client/world/data/GameData.h"
#include "client/world/effects/Effect2.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Targets.h"

#include <algorithm>
#include <cstdlib>

namespace kav {

namespace {

constexpr int ENERGY_EFFECT = 80;
constexpr int IMPACT_EFFECT = 81;

class FlyingDart : public MonsterDart {
public:
    /// Without a victim it flies to `spot`.
    FlyingDart(Ref<DartInfo> kind, Point from, MonsterBlow load, const Ref<Char>& victim, Point spot)
        : flight(std::move(kind), spot - from), blow(load), target(victim), hasVictim(victim), goal(spot), at(from) {}

    void update() override {
        const Ref<Char> victim = stillOnMap(target);
        // hasVictim tells a dart that never had a victim from one whose victim has left the map;
        // the latter disappears without hitting.
        bool isFlying = !hasVictim || victim;
        for (int i = 0; isFlying && i < flight.movesPerUpdate(); ++i)
            isFlying = fly(victim);
        flight.ageTrail();
        // Removal comes last, so no member is used after the list has let go of the dart.
        if (!isFlying)
            shared().vEffect2.removeElement(this);
    }

    void paint(mGraphics& g) override { flight.paint(g, at); }

private:
    /// False once it has hit.
    bool fly(const Ref<Char>& victim) {
        flight.leaveTrail(at);
        if (victim)
            goal = victim->position();
        const Point delta = goal - Point{0, 10} - at;
        // Towards a dying victim the dart also jumps half of the remaining way on each move.
        if (victim && victim->isDeadOrDying())
            at = at + Point{delta.x / 2, delta.y / 2};
        const int lifetime = TileMap::gI().mapID == 0 ? 600 : 60;
        // The lifetime counts moves, not updates: at two moves per update, 60 moves last 30
        // updates. A dart that runs out of time still hits its victim, wherever it is.
        if (++life > lifetime || (std::abs(delta.x) < 16 && std::abs(delta.y) < 16)) {
            hit(victim);
            return false;
        }
        flight.steer(delta);
        // Velocity is scaled by 1024 twice: 5242880 becomes 5120 and then 5 pixels. The distance
        // is added between the divisions, so it contributes only a fraction of a pixel at short
        // range.
        at.x += (flight.velocity().x / 1024 + delta.x) / 1024;
        at.y += (flight.velocity().y / 1024 + delta.y) / 1024;
        return true;
    }

    void hit(const Ref<Char>& victim) const {
        const bool isEnergy = blow.dameMp == MonsterBlow::ENERGY;
        if (victim && victim->charID >= 0 && !isEnergy && blow.dameMp != MonsterBlow::HARMLESS)
            blow.landOn(*victim);
        const int effect = isEnergy ? ENERGY_EFFECT : IMPACT_EFFECT;
        if (victim)
            ServerEffect::addServerEffect(effect, victim, 1);
        else
            ServerEffect::addServerEffect(effect, goal.x, goal.y, 1);
        if (!isEnergy && isColumnInView(at.x))
            SoundMn::gI().explode_2();
    }

    DartFlight flight;
    MonsterBlow blow;
    Link<Char> target;
    bool hasVictim;
    Point goal;
    Point at;
    int life = 0;
};

bool launch(Point from, MonsterBlow blow, const Ref<Char>& victim, Point spot, int dartType) {
    const auto kind = GameData::gI().darts.valueOr(dartType);
    if (!kind)
        return false;
    Effect2::shared().vEffect2.addElement(makeRef<FlyingDart>(kind, from, blow, victim, spot));
    if (isColumnInView(from.x))
        SoundMn::gI().mobTulse(dartType);
    return true;
}

} // namespace

void MonsterBlow::landOn(Char& target) const {
    // The floor is worked out on landing, not at launch: with cHP 100 and cHPNew 70 a blow of 50
    // takes 30, and with cHP already below cHPNew it takes nothing.
    const int64_t damage = hasFloor ? std::min(dame, std::max<int64_t>(target.cHP - target.cHPNew, 0)) : dame;
    target.doInjure(damage, dameMp, false, true);
}

// The target must not be null, as its position is read before anything is launched.
void MonsterDart::addMonsterDart(Point from, MonsterBlow blow, const Ref<Char>& target, int dartType) {
    if (!launch(from, blow, target, target->position(), dartType))
        blow.landOn(*target);
}

void MonsterDart::addMonsterDart(Point from, MonsterBlow blow, Point target, int dartType) {
    launch(from, blow, nullptr, target, dartType);
}

} // namespace kav
