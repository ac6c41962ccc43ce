/*
 * Shows the picture of the current planet, which can be dragged or explored with a hand moved by
 * the keys, and marks the player's place and the task's. Fixed tables give the places of each
 * planet in picture coordinates. Keys and pointer change one shared scroll offset, and painting
 * shifts the picture by it, so the marks can use the tables' coordinates directly. The last device
 * used decides which point is looked up for a place name. Opening the map and painting its header
 * are offered to other code.
 */
#include "client/ui/panel/PlanetMapView.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/Text.h"
#include "client/ui/panel/Hint.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/BodyFrames.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/MapBackground.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

#include <span>

namespace kav {
namespace {

// The order within a table matters. The fifth entry is the station, maps 24, 25 and 26 on the
// three planets, and where places overlap the earlier one is found first, as with 47 before 46 at
// the same point.
struct Place {
    int mapId;
    Point at; ///< On the planet's picture.
};

// clang-format off
constexpr Place TRAIDAT[]{
    {21, {39, 28}}, {0, {42, 60}}, {1, {105, 48}}, {2, {93, 96}}, {24, {61, 88}}, {3, {93, 131}},
    {4, {142, 136}}, {5, {165, 95}}, {6, {210, 32}}, {27, {100, 200}}, {28, {165, 189}}, {29, {220, 167}},
    {30, {233, 120}}, {42, {10, 110}}, {47, {125, 20}}, {46, {125, 20}}};
constexpr Place VORNA[]{
    {22, {55, 136}}, {7, {30, 84}}, {8, {93, 69}}, {9, {80, 34}}, {25, {24, 25}}, {11, {149, 42}},
    {12, {219, 32}}, {13, {220, 110}}, {10, {233, 192}}, {31, {170, 70}}, {32, {148, 106}}, {33, {195, 156}},
    {34, {148, 210}}, {43, {10, 57}}};
constexpr Place KELDO[]{
    {23, {90, 10}}, {14, {95, 43}}, {15, {144, 20}}, {16, {234, 36}}, {26, {231, 69}}, {17, {122, 87}},
    {18, {176, 112}}, {20, {158, 167}}, {19, {205, 160}}, {35, {54, 151}}, {36, {105, 173}}, {37, {159, 207}},
    {38, {231, 194}}, {44, {27, 29}}};
// clang-format on
constexpr FixedTable<std::span<const Place>, 3> PLANETS{TRAIDAT, VORNA, KELDO};

/// The place from which ships leave, where a task on another planet points.
constexpr int STATION = 4;
// The scroll limits are worked out from this size and not from the loaded image, so pictures of
// another size need it changed.
constexpr Size PICTURE{250, 220};
constexpr int KEY_SPEED = 5;
constexpr int PLACE_REACH = 15;
constexpr int FIRST_TOWER_MAP = 135;
constexpr int LAST_TOWER_MAP = 138;

std::span<const Place> places() {
    // A planet without a table gives an empty span, so the loops over places simply find nothing.
    const int planet = TileMap::gI().planetID;
    return PLANETS.has(planet) ? PLANETS[planet] : std::span<const Place>();
}

std::optional<Point> placeOf(int mapId) {
    for (const Place& place : places()) {
        if (place.mapId == mapId)
            return place.at;
    }
    return std::nullopt;
}

std::optional<Point> taskPlace() {
    const int mapId = GameScr::gI().getTaskMapId();
    // The empty case must be ruled out first: the fallback below is evaluated even when the map is
    // found, and would index into an empty span.
    if (mapId == -1 || places().empty())
        return std::nullopt;
    return placeOf(mapId).value_or(places()[STATION].at);
}

/// Above a point, and kept off the picture's edges.
void paintName(mGraphics& g, std::string_view name, Point at, int leftEdge, int rightEdge = 220) {
    // Near the left edge the text starts at the point, near the right edge it ends there. With
    // edges 30 and 220, a place at x 10 is left-aligned, one at 233 right-aligned and one at 125
    // centred.
    const int align = at.x <= leftEdge ? mFont::LEFT : at.x >= rightEdge ? mFont::RIGHT : mFont::CENTER;
    mFont::tahoma_7b_yellow.drawString(g, name, at.x, at.y - 12, align, mFont::tahoma_7_grey);
}

class PlanetMapView : public PanelView {
public:
    using PanelView::PanelView;

