/*
 * Declares a button that its owner places through the public fields, polls with isPointerInside
 * and fires with Invoke. `isFocus` is handed to the tap tracking and picks the image that is
 * painted.
 */
#pragma once

#include "client/platform/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace kav {

class Image;
class mGraphics;

/// The button of the tab bar.
class TabCommand {
public:
    struct Shared {
        Ref<Image> menu;
        Ref<Image> menu1;
    };
    static Shared& shared();
    static void loadBG();

    TabCommand(std::string_view caption, std::function<void()> action);

    bool isPointerInside();
    void Invoke() const;
    void paint(mGraphics& g) const;

    std::string caption;
    std::function<void()> action;
    int x = 0;
    int y = 0;
    int w = 32;
    int h = 32;
    bool isFocus = false;
};

} // namespace kav
