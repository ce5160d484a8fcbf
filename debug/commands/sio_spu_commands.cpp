/*
 * Turns the state of the serial port, memory cards, sound unit and audio trace into JSON replies
 * for the debug server. Most handlers fetch a snapshot through the device's getters, format it and
 * send it, building longer replies in a string first. Where the client chooses a size, it is
 * bounded before a buffer is allocated, and a failed allocation becomes an error reply. The one
 * piece of state kept here is the audio output callback, which has to be installed before the
 * audio statistics can describe the output side. Resetting the sound events and writing a WAV dump
 * are the two commands that do more than read.
 */
#include "debug/commands/commands.h"
#include "debug/commands/sio_spu_commands.h"

#include "debug/args/args.h"
#include "debug/helpers/output_path/output_path.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"
#include "devices/sio/memcard.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/pad.h"
#include "devices/sio/sio.h"
#include "devices/sio/sio_state.h"
#include "devices/spu/audio_trace.h"
#include "devices/spu/spu.h"
#include "devices/spu/spu_debug.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

using ull = unsigned long long;

// Size of the card buffer that a dump may cover, 128 KiB. Both the offset check and the length cut
// in handle_card_buffer_dump rest on it.
constexpr int kCardBytes = 131072;

// Null until debug_commands_set_audio_out installs a callback, and handle_audio_stats tests for
// that before calling it.
DebugAudioOutStats s_audio_out;

// The message goes into the JSON as it stands, so pass plain text without quotes or backslashes.
void send_err(u32 id, const char *message) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":false,\"err\":\"%s\"}\n", (int)id, message);
}

// Bytes outside the ASCII range 32 to 126 become a question mark: 0x4D gives M, 0x00 gives ?.
char printable(u8 c) { return c >= 32 && c <= 126 ? (char)c : '?'; }

// The event kind is the index into the table, so the order of the names must follow the kind
// numbers. Kind 3 gives END_STOP, and 6 or above falls back to "?" instead of reading past the
// end.
const char *spu_event_name(u8 k) {
  static const char *const names[] = {"?", "KEYON", "KEYOFF", "END_STOP", "END_LOOP", "IRQ"};
  return k < sizeof names / sizeof names[0] ? names[k] : "?";
}

// Here card is 1 and pad is 2, unlike the record order in handle_sio_arm_audit, where card comes
// first at 0.
const char *bus_owner_name(u64 v) { return v == 0 ? "none" : v == 1 ? "card" : v == 2 ? "pad" : "unknown"; }

// The codes 1, 2 and 3 follow the same order as the three break counters in the burst statistics.
// Other values, 0 included, give "n/a".
const char *break_reason_name(u64 v) { return v == 1 ? "idle" : v == 2 ? "mode_clear" : v == 3 ? "capped" : "n/a"; }

// Appends two digits per byte, high half first, so 0x3A becomes 3A or 3a. Existing text in the
// string is kept.
void append_hex(std::string &t, const u8 *p, size_t n, bool upper) {
  const char *digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  for (size_t i = 0; i < n; ++i) {
    t += digits[p[i] >> 4];
    t += digits[p[i] & 15];
  }
}

} // namespace

// Replaces the earlier callback. Passing null returns the audio statistics to their inactive
// defaults.
void debug_commands_set_audio_out(DebugAudioOutStats stats) { s_audio_out = stats; }

