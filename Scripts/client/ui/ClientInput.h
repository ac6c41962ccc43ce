/*
 * Asks the player for several texts at once; `init` must run before the form is shown, since the
 * fields, the title lines, the box and the buttons all come from there.
 */
#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/MyVector.h"
#include "client/ui/IActionListener.h"
#include "client/ui/TField.h"

namespace kav {

/// A form of the server's, shown over the running game.
class ClientInput : public mScreen, public IActionListener {
public:
    static constexpr int MAX_FIELDS = 10;

    static ClientInput& gI();

    void init(std::string_view title, int fieldCount);

    void update() override;
    void paint(mGraphics& g) override;
    void keyPress(int keyCode) override;
    void updateKey() override;
    void perform(int idAction, const ActionParam& p) override;

    // Emptied by `leave`, so it holds fields only between `init` and the way out.
    Table<Ref<TField>> tf;
    Table<std::string> strPaint;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

private:
    void submit();
    void leave();
};

} // namespace kav
