#pragma once

#include "client/ui/Dialog.h"

namespace kav {

/// The message, question and please-wait dialog. Make it once the screen's size is known.
class MsgDlg : public Dialog {
public:
    MsgDlg();

    /// Fills the dialog without showing it.
    void setInfo(std::string_view text, Ref<Command> leftKey, Ref<Command> centerKey, Ref<Command> rightKey);
    void setInfo(std::string_view text);
    /// Shows a box without keys, which closes itself after five seconds.
    void pleasewait();

    void show() override;
    void update() override;
    void paint(mGraphics& g) override;

    Table<std::string> info;
    /// Shows the spinner.
    bool isWait = false;
    int h = 0;
    int padLeft;

private:
    static constexpr int64_t NEVER = -1;

    /// When the dialog closes itself.
    int64_t time = NEVER;
};

} // namespace kav
