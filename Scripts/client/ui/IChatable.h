#pragma once

#include "client/platform/Ref.h"

#include <string>

namespace kav {

/// Receives what the player types into a chat or prompt bar.
class IChatable : public virtual Object {
public:
    virtual void onChatFromMe(const std::string& text, const std::string& to) = 0;
    virtual void onCancelChat() = 0;
};

} // namespace kav
