// GP0: words from the port or a DMA list assembled into commands, and the
// dispatch of each complete command.
#include "gpu/gpu.h"
#include "gpu/draw/draw.h"
#include "gpu/gp0/gp0.h"
#include "gpu/gpu_state.h"
#include "gpu/trace/trace.h"
#include "gpu/ws/ws.h"

extern "C" {

// Assembles a stream of words into commands and runs each when its last word arrives. The state in
// g_gpu decides whether a word starts a command, joins the one being collected, or feeds a running
// transfer or polyline. The word count steers this: positive is a fixed length, -1 an open-ended
// polyline and 0 an unknown command. Packets take a shortcut that copies words in bulk, but the
// last word of a command still goes through the single-word path, which runs it.
int gp0_command_word_count(u8 op) {
  if (op <= 0x1F) return op == 0x02 ? 3 : 1;
  if (op <= 0x3F) {
    // Polygons: bit 0 quad (op bit 27), bit 1 textured (26), bit 2 shaded (28).
    static const int kPolygon[8] = {4, 5, 7, 9, 6, 8, 9, 12};
    const int quad = (op >> 3) & 1, textured = (op >> 2) & 1, shaded = (op >> 4) & 1;
    // For 0x2C, quad and textured are set, so the index is 3 and the command takes 9 words.
    return kPolygon[quad | textured << 1 | shaded << 2];
  }
  if (op <= 0x47) return 3;
  if (op <= 0x4F) return -1;
  if (op <= 0x57) return 4;
  if (op <= 0x5F) return -1;
  if (op <= 0x7F) {
    // Rectangles: variable size, 1x1, 8x8, 16x16; textured ones add a word.
    static const int kRect[4] = {3, 2, 2, 2};
    // For 0x64 the size field is 0 and the textured bit is set: 3 + 1 words.
    return kRect[(op >> 3) & 3] + ((op >> 2) & 1);
  }
  if (op <= 0x9F) return 4;
  if (op <= 0xDF) return 3;
  if (op <= 0xEF) return 1;
  return op == 0xFF ? 1 : 0;
}

void gp0_execute_command(void) {
  const u8 op = (u8)(g_gpu.gp0_cmd_buf[0] >> 24);
  gpu_trace_count_command(op);
  gp0_ring_record(g_gpu.gp0_cmd_buf, g_gpu.gp0_words_needed);
  gpu_ws_note_gp0_command(op);

  if (op == 0x02) {
    gp0_exec_fill_rect();
  } else if (op <= 0x1E || op == 0xE0 || (op >= 0xE7 && op <= 0xEF) || op == 0xFF) {
    // no operation, cache clear, ignored environment words
  } else if (op >= 0x20 && op <= 0x7F && gp0_command_word_count(op) > 0) {
    gp0_exec_draw_command();
  } else if (op >= 0x80 && op <= 0x9F) {
    gp0_exec_vram_copy();
  } else if (op >= 0xA0 && op <= 0xBF) {
    gp0_begin_cpu_to_vram();
  } else if (op >= 0xC0 && op <= 0xDF) {
    gp0_begin_vram_to_cpu();
  } else if (op >= 0xE1 && op <= 0xE6) {
    gp0_exec_env_command(op);
  } else {
    gpu_fatal_command("GPU GP0 unimplemented command 0x%02X (word 0x%08X)", op,
                      g_gpu.gp0_cmd_buf[0]);
  }
}

// The first word of a command.
static void start_command(u32 word) {
  GpuState &g = g_gpu;
  const u8 op = (u8)(word >> 24);
  const int n = gp0_command_word_count(op);
  if (n == 0) gpu_fatal_command("GPU GP0 unknown command 0x%02X (word 0x%08X)", op, word);
  if (n < 0) {
    gp0_polyline_start(word);
    return;
  }
  g.gp0_cmd_buf[0] = word;
  g.gp0_cmd_source_addr = g.gp0_next_source_addr;
  g.gp0_words_collected = 1;
  g.gp0_words_needed = n;
  if (n == 1) {
    gp0_execute_command();
    return;
  }
  g.gp0_state = GP0_COLLECT;
}

static void collect_word(u32 word) {
  GpuState &g = g_gpu;
  // The mask keeps the index inside the buffer, provided GP0_CMD_WORDS is a power of two.
  g.gp0_cmd_buf[g.gp0_words_collected & (GP0_CMD_WORDS - 1)] = word;
  if (++g.gp0_words_collected < g.gp0_words_needed) return;
  // Idle is set before the command runs, so a state chosen by the command itself is not
  // overwritten.
  g.gp0_state = GP0_IDLE;
  gp0_execute_command();
}

void gpu_write_gp0(u32 word) {
  const s32 phase = gpu_trace_gp0_enter();
  switch (g_gpu.gp0_state) {
  case GP0_COLLECT:
    collect_word(word);
    break;
  case GP0_CPU_TO_VRAM:
    gp0_cpu_to_vram_word(word);
    break;
  case GP0_MONO_POLYLINE:
    gp0_mono_polyline_word(word);
    break;
  case GP0_SHADED_POLYLINE:
    gp0_shaded_polyline_word(word);
    break;
  default:
    start_command(word);
    break;
  }
  gpu_trace_gp0_leave(phase);
}

void gpu_write_gp0_packet(const u32 *words, u32 count, u32 addr) {
  GpuState &g = g_gpu;
  for (u32 i = 0; i < count;) {
    if (g.gp0_state == GP0_COLLECT) {
      // Words short of the command's last only join it.
      const u32 short_of_last = (u32)(g.gp0_words_needed - g.gp0_words_collected - 1);
      // With 1 of 9 words collected, at most 7 are copied here and the ninth is left for
      // gpu_write_gp0. When only the last word is missing, take is 0 and control falls through.
      const u32 take = count - i < short_of_last ? count - i : short_of_last;
      if (take > 0) {
        for (u32 k = 0; k < take; ++k)
          g.gp0_cmd_buf[(g.gp0_words_collected + (s32)k) & (GP0_CMD_WORDS - 1)] = words[i + k];
        g.gp0_words_collected += (s32)take;
        i += take;
        // i has already moved past the copied words, so i - 1 is the last of them.
        g.gp0_next_source_addr = addr + 4 * (i - 1);
        gpu_trace_gp0_gathered(take);
        continue;
      }
    }
    g.gp0_next_source_addr = addr + 4 * i;
    gpu_write_gp0(words[i]);
    ++i;
  }
}

} // extern "C"
