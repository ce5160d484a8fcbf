// Callbacks that run when a chosen guest function is entered.
#include "mods/runtime/mod_plugin_api.h"

#include <string>
#include <vector>

namespace {

// Keeps one list of named callbacks keyed by guest address: registration appends to it, and a
// function entry scans it from the front, so several names can share an address.
struct FunctionEntryPlugin {
  std::string name;
  u32 address;
  ModFunctionEntryCallback callback;
};

// The list is built on first use, so a registration made before main, from a static initialiser,
// already finds it constructed.
std::vector<FunctionEntryPlugin> &function_entry_plugins() {
  static std::vector<FunctionEntryPlugin> s_plugins;
  return s_plugins;
}

} // namespace

int psx_mod_register_function_entry_plugin(const char *name, u32 address, ModFunctionEntryCallback callback) {
  if (!name || !*name || !callback || address == 0) return 0;
  auto &plugins = function_entry_plugins();
  for (const auto &p : plugins)
    if (p.address == address && p.name == name) return 0;
  plugins.push_back({name, address, callback});
  return 1;
}

void psx_mod_function_entry(CPUState *cpu, u32 address) {
  if (!cpu) return;
  // By index: a callback may register another.
  const auto &plugins = function_entry_plugins();
  // The size is read again each round, so a callback added for this address during the loop also
  // runs in this call.
  for (size_t i = 0; i < plugins.size(); ++i)
    if (plugins[i].address == address) plugins[i].callback(cpu, address);
}
