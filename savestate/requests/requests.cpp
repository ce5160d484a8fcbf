// Staging saves and loads, and reading how the last ones ended.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/dispatch/dispatch.h"
#include "core/netplay/netplay.h"
#include "savestate/container/container.h"
#include "savestate/requests/request_state.h"
#include "savestate/slots/slots.h"

// Holds the one request record that the poll works from, and fills it in. The front-end calls
// first ask netplay_refuses, while the protocol calls go straight to staging. Staging checks the
// slot and, for loads, the scheduler, then clears the old outcome and sets the pending slot last.
// The poll later resets that slot to -1 and raises an outcome flag, which the take calls read
// once. There is one pending save and one pending load, so a newer request replaces an older one.
SavestateRequests g_savestate_requests = {-1, -1, -1, 0.0, 0, 0, 0, 0, nullptr, 0};

// Netplay keeps saves and loads on its own synchronised path.
static int netplay_refuses(void) {
  if (!psx_netplay_active()) return 0;
  fputs(psx_netplay_is_host() ? "vantrelix: savestate: during netplay use host Shift+F / F (synced path)\n"
                              : "vantrelix: savestate: netplay guest cannot save/load (host-only)\n",
        stderr);
  return 1;
}

// Nonzero means refused. A slot number out of range is refused without a message.
static int slot_refused(unsigned slot) {
  if (!savestate_configured()) {
    fputs("vantrelix: savestate: not configured\n", stderr);
    return 1;
  }
  return slot >= SAVESTATE_SLOTS;
}

static int stage_save(unsigned slot) {
  if (slot_refused(slot)) return 0;
  SavestateRequests &r = g_savestate_requests;
  r.save_failed = 0;
  r.last_save_pc = 0;
  // Forgets an earlier wait, so the poll times this request from its own first attempt.
  r.save_defer_slot = -1;
  r.save_pending = (s32)slot;
  return 1;
}

static int stage_load(unsigned slot) {
  if (slot_refused(slot)) return 0;
  // Checked at staging, so a run that cannot resume a loaded state never gets one pending.
  if (!psx_hle_scheduler_enabled()) {
    fputs("vantrelix: savestate: load requires the HLE scheduler (default); PSX_HLE_SCHEDULER=0 run cannot load states.\n",
          stderr);
    return 0;
  }
  SavestateRequests &r = g_savestate_requests;
  r.load_failed = 0;
  r.load_completed = 0;
  r.load_pending = (s32)slot;
  return 1;
}

static void free_blob(void) {
  free(g_savestate_requests.load_blob);
  g_savestate_requests.load_blob = nullptr;
  g_savestate_requests.load_blob_len = 0;
}

extern "C" int savestate_request_save(unsigned slot) { return netplay_refuses() ? 0 : stage_save(slot); }
extern "C" int savestate_request_load(unsigned slot) { return netplay_refuses() ? 0 : stage_load(slot); }
extern "C" int savestate_request_save_protocol(unsigned slot) { return stage_save(slot); }

extern "C" int savestate_request_load_protocol(unsigned slot) {
  // The poll prefers a blob to a slot file, so one left over would be loaded in place of this
  // slot.
  free_blob();
  return stage_load(slot);
}

extern "C" int savestate_request_load_blob_protocol(const void *data, size_t len) {
  if (!savestate_configured()) {
    fputs("savestate: load_blob \xE2\x80\x94 not configured\n", stderr);
    return 0;
  }
  if (!data || len == 0 || len > BOOT_STATE_MAX_BYTES) return 0;
  if (!psx_hle_scheduler_enabled()) {
    fputs("savestate: load_blob requires the HLE scheduler\n", stderr);
    return 0;
  }
  // The caller may release data once this returns; the copy belongs to the request record until
  // the poll or free_blob frees it.
  u8 *copy = (u8 *)malloc(len);
  if (!copy) {
    fprintf(stderr, "savestate: load_blob malloc(%zu) failed\n", len);
    return 0;
  }
  memcpy(copy, data, len);
  // Dropped only after the new copy is complete, so a failed malloc leaves an earlier staged blob
  // as it was.
  free_blob();
  SavestateRequests &r = g_savestate_requests;
  r.load_blob = copy;
  r.load_blob_len = len;
  r.load_failed = 0;
  r.load_completed = 0;
  // Slot 0 merely marks the load as pending; the blob decides what is loaded.
  r.load_pending = 0;
  return 1;
}

extern "C" int savestate_pending(void) {
  return g_savestate_requests.save_pending >= 0 || g_savestate_requests.load_pending >= 0;
}

// Reports an outcome once: a second call gives 0 until the flag is set again.
static int take(u8 *flag) {
  const int v = *flag;
  *flag = 0;
  return v;
}

extern "C" int savestate_take_load_completed(void) { return take(&g_savestate_requests.load_completed); }
extern "C" int savestate_take_load_failed(void) { return take(&g_savestate_requests.load_failed); }
extern "C" int savestate_take_save_failed(void) { return take(&g_savestate_requests.save_failed); }
extern "C" u32 savestate_last_save_pc(void) { return g_savestate_requests.last_save_pc; }
