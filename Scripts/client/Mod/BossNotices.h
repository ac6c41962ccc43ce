#pragma once

#include "client/Mod/Model/ShowBoss.h"
#include "client/platform/Table.h"

namespace kav {

class mGraphics;

/// Listens to the server's ticker: it lists the latest bosses, and keeps a history in the game information.
class BossNotices {
public:
    static BossNotices& gI();

    void onServerNotice(std::string_view notice);
    void DrawBossNotificationsIfAny(mGraphics& g) const;

    /// Oldest first.
    Table<ShowBoss> bossNotif;
};

} // namespace kav
