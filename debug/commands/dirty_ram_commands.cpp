/*
 * Turns the dirty-RAM interpreter's global counters, tables and newest records into JSON, as
 * replies to a debug client or as files. The block, flow and instruction logs each hold a single
 * record here, and a sequence counter of zero means that nothing has been recorded yet. The three
 * log handlers test that record against a client range and reply with it or with an empty list.
 * The two dump handlers pass the same records to dump_file, which ignores ranges and writes the
 * record to disk. Log and stats replies are assembled in full before they are sent, so running out
 * of memory while building one still yields a clean error reply.
 */
#include "debug/commands/commands.h"
#include "debug/commands/dirty_ram_commands.h"

#include <nlohmann/json.hpp>
#include <stdio.h>

#include <new>
#include <string>

#include "core/interp/interp.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "debug/args/args.h"
#include "debug/helpers/output_path/output_path.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/recording/dirty_ram_logs.h"
#include "debug/server/server.h"
#include "platform/atomic_file/atomic_file.h"

namespace {

using ull = unsigned long long;

// Past these lengths the stats text lists no more addresses or words, so the
// closing members always fit in 32 KiB.
constexpr size_t kPerPcStop = 30719;
constexpr size_t kWordsStop = 32703;

// Writes the items of a JSON array; the caller supplies both brackets. The three bitmaps printed
// through here are all walked with the same word count.
void append_words(std::string &t, u32 (*word)(u32)) {
  const u32 n = dirty_ram_get_bitmap_word_count();
  // The length is tested before each append, so the text can pass the limit by one item. A later
  // item is 13 characters with its comma: a text of exactly 32703 grows to 32716, and then the
  // loop ends. A text already past the limit gives an empty array, which is still valid JSON.
  for (u32 i = 0; i < n && t.size() <= kWordsStop; ++i) reply_append(t, "%s\"0x%08X\"", i ? "," : "", word(i));
}

// Both forms carry the same members and differ only in where sp stands: after t2 in the file,
// before t0 in the reply. A new field has to go into both branches.
void append_block(std::string &t, const DirtyBlockRecord &r, bool file_order) {
  if (file_order)
    reply_append(t,
                 "{\"seq\":%llu,\"target\":\"0x%08X\",\"ra\":\"0x%08X\",\"a0\":\"0x%08X\",\"a1\":\"0x%08X\","
                 "\"a2\":\"0x%08X\",\"a3\":\"0x%08X\",\"t0\":\"0x%08X\",\"t1\":\"0x%08X\",\"t2\":\"0x%08X\","
                 "\"sp\":\"0x%08X\",\"frame\":%u}",
                 (ull)r.seq, r.target, r.ra, r.a0, r.a1, r.a2, r.a3, r.t0, r.t1, r.t2, r.sp, r.frame);
  else
    reply_append(t,
                 "{\"seq\":%llu,\"target\":\"0x%08X\",\"ra\":\"0x%08X\",\"a0\":\"0x%08X\",\"a1\":\"0x%08X\","
                 "\"a2\":\"0x%08X\",\"a3\":\"0x%08X\",\"sp\":\"0x%08X\",\"t0\":\"0x%08X\",\"t1\":\"0x%08X\","
                 "\"t2\":\"0x%08X\",\"frame\":%u}",
                 (ull)r.seq, r.target, r.ra, r.a0, r.a1, r.a2, r.a3, r.sp, r.t0, r.t1, r.t2, r.frame);
}

// The instruction record; the file form leaves out at, k0, k1 and the task.
void append_insn(std::string &t, const DirtyInsnRecord &r, bool file_form) {
  // The object stays open after t2 so that the optional members can follow; the last append closes
  // it.
  reply_append(t,
               "{\"seq\":%llu,\"pc\":\"0x%08X\",\"insn\":\"0x%08X\",\"next_pc\":\"0x%08X\",\"target\":\"0x%08X\","
               "\"before_s0\":\"0x%08X\",\"after_s0\":\"0x%08X\",\"sp\":\"0x%08X\",\"ra\":\"0x%08X\","
               "\"v0\":\"0x%08X\",\"v1\":\"0x%08X\",\"a0\":\"0x%08X\",\"a1\":\"0x%08X\",\"a2\":\"0x%08X\","
               "\"a3\":\"0x%08X\",\"t0\":\"0x%08X\",\"t1\":\"0x%08X\",\"t2\":\"0x%08X\"",
               (ull)r.seq, r.pc, r.insn, r.next_pc, r.target, r.before_s0, r.after_s0, r.sp, r.ra, r.v0, r.v1, r.a0,
               r.a1, r.a2, r.a3, r.t0, r.t1, r.t2);
  if (!file_form)
    reply_append(t,
                 ",\"at\":\"0x%08X\",\"k0\":\"0x%08X\",\"k1\":\"0x%08X\",\"current_tcb\":\"0x%08X\","
                 "\"task_ptr\":\"0x%08X\",\"task_mode\":\"0x%08X\",\"task_submode\":\"0x%08X\"",
                 r.at, r.k0, r.k1, r.current_tcb, r.task_ptr, r.task_mode, r.task_submode);
  reply_append(t, ",\"frame\":%u,\"transferred\":%u}", r.frame, r.transferred);
}

// The header shared by the block and flow logs.
void target_header(std::string &t, u32 id, u64 seq, u32 lo, u32 hi) {
  // Leaves the entries array open for the caller to close. The total is the running sequence
  // number, while available is at most 1 because one record is held: after 500 blocks the header
  // says total 500, available 1.
  reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"available\":%llu,\"target_lo\":\"0x%08X\",\"target_hi\":\"0x%08X\",\"entries\":[",
               (int)id, (ull)seq, (ull)(seq ? 1 : 0), lo, hi);
}

