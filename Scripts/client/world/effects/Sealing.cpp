/*
 * Plays the sealing in five stages, kept in stage and stageTicks: whirling, falling, sticking,
 * closing and rocking. The captives are looked up once in set-up; while they whirl, each update
 * writes their place and flags straight into the monsters and characters. Those flags outlive the
 * effect, so release has to take them back, and it does so whenever the effect finishes. Drawing
 * only reads the stage and its ticks. Puffs and the whirl are separate effects, started through
 * startFollowUp.
 */
#include "client/world/effects/FinishingEffects.h"

#include "client/platform/FrameImage.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/StaticObj.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/effects/Effect_End.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kav {

namespace {

// In these tables the index is the number of updates in the stage and the value is a frame of the
// vessel or the seal.
constexpr FixedTable OPENING_FRAMES{0, 0, 0, 1, 1, 1, 2, 2, 2};
constexpr FixedTable FALLING_FRAMES{1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 2};
constexpr FixedTable STICKING_FRAMES{3, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5};
constexpr FixedTable CLOSING_FRAMES{2, 2, 1, 1, 0, 0, 3, 3, 3, 0, 0, 0, 4, 4, 4, 0, 0};
constexpr FixedTable ROCKING_FRAMES{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 0, 0, 0, 4, 4, 4,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 4, 4};
constexpr int OPEN_VESSEL = 2;
constexpr int WHIRL_TICK = 14;
constexpr int WHIRL_MILLIS = 2945;

/// The frame at `index`, or the last one past the end.
template <int N>
int holdingLast(const FixedTable<int, N>& frames, int index) {
    // The whirling stage lasts far longer than the 9 entries of OPENING_FRAMES, so the vessel
    // stays on frame 2, open.
    return frames[std::min(index, N - 1)];
}

/// A monster or a character in the sealing's grip.
struct Captive {
    // Set-up fills one of the two links and leaves the other null.
    Link<Mob> monster;
    Link<Char> character;

    template <class Change>
    void apply(Change change) const {
        // The Ref holds the target for the length of the change; a link that yields nothing is
        // passed over.
        if (const Ref<Mob> mob = monster)
            change(*mob);
        if (const Ref<Char> other = character)
            change(*other);
    }
};

/// Whirls its targets into a vessel, seals it, and lets them out when its lifetime is over.
class Sealing : public Effect_End {
public:
    using Effect_End::Effect_End;

    void release() override {
        // The list is emptied before the loop, so a second call changes nothing.
        for (const Captive& captive : std::exchange(captives, {})) {
            captive.apply([&](auto& target) {
                target.isVelbor = false;
                // Captives are hidden only in the update that leaves WHIRLING, so before that
                // there is no hiding to undo.
                if (stage != WHIRLING)
                    target.isHide = false;
            });
        }
    }

private:
    enum Stage { WHIRLING, FALLING, STICKING, CLOSING, ROCKING };

    void setUp() override {
        seal = skillSheet(0, SHEET_SEAL);
        vessel = skillSheet(1, SHEET_VESSEL);
        y += 12;
        // With our own vessel, 220 / 5 = 44 high, and typeSub 0 this is y - 44 - 50 + 19, so 75
        // above the vessel's foot.
        top = y - vessel->frameHeight - 50 + (order.typeSub == 1 ? 21 : order.typeSub == 2 ? 31 : 19);
        for (const EffectTarget& target : order.listObj) {
            if (target.type != EffectTarget::MONSTER) {
                // Targets that cannot be found are skipped, so the list may stay empty; the stages
                // then run without captives.
                if (const auto character = Char::withId(target.id))
                    captives.push_back({nullptr, character});
            } else if (const auto monster = GameScr::gI().vMob.elementAt(target.id)) {
                captives.push_back({monster, nullptr});
            }
        }
        puff();
        playSound(SoundMn::VELBOR_0);
    }

    void puff() const {
        startFollowUp({.typeEffect = SUB_SEALING,
                       .typePaint = order.typePaint,
                       .at = {x, y},
                       .levelPaint = MID,
                       .timeRemove = -1});
    }

    void enter(Stage next) {
        stage = next;
        stageTicks = 0;
    }

