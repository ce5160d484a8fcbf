// Command and status ports, parameter collection, output read-out and the
// word interface that DMA channels 0 and 1 drive.
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "devices/mdec/mdec.h"
#include "devices/mdec/mdec_state.h"

#include <string.h>

static int output_pending(void) { return g_mdec.output_pos < g_mdec.output_size; }

static int parameters_missing(void) { return g_mdec.input_count < g_mdec.expected_halfwords; }

// Unread output holds input back even when no command is running, so the DMA request for the next
// command stays low until a decode's pixels are read out.
static int can_take_word(void) { return !output_pending() && (!g_mdec.busy || parameters_missing()); }

static u32 status_word(void) {
  u32 s = 0xFFFFu;
  // The low half is the number of missing words less one, a lone half-word counting as a word: 64
  // missing half-words read as 31. 0xFFFF means none are awaited.
  if (g_mdec.busy && parameters_missing()) s = ((g_mdec.expected_halfwords - g_mdec.input_count + 1) / 2 - 1) & 0xFFFFu;
  s |= (u32)(g_mdec.current_block & 7) << 16;
  s |= (u32)(g_mdec.output_bit15 & 1) << 23;
  s |= (u32)(g_mdec.output_signed & 1) << 24;
  s |= (u32)(g_mdec.output_depth & 3) << 25;
  if (output_pending() && g_mdec.enable_dma_out) s |= 1u << 27;
  if (g_mdec.enable_dma_in && can_take_word()) s |= 1u << 28;
  if (g_mdec.busy) s |= 1u << 29;
  if (output_pending() || (g_mdec.busy && !parameters_missing())) s |= 1u << 30;
  if (!output_pending()) s |= 1u << 31;
  return s;
}

// Clears all but the two buffers, their capacities and the three tables. Without the saved copy
// the memset would lose the buffer pointers.
extern "C" void mdec_reset_record(void) {
  MdecState keep = g_mdec;
  memset(&g_mdec, 0, sizeof g_mdec);
  g_mdec.input = keep.input;
  g_mdec.input_capacity = keep.input_capacity;
  g_mdec.output = keep.output;
  g_mdec.output_capacity = keep.output_capacity;
  memcpy(g_mdec.quant_luma, keep.quant_luma, sizeof keep.quant_luma);
  memcpy(g_mdec.quant_chroma, keep.quant_chroma, sizeof keep.quant_chroma);
  memcpy(g_mdec.scale, keep.scale, sizeof keep.scale);
  g_mdec.output_depth = 3;
  g_mdec.current_block = 4;
}

static void end_command(void) {
  g_mdec.expected_halfwords = 0;
  g_mdec.input_count = 0;
  g_mdec.busy = 0;
  g_mdec.input_full = 0;
}

static void execute_command(void) {
  const u8 *bytes = (const u8 *)g_mdec.input;
  switch (g_mdec.command >> 29) {
  case 1: mdec_decode_command(); break;
  case 2:
    // Reading the half-words as bytes relies on a little-endian host. With bit 0 of the command
    // clear only 64 bytes came in, and that one table serves luma and chroma.
    memcpy(g_mdec.quant_luma, bytes, 64);
    memcpy(g_mdec.quant_chroma, (g_mdec.command & 1) ? bytes + 64 : bytes, 64);
    break;
  case 3:
    // Transposes while storing: k = 10 goes to index 2 * 8 + 1 = 17. The shift leaves -4096..4095,
    // so eight products with 16-bit values fit the transform's 32-bit sums.
    for (u32 k = 0; k < 64; ++k) g_mdec.scale[(k % 8) * 8 + k / 8] = (s16)((s16)g_mdec.input[k] >> 3);
    break;
  }
  end_command();
}

static void start_command(u32 w) {
  g_mdec.command = w;
  g_mdec.output_bit15 = (u8)((w >> 25) & 1);
  g_mdec.output_signed = (u8)((w >> 26) & 1);
  g_mdec.output_depth = (u8)((w >> 27) & 3);
  g_mdec.current_block = 4;
  g_mdec.input_count = 0;
  g_mdec.busy = 1;
  g_mdec.input_full = 0;
  switch (w >> 29) {
  // The command counts words: 0x30000020 asks for 32 words, hence 64 half-words, to be decoded at
  // depth 2.
  case 1: g_mdec.expected_halfwords = (w & 0xFFFFu) * 2; break;
  case 2: g_mdec.expected_halfwords = (w & 1) ? 64 : 32; break;
  case 3: g_mdec.expected_halfwords = 64; break;
  default: g_mdec.expected_halfwords = 0; break;
  }
  // A command without parameters, or one whose buffer cannot grow, ends here, so the next word is
  // taken as a new command.
  if (g_mdec.expected_halfwords == 0 || !mdec_grow_input(g_mdec.expected_halfwords)) end_command();
}

