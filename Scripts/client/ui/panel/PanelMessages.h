#pragma once

namespace kav {

class Controller;
class Message;

/// The messages that open or fill the panel's views.
void registerPanelMessages(Controller& controller);

/// CHANGE_FLAG after its action 0: reads the flags on offer and shows them.
void onFlagList(Message& message);

} // namespace kav
