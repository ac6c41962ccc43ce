#include "client/Mod/ModFunc.h"

#include "client/platform/Client.h"

namespace kav {

ModFunc& ModFunc::GI() {
    return perClient<ModFunc>();
}

} // namespace kav
