// The mod runtime's table of callbacks for the launcher's Mods view.
#pragma once

#include "mods/runtime/mod_launcher_records.h"

namespace VantrelixV4 {
// Null while no mod runtime is built in: the launcher then hides its Mods view.
const VorlinLauncherCModProvider *mod_runtime_launcher_provider();
} // namespace VantrelixV4
