/*
 * Counts down once a second and draws what is left as an icon, a text or a bar. Icons and texts
 * live in separate lists, and `isText` tells update which one to leave when the time is over.
 */
#include "client/world/items/ItemTime.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int WITHOUT_END = -1;
/// The timed text that shows as a bar.
constexpr int COOL_DOWN_BAR = 14;

Ref<ItemTime> findById(const MyVector<ItemTime>& list, int id) {
    return list.find([&](const ItemTime& entry) { return entry.idIcon == id; });
}

} // namespace

ItemTime::ItemTime(int icon, int seconds) : idIcon(icon) {
    initTime(seconds, false);
}

Ref<ItemTime> ItemTime::getItemById(int id) {
    return findById(Char::shared().vItemTime, id);
}

Ref<ItemTime> ItemTime::getMessageById(int id) {
    return findById(GameScr::gI().textTime, id);
}

void ItemTime::initTime(int seconds) {
    minute = seconds / 60;
    second = seconds % 60;
    coutTime = seconds;
    last = mSystem::currentTimeMillis();
}

// Only this overload sets `time`, the full length that `per` is measured against. A restart
// through the other one keeps it.
void ItemTime::initTime(int seconds, bool asText) {
    initTime(seconds);
    time = seconds;
    isText = asText;
}

void ItemTime::initTimeText(int id, std::string newText, int seconds) {
    idIcon = id;
    text = std::move(newText);
    // With -1 seconds the minutes soon fall below 0; this flag then keeps update from removing the
    // text.
    dontClear = seconds == WITHOUT_END;
    initTime(seconds, true);
}

void ItemTime::update() {
    if (Util::hasSecondPassed(last)) {
        --coutTime;
        // 90 seconds start as minute 1, second 30. After 30 steps that becomes minute 0, second
        // 60, and after 60 more minute -1, which means the end.
        if (--second <= 0) {
            second = 60;
            --minute;
        }
        // Avoids a division by zero and leaves `per` alone for texts without end.
        if (time >= 1)
            per = coutTime * 100 / time;
    }
    if (minute < 0 && !dontClear)
        (isText ? GameScr::gI().textTime : Char::shared().vItemTime).removeElement(this);
}

std::string ItemTime::timeLeft() const {
    if (minute < 0 || dontClear)
        return "";
    // Whole minutes are rounded down, so 90 seconds show as "1'".
    return minute > 0 ? std::to_string(minute) + "'" : std::to_string(second) + "s";
}

void ItemTime::paint(mGraphics& g, int x, int y) const {
    SmallImage::drawSmallImage(g, idIcon, x, y, 0, StaticObj::VCENTER_HCENTER);
    mFont::tahoma_7b_white.drawString(g, timeLeft(), x, y + 15, mFont::CENTER, mFont::tahoma_7b_dark);
}

void ItemTime::paintText(mGraphics& g, int x, int y) const {
    if (idIcon == COOL_DOWN_BAR)
        paintCoolDownBar(g);
    else
        mFont::tahoma_7b_white.drawString(g, text + " " + timeLeft(), x, y + 15, mFont::LEFT, mFont::tahoma_7b_dark);
}

void ItemTime::paintCoolDownBar(mGraphics& g) const {
    const auto& canvas = GameCanvas::gI();
    const Rect bar{canvas.w / 2 - 40, canvas.h - 80, 80, 2};
    g.setColor(0x808080);
    g.fillRect(bar);
    // At 50 percent, 40 of the 80 pixels turn white; below 1 percent only the grey track remains.
    if (per >= 1) {
        g.setColor(0xFFFFFF);
        g.fillRect(bar.x, bar.y, per * bar.w / 100, bar.h);
    }
}

} // namespace kav
