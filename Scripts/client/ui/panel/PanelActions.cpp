/*
 * Carries out the panel's menu and dialog commands. `Panel::perform` settles closing and
 * cancelling itself and offers any other id to the functions in `TOPICS`, in table order. The two
 * chat callbacks pass the typed line, or the cancelling, on to the panel's prompt.
 */
#include "client/ui/panel/PanelActions.h"

#include "client/frame/GameCanvas.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/panel/PanelPrompt.h"

namespace kav {
namespace {

constexpr FixedTable TOPICS{&performAccountAction,     &performClanAction,    &performCombineAction,
                            &performConsignmentAction, &performContactAction, &performFlagAction,
                            &performIntrinsicAction,   &performItemAction,    &performOptionAction,
                            &performRankingAction,     &performShopAction,    &performSkillAction,
                            &performTradeAction};

} // namespace

void Panel::perform(int idAction, const ActionParam& p) {
    switch (idAction) {
    case PanelAction::CLOSE_PANEL:
        hide();
        break;
    case PanelAction::SAY_NO:
    case PanelAction::CANCEL:
    case ACTION_KEEP_ACCOUNT:
        GameCanvas::gI().endDlg();
        break;
    default:
        // The loop does not stop at a match, so an id claimed by two topics would be carried out
        // twice.
        for (const auto performTopic : TOPICS)
            performTopic(idAction, p);
    }
}

void Panel::onChatFromMe(const std::string& text, const std::string&) {
    prompt_->onAnswer(text);
}

void Panel::onCancelChat() {
    prompt_->close();
}

} // namespace kav
