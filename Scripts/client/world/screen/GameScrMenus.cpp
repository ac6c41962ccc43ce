/*
 * Builds the menus, pop-ups and soft button of the game screen. Nothing is carried out here: each
 * entry is a Command that pairs a ScreenAction id with the object it concerns, and actionPerform
 * reads both when the entry is chosen. The type given here must therefore match what the handler
 * of that id takes out. Menus go to the shared Menu, entries about another player to the Panel,
 * and invitations to popUpYesNo, which holds one at a time.
 */
#include "client/frame/GameCanvas.h"
#include "client/platform/Text.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/PopUpYesNo.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Clan.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/Task.h"
#include "client/world/data/Skill.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/ScreenActions.h"

namespace kav {
namespace {

constexpr int FIRST_SOCIAL_TASK = 2;
constexpr int FIRST_DUEL_TASK = 14;
// Compared with <=, so roles 0 and 1 may invite.
constexpr int CO_LEADER = 1;

// Without a current task no stage counts as reached, which hides the entries that depend on it.
bool hasReachedTask(const Char& me, int taskId) {
    return me.taskMaint && me.taskMaint->taskId >= taskId;
}

// Adds a skill only if the character has it with at least one point. The entry carries the skill
// and not the other player, unlike the rest of the player menu.
void addBuffEntries(Panel& panel, const Char& me) {
    if (!me.nClass)
        return;
    for (const Ref<SkillTemplate>& kind : me.nClass->skillTemplates) {
        const Ref<Skill> skill = me.getSkill(kind);
        if (skill && kind->isBuffToPlayer() && skill->point > 0)
            panel.addPlayerMenu(makeRef<Command>(kind->name, ScreenAction::USE_SKILL, skill));
    }
}

// Offers each slot of a bar for one skill. An entry carries the skill and its slot number, from 0
// to numSkill - 1, which placeSkill uses as the index; captionOf only words the label.
template <class Caption>
void startSlotMenu(const Ref<SkillTemplate>& kind, const GameScr::SkillBar& bar, int action, Caption captionOf) {
    const Ref<Skill> skill = Char::myCharz()->getSkill(kind);
    MyVector<Command> entries;
    for (int slot = 0; slot < GameScr::numSkill; ++slot) {
        const Ref<Command> entry = makeRef<Command>(captionOf(slot), action, SkillSlot{skill, slot});
        // True for a slot that already holds a skill; choosing it replaces that skill.
        entry->isDisplay = bool(bar[slot]);
        entries.addElement(entry);
    }
    GameCanvas::gI().menu->startAt(std::move(entries));
}

} // namespace

// Returns the screen to its plain state: menu and chat closed, keys unlocked, selections reset.
// For a dead character it also installs the button that leads to actDead.
void GameScr::resetButton() {
    GameCanvas::gI().menu->showMenu = false;
    ChatTextField::gI().close();
    isLockKey = false;
    typeTrade = typeTradeOrder = indexSelect = 0;
    indexRow = indexItemUse = -1;

    const Ref<Char> me = Char::myCharz();
    // Must be settled before the check below, which offers the death menu only when it is false
    // and meDead is set.
    isHaveSelectSkill = me->cHP > 0 && !me->isDeadOrDying();
    if (!isHaveSelectSkill && me->meDead) {
        center = makeRef<Command>(mResources::DIES[0], ScreenAction::DEATH_MENU);
        me->cHP = 0;
    }
}

void GameScr::actMenu() {
    const Ref<Panel> panel = GameCanvas::gI().panel;
    panel->setTypeMain();
    panel->show();
}

// Caption 0 belongs to the button from resetButton, so the entries start at 1. STAY_DEAD has no
// case in the switches behind actionPerform, which therefore send nothing for it.
void GameScr::actDead() {
    MyVector<Command> entries;
    entries.addElement(makeRef<Command>(mResources::DIES[1], ScreenAction::STAY_DEAD));
    entries.addElement(makeRef<Command>(mResources::DIES[2], ScreenAction::RETURN_TO_TOWN));
    entries.addElement(makeRef<Command>(mResources::DIES[3], ScreenAction::REVIVE));
    GameCanvas::gI().menu->startAt(std::move(entries));
}

void GameScr::playerMenu() {
    Panel& panel = *GameCanvas::gI().panel;
    // Stops the repeated fire and the held keys, so the character doesn't go on attacking or
    // walking behind the menu.
    auto_ = 0;
    GameCanvas::gI().clearKeyHold();
    // Cleared before the checks: if one of them fails, the menu stays empty and shows no entries
    // of an earlier player.
    panel.clearPlayerMenu();

    const Ref<Char> me = Char::myCharz();
    const Ref<Char> other = me->charFocus;
    if (!other || other->charID < 0 || me->charID < 0)
        return;
    const auto add = [&](std::string_view caption, int action) {
        // The command keeps the character, but addresseeOf uses only its id to find it again on
        // the map.
        panel.addPlayerMenu(makeRef<Command>(caption, action, other));
    };
    if (hasReachedTask(*me, FIRST_SOCIAL_TASK)) {
        add(mResources::make_friend, ScreenAction::ADD_FRIEND);
        add(mResources::trade, ScreenAction::ASK_TRADE);
    }
    // Needs an own clan and another player without one. It doesn't depend on the task reached.
    if (me->clan && me->role <= CO_LEADER && other->clanID == Char::CLAN_NONE)
        add(mResources::CHAR_ORDER[4], ScreenAction::INVITE_TO_CLAN);
    if (hasReachedTask(*me, FIRST_DUEL_TASK)) {
        if (!other->isDeadOrDying())
            add(mResources::CHAR_ORDER[0], ScreenAction::ASK_DUEL);
        if (me->clan && me->clan->ID == other->clanID && other->statusMe != Char::A_DEAD)
            add(mResources::CHAR_ORDER[1], ScreenAction::ASK_CLAN_DUEL);
    }
    // Added whatever the task, after the entries about the player.
    addBuffEntries(panel, *me);
}

// The entries differ in caption only. answerNpc sends the selected row, so the order of the
// captions is the numbering of the answers: the third caption is answer 2.
void GameScr::createMenu(const Table<std::string>& captions, const Ref<Npc>& npc) {
    MyVector<Command> entries;
    for (const std::string& caption : captions)
        entries.addElement(makeRef<Command>(caption, ScreenAction::ANSWER_NPC, npc));
    GameCanvas::gI().menu->startAt(std::move(entries));
}

void GameScr::doSetOnScreenSkill(const Ref<SkillTemplate>& skillTemplate) {
    startSlotMenu(skillTemplate, onScreenSkill, ScreenAction::SET_SCREEN_SKILL,
                  [](int slot) { return text::concat(mResources::into_place, slot + 1); });
}

void GameScr::doSetKeySkill(const Ref<SkillTemplate>& skillTemplate) {
    startSlotMenu(skillTemplate, keySkill, ScreenAction::SET_KEY_SKILL,
                  [](int slot) { return mResources::key_skill_qwerty[slot]; });
}

void GameScr::startYesNoPopUp(const std::string& text, Ref<Command> cmdYes, Ref<Command> cmdNo) {
    // Replaces an invitation still on show, which is then gone without an answer.
    popUpYesNo = makeRef<PopUpYesNo>();
    popUpYesNo->setPopUp(text, std::move(cmdYes), std::move(cmdNo));
}

void GameScr::clanInvite(const std::string& text, int clanID, int code) {
    // Both buttons carry the same clan id and code, because a refusal has to name the invitation
    // just as an acceptance does.
    const ClanObject invitation{clanID, code};
    startYesNoPopUp(text, makeRef<Command>(mResources::YES, ScreenAction::ACCEPT_CLAN, invitation),
                    makeRef<Command>(mResources::NO, ScreenAction::REFUSE_CLAN, invitation));
}

void GameScr::giaodich(int playerID) {
    // A request from someone not found on the map is dropped without a pop-up or a reply.
    if (const Ref<Char> other = findCharInMap(playerID))
        startYesNoPopUp(text::concat(other->cName, mResources::want_to_trade),
                        makeRef<Command>(mResources::YES, ScreenAction::ACCEPT_TRADE, other),
                        makeRef<Command>(mResources::NO, ScreenAction::DISMISS_INVITATION, other));
}

} // namespace kav
