#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class mGraphics;

/// A countdown of the heads-up display: an icon in `Char::shared().vItemTime` or a text in `GameScr::textTime`.
class ItemTime {
public:
    ItemTime() = default;
    ItemTime(int idIcon, int seconds);

    static Ref<ItemTime> getItemById(int id);
    static Ref<ItemTime> getMessageById(int id);
    static bool isExistItem(int id) { return static_cast<bool>(getItemById(id)); }
    static bool isExistMessage(int id) { return static_cast<bool>(getMessageById(id)); }

    /// Restarts the countdown; its full length stays.
    void initTime(int seconds);
    void initTime(int seconds, bool isText);
    /// With -1 seconds the text stays, and shows no time.
    void initTimeText(int id, std::string text, int seconds);

    /// May remove this countdown from its list.
    void update();
    void paint(mGraphics& g, int x, int y) const;
    void paintText(mGraphics& g, int x, int y) const;
    /// "3'" or "45s".
    std::string timeLeft() const;

    int idIcon = 0; ///< The icon, or the server's id of a text.
    int minute = 0;
    int second = 0;
    int coutTime = 0; ///< Seconds left.
    std::string text;

private:
    void paintCoolDownBar(mGraphics& g) const;

    int64_t last = 0;
    int time = 0;
    int per = 100;
    bool isText = false;
    bool dontClear = false;
};

} // namespace kav
