// Automatic screen-X cull sites: an SLTI/SLTIU or BLTZ counts when the code
// around it compares against both a screen width and a screen height. The
// decisions are cached per instruction and re-examined when the code word or
// the dirty-code generation changes.
#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/cpu/cpu.h"
#include "gpu/ws/ws_cull.h"
#include "gpu/ws/ws_cull_sites.h"

extern "C" {

#define WS_AUTO_CACHE 8192
#define WS_AUTO_WINDOW 256

typedef struct WsAutoEntry {
  u32 pc, gen, word;
  u8 valid, answer;
} WsAutoEntry;

static WsAutoEntry s_slti_cache[WS_AUTO_CACHE];
static WsAutoEntry s_bltz_cache[WS_AUTO_CACHE];

static int is_slti_any(u32 w) { return (w >> 26) == 0x0A || (w >> 26) == 0x0B; }
static int is_slti_w(u32 w) { return is_slti_any(w) && psx_ws_is_cull_w_imm(w & 0xFFFFu); }

int psx_ws_func_has_screen_cull(const u32 *words, int n) {
  int w = 0, h = 0;
  for (int i = 0; i < n && !(w && h); ++i) {
    if (!is_slti_any(words[i])) continue;
    w |= psx_ws_is_cull_w_imm(words[i] & 0xFFFFu);
    h |= ws_cull_is_h_imm(words[i] & 0xFFFFu);
  }
  return w && h;
}

int psx_ws_cull_bltz_at(const u32 *words, int n, int i) {
  if (i < 0 || i >= n || (words[i] & 0xFC1F0000u) != 0x04000000u) return 0;
  if (i + 1 < n && is_slti_w(words[i + 1])) return 1;
  if (i == 0) return 0;
  const u32 addu = words[i - 1];
  if ((addu & 0xFC00003Fu) != 0x21u || ((addu >> 11) & 31) != ((words[i] >> 21) & 31)) return 0;
  for (int j = i + 1; j <= i + 4 && j < n; ++j) {
    if ((words[j] & 0x3Fu) != 0x23u || (words[j] >> 26) != 0 || (words[j] >> 16) != (addu >> 16) || j + 1 >= n)
      continue;
    if (is_slti_w(words[j + 1]) || (j + 2 < n && is_slti_w(words[j + 2]))) return 1;
  }
  return 0;
}

// The 1 KiB of guest RAM around a; the index of a in *at (-1 outside).
static int window(u32 a, u32 *words, int *at) {
  const u32 start = a > 512 ? a - 512 : 0;
  const u32 end = (a < 0x1FFE00u ? a : 0x1FFE00u) + 512;
  int n = end > start ? (int)((end - start) / 4) : 0;
  if (n > WS_AUTO_WINDOW) n = WS_AUTO_WINDOW;
  for (int i = 0; i < n; ++i) words[i] = psx_ram_word(start + 4 * (u32)i);
  const u32 idx = (a - start) / 4;
  *at = a >= start && idx < (u32)n ? (int)idx : -1;
  return n;
}

static int decide(WsAutoEntry *cache, u32 pc, int bltz) {
  const u32 a = pc & 0x1FFFFFFFu;
  WsAutoEntry *e = &cache[(pc >> 2) & (WS_AUTO_CACHE - 1)];
  const u32 word = psx_ram_word(a);
  if (e->valid && e->pc == pc && e->gen == g_dirty_ram_code_gen && e->word == word) return e->answer;
  u32 words[WS_AUTO_WINDOW];
  int at = -1;
  const int n = window(a, words, &at);
  int answer = psx_ws_func_has_screen_cull(words, n);
  if (bltz) answer = answer && psx_ws_cull_bltz_at(words, n, at);
  *e = WsAutoEntry{pc, g_dirty_ram_code_gen, word, 1, (u8)answer};
  return answer;
}

int ws_cull_site(u32 pc) { return decide(s_slti_cache, pc, 0); }
int ws_cull_bltz_site(u32 pc) { return decide(s_bltz_cache, pc, 1); }

} // extern "C"
