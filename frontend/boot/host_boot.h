// Public header of frontend/boot.
// The machine boot, the run and the shutdown: the second half of `main`.
#pragma once

#include "core/hle/hle.h"
#include "core/types/types.h"

#ifdef __cplusplus
#include <filesystem>
#include <string>

#include "frontend/bios_check/bios_check.h"
#include "frontend/startup/startup.h"

// Only named here; users that reach into it include core/cpu/cpu.h.
typedef struct CPUState CPUState;

struct BootOptions {
  BiosRegistry bios = bios_registry_compiled();
};

// Chooses BIOS and disc, boots the machine, runs it until play ends and
// shuts down. Returns main's exit code: 1 after a start-up failure, and 1
// when play ends by the guest running to pc 0 (closing the window ends the
// process with 0 before this returns).
int boot_run(StartupState &state, const BootOptions &options);

// The start-up warning when the drive could not mount `mount`.
std::string boot_mount_failure_text(const std::filesystem::path &mount);

// Registers the game's executable (local file, else the disc's, named by
// SYSTEM.CNF when needed) as the text image; true when one was registered.
bool boot_text_image_guard(const std::filesystem::path &exe_path, u32 load_address,
                           const std::filesystem::path &mount);
// An executable is read whole only up to this size (RAM plus its header).
constexpr uint64_t kExeFileLimit = 0x200000u + 2048u;
#endif

PSX_EXTERN_C_BEGIN

// The plan's input: the game's wishes (PSX_BIOS_HLE and PSX_BIOS_HLE_KEEP_INTRO
// win when set), the active image's anchors and whether the entry is known.
PsxBiosHleRequest boot_bios_hle_request(int hle, int keep_intro, int fast_boot, u32 entry_pc);
// The tiers the BIOS high-level hooks get: prints the refusals, configures
// the hook and prints the outcome line for the active image.
PsxBiosHlePlan boot_bios_hle_apply(PsxBiosHleRequest request);

// The exit trace (psx_cps_exit_trace.json in the diagnostics folder): final
// registers, the function-trace tail and the stack around sp. 0 when the
// file cannot be written.
int boot_write_exit_trace(const CPUState *cpu, const char *path);

// Stops the runtime services in order (also when the window closes).
// Returns the exit status it leaves: 0, or 1 when a memory card could not
// be saved (each such card said on standard error).
int shutdown_runtime(void);

// Ends the run with status 1, the player told, when the BIOS reports that
// it cannot boot the disc mounted from `disc` (empty: none).
void boot_failure_watch_install(const std::string &disc);
// What the player is told: the cause found on the disc, then the BIOS's
// report line ("boot failure: class 42, error 906").
std::string boot_failure_text(const std::string &disc, const char *bios_line);

// A netplay session launched from the lobby, and its request to go back
// there when it ends.
extern int g_netplay_from_lobby;
extern int g_netplay_return_to_lobby;
// Ends the game session but keeps the lobby: the runtime's netplay, rewind,
// card and audio steps, the controllers, the presenters and the window.
void teardown_game_session_keep_lobby(void);
// The way out while netplay is active: back to the lobby when the session
// came from it, else shuts the runtime down and exits with its status.
void netplay_soft_exit(const char *reason);

PSX_EXTERN_C_END
