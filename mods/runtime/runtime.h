// The mod runtime: the plan the game runs with, committed from the player's
// choices at start-up, and its effect on the executable at the game's entry,
// after savestate restores and on disc sectors as they are read.
#pragma once

#include "core/types/types.h"

#ifdef __cplusplus
#include <cstdint>
#include <filesystem>
#include <string>
#endif

PSX_EXTERN_C_BEGIN

// After a savestate restore: the executable writes again, once the memory
// holds stock or already patched bytes under every guard.
void mod_runtime_on_savestate_loaded(void);
// Once the disc is mounted and the executable's text image registered.
void mod_runtime_enable_disc_patches(void);

PSX_EXTERN_C_END

#ifdef __cplusplus
namespace VantrelixV4 {

// Every entry point runs on the main thread; an error text may be null.
// Reads the packages and state.toml under `mods_root`; false leaves mods off.
bool mod_runtime_initialize(const std::filesystem::path &mods_root, const std::string &game_id,
                            uint32_t entry_pc, const std::filesystem::path &exe_path,
                            std::string *error);
// Resolves the choices for `disc_path`, checks the plan against the stock
// disc, builds its derived disc and saves state.toml; only then installs
// it. True without a plan when the runtime is not initialised.
bool mod_runtime_commit(const std::filesystem::path &disc_path, std::string *error);
// A vanilla session: no plan, no disc patches; the choices stay.
bool mod_runtime_clear_for_netplay(std::string *error);
// The committed plan's fingerprint; empty without one.
const std::string &mod_runtime_fingerprint();
// The derived disc to mount instead of the player's; empty for none.
std::filesystem::path mod_runtime_effective_disc_path();

} // namespace VantrelixV4
#endif
