#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/ui/InfoItem.h"

#include <string_view>

namespace kav {

class Image;
class mGraphics;

/// A speech bubble that shows its queued texts one after another.
class Info {
public:
    /// The height of the pointer below a bubble, towards its speaker.
    static constexpr int POINTER_HEIGHT = 8;

    enum Kind {
        SPEECH = 0,
        /// Paints nothing, and blocks the queue until it is released.
        PLACEHOLDER = 1,
        WORLD_CHAT = 3,
    };
    static constexpr int MIN_STAY = 70;
    static constexpr int PLACEHOLDER_STAY = 10'000'000;
    static constexpr int MAX_QUEUED = 11;

    struct Shared {
        /// The pointer below the box.
        Ref<Image> gocnhon;
    };

    void addInfo(std::string_view s, int kind, Ref<Char> sender = nullptr, bool isChatServer = false);
    void update();
    /// The box stands above (x, y), with its pointer on the side given by `dir`. A speech bubble moved by `shift`
    /// keeps its pointer under the speaker while it has only moved sideways, and leaves it out once it has moved down,
    /// or once it stands `aside`, away from its speaker.
    void paint(mGraphics& g, int x, int y, int dir, Point shift = {}, bool aside = false) const;
    /// What a speech bubble covers with its pointer, relative to the anchor: empty while there is none.
    Rect speechBox() const;
    /// What a line of world chat covers, relative to the anchor.
    Rect worldChatBox() const;
    void hide();
    /// Removes the oldest items and puts the next on show.
    void dropOldest(int count);

    MyVector<InfoItem> infoWaitToShow;
    /// The item on show; null while the queue is empty.
    Ref<InfoItem> info;
    Table<std::string> says;
    int sayWidth = 100;
    /// The steps that the item on show has stayed.
    int time = 0;
    /// The kind of the item added last.
    int type = SPEECH;
    // The box, relative to the anchor.
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;

private:
    bool isShown() const;
    void showFirst();
    void paintSpeech(mGraphics& g, int dir, Point shift, bool aside) const;
    void paintWorldChat(mGraphics& g) const;
};

} // namespace kav
