/*
 * Builds the requests for movement, maps, combat, skills, pets and NPC menus. Many methods just
 * pack their arguments, but two do more. `charMove` compares the character's position with the one
 * last sent, charges for flight and reports the difference, so it can be called repeatedly without
 * repeating itself. `sendPlayerAttack` picks one of three message layouts by which target lists
 * are filled, then adds the facing direction as the last byte.
 */
#include "client/net/Service.h"

#include "client/net/Controller.h"
#include "client/net/RequestBuilder.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

// These two are values of the `type` parameter of `sendPlayerAttack`. They choose the command when
// mobs and characters are hit together.
constexpr int MOB_IN_FOCUS = 1;
constexpr int CHAR_IN_FOCUS = 2;

// A report is due when either coordinate differs from the last one sent. It is held back during
// map changes, paused reading and teleports, and while y is below 1; the difference remains, so a
// later call can still report it.
bool hasMoveToReport(const Char& me) {
    const bool hasMoved = me.cx != me.cxSend || me.cy != me.cySend;
    const bool isInTransit =
        Char::shared().ischangingMap || Controller::gI().isStopReadMessage || me.isTeleport || me.telePortSkill;
    return hasMoved && !isInTransit && me.cy >= 1;
}

// Each report from the air costs a hundredth of `cMPGoc`, or twice that when `isMonkey` is 1, and
// MP stops at 0. With `cMPGoc` at 2000 the cost is 20 or 40, so 15 MP drops to 0. A mount makes
// the flight free, but the MP display fields are set either way.
void chargeFlight(Char& me) {
    if (!me.mount.isHaveMount)
        me.cMP = std::max<int64_t>(me.cMP - me.cMPGoc / 100 * (me.isMonkey == 1 ? 2 : 1), 0);
    auto& screen = GameScr::gI();
    screen.isInjureMp = true;
    screen.twMp = 0;
}

// A mob flagged `isMobMe` is written as the marker -1 and a 32-bit id, any other as a one-byte id.
// Mob 5 followed by a flagged mob 1234 gives 5, -1, 1234. No count is written; the caller's facing
// byte ends the list.
RequestBuilder attackOnMobs(const MyVector<Mob>& mobs) {
    RequestBuilder request(Cmd::PLAYER_ATTACK_NPC);
    for (const Ref<Mob> mob : mobs) {
        if (mob->isMobMe)
            request.i8(-1).i32(mob->mobId);
        else
            request.i8(mob->mobId);
    }
    return request;
}

RequestBuilder attackOnChars(const MyVector<Char>& chars) {
    RequestBuilder request(Cmd::PLAYER_ATTACK_PLAYER);
    for (const Ref<Char> target : chars)
        request.i32(target->charID);
    return request;
}

// The mob count marks where the one-byte mob ids stop and the 32-bit character ids begin. The
// characters have no count of their own. A null character is written as -1, which keeps its place
// in the list.
RequestBuilder attackOnBoth(const MyVector<Mob>& mobs, const MyVector<Char>& chars, int type) {
    RequestBuilder request(type == MOB_IN_FOCUS ? Cmd::PLAYER_ATTACK_N_P : Cmd::PLAYER_ATTACK_P_N);
    request.i8(mobs.size());
    for (const Ref<Mob> mob : mobs)
        request.i8(mob->mobId);
    for (const Ref<Char> target : chars)
        request.i32(target ? target->charID : -1);
    return request;
}

} // namespace

void Service::charMove() {
    const Ref<Char> me = Char::myCharz();
    if (!hasMoveToReport(*me))
        return;
    // Has to be worked out before `cySend` is overwritten below, or it would be false every time.
    const bool hasNewY = me->cy != me->cySend;
    // From here on the position counts as sent, so the next call stays silent until the character
    // moves again.
    me->cxSend = me->cx;
    me->cySend = me->cy;
    me->cdirSend = me->cdir;
    me->cactFirst = me->statusMe;

    // Tile type 0 is taken as air. A character that cannot fly, such as one in a jump, is still
    // reported as airborne but pays no MP.
    const bool isInAir = TileMap::gI().tileTypeAtPixel(me->cx, me->cy) == 0;
    if (isInAir && me->canFly)
        chargeFlight(*me);

    RequestBuilder request(Cmd::PLAYER_MOVE);
    request.i8(isInAir).i16(me->cx);
    // An unchanged y is left out to shorten the message. On the ground, going from (100, 200) to
    // (112, 200) sends 0, 112; going to (112, 190) sends 0, 112, 190.
    if (hasNewY)
        request.i16(me->cy);
    request.send();
    ++GameScr::gI().tickMove;
}

