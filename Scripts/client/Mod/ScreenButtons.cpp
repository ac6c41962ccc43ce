#include "client/Mod/ScreenButtons.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Overlay.h"
#include "client/Mod/Play.h"
#include "client/Mod/XMAP/ManualXmap.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "client/world/side/MoneyCharge.h"

namespace kav {
namespace {

using ManualXmap::Side;

constexpr std::string_view LAYOUT_RECORD = "PRJ_buttonPositions";
constexpr std::string_view MENU_RECORD = "PRJ_modFucPos";
constexpr std::string_view EDIT_RECORD = "PRJ_editbutton";

constexpr Point MENU_BUTTON_HOME{160, 3};
constexpr int MENU_BUTTON_SIZE = 30;
constexpr int PRESS_REACH = 15;
constexpr int TAP_REACH = 16;
constexpr int RED = 0xFF0000;
constexpr int GREEN = 0x00FF00;
constexpr int YELLOW = 0xFFFF00;

struct ButtonKind {
    std::string_view name;
    Point home;
    /// In two rows above the skill bar, for a screen with no room beside it.
    Point narrowHome;
    Ref<Image> GameScr::* picture;
    Ref<Image> GameScr::* pressedPicture;
    void (*tap)();
};

constexpr ButtonKind KINDS[] = {
    {"MapRight",
     {-21, -26},
     {-21, -36},
     &GameScr::imgNextRight,
     &GameScr::imgNextRightF,
     [] { ManualXmap::LoadMap(Side::Right); }},
    {"Fusion", {-21, 16}, {-21, 0}, &GameScr::imgBongTai, &GameScr::imgBongTai2, ModFunc::BongTai},
    {"MapCenter",
     {-66, -26},
     {-61, -36},
     &GameScr::imgNextCenter,
     &GameScr::imgNextCenterF,
     [] { ManualXmap::LoadMap(Side::Center); }},
    {"Capsule", {-66, 16}, {-61, 0}, &GameScr::imgCapsule, &GameScr::imgCapsule2, ModFunc::Capsule},
    {"Zone",
     {-66, 62},
     {-101, 0},
     &GameScr::imgChangeZone,
     &GameScr::imgChangeZone2,
     [] { ModFunc::GI().ChangeZone(); }},
    {"MapLeft",
     {-106, 26},
     {-101, -36},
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

bool areButtonsShown() {
    const auto& screen = GameScr::gI();
    return ModFunc::GI().isShowButton && screen.isAnalog != 0 && !screen.isNotPaintTouchControl() && isUncovered();
}

} // namespace

Point ScreenButtons::Button::offset() const {
    if (placed)
        return *placed;
    const ButtonKind& kind = *kindOf(name);
    return fitsBesideSkillBar() ? kind.home : kind.narrowHome;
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
    if (isOn)
        GameCanvas::gI().panel->hide();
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
    const auto& screen = GameScr::gI();
    const Rect menuButton{screen.xModFuc, screen.yModFuc, screen.imgModFuc->getWidth(), screen.imgModFuc->getHeight()};
    if (menuButton.grown(2).contains(pointer))
        drag_ = {MENU_BUTTON, pointer - menuButton.origin()};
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
        if (!ModFunc::GI().isEditButton)
            continue;
        g.setColor(drag_ && drag_->button == i ? RED : YELLOW);
        g.drawRect(squareAround(offset, TAP_REACH));
        const auto label = [&](std::string_view line, int dy) {
            mFont::tahoma_7_yellow.drawStringBorder(g, line, centre.x, centre.y + dy, mFont::CENTER,
                                                    mFont::tahoma_7_grey);
        };
        label(name, -30);
        label(text::format("({0},{1})", offset.x, offset.y), 18);
    }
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
