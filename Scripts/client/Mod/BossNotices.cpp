/*
 * Picks boss appearances out of the server's notices and paints the latest ones in a frame at the
 * right edge of the screen. `onServerNotice` fills the list and also adds the notice to the
 * history page; `DrawBossNotificationsIfAny` only reads the list, and colours each row by where
 * the boss is.
 */
#include "client/Mod/BossNotices.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Overlay.h"
#include "client/Mod/Play.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/GameInfo.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

#include <ctime>

namespace kav {
namespace {

constexpr int MAX_NOTICES = 5;
constexpr int FRAME_TOP = 42;

std::string localTime() {
    const std::time_t now = mSystem::currentTimeMillis() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    char written[16];
    // `strftime` returns the length written, which bounds the string. A time such as "14h05p09s"
    // takes 9 characters and fits the buffer.
    return {written, std::strftime(written, sizeof written, "%Hh%Mp%Ss", &local)};
}

void updateInfo101(std::string_view notice) {
    const auto history =
        Panel::shared().vGameInfo.find([](const GameInfo& page) { return page.id == GameInfo::NOTICE_HISTORY_ID; });
    // Without a history page there is nowhere to write, and the notice equal to `thongbaoVIPne` is
    // left out.
    if (!history || notice == ModFunc::thongbaoVIPne)
        return;
    // Each entry ends in a newline, so with two lines present the new one gets number 3.
    const auto number = std::ranges::count(history->content, '\n') + 1;
    history->content += text::concat(number, ". ", notice, " [", localTime(), "]\n");
}

// Yellow means another map, red the player's own map, and bold red that a character with the
// boss's name is there too. Map names are compared in normalised form.
mFont fontOf(const ShowBoss& boss) {
    if (Play::normalised(boss.mapName) != Play::normalised(TileMap::gI().mapName))
        return mFont::tahoma_7_yellow;
    const auto present = GameScr::gI().vCharInMap.find([&](const Char& c) { return c.cName == boss.nameBoss; });
    return present ? mFont::tahoma_7b_red : mFont::tahoma_7_red;
}

} // namespace

BossNotices& BossNotices::gI() {
    return perClient<BossNotices>();
}

void BossNotices::onServerNotice(std::string_view notice) {
    const std::string lowered = text::toLower(notice);
    if (text::contains(lowered, "boss") && text::contains(lowered, "xuất hiện"))
        bossNotif.push_back(ShowBoss(notice));
    // One call adds at most one boss, so removing the oldest once is enough to keep the limit.
    if (bossNotif.size() > MAX_NOTICES)
        bossNotif.removeAt(0);
    updateInfo101(notice);
}

void BossNotices::DrawBossNotificationsIfAny(mGraphics& g) const {
    if (bossNotif.empty() || !ModFunc::GI().notifBoss || Overlay::isWorldCovered() || InfoDlg::gI().isShow)
        return;

    Table<std::string> lines;
    int width = 0;
    for (const ShowBoss& boss : bossNotif) {
        const int64_t age = (mSystem::currentTimeMillis() - boss.time) / 1000;
        lines.push_back(boss.nameBoss + " - " + boss.mapName + " - " + CorvidUtil::getTimeAgo(age));
        // Each row is measured in the font it will be painted in, and the widest sets the frame.
        // The width must be known before any row is painted, since the left edge is counted back
        // from the right: 400 wide with a width of 150 gives x = 245.
        width = std::max(width, fontOf(boss).getWidth(lines.back()) + 12);
    }

    const int lineHeight = mFont::tahoma_7_white.getHeight();
    const Rect frame{GameCanvas::gI().w - width - 5, FRAME_TOP, width, lines.size() * lineHeight + 5};
    for (int i = 0; i < lines.size(); ++i)
        Overlay::paintListRow(g, {frame.x + 2, frame.y + 3 + i * lineHeight, width - 3, lineHeight},
                              fontOf(bossNotif[i]), lines[i]);
    Overlay::paintTitledFrame(g, frame, "Thông Báo Boss");
}

} // namespace kav