// Stores up to two half-words of w; a high half past the expected count is
// dropped. Runs the command once its parameters are complete.
static void append_parameter(u32 w) {
  g_mdec.input[g_mdec.input_count++] = (u16)w;
  if (parameters_missing()) g_mdec.input[g_mdec.input_count++] = (u16)(w >> 16);
  if (!parameters_missing()) execute_command();
}

extern "C" void mdec_dma_write_word(u32 word) {
  if (g_mdec.busy && parameters_missing())
    append_parameter(word);
  else
    start_command(word);
}

extern "C" u32 mdec_dma_read_word(void) {
  u32 left = g_mdec.output_size - g_mdec.output_pos;
  // A tail shorter than 4 bytes leaves the high bytes 0. An empty buffer gives 0 and counts as an
  // underflow.
  u32 take = left < 4 ? left : 4;
  u32 v = 0;
  for (u32 i = 0; i < take; ++i) v |= (u32)g_mdec.output[g_mdec.output_pos + i] << (8 * i);
  g_mdec.output_pos += take;
  g_mdec.dma_out_words++;
  if (take == 0) g_mdec.dma_read_underflows++;
  if (g_mdec.output_pos >= g_mdec.output_size) g_mdec.output_pos = g_mdec.output_size = 0;
  return v;
}

extern "C" u32 mdec_dma_read_words(u8 *destination, u32 count) {
  u32 read = 0;
  for (; read < count && g_mdec.output_pos < g_mdec.output_size; ++read)
    psx_le_put32(destination + 4 * read, mdec_dma_read_word());
  return read;
}

extern "C" u32 mdec_read(u32 P) {
  if ((P & 7) == 0) return mdec_dma_read_word();
  g_mdec.last_status = status_word();
  return g_mdec.last_status;
}

extern "C" void mdec_write(u32 P, u32 v) {
  if ((P & 7) == 0) {
    mdec_dma_write_word(v);
    return;
  }
  // The reset comes first because it also clears the enable flags: 0xE0000000 resets and leaves
  // both DMA directions on, 0x80000000 leaves both off.
  if (v & 0x80000000u) mdec_reset_record();
  g_mdec.enable_dma_in = (u8)((v >> 30) & 1);
  g_mdec.enable_dma_out = (u8)((v >> 29) & 1);
}

extern "C" u32 mdec_dma_write_ready(void) { return (u32)can_take_word(); }

extern "C" u32 mdec_dma_read_ready(void) { return (u32)output_pending(); }

extern "C" u32 mdec_dma_out_drained(void) { return (u32)(!output_pending() && !g_mdec.busy); }

extern "C" u32 mdec_dma_write_words(const u8 *source, u32 count) {
  u32 taken = 0;
  // Pending output stops the loop, so words after a decode stay with the caller. After a table
  // load the loop goes on and reads the next word as a command.
  while (taken < count && !output_pending()) {
    if (!g_mdec.busy) {
      mdec_dma_write_word(psx_le_get32(source + 4 * taken));
      ++taken;
      continue;
    }
    if (!parameters_missing()) break;
    u32 missing = (g_mdec.expected_halfwords - g_mdec.input_count + 1) / 2;
    u32 n = count - taken < missing ? count - taken : missing;
    // Whole words fit; only the last word of a run may lose its high half.
    u32 halves = 2 * n;
    if (halves > g_mdec.expected_halfwords - g_mdec.input_count)
      halves = g_mdec.expected_halfwords - g_mdec.input_count;
    // Copies a run at once, with the same result as append_parameter on a little-endian host: 64
    // half-words missing and 10 words offered store 20 half-words.
    memcpy(g_mdec.input + g_mdec.input_count, source + 4 * taken, 2 * (size_t)halves);
    g_mdec.input_count += halves;
    taken += n;
    if (!parameters_missing()) execute_command();
  }
  return taken;
}

extern "C" void mdec_debug_dma_in_start(u32) {}

extern "C" void mdec_debug_dma_out_start(u32) {}

// Words read out are counted in mdec_dma_read_word, so only the input side adds its total here. A
// decode clears the output count but not this one, which lasts until a reset.
extern "C" void mdec_debug_dma_in_end(u32, u32 total_words) { g_mdec.dma_in_words += total_words; }

extern "C" void mdec_debug_dma_out_end(u32, u32) {}