void Service::requestChangeMap() {
    RequestBuilder(Cmd::MAP_CHANGE).send();
}

void Service::getMapOffline() {
    RequestBuilder(Cmd::MAP_OFFLINE).send();
}

void Service::finishLoadMap() {
    RequestBuilder(Cmd::FINISH_LOADMAP).send();
}

void Service::requestChangeZone(int zoneId) {
    RequestBuilder(Cmd::ZONE_CHANGE).i8(zoneId).send();
}

void Service::openUIZone() {
    RequestBuilder(Cmd::OPEN_UI_ZONE).send();
}

void Service::requestMapSelect(int selected) {
    RequestBuilder(Cmd::MAP_TRASPORT).i8(selected).send();
}

void Service::transportNow() {
    RequestBuilder(Cmd::TRANSPORT).send();
}

void Service::gotoPlayer(int id) {
    RequestBuilder(Cmd::GOTO_PLAYER).i32(id).send();
}

void Service::checkMMove(int second) {
    RequestBuilder(Cmd::CHECK_MOVE).i32(second).send();
}

void Service::returnTownFromDead() {
    RequestBuilder(Cmd::ME_BACK).send();
}

void Service::wakeUpFromDead() {
    RequestBuilder(Cmd::ME_LIVE).send();
}

void Service::magicTree(int type) {
    RequestBuilder(Cmd::MAGIC_TREE).i8(type).send();
}

// An alias: `action` becomes the type byte of the same command.
void Service::getMagicTree(int action) {
    magicTree(action);
}

void Service::requestPean() {
    RequestBuilder(Cmd::REQUEST_PEAN).send();
}

void Service::selectSkill(int skillTemplateId) {
    RequestBuilder(Cmd::SKILL_SELECT).i16(skillTemplateId).send();
}

// Sends nothing for type 0 or without targets. With one kind of target any other type will do, but
// with both kinds it has to be 1 or 2, or nothing is sent.
void Service::sendPlayerAttack(const MyVector<Mob>& vMob, const MyVector<Char>& vChar, int type) {
    if (type == 0 || (vMob.empty() && vChar.empty()))
        return;
    const int facing = Char::myCharz()->cdir;
    if (vChar.empty())
        attackOnMobs(vMob).i8(facing).send();
    else if (vMob.empty())
        attackOnChars(vChar).i8(facing).send();
    else if (type == MOB_IN_FOCUS || type == CHAR_IN_FOCUS)
        attackOnBoth(vMob, vChar, type).i8(facing).send();
}

void Service::skill_not_focus(int status) {
    RequestBuilder(Cmd::SKILL_NOT_FOCUS).i8(status).send();
}

void Service::new_skill_not_focus(int idTemplateSkill, int dir, int x, int y) {
    // Shares its command with `skill_not_focus`; this status value marks the longer form, which
    // adds the skill, the character's own position, the direction and the target point.
    constexpr int AIMED_AT_POINT = 20;
    const Ref<Char> me = Char::myCharz();
    RequestBuilder request(Cmd::SKILL_NOT_FOCUS);
    request.i8(AIMED_AT_POINT).i8(idTemplateSkill).i16(me->cx).i16(me->cy).i8(dir).i16(x).i16(y).send();
}

void Service::speacialSkill(int index) {
    RequestBuilder(Cmd::SPEACIAL_SKILL).i8(index).send();
}

void Service::changeOnKeyScr(const Table<int>& skill) {
    RequestBuilder request(Cmd::CHANGE_ONSKILL);
    // The loop runs over the on-screen slots, not over `skill`, so `skill` needs at least as many
    // entries as there are slots.
    for (int slot = 0; slot < GameScr::gI().onScreenSkill.size(); ++slot)
        request.i8(skill[slot]);
    request.send();
}

