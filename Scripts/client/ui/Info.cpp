/*
 * Queues texts for a bubble and shows them one at a time. `addInfo` appends an item, `showFirst`
 * puts the head of the queue on show and measures its box, and `update` drops it when its stay is
 * over, which brings up the next. Painting works relative to an anchor and takes one of two paths:
 * an item with a sender is drawn as world chat with a countdown bar, any other as a speech bubble.
 * `showFirst` must run whenever the head changes, since `info`, `says`, `time` and the box all
 * describe that item.
 */
#include "client/ui/Info.h"

#include "client/Mod/VerifiedTicker.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/LineMarkup.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int LINE_HEIGHT = 12;
constexpr int CHAT_STAY = 300;
constexpr int CHAT_TENTHS = 80;
constexpr int CHAT_TEXT_WIDTH = 120;
constexpr int COUNTDOWN_GROUND = 0x442211;
constexpr int COUNTDOWN_BAR = 0x00AAEE;

Ref<InfoItem> makeItem(std::string_view s, int kind) {
    const auto item = makeRef<InfoItem>();
    item->s = s;
    item->speed = Info::MIN_STAY;
    if (kind == Info::SPEECH) {
        // One update per character, but no fewer than 70: a text of 100 characters stays for 100
        // updates, one of 20 for 70.
        item->speed = std::max(text::length(s), Info::MIN_STAY);
    } else if (kind == Info::PLACEHOLDER) {
        item->speed = Info::PLACEHOLDER_STAY;
    } else if (kind == Info::WORLD_CHAT) {
        item->speed = CHAT_STAY;
        item->last = mSystem::currentTimeMillis();
        // A nonzero `timeCount` holds back `Info::update`, so the stay of 300 updates starts
        // counting only once the countdown is at 0.
        item->timeCount = item->maxTime = CHAT_TENTHS;
    }
    return item;
}

/// Unlike a box, a bubble also takes the colour of a prefix that has too few or too many parts.
MarkedLine parseBubbleLine(const std::string& source) {
    MarkedLine line = MarkedLine::parse(source);
    // Only the colour is added here; the text stays as `MarkedLine::parse` left it.
    if (!line.color && source.starts_with('|')) {
        if (const Table<std::string> parts = text::split(source, "|"); parts.size() != 4)
            line.color = text::parseInt(parts[1]);
    }
    return line;
}

// Loaded on first use and then kept in the client's shared state, so later paints reuse it.
const Ref<Image>& pointerImage() {
    Ref<Image>& image = perClient<Info::Shared>().gocnhon;
    if (!image)
        image = GameCanvas::loadImage("/mainImage/myTexture2dgocnhon.png");
    return image;
}

} // namespace

void Info::addInfo(std::string_view s, int kind, Ref<Char> sender, bool isChatServer) {
    type = kind;
    const Ref<InfoItem> item = makeItem(s, kind);
    // Makes room before adding, which keeps the queue at 11 items or fewer.
    if (infoWaitToShow.size() >= MAX_QUEUED)
        dropOldest(1);

    if (sender) {
        item->charInfo = std::move(sender);
        item->isChatServer = isChatServer;
        GameCanvas::gI().panel->addChatMessage(item);
        // Chat reaches the panel's log in either case; the bubble shows it only while this switch
        // is on.
        if (!Panel::shared().isViewChatServer)
            return;
    }
    infoWaitToShow.addElement(item);
    // Only an item that enters an empty queue is shown at once. Calling this for later ones would
    // restart the stay of the item on show.
    if (infoWaitToShow.size() == 1)
        showFirst();
}

void Info::dropOldest(int count) {
    for (int i = 0; i < count; ++i)
        infoWaitToShow.removeElementAt(0);
    showFirst();
}

void Info::hide() {
    infoWaitToShow.removeAllElements();
    showFirst();
}

void Info::showFirst() {
    time = 0;
    info = infoWaitToShow.elementAt(0);
    if (!info) {
        says.clear();
        return;
    }

    sayWidth = GameCanvas::gI().w == 128 ? 128 : 100;
    // Chat is kept whole in `says` and wrapped at paint time; it is wrapped here just to count its
    // lines for the height.
    const bool isChat = static_cast<bool>(info->charInfo);
    says = isChat ? Table<std::string>{info->s} : mFont::tahoma_7.splitFontArray(info->s, sayWidth - 10);
    const int lineCount =
        isChat ? mFont::tahoma_7_whiteSmall.splitFontArray(info->s, CHAT_TEXT_WIDTH).size() : says.size();
    X = -(sayWidth / 2) - 1;
    // The box grows upwards. One line of speech gives Y = -35 and H = 25, three give -59 and 49,
    // so the bottom stays 10 pixels above the anchor; for chat it is 5.
    Y = -LINE_HEIGHT * lineCount - 23;
    W = sayWidth + 2 + (isChat ? 30 : 0);
    H = LINE_HEIGHT * lineCount + 13 + (isChat ? 5 : 0);
}

