/*
 * Shows the game information as a list of titles and opens one title as a page of text. onGameInfo
 * rebuilds the shared page list from a message, GameInfoView lists it, and firing a row marks the
 * page as read and hands its text to gameInfoPageLayout through OpenPage. Whether a page was read
 * outlives the list, because it is stored in a record named after the page id.
 */
#include "client/Mod/ModFunc.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Rms.h"
#include "client/ui/panel/GameInfo.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/ui/panel/TextPageView.h"

namespace kav {
namespace {

// Carries the chosen text from fire to gameInfoPageLayout, which is given nothing but the panel.
struct OpenPage {
    std::string content;
};

class GameInfoView : public PanelView {
public:
    using PanelView::PanelView;

    int rowCount() const override { return pages_.size(); }
    int64_t keyOf(int row) const override { return pages_.elementAt(row)->id; }

    void fire(int row) override {
        GameInfo& page = *pages_.elementAt(row);
        page.hasRead = true;
        Rms::saveRMSInt(std::to_string(page.id), 1);
        // Stored before the type changes, since the layout of the new type reads it.
        perClient<OpenPage>().content = page.content;
        panel.setType(Panel::TYPE_GAMEINFOSUB);
    }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const GameInfo& page = *pages_.elementAt(row);
        const mFont font = mFont::tahoma_7b_dark;
        // A title that would run under the new mark or past the row is centred in the room beside the mark instead,
        // and shortened to it.
        const int markEnd = page.hasRead ? 0 : 10 + Panel::shared().imgNew->getWidth() / 2;
        // With a mark 20 wide, markEnd is 20 and the room starts 22 into the row. In a row 170
        // wide, a title wider than 126 would leave less than 22 on each side if centred, so it
        // moves to the room, which is 146 wide.
        const Rect room{box.x + markEnd + 2, box.y, box.w - markEnd - 4, box.h};
        if (box.w - font.getWidth(page.main) < 2 * (room.x - box.x)) {
            style::fill(g, box, style::rowColor(isSelected));
            font.drawString(g, style::shorten(font, page.main, room.w), room.center().x, box.y + 6, mFont::CENTER);
        } else {
            style::paintTextRow(g, box, page.main, isSelected);
        }
        if (!page.hasRead)
            style::paintNewMark(g, box);
    }

    const MyVector<GameInfo>& pages_ = Panel::shared().vGameInfo;
};

void addPage(int id, std::string title, std::string content) {
    // Here -1 stands for a page without a record, so the 1 written by fire counts as read.
    const bool hasRead = Rms::loadRMSInt(std::to_string(id)) != -1;
    Panel::shared().vGameInfo.addElement(
        makeRef<GameInfo>(GameInfo{id, std::move(title), std::move(content), hasRead}));
}

void onGameInfo(Message& message) {
    auto& reader = message.reader();
    const int count = reader.readByte();
    Panel::shared().vGameInfo.removeAllElements();
    addPage(GameInfo::GUIDE_ID, "Hướng dẫn sử dụng Mod", std::string(ModFunc::guideText()));
    addPage(GameInfo::NOTICE_HISTORY_ID, "Lịch sử thông báo của hệ thống Game", "");
    for (int i = 0; i < count; ++i) {
        const int id = reader.readShort();
        // The title is read in its own statement because C++ does not fix the order in which
        // arguments are evaluated, and the content follows it in the message.
        std::string title = reader.readUTF();
        addPage(id, std::move(title), reader.readUTF());
    }
}

} // namespace

PanelLayout gameInfoLayout(Panel& panel) {
    return titled<GameInfoView>(mResources::gameInfo, panel);
}

PanelLayout gameInfoPageLayout(Panel& panel) {
    return titled<TextPageView>(mResources::gameInfo, panel, perClient<OpenPage>().content, 3);
}

void registerGameInfoMessages(Controller& controller) {
    controller.on(Cmd::GAME_INFO, onGameInfo);
}

} // namespace kav
