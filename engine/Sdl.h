#pragma once

// For the engine's sources only: no other header may include it.

#include "engine/Bitmap.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine::sdl {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

using Surface = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;

/// The layout of `Color`.
inline constexpr Uint32 COLOR_FORMAT = SDL_PIXELFORMAT_ARGB8888;

[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

inline SDL_Rect native(Rect rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

inline int pitchOf(Size size) {
    return size.w * static_cast<int>(sizeof(Color));
}

inline SDL_RWops* reader(ByteView bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// None when the surface is null or too large.
std::optional<Bitmap> bitmapOf(SDL_Surface* surface);

} // namespace engine::sdl
