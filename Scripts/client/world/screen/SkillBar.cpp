/*
 * Lays out, paints and saves the bar of skills, and reports the rectangles it takes so that other
 * things can keep off it. GameScr::setSkillBarPosition has to run first, because the painting and
 * the hud functions read the coordinates it stores. shownSkills picks one of two bars, for keys or
 * for the screen, and painting, tap areas and labels follow that choice. isSkillBarShown governs
 * the rest: while it is false nothing of the bar is painted and shownSkillKeys is empty, so the
 * centre key and bubbles need not move.
 */
#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/net/Service.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/Paint.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/Task.h"
#include "client/world/data/Skill.h"
#include "client/world/items/ItemMap.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/TouchControls.h"
#include "client/world/side/MobCapcha.h"
#include "client/world/side/MoneyCharge.h"

#include <algorithm>

namespace kav {
namespace {

// The slots form two rows; the first half is the lower one.
constexpr int COLUMNS = GameScr::numSkill / 2;
constexpr int ROW_PITCH = 32;
constexpr int TOUCH_BAR_X = 17;
constexpr int BEAN_ICON = 542;
constexpr int LABEL_BELOW = 27;

// Empty slots are sent as -1 rather than left out, because the position in the list is the slot's
// number.
void sendLayout(const GameScr::SkillBar& bar) {
    Table<int> templateIds;
    for (const Ref<Skill>& skill : bar)
        templateIds.push_back(skill ? skill->template_->id : -1);
    Service::gI().changeOnKeyScr(templateIds);
}

/// With the stick on, the fire and focus buttons take the lower right corner and the others make room.
void setTouchBtn(GameScr& screen) {
    const GameCanvas& canvas = GameCanvas::gI();
    screen.xF = screen.xTG = canvas.w - 45;
    screen.yF = canvas.h - 45;
    screen.yTG = canvas.h - 90;
    // Beside a small pad the potion sits one column after the last skill, level with the lower
    // row: five columns of 40 put xHP at 200. The other sizes keep it left of the fire button.
    if (screen.gamePad.sizeClass() == GamePad::SizeClass::Small) {
        screen.xHP = screen.wSkill * COLUMNS;
        screen.yHP = screen.ySkill;
        return;
    }
    screen.xHP = screen.xF - 45;
    // A large pad needs more room, so the bar starts right of its zone and the columns become 35
    // wide.
    if (screen.gamePad.sizeClass() == GamePad::SizeClass::Large) {
        screen.wSkill = 35;
        screen.xSkill = screen.gamePad.zone().right() + 20;
    }
}

void paintKeyLabel(mGraphics& g, std::string_view label, int x, int y) {
    mFont::tahoma_7b_white.drawStringBorder(g, label, x, y, mFont::CENTER, mFont::tahoma_7b_dark);
}

// Digits on a PC, nothing on a touch device, letters otherwise. The length test gives slots beyond
// the string an empty label: "QWERT" serves slots 0 to 4, and substr would throw further on.
std::string_view keyLabelOf(int slot) {
    const std::string_view keys = Main::gI().isPC ? "1234567890" : GameCanvas::gI().isTouch ? "" : "QWERT";
    return slot < std::ssize(keys) ? keys.substr(slot, 1) : "";
}

void paintPotionButton(mGraphics& g, const GameScr& screen) {
    constexpr int SHADE_STEPS = 20;
    const bool isTouch = GameCanvas::gI().isTouch;
    const int x = (isTouch ? TOUCH_BAR_X : screen.xSkill) + screen.xHP;
    const int y = screen.yHP;
    g.drawImage(mScreen::shared().keyTouch == TouchKey::POTION ? screen.imgSkill2 : screen.imgSkill, x - 1, y - 1);
    SmallImage::drawSmallImage(g, BEAN_ICON, x + 3, y + 3, mGraphics::TRANS_NONE, StaticObj::TOP_LEFT);

    const int64_t sincePotion = mSystem::currentTimeMillis() - screen.lastUsePotion;
    // Number of the 20 rows of shade already gone since the last potion. With 10 cleared, the
    // shade starts 10 rows lower and is 10 high, so it shrinks downwards until the icon is free.
    const int cleared = hud::share(SHADE_STEPS, sincePotion, GameScr::POTION_INTERVAL_MS);
    if (cleared < SHADE_STEPS)
        g.fillTrans(x + 3, y + 3 + cleared, SHADE_STEPS, SHADE_STEPS - cleared);
    mFont::number_gray.drawStringBorder(g, text::concat(screen.hpPotion), x + 22, y + 15, mFont::RIGHT,
                                        mFont::tahoma_7b_white);
    if (!isTouch)
        paintKeyLabel(g, "*", x + 14, y - 13);
}

void paintSlot(mGraphics& g, const GameScr& screen, int slot) {
    const Ref<Skill>& skill = screen.shownSkills()[slot];
    if (!skill)
        return;
    const int x = screen.xSkill + screen.xS[slot];
    const int y = screen.yS[slot];
    g.drawImage(skill == Char::myCharz()->myskill ? screen.imgSkill2 : screen.imgSkill, x - 1, y - 1);
    skill->paint(x + 13, y + 13, g);
    // The flare marks the slot selected by index, blinking, and also the slot under a finger,
    // steadily.
    if ((slot == screen.selectedIndexSkill && hud::isBlinkOn()) ||
        mScreen::shared().keyTouch == TouchKey::FIRST_SKILL + slot)
        g.drawImage(ItemMap::shared().imageFlare, x + 13, y + 14, StaticObj::VCENTER_HCENTER);
    // The lower row has its labels beneath and the upper row above, so neither set falls on the
    // other row of skills.
    paintKeyLabel(g, keyLabelOf(slot), x + 14, slot < COLUMNS ? y + LABEL_BELOW : y - 13);
}

bool meetsAny(Rect area, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](Rect other) { return other.overlaps(area); });
}

} // namespace

