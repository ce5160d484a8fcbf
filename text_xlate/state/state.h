// The translation layer's state: the tables loaded from the translation
// files, the capture inventory and the switches. Everything lives for the
// whole process and is guarded by g_mtx; the hooks read the switches and the
// pending counters without it as a cheap first test, so those are whole
// single-byte and 32-bit values.
#pragma once

#include "core/types/types.h"

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// Terminator kinds of a translation: none, the source string's own, or the
// two-byte end code 0xFF 0xFF. A string in RAM ends with a nul (1) or the
// end code (2).
constexpr s32 XLATE_TERM_NONE = 0, XLATE_TERM_KEEP = 1, XLATE_TERM_FFFF = 2;
constexpr s32 XLATE_TERM_NUL = 1;

struct TableEntry {
  std::string text; // UTF-8, never empty
  s32 term = XLATE_TERM_KEEP;
};

struct GlyphLabel {
  u32 addr = 0;
  u32 width = 0;
  std::vector<u8> src;
  std::string text;
  u8 done = 0;
};

struct VramPatch {
  s32 x = 0, y = 0, w = 0, h = 0;
  std::vector<u16> src; // w * h pixels, row-major
  std::vector<u16> dst;
  u64 applied = 0;
};

struct MsgInplace {
  u32 ram_addr = 0;
  std::vector<u8> src;
  std::string text;
  s32 term = XLATE_TERM_KEEP;
  u8 done = 0;
};

struct NulSep {
  u32 addr = 0;
  u8 done = 0;
};

#define XLATE_CAPTURE_BYTES 96
#define XLATE_INVENTORY_MAX 60000u

struct CapturedString {
  u8 bytes[XLATE_CAPTURE_BYTES];
  u8 stored;
  u16 len;
  u32 addr;
  u32 pc;
  u32 ra;
  u32 first_frame;
  u64 count;
  s32 term;
  u8 xl;
};

extern std::mutex g_mtx;

extern std::unordered_map<u64, TableEntry> g_table;
extern std::vector<GlyphLabel> g_glyph_labels;
extern std::vector<VramPatch> g_vram_patches;
extern std::vector<MsgInplace> g_msg_inplace;
extern std::vector<NulSep> g_msg_seps;
extern std::unordered_map<u64, CapturedString> g_inv;

extern std::string g_lang;
extern std::string g_dir;
extern u8 g_capture_on;
extern u8 g_apply_armed;
extern s32 g_glyph_pending;
extern s32 g_vram_patch_n;
extern s32 g_msg_inplace_pending;
extern s32 g_msg_sep_pending;

#define XLATE_SCRATCH_RING 32u
extern u32 g_scratch_ring[XLATE_SCRATCH_RING];
extern std::atomic<u32> g_scratch_pos;
extern std::atomic<u64> g_calls;
extern std::atomic<u64> g_hits;

// The source hash every string is known by (its terminator excluded).
u64 xlate_source_hash(const u8 *bytes, size_t len);

// Whether a language code applies translation ("", "jp" and "off" don't).
bool xlate_language_applies(const std::string &lang);
