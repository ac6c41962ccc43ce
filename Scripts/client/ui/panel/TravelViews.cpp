/*
 * Offers two lists of places to travel to, the zones and the maps to transfer to, and fills them
 * from server messages. `onZones` and `onTransfers` store what they read in shared state, from
 * which the views paint. Both views share the journey in `TravelView::fire`: the panel slides out,
 * the character is checked, and then the view's own function takes the chosen row. Rows are
 * indexes into the stored lists, so the received order must be kept.
 */
#include "client/Mod/ModFunc.h"
#include "client/Mod/XMAP/AutoXmap.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/ui/panel/PlanetMapView.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int ZONE_ICON = 561;
constexpr FixedTable LOAD_COLORS{0x00AA00, 0xE0F812, 0xD80000};
constexpr int BUSY_LOAD = 1;

/// A list of places to go to. The journey begins once the panel has slid out.
class TravelView : public PanelView {
public:
    TravelView(Panel& owner, void (*go)(int row)) : PanelView(owner), go_(go) {}

    int rowHeight() const override { return TALL_ROW_HEIGHT; }

    void fire(int row) override {
        Res::outz("FIRE ZONE");
        // Captures copies of the function and the row, not the view, so the call does not depend
        // on the view living through the slide. Life is checked inside, since the character may
        // die meanwhile.
        panel.hideThen([go = go_, row] {
            const Char& me = *Char::myCharz();
            if (me.cHP < 1 || me.statusMe == Char::A_DEAD)
                return;
            InfoDlg::gI().showWait();
            go(row);
        });
    }

private:
    void (*go_)(int row);
};

class ZoneView : public TravelView {
public:
    // The row's index is what gets requested, not `zone.id`.
    explicit ZoneView(Panel& owner) : TravelView(owner, [](int row) { Service::gI().requestChangeZone(row); }) {}

    int rowCount() const override { return GameScr::gI().zones.size(); }

    void paintHeader(mGraphics& g) override {
        const auto& map = TileMap::gI();
        style::paintAvatar(g, panel, ZONE_ICON);
        style::paintHeaderTitle(g, panel, text::concat(mResources::zone, " ", map.zoneID), 4);
        style::paintHeaderLine(g, panel, map.mapName + style::idSuffix(map.mapID), 16);
        mFont::tahoma_7b_white.drawString(g, std::to_string(map.zoneID), 25, 27, mFont::CENTER);
    }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const GameScr::Zone& zone = GameScr::gI().zones[row];
        // Keeps any load within the three colours: 1 gives the second, 7 the third and -2 the
        // first.
        const int load = std::clamp(zone.pts, 0, LOAD_COLORS.size() - 1);
        style::fill(g, style::rightPart(box, 29), style::rowColor(isSelected));
        style::fill(g, style::leftPart(box, 26), LOAD_COLORS[load]);
        // A zone with id -1 shows neither number nor head count, though its load colour is already
        // drawn.
        if (zone.id != -1) {
            // The middle load has a yellow box, on which yellow digits would be hard to read.
            const mFont font = load == BUSY_LOAD ? mFont::tahoma_7_grey : mFont::tahoma_7_yellow;
            font.drawString(g, std::to_string(zone.id), box.x + 13, box.y + 6, mFont::CENTER);
            mFont::tahoma_7_green2.drawString(g, text::concat(zone.numPlayer, "/", zone.maxPlayer), box.x + 34,
                                              box.y + 6, mFont::LEFT);
        }
        // The names are set only when the message carried them, so a zone without champions leaves
        // both lines empty.
        const auto paintChampion = [&](const std::optional<std::string>& name, int rank, int dy) {
            if (name) {
                mFont::tahoma_7_grey.drawString(g, text::concat(*name, "(Top ", rank, ")"), box.right() - 2, box.y + dy,
                                                mFont::RIGHT);
            }
        };
        paintChampion(zone.rankName1, zone.rank1, 1);
        paintChampion(zone.rankName2, zone.rank2, 11);
    }
};

class TransferView : public TravelView {
public:
    explicit TransferView(Panel& owner) : TravelView(owner, [](int row) { AutoXmap::gI().SelectMapTrans(row); }) {}

    int rowCount() const override { return Panel::shared().mapNames.size(); }
    void paintHeader(mGraphics& g) override { paintMapHeader(g, panel); }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const auto& shared = Panel::shared();
        style::fill(g, box, style::rowColor(isSelected));
        mFont::tahoma_7b_blue.drawString(g, shared.mapNames[row], 5, box.y + 1, mFont::LEFT);
        // `valueOr` covers a row without a planet name, whereas the map name must exist because
        // the row count comes from that list.
        mFont::tahoma_7_grey.drawString(g, shared.planetNames.valueOr(row), 5, box.y + 11, mFont::LEFT);
    }
};

GameScr::Zone readZone(myReader& reader) {
    GameScr::Zone zone;
    zone.id = reader.readByte();
    zone.pts = reader.readByte();
    zone.numPlayer = reader.readByte();
    zone.maxPlayer = reader.readByte();
    // The four ranking fields follow only after a 1. Reading them otherwise would take bytes of
    // the next zone.
    if (reader.readByte() == 1) {
        zone.rankName1 = reader.readUTF();
        zone.rank1 = reader.readInt();
        zone.rankName2 = reader.readUTF();
        zone.rank2 = reader.readInt();
    }
    return zone;
}

void onZones(Message& message) {
    auto& reader = message.reader();
    InfoDlg::gI().hide();
    // Filled aside and moved in whole, so the zone view never sees a half-read list.
    Table<GameScr::Zone> zones;
    for (int left = reader.readByte(); left > 0; --left)
        zones.push_back(readZone(reader));
    GameScr::gI().zones = std::move(zones);
    // The flag is used up here: zones the player asked for open the panel, while any other zone
    // message just refreshes the list.
    if (std::exchange(ModFunc::GI().userOpenZones, false))
        showPanel(Panel::TYPE_ZONE);
}

void onTransfers(Message& message) {
    auto& reader = message.reader();
    auto& shared = Panel::shared();
    // Both lists are emptied and filled in step, as one row index serves both.
    shared.mapNames.clear();
    shared.planetNames.clear();
    for (int left = reader.readByte(); left > 0; --left) {
        shared.mapNames.push_back(reader.readUTF());
        shared.planetNames.push_back(reader.readUTF());
    }
    AutoXmap::gI().ShowPanelMapTrans();
}

} // namespace

PanelLayout zoneLayout(Panel& panel) {
    return titled<ZoneView>(mResources::select_zone, panel);
}

PanelLayout transferLayout(Panel& panel) {
    return titled<TransferView>(mResources::select_map, panel);
}

void registerTravelListMessages(Controller& controller) {
    controller.on(Cmd::OPEN_UI_ZONE, onZones);
    controller.on(Cmd::MAP_TRASPORT, onTransfers);
}

} // namespace kav
