/*
 * Builds the shared record inside the first call, whatever the static-initialisation order.
 */
#include "mods/runtime/runtime.h"
#include "mods/runtime/runtime_mods.h"

namespace VantrelixV4 {

RuntimeMods &state() {
  static RuntimeMods s_runtime;
  return s_runtime;
}

} // namespace VantrelixV4
