/*
 * Turns recorded GPU activity (opcode counts, the GP0 ring, the upload and read-back histories,
 * the shaded-quad capture) into JSON replies for debug requests. A handler pulls data through the
 * gpu_* getters, formats it and sends a reply tagged with the request id. Long lists end early
 * once the text reaches a byte limit, so an array can hold fewer entries than the count printed
 * before it. Quads take two requests: one arms the capture and a later one reads it.
 */
#include "debug/commands/trace/gpu_trace_commands.h"

#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"
#include "gpu/trace/gpu_trace_read.h"

#include <algorithm>
#include <climits>
#include <new>
#include <string>
#include <vector>

namespace {

using ull = unsigned long long;

// These limits are tested before an entry is added, not after. An entry begun one byte under the
// limit is still written whole, so the finished text can pass the limit by one entry and the
// closing brackets.
constexpr size_t kA0Stop = 65036;
constexpr size_t kC0Stop = 7892;
constexpr size_t kQuadStop = 7936;

} // namespace

void handle_gpu_opcodes(u32 id, const char *) {
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"opcodes\":{", (int)id);
  bool first = true;
  // The counter is an int because a u8 would wrap from 255 to 0 and the loop would not end.
  for (int op = 0; op < 256; ++op) {
    const u32 n = gpu_get_opcode_count((u8)op);
    if (!n) continue;
    // Opcodes with a zero count are skipped, so the comma depends on what has been printed. If
    // 0x02 is the first used opcode, testing op against 0 would put a comma before it.
    reply_append(t, "%s\"0x%02X\":%u", first ? "" : ",", op, n);
    first = false;
  }
  t += "}}";
  debug_server_send_line(t.c_str());
}

void handle_gpu_ring_stats(u32 id, const char *) {
  u32 oldest = 0, newest = 0;
  gpu_gp0_ring_frame_span(&oldest, &newest);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":%llu,\"capacity\":%u,\"max_words\":%u,\"oldest_frame\":%u,"
                        "\"newest_frame\":%u}\n",
                        (int)id, (ull)gpu_gp0_ring_total(), gpu_gp0_ring_capacity(), gpu_gp0_ring_max_words(), oldest,
                        newest);
}

