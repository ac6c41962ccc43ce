#include "client/Mod/ScreenButtons.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Overlay.h"
#include "client/Mod/Play.h"
#include "client/Mod/PlayerList.h"
#include "client/Mod/XMAP/ManualXmap.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/TabController.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Command.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/HudImages.h"
#include "client/world/screen/TouchControls.h"
#include "client/world/side/MoneyCharge.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace kav {
namespace {

using ManualXmap::Side;

constexpr std::string_view LAYOUT_RECORD = "PRJ_buttonPositions";
constexpr std::string_view MENU_RECORD = "PRJ_modFucPos";
constexpr std::string_view EDIT_RECORD = "PRJ_editbutton";

constexpr Point MENU_BUTTON_HOME{160, 3};
constexpr int MENU_BUTTON_SIZE = 30;
constexpr int CHAT_BUTTON_SIZE = 34;
constexpr int PRESS_REACH = 15;
constexpr int TAP_REACH = 16;
constexpr int RED = 0xFF0000;
constexpr int GREEN = 0x00FF00;
constexpr int YELLOW = 0xFFFF00;

struct ButtonKind {
    std::string_view name;
    Point home;
    /// For a screen with no room beside the skill bar, where they leave the world's middle free. Lying: three columns
    /// of two at the right edge, the last above the focus and fire buttons and the others above the potion and the end
    /// of the skill bar. Standing: one column above the focus and fire buttons,
    /// a little closer, so that the list of players has room above it.
    Point lyingHome;
    Point standingHome;
    /// For a lying screen so low that the lying columns would reach the chat button: the exits in a row under the chat
    /// and tab buttons, two beside the menu button at the top, one above the potion. The list of players has no room
    /// left beside them there, and waits hidden while they show. Its height is from the chat button's lower edge, as
    /// the pad's anchor moves with the screen's height.
    Point lowHome;
    Ref<Image> GameScr::* picture;
    Ref<Image> GameScr::* pressedPicture;
    void (*tap)();
};

constexpr ButtonKind KINDS[] = {
    {"MapRight",
     {-21, -26},
     {20, -56},
     {20, -122},
     {20, 17},
     &GameScr::imgNextRight,
     &GameScr::imgNextRightF,
     [] { ManualXmap::LoadMap(Side::Right); }},
    {"Fusion",
     {-21, 16},
     {20, -20},
     {20, -20},
     {-46, 51},
     &GameScr::imgBongTai,
     &GameScr::imgBongTai2,
     ModFunc::BongTai},
    {"MapCenter",
     {-66, -26},
     {-16, -36},
     {20, -156},
     {-13, 17},
     &GameScr::imgNextCenter,
     &GameScr::imgNextCenterF,
     [] { ManualXmap::LoadMap(Side::Center); }},
    {"Capsule",
     {-66, 16},
     {-16, 0},
     {20, -54},
     {-101, -19},
     &GameScr::imgCapsule,
     &GameScr::imgCapsule2,
     ModFunc::Capsule},
    {"Zone",
     {-66, 62},
     {-52, 0},
     {20, -88},
     {-59, -19},
     &GameScr::imgChangeZone,
     &GameScr::imgChangeZone2,
     [] { ModFunc::GI().ChangeZone(); }},
    {"MapLeft",
     {-106, 26},
     {-52, -36},
     {20, -190},
     {-46, 17},
     &GameScr::imgNextLeft,
     &GameScr::imgNextLeftF,
     [] { ManualXmap::LoadMap(Side::Left); }},
};

/// Null for a name that only the stored layout knows.
const ButtonKind* kindOf(std::string_view name) {
    const auto found = std::ranges::find(KINDS, name, &ButtonKind::name);
    return found == std::end(KINDS) ? nullptr : found;
}

Point anchor() {
    return {GameScr::gI().xTG, GameScr::gI().yTG};
}

Rect squareAround(Point offset, int reach) {
    return Rect{}.moved(anchor() + offset).grown(reach);
}

bool fitsBesideSkillBar() {
    const int barEnd = hud::skillBarRight();
    return std::ranges::all_of(KINDS,
                               [&](const ButtonKind& kind) { return squareAround(kind.home, TAP_REACH).x >= barEnd; });
}

int chatButtonBottom() {
    return GameScr::gI().yC + CHAT_BUTTON_SIZE;
}

/// Whether the lying columns would reach the chat button's lower edge, as on a low screen.
bool lyingReachesChatButton() {
    return std::ranges::any_of(
        KINDS, [](const ButtonKind& kind) { return squareAround(kind.lyingHome, TAP_REACH).y < chatButtonBottom(); });
}

Rect saveBox() {
    return {GameCanvas::gI().w / 2 - 65, 40, 60, 24};
}

Rect resetBox() {
    return saveBox().moved({70, 0});
}

void placeMenuButton(Point corner) {
    GameScr::gI().xModFuc = corner.x;
    GameScr::gI().yModFuc = corner.y;
}

std::optional<Point> parsePoint(std::string_view x, std::string_view y) {
    const auto parsedX = text::parseInt(x);
    const auto parsedY = text::parseInt(y);
    return parsedX && parsedY ? std::optional(Point{*parsedX, *parsedY}) : std::nullopt;
}

bool isUncovered() {
    const auto me = Char::myCharz();
    return !me->isDeadOrDying() && me->cHP >= 1 && !Overlay::isWorldCovered() && !GameScr::gI().isPaintPopup() &&
           !GameCanvas::gI().isCurrent<MoneyCharge>();
}

/// They stand with the stick, and are painted only with it: a hidden button takes no tap.
bool areButtonsShown() {
    const auto& screen = GameScr::gI();
    return ModFunc::GI().isShowButton && screen.isAnalog != 0 && !screen.isNotPaintTouchControl() && isUncovered() &&
           isGamePadShown();
}

/// Where the menu button stands, whether or not the info bar is shown.
Rect menuButton() {
    const Rect shown = menuButtonArea();
    return shown.empty() ? menuButtonHome() : shown;
}

/// What the screen keeps in its place while the buttons are being moved: the captions stand clear of it. Of the list of
/// players only its first row is among it: painted later, the list gives way to them for the rest.
Table<Rect> fixedAreas() {
    const auto& canvas = GameCanvas::gI();
    const auto& screen = GameScr::gI();
    Table<Rect> areas{saveBox(),
                      resetBox(),
                      menuButton(),
                      Overlay::mapLineBounds(),
                      Overlay::bannerBounds(),
                      PlayerList::leastBounds(),
                      TabController::gI().buttonBounds(),
                      fireButtonPicture()};
    if (hud::isInfoBarShown() && !hud::isDuelShown())
        areas.push_back({0, 0, HudImages::gI().imgPanel->getWidth(), HudImages::gI().imgPanel->getHeight()});
    if (const Rect menu = hud::menuKeyPicture(); !menu.empty())
        areas.push_back(menu);
    if (hud::isSkillBarShown()) {
        for (const Rect key : hud::shownSkillKeys())
            areas.push_back(key);
        areas.push_back(hud::potionButton());
    }
    if (canvas.isTouch) {
        areas.push_back({screen.xC, screen.yC, 34, 34});
        if (screen.isAnalog != 0) {
            areas.push_back({screen.xTG, screen.yTG, 34, 34});
            areas.push_back(screen.gamePad.restingArea());
        }
    }
    return areas;
}

constexpr mFont CAPTION_FONT = mFont::tahoma_7_yellow;
constexpr std::string_view MENU_BUTTON_NAME = "MenuMod";
/// A caption's usual place: a button's name above its centre and its offset below, the menu button's name above it.
constexpr int NAME_RISE = 30;
constexpr int OFFSET_DROP = 18;
constexpr int MENU_NAME_RISE = 15;

/// What a line covers with its border, from the middle of its top.
Rect lineBox(std::string_view line, Point topMiddle) {
    const int width = CAPTION_FONT.getWidth(line);
    return Rect{topMiddle.x - width / 2, topMiddle.y, width, CAPTION_FONT.getHeight()}.grown(1);
}

/// The height of a caption's line, with its border.
int linePitch() {
    return lineBox("", {}).h;
}

Table<Rect> stacked(const Table<std::string>& lines, Point topMiddle) {
    Table<Rect> boxes;
    for (const std::string& line : lines) {
        boxes.push_back(lineBox(line, topMiddle));
        topMiddle.y += linePitch();
    }
    return boxes;
}

struct Place {
    Table<Rect> boxes;
    bool isOverButton = false;
};

/// How far out a caption looks for room, in steps of a few pixels, where none is close beside its button.
constexpr int FAR_STEP = 4;
constexpr int FAR_RINGS = 24;

/// Offers `take` the places to try for a caption after its own, nearest first, until it takes one: stacked above,
/// below, left and right of its button, then a line farther out, then over the button itself, and last on rings of
/// growing distance around the button. Above, below and over the button, a place may also slide sideways by up to half
/// its width.
void offerPlacesBeside(const Table<std::string>& lines, Rect button, const std::function<bool(const Place&)>& take) {
    const int step = linePitch();
    const int height = step * lines.size();
    int width = 0;
    for (const std::string& line : lines)
        width = std::max(width, lineBox(line, {}).w);
    const int top = button.center().y - height / 2;

    bool isTaken = false;
    const auto offer = [&](Point topMiddle, bool isOverButton = false) {
        isTaken = isTaken || take({stacked(lines, topMiddle), isOverButton});
    };
    const auto slid = [&](Point topMiddle, bool isOverButton) {
        for (int shift = 0; shift <= width / 2 && !isTaken; ++shift) {
            offer(topMiddle + Point{-shift, 0}, isOverButton);
            if (shift > 0)
                offer(topMiddle + Point{shift, 0}, isOverButton);
        }
    };
    for (const int gap : {2, 2 + step}) {
        slid({button.center().x, button.y - gap - height}, false);
        slid({button.center().x, button.bottom() + gap}, false);
        offer({button.x - gap - width / 2, top});
        offer({button.right() + gap + width / 2, top});
    }
    // Where the buttons stand close together, as on a low screen, their neighbours take the places beside them. A
    // caption over its own button still names it plainly; one far off could be taken for another's.
    const Point over{button.center().x, top};
    slid(over, true);
    for (int ring = 1; ring <= FAR_RINGS && !isTaken; ++ring) {
        const int reach = ring * FAR_STEP;
        for (int dx = -reach; dx <= reach; dx += FAR_STEP) {
            offer(over + Point{dx, -reach});
            offer(over + Point{dx, reach});
        }
        for (int dy = -reach + FAR_STEP; dy < reach; dy += FAR_STEP) {
            offer(over + Point{-reach, dy});
            offer(over + Point{reach, dy});
        }
    }
}

/// How far apart two rectangles lie, squared: zero where they meet.
int gapSquared(Rect a, Rect b) {
    const int dx = std::max({0, a.x - b.right(), b.x - a.right()});
    const int dy = std::max({0, a.y - b.bottom(), b.y - a.bottom()});
    return dx * dx + dy * dy;
}

/// The room kept between the captions of two buttons, so that neither reads as going on into the other.
constexpr int CAPTION_GAP = 3;

/// What a button's caption is asked to keep: its lines, their usual place and the button it names.
struct CaptionRequest {
    Table<std::string> lines;
    Table<Rect> usual;
    Rect button;
};

/// Sets the captions, each clear of what the screen keeps in its place and of the others, and where it can be paired
/// with its button at a glance: no other caption comes as near its button, and it comes as near no other button as
/// that button's own caption does.
class CaptionLayout {
public:
    using Caption = ScreenButtons::Caption;

