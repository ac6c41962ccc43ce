/*
 * Applies server messages to the game screen and the player. registerScreenMessages binds each
 * command to a handler, which reads the fields in the order they are sent and stores them in
 * shared objects such as GameScr, Lottery or the player's Char. Two messages bring skill bars, and
 * both go through skillBarOf and selectCurrentSkill, so template ids are resolved alike. The
 * instance messages keep GameScr's phuban_Info, which exists from a start until an end and which
 * the score bar paints.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/world/character/Char.h"
#include "client/world/data/Skill.h"
#include "client/world/effects/EffectManager.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/InfoPhuBan.h"
#include "client/world/screen/Lottery.h"

namespace kav {
namespace {

// Ids arrive as unsigned bytes but are compared as signed ones, so 255 looks for -1. The result is
// null when no fighting skill has the id.
Ref<Skill> fightingSkill(uint8_t templateId) {
    return Char::myCharz()->vSkillFight.find(
        [&](const Skill& skill) { return skill.template_->id == static_cast<int8_t>(templateId); });
}

/// What a slot of a stored bar names: a fighting skill, or a special skill, which is used from the bar as well and
/// which the player may have put there.
Ref<Skill> barSkill(uint8_t templateId) {
    if (const Ref<Skill> fighting = fightingSkill(templateId))
        return fighting;
    // Outside the fighting list a skill counts only if it is special and learnt, so a stored id
    // that fails either test leaves its slot empty.
    return Char::myCharz()->vSkill.find([&](const Skill& skill) {
        return skill.template_->id == static_cast<int8_t>(templateId) && skill.template_->isSkillSpec() &&
               skill.isLearnt();
    });
}

/// A bar from one template id for each slot; without any, the fighting skills in their order.
GameScr::SkillBar skillBarOf(const Bytes& templateIds) {
    // A list shorter than the bar leaves the remaining slots empty: three ids fill at most slots 0
    // to 2. Only a wholly empty list brings the default order.
    GameScr::SkillBar bar;
    for (int slot = 0; slot < bar.size(); ++slot) {
        if (templateIds.empty())
            bar[slot] = Char::myCharz()->vSkillFight.elementAt(slot);
        else if (slot < std::ssize(templateIds))
            bar[slot] = barSkill(templateIds[slot]);
    }
    return bar;
}

// Makes the first id the current skill, looking among the fighting skills only. When that id is
// not found there, the skill chosen before stays, and it is still reported to the server.
void selectCurrentSkill(const Bytes& templateIds) {
    const Ref<Char> me = Char::myCharz();
    if (templateIds.empty())
        me->myskill = me->vSkillFight.elementAt(0);
    else if (const Ref<Skill> named = fightingSkill(templateIds[0]))
        me->myskill = named;
    if (me->myskill)
        Service::gI().selectSkill(me->myskill->template_->id);
}

void onSkillLayout(Message& message) {
    // The same ids serve twice: they fill both bars, and the first of them also selects the
    // current skill.
    const Bytes templateIds = message.reader().readBytes(GameScr::numSkill);
    GameScr& screen = GameScr::gI();
    screen.keySkill = screen.onScreenSkill = skillBarOf(templateIds);
    ModFunc::GI().Log(
        text::concat("skill bar: ", GameScr::numSkill - std::ranges::count(screen.keySkill, Ref<Skill>()), " skills"));
    selectCurrentSkill(templateIds);
}

void onStoredSetting(Message& message) {
    myReader& reader = message.reader();
    const std::string key = reader.readUTF();
    // A negative length is read as 0, and the handlers below take an empty value as a request for
    // the default. The value is read before the key is tested, so an unknown key simply has no
    // effect.
    const Bytes value = reader.readBytes(std::max(0, reader.readInt()));
    if (key == "KSkill")
        GameScr::gI().keySkill = skillBarOf(value);
    else if (key == "OSkill")
        GameScr::gI().onScreenSkill = skillBarOf(value);
    else if (key == "CSkill")
        selectCurrentSkill(value);
}

void onLottery(Message& message) {
    enum { TICKET, DRAW };
    myReader& reader = message.reader();
    const int type = reader.readByte();
    if (type == TICKET) {
        Lottery::gI().yourNumber = reader.readUTF();
    } else if (type == DRAW) {
        reader.readByte(); // Unused.
        // Read into a variable first, because C++ does not fix the order in which the arguments of
        // a call are evaluated, and the two strings would otherwise risk being swapped.
        const std::string digits = reader.readUTF();
        Lottery::gI().showWinNumber(digits, reader.readUTF());
    }
}

// The order of these reads is the layout of the message. Points are not part of it, so they keep
// the initial value of a new InfoPhuBan, and one byte gives both teams their lives.
Ref<InfoPhuBan> readInstance(myReader& reader) {
    const Ref<InfoPhuBan> score = makeRef<InfoPhuBan>();
    score->idmapPaint = reader.readShort();
    for (InfoPhuBan::Team& team : score->teams)
        team.name = reader.readUTF();
    score->maxPoint = reader.readInt();
    score->timeSecond = reader.readShort();
    // Stamped with the local clock on arrival, so the countdown does not depend on the server's
    // clock agreeing with this one.
    score->timeStart = mSystem::currentTimeMillis();
    score->teams[0].lives = score->teams[1].lives = reader.readByte();
    return score;
}

// Results other than a win or a loss are shown as a draw, so an unknown code still gives a title.
void showResult(int result) {
    const GameCanvas& canvas = GameCanvas::gI();
    const bool isDecided = result == Effect_End::TITLE_WIN || result == Effect_End::TITLE_LOSS;
    EffectManager::gI().add({.typeEffect = isDecided ? result : int{Effect_End::TITLE_DRAW},
                             .typeSub = -1,
                             .at = {canvas.hw, canvas.hh},
                             .timeRemove = -1});
}

void onInstance(Message& message) {
    constexpr int BATTLEFIELD = 0;
    enum { START = 0, POINTS = 1, END = 2, LIVES = 4, TIME = 5 };
    myReader& reader = message.reader();
    if (reader.readByte() != BATTLEFIELD)
        return;

    // A reference to the screen's own pointer, so that the assignments below replace or drop the
    // score there.
    Ref<InfoPhuBan>& score = GameScr::gI().phuban_Info;
    const int action = reader.readByte();
    if (action == START) {
        score = readInstance(reader);
    } else if (action == END) {
        // From here on points, lives and time are ignored, since they need a score, until another
        // start creates one.
        score = nullptr;
        showResult(reader.readByte());
    } else if (score && action == POINTS) {
        for (InfoPhuBan::Team& team : score->teams)
            team.points = reader.readInt();
    } else if (score && action == LIVES) {
        for (InfoPhuBan::Team& team : score->teams)
            team.lives = reader.readByte();
    } else if (score && action == TIME) {
        // Length and start change together because the time left is worked out from the pair; a
        // new length with the old start would count seconds already spent.
        score->timeSecond = reader.readShort();
        score->timeStart = mSystem::currentTimeMillis();
    }
}

} // namespace

// Until this has run, none of these handlers is bound. The two flags set here become true for a
// byte of exactly 1 and false for others.
void registerScreenMessages(Controller& controller) {
    controller.on(Cmd::AUTOPLAY,
                  [](Message& message) { GameScr::gI().canAutoPlay = message.reader().readByte() == 1; });
    controller.on(Cmd::OPEN3HOUR,
                  [](Message& message) { GameCanvas::gI().open3Hour = message.reader().readByte() == 1; });
    controller.on(Cmd::ALERT_MESSAGE, [](Message&) { GameScr::gI().resetButton(); });
    controller.on(Cmd::CHANGE_ONSKILL, onSkillLayout);
    controller.on(Cmd::QUAYSO, onLottery);
    controller.on(Cmd::PHUBANG_INFO, onInstance);
    controller.onNotMap(Cmd::ME_LOAD_ACTIVE,
                        [](Message& message) { GameScr::gI().typeActive = message.reader().readByte(); });
    controller.onSubCommand(Cmd::LOAD_RMS, onStoredSetting);
}

} // namespace kav
