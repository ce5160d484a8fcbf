/*
 * Passes a test client's input to the debug_input layer in two forms: an override, made of a
 * button word plus stick values, and a route of timed button steps. The handlers validate
 * arguments and keep no state of their own. A route is filled by appends while it is not active
 * and then started, which first drops the override. The pad status reply sets the override beside
 * what the SIO reports for both slots.
 */
#include "debug/commands/commands.h"
#include "debug/commands/input_override_commands.h"

#include "core/diag/diag.h"
#include "core/hooks/host_frames/host_frames.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/server/server.h"
#include "devices/sio/pad.h"

#include <algorithm>
#include <climits>

namespace {

using ull = unsigned long long;

// Default for a button word that is not in the request. handle_press refuses everything below 0,
// so a negative word gets the same reply as an absent one.
constexpr int kAbsent = INT_MIN;
const u8 kCentred[4] = {128, 128, 128, 128};

// Valid once any stick is given as 0 or more; the others then centre.
void set_sticks(const char *request) {
  static const char *const keys[] = {"lx", "ly", "rx", "ry"};
  u8 axes[4];
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    const int v = debug_arg_int(request, keys[i], -1);
    any = any || v >= 0;
    // Values above 255 saturate and a negative one counts as not given: lx 300 with ly -5 gives
    // 255 and 128.
    axes[i] = v >= 0 ? (u8)std::min(v, 255) : 128;
  }
  debug_input_set_axes(any, any ? axes : kCentred);
}

void drop_override() {
  debug_input_set_override(-1, 0);
  debug_input_set_axes(0, kCentred);
}

// Sends a fragment that begins with a comma and closes only its own object, so it fits only
// between the opening and closing sends of handle_pad_status.
void append_slot(int port) {
  u8 sticks[4] = {};
  sio_get_pad_sticks(port, sticks);
  debug_server_send_fmt(",\"slot%d\":{\"buttons\":\"0x%04X\",\"connected\":%s,\"analog\":%s,\"sticks\":[%u,%u,%u,%u]}",
                        port, (u16)sio_get_pad_buttons_slot(port), sio_get_pad_connected(port) ? "true" : "false",
                        sio_get_pad_analog(port) ? "true" : "false", sticks[0], sticks[1], sticks[2], sticks[3]);
}

} // namespace

void handle_set_input(u32 id, const char *request) {
  u32 buttons = 0;
  if (!debug_arg_hex_given(request, "buttons", &buttons)) return send_fail(id, "missing buttons");
  debug_input_set_override((int)buttons, 0);
  set_sticks(request);
  send_ok(id);
}

void handle_press(u32 id, const char *request) {
  const int buttons = debug_arg_int(request, "buttons", kAbsent);
  if (buttons < 0) return send_fail(id, "missing buttons");
  // Negative frame counts become 0, and 0 makes the same override call as handle_set_input.
  const int frames = std::max(debug_arg_int(request, "frames", 2), 0);
  debug_input_set_override(buttons, (u32)frames);
  set_sticks(request);
  send_ok(id);
}

void handle_pad_status(u32 id, const char *) {
  DebugInputStatus s{};
  debug_input_get_status(&s);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"pad\":\"0x%04X\"", (int)id, (u16)sio_get_pad_buttons_slot(0));
  append_slot(0);
  append_slot(1);
  debug_server_send_fmt(",\"override\":%d,\"override_frames\":%d,\"override_axes\":[%u,%u,%u,%u],"
                        "\"override_axes_valid\":%s}\n",
                        s.override_buttons, (int)s.override_frames, s.axes[0], s.axes[1], s.axes[2], s.axes[3],
                        s.axes_valid ? "true" : "false");
}

void handle_clear_input(u32 id, const char *) {
  debug_input_route_rewind();
  drop_override();
  send_ok(id);
}

void handle_input_route_clear(u32 id, const char *) {
  debug_input_route_clear();
  send_ok(id);
}

void handle_input_route_append(u32 id, const char *request) {
  DebugInputStatus s{};
  debug_input_get_status(&s);
  if (s.route_active) return send_fail(id, "input route is active");
  const int frames = debug_arg_int(request, "frames", 0);
  if (frames <= 0) return send_fail(id, "frames must be positive");
  const int buttons = debug_arg_int(request, "buttons", -1);
  // Checked before the cast to u16, which would otherwise drop the high bits: 0x1FFFF would be
  // passed on as 0xFFFF.
  if (buttons < 0 || buttons > 0xFFFF) return send_fail(id, "buttons must be a 16-bit pad word");
  if (!debug_input_route_append((u32)frames, (u16)buttons)) return send_fail(id, "input route is full");
  // s was read before the append, so the new step is added here: 3 steps before means 4 reported.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"steps\":%u}\n", (int)id, s.route_steps + 1);
}

void handle_input_route_start(u32 id, const char *) {
  DebugInputStatus s{};
  debug_input_get_status(&s);
  if (s.route_steps == 0) return send_fail(id, "input route is empty");
  // Comes after the empty test, so a refused start leaves the current override in place.
  drop_override();
  debug_input_route_start();
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"steps\":%u,\"start_frame\":%llu}\n", (int)id, s.route_steps,
                        (ull)psx_host_frame_count());
}

void handle_input_route_stop(u32 id, const char *) {
  debug_input_route_stop();
  send_ok(id);
}

void handle_input_route_status(u32 id, const char *) {
  DebugInputStatus s{};
  debug_input_get_status(&s);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"active\":%s,\"steps\":%u,\"index\":%u,\"remaining\":%u}\n", (int)id,
                        s.route_active ? "true" : "false", s.route_steps, s.route_index, s.route_remaining);
}
