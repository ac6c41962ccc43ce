/*
 * Translates engine keys into game codes by searching two small tables. Letters and digits skip
 * the tables and keep their own value, and a shifted key tries its own table before falling back
 * to the plain mapping.
 */
#include "client/frame/MyKeyMap.h"

#include "client/frame/Key.h"

#include <span>

namespace kav {

namespace {

struct Mapping {
    engine::Key key;
    int code;
};

constexpr Mapping NAMED_KEYS[] = {
    {engine::Key::Space, ' '},
    {engine::Key::Minus, '-'},
    {engine::Key::Period, '.'},
    {engine::Key::Comma, ','},
    {engine::Key::At, '@'},
    {engine::Key::F1, KeyCode::LEFT_SOFT},
    {engine::Key::F2, KeyCode::RIGHT_SOFT},
    {engine::Key::F3, KeyCode::F3},
    {engine::Key::Equals, KeyCode::EQUALS},
    {engine::Key::Up, KeyCode::UP},
    {engine::Key::Down, KeyCode::DOWN},
    {engine::Key::Left, KeyCode::LEFT},
    {engine::Key::Right, KeyCode::RIGHT},
    {engine::Key::Backspace, KeyCode::CLEAR},
    {engine::Key::Return, KeyCode::FIRE},
    {engine::Key::KeypadEnter, KeyCode::FIRE},
    {engine::Key::Tab, KeyCode::TAB},
};

constexpr Mapping SHIFTED_KEYS[] = {
    {engine::keyOf('a'), 'A'},
    {engine::keyOf('z'), 'Z'},
    {engine::Key::Minus, '_'},
    {engine::keyOf('2'), '@'},
};

// The first match wins. A table must not hold the code 0, since callers take it for a missing key.
int lookUp(std::span<const Mapping> mappings, engine::Key key) {
    for (const Mapping& mapping : mappings) {
        if (mapping.key == key)
            return mapping.code;
    }
    return 0;
}

} // namespace

int MyKeyMap::map(engine::Key key) {
    const int code = static_cast<int>(key);
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))
        return code;
    return lookUp(NAMED_KEYS, key);
}

int MyKeyMap::mapShifted(engine::Key key) {
    // Shift with 'a' gives 'A', while Shift with 'b' is not in the table and gives 'b', as without
    // Shift.
    const int code = lookUp(SHIFTED_KEYS, key);
    return code != 0 ? code : map(key);
}

} // namespace kav
