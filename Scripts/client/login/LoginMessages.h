#pragma once

namespace kav {

class Controller;

void registerLoginMessages(Controller& controller);

} // namespace kav
