// Public header of mods/runtime.
// The mod runtime's table of callbacks for the launcher's Mods view.
#pragma once

#include "mods/runtime/mod_launcher_records.h"

namespace VantrelixV4 {
// The one constant table, for the launcher host record.
const VorlinLauncherCModProvider *mod_runtime_launcher_provider();
} // namespace VantrelixV4
