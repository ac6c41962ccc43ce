#pragma once

#include "client/frame/CanvasAction.h"
#include "client/frame/Key.h"
#include "client/frame/mScreen.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/ui/ActionParam.h"
#include "client/ui/IActionListener.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

class ChooseCharScr;
class Dialog;
class Image;
class InputDlg;
class LoginScr;
class Menu;
class MsgDlg;
class Panel;
class RegisterScreen;
class ServerListScreen;
class ServerScr;

/// The screen manager of one client: the current screen, the widgets above it, the input state and the clocks.
class GameCanvas : public IActionListener {
public:
    static GameCanvas& gI();

    /// How long a loading state may last before the watchdog breaks it off.
    static constexpr int LOADING_TIMEOUT_MS = 30'000;
    static constexpr bool isMoveNumberPad = true;

    /// A title that the server gave to a character, waiting for that character's next update.
    struct PendingTitle {
        int effectId = 0;
        int seconds = 0;
    };

    // Screen size, in game pixels
    int w = 0;
    int h = 0;
    int hw = 0;
    int hh = 0;
    int transY = 0; ///< How far down the map's background shifts the figures of the world.

    // Screens
    Ref<mScreen> currentScreen;
    Ref<ServerListScreen> serverScreen; ///< The same object as `ServerListScreen::gI()`.
    Ref<ServerScr> serverScr;
    Ref<ChooseCharScr> chooseCharScr;
    Ref<LoginScr> loginScr; ///< Null on the start screen; `loginForm()` makes it.
    Ref<RegisterScreen> registerScr;
    bool resetToLoginScr = false; ///< The next update returns to the start screen.

    // Widgets, made by `initGame`
    Ref<Dialog> currentDialog;
    Ref<MsgDlg> msgdlg;
    Ref<InputDlg> inputDlg;
    Ref<Menu> menu;
    Ref<Panel> panel;
    Ref<Panel> panel2;
    bool isFocusPanel2 = false;

    // Keys
    FixedTable<bool, KeySlot::COUNT> keyPressed; ///< Cleared by whoever acts on it.
    FixedTable<bool, KeySlot::COUNT> keyHold;
    FixedTable<bool, KeySlot::COUNT> keyReleased; ///< Nothing sets these.
    int keyAsciiPress = 0;
    int64_t lastTimePress = 0;

    // Pointer
    bool isTouch = false; ///< True on a PC too, once the client runs.
    bool isTouchControl = false;
    bool isTouchControlSmallScreen = false;
    bool isPointerDown = false;
    bool isPointerClick = false; ///< The press has not been dragged, so it still counts as a tap.
    bool isPointerJustRelease = false;
    bool isPointerMove = false;
    bool isPointerJustDown = false;
    /// A tap released on a key of the command bar, which only the soft keys' hit test may see.
    bool isReleaseKeptForSoftKeys = false;
    int px = 0, py = 0;
    int pxFirst = 0, pyFirst = 0;
    int pxLast = 0, pyLast = 0; ///< The drag threshold is measured from here.
    int pxMouse = 0, pyMouse = 0;
    FixedTable<std::optional<Point>, 4> arrPos; ///< A ring of drag positions, the newest at `curPos`.
    int curPos = 0;

    // Clocks
    int gameTick = 0;    ///< 0 to 10000.
    int64_t timeNow = 0; ///< Renewed every fifth tick.
    bool isEff1 = false; ///< True for one step every 780 ms.
    bool isEff2 = false; ///< True for one step every 7800 ms.
    int taskTick = 0;
    int timeLoading = 0;

    // Loading
    bool isLoading = false; ///< The current screen does not update.
    int64_t timeBreakLoading = 0;

    // The server's notice ticker
    Table<std::string> messageServer;
    std::optional<std::string> thongBaoTest;

    // Settings
    bool lowGraphic = false;
    bool isPlaySound = true;
    bool open3Hour = false; ///< Shows the age icon.
    bool isLoadRes = false; ///< The texts are loaded.

    Ref<Image> imgClear;
    Ref<Image> img12;
    Ref<Image> img18;
    FixedTable<Ref<Image>, 3> imgBorder;

    std::map<int, PendingTitle> danhHieu; ///< By character id.

    // Life (StartUp.cpp, GameCanvas.cpp, GameCanvasPaint.cpp)
    void initGame();
    void update();
    void paint();

    /// The current screen is a Screen: `isCurrent<GameScr>()`.
    template <class Screen>
    bool isCurrent() const {
        return dynamic_cast<const Screen*>(currentScreen.get()) != nullptr;
    }
    /// The login form, made when it is missing.
    Ref<LoginScr> loginForm();
    /// A dialog, the menu or the loading screen lies over the current screen.
    bool isScreenCovered() const;
    bool isLoadingScreenShown() const;
    /// Gives the loading state that begins now its full time.
    void armLoadingWatchdog();
    void startserverThongBao(std::string text);

