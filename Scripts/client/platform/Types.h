#pragma once

#include "engine/Bytes.h"
#include "engine/Geometry.h"

#include <cstdint>

namespace kav {

using engine::Bytes;
using engine::ByteView;
using engine::Point;
using engine::Rect;
using engine::Size;

using std::int16_t;
using std::int32_t;
using std::int64_t;
using std::int8_t;
using std::uint16_t;
using std::uint32_t;
using std::uint64_t;
using std::uint8_t;

} // namespace kav
