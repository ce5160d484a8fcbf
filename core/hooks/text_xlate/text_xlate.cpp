/*
 * Sends uploads through the installed table, but keeps the dispatch entry in a separate global
 * that is null while idle. Both functions that change that global then call
 * psx_dispatch_parties_stale().
 */
#include "core/hooks/text_xlate/text_xlate.h"
#include "core/hooks/dispatch_parties/dispatch_parties.h"

static void no_dispatch_work(CPUState *, u32) {}
static void no_upload_work(int, int, int, int) {}

static const TextXlateHooks s_inert = {
    .on_dispatch = no_dispatch_work,
    .vram_upload = no_upload_work,
};

static const TextXlateHooks *s_hooks = &s_inert;

void (*g_text_xlate_dispatch)(CPUState *cpu, u32 pc) = nullptr;

extern "C" void text_xlate_hooks_install(const TextXlateHooks *hooks) {
  s_hooks = hooks ? hooks : &s_inert;
  g_text_xlate_dispatch = hooks ? hooks->on_dispatch : nullptr;
  psx_dispatch_parties_stale();
}

extern "C" void text_xlate_hooks_set_dispatch_active(int on) {
  // Idling leaves s_hooks alone, so uploads still reach the installed table and arming again needs
  // no new install.
  g_text_xlate_dispatch = on ? s_hooks->on_dispatch : nullptr;
  psx_dispatch_parties_stale();
}

void text_xlate_vram_upload(int x, int y, int w, int h) { s_hooks->vram_upload(x, y, w, h); }
