/*
 * Forwards the machine's mod calls to one installed table, with an inert table behind it so that
 * three of the four calls need no null test. Dispatch alone goes through its own copy of the
 * table's pointer, which may be null.
 */
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "core/hooks/dispatch_parties/dispatch_parties.h"

static void no_vblank_work(void) {}
static int no_patch(u32, int, u8 *, int) { return 0; }
static int no_margin(void) { return 0; }

static const ModRuntimeHooks s_inert = {
    .on_dispatch = nullptr,
    .on_vblank = no_vblank_work,
    .patch_disc_sector = no_patch,
    .widescreen_x_margin = no_margin,
};

static const ModRuntimeHooks *s_hooks = &s_inert;
void (*g_mod_runtime_dispatch)(u32 pc) = nullptr;

extern "C" void mod_runtime_hooks_install(const ModRuntimeHooks *hooks) {
  s_hooks = hooks ? hooks : &s_inert;
  // Copied after s_hooks is settled, so installing null clears this pointer too.
  g_mod_runtime_dispatch = s_hooks->on_dispatch;
  // The slow-road word depends on this hook, so it has to be worked out again.
  psx_dispatch_parties_stale();
}

void mod_runtime_on_dispatch(u32 pc) {
  if (g_mod_runtime_dispatch) g_mod_runtime_dispatch(pc);
}

void mod_runtime_on_vblank(void) { s_hooks->on_vblank(); }

int mod_runtime_patch_disc_sector(u32 lba, int raw, u8 *sector, int length) {
  return s_hooks->patch_disc_sector(lba, raw, sector, length);
}

int psx_mod_widescreen_x_margin(void) { return s_hooks->widescreen_x_margin(); }
