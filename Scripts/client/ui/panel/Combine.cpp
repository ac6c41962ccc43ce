/*
 * Fills and sends the list of items that a crafting NPC will work on. One server message opens the
 * panel, replaces the list or reports an outcome, which is handed to CombineEffect; panel actions
 * add or take out items in between. The list lives in a per-client Combine, whose add, remove and
 * cleanCombine set an item's isSelect flag along with the list. Crystallisation is told when an
 * item is taken out and, under a forging title, when the player adds one.
 */
#include "client/ui/panel/Combine.h"

#include "client/Mod/Crystallisation.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/ItemSlot.h"
#include "client/ui/panel/ItemTexts.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelPrompt.h"
#include "client/ui/panel/PanelView.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

// The values are the event byte of the message, and their order matters in readOutcome: KINDS is
// indexed from UPGRADED on, and the range from MERGED to CRAFTED picks the events that carry a
// result icon.
enum Event { OPENED, LISTED, UPGRADED, UPGRADE_FAILED, MERGED, GATHERED, CHANGED, CRAFTED, CRAFT_FAILED };

constexpr int COMBINE_LIST = 1;

// These phrases rule a title out even when it also holds one from FORGING: a title with both "pha
// lê hóa" and "lỗ sao" does not count as forging.
constexpr std::string_view NOT_FORGING[]{"sao pha lê", "sao pha le", "đánh bóng", "danh bong", "cường hóa", "cuong hoa",
                                         "cường hoá",  "lỗ sao",     "lo sao",    "ô sao",     "o sao",     "hematite"};
constexpr std::string_view FORGING[]{"trang bị pha lê", "trang bi pha le", "pha lê hoá",
                                     "pha lê hóa",      "pha le hoa",      "phalehoa"};

Ref<Item> bagItem(int slot) {
    return Char::myCharz()->arrItemBag.valueOr(slot);
}

// The explanation comes before the title in the message, so the two reads must keep this order.
void open(myReader& reader) {
    const std::string info = reader.readUTF();
    const std::string title = reader.readUTF();
    const int width = Panel::shared().WIDTH_PANEL;
    Combine::gI().combineInfo = mFont::tahoma_7b_blue.splitFontArray(info, width);
    Combine::gI().combineTopInfo = mFont::tahoma_7.splitFontArray(title, width);
    showPanel(Panel::TYPE_COMBINE);
}

// Replaces the list by the bag slots that the server names. An empty slot is skipped after its
// byte has been read, so the list can end up shorter than the count while the reader stays in
// place.
void readList(myReader& reader) {
    Combine& combine = Combine::gI();
    combine.cleanCombine();
    for (int left = reader.readByte(); left > 0; --left) {
        if (const Ref<Item> item = bagItem(reader.readByte()))
            combine.add(item);
    }
    // The tab is rebuilt once the list is complete, and not at all while the panel shows something
    // else.
    if (firstPanel().isShowing(Panel::TYPE_COMBINE))
        firstPanel().setUpTab();
}

void readOutcome(int event, myReader& reader) {
    using Kind = CombineEffect::Kind;
    // Indexed by event - UPGRADED: GATHERED is 5 and UPGRADED is 2, so entry 3 gives Gather. A new
    // event needs its entry at the matching place.
    constexpr FixedTable KINDS{Kind::Upgrade, Kind::Upgrade, Kind::Merge, Kind::Gather,
                               Kind::Sparkle, Kind::Craft,   Kind::Craft};
    InfoDlg::gI().hide();
    // CHANGED carries two shorts, the main icon first and then the result; MERGED, GATHERED and
    // CRAFTED carry just the result. They are read even when the panel is hidden, because
    // onCombine reads the NPC bytes right behind them.
    const int mainIcon = event == CHANGED ? reader.readShort() : CombineEffect::NO_ICON;
    const int resultIcon = event >= MERGED && event <= CRAFTED ? reader.readShort() : CombineEffect::NO_ICON;
    const bool isSuccess = event != UPGRADE_FAILED && event != CRAFT_FAILED;
    if (firstPanel().isShow)
        CombineEffect::gI().start(KINDS[event - UPGRADED], isSuccess, resultIcon, mainIcon);
}

