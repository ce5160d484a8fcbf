/*
 * Lets a debug client inspect and steer the overlay loader, along with the capture, autocompile
 * and event-ring code around it. A handler parses its arguments, calls the subsystem, and sends
 * one JSON object holding the request id. Larger replies are assembled in a string and sent as a
 * single line, often by placing JSON text from a subsystem directly into the reply. Some dump
 * buffers are static and reused between requests without a lock, so a handler using one must not
 * run twice at the same time.
 */
#include "debug/commands/commands.h"
#include "debug/commands/overlay_loader_commands.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/bus/bus.h"
#include "core/checksum/checksum.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "debug/args/args.h"
#include "debug/helpers/output_path/output_path.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"
#include "devices/dma/dma_debug.h"
#include "overlay/autocapture/autocapture.h"
#include "overlay/autocompile/autocompile.h"
#include "overlay/capture/capture.h"
#include "overlay/dispatch/dispatch.h"
#include "overlay/modules/modules.h"
#include "platform/atomic_file/atomic_file.h"

namespace {

using ull = unsigned long long;

// Must agree with the shift by 12 in handle_overlay_dump and with the page size behind the dirty
// bitmap, or addresses and bits no longer match.
constexpr u32 kPageBytes = 4096;
// Sizes the array that receives blocked addresses and bounds the loop that prints them.
constexpr int kBlockListMax = 64;
// Upper limit on the log entries visited for one reply, even when the client asks for the whole
// log.
constexpr int kCdLogMax = 65536;

// The client's text as a JSON string.
std::string quoted(const char *text) {
  // The replace handler substitutes invalid UTF-8; the library's default would throw, and callers
  // here do not catch that. The result includes its surrounding quotes.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends text for a JSON string: backslash and double quote get a
// backslash, control characters become blanks; stops before the escaped
// text would pass max characters, so no escape is cut in half.
void append_escaped(std::string &out, const char *text, size_t max) {
  // Counts output characters, not input ones. With max 4, the input ab"c yields a, b and an
  // escaped quote, which is 4 characters, and then stops before c.
  size_t used = 0;
  for (const char *p = text; p && *p; ++p) {
    const unsigned char c = (unsigned char)*p;
    const bool escaped = c == '"' || c == '\\';
    if (used + (escaped ? 2 : 1) > max) break;
    if (escaped) out += '\\';
    out += c < 0x20 ? ' ' : (char)c;
    used += escaped ? 2 : 1;
  }
}

// A text the loader writes into, kept for the life of the process.
char *loader_text(std::vector<char> &text, size_t size) {
  // Allocates when the size differs, normally only on the first call. Later calls get the buffer
  // with its old text still in it, so callers must write a terminator before use.
  if (text.size() != size) text.assign(size, '\0');
  return text.data();
}

// {"id":N,"ok":true,"<member>":<loader text>}
void send_loader_text(u32 id, const char *member, int (*dump)(char *, int), std::vector<char> &keep, int size) {
  char *text = loader_text(keep, (size_t)size);
  // Clearing the first byte drops the previous reply's text in case the dump writes nothing; the
  // terminator set at the far end after the call bounds a dump that fills the buffer.
  text[0] = '\0';
  dump(text, size);
  text[size - 1] = '\0';
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"%s\":", (int)id, member);
    // Inserted without quotes or escaping, so the reply is valid JSON only if the dump produced
    // one complete JSON value.
    t += text;
    t += "}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

// One bit per page, 32 pages to a word: page 152 (address 0x98000) is bit 24 of word 4.
bool page_dirty(u32 page) { return (dirty_ram_get_bitmap_word(page >> 5) >> (page & 31)) & 1u; }

// One run of dirty pages written as "<CRC>.bin" into folder; a file that
// cannot be created is skipped.
void dump_run(std::string &t, bool first, const std::string &folder, const u8 *ram, u32 page, u32 pages) {
  // A run of 3 pages starting at page 152 becomes address 0x98000 and size 12288.
  const u32 addr = page * kPageBytes, size = pages * kPageBytes;
  const u32 crc = crc32_compute(ram + addr, size);
  // Eight hex digits, ".bin" and the terminator take 13 bytes.
  char name[16];
  // Naming by checksum means unchanged memory dumped again into the same folder gets the same
  // name, and two runs with equal contents share one.
  std::snprintf(name, sizeof name, "%08X.bin", crc);
  // The entry below is appended without looking at the result of this write, so a listed name is
  // not proof that the file exists.
  plat_write_diag_file((folder + "/" + name).c_str(), ram + addr, size);
  reply_append(t, "%s{\"addr\":\"0x%08X\",\"size\":%u,\"crc32\":\"0x%08X\",\"file\":\"%s\"}", first ? "" : ",", addr,
               size, crc, name);
}

// Echoes the value the caller passes in; it does not read the loader's switch back.
void send_switch(u32 id, const char *member, int value) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"%s\":%d}", (int)id, member, value);
}

} // namespace

