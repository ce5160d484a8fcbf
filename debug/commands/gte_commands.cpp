/*
 * Answers debug requests about the GTE with one JSON line each. The register handler prints the
 * live CPU state into a fixed stack buffer, while the four dump handlers share one path: clamp the
 * requested count, size a heap buffer from it, let the GTE layer print its entries there, then
 * wrap them in a header that carries the emitted count. A dump that cannot get its buffer ends in
 * send_fail and sends no partial reply.
 */
#include "debug/commands/commands.h"
#include "debug/commands/gte_commands.h"

#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/gte/gte.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace {

using ull = unsigned long long;

// An entries text of size bytes, filled by the GTE layer; null when it
// cannot be allocated.
std::unique_ptr<char[]> entries_text(size_t size) {
  // The nothrow form makes a failed allocation return null, which each caller answers with oom.
  // The terminator in the first byte keeps the text a valid empty string until a dump function
  // writes to it.
  std::unique_ptr<char[]> text(new (std::nothrow) char[size]);
  if (text) text[0] = '\0';
  return text;
}

// The ring's own ordering flag: absent or not 0 lists newest first.
int newest_first(const char *request) { return debug_arg_int(request, "newest", 1) != 0; }

// Appends to the caller's head in place and reads entries up to its terminator, so the buffer must
// hold a finished C string.
void send_with_entries(std::string &head, const char *entries, const char *tail) {
  head += entries;
  head += tail;
  debug_server_send_line(head.c_str());
}

} // namespace

void handle_gte_state(u32 id, const char *) {
  const CPUState *cpu = debug_cpu_ptr;
  if (!cpu) return send_fail(id, "no cpu");
  char text[2048];
  // pos carries the length written so far from one append to the next, so these calls must stay in
  // reply order.
  size_t pos = (size_t)snprintf(text, sizeof text, "{\"id\":%d,\"ok\":true,\"gte_exec\":%llu,\"gte_ctrl\":", (int)id,
                                (ull)gte_get_exec_count());
  append_word_array(text, sizeof text, &pos, cpu->gte_ctrl, 32);
  pos += (size_t)snprintf(text + pos, sizeof text - pos, ",\"gte_data\":");
  append_word_array(text, sizeof text, &pos, cpu->gte_data, 32);
  snprintf(text + pos, sizeof text - pos, "}");
  debug_server_send_line(text);
}

void handle_gte_ring_dump(u32 id, const char *request) {
  const int count = std::clamp(debug_arg_int(request, "count", 64), 1, 512);
  // Reserves 720 bytes an entry plus 256 spare: the default 64 entries take 46336 bytes and the
  // limit of 512 takes 368896. The count has to be clamped before the size is worked out.
  const size_t size = (size_t)count * 720 + 256;
  auto entries = entries_text(size);
  if (!entries) return send_fail(id, "oom");
  const int n = gte_rtp_ring_dump_json(entries.get(), (u32)size, count, newest_first(request),
                                       debug_arg_int(request, "frame", -1));
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"emitted\":%d,\"entries\":[", (int)id,
               (ull)gte_rtp_ring_total(), n);
  send_with_entries(t, entries.get(), "]}");
}

void handle_gte_intpl_dump(u32 id, const char *request) {
  const int count = std::clamp(debug_arg_int(request, "count", 64), 1, 512);
  // A negative offset becomes 0, and the reply repeats the offset used, not the one asked for.
  const int offset = std::max(debug_arg_int(request, "offset", 0), 0);
  const size_t size = (size_t)count * 420 + 256;
  auto entries = entries_text(size);
  if (!entries) return send_fail(id, "oom");
  const int n = gte_intpl_ring_dump_json(entries.get(), (u32)size, count, newest_first(request),
                                         debug_arg_int(request, "frame", -1), offset);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"emitted\":%d,\"offset\":%d,\"entries\":[", (int)id,
               (ull)gte_intpl_ring_total(), n, offset);
  send_with_entries(t, entries.get(), "]}");
}

void handle_gte_frame_stats(u32 id, const char *request) {
  const int frames = std::clamp(debug_arg_int(request, "frames", 120), 1, 512);
  const size_t size = (size_t)frames * 96 + 256;
  auto entries = entries_text(size);
  if (!entries) return send_fail(id, "oom");
  const int n = gte_fstat_dump_json(entries.get(), (u32)size, frames);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"emitted\":%d,\"frames\":[", (int)id, n);
  send_with_entries(t, entries.get(), "]}");
}

void handle_gte_latch_dump(u32 id, const char *request) {
  const int count = std::clamp(debug_arg_int(request, "count", 64), 1, 256);
  const size_t size = (size_t)count * 720 + 256;
  auto entries = entries_text(size);
  if (!entries) return send_fail(id, "oom");
  const int n = gte_latch_dump_json(entries.get(), (u32)size, count);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"latch_total\":%llu,\"emitted\":%d,\"entries\":[", (int)id,
               (ull)gte_latch_total(), n);
  send_with_entries(t, entries.get(), "]}");
}
