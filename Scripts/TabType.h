/*
 * Numbers the tabs from 0, so that a tab's value can index tables of `TAB_COUNT` entries.
 */
#pragma once

namespace kav {

enum class TabType { Tab1 = 0, Tab2 = 1, Tab3 = 2 };

inline constexpr int TAB_COUNT = 3;

} // namespace kav
