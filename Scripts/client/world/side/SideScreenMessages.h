#pragma once

namespace kav {

class Controller;

/// The messages of the trip, the collection, the ball game, the top-up form and the captcha.
void registerSideScreenMessages(Controller& controller);

} // namespace kav
