/*
 * Shared helpers through which the automation acts on the player's own character. They keep no
 * state of their own: each call reads or writes the game's singletons afresh. Movement changes the
 * local coordinates first and then reports them through Service, while item use goes from a
 * template id to a bag slot to a use message. The two cool-down functions work as a pair, one
 * writing the mark and time on the skill that the other reads.
 */
#include "client/Mod/Play.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Input.h"
#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/world/character/Char.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/data/Skill.h"
#include "client/world/items/Item.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {
namespace {

// Added to a skill's own cool-down, and the wait must exceed the sum: with a coolDown of 500 the
// mark is lifted at 526 ms, not at 525.
constexpr int COOL_DOWN_MARGIN_MS = 25;
constexpr int NPC_REACH = 50;

} // namespace

void Play::notify(std::string_view text) {
    GameScr::gI().info1->addInfo(text);
}

std::string Play::normalised(std::string_view text) {
    return text::toLower(text::trim(text));
}

bool Play::containsAny(std::string_view text, std::initializer_list<std::string_view> phrases) {
    return std::ranges::any_of(phrases, [&](std::string_view phrase) { return text::contains(text, phrase); });
}

bool Play::IsMyCharDie() {
    const auto me = Char::myCharz();
    // Either sign is enough, so zero HP counts as dead even while the status says otherwise.
    return me->statusMe == Char::A_DEAD || me->cHP <= 0;
}

bool Play::isBoss(const Char& c) {
    // A pet in a fight has the same mode; its name begins "Đệ tử".
    return c.cTypePk == Char::PK_TUDO && !c.cName.starts_with("Đ");
}

void Play::MoveTo(int x, int y) {
    const auto me = Char::myCharz();
    me->cx = x;
    // The nudge gets a report out even when the point is the one last reported.
    for (const int reportedY : {y, y + 1, y}) {
        // For y = 100 the reports carry 100, 101 and 100, so the character ends at the height
        // asked for.
        me->cy = reportedY;
        Service::gI().charMove();
    }
}

void Play::GotoNpc(int templateId) {
    const auto me = Char::myCharz();
    // Nearness is judged by x alone: a gap of 49 is passed over, 50 is taken. If no NPC qualifies,
    // position and focus both stay as they were.
    const auto npc = GameScr::gI().vNpc.find([&](const Npc& candidate) {
        return candidate.template_->npcTemplateId == templateId && std::abs(candidate.cx - me->cx) >= NPC_REACH;
    });
    if (!npc)
        return;
    MoveTo(npc->cx, npc->cy - 1);
    me->FocusManualTo(npc);
}

bool Play::isMenuOfNpcShown(int templateId) {
    const auto menu = GameCanvas::gI().menu;
    if (!menu->showMenu || menu->menuItems.empty())
        return false;
    // The answers to a question carry their NPC; the rows of a plain menu go to the one in focus.
    constexpr FixedTable PLAIN_ROWS{CanvasAction::NPC_MENU, CanvasAction::NPC_MENU_EXTRA, CanvasAction::NPC_MENU_GROUP};
    const auto row = menu->menuItems.firstElement();
    const Ref<Npc> focus = Char::myCharz()->npcFocus;
    const auto npc = PLAIN_ROWS.contains(row->idAction) ? focus : row->p.refOrNull<Npc>();
    return npc && npc->template_->npcTemplateId == templateId;
}

void Play::closeMenu() {
    GameCanvas::gI().menu->closeUnchosen();
}

Ref<Item> Play::findItem(int templateId) {
    for (const auto& item : Char::myCharz()->arrItemBag) {
        // A bag slot may be null, so it is tested before its template is read.
        if (item && item->template_->id == templateId)
            return item;
    }
    return nullptr;
}

int Play::FindItemIndex(int templateId) {
    const auto item = findItem(templateId);
    return item ? item->indexUI : -1;
}

void Play::useBagSlot(int index) {
    constexpr int USE = 0;
    constexpr int IN_BAG = 1;
    Service::gI().useItem(USE, IN_BAG, index, -1);
}

void Play::useFirstOf(std::initializer_list<int> templateIds, std::string_view noticeWhenMissing) {
    for (const int templateId : templateIds) {
        // The order of the ids is the order of preference, and one item at most is used per call.
        if (const auto item = findItem(templateId))
            return useBagSlot(item->indexUI);
    }
    notify(noticeWhenMissing);
}

bool Play::hasCooledDown(Skill& skill) {
    if (mSystem::currentTimeMillis() - skill.lastTimeUseThisSkill > int64_t{skill.coolDown} + COOL_DOWN_MARGIN_MS)
        skill.paintCanNotUseSkill = false;
    // The answer is the mark, not the clock: an unmarked skill counts as ready however recent its
    // last use.
    return !skill.paintCanNotUseSkill;
}

void Play::SetUsedSkill(Skill& skill) {
    skill.paintCanNotUseSkill = true;
    skill.lastTimeUseThisSkill = mSystem::currentTimeMillis();
}

void Play::AttackMob(const Ref<Mob>& mob) {
    MyVector<Mob> targets;
    targets.addElement(mob);
    Service::gI().sendPlayerAttack(targets, {}, 1);
}

bool Play::isStopKeyPressed() {
    const auto& input = Input::gI();
    return input.wentDown(PolledKey::Q) && !input.isTextEntryOn() && !ChatTextField::gI().isShow;
}

} // namespace kav