    void setUp() override {
        Res::outz("LOAD TAM HINH");
        // Loaded anew at each set-up, as the player may have changed planet since.
        imgMap = MapBackground::loadImageRMS(text::concat("/img/map", TileMap::gI().planetID, ".png"));
        // A map that has no place on the picture gives (-1, -1), for which centerOn ends at the
        // picture's top left corner.
        here_ = placeOf(TileMap::gI().mapID).value_or(Point{-1, -1});
        cursor_ = here_ + Point{0, 5};
        centerOn(here_);
    }

    bool isDragging() const override { return grip_.has_value(); }
    // Left and right move the hand, so they must not change the tab.
    bool takesSideKey(int) const override { return true; }

    void updateKey() override {
        // The pointer comes second, so during a drag its scroll replaces the one the keys have
        // just set.
        moveCursor();
        followPointer();
    }

    void fireWithoutChoice() override {
        SmallImage::loadBigRMS();
        panel.setTypeMain();
    }

    void paintHeader(mGraphics& g) override { paintMapHeader(g, panel); }

    void paint(mGraphics& g) override {
        // Moves the picture's origin to where it lies on the screen, so what is painted until the
        // shift is undone uses picture coordinates.
        const Point shift = panel.listArea().origin() - scroll_;
        const auto task = taskPlace();
        g.setClip(panel.listArea());
        g.translate(shift.x, shift.y);
        g.drawImage(imgMap, 0, 0);
        paintOwnPlace(g);
        // The flare blinks: it is left out on one tick in four.
        if (task && GameCanvas::gI().gameTick % 4 != 0)
            g.drawImage(ItemMap::shared().imageFlare, task->x, task->y, StaticObj::VCENTER_HCENTER);
        paintPointedPlace(g);
        g.translate(-shift.x, -shift.y);
        // The arrows stick to the edges of the list, so they are painted after the shift has been
        // undone.
        if (task)
            paintArrowsTo(g, *task);
    }

private:
    void scrollTo(Point offset) {
        // A list 170 wide lets x run from 0 to 80. The inner max keeps the upper bound from
        // falling below 0 when the list is larger than the picture, which clamp does not allow.
        scroll_.x = std::clamp(offset.x, 0, std::max(0, PICTURE.w - panel.wScroll));
        scroll_.y = std::clamp(offset.y, 0, std::max(0, PICTURE.h - panel.hScroll));
    }

    void centerOn(Point at) { scrollTo(at - Point{panel.wScroll / 2, panel.hScroll / 2}); }

    void moveCursor() {
        const auto& held = GameCanvas::gI().keyHold;
        // Opposite keys held together cancel out. With no movement the method returns early, so
        // the scroll and the last touched point stay in force.
        const Point direction{held[KeySlot::right()] - held[KeySlot::left()],
                              held[KeySlot::down()] - held[KeySlot::up()]};
        if (direction == Point{})
            return;
        cursor_.x = std::clamp(cursor_.x + direction.x * KEY_SPEED, 16 - panel.xScroll, PICTURE.w - panel.xScroll);
        cursor_.y = std::clamp(cursor_.y + direction.y * KEY_SPEED, 0, 200);
        // Across, the hand's middle is counted from the panel's edge rather than from the list's.
        scrollTo({cursor_.x + panel.xScroll - panel.wScroll / 2, cursor_.y - panel.hScroll / 2});
        isKeyed_ = true;
    }

    void followPointer() {
        const auto& canvas = GameCanvas::gI();
        const Rect area = panel.listArea();
        // A drag has to begin inside the list but may go on outside it, as the area is not tested
        // again once there is a grip.
        if (canvas.isPointerDown && !grip_ && area.contains(canvas.pointer()))
            grip_ = canvas.pointer() + scroll_;
        if (!grip_)
            return;
        // Pressing at y 100 with a scroll of 30 gives a grip of 130; moving up to 80 makes the
        // scroll 50, so the picture follows the finger.
        scrollTo(*grip_ - canvas.pointer());
        if (!canvas.isPointerDown) {
            // Turned into picture coordinates after the last scroll, so it names the point under
            // the pointer as now shown. The end of a drag counts as a touch too.
            touched_ = canvas.pointer() - area.origin() + scroll_;
            isKeyed_ = false;
            grip_.reset();
        }
    }

