// Trusted native plugins built into the program, by plugin id: each id may
// carry one activation hook and one vblank hook, registered separately.
#pragma once

#include <map>
#include <string>

namespace VantrelixV4 {

using ModPluginHook = void (*)();

struct RegisteredPlugin {
  ModPluginHook activate = nullptr;
  ModPluginHook vblank = nullptr;
};

// Created on first use; lives until process exit. Main thread only.
std::map<std::string, RegisteredPlugin> &registered_plugins();

// False, changing nothing, for an id that is not a mod identifier, a null
// hook, or a slot that is already set (the first registration stays).
bool mod_register_activation_plugin(const std::string &id, ModPluginHook hook);
bool mod_register_vblank_plugin(const std::string &id, ModPluginHook hook);

// Whether the id has at least one hook.
bool mod_plugin_registered(const std::string &id);

// Call the id's hook when it has one.
void mod_invoke_activation_plugin(const std::string &id);
void mod_invoke_vblank_plugin(const std::string &id);

} // namespace VantrelixV4

// For plugin code: 1 when registered, 0 otherwise (also for a null name).
extern "C" int psx_mod_register_activation_plugin(const char *name, void (*hook)());
extern "C" int psx_mod_register_vblank_plugin(const char *name, void (*hook)());