void handle_overlay_dump(u32 id, const char *request) {
  // Without lo the scan begins at 0x98000, which leaves the RAM below that address out of the
  // dump.
  const u32 lo = debug_arg_hex(request, "lo", 0x98000u);
  char dir[512];
  if (!json_get_str(request, "dir", dir, sizeof dir)) std::snprintf(dir, sizeof dir, "%s", "overlays");
  char folder[1024];
  // The client's folder goes through debug_output_path first; if that refuses it, the request ends
  // before anything is created.
  if (!debug_output_path(dir, folder, sizeof folder)) {
    send_fail(id, kDebugOutputPathError);
    return;
  }
  plat_make_folders(folder, nullptr, 0); // an existing folder is fine; a failure skips the files
  const u8 *ram = memory_get_ram_ptr();
  // The bitmap is counted in words of 32 pages, so this is the first page number past its end.
  const u32 pages = 32 * dirty_ram_get_bitmap_word_count();
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"regions\":[", (int)id);
    bool first = true;
    // The shift rounds lo down to its page, so 0x98FFF still starts at page 152. A null RAM
    // pointer or a start past the last page gives an empty region list.
    for (u32 page = lo >> 12; ram && page < pages;) {
      if (!page_dirty(page)) {
        ++page;
        continue;
      }
      // Neighbouring dirty pages are merged: with pages 152, 153 and 155 dirty, one run covers
      // 8192 bytes from 152 and a second covers 4096 bytes from 155.
      u32 end = page;
      while (end < pages && page_dirty(end)) ++end;
      dump_run(t, first, folder, ram, page, end - page);
      first = false;
      // Resuming at end, which is clean or past the last page, guarantees progress and keeps a
      // page out of two runs.
      page = end;
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_cd_read_log(u32 id, const char *request) {
  const int tail = debug_arg_int(request, "tail", 256);
  const u32 total = cd_dma_log_get_total();
  u32 n = total < (u32)kCdLogMax ? total : (u32)kCdLogMax;
  // A negative tail asks for as much as the cap allows, and 0 asks for no entries. A tail larger
  // than the log is ignored.
  if (tail >= 0 && (u32)tail < n) n = (u32)tail;
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%u,\"count\":%d,\"entries\":[", (int)id, total, (int)n);
    bool first = true;
    // Indexes count from the start of logging, oldest first: a total of 1000 with tail 256 visits
    // 744 to 999. As n never exceeds total, the subtraction cannot wrap.
    for (u32 i = total - n; i < total; ++i) {
      s32 lba = -1;
      u32 dest = 0, size = 0;
      cd_dma_log_get_entry(i, &lba, &dest, &size);
      // The preset of -1 makes an entry the log does not fill in drop out. The count member was
      // written earlier, so it gives entries visited and can exceed those listed.
      if (lba < 0) continue;
      reply_append(t, "%s{\"lba\":%d,\"dest\":\"0x%08X\",\"size\":%u}", first ? "" : ",", lba, dest, size);
      first = false;
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_overlay_loader_status(u32 id, const char *) {
  int active = 0, checked_regions = 0, checked_count = 0, file_found = 0;
  u32 registered = 0, last_crc = 0, checked[8] = {};
  char cache_dir[513] = "", game_id[65] = "";
  // These getters return values by position through pointers, often several of the same type, so a
  // swapped pair would compile and merely mislabel the reply.
  overlay_loader_get_status(&active, &registered, &checked_regions, cache_dir, sizeof cache_dir, game_id,
                            sizeof game_id, checked, 8, &checked_count, &last_crc, &file_found);
  u32 regions = 0, unregistered = 0, write_pc = 0, write_addr = 0, write_size = 0, loads = 0;
  u64 invalidations = 0, native = 0, interp = 0, stale = 0, revalidations = 0;
  overlay_loader_get_counters(&regions, &invalidations, &unregistered, &native, &interp, &stale, &write_pc,
                              &write_addr, &write_size, &loads, &revalidations);
  u32 r0_valid = 0, r0_fn_hi = 0, r0_crc = 0, reval_crc = 0;
  u64 r0_writes = 0, reval_attempts = 0, reval_miss = 0;
  s32 r0_fn_lo = 0;
  overlay_loader_get_reload_debug(&r0_valid, &r0_writes, &r0_fn_lo, &r0_fn_hi, &r0_crc, &reval_attempts,
                                  &reval_miss, &reval_crc);
  u64 irq[6] = {};
  // The six counters are printed in this same order near the end, from irq_need_defer to
  // irq_skip_nested.
  psx_interrupt_delivery_diag(&irq[0], &irq[1], &irq[2], &irq[3], &irq[4], &irq[5]);

  std::string t;
  reply_append(t,
               "{\"id\":%d,\"ok\":true,\"active\":%d,\"registered\":%d,\"regions_checked\":%d,\"last_crc\":\"0x%08X\","
               "\"file_found\":%d,\"cache_dir\":\"",
               (int)id, active, (int)registered, checked_regions, last_crc, file_found);
  // The folder may contain backslashes, which double when escaped; the limit applies to the text
  // after escaping.
  append_escaped(t, cache_dir, 766);
  t += "\",\"game_id\":\"";
  append_escaped(t, game_id, 128);
  t += "\",\"last_msg\":\"";
  append_escaped(t, overlay_loader_last_msg(), 510);
  t += "\"";
  // The member is left out entirely when nothing was checked, so clients must treat it as
  // optional. The loop also stops at 8, the size of the array, if the loader reports a higher
  // count.
  if (checked_count > 0) {
    t += ",\"checked\":[";
    for (int i = 0; i < checked_count && i < 8; ++i) reply_append(t, "%s\"0x%08X\"", i ? "," : "", checked[i]);
    t += "]";
  }
  reply_append(t,
               ",\"regions\":%d,\"loads\":%u,\"invalidations\":%llu,\"revalidations\":%llu,\"unregistered_funcs\":%u,"
               "\"dispatch_native\":%llu,\"dispatch_interp_fallback\":%llu,\"stale_blocked\":%llu,"
               "\"last_write_pc\":\"0x%08X\",\"last_write_addr\":\"0x%08X\",\"last_write_size\":%u",
               (int)regions, loads, (ull)invalidations, (ull)revalidations, unregistered, (ull)native, (ull)interp,
               (ull)stale, write_pc, write_addr, write_size);
  reply_append(t,
               ",\"r0_valid\":%d,\"r0_writes_since_invalid\":%u,\"r0_fn_lo\":\"0x%08X\",\"r0_fn_hi\":\"0x%08X\","
               "\"r0_crc_live\":\"0x%08X\",\"reval_attempts\":%llu,\"reval_crc_miss\":%u,\"last_reval_crc\":\"0x%08X\"",
               (int)r0_valid, (u32)r0_writes, (u32)r0_fn_lo, r0_fn_hi, r0_crc, (ull)reval_attempts, (u32)reval_miss,
               reval_crc);
  reply_append(t,
               ",\"gen_fastpath\":%llu,\"range_links\":%d,\"range_index_overflow\":%d,\"lazy_manifests\":%d,"
               "\"lazy_manifest_overflow\":%d,\"candidate_overflow\":%llu,\"pair_aliases\":%llu",
               (ull)overlay_loader_gen_fastpath(), (int)overlay_loader_range_link_count(),
               overlay_loader_range_index_overflow(), overlay_loader_lazy_manifest_count(),
               overlay_loader_lazy_manifest_overflow(), (ull)overlay_loader_candidate_overflow(),
               (ull)overlay_loader_pair_aliases());
  reply_append(t,
               ",\"irq_need_defer\":%llu,\"irq_need_delivery\":%llu,\"irq_skip_none\":%llu,\"irq_skip_sr\":%llu,"
               "\"irq_skip_cooldown\":%llu,\"irq_skip_nested\":%llu,\"image_warm_loaded\":%ld,"
               "\"image_warm_pending\":%ld}",
               (ull)irq[0], (ull)irq[1], (ull)irq[2], (ull)irq[3], (ull)irq[4], (ull)irq[5],
               (long)overlay_modules_warmup_loaded(), (long)overlay_modules_warmup_pending());
  debug_server_send_line(t.c_str());
}

void handle_overlay_candidates(u32 id, const char *request) {
  static std::vector<char> s_text;
  constexpr int kSize = 64 * 1024;
  char *text = loader_text(s_text, kSize);
  text[0] = '\0';
  u32 pc = 0;
  // The helper tells a missing pc from a pc of 0. No pc dumps the candidates in general, a pc with
  // nonzero lazy asks for the lazy entries at that address, and a pc alone asks for its
  // candidates.
  if (!debug_arg_hex_given(request, "pc", &pc))
    overlay_loader_dump_candidates(text, kSize);
  else if (debug_arg_int(request, "lazy", 0))
    overlay_loader_dump_lazy_at(pc, text, kSize);
  else
    overlay_loader_dump_candidates_at(pc, text, kSize);
  text[kSize - 1] = '\0';
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"candidates\":", (int)id);
  // Raw JSON from the loader, placed as the member's value without quoting.
  t += text;
  t += "}";
  debug_server_send_line(t.c_str());
}

void handle_overlay_native_ring(u32 id, const char *) {
  static std::vector<char> s_text;
  // The 2 MiB buffer is allocated by the first request and kept, so later requests do not allocate
  // it again.
  send_loader_text(id, "ring", overlay_loader_dump_native_ring, s_text, 2 * 1024 * 1024);
}

void handle_overlay_shadow_dump(u32 id, const char *) {
  static std::vector<char> s_text;
  send_loader_text(id, "shadow", overlay_loader_dump_shadow, s_text, 256 * 1024);
}

void handle_overlay_shadow_detail(u32 id, const char *) {
  static std::vector<char> s_text;
  send_loader_text(id, "detail", overlay_loader_dump_shadow_detail, s_text, 8 * 1024);
}

void handle_event_ring_tail(u32 id, const char *request) {
  int n = debug_arg_int(request, "n", 64);
  n = n < 1 ? 1 : n > 4000 ? 4000 : n;
  try {
    // Allows 256 bytes per event plus 512 for the rest: n = 64 gives 16896 bytes, and the maximum
    // of 4000 gives 1024512. Raising the cap on n raises this allocation with it.
    std::vector<char> text((size_t)n * 256 + 512, '\0');
    event_ring_dump_json(text.data(), (int)text.size(), n);
    // Ends the text within the buffer whatever the dump wrote, because it is appended as a C
    // string below.
    text.back() = '\0';
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"ring\":", (int)id);
    t += text.data();
    t += "}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

void handle_autocompile_status(u32 id, const char *) {
  int enabled = 0, triggers = 0, backoff = 0, futile = 0;
  u64 pressure = 0;
  overlay_autocapture_get_status(&enabled, &triggers, &pressure);
  overlay_autocapture_get_futility(&backoff, &futile);
  int gates[6] = {};
  // Slots in order: capture active, write state, write job pending, write job attempts, provider
  // pending, provider attempts. The reply below depends on these positions.
  overlay_autocapture_get_gates(&gates[0], &gates[1], &gates[2], &gates[3], &gates[4], &gates[5]);
  const u64 since = overlay_autocapture_ms_since_sample();
  const char *gate = overlay_autocapture_gate_name();
  // Starts as an empty object so that the compile member is still valid JSON if the status call
  // writes nothing.
  char compile[4096] = "{}";
  autocompile_status_json(compile, sizeof compile);
  compile[sizeof compile - 1] = '\0';
  std::string t;
  // The wedged flag needs autocapture enabled and more than 30000 ms since the last sample: 30001
  // gives 1, while exactly 30000, or any age with autocapture off, gives 0.
  reply_append(t,
               "{\"id\":%d,\"ok\":true,\"autocapture_enabled\":%d,\"triggers\":%u,\"futile_skips\":%u,"
               "\"backoff_mult\":%u,\"last_pressure\":%llu,\"last_insns_pressure\":%llu,\"autocapture\":{\"wedged\":%d,"
               "\"gate\":",
               (int)id, enabled, (u32)triggers, (u32)futile, (u32)backoff, (ull)pressure,
               (ull)overlay_autocapture_last_insns_delta(), enabled && since > 30000 ? 1 : 0);
  // A null gate name is turned into an empty string first, since a JSON string cannot be built
  // from a null character pointer.
  t += quoted(gate ? gate : "");
  reply_append(t,
               ",\"ms_since_sample\":%llu,\"capture_active\":%d,\"write_state\":%d,\"write_job_pending\":%d,"
               "\"write_job_attempts\":%u,\"provider_pending\":%d,\"provider_attempts\":%u},\"compile\":",
               (ull)since, gates[0], gates[1], gates[2], (u32)gates[3], gates[4], (u32)gates[5]);
  t += compile;
  t += "}";
  debug_server_send_line(t.c_str());
}

void handle_event_ring_dump(u32 id, const char *request) {
  char name[256];
  if (!json_get_str(request, "path", name, sizeof name)) std::snprintf(name, sizeof name, "%s", "event_ring.json");
  char path[1024];
  if (!debug_output_path(name, path, sizeof path)) {
    send_fail(id, kDebugOutputPathError);
    return;
  }
  const int entries = event_ring_dump_file(name); // writes the bare name into the diagnostics folder
  if (entries < 0) {
    send_fail(id, "event_ring file open failed");
    return;
  }
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"file\":", (int)id);
  t += quoted(name);
  reply_append(t, ",\"entries\":%d}", entries);
  debug_server_send_line(t.c_str());
}

void handle_overlay_fp_dump(u32 id, const char *request) {
  char name[512];
  if (!json_get_str(request, "path", name, sizeof name)) std::snprintf(name, sizeof name, "%s", "overlay_fp.json");
  char path[1024];
  if (!debug_output_path(name, path, sizeof path)) {
    send_fail(id, kDebugOutputPathError);
    return;
  }
  // The file goes to the resolved path, while the reply repeats the name the client sent or the
  // default.
  const u32 entries = overlay_loader_write_fp_file(path);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"file\":", (int)id);
  t += quoted(name);
  reply_append(t, ",\"entries\":%d}", (int)entries);
  debug_server_send_line(t.c_str());
}

