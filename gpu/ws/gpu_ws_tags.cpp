// Sprite tags: packets the game's own sprite routine marked with an anchor X,
// looked up again when the packet reaches the GP0 port.
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"
#include "core/cpu/cpu.h"
#include "gpu/ws/gpu_ws_draw.h"
#include "gpu/ws/gpu_ws_state.h"

extern "C" {

enum { TAG_SLOTS = 4096, TAG_PROBES = 8 };

typedef struct WsTag {
  u32 addr, frame;
  s32 tag;
} WsTag;

static WsTag ws_tags[TAG_SLOTS];

static u32 slot(u32 addr, int i) { return ((addr >> 2) + (u32)i) & (TAG_SLOTS - 1); }

void psx_ws_sprite_tag(CPUState *cpu) {
  if (g_ws.ws_mode == 0 || ws_anchor_addr == 0 || !cpu || !cpu->read_word) return;
  const u32 addr = cpu->gpr[4] & 0x1FFFFCu;
  if (addr == 0) return;
  const s32 tag = (s16)(cpu->read_word(ws_anchor_addr) & 0xFFFFu);
  const u32 now = ws_now();
  WsTag *pick = nullptr;
  for (int i = 0; i < TAG_PROBES && !pick; ++i) {
    WsTag &e = ws_tags[slot(addr, i)];
    if (e.addr == addr || e.addr == 0) pick = &e;
  }
  for (int i = TAG_PROBES - 1; i >= 1 && !pick; --i) {
    WsTag &e = ws_tags[slot(addr, i)];
    if (now - e.frame >= 3) pick = &e;
  }
  if (!pick) pick = &ws_tags[slot(addr, 0)];
  *pick = WsTag{addr, now, tag};
  g_ws.ws_last_tag_stamp = now;
}

static const WsTag *find(u32 key) {
  const u32 now = ws_now();
  for (int i = 0; i < TAG_PROBES; ++i) {
    const WsTag &e = ws_tags[slot(key, i)];
    if (e.addr == key && now - e.frame <= 2) return &e;
  }
  return nullptr;
}

// The node header in front of the command first, then the command itself.
static const WsTag *current_tag(void) {
  const u32 s = g_gpu.gp0_cmd_source_addr;
  if (g_ws.ws_mode == 0 || s == 0xFFFFFFFFu) return nullptr;
  const WsTag *t = find((s - 4) & 0x1FFFFCu);
  return t ? t : find(s & 0x1FFFFCu);
}

int psx_ws_prim_is_tagged(void) { return current_tag() != nullptr; }

int ws_tagged_anchor(int *anchor) {
  if (!ws_squash_active()) return 0;
  const WsTag *t = current_tag();
  if (!t) return 0;
  *anchor = t->tag;
  return 1;
}

} // extern "C"
