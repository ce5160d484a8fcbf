/*
 * Keeps a map from plugin id to its two hooks and calls them by id. Registration and invocation
 * for both kinds go through one helper each, which takes a pointer to the member that holds the
 * hook. The C functions at the end wrap registration for plugin code.
 */
#include "mods/package/package.h"
#include "mods/registry/registry.h"

namespace VantrelixV4 {
namespace {

bool register_hook(const std::string &id, ModPluginHook hook, ModPluginHook RegisteredPlugin::*slot) {
  if (!valid_mod_id(id) || !hook) return false;
  // Indexing creates the entry, so the id and hook are tested first; a refused call therefore
  // never leaves an empty entry behind.
  ModPluginHook &target = registered_plugins()[id].*slot;
  if (target) return false;
  target = hook;
  return true;
}

// Uses find rather than indexing, so invoking an unknown id does nothing and adds no entry.
void invoke_hook(const std::string &id, ModPluginHook RegisteredPlugin::*slot) {
  const auto &plugins = registered_plugins();
  const auto found = plugins.find(id);
  if (found != plugins.end() && found->second.*slot) (found->second.*slot)();
}

} // namespace

std::map<std::string, RegisteredPlugin> &registered_plugins() {
  // Built-in plugins register during static initialisation, so the map is
  // made on first use rather than at namespace scope.
  static std::map<std::string, RegisteredPlugin> s_plugins;
  return s_plugins;
}

bool mod_register_activation_plugin(const std::string &id, ModPluginHook hook) {
  return register_hook(id, hook, &RegisteredPlugin::activate);
}

bool mod_register_vblank_plugin(const std::string &id, ModPluginHook hook) {
  return register_hook(id, hook, &RegisteredPlugin::vblank);
}

bool mod_plugin_registered(const std::string &id) {
  const auto &plugins = registered_plugins();
  const auto found = plugins.find(id);
  return found != plugins.end() && (found->second.activate || found->second.vblank);
}

void mod_invoke_activation_plugin(const std::string &id) {
  invoke_hook(id, &RegisteredPlugin::activate);
}

void mod_invoke_vblank_plugin(const std::string &id) { invoke_hook(id, &RegisteredPlugin::vblank); }

} // namespace VantrelixV4

extern "C" int psx_mod_register_activation_plugin(const char *name, void (*hook)()) {
  // The null test must come first, because building a std::string from a null pointer is
  // undefined.
  return name && VantrelixV4::mod_register_activation_plugin(name, hook) ? 1 : 0;
}

extern "C" int psx_mod_register_vblank_plugin(const char *name, void (*hook)()) {
  return name && VantrelixV4::mod_register_vblank_plugin(name, hook) ? 1 : 0;
}
