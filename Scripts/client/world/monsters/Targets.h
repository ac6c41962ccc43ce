#pragma once

#include "client/world/character/Char.h"

namespace kav {

/// The character, or null once it has left the map.
inline Ref<Char> stillOnMap(const Link<Char>& target) {
    const Ref<Char> character = target.lock();
    return character && (character->me || Char::withId(character->charID) == character) ? character : nullptr;
}

} // namespace kav
