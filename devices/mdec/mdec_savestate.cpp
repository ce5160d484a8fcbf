// The MDEC savestate section, version 1: a 340-byte fixed part, then the
// collected parameter half-words and the whole output buffer.
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/cpu/cycles.h"
#include "devices/mdec/mdec.h"
#include "devices/mdec/mdec_state.h"

#include <string.h>

#define MDEC_SNAPSHOT_VERSION 1u
#define MDEC_SNAPSHOT_FIXED 340u
#define MDEC_MAX_INPUT_HALFWORDS 0x400000u
#define MDEC_MAX_OUTPUT_BYTES 0x800000u
#define MDEC_MAX_AGE (1ull << 40)
// The age written while no colour decode has run: kept as "never" on load,
// so a restored machine does not look as if a movie had just played.
#define MDEC_AGE_NEVER (~0ull)

static u64 snapshot_size(void) { return (u64)MDEC_SNAPSHOT_FIXED + 2ull * g_mdec.input_count + g_mdec.output_size; }

extern "C" u32 mdec_snapshot_bytes(void) {
  u64 n = snapshot_size();
  return n > 0xFFFFFFFFu ? 0 : (u32)n;
}

static void put16(u8 *p, u16 v) {
  p[0] = (u8)v;
  p[1] = (u8)(v >> 8);
}

static u16 get16(const u8 *p) { return (u16)(p[0] | p[1] << 8); }

// The fields from `command` to `scale`, in section order.
static u32 MdecState::*const s_words_at_4[] = {&MdecState::command, &MdecState::expected_halfwords,
                                               &MdecState::last_status};
static u32 MdecState::*const s_words_at_16[] = {&MdecState::decode_macroblocks, &MdecState::decode_blocks,
                                                &MdecState::decode_stop_reason, &MdecState::decode_input_pos,
                                                &MdecState::decode_input_end,   &MdecState::dma_in_words,
                                                &MdecState::dma_out_words,      &MdecState::dma_read_underflows};
static u8 MdecState::*const s_flags_at_60[] = {
    &MdecState::output_bit15, &MdecState::output_signed, &MdecState::output_depth,  &MdecState::current_block,
    &MdecState::busy,         &MdecState::input_full,    &MdecState::enable_dma_in, &MdecState::enable_dma_out};

extern "C" void mdec_snapshot_write(u8 *b) {
  if (!b || snapshot_size() > 0xFFFFFFFFu) return;
  memset(b, 0, MDEC_SNAPSHOT_FIXED);
  psx_le_put32(b, MDEC_SNAPSHOT_VERSION);
  for (u32 i = 0; i < 3; ++i) psx_le_put32(b + 4 + 4 * i, g_mdec.*s_words_at_4[i]);
  for (u32 i = 0; i < 8; ++i) psx_le_put32(b + 16 + 4 * i, g_mdec.*s_words_at_16[i]);
  psx_le_put32(b + 48, g_mdec.output_pos);
  for (u32 i = 0; i < 8; ++i) b[60 + i] = g_mdec.*s_flags_at_60[i];
  memcpy(b + 68, g_mdec.quant_luma, 64);
  memcpy(b + 132, g_mdec.quant_chroma, 64);
  for (u32 i = 0; i < 64; ++i) put16(b + 196 + 2 * i, (u16)g_mdec.scale[i]);
  psx_le_put32(b + 324, g_mdec.input_count);
  psx_le_put32(b + 328, g_mdec.output_size);
  const u64 age = mdec_last_color_decode_cycle == MDEC_NEVER_DECODED ? MDEC_AGE_NEVER
                  : psx_cycle_count < mdec_last_color_decode_cycle  ? 1000
                                                                    : psx_cycle_count - mdec_last_color_decode_cycle;
  psx_le_put32(b + 332, (u32)age);
  psx_le_put32(b + 336, (u32)(age >> 32));
  u8 *tail = b + MDEC_SNAPSHOT_FIXED;
  for (u32 i = 0; i < g_mdec.input_count; ++i) put16(tail + 2 * i, g_mdec.input[i]);
  if (g_mdec.output_size) memcpy(tail + 2 * (size_t)g_mdec.input_count, g_mdec.output, g_mdec.output_size);
}

// Reads the fixed part over `m` (a copy of the live record) and checks the
// sizes; 0 when the section must be refused.
static int read_fixed(const u8 *b, u32 length, MdecState *m) {
  for (u32 i = 0; i < 3; ++i) m->*s_words_at_4[i] = psx_le_get32(b + 4 + 4 * i);
  for (u32 i = 0; i < 8; ++i) m->*s_words_at_16[i] = psx_le_get32(b + 16 + 4 * i);
  m->output_pos = psx_le_get32(b + 48);
  for (u32 i = 0; i < 8; ++i) m->*s_flags_at_60[i] = b[60 + i];
  memcpy(m->quant_luma, b + 68, 64);
  memcpy(m->quant_chroma, b + 132, 64);
  for (u32 i = 0; i < 64; ++i) m->scale[i] = (s16)get16(b + 196 + 2 * i);
  m->input_count = psx_le_get32(b + 324);
  m->output_size = psx_le_get32(b + 328);

  // Parameters are appended up to expected_halfwords, so no command may
  // expect more than the input buffer is made to hold.
  if (m->expected_halfwords > MDEC_MAX_COMMAND_HALFWORDS) return 0;
  if (m->input_count > MDEC_MAX_INPUT_HALFWORDS) return 0;
  if (m->output_size > MDEC_MAX_OUTPUT_BYTES || m->output_size < m->output_pos) return 0;
  return (u64)length >= (u64)MDEC_SNAPSHOT_FIXED + 2ull * m->input_count + m->output_size;
}

extern "C" int mdec_snapshot_read(const u8 *b, u32 length) {
  if (!b || length < MDEC_SNAPSHOT_FIXED || psx_le_get32(b) != MDEC_SNAPSHOT_VERSION) return 0;
  MdecState m = g_mdec;
  if (!read_fixed(b, length, &m)) return 0;
  const u32 need_input = m.input_count > m.expected_halfwords ? m.input_count : m.expected_halfwords;
  // Growing only adds capacity, so a refusal here still changes nothing.
  if (!mdec_grow_input(need_input ? need_input : 1) || !mdec_grow_output(m.output_size ? m.output_size : 1)) return 0;

  m.input = g_mdec.input;
  m.input_capacity = g_mdec.input_capacity;
  m.output = g_mdec.output;
  m.output_capacity = g_mdec.output_capacity;
  const u8 *tail = b + MDEC_SNAPSHOT_FIXED;
  for (u32 i = 0; i < m.input_count; ++i) m.input[i] = get16(tail + 2 * i);
  if (m.output_size) memcpy(m.output, tail + 2 * (size_t)m.input_count, m.output_size);
  g_mdec = m;

  u64 age = (u64)psx_le_get32(b + 332) | (u64)psx_le_get32(b + 336) << 32;
  if (age == MDEC_AGE_NEVER) {
    mdec_last_color_decode_cycle = MDEC_NEVER_DECODED;
    return 1;
  }
  if (age > MDEC_MAX_AGE) age = MDEC_MAX_AGE;
  mdec_last_color_decode_cycle = psx_cycle_count >= age ? psx_cycle_count - age : 0;
  return 1;
}
