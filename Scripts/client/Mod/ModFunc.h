#pragma once

#include "BuildSettings.h"
#include "client/platform/Ref.h"
#include "client/platform/Types.h"
#include "client/ui/IActionListener.h"

#include <string>
#include <string_view>

namespace kav {

class Item;
class mGraphics;

/// The automation hub of one client: its switches, and the hooks through which the game drives its features.
class ModFunc : public IActionListener {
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
    static constexpr std::string_view thongbaoVIPne =
        "Mod: Phím X mở menu, Phím V mở menu Pro, [ Shift + A, Shift + Z ] để thay set đồ";
    static constexpr std::string_view GAME_SPEED_PROMPT = "Nhập tốc độ game";
    static constexpr std::string_view homeUrl = BuildSettings::WEB_ADDRESS;

    /// The engine's time scale from a client's start until its settings are loaded.
    static constexpr float timeScale = 2.6F;
    static constexpr int MAX_BUY_QUANTITY = 999;
    static constexpr int SILENT_SECONDS_ALLOWED = 30;

    // Hooks (ModFunc.cpp)
    /// The first thing in each update of the in-game screen: the hub's steps, travel and the hunt.
    void updateInGame();
    /// In each update of the screen manager: the keys and the button that end a running job.
    void updateStopControls();
    void onServerMessage() { currentCheckLag = SILENT_SECONDS_ALLOWED; }
    /// Jobs that spend or move things end with the login.
    void onReturnToLogin();
    /// Over the world and the heads-up display (Overlays.cpp).
    void Paint(mGraphics& g);

    // For the panel's menus (PanelServices.cpp)
    /// What a shop's item is paid with, as `Service::buyItem` numbers it; -1 when it has no price.
    static int typeBuyItem(const Ref<Item>& item);
    static void TeleportToPlayer(int charId);
    /// Asks for a line of the paid world chat.
    static void DoChatGlobal();

    // For the character update
    /// The current map is one of the black-star event's.
    static bool MapBKQ();

    // The player's orders (ChatCommands.cpp, HotKeys.cpp, ModActions.cpp, ModMenus.cpp)
    /// True when the line was a command, and is not to be sent.
    bool Chat(std::string_view line);
    void UpdateKey(int key);
    /// Ignores every id but those of ModActions.h.
    void perform(int idAction, const ActionParam& p) override;
    void OpenMenu();
    /// Shows or hides the list of settings.
    void OpenMenuMod();
    static void ChangeGameSpeed(std::string_view typed);
    static void BongTai();
    static void Capsule();
    void ChangeZone();
    static std::string guideText();

    // Settings (ModSettings.cpp)
    void LoadGame();
    void ToggleInventory();

    /// Writes to the engine log while `isDebugEnable` is on. Never give it an account, a password or a typed line.
    void Log(std::string_view text) const;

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
    bool lineToBoss = false;
    bool isShowButton = true;
    bool isEditButton = false;
    bool isPlayingMusic = false;
    bool isDebugEnable = false;

    // Beans
    bool thudau = false; ///< Harvest them.
    bool xindau = false; ///< Ask the clan for some.
    bool chodau = false; ///< Give some to the clan.
    bool isPeanPet = false;

    // Play
    bool canUpdate = false; ///< A map has been entered.
    bool khoamap = false;   ///< The character takes no exit.
    bool isLockFocus = false;
    bool isVaoKhu = false; ///< A zone is being entered.
    bool isUpdateZones = false;
    bool autoAttack = false;
    bool focusBoss = false;
    bool isAutoNeBoss = false; ///< Leave a zone that has a boss.
    bool isAutoCo = false;     ///< Carry the hostile flag while no other flag is near.
    bool isKOK = false;        ///< Keep reporting small moves.
    bool autoWakeUp = false;
    bool autoHoiSinh = false;
    bool isAutoVQMM = false; ///< The ball game plays itself.
    bool isAutoPhaLe = false;
    bool isCheckLag = false;
    int currentCheckLag = 0; ///< Seconds of silence left before the connection counts as dead.

    // Set by menus and commands, and acted on by nothing.
    bool khoakhu = false;
    bool isTrainPet = false;
    bool isAutoVeKhu = false;
    std::string textAutoChat;
    std::string textAutoChatTG;

    // Login
    bool isAutoLogin = false;
    bool dangLogin = false; ///< The automatic login is at work.

    // The player asked for these lists, so their arrival opens the panel.
    bool userOpenZones = false;
    bool userOpenPet = false;

    /// What the shop's "buy many" prompt is about.
    Ref<Item> itemBuy;

private:
    void Update();
    void showHintOnce();

    bool thongBao = true; ///< The hint is still to be shown.
};

} // namespace kav