void Info::update() {
    // `time` advances only while `timeCount` is 0, and the item leaves on the update in which
    // `time` reaches `speed`.
    if (info && info->timeCount == 0 && ++time >= info->speed)
        dropOldest(1);
}

bool Info::isShown() const {
    // `type` belongs to the item added last, so queueing a placeholder also hides a text that is
    // still on show.
    return info && !says.empty() && type != PLACEHOLDER;
}

void Info::paint(mGraphics& g, int x, int y, int dir, Point shift, bool aside) const {
    if (!isShown())
        return;
    g.translate(x, y);
    if (info->charInfo)
        paintWorldChat(g);
    else
        paintSpeech(g, dir, shift, aside);
    // Undoes the shift above, so that the caller's later drawing is not displaced.
    g.translate(-x, -y);
}

Rect Info::speechBox() const {
    return isShown() && !info->charInfo ? Rect{X, Y, W, H + POINTER_HEIGHT} : Rect{};
}

void Info::paintSpeech(mGraphics& g, int dir, Point shift, bool aside) const {
    const Rect box{X + shift.x, Y + shift.y, W, H};
    PopUp::paintPopUp(g, box.x, box.y, box.w, box.h, 0xFFFFFF, false);
    if (shift.y == 0 && !aside) {
        constexpr int CORNER = 12;
        // The pointer ignores `shift` until the box would leave it behind. With X = -51 and a
        // shift of 60, the box starts at 9, and a pointer wanted at -18 is held at 21, 12 pixels
        // inside the edge.
        const int pointerX = std::clamp(dir == 1 ? -18 : 17, box.x + CORNER, box.right() - CORNER);
        g.drawRegion(pointerImage(), 0, 0, 9, POINTER_HEIGHT,
                     dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, pointerX, box.bottom() - 1,
                     mGraphics::HCENTER | mGraphics::TOP);
    }

    int color = MarkedLine::NO_COLOR;
    for (int i = 0; i < says.size(); ++i) {
        const MarkedLine line = parseBubbleLine(says[i]);
        // A line without a colour of its own keeps that of the line before, so a prefix on the
        // first wrapped line colours the rest.
        color = line.color.value_or(color);
        fontOfColorCode(color).drawString(g, line.text, shift.x, box.y + 6 + LINE_HEIGHT * i, mFont::CENTER);
    }
}

Rect Info::worldChatBox() const {
    const int pad = mGraphics::shared().zoomLevel == 1 ? 0 : 10;
    // Without touch, 14 more pixels make room for the key hint below the text.
    return {X - 23, Y - pad / 2, W + 25, H + pad + (GameCanvas::gI().isTouch ? 0 : 14)};
}

void Info::paintWorldChat(mGraphics& g) const {
    const bool isTouch = GameCanvas::gI().isTouch;
    const Rect box = worldChatBox();
    mSystem::paintPopUp2(g, box.x, box.y, box.w - 10, box.h); // It paints 10 pixels wider than asked.

    const int barWidth = W + (mSystem::gI().clientType == mSystem::JAVA ? 28 : 25);
    g.setColor(COUNTDOWN_GROUND);
    g.fillRect(box.x, box.bottom(), barWidth, 2);
    if (info->timeCount <= 0)
        return;
    g.setColor(COUNTDOWN_BAR);
    // Multiplied before dividing, so the fraction survives: with a bar of 157 and 40 of 80 left,
    // 6280 / 80 gives 78 pixels.
    g.fillRect(box.x, box.bottom(), checkedDiv(info->timeCount * barWidth, info->maxTime), 2);

    Char& sender = *info->charInfo;
    sender.paintCharBody(g, X - 7, Y + H + 5, 1, 0, true);
    const mFont nameFont = info->isChatServer ? mFont::tahoma_7b_yellowSmall2 : mFont::tahoma_7b_greenSmall;
    // The leading spaces leave room for the tick painted over them.
    nameFont.drawString(g, (sender.isTichXanh ? "     " : "") + sender.cName, X + 12, Y - 3, mFont::LEFT);
    if (sender.isTichXanh)
        VerifiedTicker::gI().PaintTicks(g, X + 9, Y - 2);
    if (!isTouch)
        mFont::tahoma_7b_green2Small.drawString(g, "Nhấn Y để chat", X + W / 2 + 10, Y + H, mFont::CENTER);

    int y = Y + 9;
    for (const std::string& line :
         mFont::tahoma_7_whiteSmall.splitFontArray(parseBubbleLine(info->s).text, CHAT_TEXT_WIDTH)) {
        mFont::tahoma_7_whiteSmall.drawString(g, line, X + 12, y, mFont::LEFT);
        y += LINE_HEIGHT;
    }
}

} // namespace kav
