/*
 * Checks the animated effects: their frame data, how long they play, whom they follow and when
 * they leave. A set is first asked for and then delivered as an image with frame data, as a server
 * would do it. Effects hold on to their set, so data that arrives late still reaches them. Timing
 * is checked by counting updates or by the frame after each update, with painting off except in
 * the footprint test.
 */
#include "client/world/effects/Effect.h"

#include "client/platform/Image.h"
#include "client/platform/mGraphics.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/EffectData.h"
#include "client/world/effects/EffectFeet.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "engine/Bitmap.h"
#include "support/InGame.h"

namespace kav {
namespace {

using sandbox::Packet;
using testing::ElementsAre;

constexpr int SIX_STEP_EFFECT = 80;

/// One piece of 4 x 6 at (-2, -6) in a single frame, and this sequence list.
Bytes frameData(const Table<int>& list) {
    // FF FE and FF FA are the signed 16-bit values -2 and -6, the offset of the piece; the
    // sequence list follows its own count.
    Packet data = Packet().raw(hex("01  00 00 00 04 06  00 01  01 FF FE FF FA 00"));
    const ByteView bytes = data.list16(list, &Packet::i16).bytes();
    return {bytes.begin(), bytes.end()};
}

class Effects : public InGame {
protected:
    Effects() { painting = false; }