void Service::upPotential(bool forPet, int typePotential, int num) {
    RequestBuilder(Cmd::SUB_COMMAND, forPet ? Cmd::PET_POTENTIAL_UP : Cmd::POTENTIAL_UP)
        .i8(typePotential)
        .i16(num)
        .send();
}

// Narrows to int here and to 16 bits in the overload above, so `num` has to fit the smaller width.
void Service::upPotential(int typePotential, int64_t num) {
    upPotential(false, typePotential, static_cast<int>(num));
}

void Service::player_vs_player(int action, int type, int playerId) {
    RequestBuilder(Cmd::PLAYER_VS_PLAYER).i8(action).i8(type).i32(playerId).send();
}

void Service::sendThachDau(int id) {
    RequestBuilder(Cmd::THACHDAU).i32(id).send();
}

void Service::getFlag(int action, int flagType) {
    constexpr int LIST_FLAGS = 0;
    RequestBuilder request(Cmd::CHANGE_FLAG);
    request.i8(action);
    // Asking for the list needs no flag, so action 0 goes out alone.
    if (action != LIST_FLAGS)
        request.i8(flagType);
    request.send();
}

void Service::funsion(int type) {
    RequestBuilder(Cmd::FUSION).i8(type).send();
}

void Service::mobCapcha(char32_t ch) {
    RequestBuilder(Cmd::MOB_CAPCHA).i8(0).i8(ch).send();
}

void Service::petInfo() {
    RequestBuilder(Cmd::PET_INFO).send();
}

void Service::petStatus(int status) {
    RequestBuilder(Cmd::PET_STATUS).i8(status).send();
}

// Shares its command with `pet2Status`; the first byte tells them apart, 0 for information and 1
// for a new status.
void Service::PetInfo2() {
    RequestBuilder(Cmd::PET2_INFO).i8(0).send();
}

void Service::pet2Status(int status) {
    RequestBuilder(Cmd::PET2_INFO).i8(1).i8(status).send();
}

void Service::openMenu(int npcId) {
    RequestBuilder(Cmd::OPEN_UI_MENU).i16(npcId).send();
}

void Service::confirmMenu(int npcID, int select) {
    RequestBuilder(Cmd::OPEN_UI_CONFIRM).i16(npcID).i8(select).send();
}

// The NPC id gets one byte here, but 16 bits in `openMenu` and `confirmMenu`.
void Service::menu(int npcId, int menuId, int optionId) {
    RequestBuilder(Cmd::MENU).i8(npcId).i8(menuId).i8(optionId).send();
}

void Service::menuId(int menuId) {
    RequestBuilder(Cmd::OPEN_MENU_ID).i16(menuId).send();
}

void Service::textBoxId(int menuId, std::string_view str) {
    RequestBuilder(Cmd::OPEN_TEXT_BOX_ID).i16(menuId).utf(str).send();
}

// The one-byte count lets the texts follow in order, empty ones included, so each keeps its
// position.
void Service::sendClientInput(const Table<std::string>& texts) {
    RequestBuilder request(Cmd::CLIENT_INPUT);
    request.i8(texts.size());
    for (const std::string& text : texts)
        request.utf(text);
    request.send();
}

void Service::updateCaption(int gender) {
    RequestBuilder(Cmd::UPDATE_CAPTION).i8(gender).send();
}

void Service::sendTop(std::string_view topName, int selected) {
    RequestBuilder(Cmd::TOP).utf(topName).i8(selected).send();
}

void Service::getArchivemnt(int index) {
    RequestBuilder(Cmd::ARCHIVEMENT).i8(index).send();
}

void Service::SendCrackBall(int type, int soluong) {
    RequestBuilder(Cmd::LUCKY_ROUND).i8(type).i8(soluong).send();
}

void Service::SendRada(int i, int id) {
    RequestBuilder request(Cmd::RADA_CARD);
    request.i8(i);
    // An id of -1 means that there is none, and the request ends after the first byte.
    if (id != -1)
        request.i16(id);
    request.send();
}

} // namespace kav
