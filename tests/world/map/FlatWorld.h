/*
 * Gives map tests a running client on flat ground with a fake server behind it. The constructor
 * connects, fills in the character by hand, sends the tile rules and enters a first map; after
 * that a test calls enter, or receive for messages of its own. MAP_INFO and the grid form one
 * exchange, in that order, since a grid that nobody asked for is ignored. The client's state lives
 * in shared objects, so each entry builds on the one before.
 */
#pragma once

#include "client/frame/GameCanvas.h"
#include "client/net/Session.h"
#include "client/platform/Streams.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "support/FakeServer.h"
#include "support/RigTest.h"

namespace kav {

/// What MAP_INFO says. The lists are written out, each with its count.
struct MapInfo {
    int id = 5;
    int background = 0;
    Point at{300, 240};
    std::string exits = "00";
    std::string monsters = "00";
    std::string npcs = "00";
    std::string settings = "00 00";
    int variant = 0;
};

/// A client without game data, whose server says only what the test sends. Its maps are flat ground.
class FlatWorld : public AppTest {
protected:
    // Tiles are 24 pixels high, so the ground begins at 10 * 24 = 240, where MapInfo places the
    // character.
    static constexpr int GROUND_ROW = 10;

    FlatWorld() { arrive(); }

    FakeServer& server() { return network().server(0); }
    static Char& me() { return *Char::myCharz(); }
    static GameScr& screen() { return GameScr::gI(); }
    static TileMap& map() { return TileMap::gI(); }
    static GameCanvas& canvas() { return GameCanvas::gI(); }
    static Point onScreen(Point onMap) { return onMap - Point{screen().cmx, screen().cmy}; }

    /// Connects, enters a map and waits until its name has gone.
    void arrive() {
        painting = false;
        Session_ME::gI().connect("127.0.0.1", 14445);
        step(2);
        me().charID = 7;
        me().cName = "Bống";
        me().cHP = me().cHPFull = me().cMP = me().cMPFull = 100;
        me().cspeed = 5;
        // One set with one rule: tile 1 has type 2. It must come before the map, since entering
        // without rules ends the application.
        receive(Cmd::TILE_SET, "01 01 00 00 00 02 01 01");
        enter({});
        step(40);
        server().clear();
    }

    /// Has one message handled, with no step in between.
    void receive(int command, ByteView payload) {
        server().send(command, payload);
        Session_ME::gI().update();
    }
    void receive(int command, std::string_view payload = {}) { receive(command, hex(payload)); }

    void enter(const MapInfo& info, Size tiles = {60, 20}, int groundRow = GROUND_ROW) {
        receive(Cmd::MAP_INFO, bytesOf(info));
        receive(Cmd::NOT_MAP, grid(tiles, groundRow));
    }

    static Bytes bytesOf(const MapInfo& info) {
        myWriter out;
        for (const int field : {info.id, 0, 1, info.background, 0})
            out.writeByte(field);
        out.writeUTF("Đồng");
        out.writeByte(0);
        out.writeShort(info.at.x);
        out.writeShort(info.at.y);
        // The lists follow one another without separators, so a count that disagrees with its
        // records shifts everything after it.
        out.write(hex(info.exits + info.monsters + "00" + info.npcs + "00 00 00" + info.settings));
        out.writeByte(info.variant);
        out.write(hex("00 00"));
        return *out.getData();
    }

    static Bytes grid(Size tiles, int groundRow = GROUND_ROW) {
        // Width and height take one byte each, so neither may exceed 255.
        Bytes bytes{Cmd::REQUEST_MAPTEMPLATE, static_cast<uint8_t>(tiles.w), static_cast<uint8_t>(tiles.h)};
        for (int row = 0; row < tiles.h; ++row)
            bytes.insert(bytes.end(), tiles.w, row == groundRow ? 1 : 0);
        return bytes;
    }
};

} // namespace kav
