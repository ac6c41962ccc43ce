#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace kav {

class Char;
class Item;
class Mob;

/// Builds every request and queues it on a session. A value is cut to the width of its field on the wire.
class Service {
public:
    static Service& gI();

    /// A resource download has had to use the main session; from then on the secondary one's troubles are ignored.
    bool reciveFromMainSession = false;

    // Handshake
    void setClientType();
    void setClientType2();
    void androidPack();
    void androidPack2();
    void sendCheckController();
    void sendCheckMap();

    // Login and account
    void login(std::string_view username, std::string_view pass, std::string_view version, int type);
    void login2(std::string_view user);
    /// A guest named in `usernameAo` becomes the new account.
    void requestRegister(std::string_view username, std::string_view pass, std::string_view usernameAo);
    void charInfo(std::string_view username, std::string_view password);
    void createChar(std::string_view name, int gender, int hair);
    void finishUpdate(int playerID);
    void finishUpdate();
    void clientOk();
    void changeName(std::string_view name, int id);
    void activeAccProtect(int pass);
    void openLockAccProtect(int pass2);
    void clearAccProtect(int pass);
    void setLockInventory(int pass);
    void sendCardInfo(std::string_view NAP, std::string_view PIN);
    void sendDelAcc();

    // Game data and resources
    static constexpr int RESOURCES_START = 1;
    static constexpr int RESOURCES_SEND = 2;
    static constexpr int RESOURCES_DONE = 3;
    void updateData();
    void updateMap();
    void updateSkill();
    void updateItem();
    void getResource(int action);
    void imageSource(const Table<std::string>& vID);
    /// Reopens a lost main connection first.
    void requestIcon(int id);
    void getBgTemplate(int id);
    void getEffData(int id);
    void getImgByName(std::string_view nameImg);
    void requestModTemplate(int modTemplateId);
    void requestMaptemplate(int maptemplateId);
    void requestBagImage(int ID);
    void sendServerData(int action, int id, const std::optional<Bytes>& data);

    // Map and movement
    /// Reports the own character's position if it has changed, and charges the mana of a flight.
    void charMove();
    void requestChangeMap();
    void getMapOffline();
    void finishLoadMap();
    void requestChangeZone(int zoneId);
    void openUIZone();
    void requestMapSelect(int selected);
    void transportNow();
    void gotoPlayer(int id);
    void checkMMove(int second);
    void returnTownFromDead();
    void wakeUpFromDead();
    void magicTree(int type);
    void getMagicTree(int action);
    void requestPean();

    // Items, shop and consignment
    /// An `index` of -1 names the item by its template. The dead use nothing.
    void useItem(int type, int where, int index, int template_);
    void getItem(int type, int id);
    void pickItem(int itemMapId);
    void saleItem(int action, int type, int id);
    void buyItem(int type, int id, int quantity);
    void combine(int action, const MyVector<Item>& id = {});
    void crystalCollectLock(const Table<Ref<Item>>& items);
    void kigui(int action, int itemId, int moneyType, int money, int quaintly);

    // Skills and combat
    void selectSkill(int skillTemplateId);
    /// `type` is 1 when a monster is in focus and 2 when a character is; 0 sends nothing.
    void sendPlayerAttack(const MyVector<Mob>& vMob, const MyVector<Char>& vChar, int type);
    void skill_not_focus(int status);
    void new_skill_not_focus(int idTemplateSkill, int dir, int x, int y);
    void speacialSkill(int index);
    /// One skill template id, or -1, for each slot of the on-screen bar.
    void changeOnKeyScr(const Table<int>& skill);
    void upPotential(bool forPet, int typePotential, int num);
    void upPotential(int typePotential, int64_t num);
    void player_vs_player(int action, int type, int playerId);
    void sendThachDau(int id);
    void getFlag(int action, int flagType);
    void funsion(int type);
    void mobCapcha(char32_t ch);

    // Clan
    void getClan(int action, int id, std::string_view text);
    void searchClan(std::string_view text);
    void joinClan(int id, int action);
    void clanMember(int id);
    void clanMessage(int type, std::string_view text, int clanID);
    void clanDonate(int id);
    void leaveClan();
    void clanRemote(int id, int role);
    void clanInvite(int action, int playerID, int clanID, int code);
    void clanImage(int id);

    // Trade
    void giaodich(int action, int playerID, int index, int num);
    void acceptInviteTrade(int playerMapId);
    void cancelInviteTrade();

    // Friends, party, chat and players
    void friend_(int action, int playerId);
    void addFriend(std::string_view name);
    void enemy(int b, int charID);
    void acceptPleaseParty(std::string_view str);
    void addPartyAccept(int charId);
    void addPartyCancel(int charId);
    void chat(std::string_view text);
    void chatPlayer(std::string_view text, int id);
    void chatGlobal(std::string_view text);
    void getPlayerMenu(int playerID);
    void messagePlayerMenu(int charId);
    void playerMenuAction(int charId, int select);

    // Pets
    void petInfo();
    void petStatus(int status);
    void PetInfo2();
    void pet2Status(int status);

    // NPC menus, dialogs and side screens
    void openMenu(int npcId);
    void confirmMenu(int npcID, int select);
    void menu(int npcId, int menuId, int optionId);
    void menuId(int menuId);
    void textBoxId(int menuId, std::string_view str);
    /// The texts of the form's fields, in order.
    void sendClientInput(const Table<std::string>& texts);
    void updateCaption(int gender);
    void sendTop(std::string_view topName, int selected);
    void getArchivemnt(int index);
    void SendCrackBall(int type, int soluong);
    void SendRada(int i, int id = -1);
};

} // namespace kav