void onCombine(Message& message) {
    auto& reader = message.reader();
    const int event = reader.readByte();
    if (event == OPENED)
        open(reader);
    else if (event == LISTED)
        readList(reader);
    else if (event >= UPGRADED && event <= CRAFT_FAILED)
        readOutcome(event, reader);

    // Three shorts of two bytes. With fewer bytes left the message names no place, and the aim
    // stays as it is.
    constexpr int NPC_BYTES = 6;
    if (reader.available() < NPC_BYTES)
        return;
    const int npc = reader.readShort();
    const int x = reader.readShort();
    const int y = reader.readShort();
    CombineEffect::gI().aimAt(npc, {x, y});
}

void addFromBag(const ItemSlot& slot) {
    Combine& combine = Combine::gI();
    const Ref<Item> item = slot.item();
    if (!item || !firstPanel().isShowing(Panel::TYPE_COMBINE))
        return;
    // Duplicates are judged by template, so a second item of the same template is refused even
    // from another slot.
    if (combine.vItemCombine.find([&](const Item& listed) { return listed.template_->id == slot.templateId; })) {
        GameCanvas::gI().startOKDlg(mResources::already_has_item);
        return;
    }
    combine.add(item);
    if (combine.isPhaLeCombine())
        Crystallisation::gI().chooseItem(item);
}

void takeOut(const Ref<Item>& item) {
    Combine::gI().remove(item);
    Crystallisation::gI().onItemTakenOut();
}

// The item is chosen before the question, since the callback captures nothing and passes on just
// the typed line.
void askStarCount(const Ref<Item>& item) {
    Crystallisation::gI().chooseItem(item);
    firstPanel().prompt().ask({"Nhập số sao cần đập", "Chỉ được nhập số", PanelPrompt::Input::AutomationNumber},
                              [](const std::string& line) { Crystallisation::gI().takeAnswer(line); });
}

} // namespace

Combine& Combine::gI() {
    return perClient<Combine>();
}

void Combine::add(const Ref<Item>& item) {
    item->isSelect = true;
    vItemCombine.addElement(item);
}

void Combine::remove(const Ref<Item>& item) {
    item->isSelect = false;
    vItemCombine.removeElement(item);
}

void Combine::cleanCombine() {
    for (const Ref<Item>& item : vItemCombine)
        item->isSelect = false;
    vItemCombine.removeAllElements();
}

// Entries whose bag slot is now empty or holds another template are dropped first. If three were
// listed and one is dropped, 2 < 3 ends the call without a request, and the player has to press
// again for the shorter list. The wait dialog is hidden by readOutcome.
void Combine::send() {
    const int listed = vItemCombine.size();
    vItemCombine.removeIf([](const Item& item) {
        const Ref<Item> held = bagItem(item.indexUI);
        return !held || held->template_->id != item.template_->id;
    });
    if (vItemCombine.size() < listed)
        return;
    InfoDlg::gI().showWait();
    Service::gI().combine(COMBINE_LIST, vItemCombine);
}

bool Combine::isPhaLeCombine() const {
    // The title was wrapped to the panel width, so its lines are joined again to let a phrase
    // broken over two lines match.
    const std::string title = text::toLower(text::join(combineTopInfo, " "));
    const auto isInTitle = [&](std::string_view words) { return text::contains(title, words); };
    return std::ranges::none_of(NOT_FORGING, isInTitle) && std::ranges::any_of(FORGING, isInTitle);
}

// The payload depends on the action: an ItemSlot for adding, an Item reference for the other two.
// Other ids do nothing.
void performCombineAction(int idAction, const ActionParam& p) {
    if (idAction == PanelAction::ADD_TO_COMBINE)
        addFromBag(p.as<ItemSlot>());
    else if (idAction == PanelAction::REMOVE_FROM_COMBINE)
        takeOut(p.asRef<Item>());
    else if (idAction == PanelAction::ASK_STARS)
        askStarCount(p.asRef<Item>());
}

void registerCombineMessages(Controller& controller) {
    controller.on(Cmd::COMBINNE, onCombine);
}

} // namespace kav