void GameScr::placeCentreKey() {
    if (!center || center->caption.empty())
        return;
    // Also undoes the move of an earlier call; without it the key would stay displaced after the
    // bar has gone. updateSkillBar takes a y above 0 as the sign of a key that was moved.
    center->x = center->y = 0; // At the bottom edge, unless the bar is there.
    const Rect atBottom = Paint::cmdBarKey(center, mScreen::TOUCH_CENTER);
    const std::vector<Rect> keys = hud::shownSkillKeys();
    if (!meetsAny(atBottom, keys))
        return;

    Rect bar;
    for (const Rect key : keys)
        bar = bar.united(key);
    constexpr int GAP = 2;
    const bool isTouch = GameCanvas::gI().isTouch;
    // The picture is drawn at xHP plus the left edge of the bar, whereas the tap area begins at
    // xHP itself, so the key has to avoid both boxes.
    const Rect potionPicture = imgSkill ? Rect{(isTouch ? TOUCH_BAR_X : xSkill) + xHP - 1, yHP - 1,
                                               imgSkill->getWidth(), imgSkill->getHeight()}
                                        : Rect{};
    const std::vector<Rect> inTheWay{hud::potionButton(), potionPicture};
    const auto fits = [&](Rect place) {
        return place.x >= 0 && place.right() <= GameCanvas::gI().w && !meetsAny(place, inTheWay);
    };
    // One place ends 2 pixels left of the bar, the other begins 2 right of it. For a bar from 10
    // to 210 and a key from 100 to 160 they start at -52 and 212. The second is nearer, 112
    // against 152, so the swap puts it first.
    Rect beside[]{atBottom.moved({bar.x - GAP - atBottom.right(), 0}),
                  atBottom.moved({bar.right() + GAP - atBottom.x, 0})};
    if (std::abs(beside[1].x - atBottom.x) < std::abs(beside[0].x - atBottom.x))
        std::swap(beside[0], beside[1]);
    const auto place = std::ranges::find_if(beside, fits);
    // With no room on either side the key goes above the bar, keeping its x; this last resort is
    // not tested for fit.
    const Rect chosen = place != std::end(beside) ? *place : atBottom.moved({0, bar.y - GAP - atBottom.bottom()});
    // The place is stored in the command, so later taps are tested where the key now stands.
    center->x = chosen.x;
    center->y = chosen.y;
    center->w = chosen.w;
    center->h = chosen.h;
    center->img = imgLbtn;
    center->imgFocus = imgLbtnFocus;
}