    explicit CaptionLayout(Table<Rect> fixed) : fixed_(std::move(fixed)) {
        const auto& canvas = GameCanvas::gI();
        screen_ = {0, 0, canvas.w, canvas.h};
    }

    /// The captions in the order asked for. Those with room close beside their buttons are set first, so that the
    /// ones that must look farther out know whose places to keep away from.
    Table<Caption> settle(const Table<CaptionRequest>& requests) {
        std::vector<int> order;
        std::vector<int> reach;
        for (int i = 0; i < requests.size(); ++i) {
            order.push_back(i);
            reach.push_back(nearestRoom(requests[i]));
        }
        // Ties keep the order asked for.
        std::ranges::sort(order, std::less{}, [&](int i) { return std::pair(reach[i], i); });
        Table<Table<Rect>> chosen(requests.size());
        for (const int i : order)
            chosen[i] = place(requests[i]);
        Table<Caption> captions;
        for (int i = 0; i < requests.size(); ++i) {
            for (int line = 0; line < requests[i].lines.size(); ++line)
                captions.push_back({requests[i].lines[line], chosen[i][line]});
        }
        return captions;
    }

private:
    struct Settled {
        Rect button;
        Table<Rect> boxes;
        int gap;
    };

    /// How near the nearest of the boxes comes to the rectangle, squared.
    static int gapSquared(const Table<Rect>& boxes, Rect to) {
        int gap = std::numeric_limits<int>::max();
        for (const Rect box : boxes)
            gap = std::min(gap, kav::gapSquared(box, to));
        return gap;
    }

