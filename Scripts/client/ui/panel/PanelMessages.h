#pragma once

namespace kav {

class Message;

/// CHANGE_FLAG after its action 0: reads the flags on offer and shows them.
void onFlagList(Message& message);

} // namespace kav
