#pragma once

#include "client/ui/Dialog.h"
#include "client/ui/TField.h"

namespace kav {

/// A prompt with one text field. Make it once the screen's size is known.
class InputDlg : public Dialog {
public:
    InputDlg();

    /// Resets the field, its limit and mask too. Whoever performs `ok` reads the answer from `tfInput`.
    void show(std::string_view prompt, Ref<Command> ok, int inputType);
    void show() override;
    void hide();

    void keyPress(int keyCode) override;
    void update() override;
    void paint(mGraphics& g) override;

    Table<std::string> info;
    Ref<TField> tfInput;
    int padLeft;

private:
    void placeField();
};

} // namespace kav
