/*
 * Answers the debug commands that steer a running session: staging a savestate, switching turbo,
 * arming or clearing the dirty break, and asking for exit. Each handler reads its arguments from
 * the request text, refuses bad input with a failure reply, passes the work to the owning module
 * and then replies under the same id. No state is kept here, so replies about turbo and the dirty
 * break read it from those modules. Pause, continue, step and run-to-frame change nothing and
 * answer with a failure that explains what replaced them.
 */
#include "debug/commands/commands.h"
#include "debug/commands/run_control_commands.h"

#include <string.h>

#include "core/diag/diag.h"
#include "core/netplay/netplay.h"
#include "debug/args/args.h"
#include "debug/helpers/filter_args/filter_args.h"
#include "debug/crash/crash.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/recording/dirty_break.h"
#include "debug/server/server.h"
#include "savestate/requests/requests.h"

void handle_savestate(u32 id, const char *request) {
  // The default of -1 lets one test refuse both an absent slot and a negative one, while slot 0
  // stays valid.
  const int slot = debug_arg_int(request, "slot", -1);
  if (slot < 0) {
    send_fail(id, "missing slot");
    return;
  }
  char op[16];
  if (!json_get_str(request, "op", op, sizeof op)) {
    send_fail(id, "missing op");
    return;
  }
  const bool save = strcmp(op, "save") == 0;
  if (!save && strcmp(op, "load") != 0) {
    send_fail(id, "op must be save|load");
    return;
  }
  int staged = 0;
  // In a netplay session only the host may save or load, and those requests take no slot number.
  // Outside netplay the slot goes to the savestate module.
  if (psx_netplay_active()) {
    if (!psx_netplay_is_host()) {
      send_fail(id, "savestate refused (netplay guest; host-only)");
      return;
    }
    staged = save ? psx_netplay_request_save() : psx_netplay_request_load();
  } else {
    staged = save ? savestate_request_save((unsigned)slot) : savestate_request_load((unsigned)slot);
  }
  if (!staged) {
    send_fail(id, "savestate request refused (LLE run cannot load states; check slot / configuration / netplay host)");
    return;
  }
  // Echoing op unescaped works because only the exact words save and load get this far.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"op\":\"%s\",\"slot\":%d}", (int)id, op, slot);
}

void handle_turbo(u32 id, const char *request) {
  int value = debug_arg_int(request, "enabled", -1);
  // The key "enabled" wins, and "on" is read only when it is absent or negative. With just "on":0
  // the value becomes 0, which passes the next test and turns turbo off.
  if (value < 0) value = debug_arg_int(request, "on", -1);
  if (value < 0) {
    send_fail(id, "missing enabled");
    return;
  }
  debug_input_set_turbo(value != 0);
  // The reply reads the state back from the server instead of echoing the argument.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"enabled\":%d}", (int)id, debug_server_turbo_enabled());
}

void handle_turbo_state(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"enabled\":%d}", (int)id, debug_server_turbo_enabled());
}

void handle_pause(u32 id, const char *) {
  send_fail(id, "pause is removed; query a ring buffer (fn_entry_tail, wtrace_dump, gpu_frame_dump, etc.) instead "
                "of synthesizing a snapshot");
}

void handle_continue(u32 id, const char *) {
  send_fail(id, "continue is removed (pause is removed; nothing to resume)");
}

void handle_step(u32 id, const char *) {
  send_fail(id, "step is removed; query a ring buffer over the window of interest instead of advancing N frames "
                "synchronously");
}

void handle_run_to_frame(u32 id, const char *) {
  send_fail(id, "run_to_frame is removed; use frame_range / read_frame_ram against the live frame ring buffer "
                "instead");
}

void handle_dirty_break_range(u32 id, const char *request) {
  u32 lo = 0, hi = 0;
  if (!debug_range_args(id, request, &lo, &hi)) return;
  // An empty range is refused too: lo and hi both 0x1000 fail, while 0x1000 and 0x1001 arm the
  // break.
  if (lo >= hi) {
    send_fail(id, "invalid range");
    return;
  }
  dirty_break_arm(lo, hi);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"active\":true,\"lo\":\"0x%08X\",\"hi\":\"0x%08X\"}", (int)id, lo,
                        hi);
}

void handle_dirty_break_clear(u32 id, const char *) {
  dirty_break_clear();
  send_ok(id);
}

void handle_dirty_break_state(u32 id, const char *) {
  const DirtyBreakState &b = *dirty_break_state();
  // The "paused" field is constant text and does not come from the break state.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"active\":%s,\"lo\":\"0x%08X\",\"hi\":\"0x%08X\",\"hits\":%llu,"
                        "\"target\":\"0x%08X\",\"ra\":\"0x%08X\",\"a0\":\"0x%08X\",\"a1\":\"0x%08X\","
                        "\"a2\":\"0x%08X\",\"a3\":\"0x%08X\",\"sp\":\"0x%08X\",\"frame\":%u,\"paused\":false}",
                        (int)id, b.active ? "true" : "false", b.lo, b.hi, (unsigned long long)b.hits, b.target, b.ra,
                        b.a0, b.a1, b.a2, b.a3, b.sp, b.frame);
}

// The reply goes out before anything ends: the program then leaves through
// its orderly exit (cards, options, report) instead of exiting in here.
void handle_quit(u32 id, const char *) {
  send_ok(id);
  // The origin is recorded before the exit is requested, so it is already in place when the exit
  // begins.
  psx_crash_trace_set_exit_origin("tcp_quit");
  psx_crash_trace_request_exit();
}