    /// How near its button the caption would find room with no other caption set, squared.
    int nearestRoom(const CaptionRequest& request) const {
        int gap = std::numeric_limits<int>::max();
        offerPlaces(request, [&](const Place& place) {
            if (coveredBy(place, request.button) != 0)
                return false;
            gap = gapSquared(place.boxes, request.button);
            return true;
        });
        return gap;
    }

    /// A caption keeps its usual place where that meets nothing and pairs with its button; else it takes the nearest
    /// place that does, then the nearest that only meets nothing, and at worst lies over its own button, where it
    /// covers least of the others.
    Table<Rect> place(const CaptionRequest& request) {
        std::optional<Table<Rect>> chosen;
        std::optional<Table<Rect>> clear;
        std::optional<int> least;
        Table<Rect> leastCovering = request.usual;
        offerPlaces(request, [&](const Place& place) {
            const int area = coveredBy(place, request.button);
            if (area == 0 && isApart(place.boxes)) {
                if (pairs(place.boxes, request.button)) {
                    chosen = place.boxes;
                    return true;
                }
                if (!clear)
                    clear = place.boxes;
            }
            if (place.isOverButton && area > 0 && (!least || area < *least)) {
                least = area;
                leastCovering = place.boxes;
            }
            return false;
        });
        const Table<Rect> boxes = chosen.value_or(clear.value_or(leastCovering));
        for (const Rect box : boxes)
            fixed_.push_back(box);
        settled_.push_back({request.button, boxes, gapSquared(boxes, request.button)});
        return boxes;
    }

