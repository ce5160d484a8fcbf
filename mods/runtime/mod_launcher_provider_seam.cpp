#include "mods/runtime/mod_launcher_provider.h"

namespace VantrelixV4 {
// SEAM: mod_runtime replaces this
const VorlinLauncherCModProvider *mod_runtime_launcher_provider() { return nullptr; }
} // namespace VantrelixV4
