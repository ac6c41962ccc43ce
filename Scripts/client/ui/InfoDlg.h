#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kav {

class mGraphics;

/// The small box at the top of the screen: a title for a while, or the wait for a server's answer.
class InfoDlg {
public:
    static InfoDlg& gI();

    void show(std::string_view newTitle, std::optional<std::string> newSubtitle, int updates);
    void showWait();
    void hide();

    void update();
    void paint(mGraphics& g) const;

    bool isShow = false;
    /// Waiting, with the spinner.
    bool isLock = false;
    std::string title;
    std::optional<std::string> subtitke;
    /// Updates until it hides itself.
    int delay = 0;
};

} // namespace kav
