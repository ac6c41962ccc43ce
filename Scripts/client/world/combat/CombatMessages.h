/*
 * Declares the functions that attach the combat message handlers to a Controller.
 */
#pragma once

namespace kav {

class Controller;

void registerAttackMessages(Controller& controller);
void registerSkillListMessages(Controller& controller);
void registerUntargetedSkillMessages(Controller& controller);
void registerFocusMessages(Controller& controller);

} // namespace kav
