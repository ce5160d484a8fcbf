/*
 * Defines the shared tables, switches and counters of the translation layer, and the hash that
 * links a string to its table entry. Until tables are loaded, nothing is armed and no items are
 * pending.
 */
#include "text_xlate/state/state.h"

std::mutex g_mtx;

std::unordered_map<u64, TableEntry> g_table = [] {
  std::unordered_map<u64, TableEntry> table;
  table.max_load_factor(1.0f);
  return table;
}();
std::vector<GlyphLabel> g_glyph_labels;
std::vector<VramPatch> g_vram_patches;
std::vector<MsgInplace> g_msg_inplace;
std::vector<NulSep> g_msg_seps;
std::unordered_map<u64, CapturedString> g_inv;

std::string g_lang = "en";
std::string g_dir;
u8 g_capture_on = 0;
u8 g_apply_armed = 0;
s32 g_glyph_pending = 0;
s32 g_vram_patch_n = 0;
s32 g_msg_inplace_pending = 0;
s32 g_msg_sep_pending = 0;

u32 g_scratch_ring[XLATE_SCRATCH_RING] = {};
std::atomic<u32> g_scratch_pos{0};
std::atomic<u64> g_calls{0};
std::atomic<u64> g_hits{0};

// Xors in a byte, then multiplies, as FNV-1a does, wrapping at 64 bits. Table keys and lookups
// must use this same function to match; zero length gives the start value.
u64 xlate_source_hash(const u8 *bytes, size_t len) {
  u64 h = 0x14650FB0739D0383ull;
  for (size_t i = 0; i < len; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
  return h;
}

bool xlate_language_applies(const std::string &lang) { return !lang.empty() && lang != "jp" && lang != "off"; }
