/*
 * Carries out the actions that menu entries, buttons and pop-ups bring to the game screen. An id
 * and its parameter go to ModFunc first and then through three switches: navigation, dealings with
 * other players, and play. A switch without a case for the id does nothing, so the id passes on
 * harmlessly to the next. Most cases end in a request through Service, and the parameter must hold
 * the type that the matching menu builder put in, such as a Char, a ClanObject or a SkillSlot.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/login/ServerScr.h"
#include "client/net/Service.h"
#include "client/ui/ActionParam.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/data/Skill.h"
#include "client/world/effects/Effect2.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/ScreenActions.h"

namespace kav {
namespace {

using namespace ScreenAction;

// The first argument of the requests for a duel, a trade and a clan invitation.
constexpr int ASK = 0;
constexpr int ACCEPT = 1;
constexpr int REFUSE = 2;

constexpr int ADD_TO_FRIENDS = 1;
constexpr int PET_FUSES_FOR_GOOD = 5;

/// Whom an entry of the player menu is about; null once that character has left the map.
Ref<Char> addresseeOf(const ActionParam& p) {
    // The character is looked up again by id because it may have left the map while the menu was
    // open. An entry without a character falls back to the one in focus.
    const Ref<Char> named = p.refOrNull<Char>();
    return named ? GameScr::gI().findCharInMap(named->charID) : Char::myCharz()->charFocus.lock();
}

// Sends the one request that belongs to the id; performSocial has already made sure that the
// character is there.
void performOnPlayer(int idAction, const Char& other) {
    Service& service = Service::gI();
    switch (idAction) {
    case ASK_DUEL:
        InfoDlg::gI().showWait();
        return service.player_vs_player(ASK, Char::PK_THIDAU, other.charID);
    case ASK_CLAN_DUEL:
        return service.player_vs_player(ASK, Char::PK_LUYENTAP, other.charID);
    case END_CLAN_DUEL:
        return service.player_vs_player(REFUSE, Char::PK_LUYENTAP, other.charID);
    case ADD_FRIEND:
        return service.friend_(ADD_TO_FRIENDS, other.charID);
    case ASK_TRADE:
        return service.giaodich(ASK, other.charID, -1, -1);
    case INVITE_TO_CLAN:
        return service.clanInvite(ASK, other.charID, -1, -1);
    case SERVER_PLAYER_ENTRY:
        InfoDlg::gI().showWait();
        // The chosen entry is read from the character and not from the parameter, so menuSelect
        // must be set before this action runs.
        return service.playerMenuAction(other.charID, other.menuSelect);
    }
}

// The type of the parameter decides the kind of answer: a ClanObject is a clan invitation, a Char
// is a trade or a duel. Refusals are sent for clans only; declining a trade comes in as
// DISMISS_INVITATION, which just clears the pop-up.
void answerInvitation(GameScr& screen, int idAction, const ActionParam& p) {
    Service& service = Service::gI();
    GameCanvas::gI().endDlg();
    if (p.is<ClanObject>()) {
        // An answer names the clan and the invitation's code and leaves the player id at -1, the
        // reverse of the request in performOnPlayer.
        const ClanObject invitation = p.as<ClanObject>();
        service.clanInvite(idAction == ACCEPT_CLAN ? ACCEPT : REFUSE, -1, invitation.clanID, invitation.code);
    } else if (const Ref<Char> inviter = p.refOrNull<Char>()) {
        if (idAction == ACCEPT_TRADE)
            service.giaodich(ACCEPT, inviter->charID, -1, -1);
        else
            service.player_vs_player(ACCEPT, idAction == ACCEPT_DUEL ? Char::PK_THIDAU : Char::PK_LUYENTAP,
                                     inviter->charID);
        // An accepted duel is followed by the own position; an accepted clan duel is not.
        if (idAction == ACCEPT_DUEL)
            service.charMove();
    }
    // Done on each path, so that an answered invitation can't be answered a second time.
    screen.popUpYesNo = nullptr;
}

void openPlayerMenu(GameScr& screen) {
    const Ref<Char> other = Char::myCharz()->charFocus;
    if (!other)
        return;
    InfoDlg::gI().showWait();
    // Empties the panel's player menu and fills in the local entries, so it has to run before the
    // panel is shown.
    screen.playerMenu();
    const Ref<Panel> panel = GameCanvas::gI().panel;
    panel->setTypePlayerMenu(other);
    panel->show();
    Service::gI().getPlayerMenu(other->charID);
    Service::gI().messagePlayerMenu(other->charID);
}

// The effect lists are emptied even when there is no NPC. An idItem of -1 marks an NPC that gets
// the chosen row as its answer; other values name an item on the ground, where row 0 picks it up
// and the other rows do nothing.
void answerNpc(const Ref<Npc>& npc) {
    Effect2::shared().vEffect2Outside.removeAllElements();
    Effect2::shared().vEffect2.removeAllElements();
    if (!npc)
        return;
    // All entries from createMenu carry the same id and NPC, so the answer can only be told by the
    // row selected in the menu.
    const int row = GameCanvas::gI().menu->menuSelectedItem;
    if (npc->idItem == -1)
        Service::gI().confirmMenu(npc->template_->npcTemplateId, row);
    else if (row == 0)
        Service::gI().pickItem(npc->idItem);
}

// Choosing the current zone only shows a notice; no request is sent and no wait dialog opens.
void changeZone(GameScr& screen) {
    if (screen.indexSelect == TileMap::gI().zoneID)
        return screen.info1->addInfo(mResources::ZONE_HERE);
    Service::gI().requestChangeZone(screen.indexSelect);
    InfoDlg::gI().showWait();
}

// Clearing comes first so that a skill sits in one slot at most. Putting A into slot 2 of [A, B,
// C] gives [empty, B, A]: C is dropped, not swapped. In the other order the new slot would be
// wiped as well.
void placeSkill(GameScr::SkillBar& bar, const SkillSlot& choice) {
    std::replace(bar.begin(), bar.end(), choice.skill, Ref<Skill>());
    bar[choice.slot] = choice.skill;
}

void showServerPicker() {
    GameCanvas& canvas = GameCanvas::gI();
    // Created on first use and then kept for later visits.
    if (!canvas.serverScr)
        canvas.serverScr = makeRef<ServerScr>();
    canvas.serverScr->switchToMe();
    canvas.endDlg();
}

void performSocial(GameScr& screen, int idAction, const ActionParam& p) {
    switch (idAction) {
    case ASK_DUEL:
    case ASK_CLAN_DUEL:
    case END_CLAN_DUEL:
        // The dialog closes even if the character has left the map and no request follows.
        GameCanvas::gI().endDlg();
        [[fallthrough]];
    case ADD_FRIEND:
    case ASK_TRADE:
    case INVITE_TO_CLAN:
    case SERVER_PLAYER_ENTRY:
        if (const Ref<Char> other = addresseeOf(p))
            performOnPlayer(idAction, *other);
        return;
    case ACCEPT_DUEL:
    case ACCEPT_CLAN_DUEL:
    case ACCEPT_TRADE:
    case ACCEPT_CLAN:
    case REFUSE_CLAN:
        return answerInvitation(screen, idAction, p);
    case DISMISS_INVITATION:
        screen.popUpYesNo = nullptr;
        return;
    case PLAYER_MENU:
        return openPlayerMenu(screen);
    case LIST_CLANS:
        return Service::gI().getClan(1, -1, "");
    }
}

void performPlay(GameScr& screen, int idAction, const ActionParam& p) {
    GameCanvas& canvas = GameCanvas::gI();
    switch (idAction) {
    case FIRE:
        // Both key states are cleared after the shot, so the key that triggered it isn't handled
        // again as a fresh press.
        screen.doFire(false, true);
        canvas.clearKeyHold();
        return canvas.clearKeyPressed();
    case NEXT_TARGET:
        return Char::myCharz()->findNextFocusByKey();
    case USE_SELECTED_SKILL:
        screen.doUseSkill(screen.shownSkills()[screen.selectedIndexSkill], false);
        screen.center = nullptr;
        return;
    case USE_SKILL:
        return screen.doUseSkill(p.asRef<Skill>(), true);
    // Each bar is saved by its own call, right after the change; the other bar stays untouched.
    case SET_SCREEN_SKILL:
        placeSkill(screen.onScreenSkill, p.as<SkillSlot>());
        return screen.saveonScreenSkillToRMS();
    case SET_KEY_SKILL:
        placeSkill(screen.keySkill, p.as<SkillSlot>());
        return screen.saveKeySkillToRMS();
    case ANSWER_NPC:
        return answerNpc(p.refOrNull<Npc>());
    case CHANGE_ZONE:
        return changeZone(screen);
    case RETURN_TO_TOWN:
        return Service::gI().returnTownFromDead();
    case REVIVE:
        return Service::gI().wakeUpFromDead();
    case FUSE_WITH_PET:
        Service::gI().petStatus(PET_FUSES_FOR_GOOD);
        return canvas.endDlg();
    case FUSE_WITH_PET2:
        Service::gI().pet2Status(PET_FUSES_FOR_GOOD);
        return canvas.endDlg();
    }
}

void performNavigation(GameScr& screen, int idAction) {
    GameCanvas& canvas = GameCanvas::gI();
    switch (idAction) {
    case CLOSE_DIALOG:
    case CANCEL_DIALOG:
    case CLOSE_CLAN_DIALOG:
        return canvas.endDlg();
    case CLOSE_MENU:
    case CANCEL_MENU:
        canvas.menu->showMenu = false;
        return;
    case MAIN_MENU:
    case OPEN_PANEL:
        return screen.actMenu();
    case HIDE_PANEL:
        return canvas.panel->hide();
    case DEATH_MENU:
        return screen.actDead();
    case PICK_SERVER:
        return showServerPicker();
    case CLOSE_AND_QUIT:
        canvas.endDlg();
        [[fallthrough]];
    case QUIT:
        return GameMidlet::exit();
    }
}

} // namespace

// The three switches run whatever ModFunc did with the id. An id that is listed in two of them
// would be carried out twice.
void GameScr::actionPerform(int idAction, const ActionParam& p) {
    ModFunc::GI().perform(idAction, p);
    performNavigation(*this, idAction);
    performSocial(*this, idAction, p);
    performPlay(*this, idAction, p);
}

} // namespace kav
