/*
 * Answers requests about recorded frames and the RAM regions saved with them. Frame numbers are
 * absolute, and the window that can be asked for runs from frame_history_oldest() up to, but not
 * including, frame_history_count(). The single-frame handlers check that window before they fetch
 * a record, while the two list handlers share frame_list and print a placeholder for a frame the
 * lookup does not return. The snapshot handlers set and list the saved addresses, and
 * handle_read_frame_ram reads saved bytes back.
 */
#include "debug/commands/commands.h"
#include "debug/commands/history_commands.h"

#include <stdio.h>

#include <new>
#include <string>

#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/recording/frame_history.h"
#include "debug/server/server.h"

namespace {

// The refusal in frame_window spells out 200, so the two have to change together.
constexpr int kMaxFrames = 200;

// start and end of a frame list request; false after answering the failure.
bool frame_window(u32 id, const char *request, int *start, int *end) {
  *start = debug_arg_int(request, "start", -1);
  *end = debug_arg_int(request, "end", -1);
  if (*start < 0 || *end < 0) {
    send_fail(id, "missing start/end");
    return false;
  }
  // Both ends are included: 100 to 299 is 200 frames and passes, 100 to 300 is refused. An end
  // below start also passes and gives an empty list.
  if ((long long)*end - *start >= kMaxFrames) {
    send_fail(id, "max 200 frames per request");
    return false;
  }
  return true;
}

// Lists frames start..end, each by `held` when held, else by `missing`.
template <typename Held>
void frame_list(u32 id, const char *request, const char *member, Held held, const char *missing) {
  int start = 0, end = 0;
  if (!frame_window(id, request, &start, &end)) return;
  // The whole reply is built before anything is sent, so running out of memory while building it
  // leaves the client with the failure reply alone.
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"%s\":[", (int)id, member);
    for (int f = start; f <= end; ++f) {
      if (f > start) t += ",";
      // `missing` is used as a format with the frame number as its argument; the null form has no
      // conversion and ignores it.
      if (const FrameRecord *r = frame_history_find((u64)f)) held(t, *r);
      else reply_append(t, missing, f);
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

} // namespace

void handle_history(u32 id, const char *) {
  const u64 count = frame_history_count();
  // An empty history has count 0, where count - 1 would wrap to the largest u64, so newest is
  // reported as 0.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"count\":%llu,\"oldest\":%llu,\"newest\":%llu}", (int)id,
                        (unsigned long long)count, (unsigned long long)frame_history_oldest(),
                        (unsigned long long)(count ? count - 1 : 0));
}

void handle_get_frame(u32 id, const char *request) {
  const long long f = debug_arg_int64(request, "frame", -1);
  if (f < 0) {
    send_fail(id, "missing frame");
    return;
  }
  if ((u64)f < frame_history_oldest() || (u64)f >= frame_history_count()) {
    send_fail(id, "frame not in buffer");
    return;
  }
  // A number inside the window is not enough: the lookup may still return null, and the reply
  // below reads its fields through r.
  const FrameRecord *r = frame_history_find((u64)f);
  if (!r) {
    send_fail(id, "frame record mismatch");
    return;
  }
  std::string t;
  reply_append(t,
         "{\"id\":%d,\"ok\":true,\"frame\":%u,\"verify_pass\":%d,\"diff_count\":%d,\"cop0_sr\":\"0x%08X\","
         "\"cop0_cause\":\"0x%08X\",\"cop0_epc\":\"0x%08X\",\"i_stat\":\"0x%08X\",\"i_mask\":\"0x%08X\","
         "\"display\":{\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"disabled\":%d},\"pad_buttons\":\"0x%04X\","
         "\"sio_stat\":\"0x%04X\",\"sio_ctrl\":\"0x%04X\",\"dispatch_count\":%u,\"total_dispatches\":%llu,"
         "\"last_func\":\"%s\",\"gpr\":[",
         (int)id, r->frame, r->verify_pass, (int)r->diff_count, r->cop0_sr, r->cop0_cause, r->cop0_epc, r->i_stat,
         r->i_mask, r->disp_x, r->disp_y, r->disp_w, r->disp_h, r->disp_off, r->pad, r->sio_stat, r->sio_ctrl,
         r->dispatch_count, (unsigned long long)r->total_dispatches, r->last_func);
  for (int i = 0; i < 32; ++i) reply_append(t, "%s\"0x%08X\"", i ? "," : "", r->gpr[i]);
  t += "]}";
  debug_server_send_line(t.c_str());
}

