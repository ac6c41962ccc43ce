/*
 * Combines one vertical and one horizontal `mGraphics` flag into each named anchor for drawing
 * calls, and holds the sky colours as 0xRRGGBB. `SKYCOLOR` has 17 entries, so a background type
 * outside 0..16 fails in `FixedTable`.
 */
#pragma once

#include "client/platform/Table.h"
#include "client/platform/mGraphics.h"

namespace kav::StaticObj {

// The flags are joined with bitwise or, so one int carries both directions.
inline constexpr int TOP_LEFT = mGraphics::TOP | mGraphics::LEFT;
inline constexpr int TOP_CENTER = mGraphics::TOP | mGraphics::HCENTER;
inline constexpr int TOP_RIGHT = mGraphics::TOP | mGraphics::RIGHT;
inline constexpr int VCENTER_HCENTER = mGraphics::VCENTER | mGraphics::HCENTER;
inline constexpr int BOTTOM_LEFT = mGraphics::BOTTOM | mGraphics::LEFT;
inline constexpr int BOTTOM_HCENTER = mGraphics::BOTTOM | mGraphics::HCENTER;
inline constexpr int BOTTOM_RIGHT = mGraphics::BOTTOM | mGraphics::RIGHT;

/// By background type.
inline constexpr FixedTable SKYCOLOR{0x18B0F8, 0x1D92B6, 0x00A9E0, 0xF8F870, 0x18D89C, 0x31E8F7,
                                     0x369493, 0x6ACEAD, 0xDEB06B, 0x82A7B8, 0xF48B8C, 0x101010,
                                     0xD4E6EB, 0xE8F8F8, 0x18D89C, 0x282848, 0x3E3E3E};

} // namespace kav::StaticObj
