/*
 * Lets a test enter the sandbox's empty map again with chosen scenery, weather, background and way
 * of arrival. enterMap writes the map message, supplies the terrain if the client asks for it and
 * steps until play has begun. canWalk and paintOnce then work on the map as entered.
 */
#pragma once

#include "client/frame/GameCanvas.h"
#include "sandbox/world/Maps.h"
#include "world/monsters/MonsterField.h"

namespace kav {

/// What a map message says beside the empty map's terrain.
struct StageSet {
    Point at{200, 408};
    int arrival = 0;
    int background = 0;
    Table<sandbox::Packet> scenery{};
    Table<int> weather{};
};

/// The empty map, which a test can enter again with scenery, weather or a ship.
class Stage : public MonsterField {
protected:
    static GameCanvas& canvas() { return GameCanvas::gI(); }
    static Rect wholeScreen() { return {0, 0, canvas().w, canvas().h}; }

    void enterMap(const StageSet& set = {}) {
        Packet info = Packet(Cmd::MAP_INFO).i8(LocalSandbox::EMPTY_MAP).i8(0).i8(1).i8(set.background).i8(0);
        info.utf("Bãi trống").i8(0).point(set.at).raw(hex("00 00 00 00 00")).list16(set.scenery, sandbox::writePiece);
        info.list16(set.weather, [](Packet& out, int type) { out.utf("beff").utf(std::to_string(type)); });
        // Cleared first, so that a terrain request found below belongs to this entry; a client
        // that asks for no terrain is sent none.
        server.clear();
        receive(info.i8(0).i8(set.arrival).flag(false));
        if (!server.received(Cmd::NOT_MAP, Cmd::REQUEST_MAPTEMPLATE).empty())
            receive(sandbox::mapOf(world.server, LocalSandbox::EMPTY_MAP).terrain.gridPacket());
        ASSERT_TRUE(stepUntil([] { return canvas().isCurrent<GameScr>() && !canvas().isLoading; }));
    }

    bool canWalk() {
        stepUntil([] { return me().statusMe == Char::A_STAND; }, 200);
        const int before = me().cx;
        keyDown(engine::Key::Right);
        step(10);
        keyUp(engine::Key::Right);
        return me().cx > before && !me().isTeleport && !me().isHide;
    }

    void paintOnce() {
        // The earlier setting is put back afterwards, so a test that already paints goes on
        // painting.
        const bool wasPainting = std::exchange(painting, true);
        step(2);
        painting = wasPainting;
    }
};

} // namespace kav
