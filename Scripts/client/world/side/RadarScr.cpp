/*
 * Shows the card collection in pages of five slots over the running game, with a preview, a
 * progress bar and scrolling text for the focused card. That card is never stored: page,
 * indexFocus and the list picked by TYPE_UI give it afresh on each look-up, and it is null for an
 * empty slot. Navigation changes these and calls listIndex, which corrects the page and restarts
 * the text; the next update rebuilds the text for the new card. Using a card only sends a request,
 * and the card changes when a message arrives and ends in onCardChanged. switchToMe must run
 * before paint, since it loads the pictures.
 */
#include "client/world/side/RadarScr.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Key.h"
#include "client/frame/mScreen.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/FrameImage.h"
#include "client/platform/Image.h"
#include "client/platform/SmallImage.h"
#include "client/platform/SoundMn.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/world/WorldView.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int CENTRE = StaticObj::VCENTER_HCENTER;

/// The numbers of the files in "/radar/".
enum Picture {
    // The order is binding: a value is both the index in the picture table and the number in the
    // file name, so an inserted entry would shift all files after it.
    PANEL,
    ARROW_LEFT,
    ARROW_RIGHT,
    ARROW_DOWN, ///< There is more text below.
    LOCK,
    BUTTON_USE,
    BUTTON_STOP_USING,
    FIRST_RANK, ///< Seven backs of a slot, 30 x 30.
    // Numbering goes on from here: the ranks take 7 to 13, and the next button is 14.
    LAST_RANK = FIRST_RANK + 6,
    BUTTON_SHOW_USED,
    BUTTON_SHOW_ALL,
    BUTTON_CLOSE,
    COLLECTION_BAR, ///< Its track is part of the panel, as is that of the card's bar.
    CARD_BAR,
    EMPTY_SLOT,
    IN_USE_BADGE,
    IN_USE_FRAMES,  ///< 28 x 28.
    FOCUS_FRAMES,   ///< 30 x 30.
    SPARKLE_FRAMES, ///< 11 x 11.
    PICTURE_COUNT,
};

// The layout, from the panel's top left corner.
constexpr Size PANEL_SIZE{200, 219};
constexpr Point COLLECTION_BAR_AT{50, 20};
constexpr Point NAME_AT{100, 32};
constexpr Rect PREVIEW{10, 47, 70, 68};
constexpr Point CARD_BAR_AT{14, 122};
constexpr Rect TEXT_BOX{86, 47, 104, 80};
constexpr FixedTable<Rect, 2> PAGE_ARROWS{{{2, 138, 18, 30}, {180, 138, 18, 30}}};
constexpr Point PAGE_NUMBER_AT{100, 171};
constexpr int LINE_HEIGHT = 12;

constexpr Rect slotBox(int slot) {
    // Slots are 30 wide with gaps of 2. Slot 4 covers 149 to 179 and so ends just before the right
    // page arrow at 180.
    return {21 + 32 * slot, 138, 30, 30};
}

constexpr Rect buttonBox(int button) {
    // The index is a RadarScr::Button, so the order of that enum is the order on screen, at 16, 75
    // and 134.
    return {16 + 59 * button, 186, 50, 26};
}

Point panelOrigin() {
    const auto& canvas = GameCanvas::gI();
    return {(canvas.w - PANEL_SIZE.w) / 2, (canvas.h - PANEL_SIZE.h) / 2};
}

void paintCentred(mGraphics& g, const Ref<Image>& picture, Rect box) {
    g.drawImage(picture, box.center().x, box.center().y, CENTRE);
}

void paintBar(mGraphics& g, const Ref<Image>& bar, Point at, int value, int maximum) {
    // The test of the maximum also keeps an empty collection from dividing by zero.
    if (!bar || maximum <= 0)
        return;
    // Multiplying before dividing keeps the precision: 3 of 8 on a bar 100 wide gives 37. The
    // clamp stops a value above the maximum from reading beyond the picture.
    const int width = bar->getWidth() * std::clamp(value, 0, maximum) / maximum;
    g.drawRegion(bar, 0, 0, width, bar->getHeight(), 0, at.x, at.y, StaticObj::TOP_LEFT);
}

void paintLoop(mGraphics& g, const FrameImage& frames, Rect box) {
    // Each frame stays for five ticks; the lower bound of 1 avoids a remainder by zero when there
    // are no frames.
    frames.drawFrame(gameTick() / 5 % std::max(frames.nFrame, 1), box.center().x, box.center().y, 0, CENTRE, g);
}