void handle_gpu_frame_dump(u32 id, const char *request) {
  const int frame = debug_arg_int(request, "frame", INT_MIN);
  // An absent frame arrives as INT_MIN, so this one test refuses both absent and negative numbers.
  if (frame < 0) return send_fail(id, "missing frame");
  // The clamp keeps the record buffer between 1 and 65536 entries: a count of 0 becomes 1, and
  // 100000 becomes 65536.
  const int count = std::clamp(debug_arg_int(request, "count", 8192), 1, 65536);
  try {
    std::vector<Gp0RingRecord> records((size_t)count);
    // The result bounds the loop and the text size, so it is held to the size of the buffer.
    const int m = std::clamp(gpu_gp0_ring_dump_frame((u32)frame, records.data(), count), 0, count);
    // The text budget is 400 bytes a record. With m = 10, no new record starts at 4000 bytes or
    // more, and word lists may run on to 4224, which lets a record begun near the limit still show
    // some of its words.
    const size_t stop = (size_t)m * 400, word_stop = stop + 224;
    std::string t;
    t.reserve(stop + 256);
    reply_append(t, "{\"id\":%d,\"ok\":true,\"frame\":%d,\"count\":%d,\"max_words\":%u,\"entries\":[", (int)id, frame, m,
                 gpu_gp0_ring_max_words());
    for (int i = 0; i < m && t.size() < stop; ++i) {
      const Gp0RingRecord &r = records[(size_t)i];
      reply_append(t,
                   "%s{\"seq\":%u,\"op\":\"0x%02X\",\"n\":%u,\"src\":\"0x%08X\",\"ot\":%u,\"pc\":\"0x%08X\","
                   "\"func\":\"0x%08X\",\"ra\":\"0x%08X\",\"w\":[",
                   i ? "," : "", r.seq, r.opcode, r.count, r.source_addr, r.ot_rank, r.store_pc, r.func, r.ra);
      // The n field prints r.count as recorded, while the list reads at most GP0_RING_MAX_WORDS,
      // so n can be larger than the number of words shown.
      const u32 words = std::min<u32>(r.count, GP0_RING_MAX_WORDS);
      for (u32 k = 0; k < words && t.size() < word_stop; ++k) reply_append(t, "%s\"0x%08X\"", k ? "," : "", r.words[k]);
      t += "]";
      if (r.opcode == 0x80) {
        reply_append(t, ",\"csp\":\"0x%08X\",\"bld\":[", r.copy_sp);
        // The caller list ends at its first zero or after six entries, whichever comes first.
        for (u32 k = 0; k < 6 && r.callers[k] && t.size() < word_stop; ++k)
          reply_append(t, "%s\"0x%08X\"", k ? "," : "", r.callers[k]);
        t += "]";
      }
      t += "}";
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    // The success line is sent last, so running out of memory while the text is built produces
    // this failure and no partial reply.
    send_fail(id, "alloc failed");
  }
}

void handle_a0_history(u32 id, const char *) {
  try {
    const int count = gpu_get_a0_count();
    std::string t;
    t.reserve(64 * 1024);
    reply_append(t, "{\"id\":%d,\"ok\":true,\"count\":%d,\"uploads\":[", (int)id, count);
    for (int i = 0; i < count && t.size() < kA0Stop; ++i) {
      // These are zeroed afresh for each entry, so a field that a getter leaves alone prints as 0
      // and not as the previous upload's value.
      u16 x = 0, y = 0, w = 0, h = 0;
      u32 fw0 = 0, fw1 = 0, words = 0, func = 0, sp = 0, ra = 0, s1 = 0, s2 = 0, a0 = 0, a1 = 0, frame = 0;
      u32 stk[10] = {};
      // The three getters describe the same upload and must be given the same index.
      gpu_get_a0_history(i, &x, &y, &w, &h, &fw0, &fw1, &words);
      gpu_get_a0_extra(i, &func, &sp, &ra, &s1, stk);
      gpu_get_a0_src(i, &s2, &a0, &a1, &frame);
      reply_append(t,
                   "%s{\"i\":%d,\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"fw0\":\"0x%08X\",\"fw1\":\"0x%08X\",\"words\":%d,"
                   "\"func\":\"0x%08X\",\"sp\":\"0x%08X\",\"ra\":\"0x%08X\",\"s1\":\"0x%08X\",\"s2\":\"0x%08X\","
                   "\"a0\":\"0x%08X\",\"a1\":\"0x%08X\",\"frame\":%u,\"stk\":",
                   i ? "," : "", i, x, y, w, h, fw0, fw1, (int)words, func, sp, ra, s1, s2, a0, a1, frame);
      char buf[160];
      size_t pos = 0;
      append_word_array(buf, sizeof buf, &pos, stk, 10);
      // The append is capped at 159 bytes, one less than the buffer, so a position beyond the end
      // cannot cause a read past it.
      t.append(buf, std::min(pos, sizeof buf - 1));
      t += "}";
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    debug_server_send_fmt("{\"id\":%d,\"ok\":false,\"error\":\"OOM\"}\n", (int)id);
  }
}

void handle_c0_history(u32 id, const char *) {
  const int count = gpu_get_c0_count();
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"count\":%d,\"reads\":[", (int)id, count);
  for (int i = 0; i < count && t.size() < kC0Stop; ++i) {
    u16 x = 0, y = 0, w = 0, h = 0;
    u32 func = 0, sp = 0, s1 = 0, fw0 = 0, fw1 = 0, reads = 0;
    gpu_get_c0_history(i, &x, &y, &w, &h, &func, &sp, &s1, &fw0, &fw1, &reads);
    reply_append(t,
                 "%s{\"i\":%d,\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"func\":\"0x%08X\",\"sp\":\"0x%08X\",\"s1\":\"0x%08X\","
                 "\"fw0\":\"0x%08X\",\"fw1\":\"0x%08X\",\"reads\":%d}",
                 i ? "," : "", i, x, y, w, h, func, sp, s1, fw0, fw1, (int)reads);
  }
  t += "]}";
  debug_server_send_line(t.c_str());
}

void handle_capture_quads(u32 id, const char *) {
  gpu_arm_shaded_quad_capture();
  send_ok(id);
}

void handle_get_quads(u32 id, const char *) {
  const u32 *q = nullptr;
  const int count = gpu_get_shaded_quad_capture(&q);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"count\":%d,\"quads\":[", (int)id, count);
  // A null pointer gives an empty list even when count is not zero, and at most 32 quads are
  // printed whatever count says.
  for (int i = 0; q && i < count && i < 32 && t.size() < kQuadStop; ++i) {
    // A quad takes 12 words: four first coordinates, four second coordinates, then four colours.
    // The reply pairs them by vertex, so vertex 1 is e[1] with e[5] and colour e[9]. Quad 2 starts
    // at word 24.
    const u32 *e = q + 12 * i;
    // The mask drops a colour word's top byte: 0x38102030 prints as 0x102030.
    reply_append(t, "%s{\"v\":[%d,%d,%d,%d,%d,%d,%d,%d],\"c\":[\"0x%06X\",\"0x%06X\",\"0x%06X\",\"0x%06X\"]}",
                 i ? "," : "", (int)e[0], (int)e[4], (int)e[1], (int)e[5], (int)e[2], (int)e[6], (int)e[3], (int)e[7],
                 e[8] & 0xFFFFFFu, e[9] & 0xFFFFFFu, e[10] & 0xFFFFFFu, e[11] & 0xFFFFFFu);
  }
  t += "]}";
  debug_server_send_line(t.c_str());
}
