#pragma once

#include <string>
#include <string_view>

/// What a tab remembers of its last login. An absent record reads as the empty text.
namespace kav::LoginRecords {

std::string user();
std::string password();
void store(std::string_view user, std::string_view password);

/// The guest account that the selected server has handed out.
std::string guestId();
void storeGuestId(std::string_view id);

/// Whether the player wants the login remembered.
bool isRemembered();
void storeRemembered(bool remembered);

} // namespace kav::LoginRecords
