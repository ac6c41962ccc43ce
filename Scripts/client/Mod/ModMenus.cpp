/*
 * Builds the mod's menus and opens them. A menu is a list of rows, each with a caption and an
 * action id, which `open` turns into commands. A chosen command's id is meant for
 * `ModFunc::perform`, which comes back to `openSubMenu` here when the id names another menu. Rows
 * are built anew at each opening, so captions show the switches as they stand at that moment.
 */
#include "client/Mod/ModFunc.h"

#include "client/Mod/AutoEat.h"
#include "client/Mod/ModActions.h"
#include "client/Mod/PickMob/PickMob.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Panel.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

using namespace ModAction;

/// In a caption, "{0}" stands for the state of the row's switch.
struct Row {
    std::string caption;
    Id action;
};

// Appends the rows to the commands passed in, which therefore stand first in the menu. A row that
// is no switch counts as off, which does not show as long as its caption has no "{0}".
void open(const Table<Row>& rows, MyVector<Command> commands = {}) {
    for (const Row& row : rows)
        commands.addElement(makeRef<Command>(text::format(row.caption, stateWord(isOn(row.action))), row.action));
    GameCanvas::gI().menu->startAt(commands);
}

/// One for each kind of monster on the map that can be hunted and is not yet.
MyVector<Command> huntKindRows() {
    auto& screen = GameScr::gI();
    // Starts with the kinds already hunted and gains each kind offered below, so one test covers
    // both. With kinds 3, 3 and 5 on the map and 5 already hunted, a single row for 3 results.
    Table<int> listed = PickMob::gI().TypeMobsTanSat;
    MyVector<Command> commands;
    for (const auto& mob : screen.vMob) {
        if (listed.contains(mob->templateId) || !screen.isMeCanAttackMob(mob))
            continue;
        listed.push_back(mob->templateId);
        // The monster goes along as the parameter from which HUNT_KIND takes the kind.
        commands.addElement(makeRef<Command>("Tàn sát\n" + mob->getTemplate()->name, HUNT_KIND, mob));
    }
    return commands;
}

// An empty table means that the id names no sub-menu; `openSubMenu` relies on this.
Table<Row> subMenuRows(int id) {
    const auto& hub = ModFunc::GI();
    switch (id) {
    case BEAN_MENU:
        return {
            {"Auto thu đậu: {0}", HARVEST_BEANS},       {"Auto cho đậu: {0}", GIVE_BEANS},
            {"Auto xin đậu: {0}", ASK_FOR_BEANS},       {AutoEat::gI().menuCaption(), AUTO_EAT},
            {"Cài đặt % cắn đậu", ASK_EAT_PERCENTAGES},
        };
    case PET_MENU:
        return {
            {"Buff đậu cho đệ [{0}]", FEED_PET}, {"Up đệ kok: {0}", JIGGLE},   {"Né boss: {0}", DODGE_BOSS},
            {"Auto cờ: {0}", AUTO_FLAG},         {"Checklag: {0}", CHECK_LAG},
        };
    // The line's caption is picked from the field itself and has no "{0}", so the formatting in
    // `open` does not alter it.
    case BOSS_MENU:
        return {
            {"Thông báo BOSS [{0}]", BOSS_NOTICES},
            {hub.lineToBoss ? "Kẻ đường tới BOSS [Bật]" : "Đường kẻ tới BOSS [Tắt]", LINE_TO_BOSS},
            {"Focus BOSS [{0}]", FOCUS_BOSS},
            {"Khóa chuyển map: {0}", LOCK_MAP},
            {"Khóa chuyển khu: {0}", LOCK_ZONE},
        };
    case HUNT_MENU:
        return {
            {"Tàn sát\n[{0}]", HUNT_MOBS},
            {"Tàn sát\nngười\n[{0}]", HUNT_PLAYERS},
            {"Tự đánh\n[{0}]", AUTO_ATTACK},
            {"Đánh Khi\nĐệ Cần\n[{0}]", TRAIN_PET},
            {"Né siêu quái\n[{0}]", AVOID_STRONG_MOBS},
            {"Vượt địa hình\n[{0}]", CLIMB_TERRAIN},
            {"Dịch chuyển\n[{0}]", PLACE_AT_TARGET},
            {"Goback Tọa Độ\n[{0}]", GO_BACK},
            {"Xoá danh sách tàn sát", CLEAR_HUNT_LIST},
        };
    // The bag grid and the music are not in the table behind `isOn`, which would report them as
    // off at all times. Their captions read the hub's fields instead.
    case OTHER_MENU:
        return {
            {"Tốc độ\nGame", ASK_GAME_SPEED},
            {"Auto\nCộng\nChỉ số", POTENTIAL_MENU},
            {"Auto khu: {0}", RETURN_TO_ZONE},
            {"Auto HS ngọc: {0}", AUTO_REVIVE},
            {"Hành Trang\nLưới: " + stateWord(hub.isInventory), BAG_GRID},
            {"Load ô\nskill", LOAD_SKILL_BAR},
            {hub.isPlayingMusic ? "Tắt nhạc" : "Bật nhạc", MUSIC},
        };
    case PICK_MENU:
        return {{"Tự động nhặt [{0}]", AUTO_PICK}, {"Nhặt tất cả [{0}]", PICK_ALL}, {"Nhặt xa\n[{0}]", PICK_FAR}};
    case SETS_MENU:
        return {
            {"Mặc Set 1\n(Shift+A)", WEAR_SET_1},      {"Mặc Set 2\n(Shift+Z)", WEAR_SET_2},
            {"Lưu đồ đang\nmặc -> Set 1", SAVE_SET_1}, {"Lưu đồ đang\nmặc -> Set 2", SAVE_SET_2},
            {"Xóa toàn bộ\nSet 1", CLEAR_SET_1},       {"Xóa toàn bộ\nSet 2", CLEAR_SET_2},
        };
    default:
        return {};
    }
}

} // namespace

// Called by `perform` for every id that is no plain switch, so it must do nothing for foreign ids.
// Only the hunt menu gets extra commands, one for each kind that can be added, ahead of its own
// rows.
bool ModAction::openSubMenu(int id) {
    const Table<Row> rows = subMenuRows(id);
    if (!rows.empty())
        open(rows, id == HUNT_MENU ? huntKindRows() : MyVector<Command>());
    return !rows.empty();
}

// Every row leads to a sub-menu of `subMenuRows` except TRAVEL_MENU, which `perform` hands to the
// travel controller.
void ModFunc::OpenMenu() {
    open({
        {"Đậu", BEAN_MENU},
        {"Bản đồ", TRAVEL_MENU},
        {"Tàn sát", HUNT_MENU},
        {"Nhặt đồ", PICK_MENU},
        {"Đệ tử", PET_MENU},
        {"Set Đồ", SETS_MENU},
        {"BOSS", BOSS_MENU},
        {"Khác", OTHER_MENU},
    });
}

void ModFunc::OpenMenuMod() {
    const auto panel = GameCanvas::gI().panel;
    // The same order closes the list when it is already open.
    if (panel->isShowing(Panel::TYPE_MODFUNC))
        return panel->close();
    panel->SetTypeModFunc();
    panel->show();
}

} // namespace kav