void handle_overlay_capture_dump(u32 id, const char *) {
  // The file is written before the count is fetched, so the reply is sent only after the write
  // call has returned.
  overlay_capture_write_json();
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"capture_entries\":%d}", (int)id, (int)overlay_capture_count());
}

void handle_overlay_irq_suppress_on(u32 id, const char *) {
  // A second argument of 0 means no rate limit was requested; handle_overlay_irq_ratelimit uses
  // the same call with a rate of at least 1.
  overlay_loader_set_irq_suppress(1, 0);
  send_switch(id, "irq_suppress", 1);
}

void handle_overlay_irq_suppress_off(u32 id, const char *) {
  int suppress = 0;
  u32 rate = 0;
  u64 suppressed = 0;
  // Read before the switch below is turned off, so the reply holds the suppressed count as it
  // stood while suppression was still set.
  overlay_loader_get_irq_suppress(&suppress, &rate, &suppressed);
  overlay_loader_set_irq_suppress(0, 0);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"irq_suppress\":0,\"was_suppressed\":%llu}", (int)id,
                        (ull)suppressed);
}

void handle_overlay_irq_ratelimit(u32 id, const char *request) {
  int n = debug_arg_int(request, "n", 1);
  // Zero is what plain suppression passes as its rate, so smaller values are raised to 1 to keep
  // the two requests distinct.
  if (n < 1) n = 1;
  overlay_loader_set_irq_suppress(1, (u32)n);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"irq_suppress\":1,\"ratelimit\":%d}", (int)id, n);
}