void handle_sio_state(u32 id, const char *) {
  debug_server_send_fmt(
      "{\"id\":%d,\"ok\":true,\"sio_stat\":\"0x%04X\",\"sio_ctrl\":\"0x%04X\",\"sio_rx\":\"0x%02X\",\"pad_buttons\":\"0x%04X\","
      "\"mc_probes\":%d,\"mc_acks\":%d,\"mc_cmds\":%d,\"mc_reads\":%d,\"mc_read_done\":%d,\"mc_last_caller\":\"0x%08X\","
      "\"mc_aborts\":%d,\"mc_abort_state\":%d,\"mc_abort_ctrl\":\"0x%04X\",\"mc_max_state\":%d,\"tx_writes\":%d,"
      "\"tx_gated\":%d,\"last_ctrl_on_tx\":\"0x%04X\"}\n",
      (int)id, sio_peek_stat(), sio_peek_ctrl(), sio_peek_rx_data(), sio_get_pad_buttons(), (int)sio_get_mc_probe_count(),
      (int)sio_get_mc_ack_count(), (int)sio_get_mc_cmd_count(), (int)sio_get_mc_read_count(),
      (int)sio_get_mc_read_done(), sio_get_mc_last_caller(), (int)sio_get_mc_abort_count(),
      (int)sio_get_mc_abort_state(), sio_get_mc_abort_ctrl() & 0xFFFFu, (int)sio_get_mc_max_state(),
      (int)sio_get_tx_writes(), (int)sio_get_tx_gated(), sio_get_last_ctrl_on_tx());
}

void handle_mc_status(u32 id, const char *) {
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true", (int)id);
  for (int slot = 0; slot < 2; ++slot) {
    const char *path = nullptr;
    u16 magic = 0;
    int present = 0, dirty = 0;
    memcard_debug_info(slot, &path, &magic, &present, &dirty);
    // The low byte of the magic is its first character: 0x434D splits into 0x4D and 0x43 and
    // prints as MC, with 4D43 as the hex form.
    const u8 m0 = (u8)(magic & 0xFF), m1 = (u8)(magic >> 8);
    reply_append(t, ",\"slot%d\":{\"present\":%s,\"dirty\":%s,\"path\":\"", slot, present ? "true" : "false",
                 dirty ? "true" : "false");
    // A path can hold backslashes or quotes, which would break the JSON string if they were not
    // escaped.
    t += reply_escaped(path);
    reply_append(t, "\",\"magic\":\"%c%c\",\"magic_hex\":\"%02X%02X\"}", printable(m0), printable(m1), m0, m1);
  }
  t += "}";
  debug_server_send_line(t.c_str());
}

void handle_spu_status(u32 id, const char *) {
  // Two snapshots feed one reply: levels and frame counters come from the first, register and
  // reverb state from the second. Both start zeroed.
  spu_status s{};
  spu_debug_info(&s);
  spu_global_state g{};
  spu_get_global_state(&g);
  std::string t;
  reply_append(t,
               "{\"id\":%d,\"ok\":true,\"ctrl\":\"0x%04X\",\"active_mask\":\"0x%06X\",\"main_l\":%d,\"main_r\":%d,"
               "\"cd_l\":%d,\"cd_r\":%d,\"key_on_count\":%u,\"render_frames\":%llu,\"nonzero_frames\":%llu,"
               "\"last_peak\":%d,\"peak\":%d,\"cd_frames\":%u,\"cd_push_frames\":%llu,\"cd_overflow_frames\":%llu,"
               "\"cd_underflow_frames\":%llu,",
               (int)id, s.ctrl, s.active_mask & 0xFFFFFFu, s.main_l, s.main_r, s.cd_l, s.cd_r, s.key_on_count,
               (ull)s.render_frames, (ull)s.nonzero_frames, s.last_peak, s.peak, s.cd_frames, (ull)s.cd_push_frames,
               (ull)s.cd_overflow_frames, (ull)s.cd_underflow_frames);
  // This part continues the object left open by the first one, which ends in a comma, and it adds
  // the closing brace. The voice masks are cut to 24 bits, one for each voice, so they print as
  // six digits.
  reply_append(t,
               "\"pmon\":\"0x%06X\",\"non\":\"0x%06X\",\"eon\":\"0x%06X\",\"endx\":\"0x%06X\",\"irq_flag\":%u,"
               "\"irq_addr\":\"0x%05X\",\"reverb_on\":%u,\"reverb_mbase\":\"0x%05X\",\"reverb_cur\":\"0x%05X\","
               "\"capture_pos\":\"0x%03X\",\"noise_lfsr\":\"0x%04X\",\"sweep_l_mask\":\"0x%06X\","
               "\"sweep_r_mask\":\"0x%06X\",\"sweep_main\":%u}",
               g.pmon & 0xFFFFFFu, g.non & 0xFFFFFFu, g.eon & 0xFFFFFFu, g.endx & 0xFFFFFFu, g.irq_flag,
               g.irq_addr & 0xFFFFFu, g.reverb_on, g.reverb_mbase & 0xFFFFFu, g.reverb_cur & 0xFFFFFu,
               g.capture_pos & 0xFFFu, g.noise_lfsr, g.sweep_l_mask & 0xFFFFFFu, g.sweep_r_mask & 0xFFFFFFu,
               g.sweep_main);
  debug_server_send_line(t.c_str());
}

