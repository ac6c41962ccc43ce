/*
 * Decides which currency an item is bought with, and passes a jump to another player and a line of
 * world chat on to the server.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/panel/PanelPrompt.h"
#include "client/ui/panel/Shop.h"
#include "client/world/character/Char.h"
#include "client/world/items/Item.h"

namespace kav {
namespace {

constexpr int WORLD_CHAT_PRICE = 5;

} // namespace

// The order decides when an item has several prices: one with both a coin and a gold price counts
// as GOLD. A special price comes first only if isBuySpec is set, and otherwise last; -1 means no
// price at all.
int ModFunc::typeBuyItem(const Ref<Item>& item) {
    if (!item)
        return -1;
    if (item->isBuySpec && item->buySpec > 0)
        return Shop::SPECIAL;
    if (item->buyCoin > 0)
        return Shop::GOLD;
    if (item->buyGold > 0)
        return Shop::GEMS;
    return item->buySpec > 0 ? Shop::SPECIAL : -1;
}

void ModFunc::TeleportToPlayer(int charId) {
    Service::gI().gotoPlayer(charId);
}

void ModFunc::DoChatGlobal() {
    auto& canvas = GameCanvas::gI();
    canvas.endDlg();
    // This only compares the balance, so 5 is enough and 4 brings up the dialog.
    if (Char::myCharz()->checkLuong() < WORLD_CHAT_PRICE) {
        canvas.startOKDlg(mResources::not_enough_luong_world_channel);
        return;
    }
    canvas.panel->prompt().ask({mResources::world_channel_5_luong, mResources::CHAT},
                               [](const std::string& line) { Service::gI().chatGlobal(line); });
}

} // namespace kav