// Derives the layout from the canvas size, the kind of input and the stick setting. The stored
// values do not follow a change in these until it is called again.
void GameScr::setSkillBarPosition() {
    const GameCanvas& canvas = GameCanvas::gI();
    wSkill = isSmallScr() ? 30 : 40;
    if (canvas.isTouch) {
        xSkill = TOUCH_BAR_X;
        ySkill = canvas.h - 40;
        xHP = canvas.w - 45;
        yHP = canvas.h - 45;
        // Has to come before the slots are laid out below, since it may change wSkill, which the
        // column offsets are multiplied from.
        if (isAnalog)
            setTouchBtn(*this);
    } else {
        xSkill = isSmallScr() ? gW2 - 15 * numSkill - 25 : 10;
        ySkill = isSmallScr() ? gH - 36 : canvas.h - 33;
        xHP = wSkill * numSkill;
        yHP = ySkill;
    }
    for (int slot = 0; slot < numSkill; ++slot) {
        // Offsets from xSkill. With five columns of 40, slot 7 is in column 2 of the upper row: x
        // 80, y 32 above ySkill.
        xS[slot] = wSkill * (slot % COLUMNS);
        yS[slot] = ySkill - ROW_PITCH * (slot / COLUMNS);
    }
}

bool GameScr::isKeyBarShown() {
    return Main::gI().isPC;
}

// Returns the bar itself, so a caller's change to it is a change to the stored bar.
GameScr::SkillBar& GameScr::shownSkills() {
    return isKeyBarShown() ? keySkill : onScreenSkill;
}

const GameScr::SkillBar& GameScr::shownSkills() const {
    return isKeyBarShown() ? keySkill : onScreenSkill;
}

// Sends only the bar in view; the two functions below send a given bar whichever is shown.
void GameScr::saveShownSkillsToRMS() const {
    sendLayout(shownSkills());
}

void GameScr::saveonScreenSkillToRMS() const {
    sendLayout(onScreenSkill);
}

void GameScr::saveKeySkillToRMS() const {
    sendLayout(keySkill);
}

Rect hud::skillButton(int slot) {
    const GameScr& screen = GameScr::gI();
    // One pixel smaller than the pitch both ways, so that neighbouring buttons do not share pixels
    // and a tap belongs to one slot.
    return {screen.xSkill + screen.xS[slot] - 1, screen.yS[slot] - 1, screen.wSkill - 1, ROW_PITCH - 1};
}

std::vector<Rect> hud::shownSkillKeys() {
    std::vector<Rect> keys;
    if (!isSkillBarShown())
        return keys;
    const GameScr& screen = GameScr::gI();
    for (int slot = 0; slot < GameScr::numSkill; ++slot) {
        if (screen.shownSkills()[slot])
            keys.push_back(skillButton(slot));
    }
    return keys;
}

