/*
 * Carries out the orders that menus, settings and prompts send as numeric ids. `ModFunc::perform`
 * looks an id up first among the plain switches of TOGGLES, then among the sub-menus, and last in
 * a switch that hands it to a feature's singleton or to a helper here. The switches themselves
 * live as bool fields in `ModFunc` and `PickMob`, so the table holds only pointers to members.
 * `ModAction::isOn` reads the same table, which keeps the state shown in menus and the state
 * flipped here the same.
 */
#include "client/Mod/ModActions.h"

#include "client/Mod/AutoEat.h"
#include "client/Mod/AutoPoint.h"
#include "client/Mod/AutoUse.h"
#include "client/Mod/EquipmentSets.h"
#include "client/Mod/ModFunc.h"
#include "client/Mod/MusicPlayer.h"
#include "client/Mod/PickMob/PickMob.h"
#include "client/Mod/Play.h"
#include "client/Mod/Prompt.h"
#include "client/Mod/XMAP/XmapController.h"
#include "client/Mod/XMAP/XmapData.h"
#include "client/frame/GameCanvas.h"
#include "client/login/LoginScr.h"
#include "client/login/SavedAccounts.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/TField.h"
#include "client/world/character/Char.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/data/Skill.h"
#include "client/world/items/Item.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"
#include "engine/Engine.h"

#include <variant>

namespace kav {
namespace {

using namespace ModAction;

// Length limit handed to the speed prompt; the range itself is checked in `ChangeGameSpeed`.
constexpr int SPEED_ANSWER_LENGTH = 10;
constexpr int MAX_GAME_SPEED = 10;

/// An action that flips one switch and tells its new state in place of "{0}".
struct Toggle {
    Id id;
    // The alternative held also tells which singleton owns the field: `ModFunc` for the first,
    // `PickMob` for the second.
    std::variant<bool ModFunc::*, bool PickMob::*> member;
    std::string_view notice;

