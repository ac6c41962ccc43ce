#pragma once

#include "client/ui/Command.h"
#include "client/ui/Scroll.h"

namespace kav {

/// The window in which the player picks the icon of a new clan, or a new icon for the own one.
class TabClanIcon : public IActionListener {
public:
    TabClanIcon();

    void show(bool getsName);
    /// Starts the slide-out, at whose end `isShow` is cleared.
    void hide();

    void update();
    void updateKey();
    void paint(mGraphics& g) const;
    void perform(int idAction, const ActionParam& p) override;

    bool isShow = false;
    bool isGetName = false;
    /// The name of the clan to create.
    std::string text;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    Ref<Command> left;
    Ref<Command> right;
    int lastSelect = 0;

private:
    void moveSelection(int step);
    void paintPreview(mGraphics& g) const;
    void paintList(mGraphics& g) const;

    Scroll scrMain;
    int nItem = 0;
    int cmx = 0;
    int cmtoX = 0;
    int cmdx = 0;
};

} // namespace kav
