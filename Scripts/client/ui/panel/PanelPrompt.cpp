/*
 * Asks the player for a line and hands it to a stored callback. `ask` sets up the shared chat bar
 * and keeps the answer, `updateKey` feeds the bar, and `onAnswer` hides it and calls back.
 * `askLater` instead holds a step that `update` runs after a pause. `close` drops both callbacks,
 * so nothing they hold outlives the question.
 */
#include "client/ui/panel/PanelPrompt.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/mScreen.h"
#include "client/platform/Text.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/TField.h"
#include "client/ui/panel/Panel.h"

namespace kav {
namespace {

constexpr int PAUSE = 10;

int lengthLimit(PanelPrompt::Input input) {
    switch (input) {
    case PanelPrompt::Input::Amount:
        // Nine digits reach 999999999 at most, which still fits in 32 bits.
        return 9;
    case PanelPrompt::Input::AutomationNumber:
        return 10;
    default:
        return 80;
    }
}

Ref<ChatTextField> makeBar() {
    const auto bar = makeRef<ChatTextField>();
    bar->tfChat->y = GameCanvas::gI().h - bar->tfChat->height - 35;
    bar->initChatTextField();
    return bar;
}

} // namespace

void PanelPrompt::ask(const Question& question, Answer answer) {
    // The bar is made for the first question and used again, so each field below must be set anew
    // or it would keep the last question's value.
    if (!panel_.chatTField)
        panel_.chatTField = makeBar();
    ChatTextField& bar = *panel_.chatTField;
    TField& field = *bar.tfChat;
    bar.strChat = question.label;
    field.name = question.placeholder;
    field.setIputType(question.input == Input::Text ? TField::INPUT_TYPE_ANY : TField::INPUT_TYPE_NUMERIC);
    field.maxTextLenght = lengthLimit(question.input);
    field.isMasked = question.input == Input::SecretCode;
    bar.startChat(&panel_, "");
    bar.isShow = true;
    answer_ = std::move(answer);
}

void PanelPrompt::askLater(std::function<void()> step) {
    later_ = std::move(step);
    delay_ = PAUSE;
}

void PanelPrompt::stayOpen() {
    panel_.chatTField->isShow = true;
}

void PanelPrompt::close() {
    if (panel_.isChatShown())
        panel_.chatTField->close();
    answer_ = nullptr;
    later_ = nullptr;
}

bool PanelPrompt::update() {
    if (panel_.isChatShown()) {
        panel_.chatTField->update();
        return true;
    }
    if (!later_)
        return false;
    // The step runs on the tenth update without a bar on show. `later_` is emptied first, so the
    // step may itself call `askLater`.
    if (--delay_ == 0)
        std::exchange(later_, nullptr)();
    return true;
}

void PanelPrompt::updateKey() {
    auto& canvas = GameCanvas::gI();
    // Holds the bar while its commands run, whatever they do to the panel.
    const Ref<ChatTextField> bar = panel_.chatTField;
    for (const auto& [slot, key] : {std::pair{KeySlot::LEFT_SOFT, bar->left}, {KeySlot::RIGHT_SOFT, bar->right}}) {
        if (canvas.takeKey(slot) || mScreen::getCmdPointerLast(key)) {
            canvas.isPointerClick = false;
            mScreen::shared().keyTouch = mScreen::TOUCH_NONE;
            key->performAction();
        }
    }
    // Takes the typed key out of the canvas, so one press is not entered twice.
    if (const int typed = std::exchange(canvas.keyAsciiPress, 0); typed != 0)
        bar->keyPressed(typed);
    canvas.clearKeyHold();
    canvas.clearKeyPressed();
}

void PanelPrompt::onAnswer(const std::string& line) {
    // Hidden before the answer runs, so that an answer calling `stayOpen` or `ask` has the last
    // word.
    panel_.chatTField->isShow = false;
    // Copies, since the answer may close the panel or ask again.
    if (const Answer answer = answer_; answer && !line.empty())
        answer(std::string(line));
}

std::optional<int> readAmount(std::string_view line) {
    const std::string digits = text::trim(line);
    // A sign or a point is refused as well: " 250 " passes after trimming, "-5" and "2.5" do not.
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return text::parseInt(digits);
}

} // namespace kav