namespace {

/// How far a box, already kept clear of the bars, moves sideways off the skill keys: nothing where it meets none, or
/// where there is no place for it.
int sidestepSkillKeys(Rect box, int tail) {
    std::vector<Rect> inTheWay = hud::shownSkillKeys();
    if (!meetsAny(box, inTheWay))
        return 0;
    const GameCanvas& canvas = GameCanvas::gI();
    const GameScr& screen = GameScr::gI();
    // The stick becomes an obstacle only for the search; a box that meets the stick but no skill
    // key has already returned 0.
    if (canvas.isTouch && screen.isAnalog)
        inTheWay.push_back(screen.gamePad.restingArea());
    const int width = canvas.w;
    // The test above includes the tail, but the places tried leave it out, so only the body has to
    // find room.
    const Rect body{box.x, box.y, box.w, box.h - tail};
    // A place that the bars would push elsewhere is refused, because the height settled by the
    // caller would no longer hold.
    const auto fits = [&](Rect place) {
        return place.x >= 0 && place.right() <= width && !meetsAny(place, inTheWay) &&
               hud::keepClearOfBars(place) == Point{};
    };
    // Searches outwards a pixel at a time, left before right, so the shortest move wins and a tie
    // goes left.
    for (int distance = 1; distance <= width; ++distance) {
        for (const int aside : {-distance, distance}) {
            if (fits(body.moved({aside, 0})))
                return aside;
        }
    }
    return 0;
}

} // namespace

hud::BubblePlace hud::placeBubble(Rect box, int pointerHeight) {
    if (box.empty())
        return {};
    // The bars come first: the sidestep expects a box already clear of them and then moves it only
    // sideways. The flag returned tells whether there was such a sidestep.
    const Point shift = keepClearOfBars(box);
    const int aside = sidestepSkillKeys(box.moved(shift), pointerHeight);
    return {shift + Point{aside, 0}, aside != 0};
}

Rect hud::potionButton() {
    const GameScr& screen = GameScr::gI();
    return {screen.xHP, screen.yHP, 44, 40};
}

bool hud::isSkillBarShown() {
    const GameCanvas& canvas = GameCanvas::gI();
    const GameScr& screen = GameScr::gI();
    const Ref<Task> task = Char::myCharz()->taskMaint;
    const bool isCovered = canvas.currentDialog || ChatPopup::shared().currChatPopup || canvas.menu->showMenu ||
                           screen.isPaintPopup() || canvas.panel->isShow || ChatTextField::gI().isShow ||
                           canvas.isCurrent<MoneyCharge>();
    // A player whose task has id 0 gets no bar, while a player without a task does.
    return !isCovered && !screen.mobCapcha && !(task && task->taskId == 0);
}

int hud::skillBarRight() {
    const GameScr& screen = GameScr::gI();
    // Measured from the furthest column, whether or not its slots are filled.
    return screen.xSkill + *std::ranges::max_element(screen.xS) + screen.wSkill;
}

Rect hud::lowerKeyLabels() {
    const GameScr& screen = GameScr::gI();
    if (!isSkillBarShown())
        return {};
    // Stays unset until the first labelled slot. Later ones only push the right edge out, which
    // works because slots are visited from left to right. Labels on slots 0 and 3 alone give one
    // box over 0 to 3, gap included.
    std::optional<Rect> labels;
    for (int slot = 0; slot < COLUMNS; ++slot) {
        if (!screen.shownSkills()[slot] || keyLabelOf(slot).empty())
            continue;
        const Rect button = skillButton(slot);
        const Rect label{button.x, screen.yS[slot] + LABEL_BELOW, button.w, mFont::tahoma_7b_white.getHeight()};
        labels = labels ? Rect{labels->x, labels->y, label.right() - labels->x, label.h} : label;
    }
    return labels.value_or(Rect{});
}

void hud::paintSelectedSkill(mGraphics& g) {
    const GameScr& screen = GameScr::gI();
    // Painted before the test below, because isSkillBarShown is false for as long as mobCapcha is
    // set.
    if (screen.mobCapcha)
        MobCapcha::gI().paint(g);
    if (!isSkillBarShown())
        return;
    // Skills are painted last and so lie on top where areas overlap, matching updateSkillBar,
    // which offers them a tap before the potion.
    paintPotionButton(g, screen);
    paintGamePad(g);
    for (int slot = 0; slot < GameScr::numSkill; ++slot)
        paintSlot(g, screen, slot);
}

} // namespace kav