void handle_overlay_native_event_granularity(u32 id, const char *request) {
  char mode[64];
  if (!json_get_str(request, "mode", mode, sizeof mode)) {
    send_fail(id, "missing mode (conservative|normal)");
    return;
  }
  // Only the exact, case-sensitive word "conservative" selects that mode; other text selects
  // normal without an error. The reply reads the global flag, so a client can spot a mistyped mode
  // there.
  psx_event_step_conservative_set(std::strcmp(mode, "conservative") == 0 ? 1 : 0);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"event_granularity\":\"%s\"}", (int)id,
                        g_event_step_conservative ? "conservative" : "normal");
}

void handle_event_ring_clear(u32 id, const char *) {
  event_ring_clear();
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"cleared\":true}", (int)id);
}

void handle_overlay_diff_on(u32 id, const char *) {
  overlay_loader_set_diff_mode(1);
  send_switch(id, "diff_mode", 1);
}

void handle_overlay_diff_off(u32 id, const char *) {
  overlay_loader_set_diff_mode(0);
  send_switch(id, "diff_mode", 0);
}

void handle_overlay_native_on(u32 id, const char *) {
  overlay_loader_set_native_exec(1);
  send_switch(id, "native_exec", 1);
}

void handle_overlay_native_off(u32 id, const char *) {
  overlay_loader_set_native_exec(0);
  send_switch(id, "native_exec", 0);
}

