#pragma once

#include <string>

namespace kav {

class Message;

/// Reads what a map holds, from the own character's place to the map's settings, and puts it into the world.
void readMapContents(Message& message);

/// Applies one of a map's settings.
void keyValueAction(const std::string& key, const std::string& value);

} // namespace kav