    void resetTrans(mGraphics& g) const;
    void resetTransGameScr(mGraphics& g) const;
    void paintChangeMap(mGraphics& g) const;
    void paintShukiren(int x, int y, mGraphics& g) const;

    // Connection (GameCanvasConnection.cpp)
    void connect();
    void connect2();
    void onDisconnected(bool isMain);
    void onConnectionFail(bool isMain);
    /// What the player is told when the main session is not connected: the server's certificate when that is what
    /// failed the last attempt, else that the server is off or out of reach.
    static std::string_view noConnectionText();
    void doResetToLoginScr(Ref<mScreen> screen);

    // Dialogs (GameCanvasDialogs.cpp, GameCanvasActions.cpp)
    void startOKDlg(std::string_view info);
    void startOKDlg(std::string_view info, bool isError);
    void startWaitDlg(std::string_view info);
    /// Shows the loading screen; no dialog opens.
    void startWaitDlg();
    void startOK(std::string_view info, int actionID, ActionParam p = {});
    void startOK2(std::string_view info, int actionID, ActionParam p = {});
    void startYesNoDlg(std::string_view info, Ref<Command> cmdYes, Ref<Command> cmdNo);
    void startYesNoDlg(std::string_view info, int iYes, ActionParam pYes, int iNo, ActionParam pNo);
    /// Reports an error whose only way out is to quit.
    void askForRestart();
    void endDlg();
    bool isWaiting() const;
    void perform(int idAction, const ActionParam& p) override;

    // Input (GameCanvasInput.cpp)
    void keyPressedz(int keyCode);
    void keyReleasedz(int keyCode);
    /// A character of a PC's text entry. It sets `keyAsciiPress`, whatever it is, and no slot.
    void characterTyped(char32_t character);
    void mapKeyPress(int keyCode);
    void mapKeyRelease(int keyCode);
    /// Whether the slot was pressed; it is clear afterwards.
    bool takeKey(int slot) { return std::exchange(keyPressed[slot], false); }
    void clearKeyPressed();
    void clearKeyHold();

    void pointerPressed(int x, int y);
    void pointerDragged(int x, int y);
    void pointerReleased(int x, int y);
    void pointerMouse(int x, int y);
    void scrollMouse(int a);
    void clearAllPointerEvent();

    Point pointer() const { return {px, py}; }
    /// The pointer went up without having been dragged, and nobody has taken the release.
    bool isTapReleased() const { return isPointerClick && isPointerJustRelease; }
    bool isTapIn(Rect box) const { return isTapReleased() && box.contains(pointer()); }
    /// Held or just released inside; all edges count.
    bool isPointerHoldIn(Rect box) const { return (isPointerDown || isPointerJustRelease) && box.contains(pointer()); }
    bool isPointerHoldIn(int x, int y, int width, int height) const { return isPointerHoldIn({x, y, width, height}); }
    bool isPointer(int x, int y, int width, int height) const { return isPointerHoldIn({x, y, width, height}); }
    bool isMouseFocus(Rect box) const { return box.contains({pxMouse, pyMouse}); }
    bool isMouseFocus(int x, int y, int width, int height) const { return isMouseFocus({x, y, width, height}); }

    // Pictures (GameCanvasImages.cpp). A path begins with "/"; a missing picture is null.
    static Ref<Image> loadImage(std::string_view path);
    static Ref<Image> LoadImageFromRoot(std::string_view path);
    static Ref<Image> loadEffect(std::string_view path);
    static std::string cutPng(std::string_view path);
    /// The world point lies in the camera's view.
    static bool isPaint(int x, int y);

    static bool isHDVersion();
    static constexpr std::string_view getPlatformName() { return "Pc platform xxx"; }
    static constexpr bool isGetResourceFromServer() { return true; }
    static std::string getMoneys(int64_t amount);

private:
    /// The ticker keeps this far from both edges of the screen.
    static constexpr int TICKER_MARGIN = 60;

    void checkVersionRecords();
    void loadSettings();
    void updateClocks();
    void updateScreen();
    void keepTapForSoftKeys();
    void updateTopWidget();
    void updatePanels();
    void updateLoadingState();
    void updateTicker();
    void updateResume();
    void paintWidgets(mGraphics& g);
    void paintAgeIcon(mGraphics& g) const;
    void paintTicker(mGraphics& g) const;

    Ref<mGraphics> graphics_;
    Ref<Image> spinner_;
    Ref<IActionListener> adsScr;
    int64_t timeTickEff1 = 0;
    int64_t timeTickEff2 = 0;
    bool wasLoading_ = false;
    int xThongBaoTranslate = 0;
    int dir_ = -1;
    int tickWaitThongBao = 0;
};

} // namespace kav
