#pragma once

#include "BuildSettings.h"
#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <string>
#include <string_view>

namespace kav {

class Item;

/// The automation hub of one client: the switches that the game reads, and the owner of the automation's features.
class ModFunc {
public:
    static ModFunc& GI();

    static constexpr std::string_view strModFunc = "Menu Mod";
    static constexpr std::string_view strPlayerInfo = "Thông tin player";
    static constexpr std::string_view strPet2 = "Người iuu";
    static constexpr std::string_view strClickToChat = " [Ấn để chat]";
    static constexpr std::string_view strTeleportTo = "Dịch\nchuyển tới";
    static constexpr std::string_view strChooseIntrinsic = "Chọn chỉ số";
    static constexpr std::string_view strAddAutoItem = "Thêm vào\nAutoItem";
    static constexpr std::string_view strRemoveAutoItem = "Xoá khỏi\nAutoItem";
    static constexpr std::string_view homeUrl = BuildSettings::WEB_ADDRESS;

    /// The engine's time scale from a client's start until its settings are loaded.
    static constexpr float timeScale = 2.6F;
    static constexpr int MAX_BUY_QUANTITY = 999;

    // Looks
    static constexpr int backgroundColorRGB = 0x141414;
    static constexpr int terrainBorderColor = 0xFFFF00;
    bool isHighFps = true;
    bool GiamDungLuong = false;    ///< Reduced graphics.
    bool isTatHieuUngTrang = true; ///< No white flashes.
    bool isShowID = false;
    bool isInventory = true; ///< The bag as a grid.
    bool showCharsInMap = true;
    bool showInfoMe = false;
    bool notifBoss = true;
    bool isShowButton = true;
    bool isEditButton = false;
    std::string selectedButton; ///< The button being moved; empty for none.
    bool isPlayingMusic = false;
    int musicCount = 0; ///< Music files that the server has sent.

    // Play
    bool canUpdate = false; ///< A map has been entered.
    bool khoamap = false;   ///< The character takes no exit.
    bool isLockFocus = false;
    bool isVaoKhu = false; ///< A zone is being entered.
    bool isUpdateZones = false;
    bool autoWakeUp = false;
    bool autoHoiSinh = false;
    bool isAutoVQMM = false; ///< The ball game plays itself.
    bool isAutoPhaLe = false;
    int currentCheckLag = 0; ///< Seconds of silence left before the connection counts as dead.

    // Login
    bool isAutoLogin = false;
    bool dangLogin = false; ///< The automatic login is at work.

    // The player asked for these lists, so their arrival opens the panel.
    bool userOpenZones = false;
    bool userOpenPet = false;

    /// What the shop's "buy many" prompt is about.
    Ref<Item> itemBuy;
};

} // namespace kav
