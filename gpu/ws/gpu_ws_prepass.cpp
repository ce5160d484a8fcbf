// The linked-list prepass of the automatic UI squash.
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_prepass.h"

#include "core/bus/bus.h"
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_state.h"

#include <new>

extern "C" {

// Scans a DMA linked list for small textured elements before it is drawn and gives neighbouring
// ones a common anchor. The walk at the end splits nodes into commands, filters them into one
// shared table, keeps the bucket with the highest rank and groups what is left. The table then
// serves lookups by packet address until the next scan or clear. A link of LIST_END finishes the
// walk, and the node limit stops a list that loops.
enum : u32 { LIST_END = 0xFFFFFFu, LIST_NODE_LIMIT = 0x40001u };

WsUiCandidate ws_ui_prepass[WS_UI_CANDIDATES];
int ws_ui_prepass_count = 0;
u16 ws_ui_prepass_rank = 0xFFFF;
int ws_auto_ui_dense = 0;
u64 ws_auto_ui_candidate_count = 0, ws_auto_ui_transform_count = 0;

// The running candidate and transform totals are kept; only gpu_ws_set_auto_ui_squash resets them
// here.
void ws_ui_prepass_clear(void) {
  ws_ui_prepass_count = 0;
  ws_ui_prepass_rank = 0xFFFF;
  ws_auto_ui_dense = 0;
}

// The result points into the shared table, so the next prepass may overwrite it.
const WsUiCandidate *ws_ui_prepass_find(u32 packet) {
  for (int i = 0; i < ws_ui_prepass_count; ++i)
    if (ws_ui_prepass[i].packet == packet) return &ws_ui_prepass[i];
  return nullptr;
}

static int find_root(int *parent, int i) {
  int r = i;
  while (parent[r] != r) r = parent[r];
  // Points every entry on the path straight at the root, which shortens later searches.
  while (parent[i] != r) {
    const int next = parent[i];
    parent[i] = r;
    i = next;
  }
  return r;
}

static int anchor_for(int left, int right, int W) {
  // Six times the centre, so the thirds are compared without division. At W = 320, a box from 20
  // to 60 gives 240, below 640, and anchors at 0; one from 150 to 170 gives 960 and anchors at
  // 160.
  const int c6 = 3 * (left + right);
  return c6 < 2 * W ? 0 : (c6 <= 4 * W ? W >> 1 : W);
}

void ws_ui_group_assign(UiCandidateBox *boxes, size_t n, int W, int dense) {
  if (!boxes || n == 0 || W <= 0) return;
  if (dense) {
    for (size_t i = 0; i < n; ++i) boxes[i].anchor = W >> 1;
    return;
  }
  int *parent = new (std::nothrow) int[n];
  if (!parent) {
    // Without memory for the groups, each box is anchored by its own position.
    for (size_t i = 0; i < n; ++i)
      boxes[i].anchor = anchor_for(boxes[i].left, boxes[i].left + boxes[i].width, W);
    return;
  }
  for (size_t i = 0; i < n; ++i) parent[i] = (int)i;
  for (size_t j = 0; j < n; ++j) {
    for (size_t l = j + 1; l < n; ++l) {
      if (boxes[j].hash != boxes[l].hash) continue;
      const s64 jl = boxes[j].left, jr = jl + boxes[j].width;
      const s64 ll = boxes[l].left, lr = ll + boxes[l].width;
      // Overlapping or touching boxes have gap 0. Sums are 64-bit so that left + width cannot
      // overflow here.
      const s64 gap = ll > jr ? ll - jr : (jl > lr ? jl - lr : 0);
      if (gap > 24) continue;
      // Groups chain: two boxes far apart still share an anchor when boxes between them bridge the
      // distance.
      parent[find_root(parent, (int)l)] = find_root(parent, (int)j);
    }
  }
  // The whole group's extent decides the anchor. At W = 320, a box from 70 to 200 alone anchors at
  // 160, but joined to one from 10 to 50 the extent is 10 to 200 and both anchor at 0.
  for (size_t i = 0; i < n; ++i) {
    const int root = find_root(parent, (int)i);
    int left = boxes[i].left, right = boxes[i].left + boxes[i].width;
    for (size_t k = 0; k < n; ++k) {
      if (find_root(parent, (int)k) != root) continue;
      if (boxes[k].left < left) left = boxes[k].left;
      if (boxes[k].left + boxes[k].width > right) right = boxes[k].left + boxes[k].width;
    }
    boxes[i].anchor = anchor_for(left, right, W);
  }
  delete[] parent;
}

// The words of one command, read through the DMA address resolution.
static void read_command(u32 first, int count, u32 *out) {
  for (int i = 0; i < count; ++i)
    out[i] = psx_read_word(psx_mod_gpu_dma_resolve_address(first + 4u * (u32)i));
}

// A candidate box from the command's words; 0 when it is not a small textured element.
static int classify(const u32 *w, int *x0, int *y0, int *x1, int *y1, u32 *tpage_bits) {
  const u32 op = w[0] >> 24;
  // Matches textured quads only, 0x2C-0x2F flat and 0x3C-0x3F shaded.
  if ((w[0] & 0xEC000000u) == 0x2C000000u) {
    // A shaded vertex has an extra colour word. This also moves the texture page, which sits
    // beside the second vertex's texture coordinates, from word 4 to word 5.
    const int shaded = (op & 0x10) != 0, stride = shaded ? 3 : 2;
    int xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
      xs[i] = gpu_vertex_x(w[1 + i * stride]);
      ys[i] = gpu_vertex_y(w[1 + i * stride]);
    }
    if (!ws_axis_aligned_quad(xs, ys)) return 0;
    *x0 = *x1 = xs[0];
    *y0 = *y1 = ys[0];
    for (int i = 1; i < 4; ++i) {
      if (xs[i] < *x0) *x0 = xs[i];
      if (xs[i] > *x1) *x1 = xs[i];
      if (ys[i] < *y0) *y0 = ys[i];
      if (ys[i] > *y1) *y1 = ys[i];
    }
    *tpage_bits = ((w[shaded ? 5 : 4] >> 16) & 0x1FFu) << 11;
    return 1;
  }
  int width = 0, height = 0;
  if (op >= 0x64 && op <= 0x67) {
    width = (int)(w[3] & 0x3FFu);
    height = (int)((w[3] >> 16) & 0x1FFu);
  } else if (op >= 0x74 && op <= 0x77) {
    width = height = 8;
  } else if (op >= 0x7C && op <= 0x7F) {
    width = height = 16;
  }
  // Also rejects all commands not matched above, since their size stayed 0.
  if (width == 0 || height == 0) return 0;
  *x0 = gpu_vertex_x(w[1]);
  *y0 = gpu_vertex_y(w[1]);
  *x1 = *x0 + width;
  *y1 = *y0 + height;
  *tpage_bits = 0;
  return 1;
}