// Writes "[", the record when there is one, "]" to the client-named file.
template <typename Write>
void dump_file(u32 id, const char *request, const char *fallback, bool held, Write write) {
  char name[512];
  // Without a path in the request, the fallback name goes through the same path check as a
  // client's name.
  if (!json_get_str(request, "path", name, sizeof name)) snprintf(name, sizeof name, "%s", fallback);
  char path[1024];
  // Resolved before any output is built, so a refused name leaves the disk untouched.
  if (!debug_output_path(name, path, sizeof path)) {
    send_fail(id, kDebugOutputPathError);
    return;
  }
  // With no record held, the file is still written and contains an empty array.
  std::string body = "[";
  if (held) write(body);
  body += "]\n";
  if (plat_write_diag_file(path, body.data(), body.size()) != 0) {
    send_fail(id, "open failed");
    return;
  }
  // Reached only after the write has succeeded. The reply names the file as it was requested, not
  // the resolved path.
  std::string t;
  // The name is the client's text: quote it as JSON.
  const std::string quoted = nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  reply_append(t, "{\"id\":%d,\"ok\":true,\"file\":%s,\"entries\":%d}", (int)id, quoted.c_str(), held ? 1 : 0);
  debug_server_send_line(t.c_str());
}

} // namespace

// All four lists share one string, and the length limits apply to the whole text, so a long per_pc
// list leaves less room for the bitmap words after it.
void handle_dirty_ram_stats(u32 id, const char *) {
  try {
    std::string t;
    reply_append(t,
                 "{\"id\":%d,\"ok\":true,\"blocks_run\":%llu,\"insns_run\":%llu,\"aborts\":%llu,\"guard_yields\":%llu,"
                 "\"native_handoffs\":%llu,\"dirty_bitmap\":\"0x%08X\",\"per_pc\":[",
                 (int)id, (ull)g_dirty_ram_blocks_run, (ull)g_dirty_ram_insns_run, (ull)g_dirty_ram_aborts,
                 (ull)g_dirty_ram_guard_yields, (ull)g_dirty_ram_native_handoffs, dirty_ram_get_bitmap());
    // Commas follow this flag and not the index, since empty slots are skipped and the first
    // listed entry may sit anywhere in the table.
    bool first = true;
    // The table pointer may be null, in which case per_pc is an empty array.
    for (u32 i = 0; g_dirty_ram_pc_table && i < DIRTY_RAM_PC_TABLE_SIZE && t.size() <= kPerPcStop; ++i) {
      const DirtyRamPcEntry &e = g_dirty_ram_pc_table[i];
      if (!e.pc || !e.entries) continue;
      // Listed as hits, instructions and the entries that broke a chain.
      reply_append(t, "%s{\"pc\":\"0x%08X\",\"hits\":%llu,\"insns\":%llu,\"entries\":%llu}", first ? "" : ",", e.pc,
                   (ull)e.entries, (ull)e.insns, (ull)e.chain_breaks);
      first = false;
    }
    t += "],\"dirty_bitmap_words\":[";
    append_words(t, dirty_ram_get_bitmap_word);
    // Both outputs start zeroed, so anything the call leaves unset prints as zero.
    u64 mismatches = 0;
    DirtyRamTextMismatch last = {};
    dirty_ram_text_exact_mismatch_stats(&mismatches, &last);
    reply_append(t,
                 "],\"text_native_blocked\":%llu,\"text_diverged_pages\":%u,\"text_exact_mismatches\":%llu,"
                 "\"text_exact_last_range\":\"0x%08X\",\"text_exact_last_len\":%u,\"text_exact_last_mismatch\":\"0x%08X\","
                 "\"text_exact_last_live\":%u,\"text_exact_last_ref\":%u,\"text_modified_bitmap_words\":[",
                 (ull)dirty_ram_text_native_blocked(), dirty_ram_text_diverged_pages(), (ull)mismatches, last.range_lo,
                 last.range_len, last.mismatch, last.live, last.ref);
    append_words(t, dirty_ram_text_modified_bitmap_word);
    t += "],\"text_diverged_bitmap_words\":[";
    append_words(t, dirty_ram_text_diverged_bitmap_word);
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_dirty_ram_unsupported(u32 id, const char *) {
  // A null reason is replaced by an empty string, because formatting a null pointer with %s is
  // undefined.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"aborts\":%llu,\"midblock\":%llu,\"entry\":\"0x%08X\",\"entry_ra\":\"0x%08X\","
                        "\"entry_sp\":\"0x%08X\",\"entry_insns\":%u,\"last_pc\":\"0x%08X\",\"last_insn\":\"0x%08X\",\"reason\":\"%s\"}",
                        (int)id, (ull)g_dirty_ram_aborts, (ull)g_dirty_ram_unsupported_midblock, g_dirty_mid_entry_pc,
                        g_dirty_mid_entry_ra, g_dirty_mid_entry_sp, (u32)g_dirty_mid_insns, g_dirty_mid_pc, g_dirty_mid_insn,
                        g_dirty_mid_reason ? g_dirty_mid_reason : "");
}

void handle_dirty_block_log(u32 id, const char *request) {
  const u32 lo = debug_arg_hex(request, "target_lo", 0), hi = debug_arg_hex(request, "target_hi", 0xFFFFFFFFu);
  try {
    std::string t;
    target_header(t, id, g_dirty_ram_block_log_seq, lo, hi);
    const DirtyBlockRecord &r = g_dirty_ram_block_log;
    // The range includes target_lo and excludes target_hi. To match the one address 0x80010000,
    // pass 0x80010000 and 0x80010001; equal bounds match nothing.
    const bool shown = g_dirty_ram_block_log_seq && r.target >= lo && r.target < hi;
    if (shown) append_block(t, r, false);
    // A reply with available 1 and emitted 0 means that a record exists but lies outside the
    // range.
    reply_append(t, "],\"emitted\":%d}", shown ? 1 : 0);
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_dirty_flow_log(u32 id, const char *request) {
  const u32 lo = debug_arg_hex(request, "target_lo", 0), hi = debug_arg_hex(request, "target_hi", 0xFFFFFFFFu);
  try {
    std::string t;
    target_header(t, id, g_dirty_ram_flow_log_seq, lo, hi);
    const DirtyFlowRecord &r = g_dirty_ram_flow_log;
    // The range is tested against the flow's target, not against the pc it came from.
    const bool shown = g_dirty_ram_flow_log_seq && r.target >= lo && r.target < hi;
    if (shown)
      reply_append(t,
                   "{\"seq\":%llu,\"pc\":\"0x%08X\",\"target\":\"0x%08X\",\"ra\":\"0x%08X\",\"a0\":\"0x%08X\","
                   "\"a1\":\"0x%08X\",\"a2\":\"0x%08X\",\"a3\":\"0x%08X\",\"sp\":\"0x%08X\",\"frame\":%u}",
                   (ull)r.seq, r.pc, r.target, r.ra, r.a0, r.a1, r.a2, r.a3, r.sp, r.frame);
    reply_append(t, "],\"emitted\":%d}", shown ? 1 : 0);
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_dirty_insn_log(u32 id, const char *request) {
  const u32 lo = debug_arg_hex(request, "pc_lo", 0), hi = debug_arg_hex(request, "pc_hi", 0xFFFFFFFFu);
  const int changed_only = debug_arg_int(request, "changed_only", 0);
  try {
    std::string t;
    // Read once, so that total, available and the test below agree with each other.
    const u64 seq = g_dirty_ram_insn_log_seq;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"available\":%llu,\"pc_lo\":\"0x%08X\",\"pc_hi\":\"0x%08X\",\"changed_only\":%d,\"entries\":[",
                 (int)id, (ull)seq, (ull)(seq ? 1 : 0), lo, hi, changed_only);
    const DirtyInsnRecord &r = g_dirty_ram_insn_log;
    // Here the range applies to the instruction's own pc. With changed_only non-zero, the record
    // must also have altered s0: before 5 and after 5 is dropped, before 5 and after 6 is kept.
    const bool shown = seq && r.pc >= lo && r.pc < hi && (!changed_only || r.before_s0 != r.after_s0);
    if (shown) append_insn(t, r, false);
    reply_append(t, "],\"emitted\":%d}", shown ? 1 : 0);
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_dirty_insn_dump_file(u32 id, const char *request) {
  // The callback runs only when the counter is non-zero, so a record that was never filled in is
  // not written out.
  dump_file(id, request, "dirty_insn_log.json", g_dirty_ram_insn_log_seq != 0,
            [](std::string &t) { append_insn(t, g_dirty_ram_insn_log, true); });
}

void handle_dirty_block_dump_file(u32 id, const char *request) {
  dump_file(id, request, "dirty_block_log.json", g_dirty_ram_block_log_seq != 0,
            [](std::string &t) { append_block(t, g_dirty_ram_block_log, true); });
}