FixedTable<Ref<Image>, PICTURE_COUNT> loadPictures() {
    FixedTable<Ref<Image>, PICTURE_COUNT> images;
    for (int i = 0; i < images.size(); ++i)
        images[i] = GameCanvas::loadImage(text::concat("/radar/", i, ".png"));
    return images;
}

} // namespace

struct RadarScr::Pictures {
    // Must stay the first member, because the initialisers below read from it and members are
    // initialised in the order of declaration.
    FixedTable<Ref<Image>, PICTURE_COUNT> image = loadPictures();
    FrameImage inUse{image[IN_USE_FRAMES], 28, 28};
    FrameImage focus{image[FOCUS_FRAMES], 30, 30};
    FrameImage sparkle{image[SPARKLE_FRAMES], 11, 11};
};

RadarScr& RadarScr::gI() {
    return perClient<RadarScr>();
}

void RadarScr::SetRadarScr(MyVector<Info_RadaScr> cards) {
    list = std::move(cards);
    TYPE_UI = true;
    page = 1;
    indexFocus = SLOTS / 2;
    onCardChanged();
}

Ref<Info_RadaScr> RadarScr::GetInfo(int id) const {
    return list.find([&](const Info_RadaScr& card) { return card.id == id; });
}

// Rebuilds everything derived from the list instead of patching it, so it suits a change of use,
// level or amount alike.
void RadarScr::onCardChanged() {
    listUse.removeAllElements();
    num = 0;
    for (const Ref<Info_RadaScr> card : list) {
        num += card->level > 0;
        if (card->isUse == 1)
            listUse.addElement(card);
    }
    // In the view of used cards the list may just have become shorter, which can leave the current
    // page beyond the end.
    countPages();
    // Forgetting the card makes updateDetail build the text again though the focus has not moved;
    // until then paint leaves the text out.
    cpCard = nullptr;
}

void RadarScr::countPages() {
    // Rounds up: 11 cards make 15 / 5 = 3 pages. An empty list still has one page, so page never
    // falls below 1.
    maxpage = std::max((shown().size() + SLOTS - 1) / SLOTS, 1);
    page = std::clamp(page, 1, maxpage);
}

void RadarScr::listIndex() {
    countPages();
    // A height of 0 makes the text unroll again from its first line.
    cmyText = hText = 0;
    SoundMn::gI().radarItem();
}

void RadarScr::switchToMe() {
    // The pictures are loaded at the first opening and kept for later ones.
    if (!pictures)
        pictures = makeRef<Pictures>();
    listIndex();
    mScreen::switchToMe();
}

void RadarScr::update() {
    GameScr::gI().update();
    // Opens the text by a quarter of what is left, rounded up: 0, 20, 35, 47 and so on. The
    // rounding makes it reach the full 80 and then stay there.
    hText += (TEXT_BOX.h - hText + 3) / 4;
    if (gameTick() % 5 == 0)
        dyArrow = 1 - dyArrow;
    if (const auto card = focusCard())
        card->updatePreview();
    updateDetail();
}

void RadarScr::updateDetail() {
    const auto card = focusCard();
    // The text is split into lines only when the focused card differs from the one held, not on
    // every update.
    if (!card || cpCard == card)
        return;
    const Rect box = TEXT_BOX.moved(panelOrigin());
    cpCard = card;
    cp = makeRef<ChatPopup>();
    cp->says = mFont::tahoma_7b_white.splitFontArray(text::trim(card->detailText()), box.w);
    cp->sayWidth = box.w;
    cp->cx = box.x;
    // A rule is drawn half a line above its row, so the text is lifted by a whole one.
    cp->cy = box.y + LINE_HEIGHT;
    cp->strY = LINE_HEIGHT;
    // The furthest scroll: ten lines are 120 high in a box of 80, so 40. Text that fits gives 0
    // and cannot be scrolled.
    cp->lim = std::max(LINE_HEIGHT * cp->says.size() - box.h, 0);
    cmyText = 0;
}