void handle_spu_voices(u32 id, const char *) {
  spu_global_state g{};
  spu_get_global_state(&g);
  try {
    std::string t;
    // Reserving room up front spares repeated regrowth while the 24 voice records are appended.
    t.reserve(16 * 1024);
    reply_append(t,
                 "{\"id\":%d,\"ok\":true,\"ctrl\":\"0x%04X\",\"main_l\":\"0x%04X\",\"main_r\":\"0x%04X\",\"kon\":\"0x%06X\","
                 "\"koff\":\"0x%06X\",\"pmon\":\"0x%06X\",\"non\":\"0x%06X\",\"eon\":\"0x%06X\",\"endx\":\"0x%06X\","
                 "\"active_mask\":\"0x%06X\",\"voices\":[",
                 (int)id, g.ctrl, g.main_l, g.main_r, g.kon & 0xFFFFFFu, g.koff & 0xFFFFFFu, g.pmon & 0xFFFFFFu,
                 g.non & 0xFFFFFFu, g.eon & 0xFFFFFFu, g.endx & 0xFFFFFFu, g.active_mask & 0xFFFFFFu);
    for (u32 v = 0; v < 24; ++v) {
      spu_voice_state s{};
      spu_get_voice_state(v, &s);
      // Start and loop are held in units of 8 bytes and are scaled here to byte addresses: 0x0200
      // prints as 0x01000, and the largest value, 0xFFFF, as 0x7FFF8, still five digits. The
      // current and repeat addresses are printed unscaled.
      reply_append(t,
                   "%s{\"v\":%d,\"active\":%d,\"vol_l\":\"0x%04X\",\"vol_r\":\"0x%04X\",\"pitch\":\"0x%04X\","
                   "\"start\":\"0x%05X\",\"loop\":\"0x%05X\",\"adsr_lo\":\"0x%04X\",\"adsr_hi\":\"0x%04X\","
                   "\"cur_addr\":\"0x%05X\",\"repeat_addr\":\"0x%05X\",\"flags\":\"0x%02X\",\"sample_idx\":%d,"
                   "\"phase\":\"0x%04X\",\"env\":\"0x%04X\",\"env_phase\":%d,\"vol_cur_l\":%d,\"vol_cur_r\":%d}",
                   v ? "," : "", (int)v, (int)s.active, s.vol_l, s.vol_r, s.pitch, (u32)s.start * 8u, (u32)s.loop * 8u,
                   s.adsr_lo, s.adsr_hi, s.cur_addr, s.repeat_addr, s.flags, s.sample_idx, s.phase, s.env,
                   s.env_phase, s.vol_cur_l, s.vol_cur_r);
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_err(id, "alloc");
  }
}

void handle_spu_ram(u32 id, const char *request) {
  const int addr = debug_arg_int(request, "addr", 0);
  // Out-of-range lengths are adjusted, not refused: 0 becomes 1 and 5000 becomes 4096. The buffer
  // therefore has at least one byte.
  const int len = std::clamp(debug_arg_int(request, "len", 16), 1, 4096);
  try {
    std::vector<u8> bytes((size_t)len);
    // The returned count is capped at the buffer size, so the hex loop cannot run past the vector.
    // The reply's "len" is this count and may be lower than the length asked for.
    const u32 got = std::min<u32>(spu_ram_peek((u32)addr, bytes.data(), (u32)len), (u32)len);
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"addr\":\"0x%05X\",\"len\":%u,\"hex\":\"", (int)id, (u32)addr, got);
    append_hex(t, bytes.data(), got, true);
    t += "\"}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_err(id, "alloc");
  }
}

