/*
 * Reports interrupt, timer, CD-ROM and DMA state as JSON, and dumps or clears the histories those
 * devices keep. A state command copies or reads the present values and sends one object. A history
 * command gets a ring and its running total, turns them into a Span, walks the sequence numbers
 * still held, and skips slots or frames that do not match. The text is built in memory between
 * history_head and send_history and sent once complete, so running out of memory can still be
 * answered with a plain failure.
 */
#include "debug/commands/commands.h"
#include "debug/commands/device_event_commands.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/irq/irq.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"
#include "devices/dma/dma.h"
#include "devices/dma/dma_debug.h"
#include "devices/sio/sio.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_debug.h"
#include "gpu/gpu.h"
#include "gpu/trace/gpu_trace_read.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace {

using ull = unsigned long long;

// A history's held span: entries oldest .. total - 1.
struct Span {
  // Sequence numbers, not ring indexes: total is the number the next entry will get, and a slot is
  // found by masking the number with the ring size less one.
  u64 total, oldest;
};

// With a size of 256, a total of 300 gives oldest 44, so 44..299 are held; a total of 100 gives
// oldest 0. The comparison keeps the unsigned subtraction from wrapping.
Span span_of(u64 total, u64 size) { return {total, total > size ? total - size : 0}; }

// frame_lo / frame_hi (-1: no bound).
struct FrameFilter {
  // A negative value leaves that side open, so either bound may be given alone.
  int lo, hi;
  explicit FrameFilter(const char *request)
      : lo(debug_arg_int(request, "frame_lo", -1)), hi(debug_arg_int(request, "frame_hi", -1)) {}
  // Both ends are included: 10 and 20 pass frames 10 to 20. The sign is tested before the cast, as
  // -1 would otherwise compare as 0xFFFFFFFF.
  bool pass(u32 frame) const { return (lo < 0 || frame >= (u32)lo) && (hi < 0 || frame <= (u32)hi); }
};

// The reply text of a history, its header written.
std::string history_head(u32 id, Span s, size_t budget) {
  // Leaves the "entries" array open; the caller appends the elements and send_history closes it.
  // The budget is reserved up front so that the text need not be moved repeatedly as it grows.
  std::string t;
  t.reserve(budget);
  reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"oldest\":%llu,\"entries\":[", (int)id, (ull)s.total,
               (ull)s.oldest);
  return t;
}

// The count comes last because filters and size limits decide it during the walk.
void send_history(std::string &t, int emitted) {
  reply_append(t, "],\"emitted\":%d}", emitted);
  debug_server_send_line(t.c_str());
}

// Two lower-case digits per byte, high half first: 0x0A gives "0a". No separators are written.
void append_bytes_hex(std::string &t, const u8 *p, size_t n) {
  static const char digits[] = "0123456789abcdef";
  for (size_t i = 0; i < n; ++i) {
    t += digits[p[i] >> 4];
    t += digits[p[i] & 15];
  }
}

// The buffer has 13 characters for each of 16 words and 32 to spare, 240 bytes in all, so the
// count is held to 0..16 whatever the record says.
void append_words(std::string &t, const u32 *words, int count) {
  char buf[16 * 13 + 32];
  size_t pos = 0;
  append_word_array(buf, sizeof buf, &pos, words, std::clamp(count, 0, 16));
  // Capping the length at 239 keeps the copy inside the buffer even if pos has moved beyond it.
  t.append(buf, std::min(pos, sizeof buf - 1));
}

const char *command_kind_name(u8 k) { return k == 'C' ? "exec" : k == 'Q' ? "queued" : "unknown"; }

