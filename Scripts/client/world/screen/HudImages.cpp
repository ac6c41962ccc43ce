/*
 * Fills the picture fields of the game screen and of `HudImages` from one table that pairs each
 * field with its file name. `loadScreenImages` walks the table once and assigns every field, so
 * calling it again replaces all of them. The painters read the fields directly and rely on this
 * having run first. `imgBgIOS` is not in the table: `ScenePainter` loads it when the map's
 * background changes.
 */
#include "client/world/screen/HudImages.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/world/screen/GameScr.h"

namespace kav {

HudImages& HudImages::gI() {
    return perClient<HudImages>();
}

void loadScreenImages(GameScr& screen) {
    // Holds a reference to the field, not a copy, so that assigning through a row changes the
    // screen or `HudImages` itself.
    struct Picture {
        Ref<Image>& image;
        std::string_view file;
    };
    HudImages& hud = HudImages::gI();
    // A new picture needs only a row here, with the bare file name: "SP" is read from
    // "/mainImage/SP.png".
    const Picture pictures[] = {
        {screen.imgLbtn, "myTexture2dbtnl"},
        {screen.imgLbtnFocus, "myTexture2dbtnlf"},
        {screen.imgLbtn2, "myTexture2dbtnl2"},
        {screen.imgLbtnFocus2, "myTexture2dbtnlf2"},
        {screen.imgNut, "myTexture2dnut"},
        {screen.imgNutF, "myTexture2dnutF"},
        {screen.imgMenu, "myTexture2dmenu"},
        {screen.imgSkill, "myTexture2dskill"},
        {screen.imgSkill2, "myTexture2dskill2"},
        {screen.arrow, "myTexture2darrow3"},
        {screen.imgHP, "myTexture2dHP"},
        {screen.imgMP, "myTexture2dMP"},
        {screen.imgHPLost, "myTexture2dhpLost"},
        {screen.imgMPLost, "myTexture2dmpLost"},
        {screen.imgHP_tm_do, "imgHP_tm_do"},
        {screen.imgHP_tm_vang, "imgHP_tm_vang"},
        {screen.imgHP_tm_xanh, "imgHP_tm_xanh"},
        {screen.imgHP_tm_xam, "imgHP_tm_xam"},
        {screen.imgBongTai, "fusion"},
        {screen.imgBongTai2, "fusionF"},
        {screen.imgChangeZone, "changeZone"},
        {screen.imgChangeZone2, "changeZoneF"},
        {screen.imgCapsule, "Capsule"},
        {screen.imgCapsule2, "capsuleF"},
        {screen.imgNextLeft, "nextLeft"},
        {screen.imgNextLeftF, "nextLeftF"},
        {screen.imgNextCenter, "nextMiddle"},
        {screen.imgNextCenterF, "nextMiddleF"},
        {screen.imgNextRight, "nextRight"},
        {screen.imgNextRightF, "nextRightF"},
        {screen.imgModFuc, "imgModFuc"},
        {screen.imgModFucF, "imgModFucF"},
        {hud.imgPanel, "myTexture2dpanel"},
        {hud.imgPanel2, "panel2"},
        {hud.imgSP, "SP"},
        {hud.imgKhung, "i_khung"},
        {hud.imgHP_NEW, "i_hp"},
        {hud.imgChat, "myTexture2dchat"},
        {hud.imgChat2, "myTexture2dchat2"},
        {hud.imgFire0, "myTexture2dfirebtn0"},
        {hud.imgFire1, "myTexture2dfirebtn1"},
        {hud.imgFocus, "myTexture2dfocus"},
        {hud.imgFocus2, "myTexture2dfocus2"},
        {hud.imgAnalog1, "myTexture2danalog1"},
        {hud.imgAnalog2, "myTexture2danalog2"},
        {hud.fra_PVE_Bar_0, "i_pve_bar_0"},
        {hud.fra_PVE_Bar_1, "i_pve_bar_1"},
        {hud.imgVS, "i_vs"},
        {hud.imgLife, "i_charlife"},
    };
    // The rows are const, but that does not extend through a reference member, so `image` can
    // still be assigned.
    for (const auto& [image, file] : pictures)
        image = GameCanvas::loadImage(text::concat("/mainImage/", file, ".png"));
}

} // namespace kav
