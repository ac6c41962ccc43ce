/*
 * Builds up the game's features by handing one server to the install function of each topic in
 * turn. The calls matter for what they leave in that server: installers such as those of growth
 * and the market register packet handlers, add menu rows and write to shared state or the catalog.
 * Some of them also read what the server already holds at that moment, so the order of the calls
 * is part of the behaviour.
 */
#include "sandbox/Topics.h"

#include "sandbox/Downloads.h"
#include "sandbox/GameData.h"
#include "sandbox/Login.h"
#include "sandbox/belongings/Capsules.h"
#include "sandbox/belongings/Growth.h"
#include "sandbox/belongings/Inventory.h"
#include "sandbox/belongings/Market.h"
#include "sandbox/belongings/Pets.h"
#include "sandbox/belongings/Shops.h"
#include "sandbox/belongings/Workshop.h"
#include "sandbox/company/Clans.h"
#include "sandbox/company/Flags.h"
#include "sandbox/company/Neighbours.h"
#include "sandbox/company/Trades.h"
#include "sandbox/shows/Fair.h"
#include "sandbox/shows/Scenery.h"
#include "sandbox/shows/Voyages.h"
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
#include "sandbox/world/Rest.h"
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
    installRest(server);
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
    installInventory(server);
    installPets(server);
    // Reads the races' skills and the village names while it installs, so the catalog must hold
    // them by now. It throws when the item id of a skill book is already taken.
    installGrowth(server);
    installShops(server);
    // Adds its row to the merchant's first menu at once and looks up figures for its opening
    // stock, so the menu and the item kinds must be in place before it.
    installMarket(server);
    installWorkshop(server);
    installCapsules(server);
    installNeighbours(server);
    installTrades(server);
    installClans(server);
    installFlags(server);

    // Scenery and side shows
    installScenery(server);
    installVoyages(server);
    installFair(server);
}

} // namespace sandbox