    // Gives a reference to the live field, so `perform` can assign through it although the table
    // is constant. `inHub` points to a pointer to member, hence the double star.
    bool& value() const {
        const auto* inHub = std::get_if<bool ModFunc::*>(&member);
        return inHub ? ModFunc::GI().**inHub : PickMob::gI().*std::get<bool PickMob::*>(member);
    }
    void tell() const { Play::notify(text::format(notice, stateWord(value()), value() ? "ON" : "OFF")); }
};

// Each id may stand here once, since the lookup stops at the first match. An id listed here never
// reaches the sub-menus or the switch in `perform`. Notices take the state as "{0}" (Bật or Tắt)
// or as "{1}" (ON or OFF).
constexpr Toggle TOGGLES[] = {
    {HARVEST_BEANS, &ModFunc::thudau, "Thu Đậu: {0}"},
    {ASK_FOR_BEANS, &ModFunc::xindau, "Xin Đậu: {0}"},
    {GIVE_BEANS, &ModFunc::chodau, "Cho Đậu: {0}"},
    {TRAIN_PET, &ModFunc::isTrainPet, "Đánh Khi Đệ Cần\n[STATUS: {1}]"},
    {JIGGLE, &ModFunc::isKOK, "Auto up đệ kok: {0}"},
    {FEED_PET, &ModFunc::isPeanPet, "Buff đậu cho đệ [{0}]"},
    {DODGE_BOSS, &ModFunc::isAutoNeBoss, "Né boss: {0}"},
    {AUTO_FLAG, &ModFunc::isAutoCo, "Auto cờ: {0}"},
    {CHECK_LAG, &ModFunc::isCheckLag, "Checklag: {0}"},
    {AUTO_REVIVE, &ModFunc::autoWakeUp, "Auto hồi sinh: {0}"},
    {LOCK_MAP, &ModFunc::khoamap, "Khóa map: {0}"},
    {LOCK_ZONE, &ModFunc::khoakhu, "Khóa chuyển khu: {0}"},
    {GO_BACK, &PickMob::isGoBack, "Goback Tọa Độ [{0}]"},
    {RETURN_TO_ZONE, &ModFunc::isAutoVeKhu, "Auto về khu cũ khi Login: {0}"},
    {AUTO_ATTACK, &ModFunc::autoAttack, "Tự đánh [{0}]"},
    {AVOID_STRONG_MOBS, &PickMob::neSieuQuai, "Né siêu quái [{0}]"},
    {HUNT_MOBS, &PickMob::tanSat, "Tàn sát [{0}]"},
    {BOSS_NOTICES, &ModFunc::notifBoss, "Thông báo BOSS [{0}]"},
    {LINE_TO_BOSS, &ModFunc::lineToBoss, "Kẻ đường tới BOSS [{0}]"},
    {HUNT_PLAYERS, &PickMob::tsPlayer, "Tàn sát người [{0}]"},
    {FOCUS_BOSS, &ModFunc::focusBoss, "Focus BOSS [{0}]"},
    {CLIMB_TERRAIN, &PickMob::vuotDiaHinh, "Vượt địa hình [{0}]"},
    {PLACE_AT_TARGET, &PickMob::telePem, "Dịch chuyển đến quái\n[{0}]"},
    {AUTO_PICK, &PickMob::IsAutoPickItems, "Tự động nhặt [{0}]"},
    {PICK_ALL, &PickMob::IsPickItemsAll, "Nhặt tất cả [{0}]"},
    {PICK_FAR, &PickMob::IsPickItemsDis, "Nhặt xa [{0}]"},
};

// Null when the id is no plain switch. The pointer leads into the constant table and stays valid
// for the whole run.
const Toggle* findToggle(int id) {
    const auto found = std::ranges::find(TOGGLES, id, &Toggle::id);
    return found == std::end(TOGGLES) ? nullptr : found;
}

/// What else changes with a switch.
void followSwitch(Id id) {
    auto& hub = ModFunc::GI();
    auto& hunt = PickMob::gI();
    // Runs after the field has its new value. The lag check starts with a full 30 seconds, so that
    // a count left from earlier cannot end it at once. The two hunts exclude each other: switching
    // either one, even off, clears the other's flag directly, without a notice for it.
    if (id == CHECK_LAG)
        hub.currentCheckLag = ModFunc::SILENT_SECONDS_ALLOWED;
    else if (id == AUTO_REVIVE)
        hub.autoHoiSinh = hub.autoWakeUp;
    else if (id == GO_BACK)
        hunt.onGoBackSwitched();
    else if (id == HUNT_MOBS)
        hunt.tsPlayer = false;
    else if (id == HUNT_PLAYERS)
        hunt.tanSat = false;
}

// Adds the monster's kind to the hunt list and starts the hunt. Going through `perform` also ends
// the hunt for players, and passing true keeps a hunt that is already on from being flipped off.
// The kind is added without a test for duplicates; the hunt menu offers only kinds that are not
// yet listed.
void huntKind(const Mob& mob) {
    PickMob::gI().TypeMobsTanSat.push_back(mob.templateId);
    Play::notify("Tàn sát " + mob.getTemplate()->name);
    ModFunc::GI().perform(HUNT_MOBS, true);
}

void fillLoginForm(const Account& account) {
    const auto form = GameCanvas::gI().loginForm();
    form->tfUser->setText(account.username);
    form->tfPass->setText(account.password);
}

// Reads the saved list again before searching it, so the erase and the save work on what is
// stored. An account that is not found leaves the record unwritten.
void deleteAccount(const Account& account) {
    auto& saved = SavedAccounts::gI();
    saved.LoadAcc();
    if (const auto found = std::ranges::find(saved.accounts, account); found != saved.accounts.end()) {
        saved.accounts.items().erase(found);
        saved.SaveAcc();
    }
}

// Puts the character's skills into the bar in their own order, up to the shorter of the two
// lengths. Slots past the last skill keep what they held, unless that skill has moved to an
// earlier slot.
void LoadSkillToScreen() {
    auto& screen = GameScr::gI();
    auto& bar = screen.shownSkills();
    const auto me = Char::myCharz();
    for (int slot = 0; slot < std::min(me->vSkill.size(), bar.size()); ++slot) {
        const auto skill = me->vSkill.elementAt(slot);
        // Empties the slot that held this skill before, so that it does not show twice. With
        // skills A, B and a bar of C, A, slot 0 gives A, empty, and slot 1 then gives A, B. Doing
        // this after the assignment would wipe the slot just filled.
        std::replace(bar.begin(), bar.end(), skill, Ref<Skill>());
        bar[slot] = skill;
        screen.saveShownSkillsToRMS();
    }
    Play::notify("Đã load ô skill");
}

} // namespace

// False for an id that is no plain switch, so a menu can ask for any of its rows.
bool ModAction::isOn(Id id) {
    const Toggle* toggle = findToggle(id);
    return toggle && toggle->value();
}

void ModFunc::perform(int idAction, const ActionParam& p) {
    if (const Toggle* toggle = findToggle(idAction)) {
        // A bool parameter sets the state outright; with anything else the switch flips. The
        // dependent fields follow before the player is told.
        toggle->value() = p.is<bool>() ? p.as<bool>() : !toggle->value();
        followSwitch(toggle->id);
        return toggle->tell();
    }
    // Has to come before the switch below, which knows no sub-menu ids and would drop them
    // silently.
    if (openSubMenu(idAction))
        return;

    switch (idAction) {
    case AUTO_EAT:
        return AutoEat::gI().toggle();
    case ASK_EAT_PERCENTAGES:
        return AutoEat::gI().askForPercentages();
    case HUNT_KIND:
        // This id needs a parameter that holds a monster, as it is dereferenced here.
        return huntKind(*p.asRef<Mob>());
    case CLEAR_HUNT_LIST:
        PickMob::gI().TypeMobsTanSat.clear();
        return Play::notify("Đã xoá danh sách quái tàn sát!");
    case ASK_GAME_SPEED:
        // Only opens the prompt; the typed answer is handled by `ChangeGameSpeed`.
        return openNumberPrompt(&GameScr::gI(), GAME_SPEED_PROMPT, "1 đến 10", SPEED_ANSWER_LENGTH);
    case LOAD_SKILL_BAR:
        return LoadSkillToScreen();
    case MUSIC:
        return MusicPlayer::gI().ToggleModMusic();
    case CHOOSE_ACCOUNT:
        return fillLoginForm(p.as<Account>());
    case DELETE_ACCOUNT:
        return deleteAccount(p.as<Account>());
    case ADD_AUTO_ITEM:
    case REMOVE_AUTO_ITEM:
        return AutoUse::gI().AddOrRemoveAutoItem(*p.asRef<Item>(), idAction == ADD_AUTO_ITEM);
    case TRAVEL_MENU:
        return XmapController::gI().ShowXmapMenu();
    case POTENTIAL_MENU:
        return AutoPoint::getInstance().ShowMenu();
    case BAG_GRID:
        return ToggleInventory();
    case WEAR_SET_1:
    case WEAR_SET_2:
        // Turns the id into a set number from 1: WEAR_SET_2 is one above WEAR_SET_1 and gives 2.
        // The save and clear cases count the same way, so the ids of each pair must stay
        // consecutive in the enum.
        return EquipmentSets::gI().macSet(idAction - WEAR_SET_1 + 1);
    case SAVE_SET_1:
    case SAVE_SET_2:
        return EquipmentSets::gI().SaveCurrentBodyToSet(idAction - SAVE_SET_1 + 1);
    case CLEAR_SET_1:
    case CLEAR_SET_2:
        return EquipmentSets::gI().ClearSet(idAction - CLEAR_SET_1 + 1);
    default:
        return;
    }
}

void ModFunc::ChangeGameSpeed(std::string_view typed) {
    // Text that is no number becomes 0, which the range check turns down together with real values
    // below 1 or above 10.
    const int speed = text::parseInt(typed).value_or(0);
    if (speed < 1 || speed > MAX_GAME_SPEED)
        return Play::notify("Chỉ nhập số từ 1 đến 10");
    Client::current().engine().loop().setTimeScale(static_cast<float>(speed));
    Play::notify(text::concat("Tốc độ game: ", speed));
}

void ModFunc::BongTai() {
    Play::useFirstOf({Play::EARRING_2, Play::EARRING_1, Play::EARRING_3}, "Không có bông tai trong Hành trang");
}

void ModFunc::Capsule() {
    Play::useFirstOf({XmapData::ID_ITEM_CAPSULE, XmapData::ID_ITEM_CAPSULE_VIP}, "Không có Capsule trong hành trang");
}

void ModFunc::ChangeZone() {
    // Set before the request, so that the flag is already there when the list of zones arrives and
    // the panel opens for it.
    userOpenZones = true;
    Service::gI().openUIZone();
}

} // namespace kav
