/*
 * Reports the state of the MDEC video decoder, its event trace and the movie-playback settings as
 * JSON. Handlers take a snapshot through the mdec_debug functions and format it; the movie status
 * also mixes in disc, pad and front-end values. The front-end values arrive through a callback
 * stored by debug_commands_set_fmv_config, and stay at zero or null without one. The trace can be
 * emptied by a request of its own.
 */
#include "debug/commands/commands.h"
#include "debug/commands/mdec_fmv_commands.h"

#include "core/irq/irq.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/pad.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_debug.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace {

using ull = unsigned long long;

// Number of recent events taken to be still held; it sets the oldest sequence number reported and
// the largest count accepted.
constexpr u64 kEventRing = 4096;

DebugFmvConfig s_fmv_config;

// The names are indexed by the event's kind number, so their order must follow that numbering. A
// number past the end gives "unknown" instead of reading beyond the table.
const char *event_kind_name(u32 k) {
  static const char *const names[] = {"unknown",       "reset",       "ctrl_write",    "cmd_begin",
                                      "cmd_done",      "decode_done", "dma_in_start",  "dma_in_end",
                                      "dma_out_start", "dma_out_end", "output_drained", "read_underflow"};
  return k < sizeof names / sizeof names[0] ? names[k] : "unknown";
}

} // namespace

void debug_commands_set_fmv_config(DebugFmvConfig config) { s_fmv_config = config; }

void handle_mdec_state(u32 id, const char *) {
  MdecDebugState m{};
  mdec_debug_get_state(&m);
  debug_server_send_fmt(
      "{\"id\":%d,\"ok\":true,\"command\":\"0x%08X\",\"expected_halfwords\":%u,\"input_count\":%u,\"output_size\":%u,"
      "\"output_pos\":%u,\"output_depth\":%u,\"output_signed\":%u,\"output_bit15\":%u,\"busy\":%u,\"input_full\":%u,"
      "\"enable_dma_in\":%u,\"enable_dma_out\":%u,\"last_status\":\"0x%08X\",\"decode_macroblocks\":%u,"
      "\"decode_blocks\":%u,\"decode_stop_reason\":%u,\"decode_input_pos\":%u,\"decode_input_end\":%u,"
      "\"dma_in_words\":%u,\"dma_out_words\":%u,\"dma_read_underflows\":%u,\"trace_total\":%llu}\n",
      (int)id, m.command, m.expected_halfwords, m.input_count, m.output_size, m.output_pos, m.output_depth,
      m.output_signed, m.output_bit15, m.busy, m.input_full, m.enable_dma_in, m.enable_dma_out, m.last_status,
      m.decode_macroblocks, m.decode_blocks, m.decode_stop_reason, m.decode_input_pos, m.decode_input_end,
      m.dma_in_words, m.dma_out_words, m.dma_read_underflows, (ull)mdec_debug_get_event_total());
}

void handle_mdec_trace(u32 id, const char *request) {
  const u64 total = mdec_debug_get_event_total();
  // With 5000 events recorded the oldest one reported is 904; up to 4096 events it is 0, which
  // also avoids an unsigned wrap.
  const u64 oldest = total > kEventRing ? total - kEventRing : 0;
  // Without seq_lo the range starts 256 events before the total. A value older than the ring is
  // raised to oldest below.
  u64 seq_lo = debug_arg_num(request, "seq_lo", total > 256 ? total - 256 : 0);
  const u64 seq_hi = std::min(debug_arg_num(request, "seq_hi", total), total);
  seq_lo = std::max(seq_lo, oldest);
  const int count = std::clamp(debug_arg_int(request, "count", 256), 1, (int)kEventRing);
  try {
    std::vector<MdecDebugEvent> events((size_t)count);
    // The min keeps later indexing inside the vector whatever number the copy returns.
    const u32 copied = std::min<u32>(mdec_debug_copy_events(events.data(), (u32)count), (u32)count);
    // Entries are budgeted at 384 bytes, and writing stops 128 bytes before that budget is used
    // up: 10 events give 3840 - 128 = 3712. The inner min makes the result 0 for no events, where
    // a plain subtraction would wrap.
    const size_t stop = (size_t)copied * 384 - std::min<size_t>((size_t)copied * 384, 128);
    std::string t;
    t.reserve((size_t)copied * 384 + 256);
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"oldest\":%llu,\"seq_lo\":%llu,\"seq_hi\":%llu,\"entries\":[",
                 (int)id, (ull)total, (ull)oldest, (ull)seq_lo, (ull)seq_hi);
    u32 emitted = 0;
    for (u32 i = 0; i < copied && t.size() < stop; ++i) {
      const MdecDebugEvent &e = events[i];
      // The range is applied after copying, so count limits the events examined, not those
      // returned. Both ends are inclusive.
      if (e.seq < seq_lo || e.seq > seq_hi) continue;
      reply_append(t,
                   "%s{\"seq\":%llu,\"frame\":%u,\"kind\":\"%s\",\"value\":\"0x%08X\",\"command\":\"0x%08X\","
                   "\"input_count\":%u,\"expected_halfwords\":%u,\"output_size\":%u,\"output_pos\":%u,"
                   "\"macroblocks\":%u,\"blocks\":%u,\"stop_reason\":%u,\"underruns\":%u}",
                   emitted ? "," : "", (ull)e.seq, e.frame, event_kind_name(e.kind), e.value, e.command,
                   e.input_count, e.expected_halfwords, e.output_size, e.output_pos, e.macroblocks, e.blocks,
                   e.stop_reason, e.underruns);
      // Counts entries written rather than events visited; the comma test relies on this because
      // leading events may be filtered out.
      ++emitted;
    }
    reply_append(t, "],\"emitted\":%u}", emitted);
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    // Nothing has been sent when an allocation throws, as the reply is built whole first, so the
    // client gets one clean error and no half line.
    send_fail(id, "oom");
  }
}

void handle_fmv_state(u32 id, const char *) {
  int auto_skip = 0, total_table = 0, movie_id = 0, no_xa_hold = 0;
  const char *path = nullptr;
  // The callback fills these five values in this order; without it the zeros and the null path
  // above are what gets reported.
  if (s_fmv_config) s_fmv_config(&auto_skip, &total_table, &movie_id, &no_xa_hold, &path);
  MdecDebugState m{};
  mdec_debug_get_state(&m);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"config_path\":\"", (int)id);
  // The path goes inside a JSON string, so it has to be escaped; a null path is shown as the text
  // (null).
  t += reply_escaped(path ? path : "(null)");
  reply_append(t,
               "\",\"auto_skip_fmv\":%d,\"fmv_skip_no_xa_hold\":%d,\"fmv_skip_total_table\":\"0x%08X\","
               "\"fmv_skip_movie_id\":\"0x%08X\",\"mdec_decode_count\":%u,\"mdec_decode_macroblocks\":%u,"
               "\"mdec_dma_out_words\":%u,\"xa_stream_active\":%d,\"cd_dataready_fires\":%llu,\"cd_irq_delivered\":%llu,"
               "\"pad1\":\"0x%04X\"}",
               auto_skip, no_xa_hold, (u32)total_table, (u32)movie_id, mdec_get_decode_count(), m.decode_macroblocks,
               m.dma_out_words, cdrom_xa_stream_active(), (ull)cdrom_get_dataready_fires(), (ull)g_cdrom_deliver_count,
               (u32)sio_get_pad_buttons() & 0xFFFFu);
  debug_server_send_line(t.c_str());
}

void handle_mdec_trace_clear(u32 id, const char *) {
  mdec_debug_clear();
  send_ok(id);
}