    void deliver(int file, const Table<int>& list) {
        const Bytes sheet = engine::Bitmap({16, 16}, 0xFFFFFFFF).encodePng();
        receive(Packet(Cmd::GET_EFFDATA).i16(file).array(frameData(list)).i8(0).array(sheet));
    }
    /// Makes the client hold a set with this sequence.
    void define(int id, const Table<int>& list) {
        // The set must be asked for before its data comes, so that the delivery finds one waiting
        // under this id.
        Effect::loadEffData(id);
        deliver(id, list);
    }
    // Frames are noted after each update, so the first entry is the result of the first update and
    // not the starting frame.
    static std::vector<int> framesOf(Effect& effect, int updates) {
        std::vector<int> frames;
        for (int i = 0; i < updates; ++i) {
            effect.update();
            frames.push_back(effect.currFrame);
        }
        return frames;
    }
};

TEST_F(Effects, FrameDataGivesASizeAndAboveId200AnAnimationPerState) {
    EffectData data(201);
    // A value below -500 closes the list before it and names its state: 7 and 8 belong to state 2,
    // 9 to state 4. States 3 and 99 have no list and fall back to 7 and 8.
    data.readData(frameData({7, 8, -502, 9, -504}));
    EXPECT_EQ((Size{data.width, data.height}), (Size{4, 6}));
    EXPECT_THAT(data.get(4), ElementsAre(9));
    EXPECT_THAT(data.get(3), ElementsAre(7, 8));
    EXPECT_THAT(data.get(99), ElementsAre(7, 8));
    EXPECT_TRUE(data.arrFrame.empty());

    // The data breaks off early. The read must throw and keep the old piece width of 4 instead of
    // the 9 in these bytes.
    EXPECT_ANY_THROW(data.readData(hex("01 00 00 00 09 09 7F FF")));
    EXPECT_EQ(data.imgInfo[0].w, 4);
}

TEST_F(Effects, SpectatorsAskForTheirSharedFileAndPlayTheirOwnTwoFrames) {
    receive(Cmd::SERVER_EFFECT, "FF 02 2C 00 F0 01 98 00 01");
    EXPECT_THAT(server.received(Cmd::GET_EFFDATA), HasPayload("00 6A"));
    // The file comes without a sequence, so frames 4 and 5 below, five updates each, must be the
    // spectator's own.
    deliver(106, {});

    const auto spectator = EffecMn::gI().getEffById(44);
    EXPECT_TRUE(spectator->frames->img);
    spectator->t = 0;
    EXPECT_THAT(framesOf(*spectator, 11), ElementsAre(4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 4));
}

TEST_F(Effects, TheLoopNumbersDecideHowLongAMapEffectLives) {
    define(50, {0, 1, 2, 3, 4});
    struct Case {
        int loop, loopCount, updates;
    };
    constexpr int NEVER_ENDS = 100;
    // One pass over the five frames takes 4 updates. Loop 3 with count 1 gives 3 x 4 = 12, and
    // loop 2 with count 3 gives 2 x 3 x 4 = 24. A count of -1 stops after a single pass, while
    // loop -1 or 0 with count 1 runs on to the limit.
    for (const Case each :
         {Case{1, -1, 4}, {-1, -1, 4}, {3, 1, 12}, {2, 3, 24}, {-1, 1, NEVER_ENDS}, {0, 1, NEVER_ENDS}}) {
        auto& effects = EffecMn::gI();
        effects.vEff.removeAllElements();
        effects.addEff(50, 0, 0, 2, each.loop, each.loopCount);
        int updates = 0;
        for (; !effects.vEff.empty() && updates < NEVER_ENDS; ++updates)
            effects.update();
        EXPECT_EQ(updates, each.updates) << "loop " << each.loop << ", count " << each.loopCount;
    }
}

TEST_F(Effects, AShyEffectIdlesUntilThePlayerComesNear) {
    define(50, {0, 1, 2, 3, 4, 5, 6});
    // At 51 pixels the player is just too far away, and the effect stays within frames 0 to 2. One
    // pixel closer it plays on to frame 6.
    Effect bird(50, me().cx + 51, me().cy, 2, Effect::FOREVER, 1);
    bird.typeEff = Effect::NEAR_PLAYER;
    bird.indexFrom = 0;
    bird.indexTo = 3;
    EXPECT_THAT(framesOf(bird, 12), testing::Each(testing::Lt(3)));
    --bird.x;
    EXPECT_THAT(framesOf(bird, 5), testing::Contains(6));
}

TEST_F(Effects, AnEffectKeepsAndStillReceivesTheSetThatTheCacheHasDropped) {
    const auto first = EffecMn::gI().addEff(50, 0, 0, 2, Effect::FOREVER, 1);
    // Twenty-one more sets push the oldest, 50, out of the cache, while 51 stays.
    for (int id = 51; id <= 71; ++id)
        EffecMn::gI().addEff(id, 0, 0, 2, Effect::FOREVER, 1);
    EXPECT_FALSE(Effect::getEffDataById(50));
    EXPECT_TRUE(Effect::getEffDataById(51));

    // The delivery has to reach the effect through the set it still holds, since a look-up by id
    // no longer finds it.
    deliver(50, {5, 5, 5});
    step();
    EXPECT_EQ(first->currFrame, 5);
}

TEST_F(Effects, ACharactersEffectFollowsItIsReplacedAndEndsAfterItsPlays) {
    define(50, {0, 1, 2, 3, 4, 5, 6, 7});
    const Packet attach = Packet(Cmd::CHAR_EFFECT).i8(0).i32(MY_ID).i16(50).i8(1).i8(2).i16(1).i8(0);
    receive(attach);
    // Sending it twice must replace the effect; two copies would play on top of each other.
    receive(attach);
    ASSERT_EQ(me().vEffChar.size(), 1);
    me().cx += 30;
    step();
    EXPECT_EQ(me().getEffById(50)->x, me().cx);
    EXPECT_TRUE(stepUntil([] { return me().vEffChar.empty(); }, 16));
}

TEST_F(Effects, ServerEffectsPlayTheirLoopsAndLeaveWithTheirCharacter) {
    auto& running = Effect2::shared().vEffect2;
    running.removeAllElements();
    for (const int unknown : {0, 3, 5000})
        ServerEffect::addServerEffect(unknown, 0, 0, 1);
    EXPECT_TRUE(running.empty());

    // Loop counts 0 and 1 both mean one play of six steps, so after six updates just the effect
    // with two loops is left.
    for (const int loops : {0, 1, 2})
        ServerEffect::addServerEffect(SIX_STEP_EFFECT, 0, 0, loops);
    for (int i = 0; i < 6; ++i)
        Effect2::updateAll();
    EXPECT_EQ(running.size(), 1);

    // This character was not added to the map, so its effect must go, while the one on the own
    // character stays. The two-loop effect has finished as well by then.
    const auto stranger = makeRef<Char>();
    ServerEffect::addServerEffect(SIX_STEP_EFFECT, stranger, 100);
    ServerEffect::addServerEffect(SIX_STEP_EFFECT, Char::myCharz(), 100);
    step(11);
    EXPECT_EQ(running.size(), 1);
}

TEST_F(Effects, AFootprintIsCutWhereItsGroundEnds) {
    constexpr Point FOOT{242, 424};
    const auto isDrawnInTheColumnToTheLeft = [&] {
        draw([&](mGraphics& g) {
            g.translate(0, -300);
            EffectFeet::addFeet(FOOT.x, FOOT.y, mGraphics::TRANS_NONE, 500, true);
            Effect2::shared().vEffectFeet.elementAt(0)->paint(g);
        });
        // Tiles are 24 wide, so the foot at 242 stands just inside the column that starts at 240,
        // and this is the column before it. The top is 384 - 300, because the drawing is shifted
        // up by 300.
        constexpr Rect LEFT{216, 84, 24, 48};
        const int zoom = mGraphics::shared().zoomLevel;
        return countPixels(LEFT, 0x000000) < LEFT.w * LEFT.h * zoom * zoom;
    };
    EXPECT_TRUE(isDrawnInTheColumnToTheLeft());
    // Clears the type bits of the tile under the left part of the print, at x 230; the print must
    // then stop at the edge of its own tile.
    TileMap::gI().killTileTypeAt(FOOT.x - 12, FOOT.y, ~0);
    EXPECT_FALSE(isDrawnInTheColumnToTheLeft());
}

} // namespace
} // namespace kav
