/*
 * Applies server messages about the own character's money, experience, statistics and skills to
 * the Char from Char::myCharz(), and the pet's base values to Char::myPetz().
 * registerOwnValueMessages ties commands to handlers, most of them through forMe, which supplies
 * the character. The handlers take their fields off the message in the order it carries them, so
 * reads can't be reordered or dropped without shifting the later ones. Some messages carry a
 * difference to add, others the new total; onLoadAll replaces the whole state at once and first
 * clears what belonged to the previous world.
 */
#include "client/frame/GameCanvas.h"
#include "client/frame/TabController.h"
#include "client/login/SavedAccounts.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Rms.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mSystem.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharMessages.h"
#include "client/world/character/PetFollow.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/data/GameData.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/effects/Teleport.h"
#include "client/world/items/Item.h"
#include "client/world/screen/GameScr.h"
#include "client/world/side/RadarScr.h"

namespace kav {

namespace {

// The smallID of the follower that makes onExperience play the gift effect.
constexpr int LUCKY_FOLLOWER = 5002;

// Values of the first byte of an experience message; onExperience compares against them, so the
// numbers are fixed by the protocol.
enum Gain { POWER = 0, POTENTIAL = 1, BOTH = 2 };

// Only the plus has to be added, since a negative number prints its own minus: 5 gives "+5", -5
// gives "-5" and 0 gives "0".
std::string signedAmount(int64_t amount) {
    return text::concat(amount >= 1 ? "+" : "", amount);
}

void showCoins(const Char& me, std::string amount) {
    GameScr::gI().startFlyText(std::move(amount), me.cx, me.cy - me.ch - 10, 0, -2, mFont::YELLOW);
}

// Gold that changes by a difference goes through here, so that the money texts are renewed along
// with xu.
void addGold(Char& me, int amount) {
    me.xu += amount;
    me.renewMoneyTexts();
}

// ---- Money and experience

void onChangeCoin(Char& me, Message& message) {
    // One amount serves both balances: what is added to xu is taken off yen, so 100 turns 100 of
    // yen into gold.
    const int amount = message.reader().readInt();
    addGold(me, amount);
    me.yen -= amount;
    showCoins(me, text::concat("+", amount));
}

void onLockedCoins(Char& me, Message& message) {
    const int amount = message.reader().readInt();
    me.yen += amount;
    showCoins(me, signedAmount(amount));
}

void onCoins(Char& me, Message& message) {
    const int amount = message.reader().readInt();
    addGold(me, amount);
    showCoins(me, signedAmount(amount));
}

// Carries the balances left after the purchase, not the price, so they are assigned rather than
// added. Ending the dialog comes last.
void onBought(Char& me, Message& message) {
    me.xu = message.reader().readLong();
    me.luong = message.reader().readInt();
    me.luongKhoa = message.reader().readInt();
    me.renewMoneyTexts();
    GameCanvas::gI().endDlg();
}

// Here luongKhoa follows the two vital values instead of standing next to luong as in onBought.
void onInfo(Char& me, Message& message) {
    me.xu = message.reader().readLong();
    me.luong = message.reader().readInt();
    me.cHP = message.readLong();
    me.cMP = message.readLong();
    me.luongKhoa = message.reader().readInt();
    me.renewMoneyTexts();
}

// The amount leaves xuInBox and enters xu, so the sum of both stays the same. No text flies up for
// it.
void onCoinsFromBox(Char& me, Message& message) {
    const int amount = message.reader().readInt();
    me.xuInBox -= amount;
    addGold(me, amount);
}

void onExperience(Char& me, Message& message) {
    const int gain = message.reader().readByte();
    const int64_t amount = message.readLong();
    // BOTH credits the full amount twice, not half each: gain 2 with 50 adds 50 to cPower and 50
    // to cTiemNang.
    if (gain == POWER || gain == BOTH)
        me.cPower += amount;
    if (gain == POTENTIAL || gain == BOTH)
        me.cTiemNang += amount;
    // Must follow the change of cPower and precede the return below, so that the level percentage
    // is renewed in a PK_THIDAU fight too, where only the text and the effects are left out.
    me.applyCharLevelPercent();
    if (me.cTypePk == Char::PK_THIDAU)
        return;
    GameScr::gI().startFlyText(signedAmount(amount), me.cx, me.cy - me.ch, 0, -4, mFont::GREEN);
    // A loss or a zero amount brings no gift effect, and petFollow may be null when no pet
    // follows.
    if (amount >= 1 && me.petFollow && me.petFollow->smallID == LUCKY_FOLLOWER) {
        ServerEffect::addServerEffect(Spark::PET_GIFT, me.petFollow->cmx, me.petFollow->cmy, 1);
        ServerEffect::addServerEffect(Spark::PET_GIFT, me.cx, me.cy, 1);
    }
}

// ---- Statistics

void onPoints(Char& me, Message& message) {
    myReader& reader = message.reader();
    // The list is the layout of the message: the loop fills the fields from left to right. Moving
    // a name here, or in the lists below, would put values into the wrong fields without an error.
    for (int64_t* value : {&me.cHPGoc, &me.cMPGoc, &me.cDamGoc, &me.cHPFull, &me.cMPFull, &me.cHP, &me.cMP})
        *value = message.readLong();
    for (int* value : {&me.cspeed, &me.hpFrom1000TiemNang, &me.mpFrom1000TiemNang, &me.damFrom1000TiemNang})
        *value = reader.readByte();
    me.cDamFull = message.readLong();
    me.cDefull = reader.readInt();
    me.cCriticalFull = reader.readByte();
    me.cTiemNang = reader.readLong();
    me.expForOneAdd = reader.readShort();
    me.cDefGoc = reader.readInt();
    me.cCriticalGoc = reader.readByte();
    for (int* value : {&me.tlDef, &me.tlPst, &me.tlNeDon, &me.tlHutHp, &me.tlHutMp, &me.tlSpeed, &me.tlTNSM})
        *value = message.readInt3Byte();
    for (bool* value : {&me.khangBRNC, &me.isKhongLanh, &me.wearingVoHinh, &me.teleport})
        *value = reader.readBoolean();
    InfoDlg::gI().hide();
}

// The byte is an index into the class table loaded by GameData. Both skill lists and the chosen
// skill are emptied, because they belonged to the former class; this message brings no new ones.
void onClass(Char& me, Message& message) {
    me.nClass = GameData::gI().nClasss[message.reader().readByte()];
    me.cTiemNang = message.reader().readLong();
    me.vSkill.removeAllElements();
    me.vSkillFight.removeAllElements();
    me.myskill = nullptr;
}

// std::exchange stores the new value and hands back the old, so the difference is right although
// the field is already updated. From 100 to 130 shows +30 with the sound, from 130 to 100 shows
// -30 silently, and an unchanged value does nothing.
void changeVital(const Char& me, int64_t& value, int64_t newValue, Vital vital) {
    const int64_t change = newValue - std::exchange(value, newValue);
    if (change != 0)
        showVitalChange(me, vital, change);
    if (change > 0)
        SoundMn::gI().HP_MPup();
}

void onHp(Char& me, Message& message) {
    changeVital(me, me.cHP, message.readLong(), Vital::Hp);
    // The screen keeps its own copy of the value, which is set to match at once; onMp does the
    // same for dMP.
    GameScr::gI().dHP = me.cHP;
}

void onMp(Char& me, Message& message) {
    changeVital(me, me.cMP, message.readLong(), Vital::Mp);
    GameScr::gI().dMP = me.cMP;
}

void onPowerInfo(Char& me, Message& message) {
    myReader& reader = message.reader();
    // Read into locals first, because the order in which a call evaluates its arguments is not
    // fixed in C++, while the order on the wire is.
    std::string name = reader.readUTF();
    const int points = reader.readShort();
    const int maxPoints = reader.readShort();
    const int seconds = reader.readShort();
    me.setPowerInfo(std::move(name), points, maxPoints, seconds);
}

void onCaptions(Char& me, Message& message) {
    myReader& reader = message.reader();
    // A new table replaces the old captions, so none of a longer earlier list remain.
    me.strLevel = Table<std::string>(reader.checkedCount(reader.readByte()));
    for (std::string& caption : me.strLevel)
        caption = reader.readUTF();
}

void onKillCount(Char& me, Message& message) {
    me.countKill = message.reader().readUnsignedShort();
    me.countKillMax = message.reader().readUnsignedShort();
}

// Addresses the pet, so it is registered without forMe. Defence and critical are both ints here,
// whereas onPoints reads the critical value as a byte.
void onPetPoints(Message& message) {
    const auto pet = Char::myPetz();
    pet->cHPGoc = message.readLong();
    pet->cMPGoc = message.readLong();
    pet->cDamGoc = message.readLong();
    pet->cDefGoc = message.reader().readInt();
    pet->cCriticalGoc = message.reader().readInt();
}

// ---- The full load

void forgetWorld(Char& me) {
    // Runs before anything of the new state is read, so that ships, characters, items on the
    // ground and item timers of the previous world don't linger beside it.
    GameScr& screen = GameScr::gI();
    RadarScr::gI().SetRadarScr({});
    Teleport::shared().vTeleport.removeAllElements();
    me.isTeleport = false;
    screen.vCharInMap.removeAllElements();
    screen.vItemMap.removeAllElements();
    Char::shared().vItemTime.removeAllElements();
    screen.loadImg();
}

void readIdentity(Char& me, myReader& reader) {
    me.charID = reader.readInt();
    me.ctaskId = reader.readByte();
    me.cgender = reader.readByte();
    me.head = reader.readShort();
    me.setName(reader.readUTF());
    // Needs the name set on the line above; likewise applyCharLevelPercent below needs the new
    // cPower.
    TabController::gI().updateCharName(me.cName, false);
    me.cPk = reader.readByte();
    me.cTypePk = reader.readByte();
    me.cPower = reader.readLong();
    me.applyCharLevelPercent();
    me.eff5BuffHp = reader.readShort();
    me.eff5BuffMp = reader.readShort();
    me.nClass = GameData::gI().nClasss[reader.readByte()];
}

void readPossessions(Char& me, myReader& reader) {
    // Note the order of luongKhoa before luong, the reverse of onBought and onInfo.
    me.xu = reader.readLong();
    me.luongKhoa = reader.readInt();
    me.luong = reader.readInt();
    me.renewMoneyTexts();
    me.wearItems(Item::readSlots(reader));
    me.arrItemBag = Item::readSlots(reader);
    // Waits until the new bag is in place, and the panel is told only after the box has been
    // replaced too.
    recountBeans();
    me.arrItemBox = Item::readSlots(reader);
    Panel::onItemsChanged();
}

void readPortraits(myReader& reader) {
    Char::Shared& all = Char::shared();
    // An entry is two shorts, four bytes, which is the size given for checking the count against
    // the message.
    const int count = reader.checkedCount(reader.readShort(), 4);
    all.idHead = all.idAvatar = Table<int>(count);
    for (int i = 0; i < count; ++i) {
        all.idHead[i] = reader.readShort();
        all.idAvatar[i] = reader.readShort();
    }
    // One short per race: it is read once and then written to all frames of that race.
    for (auto& framesOfRace : GameScr::gI().info1->charId)
        framesOfRace.fill(reader.readShort());
}

void onLoadAll(Char& me, Message& message) {
    myReader& reader = message.reader();
    GameScr& screen = GameScr::gI();
    // The steps from here on follow the layout of the message, with local work in between where
    // the values it needs have arrived. The reading helpers can't change places.
    forgetWorld(me);
    readIdentity(me, reader);
    screen.dHP = me.cHP;
    screen.dMP = me.cMP;
    readOwnSkills(me, reader);
    readPossessions(me, reader);
    me.statusMe = Char::A_FALL;
    SavedAccounts::gI().OnLoginCharInfo(me.cName, me.cgender, me.head, me.body, me.leg);
    // The key contains the character's name, so the setting is kept per character and can only be
    // looked up once readIdentity has set cName. A stored value below 1 hides the invitations.
    screen.isViewClanInvite = Rms::loadRMSInt(me.cName + "vci") >= 1;
    readPortraits(reader);
    me.isNhapThe = reader.readByte() == 1;
    // The server sends seconds and the client counts milliseconds. With a local clock of 5,000,000
    // and 4,990 from the server, deltaTime is 10,000. The int64_t factor keeps the product from
    // overflowing an int.
    screen.deltaTime = mSystem::currentTimeMillis() - reader.readInt() * int64_t{1000};
    screen.isNewMember = reader.readByte();
    // The same byte serves twice: only the value 1 sets the mark, while isNewMember keeps whatever
    // was sent.
    me.isTichXanh = screen.isNewMember == 1;
    Service::gI().updateCaption(me.cgender);
    Service::gI().androidPack();
    readAdornments(me, reader);
}

// Looks up the character whenever a message arrives, not at registration, so a handler gets the
// one that is current at that moment.
Controller::Handler forMe(void (*handler)(Char&, Message&)) {
    return [handler](Message& message) { handler(*Char::myCharz(), message); };
}

} // namespace

// Commands given to onSubCommand are registered apart from those given to on, so a handler has to
// stay with the right one of the two. The single-value messages are short enough to be lambdas.
void registerOwnValueMessages(Controller& controller) {
    controller.on(Cmd::ME_CHANGE_COIN, forMe(onChangeCoin));
    controller.on(Cmd::ME_UP_COIN_LOCK, forMe(onLockedCoins));
    controller.on(Cmd::ME_UP_COIN_BAG, forMe(onCoins));
    controller.on(Cmd::ITEM_BUY, forMe(onBought));
    controller.on(Cmd::PLAYER_UP_EXP, forMe(onExperience));
    controller.on(Cmd::ME_LOAD_POINT, forMe(onPoints));
    controller.on(Cmd::POWER_INFO, forMe(onPowerInfo));
    controller.on(Cmd::UPDATE_CAPTION, forMe(onCaptions));
    controller.on(Cmd::UPDATE_ACHIEVEMENT, forMe(onKillCount));
    controller.on(Cmd::PET_POINT, onPetPoints);
    controller.on(Cmd::STAMINA, [](Message& m) { Char::myCharz()->cStamina = m.reader().readShort(); });
    controller.on(Cmd::MAXSTAMINA, [](Message& m) { Char::myCharz()->cMaxStamina = m.reader().readShort(); });
    controller.on(Cmd::UPDATE_ACTIVEPOINT, [](Message& m) { Char::myCharz()->cNangdong = m.reader().readInt(); });
    controller.on(Cmd::THELUC, [](Message& m) { Char::myCharz()->rank = m.reader().readInt(); });
    controller.onSubCommand(Cmd::ME_LOAD_ALL, forMe(onLoadAll));
    controller.onSubCommand(Cmd::ME_LOAD_CLASS, forMe(onClass));
    controller.onSubCommand(Cmd::ME_LOAD_INFO, forMe(onInfo));
    controller.onSubCommand(Cmd::ME_LOAD_HP, forMe(onHp));
    controller.onSubCommand(Cmd::ME_LOAD_MP, forMe(onMp));
    controller.onSubCommand(Cmd::BOX_COIN_OUT, forMe(onCoinsFromBox));
}

} // namespace kav
