#pragma once

#include "client/ui/Info.h"

namespace kav {

/// A bubble that glides after the own character, or waits in the corner with a line of world chat.
class InfoMe {
public:
    void addInfo(std::string_view s, int kind = Info::SPEECH);
    void addInfoWithChar(std::string_view s, Ref<Char> sender, bool isChatServer);
    void update();
    void paint(mGraphics& g) const;
    /// Where a line of world chat is on show; empty without one.
    Rect worldChatBounds() const;
    /// Where the icon beside a notice is painted, bobbing included: under the bubble's foot, or beside the bubble's
    /// lower corner where it would lie on a skill key there. Empty without one.
    Rect sproutBounds() const;
    /// Also drops a tap's pending opening of the message log, which would otherwise come in the next game.
    void hide();
    /// Forgets the icons that the server has named.
    void loadCharId();

    Info info;
    // The bubble's anchor on the screen.
    int cmx = 0;
    int cmy = 0;
    int cmtoX = 0;
    int cmtoY = 0;
    int dir = 0;
    /// The bubble stands away from its speaker, off the skill keys, and without its pointer.
    bool isAside = false;
    /// The icon beside a notice, by the own character's gender and by frame.
    FixedTable<FixedTable<int, 3>, 3> charId;
    /// The last item has run out.
    bool isDone = false;
    /// The bubble moves and paints only while this is set.
    bool isUpdate = true;
    /// Who sent the last line of world chat.
    int playerID = 0;
    /// Updates until the message panel opens.
    int timeDelay = 0;

private:
    bool isWorldChatBox() const;
    bool isVisible() const;
    void countDownToMessagePanel();
    void parkWhenIdle();
    void animate();
    void followCharacter();
    void aimAtCorner();
    void advanceQueue();
    void leave();

    int cmdx = 0;
    int cmdy = 0;
    int f = 0;
    int tF = 0;
    /// Updates until an empty bubble is parked above the screen.
    int timeW = 0;
};

} // namespace kav
