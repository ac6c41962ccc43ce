/*
 * Puts background items and weather into the maps. The table of props goes to a player once, on
 * entering the game; describe then adds to each map's contents where props stand and which weather
 * it has. Weather is kept in the server's state by map id, so it is shared by the players there.
 * The chat word changes that state and then moves the player to the same spot.
 */
#include "sandbox/shows/Scenery.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"

namespace sandbox {
namespace {

constexpr int WEATHER_TYPES = 17;
constexpr int FIRST_WEATHER_MAP = 60;

struct Prop {
    int picture;
    int layer;
    Point offset;
};
enum PropId { TREE, HOUSE, FENCE, LANTERN, BUSH, REEDS };
// In the order of PropId: the table is sent without ids, while describe names a prop by its
// number, so the two must change together.
constexpr FixedTable<Prop, 6> PROPS{{{1, 1, {-48, -128}},
                                     {2, 1, {-60, -96}},
                                     {3, 2, {0, -22}},
                                     {4, 2, {-10, -60}},
                                     {5, 3, {-24, -20}},
                                     {6, 4, {0, 40}}}};

struct Weather {
    std::map<int, int> byMap;
};

void describe(Server& server, Player& player, MapContents& contents) {
    const int id = player.place.map;
    const Terrain& terrain = mapOf(server, id).terrain;
    // Places a prop at each column where the ground is as high as the start point. Columns past
    // the map's edge or on other ground are left out, so one list serves maps of differing shape.
    const auto stand = [&](PropId prop, std::initializer_list<int> columns) {
        for (const int column : columns) {
            const int x = column * TILE_SIZE;
            if (x < terrain.width() && terrain.groundAt(x).y == START_POINT.y)
                contents.scenery.push_back(Packet().i16(prop).i16(column).i16(START_POINT.y / TILE_SIZE));
        }
    };
    stand(TREE, {6, 15, 22, 43, 57});
    // Bushes stand in front of the figures, so clear of every NPC's spot.
    stand(BUSH, {2, 27, 42});
    stand(REEDS, {4, 20, 36});
    if (VILLAGES.contains(id)) {
        stand(HOUSE, {11, 35, 53});
        stand(FENCE, {18, 20, 39});
        stand(LANTERN, {14, 32});
    }
    // A map without an entry gets no weather setting at all.
    if (const auto& weather = server.state<Weather>().byMap; weather.contains(id))
        contents.settings.push_back({"beff", text::concat(weather.at(id))});
}

} // namespace

void installScenery(Server& server) {
    auto& weather = server.state<Weather>().byMap;
    // One type for each map in turn: type 0 on map 60, up to type 16 on map 76.
    for (int type = 0; type < WEATHER_TYPES; ++type)
        weather[FIRST_WEATHER_MAP + type] = type;
    server.enteredGame.listen([](Player& player) {
        player.send(Packet(Cmd::ITEM_BACKGROUND).list16(PROPS, [](Packet& out, const Prop& prop) {
            out.i16(prop.picture).i8(prop.layer).point(prop.offset).i8(0); // It covers no tiles.
        }));
    });
    server.describingMap.listen(std::bind_front(describe, std::ref(server)));
    onChatWord(server,
               {"weather", text::concat("[0 - ", WEATHER_TYPES - 1, "]"), "đổi thời tiết ở đây, không số là tắt"},
               [&server, &weather](Player& player, const std::string& type) {
                   // "weather 5" sets type 5, and "weather" alone removes what the map has. A
                   // number out of range, or a bare word where there is no weather, brings the
                   // explanation and changes nothing.
                   const auto number = numberIn(type, 0, WEATHER_TYPES - 1);
                   // Without a number it only takes away weather that there is.
                   if (number)
                       weather[player.place.map] = *number;
                   else if (!type.empty() || weather.erase(player.place.map) == 0)
                       return explainWord(server, player, "weather");
                   // The weather is read in describe alone, so the player is moved to where they
                   // already stand to have the map described anew.
                   moveTo(server, player, player.place, player.at);
               });
}

} // namespace sandbox