    /// Offers the usual place first, then the places beside the button, until `take` takes one.
    static void offerPlaces(const CaptionRequest& request, const std::function<bool(const Place&)>& take) {
        if (!take({request.usual}))
            offerPlacesBeside(request.lines, request.button, take);
    }

    /// As `covered`, where a place over the button may lie on that button.
    int coveredBy(const Place& place, Rect button) const {
        return covered(place.boxes, place.isOverButton ? std::optional(button) : std::nullopt);
    }

    /// How much of the others the boxes cover, or -1 where they leave the screen.
    int covered(const Table<Rect>& boxes, std::optional<Rect> allowed) const {
        int area = 0;
        for (const Rect box : boxes) {
            if (box.intersection(screen_) != box)
                return -1;
            for (const Rect other : fixed_) {
                if (other.overlaps(box) && other != allowed)
                    area += other.intersection(box).w * other.intersection(box).h;
            }
        }
        return area;
    }

    bool isApart(const Table<Rect>& boxes) const {
        return std::ranges::none_of(settled_, [&](const Settled& other) {
            return std::ranges::any_of(other.boxes, [&](Rect box) {
                return std::ranges::any_of(boxes, [&](Rect own) { return own.grown(CAPTION_GAP).overlaps(box); });
            });
        });
    }

    bool pairs(const Table<Rect>& boxes, Rect button) const {
        const int gap = gapSquared(boxes, button);
        return std::ranges::all_of(settled_, [&](const Settled& other) {
            return gapSquared(boxes, other.button) > other.gap && gapSquared(other.boxes, button) > gap;
        });
    }

    Rect screen_;
    Table<Rect> fixed_;
    Table<Settled> settled_;
};

} // namespace

Point ScreenButtons::Button::offset() const {
    if (placed)
        return *placed;
    const ButtonKind& kind = *kindOf(name);
    if (fitsBesideSkillBar())
        return kind.home;
    const auto& canvas = GameCanvas::gI();
    if (canvas.h > canvas.w)
        return kind.standingHome;
    if (!lyingReachesChatButton())
        return kind.lyingHome;
    return {kind.lowHome.x, chatButtonBottom() + kind.lowHome.y - anchor().y};
}

ScreenButtons& ScreenButtons::gI() {
    return perClient<ScreenButtons>();
}

ScreenButtons::ScreenButtons() {
    InitButtonPositions();
}

