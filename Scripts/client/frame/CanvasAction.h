#pragma once

/// The action ids that `GameCanvas::perform` carries out, each with the type of its parameter.
namespace kav::CanvasAction {

inline constexpr int CLOSE_BANNER = 999;
inline constexpr int OPEN_WEB = 8881; ///< std::string
inline constexpr int CLOSE = 8882;    ///< Also stops the start screen's automatic connecting.
inline constexpr int SHOW_LOGIN = 8884;
inline constexpr int QUIT = 8885;
inline constexpr int ADD_FRIEND = 8886;           ///< std::string
inline constexpr int ACCEPT_PARTY = 8887;         ///< int
inline constexpr int REFUSE_PARTY = 8888;         ///< int
inline constexpr int ACCEPT_PARTY_REQUEST = 8889; ///< std::string
inline constexpr int DOWNLOAD_DONE = 9000;
inline constexpr int RECONNECT_AND_LOGIN = 9999;
inline constexpr int ACCEPT_TRADE = 88810; ///< int
inline constexpr int REFUSE_TRADE = 88811;
inline constexpr int LOCK_CRYSTALS = 88814; ///< Table<Ref<Item>>
inline constexpr int NPC_MENU = 88817;
inline constexpr int SEND_TEXT_BOX = 88818;  ///< int
inline constexpr int SEND_MENU_ID = 88819;   ///< int
inline constexpr int NPC_MENU_GROUP = 88820; ///< Table<std::string>: the group's caption, then its entries.
inline constexpr int NPC_SUB_MENU = 88821;   ///< int
inline constexpr int NPC_MENU_EXTRA = 88822;
inline constexpr int SMS_SENT = 88823;
inline constexpr int SMS_NOT_SENT = 88824;
inline constexpr int MESSAGE_SENT = 88825;
inline constexpr int MESSAGE_NOT_SENT = 88826;
inline constexpr int GUESS_SENT = 88827;
inline constexpr int GUESS_NOT_SENT = 88828;
inline constexpr int CHANGE_NAME = 88829; ///< int
inline constexpr int ASK_PROTECTION_CODE = 88836;
inline constexpr int UNLOCK_PROTECTION = 88837;
inline constexpr int ASK_CLEAR_PROTECTION = 88839;
inline constexpr int NOTHING = 101023;
inline constexpr int END_DIALOG = 101024;
inline constexpr int SHOW_START_SCREEN = 101025;
inline constexpr int ACTIVATE_PROTECTION = 888361;
inline constexpr int CLEAR_PROTECTION = 888391; ///< std::string
inline constexpr int MAGIC_TREE_MENU = 888392;
inline constexpr int LOGIN_AGAIN = 888393;
inline constexpr int DISMISS = 888394;
inline constexpr int DISMISS_2 = 888395;
inline constexpr int DISMISS_3 = 888396;
inline constexpr int OPEN_SERVER_LINK = 888397; ///< std::string

} // namespace kav::CanvasAction
