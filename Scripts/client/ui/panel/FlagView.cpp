/*
 * Reads the server's list of flags, shows it as a panel and sends the player's pick back.
 * onFlagList fills the per-client FlagList and opens the panel, flagLayout builds the FlagView
 * over that list, and a fired row opens a menu whose first command ends in performFlagAction. A
 * flag is known to the server by its row number, so the list must keep the order and length of the
 * message.
 */
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/ui/panel/ItemTexts.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelMessages.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"

namespace kav {
namespace {

constexpr int WEAR_FLAG = 1;

struct FlagList {
    Table<Ref<Item>> vFlag; ///< Null for a flag without a known template.
};

class FlagView : public PanelView {
public:
    using PanelView::PanelView;

    int rowCount() const override { return flags_.size(); }

    void fire(int row) override {
        if (!flags_[row])
            return;
        MyVector<Command> entries;
        entries.addElement(panelCommand(mResources::change_flag, PanelAction::CHANGE_FLAG, row));
        entries.addElement(panelCommand(mResources::BACK, PanelAction::KEEP_FLAG));
        openMenu(std::move(entries));
    }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const Rect cell = style::paintBoxedRow(g, box, isSelected);
        const Ref<Item>& flag = flags_[row];
        if (!flag)
            return;
        style::paintIcon(g, flag->template_->iconID, cell.center());
        mFont::tahoma_7.drawString(g, itemRowName(*flag), box.x + 29, box.y + 1, mFont::LEFT);
        const auto first = std::ranges::find_if_not(flag->itemOption, isStarOption);
        if (first != flag->itemOption.end())
            mFont::tahoma_7_blue.drawString(g, first->getOptionString(), box.x + 29, box.y + 11, mFont::LEFT);
    }

    // Refers to the client's table itself, so the move assignment in onFlagList changes what an
    // open view shows.
    const Table<Ref<Item>>& flags_ = perClient<FlagList>().vFlag;
};

Ref<Item> readFlag(myReader& reader) {
    const int templateId = reader.readShort();
    if (templateId == -1)
        return nullptr;
    const auto flag = makeRef<Item>();
    flag->template_ = ItemTemplates::get(templateId);
    // A negative count is taken as no options.
    const int optionCount = std::max<int>(0, reader.readByte());
    flag->itemOption = Item::readOptions(reader, optionCount);
    // The template is tested after the options are read, so the reader stands at the next flag
    // even when this one is dropped.
    return flag->template_ ? flag : nullptr;
}

} // namespace

void onFlagList(Message& message) {
    auto& reader = message.reader();
    Table<Ref<Item>> flags;
    // Null flags keep their place: dropping one would shift the row numbers sent by CHANGE_FLAG.
    for (int left = reader.readByte(); left > 0; --left)
        flags.push_back(readFlag(reader));
    perClient<FlagList>().vFlag = std::move(flags);
    showPanel(Panel::TYPE_FLAG);
}

PanelLayout flagLayout(Panel& panel) {
    return titled<FlagView>(mResources::change_flag, panel);
}

void performFlagAction(int idAction, const ActionParam& p) {
    if (idAction == PanelAction::CHANGE_FLAG) {
        Service::gI().getFlag(WEAR_FLAG, p.asInt());
        firstPanel().hideNow();
    }
}

} // namespace kav
