/*
 * Applies revenge, challenge and fight-mode messages to the characters and to the own focus. The
 * revenge handlers store killCharId, which the hostility rules read, and put the enemy in focus. A
 * challenge only opens a question whose commands carry the challenger. A change of fight mode is
 * stored first and then used to drop any focus that no longer suits the fight.
 */
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Cout.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/combat/CombatMessages.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/ScreenActions.h"

namespace kav {

namespace {

constexpr int TOURNAMENT_MAP = 130;

void focusOnEnemy(Char& me, const Ref<Char>& enemy) {
    me.dropFocus();
    me.charFocus = enemy;
    // Marked as manual so that the automatic search does not replace the enemy while it is in
    // view.
    Char::shared().isManualFocus = true;
}

void onRevengeOnMe(Message& message) {
    const auto avenger = GameScr::gI().findCharInMap(message.reader().readInt());
    if (!avenger)
        return;
    const auto me = Char::myCharz();
    avenger->killCharId = me->charID;
    focusOnEnemy(*me, avenger);
    GameScr::gI().info1->addInfo(text::concat(avenger->cName, mResources::CUU_SAT));
}

void onMyRevenge(Message& message) {
    const auto me = Char::myCharz();
    // Kept even if that character is not on the map; the focus is then left empty.
    me->killCharId = message.reader().readInt();
    focusOnEnemy(*me, GameScr::gI().findCharInMap(me->killCharId));
}

void onRevengeOver(Message& message) {
    const int id = message.reader().readInt();
    if (const auto c = Char::withId(id))
        c->killCharId = Char::NOBODY;
    else
        Cout::println(text::concat("Loi CLEAR_CUU_SAT ", id));
}

void onChallenge(Message& message) {
    myReader& reader = message.reader();
    GameScr& screen = GameScr::gI();
    const int mode = reader.readByte();
    const auto challenger = screen.findCharInMap(reader.readInt());
    // Read only to get past it, as the question follows.
    reader.readInt();
    const std::string question = reader.readUTF();
    if (!challenger || (mode != Char::PK_THIDAU && mode != Char::PK_LUYENTAP))
        return;
    const int accept = mode == Char::PK_THIDAU ? ScreenAction::ACCEPT_DUEL : ScreenAction::ACCEPT_CLAN_DUEL;
    screen.startYesNoPopUp(question, makeRef<Command>(mResources::OK, accept, challenger),
                           makeRef<Command>(mResources::CLOSE, ScreenAction::DISMISS_INVITATION, challenger));
}

// The character focus is left alone, since it may be the opponent.
void keepOnlyFightFocus(Char& me, bool keepsMonster) {
    if (!keepsMonster)
        me.mobFocus = nullptr;
    me.npcFocus = nullptr;
    me.itemFocus = nullptr;
}

void onPkMode(Message& message) {
    GameScr& screen = GameScr::gI();
    const auto me = Char::myCharz();
    const auto c = Char::withId(message.reader().readInt());
    const int mode = message.reader().readByte();
    if (TileMap::gI().mapID == TOURNAMENT_MAP)
        screen.starVS();
    // Stored before the checks below, because isMeCanAttackMob and isRival read the own
    // character's mode.
    if (c)
        c->cTypePk = mode;
    if (c == me) {
        if (screen.isVS() && mode != Char::PK_NORMAL)
            screen.starVS();
        keepOnlyFightFocus(*me, screen.isMeCanAttackMob(me->mobFocus));
    } else if (c && c->isAttacPlayerStatus()) {
        me->charFocus = c;
    }
    // Two characters in PK_NORMAL are no rivals, though their modes are equal.
    const auto isRival = [&](const Char& other) {
        return other.cTypePk != Char::PK_NORMAL && other.cTypePk == me->cTypePk;
    };
    if (screen.vCharInMap.find(isRival))
        keepOnlyFightFocus(*me, me->mobFocus && me->mobFocus->isMobMe);
}

} // namespace

void registerFocusMessages(Controller& controller) {
    controller.on(Cmd::ADD_CUU_SAT, onRevengeOnMe);
    controller.on(Cmd::ME_CUU_SAT, onMyRevenge);
    controller.on(Cmd::CLEAR_CUU_SAT, onRevengeOver);
    controller.on(Cmd::PLAYER_VS_PLAYER, onChallenge);
    controller.onSubCommand(Cmd::UPDATE_TYPE_PK, onPkMode);
}

} // namespace kav
