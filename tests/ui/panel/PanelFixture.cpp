/*
 * Puts a test in both seats of the panel: it feeds hand-built server packets to the client and
 * then plays the user by tapping computed screen points. Most helpers end in settle(), because tap
 * positions are read from live panel and menu state, which must be at rest before the next step.
 * Packet builders return partial records that the serve methods assemble, so the order of the
 * appended fields is the wire layout.
 */
#include "ui/panel/PanelFixture.h"

#include "client/platform/Text.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/MsgDlg.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "client/world/screen/GameScr.h"

namespace kav {

PanelFixture::PanelFixture(RigOptions options) : InGame(std::move(options)) {
    const auto define = [](int id, int type, const char* name, int likeId) {
        // The icon is borrowed from the template likeId, which must therefore be registered before
        // this runs.
        ItemTemplates::add(makeRef<ItemTemplate>(ItemTemplate{
            .id = id, .type = type, .gender = 3, .name = name, .iconID = ItemTemplates::get(likeId)->iconID}));
    };
    define(STONE, 14, "Đá nâng cấp", 861);
    define(SHARD, 27, "Mảnh vỡ", 193);
    define(GLOVES, Item::TYPE_GANGTAY, "Găng tay", 0);
    me().arrItemBody.resize(WORN_SLOTS);
    me().arrItemBag = me().arrItemBox = Table<Ref<Item>>(30);
    InfoDlg::gI().hide();
    painting = false;
}

// Thirty steps run without painting to let movement finish; only the last one is painted, so a
// later capture shows the resting state.
void PanelFixture::settle() {
    stepUnpainted(30);
    painting = true;
    step();
    painting = false;
}

void PanelFixture::serve(int command, std::string_view hexPayload) {
    receive(command, hexPayload);
    settle();
}

void PanelFixture::serve(const Packet& packet) {
    receive(packet);
    settle();
}

// Writes one entry per index below size, with -1 alone for an empty slot. Keys outside that range
// are silently left out.
sandbox::Packet PanelFixture::slotList(int size, const Slots& slots) {
    Packet list = Packet().i8(size);
    for (int i = 0; i < size; ++i) {
        if (!slots.contains(i)) {
            list.i16(-1);
            continue;
        }
        const Stack& stack = slots.at(i);
        list.i16(stack.templateId).i32(stack.quantity).utf("").utf("");
        list.list8(stack.options, [](Packet& out, auto option) { out.i8(option.first).i16(option.second); });
    }
    return list;
}

void PanelFixture::serveBag(const Slots& slots) {
    serve(Packet(Cmd::BAG, 0).raw(slotList(30, slots)));
}

void PanelFixture::serveBox(const Slots& slots) {
    serve(Packet(Cmd::BOX, 0).raw(slotList(30, slots)));
}

sandbox::Packet PanelFixture::member(int id, int role, bool inOwnClan) {
    Packet record = Packet().i32(id).i16(me().head).i16(-1).i16(me().leg).i16(me().body);
    record.utf(text::concat("Bạn số ", id)).i8(role).utf("1,2 Tr").i32(3).i32(4).i32(50);
    return (inOwnClan ? record.i32(6) : record).i32(1'700'000'000);
}

// Only types 0 and 1 carry a tail, a text line or three bytes; other types end after the common
// fields.
sandbox::Packet PanelFixture::clanMessage(int type, int id, int playerId) {
    Packet message = Packet(Cmd::CLAN_MESSAGE).i8(type).i32(id).i32(playerId).utf("Mai").i8(2).i32(0);
    if (type == 0)
        message.utf("Chào cả bang").i8(0);
    else if (type == 1)
        message.i8(1).i8(5).i8(1);
    return message;
}

// The member count includes the own character, whose record comes first: with two others it is 3,
// followed by MY_ID, 20 and 21.
void PanelFixture::serveClan(int ownRole, int others) {
    Packet clan = Packet(Cmd::CLAN_INFO).i32(900).utf("Gió Nam").utf("Cùng nhau luyện tập").i8(3).utf("9 Tr");
    clan.utf("Mai").i8(1 + others).i8(10).i8(ownRole).i32(120).i8(2).raw(member(MY_ID, ownRole, true));
    for (int i = 0; i < others; ++i)
        clan.raw(member(20 + i, 2, true));
    Panel::shared().hasClanTab = true;
    serve(clan.i8(0));
}

void PanelFixture::servePet(int command) {
    Packet pet = Packet(command).i8(2).i16(me().head).raw(slotList(3, {{1, {GLOVES, 1, {{0, 12}, {72, 4}}}}}));
    pet.i32(80).i32(100).i32(40).i32(50).i32(9).utf("Đệ").utf("Tân binh").i64(2000).i64(300);
    pet.i8(9).i16(5).i16(10).i8(1);
    // The same value is two bytes wide for PET_INFO and four for other commands; a wrong width
    // would shift every field after it.
    command == Cmd::PET_INFO ? pet.i16(7) : pet.i32(7);
    serve(pet.i8(1).i16(-1).utf("Cần đạt 150 Tr sức mạnh"));
}

// Unlike the serve methods, this does not settle, so the client is left as it is right after
// receipt.
void PanelFixture::serveChatLine(int playerId, std::string_view line) {
    Packet chat = Packet(Cmd::CHAT_THEGIOI_SERVER).utf(text::concat("Bạn số ", playerId)).utf(line).i32(playerId);
    receive(chat.i16(me().head).i16(-1).i16(me().body).i16(-1).i16(me().leg).i8(1).i8(0));
}

Ref<Char> PanelFixture::addPlayer(int id) {
    const auto player = makeRef<Char>();
    player->charID = id;
    player->cName = text::concat("Bạn số ", id);
    player->cHP = player->cHPFull = 100;
    player->cx = me().cx + 40;
    player->cy = me().cy;
    player->setDefaultPart();
    GameScr::gI().vCharInMap.addElement(player);
    return player;
}

void PanelFixture::open(Panel::Type type, int tab) {
    showPanel(type);
    settle();
    if (tab != panel().currentTabIndex)
        tapTab(tab);
}

// A failed assertion leaves only this helper; the calling test runs on.
void PanelFixture::tapTab(int tab) {
    tap({panel().startTabPos + panel().TAB_W * tab + 10, 64});
    settle();
    ASSERT_EQ(panel().currentTabIndex, tab);
}

Point PanelFixture::rowPoint(Panel& on, int row, int x) {
    PanelList& list = on.list();
    const int middle = on.view()->rowHeight() * row + on.view()->rowHeight() / 2;
    // Centres the row where the limits allow. Setting the target along with the offset keeps the
    // list from gliding away. With rows 24 high and a view of 100, row 6 has its middle at 156, so
    // the offset is 106, or cmyLim if that is smaller.
    list.cmy = list.cmtoY = std::clamp(middle - on.hScroll / 2, 0, list.cmyLim);
    return {on.xScroll + x, on.yScroll + middle - list.cmy};
}

Rect PanelFixture::rowArea(Panel& on, int row) {
    const int height = on.view()->rowHeight();
    const Point middle = rowPoint(on, row, 0);
    return {on.xScroll, middle.y - height / 2, on.wScroll, height - 1};
}

void PanelFixture::tapRow(Panel& on, int row, int x) {
    tap(rowPoint(on, row, x));
    settle();
}

// Worn slots take one row each, above bag rows of six cells 29 pixels wide. Slot 8 is thus row 2 +
// 1 = 3, at x = 58 + 14 = 72.
void PanelFixture::tapBagSlot(Panel& on, int slot) {
    tapRow(on, WORN_SLOTS + slot / 6, 29 * (slot % 6) + 14);
}

// Yields nothing while the menu is hidden, even if it still holds entries.
std::vector<std::string> PanelFixture::menuCaptions() {
    std::vector<std::string> captions;
    for (const Ref<Command>& entry : canvas().menu->menuItems) {
        if (canvas().menu->showMenu)
            captions.push_back(entry->caption);
    }
    return captions;
}

void PanelFixture::choose(std::string_view captionPart) {
    const Menu& menu = *canvas().menu;
    const auto captions = menuCaptions();
    const auto entry = std::ranges::find_if(captions, [&](const auto& c) { return text::contains(c, captionPart); });
    ASSERT_NE(entry, captions.end()) << captionPart << " is not among " << testing::PrintToString(captions);
    // Entries lie side by side, and captions keep the order of menuItems, so the index in one
    // gives the place in the other.
    tap({menu.menuX + menu.menuW * static_cast<int>(entry - captions.begin()) + 30, menu.menuY + 30});
    settle();
}

void PanelFixture::answer(std::string_view line) {
    ASSERT_TRUE(panel().isChatShown());
    type(line);
    tap(panel().chatTField->left->bounds().center());
    settle();
}

std::string PanelFixture::dialogText() {
    return canvas().currentDialog ? text::join(canvas().msgdlg->info, " ") : "";
}

void PanelFixture::pressDialogButton(std::string_view caption) {
    // Holding a reference keeps the dialog alive should the tap close it.
    const Ref<Dialog> dialog = canvas().currentDialog;
    ASSERT_TRUE(dialog);
    for (const Ref<Command>& button : {dialog->left, dialog->right, dialog->center}) {
        if (button && button->caption == caption) {
            tap(button->bounds().center());
            settle();
            return;
        }
    }
    FAIL() << "no button " << caption;
}

} // namespace kav