    void paintOwnPlace(mGraphics& g) const {
        const auto& map = TileMap::gI();
        style::paintIcon(g, partImageId(Char::myCharz()->head, CharInfo[Pose::STAND].head.index), here_ + Point{0, 5});
        // Its edges are counted from the panel's list, not from the picture.
        paintName(g, map.mapName + style::idSuffix(map.mapID), here_, 40 - panel.xScroll, 220 - panel.xScroll);
    }

    void paintPointedPlace(mGraphics& g) const {
        const Ref<Image>& hand = Panel::shared().imgBantay;
        // Stays empty until the first touch or key, and then no place matches.
        const std::optional<Point> pointed = isKeyed_ ? cursor_ : touched_;
        if (isKeyed_)
            g.drawImage(hand, cursor_.x, cursor_.y, StaticObj::TOP_RIGHT);
        for (const Place& place : places()) {
            // A place is hit within a square around it, so (45, 62) finds the one at (42, 60).
            if (!pointed || !Rect{place.at.x, place.at.y, 0, 0}.grown(PLACE_REACH).contains(*pointed))
                continue;
            if (!isKeyed_)
                g.drawImage(hand, place.at.x, place.at.y, StaticObj::TOP_RIGHT);
            // The own place already has its name from paintOwnPlace.
            if (place.at != here_)
                paintName(g, GameData::gI().mapNames.valueOr(place.mapId), place.at, isKeyed_ ? 20 : 30);
            return;
        }
    }

    void paintArrowsTo(mGraphics& g, Point task) const {
        const Rect area = panel.listArea();
        const Point middle = area.center();
        if (area.x + task.x < scroll_.x)
            style::paintArrow(g, mGraphics::TRANS_ROT90, area.x + 5, middle.y - 4);
        if (area.x + task.x > scroll_.x + area.w)
            style::paintArrow(g, mGraphics::TRANS_ROT270, area.right() - 5, middle.y - 4, StaticObj::TOP_RIGHT);
        // A scroll of 60 in a list 120 high shows y 60 to 180, so a task at y 28 gets the upper
        // arrow. A sideways arrow may appear along with it.
        if (task.y < scroll_.y)
            style::paintArrow(g, mGraphics::TRANS_MIRROR_ROT180, middle.x, area.y + 5, StaticObj::TOP_CENTER);
        if (task.y > scroll_.y + area.h)
            style::paintArrow(g, mGraphics::TRANS_NONE, middle.x, area.bottom() - 5, StaticObj::BOTTOM_HCENTER);
    }

    Ref<Image> imgMap;
    Point scroll_;
    std::optional<Point> grip_; ///< The pointer plus the scroll, which a drag keeps constant.

    // On the picture
    Point here_;
    Point cursor_;
    std::optional<Point> touched_;
    bool isKeyed_ = false; ///< The keys were used more lately than the pointer.
};

} // namespace

void openPlanetMap(Panel& panel) {
    // Tested before the hints, so a refused map does not set their flags.
    if (GameScr::gI().isMapHarbek() || !Panel::shared().isPaintMap)
        return;
    if (Hint::isOnTask(2, 0)) {
        Hint::gI().isViewMap = true;
        showNotice(mResources::go_to_quest);
    }
    if (Hint::isOnTask(3, 0))
        Hint::gI().isViewPotential = true;
    // Sets the type without calling show, unlike showPanel.
    panel.setType(Panel::TYPE_MAP);
}

void paintMapHeader(mGraphics& g, const Panel& panel) {
    const auto& map = TileMap::gI();
    const auto& planets = mResources::MENUGENDER();
    // In these maps the zone number is shown as the floor, so zone 3 adds the word for floor and a
    // 3 to the map's name.
    const bool isTower = map.mapID >= FIRST_TOWER_MAP && map.mapID <= LAST_TOWER_MAP;
    const std::string floor = isTower ? text::concat(" ", mResources::tang, map.zoneID) : "";
    style::paintOwnAvatar(g, panel);
    style::paintHeaderTitle(g, panel, planets.has(map.planetID) ? planets[map.planetID] : "", 4);
    style::paintHeaderLine(g, panel, map.mapName + floor + style::idSuffix(map.mapID), 16);
    style::paintHeaderTitle(g, panel, mResources::quest_place + ": ", 27);
    // A task map without a known name is shown with the text for a random place.
    style::paintHeaderLine(g, panel, GameData::gI().mapNames.valueOr(GameScr::gI().getTaskMapId(), mResources::random),
                           38);
}

PanelLayout planetMapLayout(Panel& panel) {
    return titled<PlanetMapView>(mResources::map, panel);
}

} // namespace kav