void handle_spu_events(u32 id, const char *request) {
  // A missing count means 256, and the clamp bounds the allocation whatever the client sends.
  const int count = std::clamp(debug_arg_int(request, "count", 256), 1, 4096);
  try {
    std::vector<spu_event> events((size_t)count);
    const u32 n = std::min<u32>(spu_event_get(events.data(), (u32)count), (u32)count);
    std::string t;
    // "total" is the event module's own counter, while "count" is the number of records in this
    // reply. A client can compare them to see whether it received everything.
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"count\":%u,\"events\":[", (int)id, (ull)spu_event_total(), n);
    for (u32 i = 0; i < n; ++i) {
      const spu_event &e = events[i];
      reply_append(t,
                   "%s{\"seq\":%llu,\"frame\":%u,\"kind\":\"%s\",\"v\":%d,\"pitch\":\"0x%04X\",\"addr\":\"0x%05X\","
                   "\"adsr_lo\":\"0x%04X\",\"adsr_hi\":\"0x%04X\",\"vol_l\":\"0x%04X\",\"vol_r\":\"0x%04X\"}",
                   i ? "," : "", (ull)e.seq, e.frame, spu_event_name(e.kind), e.v, e.pitch, e.addr, e.adsr_lo,
                   e.adsr_hi, e.vol_l, e.vol_r);
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_err(id, "alloc");
  }
}

void handle_spu_events_reset(u32 id, const char *) {
  spu_event_reset();
  send_ok(id);
}

void handle_audio_stats(u32 id, const char *) {
  audio_trace_stats s{};
  audio_trace_get_stats(&s);
  // These defaults are what the reply shows when no callback is installed: zero fill and counters,
  // "legacy-push" as mode and a host rate of 44100, with "active" at 0.
  double fill = 0, target = 0, correction = 0;
  u64 underruns = 0, drops = 0;
  int legacy = 1, host_rate = 44100;
  const int active =
      s_audio_out ? s_audio_out(&fill, &target, &underruns, &drops, &correction, &legacy, &host_rate) : 0;
  // The position of a name is the tap number used for the statistics arrays and for
  // audio_trace_tap_rate, so the order must match the trace module. The "tap" argument of
  // handle_audio_wav uses the same numbering, 0 being spu_out.
  static const char *const taps[] = {"spu_out", "cd_in", "host"};
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"taps\":[", (int)id);
  for (u32 k = 0; k < 3; ++k)
    reply_append(t, "%s{\"name\":\"%s\",\"frames\":%llu,\"nonzero\":%llu,\"audible\":%llu,\"peak\":%d,\"rate\":%u}",
                 k ? "," : "", taps[k], (ull)s.frames[k], (ull)s.nonzero[k], (ull)s.audible[k], (int)s.peak[k],
                 audio_trace_tap_rate(k));
  // This underrun count comes from the trace statistics. The one inside "out" comes from the
  // callback, so the two may differ.
  reply_append(t,
               "],\"pump_calls\":%llu,\"pump_skips\":%llu,\"underruns\":%llu,\"queue_hiwater\":%u,\"queue_lowater\":%u,"
               "\"mutes\":%llu,\"unmutes\":%llu,\"events_total\":%llu,",
               (ull)s.pump_calls, (ull)s.pump_skips, (ull)s.underruns, s.queue_hiwater, s.queue_lowater, (ull)s.mutes,
               (ull)s.unmutes, (ull)s.events_total);
  reply_append(t,
               "\"out\":{\"active\":%d,\"mode\":\"%s\",\"host_rate\":%d,\"fill_ms\":%.1f,\"target_ms\":%.1f,"
               "\"underruns\":%llu,\"overflow_drops\":%llu,\"correction\":%.5f}}",
               active, legacy ? "legacy-push" : "bridge-pull", host_rate, fill, target, (ull)underruns, (ull)drops,
               correction);
  debug_server_send_line(t.c_str());
}

