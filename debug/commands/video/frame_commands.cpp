/*
 * Gives debug clients the frame number, frame fingerprints, the recorded accesses of one chosen
 * frame, the CPU registers, and byte or word access to guest memory. Recording takes two steps:
 * one command picks the frame, and the dump commands later page through what the recorder holds.
 * Larger replies are built in a string inside a try block, so a failed allocation becomes an error
 * reply.
 */
#include "debug/commands/video/video.h"

#include <stdio.h>

#include <new>
#include <string>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/irq/irq.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/recording/dirty_break.h"
#include "debug/recording/fingerprint_ring.h"
#include "debug/recording/frame_history.h"
#include "debug/recording/read_watch.h"
#include "debug/server/server.h"
#include "platform/clamp/clamp.h"

namespace {


// The table is indexed by the recorder's kind number, so its order must follow those numbers. A
// kind of 5 or more prints as "?" and does not read past the table.
const char *kind_name(u8 kind) {
  static const char *const kNames[] = {"ramw", "spw", "mmiow", "mmior", "ramr"};
  return kind < 5 ? kNames[kind] : "?";
}

} // namespace

void handle_frame(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"frame\":%llu}", (int)id, (unsigned long long)debug_frame_count());
}

void handle_frame_fingerprint(u32 id, const char *request) {
  const int count = psx_clamp_int(debug_arg_int(request, "count", 1024), 1, FINGERPRINT_RING_SIZE);
  // A negative bound is no bound, and both bounds are inclusive: 10 and 12 keep frames 10, 11 and
  // 12. The 64-bit type keeps the comparison with an unsigned frame number signed.
  const long long lo = debug_arg_int(request, "frame_lo", -1), hi = debug_arg_int(request, "frame_hi", -1);
  try {
    std::string text;
    text.reserve((size_t)count * 224 + 512);
    const u32 held = fingerprint_ring_held();
    reply_append(text, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"available\":%u,\"entries\":[", (int)id,
           (unsigned long long)fingerprint_ring_total(), held);
    int emitted = 0;
    // The count limits matching entries, not those scanned, so a frame range deep in the ring is
    // still found with a small count.
    for (u32 i = 0; i < held && emitted < count; ++i) {
      const FingerprintEntry &e = *fingerprint_ring_at(i);
      if ((lo >= 0 && e.frame < lo) || (hi >= 0 && e.frame > hi)) continue;
      reply_append(text,
             "%s{\"frame\":%u,\"wr\":\"0x%016llx\",\"pc\":\"0x%016llx\",\"wc\":%llu,\"mmio\":\"0x%016llx\","
             "\"mc\":%llu,\"sp\":\"0x%016llx\",\"sc\":%llu,\"cyc\":%llu}",
             emitted ? "," : "", e.frame, (unsigned long long)e.wr, (unsigned long long)e.pc,
             (unsigned long long)e.wc, (unsigned long long)e.mmio, (unsigned long long)e.mc,
             (unsigned long long)e.sp, (unsigned long long)e.sc, (unsigned long long)e.cycle);
      ++emitted;
    }
    text += "]}";
    debug_server_send_line(text.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_record_frame(u32 id, const char *request) {
  const long long frame = debug_arg_int64(request, "frame", -1);
  // Negative frames are folded into -1, so the recorder sees a single value for "no frame".
  rec_set_frame(frame < 0 ? -1 : frame);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"armed_frame\":%lld,\"cur_frame\":%llu}", (int)id,
                        (long long)rec_frame(), (unsigned long long)debug_frame_count());
}

void handle_record_frame_dump(u32 id, const char *request) {
  int offset = debug_arg_int(request, "offset", 0);
  // Without this, an offset of -1 would turn into 4294967295 in the unsigned loop below and list
  // nothing.
  if (offset < 0) offset = 0;
  const int count = psx_clamp_int(debug_arg_int(request, "count", 1500), 1, 4000);
  const int kind = debug_arg_int(request, "kind", -1);
  try {
    std::string text;
    reply_append(text, "{\"id\":%d,\"ok\":true,\"frame\":%lld,\"total\":%u,\"overflow\":%u,\"offset\":%d,\"entries\":[",
           (int)id, (long long)rec_frame(), rec_count(), rec_overflow(), offset);
    int emitted = 0;
    // The offset is a raw recorder index, applied before the kind filter. To page through a
    // filtered list, continue from the last printed i plus one, not from the number of entries
    // received.
    for (u32 i = (u32)offset; i < rec_count() && emitted < count; ++i) {
      const RecEntry &e = *rec_entry(i);
      // A negative kind lets every entry through.
      if (kind >= 0 && e.kind != kind) continue;
      reply_append(text,
             "%s{\"i\":%d,\"kind\":\"%s\",\"addr\":\"0x%08X\",\"val\":\"0x%08X\",\"pc\":\"0x%08X\",\"ra\":\"0x%08X\","
             "\"cyc\":%llu}",
             emitted ? "," : "", (int)i, kind_name(e.kind), e.addr, e.value, e.pc, e.ra,
             (unsigned long long)e.cycle);
      ++emitted;
    }
    text += "]}";
    debug_server_send_line(text.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_record_reads_dump(u32 id, const char *request) {
  // Here offset counts port reads, unlike handle_record_frame_dump, where it is a recorder index.
  int skip = debug_arg_int(request, "offset", 0);
  if (skip < 1) skip = 0;
  const int count = psx_clamp_int(debug_arg_int(request, "count", 1500), 1, 4000);
  try {
    std::string text;
    reply_append(text, "{\"id\":%d,\"ok\":true,\"frame\":%lld,\"total\":%u,\"offset\":%d,\"entries\":[", (int)id,
           (long long)rec_frame(), rec_count(), skip);
    int seen = 0, emitted = 0;
    for (u32 i = 0; i < rec_count() && emitted < count; ++i) {
      const RecEntry &e = *rec_entry(i);
      // The order of the tests matters: seen grows for port reads alone. With offset 2, the first
      // two reads are passed over and the third is printed. The printed i is still the recorder
      // index, and total counts entries of other kinds too.
      if (e.kind != REC_PORT_READ || seen++ < skip) continue;
      reply_append(text, "%s{\"i\":%d,\"addr\":\"0x%08X\",\"val\":\"0x%08X\",\"pc\":\"0x%08X\"}", emitted ? "," : "",
             (int)i, e.addr, e.value, e.pc);
      ++emitted;
    }
    text += "]}";
    debug_server_send_line(text.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_get_registers(u32 id, const char *) {
  const CPUState *cpu = debug_cpu_ptr;
  // The pointer can be null, in which case there are no registers to report.
  if (!cpu) {
    send_fail(id, "no cpu");
    return;
  }
  std::string text;
  reply_append(text, "{\"id\":%d,\"ok\":true,\"frame\":%llu,\"gpr\":[", (int)id, (unsigned long long)debug_frame_count());
  for (int i = 0; i < 32; ++i) reply_append(text, "%s\"0x%08X\"", i ? "," : "", cpu->gpr[i]);
  // COP0 registers 12, 13 and 14 are status, cause and exception PC on this MIPS CPU. The
  // interrupt status and mask come from globals, not from the CPU state.
  reply_append(text,
         "],\"hi\":\"0x%08X\",\"lo\":\"0x%08X\",\"cop0_sr\":\"0x%08X\",\"cop0_cause\":\"0x%08X\","
         "\"cop0_epc\":\"0x%08X\",\"i_stat\":\"0x%08X\",\"i_mask\":\"0x%08X\",\"pc\":\"0x%08X\"}",
         cpu->hi, cpu->lo, cpu->cop0[12], cpu->cop0[13], cpu->cop0[14], g_i_stat, g_i_mask, cpu->pc);
  debug_server_send_line(text.c_str());
}

void handle_read_ram(u32 id, const char *request) {
  u32 addr = 0;
  // Presence is reported apart from the value, so address 0 is a valid request.
  if (!debug_arg_hex_given(request, "addr", &addr)) {
    send_fail(id, "missing addr");
    return;
  }
  // An absent length reads one byte, and the upper limit is 2 MiB, which makes about 4 MiB of hex
  // text.
  const int len = psx_clamp_int(debug_arg_int(request, "len", 1), 1, 2 * 1024 * 1024);
  try {
    std::string text;
    text.reserve((size_t)len * 2 + 96);
    reply_append(text, "{\"id\":%d,\"ok\":true,\"addr\":\"0x%08X\",\"len\":%d,\"hex\":\"", (int)id, addr, len);
    static const char kDigits[] = "0123456789abcdef";
    for (int i = 0; i < len; ++i) {
      // Masking to eight bits keeps both digit lookups inside the 16-character table: 0x3F gives
      // "3" and then "f".
      const u32 b = psx_read_byte(addr + (u32)i) & 0xFFu;
      text += kDigits[b >> 4];
      text += kDigits[b & 15];
    }
    text += "\"}";
    debug_server_send_line(text.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

void handle_write_ram(u32 id, const char *request) {
  u32 addr = 0, val = 0;
  if (!debug_arg_hex_given(request, "addr", &addr)) {
    send_fail(id, "missing addr");
    return;
  }
  // Both arguments are checked before the write, so a request that fails has changed nothing.
  if (!debug_arg_hex_given(request, "val", &val)) {
    send_fail(id, "missing val");
    return;
  }
  // One byte is written, so a val of 0x1234 stores 0x34.
  psx_write_byte(addr, val & 0xFFu);
  send_ok(id);
}

void handle_mem_words(u32 id, const char *request) {
  u32 addr = 0;
  if (!debug_arg_hex_given(request, "addr", &addr)) {
    send_fail(id, "missing addr");
    return;
  }
  const int count = psx_clamp_int(debug_arg_int(request, "count", 16), 1, 256);
  std::string text;
  reply_append(text, "{\"id\":%d,\"ok\":true,\"addr\":\"0x%08X\",\"words\":[", (int)id, addr);
  // Words are four bytes apart, so a count of 16 covers addr to addr + 63. The address is passed
  // on as given, without rounding to a word boundary.
  for (int i = 0; i < count; ++i) reply_append(text, "%s\"0x%08X\"", i ? "," : "", psx_read_word(addr + 4u * (u32)i));
  text += "]}";
  debug_server_send_line(text.c_str());
}
