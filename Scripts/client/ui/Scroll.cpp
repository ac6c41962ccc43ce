/*
 * Turns pointer presses into a scroll offset and a selected item for a list that moves along one
 * axis. setStyle describes the list, updateKey follows a press from start to release, and updatecm
 * moves the offsets towards their targets between presses. The two share the gesture object, which
 * keeps the state of the press, and both work through axis(), so most of the code needn't know the
 * direction.
 */
#include "client/ui/Scroll.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"

#include <algorithm>

namespace kav {

Scroll& Scroll::gIz() {
    return perClient<Scroll>();
}

void Scroll::setStyle(int nItem, int itemSize, int x, int y, int w, int h, bool isVertical, int itemsPerLine) {
    nITEM = nItem;
    ITEM_SIZE = itemSize;
    xPos = x;
    yPos = y;
    width = w;
    height = h;
    styleUPDOWN = isVertical;
    ITEM_PER_LINE = itemsPerLine;
    Res::outz(text::concat("nItem= ", nItem, " ITEMSIZE= ", itemSize, " heghit= ", h));
    // Lines are rounded up: 10 items at 3 per line make 4 lines, which at 24 each in a height of
    // 60 give a limit of 36. A horizontal list takes its length from itemsPerLine, not from nItem.
    // The limit of the other direction stays as it was.
    if (isVertical)
        cmyLim = std::max(0, checkedDiv(nItem + itemsPerLine - 1, itemsPerLine) * itemSize - h);
    else
        cmxLim = std::max(0, itemSize * itemsPerLine - w);
}

// The position, item sizes and selection are kept.
void Scroll::clear() {
    cmx = cmy = cmtoX = cmtoY = cmdx = cmdy = 0;
    width = height = cmxLim = cmyLim = 0;
}

Scroll::Axis Scroll::axis() {
    // The offset and target are references, so writing through an Axis changes the scroll's own
    // fields; the limit is a copy.
    return styleUPDOWN ? Axis{cmy, cmtoY, cmyLim} : Axis{cmx, cmtoX, cmxLim};
}

void Scroll::updatecm() {
    const Axis along = axis();
    gesture.coast(along.offset, along.target, along.limit);
    // While the pointer is held, drag works on the offset and target, and easing would pull
    // against it.
    if (!gesture.isPressed()) {
        glide(cmx, cmdx, cmtoX);
        glide(cmy, cmdy, cmtoY);
    }
}

void Scroll::moveTo(int to) {
    const Axis along = axis();
    const int length = styleUPDOWN ? height : width;
    // With items of 24 and a height of 120, an item at 240 gives a target of 192, kept between 0
    // and the limit.
    along.target = std::max(0, std::min(to - (length - ITEM_SIZE) / 2, along.limit));
}

int Scroll::pointerOnAxis() const {
    return styleUPDOWN ? GameCanvas::gI().py : GameCanvas::gI().px;
}

int Scroll::lineUnderPointer() {
    return checkedDiv(axis().target - (styleUPDOWN ? yPos : xPos) + pointerOnAxis(), ITEM_SIZE);
}

int Scroll::itemUnderPointer() {
    const int line = lineUnderPointer();
    if (!styleUPDOWN || ITEM_PER_LINE < 2)
        return line;
    return line * ITEM_PER_LINE + (cmtoX - xPos + GameCanvas::gI().px) / ITEM_SIZE;
}

ScrollResult Scroll::updateKey(bool isGetSelectNow) {
    auto& canvas = GameCanvas::gI();
    const bool selectsAtOnce = isGetSelectNow && styleUPDOWN;
    if (canvas.isPointerDown)
        followPress(selectsAtOnce);

    bool isFinish = false;
    // A release is consumed just when the press began in this list, so others can still handle
    // theirs.
    if (canvas.isPointerJustRelease && gesture.isPressed()) {
        canvas.isPointerJustRelease = false;
        isFinish = finishPress(selectsAtOnce);
        // Comes last because finishPress still needs the state of the press.
        gesture.release();
    }
    return {gesture.isPressed(), selectedItem, isFinish};
}

void Scroll::followPress(bool selectsAtOnce) {
    const int pointer = pointerOnAxis();
    if (!gesture.isPressed()) {
        // A press has to start inside the list, but is followed even when it leaves it.
        if (GameCanvas::gI().isPointer(xPos, yPos, width, height)) {
            gesture.press(pointer);
            if (!selectsAtOnce)
                selectedItem = -1;
        }
        return;
    }

    if (gesture.hold(pointer))
        selectedItem = itemUnderPointer();
    if (selectsAtOnce)
        selectedItem = lineUnderPointer();
    const Axis along = axis();
    // Movement turns the press into a scroll and drops the item a long hold had picked, except in
    // the mode where the selection follows the pointer.
    if (gesture.drag(pointer, along.offset, along.target, along.limit) != 0 && !selectsAtOnce)
        selectedItem = -1;
}

bool Scroll::finishPress(bool selectsAtOnce) {
    const int pointer = pointerOnAxis();
    const Axis along = axis();
    if (gesture.isTap(pointer)) {
        // itemUnderPointer counts from the target, so the target first has to match the offset on
        // screen, or a tap on a moving list would pick another item.
        along.target = along.offset;
        selectedItem = itemUnderPointer();
        // A short pull beyond an end still eases back, or the list would stay beyond it.
        along.target = std::clamp(along.offset, 0, along.limit);
        return true;
    }
    // A long hold confirms the item it picked; a drag in between has reset it to -1, and the
    // release flings the list instead.
    if (selectedItem != -1 && gesture.wasHeldLong())
        return true;
    if (selectedItem == -1 || selectsAtOnce)
        gesture.fling(pointer, along.offset, along.target, along.limit);
    return false;
}

} // namespace kav
