/*
 * Borrows the one shared chat bar for numeric entry. Opening sets up the field before the chat
 * starts for the receiver, and the bar stays with that receiver until closing returns it.
 */
#include "client/Mod/Prompt.h"

#include "client/frame/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/IChatable.h"
#include "client/ui/TField.h"
#include "client/ui/panel/Panel.h"

namespace kav {

void openNumberPrompt(Link<IChatable> receiver, std::string_view title, std::string_view hint, int maxLength) {
    GameCanvas::gI().panel->dismiss();
    auto& bar = ChatTextField::gI();
    bar.to.clear();
    bar.tfChat->setIputType(TField::INPUT_TYPE_NUMERIC);
    bar.tfChat->maxTextLenght = maxLength;
    bar.StartChat(std::move(receiver), title, hint);
}

void closePrompt() {
    auto& bar = ChatTextField::gI();
    bar.close();
    bar.returnToPublicChat();
}

} // namespace kav