    void step() override {
        ++stageTicks;
        switch (stage) {
        case WHIRLING:
            return whirl();
        case FALLING:
            // Adds 1 on every second game tick, so the speed goes 1, 1, 2, 2, 3, 3 and a fall of
            // 53 pixels takes about 14 updates.
            fallSpeed += gameTick() % 2 == 0;
            fall += fallSpeed;
            if (fall >= fullFall())
                enter(STICKING);
            return;
        case STICKING:
            if (stageTicks >= STICKING_FRAMES.size())
                enter(CLOSING);
            return;
        case CLOSING:
            if (stageTicks == 2)
                playSound(SoundMn::VELBOR_1);
            if (stageTicks >= CLOSING_FRAMES.size())
                enter(ROCKING);
            return;
        case ROCKING:
            // The lifetime counts from the effect's creation but is looked at only here. A short
            // one does not cut the earlier stages; it just ends the rocking at its first update.
            if (isLifetimeOver()) {
                puff();
                finish();
            }
            return;
        }
    }

    void whirl() {
        if (f == 3)
            playSound(SoundMn::VELBOR_1);
        if (f == WHIRL_TICK) {
            startFollowUp({.typeEffect = SUB_SEALING,
                           .typeSub = 1,
                           .typePaint = order.typePaint,
                           .at = {x, top},
                           .levelPaint = LOW,
                           .timeRemove = WHIRL_MILLIS});
        }
        // Nothing is seized until the vessel has had time to open.
        if (f <= WHIRL_TICK)
            return;
        // The radius shrinks from 90 by one pixel per update and falls below 0 in the 91st, at f =
        // 105.
        const bool isClosed = --rS < 0;
        // Moves before it speeds up: the angle goes 25, 28, 33, 40, and the turn grows by 2 until
        // it stays at 41.
        angleO = (angleO + turn) % 360;
        turn = std::min(turn + 2, 41);
        for (std::size_t i = 0; i < captives.size(); ++i) {
            // Each captive gets the same point at which draw puts its star, so the two move
            // together.
            captives[i].apply([&, at = starPoint(i)](auto& target) {
                target.isVelbor = true;
                target.isHide = isClosed;
                target.xVBR = at.x;
                target.yVBR = at.y;
            });
        }
        if (isClosed)
            enter(FALLING);
    }

    // Spaces the captives evenly: three of them at angleO 28 stand at 28, 148 and 268 degrees.
    // Divides by the number of captives, so it may be called only when there are some, as from the
    // loops over them.
    Point starPoint(std::size_t index) const {
        const int angle = (angleO + static_cast<int>(360 * index / captives.size())) % 360;
        return {x + rS * Res::cos(angle) / 1024, top - rS * Res::sin(angle) / 1024};
    }

    // With our own sheets this is 44 - 16 + 25 = 53, which brings the seal's lower edge to 22
    // above the vessel's foot, on its front.
    int fullFall() const { return vessel->frameHeight - seal->frameHeight + 25; }

    int vesselFrame() const {
        if (stage == WHIRLING)
            return holdingLast(OPENING_FRAMES, stageTicks);
        if (stage == CLOSING)
            return holdingLast(CLOSING_FRAMES, stageTicks);
        return stage == ROCKING ? ROCKING_FRAMES[stageTicks % ROCKING_FRAMES.size()] : OPEN_VESSEL;
    }

    void draw(mGraphics& g) override {
        // The vessel comes first so that the seal and the stars lie over it.
        vessel->drawFrame(vesselFrame(), x, y, 0, StaticObj::BOTTOM_HCENTER, g);
        if (stage == FALLING || stage == STICKING) {
            const int frame =
                stage == FALLING ? holdingLast(FALLING_FRAMES, stageTicks) : holdingLast(STICKING_FRAMES, stageTicks);
            // The last step of the fall may overshoot, so the drawn height is capped.
            seal->drawFrame(frame, x, top + std::min(fall, fullFall()), 0, StaticObj::BOTTOM_HCENTER, g);
        }
        for (std::size_t i = 0; stage == WHIRLING && f > WHIRL_TICK && i < captives.size(); ++i) {
            const Point at = starPoint(i);
            star.drawFrame(loopFrame(star, f, 2), at.x, at.y, 0, StaticObj::VCENTER_HCENTER, g);
        }
    }

    Ref<FrameImage> seal;
    Ref<FrameImage> vessel;
    FrameImage star{SHEET_SPARK};
    std::vector<Captive> captives;
    Stage stage = WHIRLING;
    int stageTicks = 0;
    int top = 0; ///< The ring's centre, and where the seal starts to fall.
    int rS = 90; ///< The ring's radius, its angle, and how fast it turns.
    int angleO = 25;
    int turn = 3;
    int fall = 0;
    int fallSpeed = 0;
};

} // namespace

Ref<Effect_End> makeSealing(const EffectOrder& order) {
    return order.typeEffect == Effect_End::SEALING ? makeRef<Sealing>(order) : nullptr;
}

} // namespace kav