void handle_overlay_native_block(u32 id, const char *request) {
  // Clearing comes before adding, so one request with both clear and addr replaces the old list
  // with the new address. With neither argument the request just lists.
  if (debug_arg_int(request, "clear", 0)) overlay_loader_native_block_clear();
  u32 addr = 0;
  if (debug_arg_hex_given(request, "addr", &addr)) overlay_loader_native_block_add(addr);
  u32 blocked[kBlockListMax] = {};
  const int count = overlay_loader_native_block_list(blocked, kBlockListMax);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"count\":%d,\"hits\":%llu,\"blocked\":[", (int)id, count,
               (ull)overlay_loader_native_block_hits());
  // The second bound protects the array if the loader reports more addresses than it was asked to
  // fill.
  for (int i = 0; i < count && i < kBlockListMax; ++i) reply_append(t, "%s\"0x%08X\"", i ? "," : "", blocked[i]);
  t += "]}";
  debug_server_send_line(t.c_str());
}

void handle_overlay_cps_probe(u32 id, const char *request) {
  u32 addr = 0;
  // Without addr the current probe is kept and only its results are read, which lets a client set
  // it once and poll afterwards.
  if (debug_arg_hex_given(request, "addr", &addr)) overlay_loader_cps_probe_set(addr);
  u32 pc = 0, found = 0;
  u64 hits = 0;
  s32 candidate = 0, ranges = 0, matched = 0, outcome = 0, in_range = 0;
  // The results are not printed in this order: in_range comes last here but goes out as
  // cands_in_range, ahead of crc_matched and outcome.
  overlay_loader_cps_probe_get(&pc, &hits, &found, &candidate, &ranges, &matched, &outcome, &in_range);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"probe_pc\":\"0x%08X\",\"count\":%llu,\"chosen_addr\":\"0x%08X\","
                        "\"ci\":%d,\"chosen_nranges\":%d,\"cands_in_range\":%d,\"crc_matched\":%d,\"outcome\":%d}",
                        (int)id, pc, (ull)hits, found, candidate, ranges, in_range, matched, outcome);
}

void handle_autocompile_run(u32 id, const char *) {
  const CodeProvider *provider = code_provider_active();
  // With no active provider, or one that has no request function, started is 0 while ok stays
  // true, so clients must look at started.
  const int started = provider && provider->request ? provider->request() : 0;
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"started\":%d,\"backend\":", (int)id, started);
  t += quoted(provider && provider->name ? provider->name : "");
  t += "}";
  debug_server_send_line(t.c_str());
}

void handle_overlay_rescan(u32 id, const char *) {
  overlay_loader_rescan();
  send_ok(id);
}
