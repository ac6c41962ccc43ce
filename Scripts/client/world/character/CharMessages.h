#pragma once

namespace kav {

class Char;
class Controller;
class Message;

/// Reads a character's record; false when it is cut short.
bool readCharInfo(Char& c, Message& message);

/// Characters that come, move, die and go.
void registerPresenceMessages(Controller& controller);
/// The own character's money, stats and full load.
void registerOwnValueMessages(Controller& controller);
/// Values and looks of any character, flags and followers.
void registerCharValueMessages(Controller& controller);
void registerTaskMessages(Controller& controller);
void registerConditionMessages(Controller& controller);

} // namespace kav
