/*
 * Plays the user's and target's side of the skills: single-sheet hits, the growing beam and the
 * volley of arrows. Each class loads its sheets in set-up through skillSheet, so a served picture
 * replaces our own and sizes must be read from the sheet. A hit ends by its lifetime or after one
 * play, the beam fades when its lifetime is over, and the volley spreads its departures over that
 * lifetime and ends with its last explosion. The volley starts a hit as muzzle flash for every
 * arrow.
 */
#include "client/world/effects/FinishingEffects.h"

#include "client/platform/FrameImage.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/effects/Effect_End.h"
#include "client/world/map/TileMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

namespace kav {

namespace {

constexpr int CENTRE = StaticObj::VCENTER_HCENTER;

/// One sheet at one place, for a lifetime or for one play.
class Hit : public Effect_End {
public:
    using Effect_End::Effect_End;

private:
    // The POW beam's seven frames are split in two: 0 to 2 here, and 3 to 6 in the release, three
    // updates each.
    static constexpr int BEAM_WIND_UP[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    static constexpr int BEAM_RELEASE[] = {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};

    void setUp() override {
        // Tests the highest types first, so each branch needs only its lower bound, and the
        // difference is an index from 0 to 2.
        if (order.typeEffect >= GONG_BEAM)
            setUpGong(order.typeEffect - GONG_BEAM);
        else if (order.typeEffect >= POW_BEAM)
            setUpPow(order.typeEffect - POW_BEAM);
        else
            setUpSub();
    }

    void setUpSub() {
        // For these types dir holds a finished picture transform and not a facing; shoot in
        // Destruction fills it that way.
        transform = order.dir;
        if (order.typeEffect == SUB_SEALING) {
            const bool isPuff = order.typeSub == 0;
            sheet = isPuff ? skillSheet(0, SHEET_SEALING_PUFF) : skillSheet(1, SHEET_SEALING_WHIRL);
            anchor = isPuff ? StaticObj::BOTTOM_HCENTER : CENTRE;
            return;
        }
        sheet = skillSheet(0, SHEET_MUZZLE);
        anchor = mGraphics::LEFT | mGraphics::VCENTER;
        // The anchor stays on the left when the picture is mirrored, so it is moved by its own
        // width. A flash 40 wide at x = 100 then covers 60 to 100 and ends at the muzzle.
        if (order.dir != 0)
            x -= sheet->frameWidth;
    }

    void setUpPow(int skill) {
        sheet = skillSheet(0, SHEET_FIRST_POW + skill);
        y += 13;
        anchor = StaticObj::BOTTOM_HCENTER;
        n_frame = 3;
        // The POW beam is ordered in two parts: typeSub 0 winds up and any other value releases.
        // The other POW types loop their whole sheet.
        if (order.typeEffect == POW_BEAM && order.typeSub == 0)
            sequence = BEAM_WIND_UP;
        else if (order.typeEffect == POW_BEAM)
            sequence = BEAM_RELEASE;
    }

    void setUpGong(int skill) {
        struct Gong {
            Point offset;
            int sound;
        };
        constexpr FixedTable<Gong, 3> GONGS{
            {{{-3, 0}, SoundMn::TULSEX10_0}, {{20, -4}, SoundMn::DESTROY_2}, {{0, -50}, SoundMn::VELBOR_2}}};
        sheet = skillSheet(0, SHEET_FIRST_GONG + skill);
        // Offsets are given for a user facing right, and dir mirrors them. For GONG_DESTRUCTION
        // that is 20 in front of the user and 4 up.
        x += GONGS[skill].offset.x * order.dir;
        y += GONGS[skill].offset.y;
        playSound(GONGS[skill].sound);
    }

    void step() override {
        // Four frames at 4 updates each make one play of 16 updates. A sheet without frames counts
        // as played in the first update.
        const bool hasPlayedOnce = sequence.empty() ? f >= n_frame * sheet->nFrame : f > std::ssize(sequence);
        if (order.timeRemove >= 1 ? isLifetimeOver() : hasPlayedOnce)
            finish();
    }

    void draw(mGraphics& g) override {
        const int frame = sequence.empty() ? loopFrame(*sheet, f, n_frame) : sequence[f % sequence.size()];
        sheet->drawFrame(frame, x, y, transform, anchor, g);
    }

    Ref<FrameImage> sheet;
    std::span<const int> sequence;
    int n_frame = 4; ///< Updates per frame.
    int anchor = CENTRE;
    int transform = facingTransform();
};

class Beam : public Effect_End {
public:
    using Effect_End::Effect_End;

private:
    static constexpr int GROWTH = 20;
    static constexpr int TICKS_PER_FRAME = 3;

