/*
 * Matches a server text against fixed phrases and clears the flag in ModFunc that keeps the
 * crystallisation running. A text that arrives while the flag is clear is ignored.
 */
#include "client/Mod/Shortage.h"

#include "client/Mod/ModFunc.h"
#include "client/platform/Text.h"

namespace kav {

namespace {

constexpr FixedTable GOLD_PHRASES{"không đủ vàng", "thiếu vàng", "cần thêm vàng", "không đủ tiền", "chưa đủ vàng"};
constexpr FixedTable GEM_PHRASES{"không đủ ngọc", "thiếu ngọc", "cần thêm ngọc", "chưa đủ ngọc"};

} // namespace

std::optional<std::string_view> stopCrystallisationOnShortage(std::string_view serverText) {
    bool& isRunning = ModFunc::GI().isAutoPhaLe;
    if (!isRunning)
        return std::nullopt;

    // The text is compared in lower case, so a new phrase must be written that way to match.
    const std::string lowered = text::toLower(serverText);
    const auto mentions = [&](const auto& phrases) {
        return std::any_of(phrases.begin(), phrases.end(), [&](const char* phrase) { return text::contains(lowered, phrase); });
    };
    const bool lacksGold = mentions(GOLD_PHRASES);
    if (!lacksGold && !mentions(GEM_PHRASES))
        return std::nullopt;
    isRunning = false;
    // Gold wins when the text mentions both.
    return lacksGold ? "Thiếu vàng, đã dừng Tự động Pha lê hóa" : "Thiếu ngọc, đã dừng Tự động Pha lê hóa";
}

} // namespace kav
