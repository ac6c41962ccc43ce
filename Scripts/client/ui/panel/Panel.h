#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/ui/IActionListener.h"
#include "client/ui/IChatable.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kav {

class Char;
class ChatPopup;
class ChatTextField;
class Command;
class Image;
class Item;
class PanelDetail;
class mFont;
class mGraphics;
class PanelList;
class PanelPrompt;
class PanelView;
class TabClanIcon;
struct GameInfo;
struct InfoItem;
struct PanelLayout;
enum class Leaving;

/// The side panel: one frame (slide, tabs, list, header, money) around the views of the current `type`.
/// PanelTypes.cpp says which views each type has.
class Panel : public IActionListener, public IChatable {
public:
    enum Type : int {
        TYPE_MAIN = 0,
        TYPE_SHOP = 1,
        TYPE_BOX = 2,
        TYPE_ZONE = 3,
        TYPE_MAP = 4,
        TYPE_BODY = 7,
        TYPE_MESS = 8,
        TYPE_ARCHIVEMENT = 9,
        PLAYER_MENU = 10,
        TYPE_FRIEND = 11,
        TYPE_COMBINE = 12,
        TYPE_GIAODICH = 13,
        TYPE_MAPTRANS = 14,
        TYPE_TOP = 15,
        TYPE_ENEMY = 16,
        TYPE_KIGUI = 17,
        TYPE_FLAG = 18,
        TYPE_OPTION = 19,
        TYPE_ACCOUNT = 20,
        TYPE_PET_MAIN = 21,
        TYPE_AUTO = 22,
        TYPE_GAMEINFO = 23,
        TYPE_GAMEINFOSUB = 24,
        TYPE_SPEACIALSKILL = 25,
        TYPE_MODFUNC = 26,
        TYPE_PLAYER_INFO = 27,
        TYPE_PET2_MAIN = 28,
        TYPE_COUNT
    };

    /// The first argument of `Service::getItem`.
    enum ItemMove : int {
        BOX_BAG,
        BAG_BOX,
        BOX_BODY,
        BODY_BOX,
        BAG_BODY,
        BODY_BAG,
        BAG_PET,
        PET_BAG,
        BAG_PET2,
        PET2_BAG
    };

    enum Position : int { LEFT, RIGHT };

    static constexpr int INVENTORY_TAB = 1;
    static constexpr int CLAN_TAB = 3;

    /// Yes and no of the question before a guest goes back to registration; the panel is their listener.
    static constexpr int ACTION_FORGET_ACCOUNT = 10019;
    static constexpr int ACTION_KEEP_ACCOUNT = 10020;

    struct Shared {
        int WIDTH_PANEL = 240;
        int graphics = 0;
        bool CanNapTien = false;
        bool isPaintMap = true;
        bool hasClanTab = false;       ///< The main view's tabs are `mainTab2` instead of `mainTab1`.
        bool isViewChatServer = false; ///< The world chat is shown.

        Table<std::string> strTool;
        Table<std::string> strCauhinh;
        Table<std::string> strModFunc;
        MyVector<GameInfo> vGameInfo;

        /// The rows of the transfer list.
        Table<std::string> mapNames;
        Table<std::string> planetNames;

        /// The character's current intrinsic.
        std::string specialInfo;
        int spearcialImage = -1;

        Ref<Image> imgBantay, imgX, imgXu, imgThoivang, imgLuong, imgLuongKhoa, imgUp, imgDown;
        Ref<Image> imgStar, imgMaxStar, imgStar8, imgStar10, imgNew, imgTicket;
    };
    static Shared& shared();
    static void loadBg();

    /// Whether a second panel fits beside the first.
    static bool isWideScreen();
    /// How far an item's first option is above that of the worn one. Turns options in thousands into plain ones.
    static int getCompare(Item& item);
    static std::string formatLargeNumber(int64_t value);
    /// The font of a colour id: a big number font for type 0, else a small bold one.
    static mFont setTextColor(int id, int type);

    explicit Panel(Position position = LEFT);
    ~Panel() override;

    // Opening and closing. Set a type, then show.
    void setType(Type type);
    void setTypeMain() { setType(TYPE_MAIN); }
    void setTypeMessage() { setType(TYPE_MESS); }
    void setTypeMapTrans() { setType(TYPE_MAPTRANS); }
    void SetTypeModFunc() { setType(TYPE_MODFUNC); }
    void show();
    /// Slides out, or steps back to the parent view. Refused for 20 updates after `show`, as is `hideNow`.
    void hide();
    void hideNow();
    /// Slides out from whatever view it shows, never stepping back. Refused as `hide` is.
    void close() { hideThen(nullptr); }
    /// Closes at once, is never refused and sends nothing: for a map change.
    void dismiss();
    /// Dismisses, and forgets the remembered tabs: for the return to the login screen.
    void init();
    bool isShowing(Type shown) const { return isShow && type == shown; }
    bool isTypeShop() const { return type == TYPE_SHOP; }
    bool isShowingClanTab() const;
    /// False while the combine animation runs.
    bool isDoneCombine() const;