    void setUp() override {
        start = skillSheet(0, SHEET_BEAM_START);
        body = skillSheet(1, SHEET_BEAM_BODY);
        head = skillSheet(2, SHEET_BEAM_HEAD);
        x += 10 * side();
        y -= 3;
        length = start->frameWidth;
        // Measured from the shifted x, so it has to come after the shift. Only the horizontal
        // distance counts; without a target the beam stays as long as its start piece.
        fullLength = order.target ? std::abs(order.target->x - x) : length;
        playSound(SoundMn::TULSEX10_1);
    }

    int side() const { return order.dir == -1 ? -1 : 1; }

    void step() override {
        // From 40 to a full length of 160 this takes six updates. A target closer than the start
        // piece cuts the beam down to that distance in the first one.
        length = std::min(length + GROWTH, fullLength);
        // The count rises only once the lifetime is over. Six updates of fading are shown and the
        // seventh ends the beam.
        if (isLifetimeOver() && ++fading > 2 * TICKS_PER_FRAME)
            finish();
    }

    void draw(mGraphics& g) override {
        // Frames 0 and 1 take turns while the beam lives; fading counts 1 to 3 show frame 2, and 4
        // to 6 show frame 3.
        const int frame = fading > 0 ? 2 + (fading - 1) / TICKS_PER_FRAME : f / TICKS_PER_FRAME % 2;
        const int anchor = mGraphics::VCENTER | (side() == 1 ? mGraphics::LEFT : mGraphics::RIGHT);
        const auto drawAt = [&](const FrameImage& sheet, int distance) {
            sheet.drawFrame(frame, x + distance * side(), y, facingTransform(), anchor, g);
        };
        // Cuts off whatever the pieces would show beyond the present length. Towards the left the
        // area begins at x - length.
        g.setClip(side() == 1 ? x : x - length, y - start->frameHeight / 2, length, start->frameHeight);
        // With length 160, head 40 and body 20 this is 130. Body pieces then start at 40, 60, 80,
        // 100 and 120, and the last one reaches 140, under the head that starts at 120.
        const int bodyEnd = length - head->frameWidth / 2 - body->frameWidth / 2;
        // A body without width would never advance the distance, so the loop is skipped for it.
        for (int distance = start->frameWidth; body->frameWidth > 0 && distance < bodyEnd; distance += body->frameWidth)
            drawAt(*body, distance);
        // The start and the head come after the body to cover its ends.
        drawAt(*start, 0);
        drawAt(*head, length - head->frameWidth);
        // Puts the clip back for whatever is painted next.
        clipToWorldView(g);
    }

    Ref<FrameImage> start;
    Ref<FrameImage> body;
    Ref<FrameImage> head;
    int length = 0;
    int fullLength = 0;
    int fading = 0; ///< Updates since the lifetime ran out.
};

/// A volley of arrows around the target, and a last, large one into it.
class Destruction : public Effect_End {
public:
    using Effect_End::Effect_End;

private:
    static constexpr int ARROWS = 15;
    static constexpr int RECOIL_TICKS = 9;
    static constexpr int TICKS_PER_FRAME = 3;

    struct Arrow {
        Ref<FrameImage> flight;
        Ref<FrameImage> burst;
        Point goal;
        int flightTicks = 0;
        int ticks = 0; ///< Since it left.

        // The flight is followed by the burst, so with 12 updates of flight and 5 burst frames an
        // arrow is done at 12 + 3 * 5 = 27.
        bool hasExploded() const { return ticks >= flightTicks + TICKS_PER_FRAME * burst->nFrame; }
    };

