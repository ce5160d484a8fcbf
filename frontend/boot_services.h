// Services of other subsystems that the machine boot and shutdown call and
// whose owners are not built yet; inert defaults in boot_services_seam.cpp.
#pragma once

#include "core/cpu/cpu_state.h"
#include "savestate/rewind/rewind.h"
#include "savestate/selfcheck/selfcheck.h"

#ifdef __cplusplus
#include <filesystem>
#endif

PSX_EXTERN_C_BEGIN


void mod_runtime_enable_disc_patches(void);

// The last precise slice's exit (core keeps them beside precise_slice.h's).
extern u32 g_slice_exit_iter;
extern u32 g_slice_exit_dispatchable;
extern u32 g_slice_exit_dirty;
extern u32 g_slice_exit_in_text;
extern u32 g_slice_exit_want;

PSX_EXTERN_C_END

#ifdef __cplusplus
namespace VantrelixV4 {
// The private disc cache a mod selection mounts instead; empty for none.
std::filesystem::path mod_runtime_effective_disc_path();
} // namespace VantrelixV4
#endif
