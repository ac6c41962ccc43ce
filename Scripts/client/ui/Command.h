#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/platform/mFont.h"
#include "client/ui/IActionListener.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace kav {

class Image;
class mGraphics;

/// A button, a soft key or a menu entry. Without a listener, its action goes to the in-game screen.
class Command {
public:
    enum Type { NORMAL = 0, WIDE = 1, COMPACT = 2 };

    struct Shared {
        Ref<Image> btn0left, btn0mid, btn0right;
        Ref<Image> btn1left, btn1mid, btn1right;
    };
    static Shared& shared();
    static void loadImages();

    Command();
    Command(std::string_view caption, Link<IActionListener> listener, int idAction, ActionParam p = {}, int x = 0,
            int y = 0);
    Command(std::string_view caption, int idAction, ActionParam p = {});
    Command(std::string_view caption, int idAction, int x, int y);
    Command(std::string_view caption, std::function<void()> action);

    /// The action may drop this very command.
    void performAction();
    void perform(const std::string& text) const;

    /// The 160-pixel look.
    void setType();
    /// The 50-pixel look.
    void setTypeDelete();

    Rect bounds() const { return {x, y, w, h}; }
    /// What `paint` covers; a plain button is drawn wider than the box that takes its taps.
    Rect paintedBounds() const;
    /// Where a tap performs it: its box, reaching down to the foot of a taller picture.
    Rect tapArea() const;
    void moveTo(int newX, int newY);
    /// Whether a tap has just ended on the button. Also keeps `isFocus` up to date.
    bool isPointerPressInside();

    void paint(mGraphics& g) const;
    /// A bar `size` pixels wide, from two caps and a repeated middle piece.
    static void paintOngMau(const Ref<Image>& left, const Ref<Image>& mid, const Ref<Image>& right, int x, int y,
                            int size, mGraphics& g);
    /// The face and the text that a plain button writes its caption in, within `width` pixels.
    static std::pair<mFont, std::string> fittedCaption(const std::string& caption, int width);

    std::string caption;
    std::string caption2;
    /// The caption as the menu has wrapped it, and whether in the plain face, in which a word too wide for a cell in
    /// bold is kept whole.
    Table<std::string> subCaption;
    bool isSubCaptionPlain = false;

    Link<IActionListener> actionListener;
    /// Below 1, nothing is dispatched.
    int idAction = 0;
    ActionParam p;
    /// Runs before the listener.
    std::function<void()> action;
    std::function<void(const std::string&)> actionChat;
    bool isPlaySoundButton = true;

    int x = 0;
    int y = 0;
    int w;
    int h;
    /// Where the caption's centre lies in a WIDE or COMPACT button.
    int hw = 0;
    int type = NORMAL;
    Ref<Image> img;
    Ref<Image> img2;
    Ref<Image> imgFocus;
    bool isFocus = false;
    /// The menu shows the caption in red.
    bool isDisplay = false;
    /// A close cross, whose focus flare is centred on it.
    bool cmdClosePanel = false;

private:
    void paintImageButton(mGraphics& g) const;
    void paintTextButton(mGraphics& g) const;
};

/// The test that every button shares: sets `isHeld`, and tells whether a tap has just ended in the area.
bool trackTap(Rect area, bool& isHeld);

} // namespace kav
