#pragma once

#include "BuildSettings.h"
#include "client/frame/mScreen.h"
#include "client/platform/Table.h"
#include "client/ui/IActionListener.h"

#include <string>
#include <string_view>

namespace kav {

class Image;
class LoginScr;

/// The start screen: its buttons, the loop that keeps connecting, and the view of the resource download.
/// The servers themselves are in `ServerList`.
class ServerListScreen : public mScreen, public IActionListener {
public:
    static ServerListScreen& gI();

    static constexpr std::string_view linkweb = BuildSettings::WEB_ADDRESS;

    /// Values of `testConnect`.
    static constexpr int CONNECTING = -1, NOT_CONNECTED = 0, CONNECTED = 2;

    // The connection loop
    int testConnect = CONNECTING;
    bool isAutoConect = true;
    int countDieConnect = 0; ///< Attempts so far.
    int flagServer = 0;      ///< Ticks left of the attempt or the question.
    bool isWait = false;

    // The server has ordered a change to another server
    bool waitToLogin = false;
    int tWaitToLogin = 0;

    // The resource download
    bool loadScreen = false; ///< The buttons are shown, not the download.
    bool isGetData = false;
    bool stopDownload = false;
    bool bigOk = false;
    int nBig = 0;       ///< Files announced.
    int demPercent = 0; ///< Files received.
    int percent = 0;
    std::string strWait;

    Table<Ref<Command>> cmd;
    Ref<Command> cmdDownload;
    Ref<Command> cmdDeleteRMS;

    /// Builds the screen, once the screen manager knows its size.
    void create();
    void createDeleteRMS();
    void updateDeleteData();
    void paintDeleteData(mGraphics& g) const;

    void switchToMe() override;
    /// Shows the screen after a download.
    void switchToMe2();
    /// Shows the offer of a download.
    void show2();
    /// Shows the buttons or, in download mode, the offer.
    void showInCurrentMode();
    /// Gives up a running download and offers it again.
    void cancel();
    /// Starts connecting to the selected server.
    void selectServer();
    /// Lets the loop make its attempts anew, also after the player has cancelled it.
    void restartConnecting();
    /// Closes the main session and shows this screen, which connects again.
    void leaveServer();
    /// Closes the loop's wait or question, and no other dialog.
    void closeOwnDialog();
    void doUpdateServer();

    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const ActionParam& p) override;
    /// Where the home page's address is written; the logo keeps clear of it.
    static Rect addressLabel();

private:
    void initCommand();
    void setCenterAction(int idAction);
    void placeDownloadButton(std::string_view caption, int idAction, int y);
    void startDownload();
    void abandonDownload();
    void ask(std::string_view question, int yes, int no);
    Ref<LoginScr> showLoginForm();
    void play();
    void playAsNewGuest();
    void updateOrderedLogin();
    void updateAttemptTimer();
    void updateConnecting();
    bool isOwnDialogUp() const;
    bool showsButtons() const { return loadScreen || bigOk; }
    void updateButtonTaps();
    void updateButtonKeys();
    void paintLabels(mGraphics& g) const;
    void paintButtons(mGraphics& g) const;
    void paintDownload(mGraphics& g) const;

    int selected = 0;
    Ref<Command> cmdServer;
    Ref<Image> lamp;
};

} // namespace kav
