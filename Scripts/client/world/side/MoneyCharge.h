#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/ui/IActionListener.h"

namespace kav {

class TField;

/// The form for a top-up card, shown over the running game.
class MoneyCharge : public mScreen, public IActionListener {
public:
    static MoneyCharge& gI();

    /// Opens an empty form.
    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void keyPress(int keyCode) override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const ActionParam& p) override;

    Ref<TField> tfSerial;
    Ref<TField> tfCode;

private:
    enum Action { CLOSE = 1, SEND = 2 };

    void layOut();
    void focusOn(const Ref<TField>& field);
    void clearScreen();

    Table<std::string> strPaint;
    Rect box;
};

} // namespace kav
