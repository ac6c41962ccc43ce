/*
 * Says the sandbox's chat words through the client's own chat call and checks what comes back. A
 * table pairs each line with the command id that must be among the messages sent in answer. The
 * first test walks the table in order, since the lines share one world and leave their effects
 * behind, and then checks that it covers every word the sandbox knows. The other tests look at the
 * texts: an argument that a word cannot take must bring up that word's usage as a notice, and the
 * help box must hold the same usage lines.
 */
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoMe.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Chat.h"
#include "sandbox/world/Maps.h"
#include "support/InGame.h"

#include <set>

namespace kav {
namespace {

using testing::Contains;

/// The sandbox's chat words, said as a new player would in the village.
class ChatWords : public SandboxTest {
protected:
    ChatWords() {
        world.enterGame(0);
        painting = false;
    }

    void say(std::string_view line) {
        // Clearing first leaves in `world.sent()` only what this line brings about, so an id left
        // by an earlier saying cannot satisfy the check. The ten steps give the answer time to
        // arrive.
        world.clearSent();
        Service::gI().chat(line);
        stepUnpainted(10);
    }
};

struct Saying {
    const char* line;
    /// What the player gets to see first.
    int answer;
};

// In this order: some take the player elsewhere, or need what an earlier one did.
constexpr Saying SAYINGS[] = {
    {"help", Cmd::BIG_MESSAGE},
    {"age", Cmd::OPEN3HOUR},
    {"blind", Cmd::HOLD},
    {"charm", Cmd::HOLD},
    {"hold", Cmd::HOLD},
    {"shield", Cmd::HOLD},
    {"sleep", Cmd::HOLD},
    {"stone", Cmd::HOLD},
    {"freeze", Cmd::SKILL_NOT_FOCUS},
    {"drop", Cmd::ITEMMAP_ADD},
    {"drop 343", Cmd::ITEMMAP_ADD},
    {"drop 30000", Cmd::SERVER_MESSAGE},
    {"effect", Cmd::SERVER_EFFECT},
    {"effect 25", Cmd::SERVER_EFFECT},
    {"fair", Cmd::OPEN_UI_CONFIRM},
    {"ferry", Cmd::OPEN_UI_CONFIRM},
    {"shop", Cmd::OPEN_UI_CONFIRM},
    {"smith", Cmd::OPEN_UI_CONFIRM},
    {"widgets", Cmd::OPEN_UI_CONFIRM},
    {"finisher", Cmd::SKILL_NOT_FOCUS},
    {"finisher 25", Cmd::SKILL_NOT_FOCUS},
    {"follower", Cmd::STATUS_PET},
    {"fuse", Cmd::FUSION},
    {"fuse 1", Cmd::FUSION},
    {"hat", Cmd::OPTION_HAT},
    {"hat 2", Cmd::OPTION_HAT},
    {"lottery", Cmd::QUAYSO},
    {"mai", Cmd::CHAT_THEGIOI_SERVER},
    {"mai trade", Cmd::GIAO_DICH},
    {"mai clan", Cmd::CLAN_INVITE},
    // A mount shows only in the air: the notice says so on the ground.
    {"mount", Cmd::SERVER_MESSAGE},
    {"mount 5", Cmd::SERVER_MESSAGE},
    {"mount 0", Cmd::SERVER_MESSAGE},
    {"parade", Cmd::CHANGE_FLAG},
    {"pk", Cmd::SUB_COMMAND},
    {"pk 0", Cmd::SUB_COMMAND},
    {"satchel", Cmd::UPDATE_BAG},
    {"score", Cmd::PHUBANG_INFO},
    {"score 0", Cmd::PHUBANG_INFO},
    {"summon", Cmd::MOB_ME_UPDATE},
    {"summon die", Cmd::MOB_ME_UPDATE},
    {"ticker", Cmd::CHAT_VIP},
    {"ticker Chào cả làng", Cmd::CHAT_VIP},
    {"timed", Cmd::ITEM_TIME},
    {"title", Cmd::OPTION_HAT},
    {"verified", Cmd::CLEAR_TASK_ORDER},
    {"verified Bé Na đã được xác minh", Cmd::CLEAR_TASK_ORDER},
    {"zerath", Cmd::CALL_ZERATH},
    {"zerath green", Cmd::CALL_ZERATH},
    {"sky", Cmd::MAP_INFO},
    {"sky 3", Cmd::MAP_INFO},
    {"weather 5", Cmd::MAP_INFO},
    {"weather", Cmd::MAP_INFO},
    // Away from its cocoon, it says where that is.
    {"unseal", Cmd::SERVER_MESSAGE},
    {"bosses", Cmd::MAP_INFO},
    {"unseal", Cmd::GORBO},
    {"field", Cmd::MAP_INFO},
    {"map 8", Cmd::MAP_INFO},
    {"home", Cmd::MAP_INFO},
    {"task 3", Cmd::TASK_GET},
    {"die", Cmd::ME_DIE},
};

TEST_F(ChatWords, EveryWordIsAnsweredWithSomethingToSee) {
    std::set<std::string> said;
    for (const auto& [line, answer] : SAYINGS) {
        say(line);
        EXPECT_THAT(world.sent(), Contains(answer)) << line;
        // Only the first word is kept: "drop", "drop 343" and "drop 30000" all count as "drop".
        said.insert(text::split(line, " ")[0]);
    }
    // The check from the other side: a word that the sandbox knows but that has no row above fails
    // here by name.
    for (const std::string& word : sandbox::chatWords(world.server))
        EXPECT_TRUE(said.contains(word)) << "the table leaves out " << word;
}

TEST_F(ChatWords, AnArgumentThatAWordCannotTakeIsAnsweredWithHowToSayIt) {
    constexpr const char* MISTAKES[] = {
        "map",     "map tám",   "map 165",    "drop một",   "effect 256", "finisher 3", "fuse 2",
        "hat 3",   "mount 6",   "mount x",    "pk 6",       "score 3",    "sky 20",     "weather 17",
        "weather", "summon go", "summon die", "zerath red", "task 99",    "mai dance",
    };
    // Lines such as "map 165" or "sky 20" belong to words that can move the player, so the map is
    // noted to show that a refused one leads nowhere.
    const int map = world.player().place.map;
    for (const std::string line : MISTAKES) {
        say(line);
        EXPECT_EQ(newestNotice(), sandbox::usageOf(world.server, text::split(line, " ")[0])) << line;
    }
    EXPECT_EQ(world.player().place.map, map);
    // The last mistake was "mai dance", so the newest notice is still the usage of "mai". The
    // literal pins its wording, which the loop compares only with `usageOf`.
    EXPECT_THAT(newestNotice(), testing::StartsWith("mai [trade/clan]: "));
}

TEST_F(ChatWords, HelpExplainsEveryWordInALineOfItsOwn) {
    say("help");
    const Ref<ChatPopup> box = ChatPopup::shared().serverChatPopUp;
    ASSERT_TRUE(box);
    for (const std::string& word : sandbox::chatWords(world.server))
        EXPECT_THAT(box->says, Contains("|6|" + sandbox::usageOf(world.server, word)));
    // Map numbers start at 0, so the range that help names ends one below `MAP_COUNT`.
    EXPECT_THAT(box->says, Contains(text::concat("|6|map 0 - ", sandbox::MAP_COUNT - 1, ": tới bản đồ số đó")));
}

} // namespace
} // namespace kav
