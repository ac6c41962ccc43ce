#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// The task after the last of the chain, which only says that there are no more.
inline constexpr int NO_MORE_TASKS = 13;

/// The chain of main tasks that leads a new character on, and the chat word "task N" that starts one.
void installTasks(Server& server);
/// A new character wakes up at home, at the start of the first task. Nothing is sent.
void beginFirstTask(Server& server, Player& player);
/// Puts a character in the game at the start of a task, and tells its client.
void startTask(Server& server, Player& player, int taskId);

} // namespace sandbox