void ScreenButtons::InitButtonPositions() {
    buttonPositions.clear();
    for (const ButtonKind& kind : KINDS)
        buttonPositions.push_back({std::string(kind.name)});
    drag_.reset();
}

void ScreenButtons::LoadButtonPositions() {
    if (const auto fields = text::split(Rms::loadRMSString(MENU_RECORD).value_or(""), ","); fields.size() == 2) {
        if (const auto corner = parsePoint(fields[0], fields[1]))
            placeMenuButton(*corner);
    }

    const std::string layout = Rms::loadRMSString(LAYOUT_RECORD).value_or("");
    if (layout.empty())
        return;
    InitButtonPositions();
    for (const std::string& entry : text::split(layout, ";")) {
        const auto fields = text::split(entry, ",");
        const auto offset = fields.size() == 3 ? parsePoint(fields[1], fields[2]) : std::nullopt;
        if (!offset)
            continue;
        if (const auto known = std::ranges::find(buttonPositions, fields[0], &Button::name);
            known != buttonPositions.end())
            known->placed = offset;
        else
            buttonPositions.push_back({fields[0], *offset});
    }
}

void ScreenButtons::SaveButtonPositions() const {
    std::string layout;
    for (const Button& button : buttonPositions)
        layout += text::format("{0},{1},{2};", button.name, button.offset().x, button.offset().y);
    Rms::saveRMSString(LAYOUT_RECORD, layout);
    Rms::saveRMSString(MENU_RECORD, text::concat(GameScr::gI().xModFuc, ',', GameScr::gI().yModFuc));
}

void ScreenButtons::changeStatusEditButton() {
    const bool isOn = ModFunc::GI().isEditButton ^= true;
    drag_.reset();
    // The whole panel goes, not only the settings list from which this may come, or it would hide the save button.
    if (isOn)
        GameCanvas::gI().panel->close();
    Rms::saveRMSInt(EDIT_RECORD, isOn ? 1 : 0);
    Play::notify(isOn ? "Đã bật chế độ chỉnh sửa nút (Kéo nút để chỉnh vị trí)" : "Đã tắt chế độ chỉnh sửa nút");
}

void ScreenButtons::UpdateTouch() {
    if (ModFunc::GI().isEditButton) {
        if (isUncovered())
            updateEditing();
    } else if (GameCanvas::gI().isTapReleased() && areButtonsShown()) {
        updateTaps();
    }
}

void ScreenButtons::updateTaps() const {
    auto& canvas = GameCanvas::gI();
    for (const Button& button : buttonPositions) {
        if (!canvas.isTapIn(squareAround(button.offset(), TAP_REACH)))
            continue;
        if (const ButtonKind* kind = kindOf(button.name))
            kind->tap();
        return canvas.clearAllPointerEvent();
    }
}

void ScreenButtons::updateEditing() {
    auto& canvas = GameCanvas::gI();
    if (canvas.isTapIn(saveBox())) {
        ModFunc::GI().isEditButton = false;
        Play::notify("Đã lưu vị trí các nút");
    } else if (canvas.isTapIn(resetBox())) {
        InitButtonPositions();
        placeMenuButton(MENU_BUTTON_HOME);
        Play::notify("Đã reset vị trí các nút về mặc định");
    } else if (canvas.isPointerDown) {
        return drag_ ? dragTo(canvas.pointer()) : beginDrag(canvas.pointer());
    } else if (!drag_) {
        return;
    }
    SaveButtonPositions();
    drag_.reset();
    canvas.clearAllPointerEvent();
}

void ScreenButtons::beginDrag(Point pointer) {
    if (const Rect home = menuButtonHome(); home.grown(2).contains(pointer))
        drag_ = {MENU_BUTTON, pointer - home.origin()};
    for (int i = 0; !drag_ && i < buttonPositions.size() && areButtonsShown(); ++i) {
        if (const Rect square = squareAround(buttonPositions[i].offset(), TAP_REACH); square.contains(pointer))
            drag_ = {i, pointer - square.center()};
    }
    if (drag_)
        GameCanvas::gI().isPointerJustDown = false;
}

