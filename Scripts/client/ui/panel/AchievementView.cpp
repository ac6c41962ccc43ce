/*
 * Lists the player's achievements and lets finished ones be claimed for a reward. Messages reach
 * onAchievements(), which either replaces the character's arrArchive and opens the panel, or marks
 * one entry as received. The view keeps no copy and reads arrArchive on every call, so such
 * changes show at the next paint. Firing a claimable row just sends its index; the entry changes
 * when the answering message arrives.
 */
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/ui/panel/Archivement.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

// The values are matched against the first byte of the message, so their order is part of the
// protocol.
enum Event { LIST, CLAIMED };

constexpr int BUTTON_WIDTH = 40;

bool isClaimable(const Archivement& achievement) {
    return achievement.isFinish && !achievement.isRecieve;
}

class AchievementView : public PanelView {
public:
    using PanelView::PanelView;

    int rowCount() const override { return Char::myCharz()->arrArchive.size(); }

    // Notes whether the tap fell left of the button strip before the base class handles it. With a
    // right edge at 200, x = 160 is a miss and x = 161 counts as the button.
    int pick(Point pointer) override {
        missedButton_ = pointer.x <= panel.listArea().right() - BUTTON_WIDTH;
        return PanelView::pick(pointer);
    }

    int step(int from, int direction) override {
        // Moving by step involves no tap, so an earlier miss must not block the next fire().
        missedButton_ = false;
        return PanelView::step(from, direction);
    }

    void fire(int row) override {
        // The exchange comes first in the condition, so the miss is used up even on a row that
        // cannot be claimed. It blocks one fire() and no more.
        if (!std::exchange(missedButton_, false) && isClaimable(*Char::myCharz()->arrArchive[row]))
            Service::gI().getArchivemnt(row);
    }

    void paint(mGraphics& g) override {
        if (rowCount() == 0)
            paintNotice(g, mResources::no_mission);
        PanelView::paint(g);
    }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const Archivement& achievement = *Char::myCharz()->arrArchive[row];
        const std::string reward = text::concat(achievement.money, " ", mResources::RUBY);
        style::fill(g, box, style::rowColor(isSelected));
        mFont::tahoma_7.drawString(g, achievement.info1, box.x + 5, box.y, mFont::LEFT);
        if (!isClaimable(achievement)) {
            // Two cases get here: finished and already received, which shows the received label,
            // or unfinished, which shows the reward still to be earned.
            const std::string state = achievement.isFinish ? std::string(mResources::received) : reward;
            mFont::tahoma_7_red.drawString(g, achievement.info2, box.x + 5, box.y + 11, mFont::LEFT);
            mFont::tahoma_7_green.drawString(g, state, box.right() - 5, box.y, mFont::RIGHT);
            return;
        }
        const auto& screen = GameScr::gI();
        // Centre of the button: a row ending at 200 gives 180, the middle of a strip BUTTON_WIDTH
        // wide.
        const int x = box.right() - BUTTON_WIDTH / 2;
        mFont::tahoma_7_blue.drawString(g, mResources::reward_mission + reward, box.x + 5, box.y + 11, mFont::LEFT);
        g.drawImage(isSelected ? screen.imgLbtnFocus2 : screen.imgLbtn2, x, box.center().y, StaticObj::VCENTER_HCENTER);
        mFont::tahoma_7b_dark.drawString(g, mResources::receive_upper, x, box.y + 6, mFont::CENTER);
    }

    bool missedButton_ = false; ///< The pending choice is a tap beside the row's button.
};

void readList(myReader& reader) {
    Table<Ref<Archivement>> list;
    // A count of zero or less skips the loop. The reads below must keep the order of the fields in
    // the message.
    for (int left = reader.readByte(); left > 0; --left) {
        const auto achievement = makeRef<Archivement>();
        // The size is taken before the entry is added, so numbering starts at 1.
        achievement->info1 = text::concat(list.size() + 1, ". ", reader.readUTF());
        achievement->info2 = reader.readUTF();
        achievement->money = reader.readShort();
        achievement->isFinish = reader.readBoolean();
        achievement->isRecieve = reader.readBoolean();
        list.push_back(achievement);
    }
    // An empty list leaves the previous achievements in place and opens nothing.
    if (list.empty())
        return;
    // Stored before the panel is shown, so the view finds its rows at once.
    Char::myCharz()->arrArchive = std::move(list);
    showPanel(Panel::TYPE_ARCHIVEMENT);
}

void onAchievements(Message& message) {
    auto& reader = message.reader();
    const int event = reader.readByte();
    if (event == LIST) {
        readList(reader);
    } else if (event == CLAIMED) {
        // The index counts from zero in the order of the last list received; the null check skips
        // an index that yields no entry.
        if (const auto claimed = Char::myCharz()->arrArchive.valueOr(reader.readUnsignedByte()))
            claimed->isRecieve = true;
    }
}

} // namespace

PanelLayout achievementLayout(Panel& panel) {
    return titled<AchievementView>(mResources::achievement_mission, panel);
}

void registerAchievementMessages(Controller& controller) {
    controller.on(Cmd::ARCHIVEMENT, onAchievements);
}

} // namespace kav
