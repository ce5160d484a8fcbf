// Which cull hook replaces an interpreted instruction's result, in the order
// the sites are consulted.
#include "gpu/ws/ws_cull_interp.h"

#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/ws_cull.h"
#include "gpu/ws/ws_cull_backdrop.h"

extern "C" {

// Swaps the result of an interpreted MIPS instruction for a widened one when its pc is a known
// cull site. Each hook takes its operands from the instruction word or the caller, asks the site
// predicates in a fixed order, and lets the first match decide. The psx_ws_ helpers do the
// arithmetic, and with no match the ordinary result is returned. The backdrop hook also writes
// shared globals.
static u32 rs_of(const u32 *gpr, u32 w) { return gpr[(w >> 21) & 31]; }
static s32 imm_of(u32 w) { return (s16)w; }

u32 ws_interp_addi(u32 pc, u32 w, u32 vanilla) {
  int r;
  // A match drops the register operand: r is the widened immediate alone, not a sum.
  if (psx_ws_angle_site(pc, w, &r)) return (u32)r;
  return psx_ws_is_cull_bias_site(pc) ? vanilla + (u32)psx_ws_activation_margin() : vanilla;
}

// The keep site, or (for SLTI) the aspect-cone site before it.
static int keep_or_cone(const u32 *gpr, u32 pc, u32 w, int vanilla, int cone, int *out) {
  return (cone && psx_ws_aspect_cone_site(gpr, pc, w, vanilla, out)) || psx_ws_cull_keep_site(pc, w, vanilla, out);
}

u32 ws_interp_slti(const u32 *gpr, u32 pc, u32 w) {
  const s32 x = (s32)rs_of(gpr, w), imm = imm_of(w);
  int r;
  if (keep_or_cone(gpr, pc, w, x < imm, 1, &r)) return (u32)r;
  if (psx_ws_is_cull_depth_site(pc)) return x < psx_ws_depth_bound(imm);
  if (psx_ws_is_cull_slti_lower_site(pc)) return (u32)psx_ws_cull_slti_lower(x, w);
  // A listed site needs no further test. An automatic one needs the switch on, an immediate from
  // the width list and ws_cull_site's agreement.
  if (psx_ws_is_cull_slti_site(pc) || (psx_ws_auto_cull_on() && psx_ws_is_cull_w_imm(w & 0xFFFFu) && ws_cull_site(pc)))
    return (u32)psx_ws_cull_slti(x, imm);
  return x < imm;
}

u32 ws_interp_sltiu(const u32 *gpr, u32 pc, u32 w) {
  // SLTIU sign-extends its immediate and then compares unsigned, so 0xFFFF becomes 0xFFFFFFFF.
  const u32 x = rs_of(gpr, w), imm = (u32)imm_of(w);
  int r;
  if (keep_or_cone(gpr, pc, w, x < imm, 0, &r)) return (u32)r;
  if (psx_ws_is_cull_depth_site(pc)) return x < (u32)psx_ws_depth_bound((s32)imm);
  if (psx_ws_is_cull_vxrange_site(pc)) return (u32)psx_ws_cull_vxrange((s32)x, w);
  // Only the bound grows here, by two margins, because x is not shifted. A bias site's ADDI
  // supplies the missing shift of one margin: with margin 53 and bound 320, the pair accepts -53
  // to 372.
  if (psx_ws_is_cull_range_site(pc)) return x < imm + 2u * (u32)psx_ws_activation_margin();
  if (psx_ws_auto_cull_on() && psx_ws_is_cull_w_imm(w & 0xFFFFu) && ws_cull_site(pc))
    return (u32)psx_ws_cull_sltiu((s32)x, (s32)imm);
  return x < imm;
}

u32 ws_interp_slt(const u32 *gpr, u32 pc, u32 w, u32 vanilla) {
  int r;
  // Function code 0x2A is SLT; SLTU skips the cone test and can match only a keep site.
  return keep_or_cone(gpr, pc, w, (int)vanilla, (w & 0x3Fu) == 0x2Au, &r) ? (u32)r : vanilla;
}

u32 ws_interp_negsub(u32 pc, u32 vanilla) {
  const int m = psx_ws_x_margin();
  return m > 0 && psx_ws_is_cull_negsub_site(pc) ? vanilla - (u32)m : vanilla;
}

u32 ws_interp_lui(u32 pc, u32 w) {
  const u32 v = (w & 0xFFFFu) << 16;
  return psx_ws_is_signed_x_bound_site(pc, w) ? (u32)psx_ws_player_x_bound((s32)v) : v;
}

u32 ws_interp_lw(u32 pc, u32 loaded) {
  if (psx_ws_is_cull_plane_nx_site(pc)) return (u32)psx_ws_plane_nx((s32)loaded);
  if (psx_ws_is_cull_xclip_load_site(pc)) return (u32)psx_ws_xclip_bound((s32)loaded);
  return loaded;
}

int ws_interp_bltz(u32 pc, s32 x, int vanilla) {
  return psx_ws_auto_cull_on() && ws_cull_bltz_site(pc) ? psx_ws_cull_bltz(x) : vanilla;
}

u32 ws_interp_sh(u32 pc, u32 value) {
  return psx_ws_is_backdrop_site(pc) ? (u32)psx_ws_backdrop_x((s32)value) & 0xFFFFu : value & 0xFFFFu;
}

u32 ws_interp_backdrop(const InterpBackdropHit *hit) {
  g_ws_bd_from_interp = 1;
  const s32 result = psx_ws_backdrop_value((s32)hit->input, hit->kind == 2, hit->magnitude);
  psx_ws_backdrop_ring_note(hit->pc, hit->kind, hit->magnitude, (s32)hit->input, result, hit->ext, hit->cam,
                            hit->cnt, hit->s4, hit->s0);
  // With ext outside 1 to 256 the previous lo and hi stay in force.
  if (hit->ext >= 1 && hit->ext <= 256) {
    g_ws_backdrop_lo = hit->s4;
    g_ws_backdrop_hi = hit->s4 + 0x400u + hit->row_word;
  }
  return (u32)result;
}

} // extern "C"
