#pragma once

namespace kav {

class Char;
class Controller;
class Message;
class myReader;

/// Reads a character's record; false when it is cut short.
bool readCharInfo(Char& c, Message& message);
/// Aura, set glow and hat.
void readAdornments(Char& c, myReader& reader);
/// Gives the character its flag's picture, or asks the server for it.
void getFlagImage(Char& c);

/// Characters that come, move, die and go.
void registerPresenceMessages(Controller& controller);
/// The own character's money, stats and full load.
void registerOwnValueMessages(Controller& controller);
/// Values and looks of any character, flags and followers.
void registerCharValueMessages(Controller& controller);
void registerTaskMessages(Controller& controller);
void registerConditionMessages(Controller& controller);

} // namespace kav
