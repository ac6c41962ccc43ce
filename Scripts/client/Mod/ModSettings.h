#pragma once

#include "client/platform/Table.h"

#include <string>

namespace kav {

/// The panel's list of the automation's settings.
namespace ModSettings {

/// Each with its tick box.
Table<std::string> rowTexts();
/// Flips the setting of that row; any other number does nothing.
void DoFireModFunc(int row);

} // namespace ModSettings

} // namespace kav