    void setUp() override {
        // Later steps use the target and the user without checking, so the effect ends here if
        // either is missing.
        if (!order.target || !order.charUse) {
            finish();
            return;
        }
        x += 20 * order.dir;
        const auto flight = skillSheet(0, SHEET_ARROW);
        const auto burst = skillSheet(1, SHEET_ARROW_BURST);
        const int range = std::max(order.range, 0);
        for (int i = 0; i < ARROWS - 1; ++i) {
            const Point spread{Res::random_Am(0, range), Res::random_Am(0, range)};
            addArrow(flight, burst, *order.target + spread, Res::random(9, 12));
        }
        // Has to be added last: step and shoot take the final arrow of the list for the large one.
        addArrow(skillSheet(2, SHEET_LAST_ARROW), skillSheet(3, SHEET_LAST_ARROW_BURST), *order.target, 9);
    }

    void addArrow(Ref<FrameImage> flight, Ref<FrameImage> burst, Point goal, int speed) {
        const int distance = static_cast<int>(std::hypot(goal.x - x, goal.y - y));
        // The added 1 keeps flightTicks above zero, as draw divides by it. A distance of 100 at
        // speed 9 takes 11 + 1 = 12 updates.
        arrows.push_back({std::move(flight), std::move(burst), goal, distance / speed + 1});
    }

    void step() override {
        // A lifetime of 3000 gives 200 milliseconds between arrows: the first leaves at 0 and the
        // last at 2800. The loop lets several go after a late update, and all of them at once when
        // the lifetime is below 15.
        while (departed < ARROWS && age() >= departed * (order.timeRemove / ARROWS))
            shoot();
        for (int i = 0; i < departed; ++i)
            ++arrows[i].ticks;
        if (departed < ARROWS)
            return;
        // The ticks have already been raised above, so the user is pushed in nine updates, one
        // pixel each.
        if (arrows.back().ticks <= RECOIL_TICKS)
            recoil(*order.charUse);
        if (std::all_of(arrows.begin(), arrows.end(), [](const Arrow& arrow) { return arrow.hasExploded(); }))
            finish();
    }

    void shoot() {
        startFollowUp({.typeEffect = SUB_DESTRUCTION,
                       .typePaint = order.typePaint,
                       .at = order.charUse->position() - Point{0, 3},
                       .levelPaint = MID_2,
                       .dir = facingTransform(),
                       .timeRemove = -1});
        // Raising departed here is also what lets the loop in step come to an end.
        playSound(++departed == ARROWS ? SoundMn::DESTROY_1 : SoundMn::DESTROY_0);
    }

    // Pushes against the facing. A user facing right slides left, so the tile looked up is the one
    // behind, and its T_RIGHT side is what stops the push.
    static void recoil(Char& user) {
        const int wall = user.cdir == 1 ? TileMap::T_RIGHT : TileMap::T_LEFT;
        if (!TileMap::gI().tileTypeAt(user.cx - user.cdir * (user.chw + 1), user.cy, wall))
            user.cx -= user.cdir;
    }

    void draw(mGraphics& g) override {
        for (int i = 0; i < departed; ++i) {
            const Arrow& arrow = arrows[i];
            if (arrow.ticks < arrow.flightTicks) {
                // A straight line from the muzzle to the goal. Multiplying before dividing keeps
                // the fraction: after 6 of 12 updates an arrow with 100 to go stands at 50.
                arrow.flight->drawFrame(
                    loopFrame(*arrow.flight, arrow.ticks, 2), x + (arrow.goal.x - x) * arrow.ticks / arrow.flightTicks,
                    y + (arrow.goal.y - y) * arrow.ticks / arrow.flightTicks, facingTransform(), CENTRE, g);
            } else if (!arrow.hasExploded()) {
                const int frame = (arrow.ticks - arrow.flightTicks) / TICKS_PER_FRAME;
                arrow.burst->drawFrame(frame, arrow.goal.x, arrow.goal.y, facingTransform(), CENTRE, g);
            }
        }
    }

    std::vector<Arrow> arrows;
    int departed = 0;
};

} // namespace

Ref<Effect_End> makeSkillEffect(const EffectOrder& order) {
    // Relies on the types from SUB_SEALING to GONG_SEALING being consecutive, 16 to 23.
    if (order.typeEffect >= Effect_End::SUB_SEALING && order.typeEffect <= Effect_End::GONG_SEALING)
        return makeRef<Hit>(order);
    if (order.typeEffect == Effect_End::BEAM)
        return makeRef<Beam>(order);
    if (order.typeEffect == Effect_End::DESTRUCTION)
        return makeRef<Destruction>(order);
    return nullptr;
}

} // namespace kav
