/*
 * Builds the requests for clans, friends, enemies, parties and chat. Each method sends one message
 * and keeps no state of its own. Where an action or type byte leads, it selects the fields after
 * it, and parameters that the action has no use for are dropped.
 */
#include "client/net/Service.h"

#include "client/net/RequestBuilder.h"

namespace kav {

void Service::getClan(int action, int id, std::string_view text) {
    enum { CREATE = 2, CHANGE = 4 };
    RequestBuilder request(Cmd::CLAN_CREATE_INFO);
    request.i8(action);
    // Other actions ignore `id` and `text` and send one byte.
    if (action == CREATE || action == CHANGE)
        request.i8(id).utf(text);
    request.send();
}

void Service::searchClan(std::string_view text) {
    RequestBuilder(Cmd::CLAN_SEARCH).utf(text).send();
}

void Service::joinClan(int id, int action) {
    RequestBuilder(Cmd::CLAN_JOIN).i32(id).i8(action).send();
}

void Service::clanMember(int id) {
    RequestBuilder(Cmd::CLAN_MEMBER).i32(id).send();
}

// A type other than the two named here sends its byte alone. `clanID` matters just for a request
// to join, where it precedes the text.
void Service::clanMessage(int type, std::string_view text, int clanID) {
    enum { CHAT = 0, ASK_TO_JOIN = 2 };
    RequestBuilder request(Cmd::CLAN_MESSAGE);
    request.i8(type);
    if (type == CHAT)
        request.utf(text);
    else if (type == ASK_TO_JOIN)
        request.i32(clanID).utf(text);
    request.send();
}

void Service::clanDonate(int id) {
    RequestBuilder(Cmd::CLAN_DONATE).i32(id).send();
}

void Service::leaveClan() {
    RequestBuilder(Cmd::CLAN_LEAVE).send();
}

void Service::clanRemote(int id, int role) {
    RequestBuilder(Cmd::CLAN_REMOTE).i32(id).i8(role).send();
}

void Service::clanInvite(int action, int playerID, int clanID, int code) {
    enum { ACCEPT = 1, REFUSE = 2 };
    RequestBuilder request(Cmd::CLAN_INVITE);
    request.i8(action);
    // An answer names the clan and returns the code, while any other action names a player
    // instead. Accepting for clan 12 with code 345 sends 1, 12, 345.
    if (action == ACCEPT || action == REFUSE)
        request.i32(clanID).i32(code);
    else
        request.i32(playerID);
    request.send();
}

void Service::clanImage(int id) {
    RequestBuilder(Cmd::CLAN_IMAGE).i8(id).send();
}

// The underscore keeps the name clear of the C++ keyword. A `playerId` of -1 means no player and
// is left off.
void Service::friend_(int action, int playerId) {
    RequestBuilder request(Cmd::FRIEND);
    request.i8(action);
    if (playerId != -1)
        request.i32(playerId);
    request.send();
}

void Service::addFriend(std::string_view name) {
    RequestBuilder(Cmd::FRIEND_INVITE).utf(name).send();
}

void Service::enemy(int b, int charID) {
    enum { REVENGE = 1, REMOVE = 2 };
    RequestBuilder request(Cmd::ENEMY_LIST);
    request.i8(b);
    // Any other value, such as 0, goes out without a character id.
    if (b == REVENGE || b == REMOVE)
        request.i32(charID);
    request.send();
}

void Service::acceptPleaseParty(std::string_view str) {
    RequestBuilder(Cmd::ACCEPT_PLEASE_PARTY).utf(str).send();
}

void Service::addPartyAccept(int charId) {
    RequestBuilder(Cmd::PARTY_ACCEPT).i32(charId).send();
}

void Service::addPartyCancel(int charId) {
    RequestBuilder(Cmd::PARTY_CANCEL).i32(charId).send();
}

void Service::chat(std::string_view text) {
    RequestBuilder(Cmd::CHAT_MAP).utf(text).send();
}

// The recipient goes before the text, though the parameters have it last.
void Service::chatPlayer(std::string_view text, int id) {
    RequestBuilder(Cmd::CHAT_PLAYER).i32(id).utf(text).send();
}

void Service::chatGlobal(std::string_view text) {
    RequestBuilder(Cmd::CHAT_THEGIOI_CLIENT).utf(text).send();
}

void Service::getPlayerMenu(int playerID) {
    RequestBuilder(Cmd::PLAYER_MENU).i32(playerID).send();
}

// Carries the same payload as `getPlayerMenu`, but under a sub-command, so the two are separate
// requests to the server.
void Service::messagePlayerMenu(int charId) {
    RequestBuilder(Cmd::SUB_COMMAND, Cmd::GET_PLAYER_MENU).i32(charId).send();
}

void Service::playerMenuAction(int charId, int select) {
    RequestBuilder(Cmd::SUB_COMMAND, Cmd::PLAYER_MENU_ACTION).i32(charId).i16(select).send();
}

} // namespace kav
