#pragma once

#include "client/ui/Command.h"
#include "client/ui/Scroll.h"
#include "client/world/effects/Effect2.h"

#include <optional>

namespace kav {

class Npc;

/// A white box of marked-up lines: an NPC's talk, the server's message box or the details of something in a panel.
class ChatPopup : public Effect2, public IActionListener {
public:
    /// A lifetime for a box that stays until something closes it.
    static constexpr int UNTIL_CLOSED = 100000;
    /// Stars from this index on have a picture of their own.
    static constexpr int numSlot = 7;
    static constexpr int LINE_HEIGHT = 12;
    /// The NPC that also carries the notices.
    static constexpr int MASCOT_ID = 5;

    enum Action { OPEN_LINK = 1000, CLOSE_SERVER_BOX = 1001, NEXT_PAGE = 8000 };

    struct Shared {
        /// The talk on show.
        Ref<ChatPopup> currChatPopup;
        Ref<ChatPopup> serverChatPopUp;
        /// The scroller of the server's box.
        Ref<Scroll> scr;
        /// The talk that waits for the current one to end, and its speaker.
        std::optional<std::string> nextMultiChatPopUp;
        Ref<Npc> nextChar;
        /// The newest box is spoken by the notices' mascot, who cannot show a notice meanwhile.
        bool isHavePetNpc = false;
        /// Updates until the page button reacts.
        int performDelay = 0;
        /// The scroll of a clipped box.
        int cmyText = 0;
        /// When a countdown line last ticked.
        int64_t last = 0;
    };
    static Shared& shared();

    /// A box that lives `howLong` updates. The speaker may be null.
    static Ref<ChatPopup> addChatPopup(std::string_view chat, int howLong, Ref<Npc> speaker);
    static Ref<ChatPopup> addChatPopupWithIcon(std::string_view chat, int howLong, Ref<Npc> speaker, int idIcon);
    /// Starts a talk with one page for each line of the text.
    static void addChatPopupMultiLine(std::string_view chat, int howLong, Ref<Npc> speaker);
    /// Starts a talk, or queues it behind the current one.
    static void addNextPopUpMultiLine(std::string_view chat, Ref<Npc> speaker);
    static void addBigMessage(std::string_view chat, int howLong, Ref<Npc> speaker);
    /// Ends the talk on show, if any, and frees the keys and the notices. It starts no queued talk.
    static void dropTalk();
    static void dropQueuedTalk();

    void update() override;
    void updateKey();
    /// Scrolls a clipped box by so many lines.
    void doKeyText(int lineCount);
    void perform(int idAction, const ActionParam& p) override;

    void paint(mGraphics& g) override;
    void paintCmd(mGraphics& g) const;
    /// Only the lines, in light colours.
    void paintRada(mGraphics& g, int scroll);

    Table<std::string> says;
    int sayWidth = 100;
    int cx = 0;
    int cy = 0;
    int ch = 0;
    /// Shifts the text down, and shrinks with each update.
    int sayRun = 0;
    /// Shifts the text up.
    int strY = 0;
    /// Updates left to live.
    int delay = 0;
    Ref<Npc> c;
    int iconID = 0;
    int starSlot = 0;
    int maxStarSlot = 0;
    /// The text is clipped to the box, and scrolls by up to `lim`.
    bool isClip = false;
    int lim = 0;

    /// The pages of a talk.
    Table<std::string> lines;
    int currentLine = 0;
    Ref<Command> cmdNextLine;
    Ref<Command> cmdMsg1;
    Ref<Command> cmdMsg2;

private:
    struct Look;

    void place();
    void placeAboveButtons();
    void standOn(int bottom, int textLift);
    void letLinesScroll();
    bool isPlaced() const;
    Rect serverTextWindow() const;
    void scrollTextBy(int pixels) const;
    void scrollClippedText();
    void updateButtons();
    static void turnPage();
    static void closeServerBox();
    std::string countdownText(const std::string& line);
    void paintLines(mGraphics& g, const Look& look);
    void paintStars(mGraphics& g) const;

    /// What the countdown lines show.
    int second = 0;
    /// Where a drag of the clipped text last was; 0 without one.
    int pyy = 0;
};

} // namespace kav
