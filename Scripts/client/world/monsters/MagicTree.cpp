/*
 * Keeps a magic tree's beans, countdown and sign, and plays the harvest. readState and harvest
 * only store what they are given and raise isUpdateTree; the next update rebuilds the sign, picks
 * one bean per tick while a harvest runs, and asks the server for a new state some ticks after the
 * countdown ends. Painting then draws the tree, its beans and its name from the same fields. An id
 * of 0 means there is no tree to show.
 */
#include "client/world/monsters/MagicTree.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Image.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/SoundMn.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Command.h"
#include "client/ui/PopUp.h"
#include "client/ui/mResources.h"
#include "client/world/WorldView.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>
#include <utility>

namespace kav {

namespace {

constexpr int OPEN_MENU = 1;
constexpr int ASK_FOR_STATE = 2;
constexpr int REFRESH_DELAY = 20;
constexpr int BEAN_EFFECT = 98;
/// Kept between the name and the view's top edge.
constexpr int NAME_MARGIN = 1;

} // namespace

MagicTree::Shared& MagicTree::shared() {
    return perClient<Shared>();
}

MagicTree::MagicTree(int index, int status, int x, int y, int kind, int portrait)
    : Npc(index, status, x, y, kind, portrait), p(makeRef<PopUp>("", x, y)),
      pea(GameCanvas::loadImage("/mainImage/pea.png")) {
    p->command = makeRef<Command>("", this, OPEN_MENU);
    // Registered hidden; update shows the sign once the tree has a picture id.
    p->isPaint = false;
    PopUp::addPopUp(p);
}

void MagicTree::perform(int idAction, const ActionParam&) {
    if (idAction == OPEN_MENU)
        Service::gI().magicTree(OPEN_MENU);
}

void MagicTree::readState(myReader& reader) {
    id = reader.readShort();
    name = Res::changeString(reader.readUTF());
    reader.readInt(); // A position; the tree stays where the map put it.
    level = reader.readByte();
    currPeas = reader.readShort();
    maxPeas = reader.readShort();
    reader.readUTF(); // A description that nothing shows.
    setStatus(0, reader.readInt());
    peaPositions.resize(reader.checkedCount(reader.readByte(), 2));
    for (Point& position : peaPositions)
        position = {reader.readByte(), reader.readByte()};
    isUpdate = reader.readBoolean();
    isUpdateTree = true;
}

void MagicTree::harvest(int beansLeft, int countdown) {
    // currPeas keeps its old value here, and the gap between the two is what updateHarvest picks
    // bean by bean.
    remainPeas = beansLeft;
    setStatus(0, countdown);
    isUpdateTree = isPeasEffect = true;
}

bool MagicTree::isCounting() const {
    // A full tree has nothing to wait for unless it is being upgraded, so 10 of 10 beans counts as
    // ready even while seconds is above 0.
    return seconds >= 0 && (currPeas < maxPeas || isUpdate);
}

void MagicTree::update() {
    countDown();
    refreshWhenDue();
    // The exchange stands first so that the flag is cleared whatever the height says. The height
    // test catches a picture whose size changes after the sign was laid out.
    if (std::exchange(isUpdateTree, false) || signHeight != smallImageSize(id).h)
        rebuildSign();
    // While counting, the last line of the sign is the time, so only that line is replaced and the
    // layout stays. This relies on the order of lines in rebuildSign.
    if (isCounting() && !p->says.empty())
        p->says.back() = CorvidUtil::getTime(seconds);
    if (isPeasEffect)
        updateHarvest();
    p->isPaint = id != 0 && !isPeasEffect && shared().isPaint;
    Npc::update();
}

void MagicTree::refreshWhenDue() {
    if (seconds == 0 && isCounting()) {
        isUpdate = false;
        waitToUpdate = true;
    }
    // Waits 20 updates after the countdown ends before it asks, then rearms for the next one.
    if (waitToUpdate && ++delay == REFRESH_DELAY) {
        delay = 0;
        waitToUpdate = false;
        Service::gI().getMagicTree(ASK_FOR_STATE);
    }
}

void MagicTree::rebuildSign() {
    const std::string beans = text::concat(currPeas, "/", maxPeas);
    signHeight = smallImageSize(id).h;
    Table<std::string> lines{std::string(mResources::can_harvest), beans};
    // The time must stay last, because update overwrites the last line.
    if (isCounting() || isPeasEffect)
        lines = {isUpdate ? std::string(mResources::UPGRADING) : beans, CorvidUtil::getTime(seconds)};
    p->updateXYWH(std::move(lines), cx, cy - signHeight - 20);
}

// Bean positions count from the picture's top left corner, while the tree stands on its bottom
// centre. A 60 by 80 picture at 200, 300 starts at 170, 220, so a bean at 10, 5 lands on 180, 225.
// The index isn't checked here; callers keep it in range.
Point MagicTree::beanPoint(int index) const {
    const Size picture = smallImageSize(id);
    return Point{cx - picture.w / 2, cy - picture.h} + peaPositions[index];
}

void MagicTree::updateHarvest() {
    if (currPeas > remainPeas) {
        // Picks from the highest index down, and there may be more beans than positions; those
        // without one vanish without an effect.
        if (peaPositions.has(--currPeas)) {
            const Point bean = beanPoint(currPeas);
            ServerEffect::addServerEffect(BEAN_EFFECT, bean.x, bean.y, 1);
        }
        if (gameTick() % 2 == 0)
            SoundMn::gI().HP_MPup();
    }
    // Checked in the same tick as the last pick: from 5 beans to 3 takes two ticks. A remainder
    // above the current count is simply taken over.
    if (currPeas <= remainPeas) {
        currPeas = remainPeas;
        isPeasEffect = false;
        isUpdateTree = true;
    }
}

int MagicTree::nameTop() const {
    const int above = cy - smallImageSize(id).h - (isFocused() ? 20 : 17);
    // A tall tree under a low view would lose its name at the top edge; there the name comes down just enough.
    return std::max(above, GameScr::gI().cmy + NAME_MARGIN);
}

int MagicTree::nameCentre() const {
    // A tree at a side of the view would lose half its name there; while the tree is in view the name moves in.
    const GameScr& screen = GameScr::gI();
    const int half = mFont::tahoma_7b_white.getWidth(name) / 2;
    const int least = screen.cmx + NAME_MARGIN + half;
    const int most = screen.cmx + screen.gW - NAME_MARGIN - half;
    // A tree out of view keeps its name at its own centre. The last test covers a name wider than
    // the view, for which std::clamp would get its bounds the wrong way round.
    if (cx < screen.cmx || cx > screen.cmx + screen.gW || least > most)
        return cx;
    // In a view 300 wide starting at 0, a name 80 wide may be centred from 41 to 259, so a tree at
    // 10 has its name at 41.
    return std::clamp(cx, least, most);
}

void MagicTree::paint(mGraphics& g) {
    if (id == 0)
        return;
    const Size picture = smallImageSize(id);
    SmallImage::drawSmallImage(g, id, cx, cy, 0, StaticObj::BOTTOM_HCENTER);
    if (isFocused())
        Mob::paintFocusArrow(g, cx, cy - picture.h - 1);
    mFont::tahoma_7b_white.drawString(g, name, nameCentre(), nameTop(), mFont::CENTER, mFont::tahoma_7_grey);
    // Beans beyond the known positions can't be placed and are left out.
    for (int i = 0; i < std::min(currPeas, peaPositions.size()); ++i) {
        const Point bean = beanPoint(i);
        g.drawImage(pea, bean.x, bean.y);
    }
    paintTaskMarker(g, cx + picture.w / 2 + 5, cy - 15);
}

} // namespace kav
