// Public header of mods/runtime.
// The C interface of plugin code, and the runtime's calls into the plugins
// of the committed plan. Guest accesses go through the bus with its hooks;
// everything runs on the main thread.
#pragma once

#include "core/types/types.h"
#include "core/hooks/mod_frame_hooks/mod_frame_hooks.h"
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "core/hooks/mod_setters/mod_setters.h"

// Only named here; users that reach into it include core/cpu/cpu.h.
typedef struct CPUState CPUState;

PSX_EXTERN_C_BEGIN

// Non-zero once the game executable runs (the BIOS boot is over).
int psx_mod_game_started(void);
// 1 with the option's effective value copied, NUL included; 0 with an empty
// text (when the buffer has room for one) when the plan is not ok, the value
// is empty or it does not fit.
int psx_mod_option_value(const char *package, const char *feature, const char *option, char *buffer,
                         u32 size);

u32 psx_mod_read_byte(u32 address);
void psx_mod_write_byte(u32 address, u32 value);
u32 psx_mod_read_half(u32 address);
void psx_mod_write_half(u32 address, u32 value);
u32 psx_mod_read_word(u32 address);
void psx_mod_write_word(u32 address, u32 value);
// A store of an instruction: its word is marked as code written at run time,
// so no stale translation of the old instruction runs.
void psx_mod_write_code_word(u32 address, u32 value);
// Zeroed blocks that are never freed; 0 when the window is full or the
// alignment is not 0 or a power of two up to 4,096.
u32 psx_mod_alloc_guest_memory(u32 length, u32 alignment);
u32 psx_mod_alloc_gpu_dma_memory(u32 length, u32 alignment);

typedef void (*ModFunctionEntryCallback)(CPUState *cpu, u32 address);
// 1 when added; 0 for a null or empty name, a null callback, address 0, or
// a name already registered at that address.
int psx_mod_register_function_entry_plugin(const char *name, u32 address, ModFunctionEntryCallback callback);
// Calls, in registration order, every callback registered at the address.
void psx_mod_function_entry(CPUState *cpu, u32 address);

// The activation hook of every plugin of an ok committed plan, in plan order.
void mod_runtime_activate_plugins(void);
// The vblank hook of every plugin of an ok committed plan, in plan order.
void mod_runtime_vblank_plugins(void);

// Hands the machine the runtime's play-time hooks as the plan needs them.
void mod_runtime_hooks_attach(void);

// The built-in plugins' registrations, run before main.
void psx_register_builtin_speed_plugins(void);
void psx_register_builtin_pgxp_plugin(void);

PSX_EXTERN_C_END
