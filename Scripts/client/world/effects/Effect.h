#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Table.h"

namespace kav {

class Char;
class EffectData;
class mGraphics;

/// A frame animation at a point of the map, or on a character.
class Effect {
public:
    /// Values of `typeEff`.
    enum Mode { NEAR_PLAYER, LOOP_NORMAL, LOOP_TRANS, BACKGROUND, CHAR, CHAR_PET_EFF };

    enum Id {
        ZERATH = 17,
        EXPLOSION = 18,
        DUST = 19,
        ZERATH_CALL = 20,
        ZERATH_VORNA = 25,
        HOLD = 32,
        SLEEP = 41,
        KHANGIA1 = 42,
        KHANGIA5 = 46,
        FIRST_BACK_ITEM = 201,
        LAST_BACK_ITEM = 254,
    };

    /// As `loop`: plays for ever.
    static constexpr int FOREVER = -1;
    /// As `loopCount`: plays once and leaves the map.
    static constexpr int ONE_SHOT = -1;

    struct Shared {
        MyVector<EffectData> vEffData;
        Table<Link<EffectData>> awaited; ///< The sets that the server has yet to fill, cached or not.
        Table<int> lastEff;              ///< The sets that map effects loaded, oldest first.
        Table<int> newEff;               ///< The map effects made since the map was entered.
    };
    static Shared& shared();

    static Ref<EffectData> getEffDataById(int id);
    static void addEffData(Ref<EffectData> data);
    static void removeEffData(int id);
    /// The cached set, or a new one from the resources, or an empty one that the server is asked to fill.
    static Ref<EffectData> loadEffData(int id);
    /// The file, and the server's id, that holds an effect's frames.
    static int fileOf(int id);
    static bool isExistNewEff(int id);

    Effect(int id, int x, int y, int layer, int loop, int loopCount);
    Effect(int id, const Ref<Char>& c, int layer, int loop, int loopCount, int isStand);

    /// May remove this effect from its list.
    void update();
    void paint(mGraphics& g) const { paintUnderBackground(g, 0, 0); }
    void paintUnderBackground(mGraphics& g, int dx, int dy) const;

    int effId = 0;
    int typeEff = LOOP_NORMAL;
    int indexFrom = -1; ///< The idle loop of `NEAR_PLAYER`.
    int indexTo = -1;
    Link<Char> c;
    Ref<EffectData> frames; ///< Stays with the effect when the cache lets go.
    int t = 0;              ///< The place in the sequence.
    int currFrame = 0;
    int x = 0;
    int y = 0;
    int loop = 0;
    int tLoop = 0;
    int layer = 0; ///< 1 to 4; -n ties it to background layer n.
    int isStand = 0;
    int trans = 0;
    bool isPaint = true;

private:
    const Table<int>& sequence() const;
    void start(int length);
    void advance(int length);
    void advanceNearPlayer(int length);
    void followCharacter();
    void finishPlay();
    void finishPlayOnCharacter();
    /// Counts towards `tLoop`, and tells when it is reached.
    bool countPlay();

    int tLoopCount = 0;
    bool isGetTime = false;
    bool isNearPlayer = false;
};

} // namespace kav
