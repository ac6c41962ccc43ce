#include "client/login/LoginRecords.h"

#include "client/login/ServerList.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"

namespace kav::LoginRecords {

namespace {

// Values of the record "check"
constexpr int REMEMBER = 1;
constexpr int FORGET = 2;

std::string guestRecord() {
    return text::concat("userAo", ServerList::gI().ipSelect);
}

} // namespace

std::string user() {
    return Rms::loadRMSString("acc").value_or("");
}

std::string password() {
    return Rms::loadRMSString("pass").value_or("");
}

void store(std::string_view user, std::string_view password) {
    Rms::saveRMSString("acc", user);
    Rms::saveRMSString("pass", password);
}

std::string guestId() {
    return Rms::loadRMSString(guestRecord()).value_or("");
}

void storeGuestId(std::string_view id) {
    Rms::saveRMSString(guestRecord(), id);
}

bool isRemembered() {
    return Rms::loadRMSInt("check") != FORGET;
}

void storeRemembered(bool remembered) {
    Rms::saveRMSInt("check", remembered ? REMEMBER : FORGET);
}

} // namespace kav::LoginRecords
