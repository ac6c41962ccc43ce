#include "sandbox/Topics.h"

#include "sandbox/Downloads.h"
#include "sandbox/GameData.h"
#include "sandbox/Login.h"
#include "sandbox/world/Announcements.h"
#include "sandbox/world/Bosses.h"
#include "sandbox/world/Chat.h"
#include "sandbox/world/Conditions.h"
#include "sandbox/world/Death.h"
#include "sandbox/world/Fights.h"
#include "sandbox/world/Figures.h"
#include "sandbox/world/FrameSets.h"
#include "sandbox/world/Home.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Loot.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Monsters.h"
#include "sandbox/world/Npcs.h"
#include "sandbox/world/Presence.h"
#include "sandbox/world/Showcase.h"
#include "sandbox/world/Skills.h"
#include "sandbox/world/Spells.h"
#include "sandbox/world/Sprites.h"
#include "sandbox/world/Tasks.h"
#include "sandbox/world/Wardrobe.h"

namespace sandbox {

void installTopics(Server& server) {
    // Getting into the game
    installDownloads(server);
    installGameData(server);
    installLogin(server);

    // The world
    installSprites(server);
    installMaps(server);
    installPresence(server);
    installChat(server);
    installNpcs(server);
    installTasks(server);
    installItems(server);
    installFigures(server);
    installShowcase(server);
    installDeath(server);
    installAnnouncements(server);

    // Skills and conditions
    installSkills(server);
    installFights(server);
    installConditions(server);
    installWardrobe(server);

    // Monsters and loot
    installFrameSets(server);
    installLoot(server);
    installMonsters(server);
    installBosses(server);
    installHome(server);
    installSpells(server);

    // Belongings, trade and company

    // Scenery and side shows
}

} // namespace sandbox
