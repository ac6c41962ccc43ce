/*
 * Loads the automation's stored settings and serves the panel's list of them. One constant table,
 * ROWS, ties each caption to a field of `ModFunc` and to what flipping it involves. `rowTexts` and
 * `DoFireModFunc` both go by the position in that table, so a row's number in the panel is its
 * index. `StoredSwitch` covers the fields that are kept between runs.
 */
#include "client/Mod/ModSettings.h"

#include "client/Mod/AutoEat.h"
#include "client/Mod/Crystallisation.h"
#include "client/Mod/EquipmentSets.h"
#include "client/Mod/ModActions.h"
#include "client/Mod/ModFunc.h"
#include "client/Mod/MusicPlayer.h"
#include "client/Mod/Play.h"
#include "client/Mod/ScreenButtons.h"
#include "client/login/AutoLogin.h"
#include "client/platform/Client.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/ui/panel/Panel.h"
#include "engine/Engine.h"

namespace kav {
namespace {

// Replaces the start value `ModFunc::timeScale` once the settings are loaded.
constexpr float USUAL_TIME_SCALE = 2;

// Ties a field of the hub to its stored record. Changing a record's name makes the value stored
// under the old one go unread.
struct StoredSwitch {
    bool ModFunc::* value;
    std::string_view record;
    bool whenMissing;

    void load() const {
        // A result of -1 is taken as no record and gives the default. Otherwise only 1 means on,
        // so a stored 0 switches off even a setting whose default is on.
        const int stored = Rms::loadRMSInt(record);
        ModFunc::GI().*value = stored == -1 ? whenMissing : stored == 1;
    }
    void save() const { Rms::saveRMSInt(record, ModFunc::GI().*value ? 1 : 0); }
    // Changes the field, stores it at once and returns the new state.
    bool flip() const {
        bool& isOn = ModFunc::GI().*value;
        isOn = !isOn;
        save();
        return isOn;
    }
    void flipAndTell(std::string_view what) const { Play::notify(text::concat(flip() ? "Đã bật " : "Đã tắt ", what)); }
};

constexpr StoredSwitch HIGH_FPS{&ModFunc::isHighFps, "isHighFps", true};
constexpr StoredSwitch LOW_GRAPHICS{&ModFunc::GiamDungLuong, "giam_dung_luong", false};
constexpr StoredSwitch NO_FLASHES{&ModFunc::isTatHieuUngTrang, "tat_hieu_ung_trang", true};
constexpr StoredSwitch SHOW_IDS{&ModFunc::isShowID, "isShowID", false};
/// Never loaded: each start begins with the grid.
constexpr StoredSwitch BAG_GRID{&ModFunc::isInventory, "inventory", true};

// Passes the current switch on to the engine's loop: 60 frames a second when on, 30 when off. It
// has to be called after each change of the field, by loading or by hand.
void ChangeFPSTarget() {
    Client::current().engine().loop().setFrameRate(ModFunc::GI().isHighFps ? 60 : 30);
}

void toggleFrameRate() {
    HIGH_FPS.flip();
    ChangeFPSTarget();
}

// The field is what the tick box shows. A toggle function, where there is one, must change that
// field itself.
struct Row {
    std::string_view caption;
    bool ModFunc::* isOn;
    /// Null where flipping the switch is all.
    void (*toggle)();
};

// Rows without a function are flipped in memory only and nothing is stored for them here. The
// others store, notify or start work through their function.
constexpr FixedTable<Row, 12> ROWS{{
    {"FPS Cao", &ModFunc::isHighFps, toggleFrameRate},
    {"Giảm Đồ Họa", &ModFunc::GiamDungLuong, [] { LOW_GRAPHICS.flipAndTell("giảm đồ họa"); }},
    {"Tắt Lóa Màn Hình", &ModFunc::isTatHieuUngTrang, [] { NO_FLASHES.flipAndTell("tắt lóa màn hình"); }},
    {"Cập Nhật Khu", &ModFunc::isUpdateZones},
    {"Nhân Vật Trong Khu", &ModFunc::showCharsInMap},
    {"Thông Tin Bản Thân", &ModFunc::showInfoMe},
    {"Tự Động Pha Lê Hóa", &ModFunc::isAutoPhaLe, [] { Crystallisation::gI().toggle(); }},
    {"Tự Động Hồi Sinh", &ModFunc::autoWakeUp, [] { ModFunc::GI().perform(ModAction::AUTO_REVIVE, {}); }},
    {"Tự Động Đăng Nhập", &ModFunc::isAutoLogin, [] { AutoLogin::gI().setEnabled(!ModFunc::GI().isAutoLogin); }},
    {"Hiện Nút Trợ Năng", &ModFunc::isShowButton},
    {"Chỉnh Sửa Nút", &ModFunc::isEditButton, [] { ScreenButtons::gI().changeStatusEditButton(); }},
    {"Hiển Thị ID (Item/NPC/Map)", &ModFunc::isShowID, [] { SHOW_IDS.flipAndTell("hiển thị ID (Item/NPC/Map)"); }},
}};

} // namespace

void ModFunc::LoadGame() {
    MusicPlayer::gI().InitMusic();
    Client::current().engine().loop().setTimeScale(USUAL_TIME_SCALE);
    for (const StoredSwitch& setting : {HIGH_FPS, LOW_GRAPHICS, NO_FLASHES, SHOW_IDS})
        setting.load();
    // Writes the value back, so a record exists even when the default was used.
    HIGH_FPS.save();
    ChangeFPSTarget();
    EquipmentSets::gI().LoadSetDo();
    AutoEat::gI().load();
}

void ModFunc::ToggleInventory() {
    Play::notify(BAG_GRID.flip() ? "Hành Trang Lưới: ON" : "Hành Trang Lưới: OFF");
    // Called after the flip, so the panel finds the new layout in the field.
    Panel::onBagLayoutChanged();
}

Table<std::string> ModSettings::rowTexts() {
    Table<std::string> texts;
    for (const Row& row : ROWS)
        texts.push_back(text::concat(ModFunc::GI().*row.isOn ? "[x]   " : "[  ]   ", row.caption));
    return texts;
}

void ModSettings::DoFireModFunc(int row) {
    if (!ROWS.has(row))
        return;
    // The function takes the place of the plain flip. Doing both would turn the field back for a
    // function that flips it.
    if (ROWS[row].toggle)
        ROWS[row].toggle();
    else
        ModFunc::GI().*ROWS[row].isOn ^= true;
}

} // namespace kav