static void examine_command(const u32 *w, u32 first, u16 rank, int b, int W, int H) {
  int x0, y0, x1, y1;
  u32 t;
  if (!classify(w, &x0, &y0, &x1, &y1, &t)) return;
  // Something that covers the whole screen is a backdrop or fade rather than a HUD element.
  if (x0 <= b && x1 >= b + W && y0 <= 0 && y1 >= H) return;
  // Both limits must be exceeded: on 320 x 240, a 200 x 20 bar stays and a 200 x 70 panel is
  // dropped.
  if (x1 - x0 > W / 2 && y1 - y0 > H / 4) return;
  const s16 cy = (s16)(y0 + (s16)(y1 - y0) / 2);
  // The multiply and shift divide by 3 and the mask drops the low three bits, giving bands of 24
  // lines: centres 96 to 119 all yield 32. Negative centres use band 0.
  const u32 yb = cy >= 0 ? (((u32)cy * 0xAAABu) >> 17) & 0xF8u : 0;
  const u32 clut = w[2] >> 16, k = (w[0] >> 24) >= 0x60 ? 2 : 1;
  u32 hash = t ^ yb ^ (clut * 0x9E3779B1u) ^ k;
  // There is no bounds test here; examine_node checks for room before each command.
  WsUiCandidate &c = ws_ui_prepass[ws_ui_prepass_count++];
  c = WsUiCandidate{hash ? hash : 1, x0 - b, x1 - x0, 0, first & 0x1FFFFCu, rank};
}

