/*
 * Maps single keys to mod actions through one table. A key press is adjusted for Shift, looked up,
 * and its function run; keys without an entry do nothing. Most entries pass straight on to the hub
 * or another feature, while the small helpers above the table cover hops, items, friends and
 * trade.
 */
#include "client/Mod/ModFunc.h"

#include "client/Mod/ModActions.h"
#include "client/Mod/PickMob/PickMob.h"
#include "client/Mod/Play.h"
#include "client/Mod/XMAP/ManualXmap.h"
#include "client/Mod/XMAP/XmapData.h"
#include "client/frame/Input.h"
#include "client/net/Service.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/NewBagUI.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

using ManualXmap::Side;

constexpr int HOP = 100;
constexpr int AUTO_TRAINING_ITEM = 521;

void hop(int dx, int dy) {
    const auto me = Char::myCharz();
    // A negative `dy` goes up, so 'w' hops by -100.
    Play::MoveTo(me->cx + dx, me->cy + dy);
}

void UseItem(int templateId) {
    Play::useFirstOf({templateId}, Play::ITEM_NOT_FOUND);
}

void UseLunket() {
    Play::useFirstOf({Play::EARRING_1, Play::EARRING_2, Play::EARRING_3}, "Bạn không có bông tai");
}

void askForFriends() {
    Service::gI().friend_(0, -1);
    InfoDlg::gI().showWait();
}

void inviteFocusToTrade() {
    // Without a focused character nothing is sent and no notice appears.
    if (const Ref<Char> other = Char::myCharz()->charFocus) {
        Service::gI().giaodich(0, other->charID, -1, -1);
        Play::notify("Đã gửi lời mời giao dịch đến " + other->cName);
    }
}

struct HotKey {
    int key;
    // A plain function pointer, so a lambda in the table must not capture anything.
    void (*run)();
};

// Keys compare exactly, capitals included. 'v' and 'x' are listed in both cases to work in either,
// while 'a' and 'A' do different things. Of two entries with the same key, only the first would
// run.
constexpr HotKey HOT_KEYS[] = {
    {'v', [] { ModFunc::GI().OpenMenuMod(); }},
    {'V', [] { ModFunc::GI().OpenMenuMod(); }},
    {'x', [] { ModFunc::GI().OpenMenu(); }},
    {'X', [] { ModFunc::GI().OpenMenu(); }},
    {'A', [] { ModFunc::GI().perform(ModAction::WEAR_SET_1, {}); }},
    {'Z', [] { ModFunc::GI().perform(ModAction::WEAR_SET_2, {}); }},
    {'z', [] { NewBagUI::GI().OpenBag(); }},
    {'a', [] { hop(-HOP, 0); }},
    {'d', [] { hop(HOP, 0); }},
    {'w', [] { hop(0, -HOP); }},
    {'s', [] { hop(0, HOP); }},
    {'j', [] { ManualXmap::LoadMap(Side::Left); }},
    {'k', [] { ManualXmap::LoadMap(Side::Center); }},
    {'l', [] { ManualXmap::LoadMap(Side::Right); }},
    {'c', [] { UseItem(XmapData::ID_ITEM_CAPSULE_VIP); }},
    {'t', [] { UseItem(AUTO_TRAINING_ITEM); }},
    {'f', UseLunket},
    {'e', askForFriends},
    {'g', inviteFocusToTrade},
    {'h', [] { ModFunc::GI().Chat("ukhu"); }},
    {'m', [] { ModFunc::GI().ChangeZone(); }},
    {'n', [] { Play::notify("Tự động nhặt: " + ModAction::stateWord(PickMob::gI().IsAutoPickItems ^= true)); }},
    {'u', [] { ModFunc::GI().perform(ModAction::AUTO_ATTACK, {}); }},
};

} // namespace

void ModFunc::UpdateKey(int key) {
    // Covers input that reports the small letter along with a held Shift: 'a' is 97, and adding
    // -32 gives 65, 'A'. Only the two keys with a separate capital action are raised, so Shift
    // does not disable the others.
    if ((key == 'a' || key == 'z') && Input::gI().isHeld(PolledKey::Shift))
        key += 'A' - 'a';
    if (const auto found = std::ranges::find(HOT_KEYS, key, &HotKey::key); found != std::end(HOT_KEYS))
        found->run();
}

} // namespace kav