void RadarScr::updateKey() {
    auto& canvas = GameCanvas::gI();
    if (canvas.takeKey(KeySlot::down()))
        doKeyText(1);
    if (canvas.takeKey(KeySlot::up()))
        doKeyText(-1);
    if (canvas.takeKey(KeySlot::left()))
        doKeyItem(-1);
    if (canvas.takeKey(KeySlot::right()))
        doKeyItem(1);
    if (canvas.takeKey(KeySlot::confirm()))
        doClickUse(USE);
    if (canvas.takeKey(KeySlot::LEFT_SOFT))
        doClickUse(SWITCH_VIEW);
    if (canvas.takeKey(KeySlot::RIGHT_SOFT))
        doClickUse(CLOSE);
    updateTouch();
    canvas.clearKeyPressed();
}

void RadarScr::updateTouch() {
    auto& canvas = GameCanvas::gI();
    const Point origin = panelOrigin();
    // What counts is where the press began, so a drag goes on when the pointer leaves the box.
    const bool dragsText = canvas.isPointerDown && TEXT_BOX.moved(origin).contains({canvas.pxFirst, canvas.pyFirst});
    // The first update of a drag only records the position, as there is nothing yet to compare it
    // with. After that, moving the pointer up by 6 scrolls the text on by 6.
    if (dragsText && dragY && cp)
        cmyText = std::clamp(cmyText + *dragY - canvas.py, 0, cp->lim);
    dragY = dragsText ? std::optional(canvas.py) : std::nullopt;

    if (!canvas.isTapReleased())
        return;
    // Read before the events are cleared, and made relative to the panel like the boxes it is
    // tested against.
    const Point tap = canvas.pointer() - origin;
    canvas.clearAllPointerEvent();
    for (int i = 0; i < PAGE_ARROWS.size(); ++i) {
        if (PAGE_ARROWS[i].contains(tap))
            doClickArrow(i == 0 ? -1 : 1);
    }
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (slotBox(slot).contains(tap)) {
            indexFocus = slot;
            listIndex();
        }
    }
    for (const int button : {SWITCH_VIEW, USE, CLOSE}) {
        if (buttonBox(button).contains(tap))
            doClickUse(button);
    }
}

void RadarScr::doKeyText(int lines) {
    cmyText = std::clamp(cmyText + LINE_HEIGHT * lines, 0, cp ? cp->lim : 0);
}

void RadarScr::doKeyItem(int step) {
    // Page and slot become one running place, so a step can cross pages: page 2, slot 0, one step
    // back is place 4, which is page 1, slot 4. The clamp stops at both ends without wrapping;
    // empty slots of the last page can be focused.
    const int place = std::clamp((page - 1) * SLOTS + indexFocus + step, 0, maxpage * SLOTS - 1);
    page = place / SLOTS + 1;
    indexFocus = place % SLOTS;
    listIndex();
}

void RadarScr::doClickArrow(int step) {
    // May leave the valid range for a moment; countPages, called by listIndex, brings it back.
    page += step;
    listIndex();
}

void RadarScr::doClickUse(int button) {
    SoundMn::gI().radarClick();
    if (button == SWITCH_VIEW) {
        TYPE_UI = !TYPE_UI;
        // The other list has its own length, so the view starts from its first page.
        page = 1;
        listIndex();
    } else if (button == CLOSE) {
        GameScr::gI().switchToMe();
    } else if (const auto card = focusCard()) {
        // isUse is left alone here; it changes when the SUBCMD_USE message comes in. On an empty
        // slot the button only makes its sound.
        Service::gI().SendRada(SUBCMD_USE, card->id);
    }
}

void RadarScr::paint(mGraphics& g) {
    GameScr::gI().paint(g);
    GameScr::resetTranslate(g);
    const Point origin = panelOrigin();
    paintHeader(g, origin);
    if (const auto card = focusCard()) {
        paintFocusCard(g, origin, *card);
        // The focus may have moved since the last update, and then the pop-up still holds another
        // card's text. The test also ensures that cp is set when paintDetail uses it.
        if (cpCard == card)
            paintDetail(g, origin);
    }
    for (int slot = 0; slot < SLOTS; ++slot)
        paintSlot(g, slotBox(slot).moved(origin), slot);
    paintControls(g, origin);
}

void RadarScr::paintHeader(mGraphics& g, Point origin) const {
    const Point bar = origin + COLLECTION_BAR_AT;
    g.drawImage(pictures->image[PANEL], origin.x, origin.y);
    mFont::tahoma_7b_white.drawString(g, text::concat(num, "/", list.size()), origin.x + PANEL_SIZE.w / 2,
                                      bar.y - LINE_HEIGHT - 1, mFont::CENTER);
    paintBar(g, pictures->image[COLLECTION_BAR], bar, num, list.size());
}