// The commands of one node of n words after its header at `node`.
static void examine_node(u32 node, u32 n, u16 rank, int b, int W, int H) {
  u32 d = 0;
  while (d < n && ws_ui_prepass_count < WS_UI_CANDIDATES) {
    const u32 first = psx_mod_gpu_dma_resolve_address(node + 4u * (1 + d));
    const u32 word = psx_read_word(first);
    const int c = gp0_command_word_count((u8)(word >> 24));
    // Ends the node when a command has no usable length or runs past the node's end, and at image
    // uploads, whose following words are pixels rather than commands.
    if (c <= 0 || c > GP0_CMD_WORDS || (word >> 29) == 5 || d + (u32)c > n) return;
    u32 words[GP0_CMD_WORDS];
    read_command(first, c, words);
    examine_command(words, first, rank, b, W, H);
    d += (u32)c;
  }
}

// Keeps the candidates of the largest rank, then anchors them in groups.
static void keep_last_bucket(int b, int W) {
  u16 top = 0;
  for (int i = 0; i < ws_ui_prepass_count; ++i)
    if (ws_ui_prepass[i].rank > top) top = ws_ui_prepass[i].rank;
  int kept = 0;
  // Compacts in place and keeps list order; kept never overtakes i, so no unread entry is
  // overwritten.
  for (int i = 0; i < ws_ui_prepass_count; ++i)
    if (ws_ui_prepass[i].rank == top) ws_ui_prepass[kept++] = ws_ui_prepass[i];
  ws_ui_prepass_count = kept;
  ws_ui_prepass_rank = top;
  ws_auto_ui_dense = kept >= 32 && !g_ws.ws_gte_game_mode_cfg;
  // Static to keep 2048 boxes off the stack, so this function must not run twice at once.
  static UiCandidateBox boxes[WS_UI_CANDIDATES];
  for (int i = 0; i < kept; ++i)
    boxes[i] = UiCandidateBox{ws_ui_prepass[i].hash, ws_ui_prepass[i].left,
                              ws_ui_prepass[i].width, 0};
  ws_ui_group_assign(boxes, (size_t)kept, W, ws_auto_ui_dense);
  // Grouping worked relative to the viewport base; adding b makes the anchors absolute.
  for (int i = 0; i < kept; ++i) ws_ui_prepass[i].anchor = b + boxes[i].anchor;
}

void gpu_ws_prepass_linked_list(u32 start) {
  ws_ui_prepass_clear();
  if (!g_ws.ws_auto_ui_squash || !ws_squash_active()) return;
  const int b = gpu_ws_netplay_local_viewport_base_x(), W = ws_disp_w();
  const int H = ws_disp_h() != 0 ? ws_disp_h() : 240;
  // Each empty node opens a new bucket. The first one wraps the rank from 0xFFFF to 0, and nodes
  // with commands before it are skipped.
  u16 rank = 0xFFFF;
  u32 addr = psx_mod_gpu_dma_resolve_address(start);
  for (u32 nodes = 1;; ++nodes) {
    if (nodes > LIST_NODE_LIMIT) {
      // Drops what was collected, as the list did not end; rank and dense flag are still in their
      // cleared state.
      ws_ui_prepass_count = 0;
      return;
    }
    const u32 header = psx_read_word(addr);
    const u32 n = header >> 24;
    if (n == 0)
      rank = (u16)(rank + 1);
    else if (rank != 0xFFFF)
      examine_node(addr, n, rank, b, W, H);
    const u32 next = header & LIST_END;
    if (next == LIST_END) break;
    addr = psx_mod_gpu_dma_resolve_address(next);
  }
  if (ws_ui_prepass_count > 0) keep_last_bucket(b, W);
}

} // extern "C"
