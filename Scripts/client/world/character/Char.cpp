/*
 * Keeps the characters that belong to the player and the plain data of any character: name, level,
 * money texts and items. The own character and its two pets live in the state from shared() and
 * are created on first request, so their getters do not return null. Level data runs in two steps:
 * applyCharLevelPercent derives clevel and cLevelPercent from cPower, and getStrLevel turns them
 * into text.
 */
#include "client/world/character/Char.h"

#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/Info.h"
#include "client/world/data/GameData.h"
#include "client/world/items/Item.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int FULL_LEVEL = 10000;
constexpr int LONG_LEVEL_TEXT = 24;

Ref<Char> orNew(Ref<Char>& slot) {
    if (!slot)
        slot = makeRef<Char>();
    return slot;
}

} // namespace

Char::Shared& Char::shared() {
    return perClient<Shared>();
}

Ref<Char> Char::myCharz() {
    Ref<Char>& own = shared().myChar;
    if (!own) {
        own = makeRef<Char>();
        own->me = true;
        own->cmtoChar = true;
    }
    return own;
}

Ref<Char> Char::myPetz() {
    return orNew(shared().myPet);
}

Ref<Char> Char::MyPet2z() {
    return orNew(shared().myPet2);
}

// The pets go with their owner. The next myCharz() call starts a blank character.
void Char::clearMyChar() {
    shared().myChar = nullptr;
    clearMyPet();
    clearMyPet2();
}

void Char::clearMyPet() {
    shared().myPet = nullptr;
}

void Char::clearMyPet2() {
    shared().myPet2 = nullptr;
}

Ref<Char> Char::withId(int id) {
    // The own character is tried first, and is created here if there is none yet.
    const auto own = myCharz();
    return own->charID == id ? own : GameScr::gI().findCharInMap(id);
}

void Char::setName(std::string_view name) {
    // Only one leading mark is removed. The flags are set but not cleared, so a later name without
    // a mark leaves them as they were.
    if (name.starts_with('$')) {
        isPet = true;
        name.remove_prefix(1);
    } else if (name.starts_with('#')) {
        isMiniPet = true;
        name.remove_prefix(1);
    }
    cName = name;
}

void Char::addInfo(std::string_view info) {
    if (!chatInfo)
        chatInfo = makeRef<Info>();
    chatInfo->addInfo(info, Info::SPEECH);
}

Ref<Char> Char::clone() const {
    auto copy = makeRef<Char>();
    copy->cx = cx;
    copy->cy = cy;
    copy->cdir = cdir;
    copy->charID = charID;
    for (const Ref<Item>& item : arrItemBody)
        copy->arrItemBody.push_back(item ? item->clone() : nullptr);
    return copy;
}

void Char::applyCharLevelPercent() {
    __extension__ using Wide = __int128;
    const Table<int64_t>& exps = GameData::gI().exps;
    clevel = 0;
    cLevelPercent = 0;
    // Searching from the top finds the highest level reached, so the next threshold is above
    // cPower and span cannot be 0. With thresholds 1000 and 3000, a power of 1500 gives 500 *
    // 10000 / 2000 = 2500, or 25.00%. Power below every threshold leaves both fields at 0.
    for (int level = exps.size() - 1; level >= 0; --level) {
        if (exps[level] > cPower)
            continue;
        // The wide type keeps the product with FULL_LEVEL from overflowing. The last level has no
        // next threshold, so its span is 1 and any surplus power is capped at 100%.
        const Wide span = exps.has(level + 1) ? Wide{exps[level + 1]} - exps[level] : 1;
        clevel = level;
        cLevelPercent =
            static_cast<int64_t>(std::min<Wide>((Wide{cPower} - exps[level]) * FULL_LEVEL / span, FULL_LEVEL));
        return;
    }
}

std::string Char::getStrLevel() {
    // Changes the field itself, not just the text. The test for an empty table keeps clevel from
    // becoming -1.
    if (!strLevel.empty())
        clevel = std::min(clevel, strLevel.size() - 1);
    // A single digit needs a leading zero: 2505 becomes "25.05%", not "25.5%".
    const int64_t hundredths = cLevelPercent % 100;
    const std::string level =
        text::concat(strLevel.valueOr(clevel), "+", cLevelPercent / 100, hundredths < 10 ? ".0" : ".", hundredths, "%");
    return text::length(level) >= LONG_LEVEL_TEXT ? text::replace(level, "cấp ", "c") : level;
}

void Char::setPowerInfo(std::string info, int points, int maxPoints, int seconds) {
    strInfo = std::move(info);
    powerPoint = points;
    maxPowerPoint = maxPoints;
    secondPower = seconds;
    // Notes when the seconds were received, since secondPower itself does not count down here.
    lastS = mSystem::currentTimeMillis();
}

void Char::renewMoneyTexts() {
    xuStr = mSystem::numberTostring(xu);
    luongStr = mSystem::numberTostring(luong);
    luongKhoaStr = mSystem::numberTostring(luongKhoa);
}

bool Char::doUsePotion() {
    constexpr int USE = 0, IN_BAG = 1, BY_TEMPLATE = -1;
    for (const Ref<Item>& item : arrItemBag) {
        if (item && item->template_->type == Item::TYPE_DAUTHAN) {
            // Asks the server to use the first match and stops; the bag is not changed here.
            Service::gI().useItem(USE, IN_BAG, BY_TEMPLATE, item->template_->id);
            return true;
        }
    }
    return false;
}

bool Char::containsCaiTrang(int templateId) const {
    for (const Ref<Item>& item : arrItemBody) {
        if (item && item->template_->id == templateId)
            return true;
    }
    Res::err(text::concat("tim kiem id cai trang ", templateId, " ko tim thay"));
    return false;
}

} // namespace kav