void ScreenButtons::dragTo(Point pointer) {
    const auto& canvas = GameCanvas::gI();
    const Point to = pointer - drag_->grip;
    const auto heldWithin = [&](int near, int far) {
        return Point{std::clamp(to.x, near, canvas.w - far), std::clamp(to.y, near, canvas.h - far)};
    };
    if (drag_->button == MENU_BUTTON)
        placeMenuButton(heldWithin(0, MENU_BUTTON_SIZE));
    else
        buttonPositions[drag_->button].placed = heldWithin(20, 25) - anchor();
}

Table<Rect> ScreenButtons::areas() const {
    Table<Rect> areas;
    if (areButtonsShown()) {
        for (const Button& button : buttonPositions)
            areas.push_back(squareAround(button.offset(), TAP_REACH));
    }
    return areas;
}

void ScreenButtons::PaintButton(mGraphics& g) const {
    if (!areButtonsShown())
        return;
    const auto& screen = GameScr::gI();
    for (int i = 0; i < buttonPositions.size(); ++i) {
        const std::string& name = buttonPositions[i].name;
        const Point offset = buttonPositions[i].offset();
        const Point centre = anchor() + offset;
        if (const ButtonKind* kind = kindOf(name)) {
            const bool isPressed = GameCanvas::gI().isPointerHoldIn(squareAround(offset, PRESS_REACH));
            const auto& picture =
                screen.*(isPressed && screen.*kind->pressedPicture ? kind->pressedPicture : kind->picture);
            g.drawImage(picture, centre.x, centre.y, mGraphics::HCENTER | mGraphics::VCENTER);
        }
        if (ModFunc::GI().isEditButton) {
            g.setColor(drag_ && drag_->button == i ? RED : YELLOW);
            g.drawRect(squareAround(offset, TAP_REACH));
        }
    }
    const Table<Caption> lines = captions();
    for (int i = 1; i < lines.size(); ++i)
        paintCaption(g, lines[i]);
}

void ScreenButtons::PaintMenuCaption(mGraphics& g) const {
    if (const Table<Caption> lines = captions(); !lines.empty())
        paintCaption(g, lines[0]);
}

void ScreenButtons::paintCaption(mGraphics& g, const Caption& caption) {
    CAPTION_FONT.drawStringBorder(g, caption.line, caption.box.center().x, caption.box.y + 1, mFont::CENTER,
                                  mFont::tahoma_7_grey);
}

Table<ScreenButtons::Caption> ScreenButtons::captions() const {
    if (!ModFunc::GI().isEditButton)
        return {};
    Table<Rect> taken = fixedAreas();
    const Table<Rect> squares = areas();
    for (const Rect square : squares)
        taken.push_back(square);

    const Rect menu = menuButton();
    Table<CaptionRequest> requests{{{std::string(MENU_BUTTON_NAME)},
                                    {lineBox(MENU_BUTTON_NAME, {menu.center().x, menu.y - MENU_NAME_RISE})},
                                    menu}};
    for (int i = 0; i < squares.size(); ++i) {
        const std::string& name = buttonPositions[i].name;
        const Point offset = buttonPositions[i].offset();
        const Point centre = squares[i].center();
        const std::string numbers = text::format("({0},{1})", offset.x, offset.y);
        requests.push_back(
            {{name, numbers},
             {lineBox(name, centre - Point{0, NAME_RISE}), lineBox(numbers, centre + Point{0, OFFSET_DROP})},
             squares[i]});
    }
    return CaptionLayout(std::move(taken)).settle(requests);
}

Table<Rect> ScreenButtons::coveredAreas() const {
    Table<Rect> covered = areas();
    for (const Caption& caption : captions())
        covered.push_back(caption.box);
    return covered;
}

Rect ScreenButtons::editButtonsBounds() const {
    if (!ModFunc::GI().isEditButton)
        return {};
    const Rect save = saveBox();
    return {save.x, save.y, resetBox().right() - save.x, save.h};
}

void ScreenButtons::PaintEditButton(mGraphics& g) const {
    const auto paintBox = [&](Rect box, int outline, std::string_view caption) {
        g.setColor(0x000000, 0.7F);
        g.fillRect(box);
        g.setColor(outline);
        g.drawRect(box);
        mFont::tahoma_7b_white.drawString(g, caption, box.center().x, box.y + 5, mFont::CENTER);
    };
    paintBox(saveBox(), GREEN, "Lưu");
    paintBox(resetBox(), RED, "Reset");
}

} // namespace kav