void handle_frame_range(u32 id, const char *request) {
  frame_list(
      id, request, "frames",
      [](std::string &t, const FrameRecord &r) {
        reply_append(t, "{\"frame\":%u,\"verify\":%d,\"sr\":\"0x%08X\",\"i_stat\":\"0x%08X\",\"pad\":\"0x%04X\"}", r.frame,
               r.verify_pass, r.cop0_sr, r.i_stat, r.pad);
      },
      "{\"frame\":%d,\"available\":false}");
}

void handle_frame_timeseries(u32 id, const char *request) {
  frame_list(
      id, request, "ts",
      [](std::string &t, const FrameRecord &r) {
        reply_append(t,
               "{\"f\":%u,\"v\":%d,\"sr\":\"0x%08X\",\"ist\":\"0x%08X\",\"imk\":\"0x%08X\",\"pad\":\"0x%04X\","
               "\"dc\":%u}",
               r.frame, r.verify_pass, r.cop0_sr, r.i_stat, r.i_mask, r.pad, r.dispatch_count);
      },
      "null");
}

void handle_first_failure(u32 id, const char *) {
  // Walks from the oldest frame up, so the earliest failure wins. Only a verify_pass of exactly 0
  // counts as one. Finding none is still an ok reply, with frame -1.
  for (u64 f = frame_history_oldest(); f < frame_history_count(); ++f) {
    const FrameRecord *r = frame_history_find(f);
    if (r && r->verify_pass == 0) {
      debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"frame\":%u,\"diff_count\":%u}", (int)id, r->frame,
                            r->diff_count);
      return;
    }
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"frame\":-1,\"message\":\"no failures found\"}", (int)id);
}

void handle_read_frame_ram(u32 id, const char *request) {
  const long long f = debug_arg_int64(request, "frame", -1);
  if (f < 0) {
    send_fail(id, "missing frame");
    return;
  }
  if (!frame_history_allocated()) {
    send_fail(id, "ring buffer not allocated");
    return;
  }
  u32 addr = 0;
  if (!debug_arg_hex_given(request, "addr", &addr)) {
    send_fail(id, "missing addr");
    return;
  }
  int len = debug_arg_int(request, "len", 1);
  // Out-of-range lengths are clamped, not refused, and the reply carries the clamped len, which
  // tells the client how many bytes follow.
  len = len < 1 ? 1 : (len > FRAME_SNAPSHOT_BYTES ? FRAME_SNAPSHOT_BYTES : len);
  if ((u64)f < frame_history_oldest() || (u64)f >= frame_history_count()) {
    send_fail(id, "frame not in buffer");
    return;
  }
  // The slot is dereferenced with no null test, so the allocation and window checks above must
  // stay ahead of it.
  const FrameRecord &r = *frame_history_slot((u64)f);
  for (int i = 0; i < FRAME_SNAPSHOTS; ++i) {
    // A region with base 0 is passed over. The requested range must fit inside one region; it is
    // not pieced together from two. With base 0x80010000 and addr 0x80010010, the dump starts at
    // index 0x10 of that region.
    const u32 base = r.snap_addr[i];
    // In 64 bits, so that a window near the top of the address space cannot wrap.
    if (!base || addr < base || (u64)addr + (u64)len > (u64)base + FRAME_SNAPSHOT_BYTES) continue;
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"frame\":%lld,\"addr\":\"0x%08X\",\"len\":%d,\"hex\":\"", (int)id, f, addr,
           len);
    for (int b = 0; b < len; ++b) reply_append(t, "%02x", r.snap[i][addr - base + (u32)b]);
    t += "\"}";
    debug_server_send_line(t.c_str());
    return;
  }
  send_fail(id, "address not in any snapshot region for this frame");
}

void handle_set_snapshot(u32 id, const char *request) {
  const int slot = debug_arg_int(request, "slot", -1);
  if (slot < 0 || slot >= FRAME_SNAPSHOTS) {
    send_fail(id, "invalid slot (0-3)");
    return;
  }
  u32 addr = 0;
  if (!debug_arg_hex_given(request, "addr", &addr)) {
    send_fail(id, "missing addr");
    return;
  }
  frame_snapshot_set(slot, addr);
  // Echoes the address as parsed; handle_get_snapshots is the one that asks for the stored value.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"slot\":%d,\"addr\":\"0x%08X\"}", (int)id, slot, addr);
}

void handle_get_snapshots(u32 id, const char *) {
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"snapshots\":[", (int)id);
  for (int i = 0; i < FRAME_SNAPSHOTS; ++i) {
    u32 addr = 0;
    int active = 0;
    frame_snapshot_get(i, &addr, &active);
    reply_append(t, "%s{\"slot\":%d,\"addr\":\"0x%08X\",\"active\":%d}", i ? "," : "", i, addr, active);
  }
  t += "]}";
  debug_server_send_line(t.c_str());
}
