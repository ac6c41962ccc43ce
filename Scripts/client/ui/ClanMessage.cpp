/*
 * Turns clan records from the network into rows of a short list and draws each row. `readClanMsg`
 * decodes the common fields in wire order, lets the type decide what follows them, sets the news
 * flag and passes the record to `addMessage`, which replaces, prunes and limits the list. `update`
 * has to run for a row's age to advance, as `paint` only prints the stored `timeAgo`.
 */
#include "client/ui/ClanMessage.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Message.h"
#include "client/platform/Client.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mSystem.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int MOST_RECORDS = 20;
constexpr int32_t TIME_BASE = 1'000'000'000;
constexpr int LEADER = 0;

void readChatLine(myReader& reader, ClanMessage& record) {
    const std::string line = reader.readUTF();
    record.color = reader.readByte();
    const int panelWidth = Panel::shared().WIDTH_PANEL;
    // The test and the wrap use different widths: in a panel 180 wide, a line over 120 is split
    // into pieces of up to 170. `paint` shows the first piece and adds dots if there are more.
    if (mFont::tahoma_7.getWidth(line) > panelWidth - 60)
        record.chat = mFont::tahoma_7.splitFontArray(line, panelWidth - 10);
    else
        record.chat = {line};
}

/// Returns whether the request moves to the top.
bool readPeaRequest(myReader& reader, ClanMessage& record) {
    record.recieve = reader.readByte();
    record.maxCap = reader.readByte();
    const bool upToTop = reader.readByte() == 1;
    if (record.playerId != Char::myCharz()->charID && record.recieve < record.maxCap)
        record.option = {mResources::donate};
    if (const Ref<Panel> panel = GameCanvas::gI().panel; panel->cp)
        panel->updateRequest(record.id, record.recieve, record.maxCap);
    return upToTop;
}

mFont nameFontOf(int role) {
    constexpr FixedTable FONTS{mFont::tahoma_7b_red, mFont::tahoma_7b_green, mFont::tahoma_7b_green2};
    return FONTS.has(role) ? FONTS[role] : mFont::tahoma_7b_dark;
}

} // namespace

ClanMessage::Shared& ClanMessage::shared() {
    return perClient<Shared>();
}

void ClanMessage::readClanMsg(Message& message, int index) {
    auto& reader = message.reader();
    const auto record = makeRef<ClanMessage>();
    record->type = reader.readByte();
    record->id = reader.readInt();
    record->playerId = reader.readInt();
    record->playerName = reader.readUTF();
    record->role = reader.readByte();
    // The time is sent less 1,000,000,000, so 700,000,000 becomes 1,700,000,000, which `update`
    // compares with the current time in seconds.
    record->time = static_cast<int32_t>(reader.readInt() + TIME_BASE);

    bool isNews = false;
    bool upToTop = false;
    if (record->type == CHAT) {
        readChatLine(reader, *record);
        isNews = true;
    } else if (record->type == PEA_REQUEST) {
        isNews = upToTop = readPeaRequest(reader, *record);
    } else if (record->type == JOIN_REQUEST && Char::myCharz()->role == LEADER) {
        record->option = {mResources::CANCEL, mResources::receive};
        isNews = true;
    }

    const auto& canvas = GameCanvas::gI();
    // Set afresh by each record, so one that is no news also lowers it. A pea request is news only
    // when it moves to the top, and a join request only for the leader.
    GameScr::gI().isNewClanMessage = isNews && canvas.isCurrent<GameScr>() && !canvas.panel->isShowingClanTab();
    addMessage(record, index, upToTop);
}

void ClanMessage::addMessage(Ref<ClanMessage> record, int index, bool upToTop) {
    auto& list = shared().vMessage;
    // Walks from the top and stops at the first record with the same id, so filled requests are
    // swept out only above it, or throughout the list when the id is new. After a removal `i`
    // stays, since the next record has slid into its place.
    for (int i = 0; i < list.size();) {
        const Ref<ClanMessage> listed = list.elementAt(i);
        if (listed->id == record->id) {
            list.removeElementAt(i);
            list.insertElementAt(std::move(record), upToTop ? 0 : i);
            return;
        }
        // A `maxCap` of 0 marks a record without a quota, such as a chat line, which would
        // otherwise pass as full with 0 of 0.
        const bool isFulfilled = listed->maxCap != 0 && listed->recieve == listed->maxCap;
        if (isFulfilled)
            list.removeElementAt(i);
        else
            ++i;
    }
    list.insertElementAt(std::move(record), index == APPEND ? list.size() : 0);
    // The last row goes, which on a full list is the new record itself if it was appended.
    if (list.size() > MOST_RECORDS)
        list.removeElementAt(list.size() - 1);
}

void ClanMessage::update() {
    if (time != 0)
        timeAgo = static_cast<int32_t>(mSystem::currentTimeMillis() / 1000 - time);
}

void ClanMessage::paint(mGraphics& g, int x, int y) const {
    const auto paintRow = [&](std::string_view heading, mFont font, std::string_view detail) {
        nameFontOf(role).drawString(g, heading, x + 3, y + 1, mFont::LEFT);
        font.drawString(g, detail, x + 3, y + 11, mFont::LEFT);
    };
    const std::string age = text::concat(CorvidUtil::getTimeAgo(timeAgo), " ", mResources::ago);
    if (type == CHAT) {
        paintRow(playerName, color != 0 ? mFont::tahoma_7_red : mFont::tahoma_7_grey,
                 chat.valueOr(0) + (chat.size() > 1 ? "..." : ""));
        mFont::tahoma_7_grey.drawString(g, age, x + GameCanvas::gI().panel->wScroll - 3, y + 1, mFont::RIGHT);
    } else if (type == PEA_REQUEST) {
        paintRow(text::concat(playerName, " (", recieve, "/", maxCap, ")"), mFont::tahoma_7_blue,
                 text::concat(mResources::request_pea, " ", age));
    } else if (type == JOIN_REQUEST) {
        paintRow(playerName, mFont::tahoma_7_blue, mResources::request_join_clan);
    }
}

} // namespace kav