void RadarScr::paintFocusCard(mGraphics& g, Point origin, Info_RadaScr& card) const {
    const Rect preview = PREVIEW.moved(origin);
    const Point name = origin + NAME_AT;
    const Point bar = origin + CARD_BAR_AT;
    mFont::tahoma_7b_yellow.drawString(g, text::concat(card.no, ". ", card.name), name.x, name.y, mFont::CENTER);
    // Keeps the figure inside its frame, so it has to be lifted again before the texts are drawn.
    g.setClip(preview);
    card.paintPreview(g, {preview.center().x, preview.bottom() - 14});
    GameScr::resetTranslate(g);
    if (card.level > 0)
        mFont::tahoma_7b_white.drawString(g, text::concat("Lv.", card.level), preview.x + 4, preview.y + 2,
                                          mFont::LEFT);
    mFont::tahoma_7_white.drawString(g, text::concat(card.amount, "/", card.max_amount), preview.center().x,
                                     preview.bottom() - LINE_HEIGHT, mFont::CENTER);
    paintBar(g, pictures->image[CARD_BAR], bar, card.amount, card.max_amount);
}

void RadarScr::paintDetail(mGraphics& g, Point origin) const {
    const Rect box = TEXT_BOX.moved(origin);
    // The clip is only as high as the part unrolled so far, which grows in update.
    g.setClip(box.x, box.y, box.w, hText);
    cp->paintRada(g, cmyText);
    GameScr::resetTranslate(g);
    if (cmyText < cp->lim)
        g.drawImage(pictures->image[ARROW_DOWN], box.center().x, box.bottom() + 4 + dyArrow, CENTRE);
}

void RadarScr::paintSlot(mGraphics& g, Rect box, int slot) const {
    const auto card = cardAt(slot);
    // Ranks outside 0 to 6 get the nearest back, so a rank of 9 looks like 6 and the index stays
    // within the seven backs.
    paintCentred(
        g, pictures->image[card ? std::clamp<int>(FIRST_RANK + card->rank, FIRST_RANK, LAST_RANK) : EMPTY_SLOT], box);
    if (card) {
        SmallImage::drawSmallImage(g, card->idIcon, box.center().x, box.center().y, 0, CENTRE);
        if (card->level == 0)
            paintCentred(g, pictures->image[LOCK], box);
        if (card->isUse == 1) {
            paintLoop(g, pictures->inUse, box);
            g.drawImage(pictures->image[IN_USE_BADGE], box.right(), box.y, StaticObj::TOP_RIGHT);
        }
        card->paintSparkles(g, pictures->sparkle, box.origin());
    }
    // Drawn last, so the focus frame lies on top of the icon, lock and badge, and it marks empty
    // slots too.
    if (slot == indexFocus)
        paintLoop(g, pictures->focus, box);
}

void RadarScr::paintControls(mGraphics& g, Point origin) const {
    // An arrow appears only if there is a page on its side. Both swing outwards by dyArrow, hence
    // the minus here and the plus on the right.
    if (page > 1)
        paintCentred(g, pictures->image[ARROW_LEFT], PAGE_ARROWS[0].moved(origin - Point{dyArrow, 0}));
    if (page < maxpage)
        paintCentred(g, pictures->image[ARROW_RIGHT], PAGE_ARROWS[1].moved(origin + Point{dyArrow, 0}));
    const Point pageNumber = origin + PAGE_NUMBER_AT;
    mFont::tahoma_7_white.drawString(g, text::concat(page, "/", maxpage), pageNumber.x, pageNumber.y, mFont::CENTER);

    const auto card = focusCard();
    // Listed in the order of the Button enum, as the index also picks the box. A face shows what a
    // press will do, not the present state.
    const FixedTable faces{TYPE_UI ? BUTTON_SHOW_USED : BUTTON_SHOW_ALL,
                           card && card->isUse == 1 ? BUTTON_STOP_USING : BUTTON_USE, BUTTON_CLOSE};
    for (int button = 0; button < faces.size(); ++button) {
        const Rect box = buttonBox(button).moved(origin);
        // A button sinks by one pixel while the pointer is held on it.
        paintCentred(g, pictures->image[faces[button]], box.moved({0, GameCanvas::gI().isPointerHoldIn(box) ? 1 : 0}));
    }
}

} // namespace kav