// Case matters: 'S' is a sector and 's' a skipped one, 'A' is XA audio and 'a' skipped XA. An
// unlisted letter still yields a valid JSON string.
const char *trace_kind_name(u8 k) {
  switch (k) {
  case 'A': return "xa_audio";
  case 'C': return "cmd";
  case 'D': return "dma";
  case 'F': return "fire_irq";
  case 'I': return "set_irq";
  case 'N': return "init";
  case 'O': return "overwrite";
  case 'R': return "read";
  case 'S': return "sector";
  case 'W': return "write";
  case 'X': return "xa_unsupported";
  case 'a': return "xa_skip";
  case 'f': return "irq_masked";
  case 's': return "sector_skip";
  default: return "unknown";
  }
}

const char *dma_kind_name(u32 k) {
  return k == DMA_TRACE_WRITE ? "write" : k == DMA_TRACE_START ? "start" : k == DMA_TRACE_COMPLETE ? "complete" : "unknown";
}

} // namespace

void handle_irq_state(u32 id, const char *) {
  // Register 12 of coprocessor 0 is the status register. Without a CPU it reads 0, and so do the
  // three bits taken from it below: 0, 10 and 22.
  const u32 sr = debug_cpu_ptr ? debug_cpu_ptr->cop0[12] : 0;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"i_stat\":\"0x%08X\",\"i_mask\":\"0x%08X\",\"pending\":\"0x%08X\","
                        "\"cop0_sr\":\"0x%08X\",\"IEc\":%d,\"IM2\":%d,\"BEV\":%d,\"dpcr\":\"0x%08X\",\"dicr\":\"0x%08X\"}\n",
                        (int)id, g_i_stat, g_i_mask, g_i_stat & g_i_mask, sr, (int)(sr & 1u), (int)(sr >> 10 & 1u),
                        (int)(sr >> 22 & 1u), dma_get_dpcr(), dma_get_dicr());
}

void handle_vblank_rate(u32 id, const char *) {
  // The counts are reported as they stand and are not reset by the query.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"cycle_paced_raise\":%llu,\"delivered\":%llu,\"pollhack_raise\":%llu,"
                        "\"doff_min\":%d,\"doff_max\":%d,\"doff_cnt\":%u}\n",
                        (int)id, (ull)g_vblank_raise_count, (ull)g_vblank_deliver_count, (ull)g_pollhack_vblank_count,
                        g_doff_min_last, g_doff_max_last, (unsigned)g_doff_cnt_last);
}

void handle_cycles_to_next_event(u32 id, const char *) {
  // Taken once, so that the mask printed is the one the four device figures were worked out for. A
  // timers figure of 4294967295 means that no root counter will raise an enabled line.
  const u32 mask = g_i_mask;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"i_stat\":\"0x%08X\",\"i_mask\":\"0x%08X\",\"cycles_to_next_event\":%u,"
                        "\"timers\":%u,\"cdrom\":%u,\"dma\":%u,\"sio\":%u}\n",
                        (int)id, g_i_stat, mask, cycles_to_next_event(), timers_cycles_to_irq(mask),
                        cdrom_cycles_to_irq(mask), dma_cycles_to_irq(mask), sio_cycles_to_irq(mask));
}

void handle_timers_state(u32 id, const char *) {
  u16 counters[3] = {}, targets[3] = {};
  u32 modes[3] = {}, lines[3] = {}, fracs[3] = {};
  // One call fills all three channels; the arrays start at zero and are indexed by channel in the
  // loop below.
  timers_get_snapshot(counters, modes, targets, lines, fracs);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"timers\":[", (int)id);
  for (int ch = 0; ch < 3; ++ch)
    reply_append(t, "%s{\"ch\":%d,\"counter\":%u,\"mode\":\"0x%04X\",\"target\":%u,\"irq_line\":%d,\"frac\":%u}",
                 ch ? "," : "", ch, counters[ch], modes[ch], targets[ch], (int)lines[ch], fracs[ch]);
  t += "]}";
  debug_server_send_line(t.c_str());
}

