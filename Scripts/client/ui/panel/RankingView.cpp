/*
 * Shows a ranking sent by the server and lets the player challenge someone in it. `onRanking`
 * reads the whole message into the client's `Ranking` and then opens the panel, whose view reads
 * from that same object. What a chosen row does depends on `isThachDau`: either the request goes
 * out at once, or a menu with a challenge entry opens beside the player's details. That entry
 * comes back through `performRankingAction`.
 */
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelDetail.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/ui/panel/TopInfo.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

// Takes the place of a player id in `sendThachDau` when the panel is hidden.
constexpr int NOBODY = -1;

struct Ranking {
    bool isThachDau = false; ///< Choosing a row challenges at once.
    std::string topName;
    Table<TopInfo> vTop;
};

class RankingView : public PanelView {
public:
    using PanelView::PanelView;

    int rowCount() const override { return ranking_.vTop.size(); }

    void fire(int row) override {
        if (ranking_.isThachDau) {
            // The request names the row, not the player, so `vTop` has to keep the order in which
            // the server sent it.
            Service::gI().sendTop(ranking_.topName, row);
            return;
        }
        const TopInfo& top = ranking_.vTop[row];
        MyVector<Command> entries;
        // The entry carries the player's id rather than the row, so it still means the same player
        // if a new ranking arrives while the menu is open.
        entries.addElement(panelCommand(mResources::CHAR_ORDER[0], PanelAction::CHALLENGE, top.pId));
        openMenu(std::move(entries));
        panel.detail().show(
            text::concat("|0|1|", top.name, "\n|1|Top ", top.rank, "\n|1|", top.info, "\n|2|", top.info2),
            {.figure = PanelDetail::Figure{top.headID, top.body, top.leg}, .at = {18, 37}});
    }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const TopInfo& top = ranking_.vTop[row];
        // The own row stands out in red.
        const mFont font = top.pId == Char::myCharz()->charID ? mFont::tahoma_7b_red : mFont::tahoma_7b_green;
        style::paintPlayerRow(g, box, top.headICON, top.headID, isSelected, 29);
        font.drawString(g, top.name, box.x + 34, box.y, mFont::LEFT);
        mFont::tahoma_7_blue.drawString(g, top.info, box.right() - 5, box.y + 11, mFont::RIGHT);
        mFont::tahoma_7_green2.drawString(g, text::concat(mResources::rank, ": ", top.rank), box.x + 34, box.y + 11,
                                          mFont::LEFT);
    }

    // Refers to the stored ranking instead of copying it. `onRanking` assigns into the same
    // object, so a view that is already open reads the new rows.
    const Ranking& ranking_ = perClient<Ranking>();
};

TopInfo readRow(myReader& reader) {
    TopInfo top;
    top.rank = reader.readInt();
    top.pId = reader.readInt();
    top.headID = reader.readShort();
    top.headICON = reader.readShort();
    top.body = reader.readShort();
    top.leg = reader.readShort();
    top.name = reader.readUTF();
    top.info = reader.readUTF();
    top.info2 = reader.readUTF();
    return top;
}

void onRanking(Message& message) {
    auto& reader = message.reader();
    Ranking ranking;
    ranking.isThachDau = reader.readByte() != 0;
    ranking.topName = reader.readUTF();
    // A count of zero or less leaves the ranking empty.
    for (int left = reader.readByte(); left > 0; --left)
        ranking.vTop.push_back(readRow(reader));
    // Has to be stored before the panel is shown, as `rankingLayout` takes its title from it.
    perClient<Ranking>() = std::move(ranking);
    showPanel(Panel::TYPE_TOP);
}

} // namespace

PanelLayout rankingLayout(Panel& panel) {
    PanelLayout layout = titled<RankingView>(perClient<Ranking>().topName, panel);
    layout.onLeave = [](Leaving how) {
        // Hiding the panel tells the server that nobody is challenged. Any other way of leaving
        // sends nothing.
        if (how == Leaving::Hidden)
            Service::gI().sendThachDau(NOBODY);
    };
    return layout;
}

void performRankingAction(int idAction, const ActionParam& p) {
    if (idAction == PanelAction::CHALLENGE)
        Service::gI().sendThachDau(p.asInt());
}

void registerRankingMessages(Controller& controller) {
    controller.on(Cmd::TOP, onRanking);
}

} // namespace kav