void handle_audio_wav(u32 id, const char *request) {
  char name[512];
  if (!json_get_str(request, "path", name, sizeof name)) return send_err(id, "missing path");
  char where[4096];
  if (!debug_output_path(name, where, sizeof where)) return send_err(id, kDebugOutputPathError);
  const int tap = debug_arg_int(request, "tap", 0);
  // Without a "start" argument the all-ones default converts to -1, and a missing "count" arrives
  // as 0. Both are handed to the dump as they are.
  const s64 start = (s64)debug_arg_num(request, "start", (u64)-1);
  const u64 count = debug_arg_num(request, "count", 0);
  const s64 frames = audio_trace_dump_wav((u32)tap, name, start, count);
  // Only a negative result is a failure, so a dump of zero frames would still be answered with ok.
  if (frames < 0) return send_err(id, "dump failed (bad tap/path or empty ring)");
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"tap\":%d,\"frames\":%lld,\"rate\":%u,\"tap_total\":%llu}\n", (int)id,
                        tap, (long long)frames, audio_trace_tap_rate((u32)tap), (ull)audio_trace_tap_total((u32)tap));
}

void handle_audio_events(u32 id, const char *request) {
  // Same pattern as the sound events, but with a higher ceiling of 8192 records.
  const int count = std::clamp(debug_arg_int(request, "count", 256), 1, 8192);
  try {
    std::vector<audio_event> events((size_t)count);
    const u32 n = std::min<u32>(audio_trace_events_get(events.data(), (u32)count), (u32)count);
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"count\":%u,\"events\":[", (int)id,
                 (ull)audio_trace_events_total(), n);
    for (u32 i = 0; i < n; ++i) {
      const audio_event &e = events[i];
      reply_append(t, "%s{\"seq\":%llu,\"smp\":%llu,\"frame\":%u,\"kind\":\"%s\",\"a\":\"0x%X\",\"b\":\"0x%X\"}",
                   i ? "," : "", (ull)e.seq, (ull)e.smp, e.frame, audio_trace_event_name(e.kind), e.a, e.b);
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_err(id, "alloc");
  }
}