void handle_cdrom_state(u32 id, const char *) {
  CdromDebugSnapshot s{};
  // The members below come from this one copy. The object is then written in three parts, the
  // first two ending in a comma, so a part cannot be dropped or moved without breaking the JSON.
  cdrom_debug_snapshot(&s);
  std::string t;
  reply_append(t,
               "{\"id\":%d,\"ok\":true,\"seq\":%llu,\"has_disc\":%d,\"index\":%u,\"stat\":\"0x%02X\",\"request\":\"0x%02X\","
               "\"irq_enable\":\"0x%02X\",\"irq_flag\":\"0x%02X\",\"mode\":\"0x%02X\",\"param_count\":%d,"
               "\"response_read\":%d,\"response_count\":%d,\"sector_available\":%d,\"sector_read_pos\":%d,"
               "\"sector_size\":%d,\"reading\":%d,\"read_msf\":[%d,%d,%d],\"read_cmd\":\"0x%02X\",\"read_delay\":%d,",
               (int)id, (ull)s.trace_count, s.disc_mounted, s.index_reg, s.stat_reg, s.request_reg, s.irq_enable,
               s.irq_flag, s.mode_reg, s.param_count, s.response_read, s.response_count, s.sector_available,
               s.sector_read_pos, s.sector_size, s.reading, s.read_min, s.read_sec, s.read_sect, s.read_cmd,
               s.read_delay);
  // The drive keeps no read-hold counters; they read 0.
  reply_append(t,
               "\"read_hold_cycles\":0,\"read_hold_events\":0,\"int1_pended\":%llu,\"int1_lost\":%llu,"
               "\"int1_pending_now\":%u,\"filter_file\":%u,\"filter_channel\":%u,\"muted\":%u,\"seek_msf\":[%u,%u,%u],"
               "\"pending\":{\"cmd\":\"0x%02X\",\"active\":%d,\"delay\":%d,\"phase\":%d},",
               (ull)s.int1_pended, (ull)s.int1_lost, s.pending_dataready, s.filter_file, s.filter_channel, s.cd_muted,
               s.seek_min, s.seek_sec, s.seek_sect, s.pending_command, s.pending_active, s.pending_due_cycles,
               s.pending_scheduled);
  // Last part: it describes the last sector and closes the object.
  reply_append(t,
               "\"last_sector\":{\"lba\":%d,\"size\":%d,\"frame\":%u,\"mode\":\"0x%02X\",\"have_raw\":%u},"
               "\"i_stat\":\"0x%08X\"}",
               s.last_sector_lba, (int)s.last_sector_size, (unsigned)s.last_sector_frame, s.last_sector_mode,
               s.last_sector_have_raw, s.i_stat);
  debug_server_send_line(t.c_str());
}

