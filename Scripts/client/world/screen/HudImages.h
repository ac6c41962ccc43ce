#pragma once

#include "client/platform/Ref.h"

namespace kav {

class GameScr;
class Image;

/// The pictures that only the heads-up display draws. A name ending in 2 is a button's pressed form.
struct HudImages {
    static HudImages& gI();

    Ref<Image> imgPanel, imgPanel2, imgSP, imgKhung, imgHP_NEW;
    Ref<Image> imgChat, imgChat2, imgFire0, imgFire1, imgFocus, imgFocus2;
    Ref<Image> imgAnalog1, imgAnalog2;
    Ref<Image> fra_PVE_Bar_0, fra_PVE_Bar_1, imgVS, imgLife;
    Ref<Image> imgBgIOS; ///< The extra background of background type `bgIOSType`; there may be none.
    int bgIOSType = -1;
};

/// Loads these, and the screen's own.
void loadScreenImages(GameScr& screen);

} // namespace kav
