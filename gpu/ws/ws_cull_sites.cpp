// The cull-site tables, their start-up setters and predicates.
#include "gpu/ws/ws_cull_sites.h"

#include "gpu/ws/gpu_ws_setters.h"
#include "gpu/ws/ws_cull.h"
#include "gpu/ws/ws_cull_interp.h"

extern "C" {

// Holds one table of instruction addresses per kind of cull site, together with the screen
// immediates and the two automatic switches. Setters replace a whole table at a time, and the
// predicates look a pc up in it for the interpreter hooks. Some kinds also compare the instruction
// word, so that different code at the same address does not match. Setters that change the number
// of sites or switches adjust g_ws_interp_hooks by the difference, which keeps it in step with
// what is configured here.
#define LIST(name, capacity) static WsSiteList name = {{0}, {0}, {0}, 0, capacity}
LIST(s_bias, WS_CULL_SITES);
LIST(s_slti, WS_CULL_SITES);
LIST(s_range, WS_CULL_SITES);
LIST(s_slti_lower, WS_CULL_SITES);
LIST(s_negsub, WS_CULL_SITES);
LIST(s_vxrange, WS_CULL_SITES);
LIST(s_depth, WS_CULL_SITES);
LIST(s_plane_nx, WS_CULL_SITES);
LIST(s_xclip_load, WS_CULL_SITES);
LIST(s_keep, WS_CULL_SITES);
LIST(s_angle, WS_CULL_SITES);
LIST(s_signed_x, WS_CULL_SITES);
LIST(s_backdrop, WS_BACKDROP_SITES);
#undef LIST

// These defaults apply until gpu_ws_set_cull_imms supplies a non-empty list.
static u32 s_w_imms[WS_CULL_IMMS] = {320, 321};
static int s_nw_imms = 2;
static u32 s_h_imms[WS_CULL_IMMS] = {224, 241};
static int s_nh_imms = 2;
// Kept strictly 0 or 1, since gpu_ws_set_auto_hooks subtracts them when it adjusts the hook count.
static int s_auto_cull = 0, s_auto_backdrop = 0;


void ws_site_list_set(WsSiteList *l, const u32 *addrs, const u32 *words, const s32 *results, int count) {
  // A null or empty input clears the list, and entries past cap are dropped. The cap must not
  // exceed the 64 elements of each array.
  const int n = !addrs || count <= 0 ? 0 : (count > l->cap ? l->cap : count);
  // Adds only the change, so it must run before l->n is overwritten. Going from 5 sites to 3 adds
  // -2, which unsigned wraparound turns into a subtraction.
  g_ws_interp_hooks += (u32)(n - l->n);
  for (int i = 0; i < n; ++i) {
    // Masking removes the MIPS segment bits, so 0x80012340 and 0xA0012340 are both stored as
    // 0x00012340. The lookup masks pc in the same way.
    l->addr[i] = addrs[i] & 0x1FFFFFFFu;
    l->word[i] = words ? words[i] : 0;
    l->result[i] = results && results[i] != 0;
  }
  l->n = n;
}

// The scan is linear and the first match wins. With match_word set, one address may be listed
// several times with different words.
int ws_site_list_find(const WsSiteList *l, u32 pc, int match_word, u32 insn) {
  const u32 a = pc & 0x1FFFFFFFu;
  for (int i = 0; i < l->n; ++i)
    if (l->addr[i] == a && (!match_word || l->word[i] == insn)) return i;
  return -1;
}

void gpu_ws_set_explicit_cull_sites(const u32 *bias, int nbias, const u32 *slti, int nslti,
                                    const u32 *range, int nrange) {
  ws_site_list_set(&s_bias, bias, nullptr, nullptr, nbias);
  ws_site_list_set(&s_slti, slti, nullptr, nullptr, nslti);
  ws_site_list_set(&s_range, range, nullptr, nullptr, nrange);
}

void gpu_ws_set_slti_lower_cull_sites(const u32 *a, int n) { ws_site_list_set(&s_slti_lower, a, nullptr, nullptr, n); }
void gpu_ws_set_negsub_cull_sites(const u32 *a, int n) { ws_site_list_set(&s_negsub, a, nullptr, nullptr, n); }
void gpu_ws_set_vxrange_cull_sites(const u32 *a, int n) { ws_site_list_set(&s_vxrange, a, nullptr, nullptr, n); }
void gpu_ws_set_depth_cull_sites(const u32 *a, int n) { ws_site_list_set(&s_depth, a, nullptr, nullptr, n); }
void gpu_ws_set_plane_nx_sites(const u32 *a, int n) { ws_site_list_set(&s_plane_nx, a, nullptr, nullptr, n); }
void gpu_ws_set_xclip_load_sites(const u32 *a, int n) { ws_site_list_set(&s_xclip_load, a, nullptr, nullptr, n); }
void psx_ws_set_backdrop_sites(const u32 *a, int n) { ws_site_list_set(&s_backdrop, a, nullptr, nullptr, n); }

void gpu_ws_set_cull_keep_sites(const u32 *addrs, const u32 *expected, const s32 *results, int count) {
  ws_site_list_set(&s_keep, addrs, expected, results, count);
}

void gpu_ws_set_angle_sites(const u32 *addrs, const u32 *expected, int count) {
  ws_site_list_set(&s_angle, addrs, expected, nullptr, count);
  // The statistics restart with each new table, so they do not mix counts from two sets of sites.
  ws_cull_reset_angle_stats();
}

void gpu_ws_set_signed_x_bound_sites(const u32 *addrs, const u32 *expected, int count) {
  ws_site_list_set(&s_signed_x, addrs, expected, nullptr, count);
}

int psx_ws_is_cull_bias_site(u32 pc) { return ws_site_list_find(&s_bias, pc, 0, 0) >= 0; }
int psx_ws_is_cull_slti_site(u32 pc) { return ws_site_list_find(&s_slti, pc, 0, 0) >= 0; }
int psx_ws_is_cull_range_site(u32 pc) { return ws_site_list_find(&s_range, pc, 0, 0) >= 0; }
int psx_ws_is_cull_slti_lower_site(u32 pc) { return ws_site_list_find(&s_slti_lower, pc, 0, 0) >= 0; }
int psx_ws_is_cull_negsub_site(u32 pc) { return ws_site_list_find(&s_negsub, pc, 0, 0) >= 0; }
int psx_ws_is_cull_vxrange_site(u32 pc) { return ws_site_list_find(&s_vxrange, pc, 0, 0) >= 0; }
int psx_ws_is_cull_depth_site(u32 pc) { return ws_site_list_find(&s_depth, pc, 0, 0) >= 0; }
int psx_ws_is_cull_plane_nx_site(u32 pc) { return ws_site_list_find(&s_plane_nx, pc, 0, 0) >= 0; }
int psx_ws_is_cull_xclip_load_site(u32 pc) { return ws_site_list_find(&s_xclip_load, pc, 0, 0) >= 0; }
int psx_ws_is_backdrop_site(u32 pc) { return ws_site_list_find(&s_backdrop, pc, 0, 0) >= 0; }
int psx_ws_is_signed_x_bound_site(u32 pc, u32 insn) { return ws_site_list_find(&s_signed_x, pc, 1, insn) >= 0; }

int psx_ws_cull_keep_site(u32 pc, u32 insn, int vanilla, int *out) {
  const int i = ws_site_list_find(&s_keep, pc, 1, insn);
  if (i < 0) return 0;
  // The site counts as matched even with no margin. The keep result is then the vanilla one, and
  // returning 1 still stops the caller from asking later hooks.
  if (out) *out = psx_ws_cull_keep_result(vanilla, s_keep.result[i]);
  return 1;
}

int psx_ws_angle_site(u32 pc, u32 insn, int *out) {
  if (ws_site_list_find(&s_angle, pc, 1, insn) < 0) return 0;
  // The angle comes from the instruction's own signed immediate, not from a register.
  if (out) *out = psx_ws_angle_widen((s16)insn);
  return 1;
}

static void set_imms(u32 *dst, int *n, const u32 *src, int count) {
  // Unlike the site lists, a null or empty input here leaves the present list as it is. Width and
  // height can therefore be set independently.
  if (!src || count <= 0) return;
  *n = count > WS_CULL_IMMS ? WS_CULL_IMMS : count;
  for (int i = 0; i < *n; ++i) dst[i] = src[i];
}

void gpu_ws_set_cull_imms(const u32 *w, int nw, const u32 *h, int nh) {
  set_imms(s_w_imms, &s_nw_imms, w, nw);
  set_imms(s_h_imms, &s_nh_imms, h, nh);
}

static int in_list(const u32 *list, int n, u32 v) {
  for (int i = 0; i < n; ++i)
    if (list[i] == v) return 1;
  return 0;
}

int psx_ws_is_cull_w_imm(u32 v) { return in_list(s_w_imms, s_nw_imms, v); }
int ws_cull_is_h_imm(u32 v) { return in_list(s_h_imms, s_nh_imms, v); }

// Repeating a setting leaves the hook count alone: turning auto_cull on twice adds 1 and then 0.
// The old flags enter the sum, so they are updated after it.
void gpu_ws_set_auto_hooks(int auto_cull, int auto_backdrop) {
  // Both automatic kinds are sites the interpreter must ask about.
  g_ws_interp_hooks += (u32)((auto_cull != 0) - s_auto_cull + (auto_backdrop != 0) - s_auto_backdrop);
  s_auto_cull = auto_cull != 0;
  s_auto_backdrop = auto_backdrop != 0;
}

int psx_ws_auto_cull_on(void) { return s_auto_cull; }
int psx_ws_auto_backdrop_on(void) { return s_auto_backdrop; }

} // extern "C"