    // The screen manager's calls.
    void update();
    /// Takes keys and pointer once per `update`; further calls do nothing.
    void updateKey();
    bool isChatShown() const;
    void chatTFUpdateKey();
    void updateScroolMouse(int steps);
    void paint(mGraphics& g);

    void perform(int idAction, const ActionParam& p) override;
    void onChatFromMe(const std::string& text, const std::string& to) override;
    void onCancelChat() override;

    // Items
    void showBox(bool isClanBox);
    void saleRequest(int type, const std::string& info, int id);
    void itemRequest(int itemAction, const std::string& info, int where, int index);
    /// Opens the "buy many" prompt about `ModFunc::itemBuy`.
    void TessartChatTextField(std::string_view strChat, std::string_view name);
    /// Call after the bag, the box or the worn items changed: both panels recount their rows.
    static void onItemsChanged();
    /// Call after the switch between grid and paged bag: both panels set their bag lists up afresh.
    static void onBagLayoutChanged();

    // The player menu: clear, add the entries, set the type, show. The entries run on `charMenu`.
    void clearPlayerMenu();
    void addPlayerMenu(Ref<Command> entry);
    void setTypePlayerMenu(const Ref<Char>& player);

    // Chat and clan messages
    /// Puts a line at the head of the message log, and into the list if that is shown.
    void addChatMessage(Ref<InfoItem> line);
    /// Call after `ClanMessage`'s list changed.
    void onClanMessagesChanged();
    /// Rewrites the count in the pop-up, if that shows this pea request.
    void updateRequest(int messageId, int recieve, int maxCap);

    // For the views
    PanelList& list() const { return *list_; }
    PanelDetail& detail() const { return *detail_; }
    PanelPrompt& prompt() const { return *prompt_; }
    /// The view of the current tab; null until a type was set.
    Ref<PanelView> view() const;
    int tabCount() const;
    Rect listArea() const { return {xScroll, yScroll, wScroll, hScroll}; }
    /// Sets the current tab up afresh, with nothing selected.
    void setUpTab();
    /// Slides out and then acts, unless the closing is refused or another view comes first.
    void hideThen(std::function<void()> act);
    /// Puts a new panel of that type on the right of the screen.
    static void openSecond(Type type);

    const Position position;
    Type type = TYPE_MAIN;
    bool isShow = false;
    int timeShow = 0;

    int X = 0, Y = 0, W = 0, H = 0;
    int xScroll = 0, yScroll = 0, wScroll = 0, hScroll = 0;
    int TAB_W = 0;
    int startTabPos = 0;
    int currentTabIndex = 0;
    int cmx = 0; ///< How far the panel is slid to the left of its place.

    Ref<Command> cmdClose;
    Ref<ChatPopup> cp;             ///< The detail pop-up.
    Ref<Item> currItem;            ///< The item whose menu is open.
    Ref<ChatTextField> chatTField; ///< Null until the first prompt.
    Ref<TabClanIcon> tabIcon;
    MyVector<Command> vPlayerMenu;
    Ref<Char> charMenu; ///< Whom the player menu is about.

private:
    void place();
    void placeTabs();
    void leaveView(Leaving how);
    bool beginClosing(Leaving how);
    void finishClosing();
    void slideOut();
    void slide();
    void vanish();
    bool updateFrameKeys();
    void updateTabKeys(PanelView& shown);
    void updateTabTaps();
    void selectTab(int index);
    Rect tabBox(int index) const { return {startTabPos + TAB_W * index, 52, TAB_W - 1, 25}; }
    void paintTopInfo(mGraphics& g, PanelView& shown) const;
    void paintBottomMoneyInfo(mGraphics& g) const;
    void paintTitle(mGraphics& g) const;
    void paintTab(mGraphics& g, int index) const;

    std::unique_ptr<PanelLayout> layout_;
    std::unique_ptr<PanelList> list_;
    std::unique_ptr<PanelDetail> detail_;
    std::unique_ptr<PanelPrompt> prompt_;

    FixedTable<int, TYPE_COUNT> lastTabIndex;
    int keyTouchTab = -1; ///< The tab under the pointer.
    int cmtoX = 0;
    int cmdx = 0;
    bool isClose = false; ///< It is sliding out.
    bool hasTakenKeys = false;
    std::function<void()> afterSlideOut;
};

} // namespace kav
