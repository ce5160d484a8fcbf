// The exit trace written at the end of play, and the runtime shutdown.
#include <string>

#include "core/interp/interp.h"
#include "core/netplay/netplay.h"
#include "devices/sio/memcard.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"
#include "frontend/audio/host_audio.h"
#include "frontend/boot/host_boot.h"
#include "frontend/input/input.h"
#include "overlay/autocapture/autocapture.h"
#include "overlay/autocompile/autocompile.h"
#include "overlay/capture/capture.h"
#include "platform/atomic_file/atomic_file.h"
#include "savestate/rewind/rewind.h"

// Builds the whole JSON text in memory and writes it with one call. Returns 1 when the write
// succeeded, 0 otherwise.
extern "C" int boot_write_exit_trace(const CPUState *cpu, const char *path) {
  std::string text;
  reply_append(text,
         "{\n  \"final_pc\": \"0x%08X\",\n  \"final_ra\": \"0x%08X\",\n  \"final_sp\": "
         "\"0x%08X\",\n  \"fntrace_seq\": %llu,\n  \"tail\": [\n",
         cpu->pc, cpu->gpr[31], cpu->gpr[29], (unsigned long long)g_fntrace_seq);
  // No ring means nothing was ever recorded.
  const u64 n = g_fntrace_ring ? (g_fntrace_seq < 128 ? g_fntrace_seq : 128) : 0;
  for (u64 i = 0; i < n; ++i) {
    // The tail runs from oldest to newest: with g_fntrace_seq at 1000 it covers 872 to 999.
    // Sequence numbers keep growing, and the modulo finds their slot in the ring.
    const u64 seq = g_fntrace_seq - n + i;
    const FntraceRecord &r = g_fntrace_ring[seq % FNTRACE_RING_SIZE];
    reply_append(text,
           "    {\"seq\":%llu,\"frame\":%u,\"target\":\"0x%08X\",\"ra\":\"0x%08X\",\"sp\":"
           "\"0x%08X\",\"a0\":\"0x%08X\",\"a1\":\"0x%08X\"}%s\n",
           (unsigned long long)seq, r.frame, r.pc, r.ra, r.sp, r.a0, r.a1, i + 1 < n ? "," : "");
  }
  text += "  ],\n  \"stack\": [\n";
  // The stack pointer is rounded down to a word. The 40 words start 64 bytes below it, so it falls
  // on entry 16 and the last entry is 92 bytes above it.
  const u32 base = cpu->gpr[29] & ~3u;
  for (int k = 0; k < 40; ++k) {
    const u32 addr = base - 64u + 4u * (u32)k;
    // Without a read function the addresses are still listed, with zero values.
    const u32 val = cpu->read_word ? cpu->read_word(addr) : 0;
    reply_append(text, "    {\"addr\":\"0x%08X\",\"val\":\"0x%08X\"}%s\n", addr, val, k < 39 ? "," : "");
  }
  text += "  ]\n}\n";
  return plat_write_diag_file(path, text.data(), text.size()) == 0;
}

// Writes the cards back: a card that still cannot be saved, or whose file
// could not even be made, is the run's last word and makes its status 1.
static int save_cards(void) {
  // The flush must come first, since the loop reports what is still unsaved after it. Both ports
  // are checked, so a failure on one does not hide the other.
  memcard_flush_all();
  int status = 0;
  for (int port = 0; port < 2; ++port) {
    if (!memcard_not_kept(port)) continue;
    const char *path = "";
    memcard_debug_info(port, &path, nullptr, nullptr, nullptr);
    std::fprintf(stderr, "vantrelix: memory card %d could not be saved to %s; %s\n", port + 1, path,
                 memcard_is_present(port) ? "the game's changes since its last save are lost"
                                          : "the game ran without it");
    status = 1;
  }
  return status;
}

extern "C" int shutdown_runtime(void) {
  psx_netplay_shutdown();
  psx_rewind_shutdown();
  // The status is kept while the remaining subsystems shut down, so a card failure does not cut
  // the shutdown short.
  const int status = save_cards();
  autocompile_shutdown();
  overlay_autocapture_shutdown();
  // Pending captures are waited for before the JSON is written, so that it does not run ahead of
  // them.
  overlay_capture_wait_pending();
  overlay_capture_write_json();
  sdl_audio_shutdown();
  close_controller();
  debug_server_shutdown();
  return status;
}
