/*
 * Shows the player's first or second pet in a panel of gear, skills and orders, and reads the
 * server's messages about them. A message fills the shared Char object of its pet, and the handler
 * may then open the panel of the matching type. The views keep no pet of their own: they find it
 * through the panel's type whenever they count, paint or act, so a later message shows at the next
 * paint. Orders and requests to take gear off are sent with the same choice between the two pets.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/SmallImage.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/ItemPainter.h"
#include "client/ui/panel/ItemSlot.h"
#include "client/ui/panel/ItemView.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelViews.h"
#include "client/ui/panel/Stats.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/data/Skill.h"
#include "client/world/data/SkillPaint.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/ScreenActions.h"

namespace kav {
namespace {

using namespace mResources;

// EXISTS says just that there is a pet, FULL is followed by its data, and another value means that
// there is none.
enum Reply { EXISTS = 1, FULL = 2 };
// These are row indices into ORDERS as well as the values sent to the server, so the table's order
// must not change without them.
enum Order { FUSE = 4, FUSE_FOR_EVER = 5 };

constexpr FixedTable ORDERS{follow, defend, attack, gohome, fusion, fusionForever};
constexpr int RACE_THAT_ABSORBS = 1;
constexpr int LOCK_EFFECT = 98;

// The panel's type is the one thing that tells the pets apart, so the same views serve both.
bool isSecondPet(const Panel& panel) {
    return panel.type == Panel::TYPE_PET2_MAIN;
}

Ref<Char> petOf(const Panel& panel) {
    return isSecondPet(panel) ? Char::MyPet2z() : Char::myPetz();
}

/// The header of the two tabs that show the pet's HP and MP.
void paintVitals(mGraphics& g, const Panel& panel, std::string (*number)(int64_t), std::string_view gap,
                 const std::string& lastLine) {
    // The callers differ in how they write numbers, in the gap between critical and armour, and in
    // the last line.
    const Char& pet = *petOf(panel);
    style::paintAvatar(g, panel, pet.avatarz());
    style::paintHeaderTitle(g, panel, "HP: " + number(pet.cHP) + "/" + number(pet.cHPFull), 4);
    style::paintHeaderTitle(g, panel, "MP: " + number(pet.cMP) + "/" + number(pet.cMPFull), 16);
    style::paintHeaderLine(g, panel, text::concat(critical, ": ", pet.cCriticalFull, gap, armor, ": ", pet.cDefull),
                           27);
    style::paintHeaderLine(g, panel, lastLine, 38);
}

class PetGearView : public ItemView {
public:
    using ItemView::ItemView;

    int rowCount() const override { return petOf(panel)->arrItemBody.size(); }
    // The key comes from the slot, which also names the pet, and not from the bare row number.
    int64_t keyOf(int row) const override { return slotOf(row).key(); }

    void fire(int row) override {
        const ItemSlot slot = slotOf(row);
        // Cleared before the test for an empty slot, so choosing an empty slot clears it too.
        panel.cp = nullptr;
        if (!slot.item())
            return;
        MyVector<Command> entries;
        const int action = isSecondPet(panel) ? PanelAction::TAKE_FROM_PET2 : PanelAction::TAKE_FROM_PET;
        // The slot travels with the command, so the action knows which piece is meant even if the
        // selection has moved by then.
        entries.addElement(panelCommand(MOVEOUT, action, slot));
        openItemMenu(slot.item(), std::move(entries));
    }

    void paintHeader(mGraphics& g) override {
        Char& pet = *petOf(panel);
        style::paintAvatar(g, panel, pet.avatarz());
        style::paintHeaderLine(g, panel, style::powerText(pet), 4);
        style::paintHeaderLine(g, panel, style::rankText(pet), 16);
        if (pet.cDamFull >= 1)
            style::paintHeaderLine(g, panel, text::concat(hit_point, ": ", pet.cDamFull), 27);
        style::paintStamina(g, panel, pet, 38, 100);
    }

private:
    ItemSlot slotOf(int row) const { return {isSecondPet(panel) ? ItemSlot::PET2 : ItemSlot::PET, row}; }

    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        itemPainter::paintBackground(g, box, style::rowColor(isSelected));
        // An empty slot keeps its background and row, so that row numbers stay equal to slot
        // numbers.
        const Ref<Item> gear = slotOf(row).item();
        if (!gear)
            return;
        const Rect cell = itemPainter::cellOf(box);
        const std::string bonus = getOptionInfo(*gear);
        // The width left for the options. The bonus ends 2 pixels from the right edge and 6 are
        // taken off here, which leaves a gap of 4 between the two texts.
        const int room = box.w - itemPainter::TEXT_X - mFont::tahoma_7_blue.getWidth(bonus) - 6;
        const std::string options = optionLine(*gear, 2);
        itemPainter::paintGlow(g, *gear, cell);
        itemPainter::paintTexts(g, *gear, {box.x + itemPainter::TEXT_X, box.y},
                                itemRowName(*gear, upgradeSuffix(*gear)),
                                bonus.empty() ? options : style::shorten(optionFont(*gear), options, room));
        mFont::tahoma_7_blue.drawString(g, bonus, box.right() - 2, box.y + 11, mFont::RIGHT);
        itemPainter::paintMaxStars(g, *gear, box);
        itemPainter::paintIcon(g, *gear, cell);
    }
};

class PetSkillView : public PanelView {
public:
    using PanelView::PanelView;

    // The stat rows come first and the skills follow, so row Stat::COUNT is skill 0. paintRow must
    // split the rows in the same way.
    int rowCount() const override { return Stat::COUNT + petOf(panel)->arrPetSkill.size(); }
    int rowHeight() const override { return Stat::ROW_HEIGHT; }

    void paintHeader(mGraphics& g) override {
        paintVitals(
            g, panel, [](int64_t value) { return std::to_string(value); }, "   ",
            text::concat(potential2, ": ", CorvidUtil::getMoneys(petOf(panel)->cTiemNang)));
    }

private:
    static void paintLock(mGraphics& g, Rect row) {
        // The effect may be absent or have no frames; the row is then painted without a lock.
        const Ref<EffectCharPaint> lock = GameData::gI().efs.valueOr(LOCK_EFFECT);
        if (lock && !lock->arrEfInfo.empty())
            SmallImage::drawSmallImage(g, lock->arrEfInfo[0].idImg, row.x + 8, row.y + 7, 0, StaticObj::TOP_LEFT);
    }

    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const Char& owner = *petOf(panel);
        if (row < Stat::COUNT) {
            Stat(owner, row).paintRow(g, box, isSelected);
            return;
        }
        const Skill& skill = *owner.arrPetSkill[row - Stat::COUNT];
        const Point first = skillRow::firstLine(box);
        const Point second = skillRow::secondLine(box);
        skillRow::paintWarmBackground(g, box, isSelected);
        g.drawImage(GameScr::gI().imgSkill2, box.x, box.y);
        // Without a template there is neither a name nor an icon to show, so the text from the
        // server and the lock take their place. readSkill makes such skills.
        if (skill.template_) {
            mFont::tahoma_7_blue.drawString(g, skill.template_->name, first.x, first.y, mFont::LEFT);
            skillRow::paintIcon(g, box, skill.template_->iconId);
        } else {
            mFont::tahoma_7_green2.drawString(g, skill.moreInfo, first.x, first.y, mFont::LEFT);
            paintLock(g, box);
        }
        mFont::tahoma_7_green2.drawString(g, text::concat(level, ": ", skill.point), second.x, second.y, mFont::LEFT);
    }
};

class PetOrderView : public PanelView {
public:
    using PanelView::PanelView;

    int rowCount() const override {
        // FUSE_FOR_EVER is 5 and the last of six rows, so using it as the count hides just that
        // row from the other races.
        return Char::myCharz()->cgender == RACE_THAT_ABSORBS ? ORDERS.size() : FUSE_FOR_EVER;
    }

    void fire(int order) override {
        // Fusing for ever goes through a question first, and sends no status from here.
        if (order == FUSE_FOR_EVER) {
            const int fuse = isSecondPet(panel) ? ScreenAction::FUSE_WITH_PET2 : ScreenAction::FUSE_WITH_PET;
            GameCanvas::gI().startYesNoDlg(sure_fusion, makeRef<Command>(YES, fuse),
                                           makeRef<Command>(NO, ScreenAction::CANCEL_DIALOG));
            return;
        }
        if (isSecondPet(panel))
            Service::gI().pet2Status(order);
        else
            Service::gI().petStatus(order);
        // The four lasting orders, 0 to 3, are noted at once, without waiting for an answer, so
        // the header shows them. Fusing is sent as 4 but leaves the noted order as it was.
        if (order < FUSE)
            petOf(panel)->petStatus = order;
    }

    void paintHeader(mGraphics& g) override {
        const int order = petOf(panel)->petStatus;
        // The status is a byte from the server, so it is checked before it serves as an index. One
        // outside the rows on offer leaves the text blank.
        const bool isKnown = order >= 0 && order < rowCount();
        paintVitals(g, panel, Panel::formatLargeNumber, " ", text::concat(status, ": ", isKnown ? ORDERS[order] : ""));
    }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        style::paintTextRow(g, box, ORDERS[row], isSelected);
    }
};

void readLook(myReader& reader, Char& owner) {
    // The reads here and in readFigures follow the order of the message. Leaving one out or
    // swapping two would shift what comes after.
    owner.head = reader.readShort();
    owner.wearItems(Item::readSlots(reader));
}

void readFigures(myReader& reader, Char& owner, bool isSecond) {
    owner.cHP = reader.readInt();
    owner.cHPFull = reader.readInt();
    owner.cMP = reader.readInt();
    owner.cMPFull = reader.readInt();
    owner.cDamFull = reader.readInt();
    owner.cName = reader.readUTF();
    owner.currStrLevel = reader.readUTF();
    owner.cPower = reader.readLong();
    owner.cTiemNang = reader.readLong();
    owner.petStatus = reader.readByte();
    owner.cStamina = reader.readShort();
    owner.cMaxStamina = reader.readShort();
    owner.cCriticalFull = reader.readByte();
    // The armour has a different width in the two messages: an int for the second pet, a short for
    // the first. The skill list follows directly, so the wrong width would spoil it.
    owner.cDefull = isSecond ? reader.readInt() : reader.readShort();
}

/// A locked slot, and an unknown skill, has no template.
Ref<Skill> readSkill(myReader& reader) {
    // An id of -1 is followed by a text, which must be read to reach the next skill. An id that is
    // not known has no text behind it and gives an empty skill, so the list keeps its length.
    const int id = reader.readShort();
    if (const Ref<Skill> known = id == -1 ? nullptr : Skills::get(id))
        return known;
    const auto slot = makeRef<Skill>();
    if (id == -1)
        slot->moreInfo = reader.readUTF();
    return slot;
}

/// True when the whole pet came.
bool readPet(myReader& reader, bool isSecond) {
    const int reply = reader.readByte();
    const bool exists = reply == EXISTS || reply == FULL;
    Char& me = *Char::myCharz();
    (isSecond ? me.havePet2 : me.havePet) = exists;
    // After EXISTS the waiting dialog stays open, since this reply brings no data to show.
    if (reply != EXISTS)
        InfoDlg::gI().hide();
    if (!exists)
        isSecond ? Char::clearMyPet2() : Char::clearMyPet();
    // Nothing more is read unless the reply is FULL, because the other replies end here.
    if (reply != FULL)
        return false;

    const Ref<Char> owner = isSecond ? Char::MyPet2z() : Char::myPetz();
    readLook(reader, *owner);
    readFigures(reader, *owner, isSecond);
    // The list is emptied first because the message brings the whole of it; otherwise the skills
    // would pile up with each message.
    owner->arrPetSkill.clear();
    for (int left = reader.readByte(); left > 0; --left)
        owner->arrPetSkill.push_back(readSkill(reader));
    return true;
}

void onFirstPet(Message& message) {
    // The flag is taken back only once the whole pet has come, as the right side is not reached
    // before. A bare EXISTS thus leaves the player's wish to open the panel standing, and data
    // that nobody asked to see opens nothing.
    if (readPet(message.reader(), false) && std::exchange(ModFunc::GI().userOpenPet, false))
        showPanel(Panel::TYPE_PET_MAIN);
}

void onSecondPet(Message& message) {
    // Unlike the first pet, this one opens its panel whenever its whole data comes.
    if (readPet(message.reader(), true))
        showPanel(Panel::TYPE_PET2_MAIN);
}

} // namespace

PanelLayout petLayout(Panel& panel) {
    PanelLayout layout{.tabs = {{petMainTab[0], makeRef<PetGearView>(panel)},
                                {petMainTab[1], makeRef<PetSkillView>(panel)},
                                {petMainTab[2], makeRef<PetOrderView>(panel)}},
                       .second = Panel::TYPE_BODY};
    // A narrow screen gets the own inventory as a fourth tab, beside the pet's three.
    if (!Panel::isWideScreen())
        layout.tabs.push_back({petMainTab[3], makeInventoryView(panel)});
    return layout;
}

void registerPetMessages(Controller& controller) {
    controller.on(Cmd::PET_INFO, onFirstPet);
    controller.on(Cmd::PET2_INFO, onSecondPet);
}

} // namespace kav
