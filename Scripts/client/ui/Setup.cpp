/*
 * Answers the shop's request to buy several by storing the panel's selected item in ModFunc as the
 * item to buy, then opening the panel's text prompt.
 */
#include "client/ui/Setup.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/ui/panel/Panel.h"

namespace kav {

Setup& Setup::gI() {
    return perClient<Setup>();
}

void Setup::perform(int idAction, const ActionParam& p) {
    if (idAction != ASK_QUANTITY)
        return;
    const auto& prompt = p.as<Table<std::string>>();
    const Ref<Panel> panel = GameCanvas::gI().panel;
    ModFunc::GI().itemBuy = panel->currItem;
    panel->TessartChatTextField(prompt[0], prompt[1]);
}

} // namespace kav
