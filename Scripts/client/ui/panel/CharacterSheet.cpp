/*
 * Builds the text page that lists the player's own figures, one "label: value" line each. The
 * whole text is composed when the layout is made, from the fields the character has at that
 * moment, and goes to a TextPageView as a finished string.
 */
#include "client/Mod/ModFunc.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Text.h"
#include "client/ui/panel/PanelViews.h"
#include "client/ui/panel/TextPageView.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

std::string sheetOf(const Char& me) {
    std::string sheet;
    // Captures `sheet` by reference and appends, so the order of the calls below is the order of
    // the lines on the page.
    const auto add = [&](std::string_view label, std::string_view value) {
        sheet += text::concat(label, ": ", value, "\n");
    };
    const auto addRate = [&](std::string_view label, int percent) { add(label, text::concat(percent, "%")); };
    const auto addTrait = [&](std::string_view label, bool has) { add(label, has ? "Có" : "Không"); };

    // Any `cgender` other than 0 or 1 is listed as Keldo, an unexpected value included.
    add("Tộc", me.cgender == 0 ? "Trái Đất" : me.cgender == 1 ? "Vorna" : "Keldo");
    add("HP", CorvidUtil::getMoneys(me.cHP) + " / " + CorvidUtil::getMoneys(me.cHPFull));
    add("KI", CorvidUtil::getMoneys(me.cMP) + " / " + CorvidUtil::getMoneys(me.cMPFull));
    add("SĐ", CorvidUtil::getMoneys(me.cDamFull));
    addRate("Chí mạng", me.cCriticalFull);
    addRate("Giảm sát thương", me.tlDef);
    addRate("Phản sát thương", me.tlPst);
    addRate("Né đòn", me.tlNeDon);
    addRate("Hút HP", me.tlHutHp);
    addRate("Hút KI", me.tlHutMp);
    addRate("Tốc độ chạy", me.tlSpeed);
    addRate("TNSM", me.tlTNSM);
    addTrait("Kháng BRNC", me.khangBRNC);
    addTrait("Kháng lạnh", me.isKhongLanh);
    addTrait("Vô hình", me.wearingVoHinh);
    addTrait("Dịch chuyển", me.teleport);
    return sheet;
}

} // namespace

PanelLayout characterSheetLayout(Panel& panel) {
    return titled<TextPageView>(ModFunc::strPlayerInfo, panel, sheetOf(*Char::myCharz()), 1);
}

} // namespace kav
