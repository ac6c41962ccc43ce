#pragma once

#include "client/platform/Ref.h"
#include "client/ui/ActionParam.h"

namespace kav {

/// Receives the actions of the commands that name it. An id means something only to its own listener.
class IActionListener : public virtual Object {
public:
    virtual void perform(int idAction, const ActionParam& p) = 0;
};

} // namespace kav
