#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/Types.h"
#include "client/ui/IActionListener.h"

namespace kav {

class TField;

/// A screen with a user name and a password field over the scrolling map background.
class CredentialsForm : public mScreen, public IActionListener {
public:
    static constexpr int USER_FIELD = 0, PASSWORD_FIELD = 1;

    Ref<TField> tfUser;
    Ref<TField> tfPass;
    int focus = USER_FIELD;

    void clearFields();

    void switchToMe() override;
    void unLoad() override;
    void keyPress(int keyCode) override;
    void paint(mGraphics& g) override;

protected:
    CredentialsForm();

    void updateFields();
    /// The frame around the fields.
    Rect box() const;
    /// Moves the focus by key or tap, then fires the soft keys.
    void updateFormKeys(bool keysMoveInputFocus);
    void focusField(int field);

private:
    void nameFields();
};

} // namespace kav
