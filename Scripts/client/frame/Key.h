#pragma once

namespace kav {

/// What `keyPress` receives for a key that is no character. A character comes as its code point.
namespace KeyCode {
inline constexpr int UP = -1;
inline constexpr int DOWN = -2;
inline constexpr int LEFT = -3;
inline constexpr int RIGHT = -4;
inline constexpr int FIRE = -5;
inline constexpr int CLEAR = -8;
inline constexpr int LEFT_SOFT = -21;
inline constexpr int RIGHT_SOFT = -22;
inline constexpr int F3 = -23;
inline constexpr int EQUALS = -25;
inline constexpr int TAB = -26;
} // namespace KeyCode

/// Indices of `GameCanvas::keyPressed` and `keyHold`. The digit keys have the slots 0 to 9.
namespace KeySlot {
// The digits that steer on a phone's number pad.
inline constexpr int PAD_UP = 2;
inline constexpr int PAD_LEFT = 4;
inline constexpr int PAD_FIRE = 5;
inline constexpr int PAD_RIGHT = 6;
inline constexpr int PAD_DOWN = 8;

inline constexpr int LEFT_SOFT = 12;
inline constexpr int RIGHT_SOFT = 13;
inline constexpr int CLEAR = 14;
inline constexpr int FIRE = 15;
inline constexpr int TAB = 16;
inline constexpr int Q = 17;
inline constexpr int UP = 21;
inline constexpr int DOWN = 22;
inline constexpr int LEFT = 23;
inline constexpr int RIGHT = 24;
inline constexpr int ENTER = 25;
inline constexpr int COUNT = 30;

// The slot that steers on this client's platform: the arrows and Enter on a PC, the number pad elsewhere.
int up();
int down();
int left();
int right();
int confirm();
} // namespace KeySlot

/// Key numbers that some screens use as slots. They are not the slots of the keys they name.
class Key {
public:
    static Key& gI();

    static constexpr int NUM0 = 0, NUM1 = 1, NUM2 = 2, NUM3 = 3, NUM4 = 4;
    static constexpr int NUM5 = 5, NUM6 = 6, NUM7 = 7, NUM8 = 8, NUM9 = 9;
    static constexpr int STAR = 10, BOUND = 11;
    static constexpr int FIRE = 16, LEFT_SOFTKEY = 17, RIGHT_SOFTKEY = 18, CLEAR = 19, BACK = 20;

    int UP = 12;
    int DOWN = 13;
    int LEFT = 14;
    int RIGHT = 15;

    void mapKeyPC();
};

} // namespace kav
