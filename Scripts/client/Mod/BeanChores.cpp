/*
 * Carries out the chores that concern beans: asking the clan for them, giving them, feeding the
 * pet and harvesting the magic tree. Each method checks its setting in `ModFunc` first and then
 * its own timer, so a chore that is switched off does not touch its timer.
 */
#include "client/Mod/Chores.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Play.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/MagicTree.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int MAGIC_TREE_NPC = 4;
constexpr int BEANS_KEPT_IN_BOX = 20;
constexpr int BEANS_KEPT_IN_BAG = 10;

bool isBean(const Ref<Item>& item) {
    return item && item->template_->type == Item::TYPE_DAUTHAN;
}

int64_t beansInBox(const Char& me) {
    int64_t count = 0;
    for (const auto& item : me.arrItemBox)
        count += isBean(item) ? item->quantity : 0;
    return count;
}

// Stamina is low at a fifth or less, HP and MP only below a fifth: of 1000, a stamina of 200 needs
// a bean and an HP of 200 does not.
bool needsBean(const Char& pet) {
    return pet.cStamina <= pet.cMaxStamina / 5 || pet.cHP < pet.cHPFull * 20 / 100 || pet.cMP < pet.cMPFull * 20 / 100;
}

} // namespace

void Chores::askClanForBeans() {
    if (ModFunc::GI().xindau && askBeans_.take(30'000))
        Service::gI().clanMessage(ClanMessage::PEA_REQUEST, "", -1);
}

void Chores::giveBeansToClan() {
    if (!ModFunc::GI().chodau || !giveBeans_.take(500))
        return;
    // Picks a request that takes donations, is not yet full and was not made by the player.
    const auto request = ClanMessage::shared().vMessage.find([](const ClanMessage& message) {
        return message.maxCap != 0 && message.recieve != message.maxCap && message.playerName != Char::myCharz()->cName;
    });
    if (request)
        Service::gI().clanDonate(request->id);
}

void Chores::askForPet() {
    const auto& hub = ModFunc::GI();
    if ((hub.showInfoMe || hub.isPeanPet) && petInfo_.take(3001))
        Service::gI().petInfo();
}

void Chores::feedPet() {
    if (!ModFunc::GI().isPeanPet || !feedPet_.isDue(3000))
        return;
    const auto pet = Char::shared().myPet;
    if (pet && !pet->isDie && pet->cHP > 0 && needsBean(*pet)) {
        GameScr::gI().doUseHP();
        // Restarted only after a bean was asked for, so checks that find the pet well do not delay
        // the next meal.
        feedPet_.restart();
    }
}

void Chores::harvestBeans() {
    if (!ModFunc::GI().thudau || !harvest_.take(500) || !TileMap::gI().isHomeMap())
        return;
    const auto& screen = GameScr::gI();
    const auto me = Char::myCharz();
    if (!screen.magicTree || me->arrItemBox.empty())
        return;

    auto& service = Service::gI();
    const int tick = GameCanvas::gI().gameTick;
    // Counted once, before any slot is sent, so the loop moves every bean stack in the bag or
    // none. It runs only when a harvest check falls on a tick divisible by 200.
    const bool hasRoomInBox = beansInBox(*me) < BEANS_KEPT_IN_BOX;
    for (int slot = 0; hasRoomInBox && tick % 200 == 0 && slot < me->arrItemBag.size(); ++slot) {
        if (isBean(me->arrItemBag[slot]))
            service.getItem(Panel::BAG_BOX, slot);
    }
    const bool isBagShort = screen.magicTree->currPeas >= 1 && screen.hpPotion < BEANS_KEPT_IN_BAG;
    // Picks either because the bag holds fewer than 10 and the tree has a bean ready, or, on ticks
    // divisible by 100, because the box holds fewer than 20.
    if (isBagShort || (hasRoomInBox && tick % 100 == 0)) {
        service.openMenu(MAGIC_TREE_NPC);
        service.confirmMenu(MAGIC_TREE_NPC, 0);
    }
}

} // namespace kav