void handle_cdrom_sector_dump(u32 id, const char *request) {
  // A negative offset becomes 0, and the length is held to 1..2340 bytes, 128 when not given.
  const int offset = std::max(debug_arg_int(request, "offset", 0), 0);
  const int len = std::clamp(debug_arg_int(request, "len", 128), 1, 2340);
  try {
    std::vector<u8> bytes((size_t)len);
    CdromLastSectorInfo info{};
    // The result is clamped to what the vector holds, so that a negative or larger value cannot
    // make the hex step read past it. The reply's "len" is this number, not the length asked for.
    const s32 got = std::clamp(cdrom_debug_copy_last_sector(offset, len, bytes.data(), &info), 0, len);
    std::string t;
    reply_append(t,
                 "{\"id\":%d,\"ok\":true,\"current\":{\"available\":%d,\"read_pos\":%d,\"size\":%d},\"last\":{\"lba\":%d,"
                 "\"size\":%d,\"frame\":%u,\"mode\":\"0x%02X\",\"have_raw\":%u},\"offset\":%d,\"len\":%u,\"hex\":\"",
                 (int)id, info.sector_available, info.sector_read_pos, info.sector_size, info.last_sector_lba,
                 info.last_sector_size, (unsigned)info.last_sector_frame, info.last_sector_mode,
                 info.last_sector_have_raw, offset, (unsigned)got);
    append_bytes_hex(t, bytes.data(), (size_t)got);
    t += "\"}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_cdrom_sector_history(u32 id, const char *request) {
  const int count = std::clamp(debug_arg_int(request, "count", 64), 1, 8192);
  u32 lba = 0;
  // Read as hex: a quoted "10" means sector 16, while a bare 10 means sector 10. Without it all
  // sectors match.
  const bool one_lba = debug_arg_hex_given(request, "lba", &lba) != 0;
  const CdromSectorRecord *ring = nullptr;
  const Span s = span_of(cdrom_debug_get_sector_history(&ring), CDROM_SECTOR_HISTORY_SIZE);
  // Allows 760 characters an entry and 256 for the head: 64 entries give 48896. The loop stops
  // once fewer than 760 remain, which can happen before the count is reached.
  const size_t budget = (size_t)count * 760 + 256;
  try {
    std::string t = history_head(id, s, budget);
    int emitted = 0;
    // Walks from the newest entry back. seq stays one above the entry being read, so the unsigned
    // counter can stop at oldest, even when that is 0: a total of 5 reads entries 4 down to 0.
    for (u64 seq = s.total; ring && seq > s.oldest && emitted < count && t.size() + 760 < budget; --seq) {
      const CdromSectorRecord &e = ring[(seq - 1) & (CDROM_SECTOR_HISTORY_SIZE - 1)];
      // The stored number must match, or the slot does not hold the entry looked for. Skipped
      // entries do not use up the count, so a filtered request searches back through the whole
      // held span.
      if (e.seq != seq - 1 || (one_lba && e.lba != (s32)lba)) continue;
      // Limits the hex to the record's byte store, and "bytes_len" reports the limited number.
      const unsigned n = std::min<unsigned>(e.bytes_kept, CDROM_SECTOR_HISTORY_BYTES);
      reply_append(t,
                   "%s{\"seq\":%llu,\"lba\":%d,\"size\":%d,\"frame\":%u,\"mode\":\"0x%02X\",\"have_raw\":%u,"
                   "\"raw_mode\":\"0x%02X\",\"xa_file\":%u,\"xa_channel\":%u,\"xa_submode\":\"0x%02X\","
                   "\"xa_coding\":\"0x%02X\",\"data_delivered\":%u,\"xa_audio_delivered\":%u,\"skip_reason\":%u,"
                   "\"bytes_len\":%u,\"hex\":\"",
                   emitted ? "," : "", (ull)e.seq, e.lba, e.length, e.vblank, e.mode_reg, e.have_raw, e.raw_mode,
                   e.xa_file, e.xa_channel, e.xa_submode, e.xa_coding, e.delivered, e.xa_decoded, e.not_delivered, n);
      append_bytes_hex(t, e.bytes, n);
      t += "\"}";
      ++emitted;
    }
    send_history(t, emitted);
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_cdrom_command_history(u32 id, const char *request) {
  const int count = std::clamp(debug_arg_int(request, "count", 128), 1, 8192);
  const FrameFilter frames(request);
  const CdromCommandRecord *ring = nullptr;
  const Span s = span_of(cdrom_debug_get_command_history(&ring), CDROM_COMMAND_HISTORY_SIZE);
  const size_t budget = (size_t)count * 640 + 256;
  try {
    std::string t = history_head(id, s, budget);
    int emitted = 0;
    // Newest first, like the sector history, with 640 characters allowed an entry; the frame
    // filter likewise leaves the count untouched.
    for (u64 seq = s.total; ring && seq > s.oldest && emitted < count && t.size() + 640 < budget; --seq) {
      const CdromCommandRecord &e = ring[(seq - 1) & (CDROM_COMMAND_HISTORY_SIZE - 1)];
      if (e.seq != seq - 1 || !frames.pass(e.vblank)) continue;
      reply_append(t, "%s{\"seq\":%llu,\"frame\":%u,\"kind\":\"%s\",\"cmd\":\"0x%02X\",\"param_count\":%u,\"params\":[",
                   emitted ? "," : "", (ull)e.seq, e.vblank, command_kind_name(e.kind), e.command, e.param_count);
      // "param_count" is printed as recorded, but no more than 16 values are listed.
      for (unsigned i = 0; i < std::min<unsigned>(e.param_count, 16); ++i)
        reply_append(t, "%s\"0x%02X\"", i ? "," : "", e.params[i]);
      reply_append(t,
                   "],\"stat\":\"0x%02X\",\"request\":\"0x%02X\",\"irq_enable\":\"0x%02X\",\"irq_flag\":\"0x%02X\","
                   "\"mode\":\"0x%02X\",\"seek_msf\":[%u,%u,%u],\"read_msf\":[%u,%u,%u],\"read_cmd\":\"0x%02X\","
                   "\"reading\":%u,\"pending_cmd\":\"0x%02X\",\"pending\":%u,\"queued_cmd\":\"0x%02X\",\"queued\":%u,"
                   "\"func\":\"0x%08X\",\"pc\":\"0x%08X\",\"i_stat\":\"0x%08X\"}",
                   e.stat_reg, e.request_reg, e.irq_enable, e.irq_flag, e.mode_reg, e.seek_min, e.seek_sec,
                   e.seek_sect, e.read_min, e.read_sec, e.read_sect, e.read_cmd, e.reading, e.pending_command,
                   e.pending_active, e.queued_command, e.queued_valid, e.func, e.store_pc, e.i_stat);
      ++emitted;
    }
    send_history(t, emitted);
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_cdrom_trace_dump(u32 id, const char *request) {
  const int count = std::clamp(debug_arg_int(request, "count", 256), 1, 65536);
  const FrameFilter frames(request);
  const CdromTraceRecord *ring = nullptr;
  const Span s = span_of(cdrom_debug_get_trace(&ring), CDROM_TRACE_SIZE);
  // The text limit: 256 entries give 92016 characters. It is tested before an entry is added, so
  // the last one may run past it; the reserve below is 400 characters larger to leave room for
  // that.
  const size_t stop = (size_t)count * 360 - 144;
  try {
    std::string t = history_head(id, s, (size_t)count * 360 + 256);
    int emitted = 0;
    // Starts at the last `count` entries, or at the oldest held if that is later: with a total of
    // 1000 and a count of 256, at 744. The frame filter works inside this window, so it can return
    // fewer entries although older ones would match.
    const u64 first = std::max(s.total > (u64)count ? s.total - (u64)count : 0, s.oldest);
    for (u64 seq = first; ring && seq < s.total && t.size() < stop; ++seq) {
      // Masking works as a remainder here because it relies on the ring size being a power of two.
      const CdromTraceRecord &e = ring[seq & (CDROM_TRACE_SIZE - 1)];
      if (e.seq != seq || !frames.pass(e.vblank)) continue;
      reply_append(t,
                   "%s{\"seq\":%llu,\"kind\":\"%s\",\"addr\":\"0x%08X\",\"val\":\"0x%08X\",\"w\":%u,\"func\":\"0x%08X\","
                   "\"pc\":\"0x%08X\",\"frame\":%u,\"i_stat\":\"0x%08X\",\"index\":%u,\"stat\":\"0x%02X\","
                   "\"request\":\"0x%02X\",\"irq_enable\":\"0x%02X\",\"irq_flag\":\"0x%02X\",\"mode\":\"0x%02X\","
                   "\"param\":%u,\"resp_read\":%u,\"resp_count\":%u,\"sector_avail\":%u,\"sector_pos\":%d,"
                   "\"sector_size\":%d,\"pending_cmd\":\"0x%02X\",\"pending\":%u,\"pending_delay\":%d,\"reading\":%u,"
                   "\"read_cmd\":\"0x%02X\",\"read_delay\":%d}",
                   emitted ? "," : "", (ull)e.seq, trace_kind_name(e.kind), (u32)e.value, (u32)e.datum, e.width,
                   e.func, e.store_pc, e.vblank, e.i_stat, e.index_reg, e.stat_reg, e.request_reg, e.irq_enable,
                   e.irq_flag, e.mode_reg, e.param_count, e.response_read, e.response_count, e.sector_available,
                   e.sector_read_pos, e.sector_size, e.pending_command, e.pending_active, e.pending_due_cycles,
                   e.reading, e.read_cmd, e.read_delay);
      ++emitted;
    }
    send_history(t, emitted);
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_cdrom_sector_history_clear(u32 id, const char *) {
  // Clears the sector history alone; the command history and the trace have their own commands.
  cdrom_debug_clear_sector_history();
  send_ok(id);
}

void handle_cdrom_command_history_clear(u32 id, const char *) {
  cdrom_debug_clear_command_history();
  send_ok(id);
}

void handle_cdrom_trace_clear(u32 id, const char *) {
  cdrom_debug_clear_trace();
  send_ok(id);
}

void handle_dma_state(u32 id, const char *) {
  DmaDebugState st{};
  dma_debug_get_state(&st);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"dpcr\":\"0x%08X\",\"dicr\":\"0x%08X\",\"channels\":[", (int)id, st.dpcr,
               st.dicr);
  // The size test comes before each channel, so a channel is written whole or not at all and the
  // closing text below still fits the JSON.
  for (int ch = 0; ch < 7 && t.size() <= 1855; ++ch) {
    const DmaDebugChannel &c = st.channels[ch];
    reply_append(t,
                 "%s{\"ch\":%d,\"madr\":\"0x%08X\",\"bcr\":\"0x%08X\",\"chcr\":\"0x%08X\",\"active\":%u,"
                 "\"remaining_words\":%u,\"cycles_accum\":%u}",
                 ch ? "," : "", ch, c.madr, c.bcr, c.chcr, c.active, c.remaining_words, c.cycles_accum);
  }
  t += "]}";
  debug_server_send_line(t.c_str());
}

void handle_dma_trace_dump(u32 id, const char *request) {
  // The upper limit is the ring's own size, as more entries than that cannot be held.
  const int count = std::clamp(debug_arg_int(request, "count", 256), 1, (int)DMA_TRACE_SIZE);
  const DmaTraceRecord *ring = nullptr;
  const Span s = span_of(dma_debug_get_trace(&ring), DMA_TRACE_SIZE);
  // 512 characters an entry less 256, so a count of 256 stops at 130816; with a count of 1 the
  // limit is 256, which still lets the first entry in after the short head.
  const size_t stop = (size_t)count * 512 - 256;
  try {
    std::string t = history_head(id, s, (size_t)count * 512 + 256);
    int emitted = 0;
    // The same window as in the CD-ROM trace, written oldest first; there is no frame filter here.
    const u64 first = std::max(s.total > (u64)count ? s.total - (u64)count : 0, s.oldest);
    for (u64 seq = first; ring && seq < s.total && t.size() < stop; ++seq) {
      const DmaTraceRecord &e = ring[seq & (DMA_TRACE_SIZE - 1)];
      if (e.seq != seq) continue;
      reply_append(t,
                   "%s{\"seq\":%llu,\"frame\":%u,\"kind\":\"%s\",\"ch\":%u,\"words\":%u,\"madr\":\"0x%08X\","
                   "\"bcr\":\"0x%08X\",\"chcr\":\"0x%08X\",\"dpcr\":\"0x%08X\",\"dicr_before\":\"0x%08X\","
                   "\"dicr_after\":\"0x%08X\",\"i_stat_before\":\"0x%08X\",\"i_stat_after\":\"0x%08X\","
                   "\"func\":\"0x%08X\",\"pc\":\"0x%08X\"}",
                   emitted ? "," : "", (ull)e.seq, e.frame, dma_kind_name(e.kind), (u32)e.ch, e.words, e.madr, e.bcr,
                   e.chcr, e.dpcr, e.dicr_before, e.dicr_after, e.i_stat_before, e.i_stat_after, e.func, e.pc);
      ++emitted;
    }
    send_history(t, emitted);
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_dma_trace_clear(u32 id, const char *) {
  dma_debug_clear_trace();
  send_ok(id);
}

void handle_dma_cdrom_history(u32 id, const char *request) {
  const int count = std::clamp(debug_arg_int(request, "count", 256), 1, (int)DMA_CDROM_HISTORY_SIZE);
  const FrameFilter frames(request);
  // Chooses where the walk starts; the order stays oldest first either way.
  const bool newest = debug_arg_int(request, "newest", 0) != 0;
  const DmaCdromHistoryEntry *ring = nullptr;
  const Span s = span_of(dma_debug_get_cdrom_history(&ring), DMA_CDROM_HISTORY_SIZE);
  const size_t stop = (size_t)count * 1152 - 896;
  try {
    std::string t = history_head(id, s, (size_t)count * 1152 + 256);
    int emitted = 0;
    // By default the walk starts at the oldest held entry and ends after `count` matches. With
    // "newest" it starts `count` entries before the end, so a total of 5000 and a count of 256
    // start at 4744 if that is still held, and the filter then sees just those.
    const u64 first = newest ? std::max(s.total > (u64)count ? s.total - (u64)count : 0, s.oldest) : s.oldest;
    for (u64 seq = first; ring && seq < s.total && emitted < count && t.size() < stop; ++seq) {
      const DmaCdromHistoryEntry &e = ring[seq & (DMA_CDROM_HISTORY_SIZE - 1)];
      // The filter looks at the starting frame alone: a transfer that began before frame_lo is
      // left out even if it ended inside the range.
      if (e.seq != seq || !frames.pass(e.frame_start)) continue;
      reply_append(t,
                   "%s{\"seq\":%llu,\"frame_start\":%u,\"frame_end\":%u,\"start_addr\":\"0x%08X\",\"final_addr\":\"0x%08X\","
                   "\"requested_words\":%u,\"moved_words\":%u,\"bcr\":\"0x%08X\",\"chcr\":\"0x%08X\",\"dpcr\":\"0x%08X\","
                   "\"dicr_start\":\"0x%08X\",\"dicr_end\":\"0x%08X\",\"i_stat_start\":\"0x%08X\",\"i_stat_end\":\"0x%08X\","
                   "\"func\":\"0x%08X\",\"pc\":\"0x%08X\",",
                   emitted ? "," : "", (ull)e.seq, e.frame_start, e.frame_end, e.start_addr, e.final_addr,
                   e.requested_words, e.moved_words, e.bcr, e.chcr, e.dpcr, e.dicr_start, e.dicr_end, e.i_stat_start,
                   e.i_stat_end, e.func, e.pc);
      // Ends right after the "first_words" key, so the word array must be the next thing appended.
      reply_append(t,
                   "\"lba\":%d,\"sector_size\":%d,\"sector_read_pos_start\":%d,\"sector_read_pos_end\":%d,"
                   "\"mode\":\"0x%02X\",\"sector_available_start\":%u,\"sector_available_end\":%u,\"completed\":%u,"
                   "\"first_words\":",
                   e.lba, e.sector_size, e.sector_read_pos_start, e.sector_read_pos_end, e.mode,
                   e.sector_available_start, e.sector_available_end, e.completed);
      append_words(t, e.first_words, e.first_count);
      t += ",\"last_words\":";
      append_words(t, e.last_words, e.last_count);
      t += "}";
      ++emitted;
    }
    send_history(t, emitted);
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}