void handle_card_buffer_dump(u32 id, const char *request) {
  const int slot = debug_arg_int(request, "slot", 0);
  if (slot != 0 && slot != 1) return send_fail(id, "bad slot");
  const int offset = debug_arg_int(request, "offset", 0);
  // An offset equal to the card size passes this check. The length then becomes 0, the read is
  // skipped, and the request ends in the "slot empty or read failed" reply.
  if (offset < 0 || offset > kCardBytes) return send_fail(id, "bad offset");
  int len = debug_arg_int(request, "len", 256);
  if (len <= 0) return send_fail(id, "bad len");
  // Cuts the length so the read ends at the card's last byte: offset 131000 with length 256 leaves
  // 72. The offset check above keeps the difference from going negative.
  len = std::min(len, kCardBytes - offset);
  try {
    // The minimum of one byte keeps the vector non-empty even when the length was cut to 0.
    std::vector<u8> bytes((size_t)std::max(len, 1));
    const u32 got = len > 0 ? std::min<u32>(memcard_debug_read_buffer(slot, (u32)offset, (u32)len, bytes.data()), (u32)len) : 0;
    if (got < 1) return send_fail(id, "slot empty or read failed");
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"slot\":%d,\"offset\":%d,\"len\":%d,\"hex\":\"", (int)id, slot, offset,
                 (int)got);
    append_hex(t, bytes.data(), got, false);
    t += "\"}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

void handle_sio_arm_audit(u32 id, const char *) {
  // Three devices with seven counters each, filled in one call. The card block starts at index 0,
  // pad at 7 and none at 14, so the names below must keep that order.
  u32 rec[21] = {};
  sio_get_card_arm_audit(rec);
  // This reply goes out in pieces: the opening here, one record per device, then the closing
  // braces. Leaving the function between them would cut the JSON short.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"countdown_after_last_card\":%d,\"by_device\":{", (int)id,
                        (int)sio_get_card_arm_countdown_after());
  static const char *const devices[] = {"card", "pad", "none"};
  for (int d = 0; d < 3; ++d) {
    const u32 *a = rec + 7 * d;
    if (d) debug_server_send_fmt(",");
    debug_server_send_fmt("\"%s\":{\"tx_total\":%u,\"armed\":%u,\"no_ack\":%u,\"no_ackirqen\":%u,\"ctrl_last\":\"0x%04X\","
                          "\"stat_pre_last\":\"0x%04X\",\"stat_post_last\":\"0x%04X\"}",
                          devices[d], a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
  }
  debug_server_send_fmt("}}\n");
}

void handle_sio_burst_stats(u32 id, const char *) {
  // The array is sized from the module's own byte count, and the reply reads indexes 0 to 8, so
  // that count must cover at least nine 64-bit values.
  u64 rec[SIO_BURST_STATS_BYTES / sizeof(u64)] = {};
  sio_get_burst_stats(rec);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"calls\":%llu,\"iters_total\":%llu,\"iter_max\":%llu,\"break_idle\":%llu,"
                        "\"break_mode_clear\":%llu,\"break_capped\":%llu,\"fires_in_burst\":%llu,\"last_iters\":%llu,"
                        "\"last_break_reason\":\"%s\"}\n",
                        (int)id, (ull)rec[0], (ull)rec[1], (ull)rec[2], (ull)rec[3], (ull)rec[4], (ull)rec[5],
                        (ull)rec[6], (ull)rec[7], break_reason_name(rec[8]));
}

void handle_pace_state(u32 id, const char *) {
  u64 r[16] = {};
  sio_get_pace_state(r);
  // The values are positional: r[0] selects the model name, r[7] goes through bus_owner_name, and
  // the rest print in order. "timing_active" sits between r[1] and r[2] but comes from a global,
  // so keep the shift in mind when adding a field.
  debug_server_send_fmt(
      "{\"id\":%d,\"ok\":true,\"sio_model\":\"%s\",\"sio_quantum_cycles\":%llu,\"timing_active\":%d,\"shift_active\":%llu,"
      "\"shift_remaining\":%llu,\"tx_buffered\":%llu,\"ack_active\":%llu,\"ack_remaining\":%llu,\"bus_owner\":\"%s\","
      "\"bus_byte_index\":%llu,\"tx_writes_buffered\":%llu,\"tx_writes_dropped_busy\":%llu,"
      "\"tx_writes_dropped_cross_device\":%llu,\"tx_buffer_promoted\":%llu,\"tx_buffer_promoted_during_card\":%llu,"
      "\"pad_byte_processed_in_card_data\":%llu,\"cross_device_pad_during_card\":%llu}\n",
      (int)id, r[0] ? "cycle_paced" : "access_legacy", (ull)r[1], (int)g_sio_timing_active, (ull)r[2], (ull)r[3],
      (ull)r[4], (ull)r[5], (ull)r[6], bus_owner_name(r[7]), (ull)r[8], (ull)r[9], (ull)r[10], (ull)r[11], (ull)r[12],
      (ull)r[13], (ull)r[14], (ull)r[15]);
}
