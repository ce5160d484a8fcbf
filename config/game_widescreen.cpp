// [widescreen] switches and sites, and its [widescreen.bg2d],
// [widescreen.backdrop] and [widescreen.dome] sub-tables.
#include "config/config.h"
#include "config/game_addresses.h"
#include "config/game_tables.h"
#include "config/toml/toml.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

using namespace VantrelixV4::toml_fields;

namespace VantrelixV4 {

namespace {

// Copies the [widescreen] table and its bg2d, backdrop and dome sub-tables from the parsed
// game.toml into GameConfig, checking values on the way. read_widescreen takes the switches,
// addresses and signed-bound sites of the table itself, and read_widescreen_2d takes the
// sub-tables through sub_table. Both hand ctx to the address checks and use its file name in
// messages. A broken rule throws, and what was written to cfg before that stays there, so cfg is
// only partly filled after an exception.
[[noreturn]] void fail(const GameTomlContext &ctx, const char *what) {
  throw std::runtime_error(fmt::format("{}: [widescreen] {}", ctx.file, what));
}

// Each entry pairs an instruction address with the word expected there. An entry is appended only
// after all its checks have passed.
void read_signed_x_bounds(GameConfig &cfg, const toml::value &w, const GameTomlContext &ctx) {
  if (!has(w, "signed_x_bound")) return;
  std::set<uint32_t> seen;
  for (const toml::value &entry : get_array(w, "signed_x_bound")) {
    WidescreenSignedBoundSite s;
    s.address = get_hex(entry, "address", "widescreen.signed_x_bound.address");
    s.expected = get_hex(entry, "expected", "widescreen.signed_x_bound.expected");
    // The top six bits of a MIPS word are its opcode, and 0x0F is LUI: 0x3C020001 >> 26 gives
    // 0x0F.
    if ((s.expected >> 26) != 0x0Fu)
      throw std::runtime_error(
          fmt::format("{}: [[widescreen.signed_x_bound]] expected must be LUI", ctx.file));
    check_code_address(ctx, "widescreen.signed_x_bound.address", s.address);
    // The mask drops the segment bits, so 0x80012340 and 0xA0012340 count as the same site. The
    // stored address keeps its segment.
    if (!seen.insert(s.address & 0x1FFFFFFFu).second)
      throw std::runtime_error(fmt::format(
          "{}: duplicate [[widescreen.signed_x_bound]] address 0x{:08X}", ctx.file, s.address));
    cfg.signed_x_bound_sites.push_back(s);
  }
}

// Null when either [widescreen] or the named sub-table is absent. The pointer refers into root and
// is valid only as long as root is.
const toml::value *sub_table(const toml::value &root, const char *name) {
  if (!has(root, "widescreen")) return nullptr;
  const toml::value &w = toml::find(root, "widescreen");
  return has(w, name) ? &toml::find(w, name) : nullptr;
}

// A positive 32-bit count of [widescreen.bg2d].
uint32_t bg2d_count(const toml::value *t, const char *key, uint32_t fallback) {
  // A missing table is treated like a missing key, so callers can pass sub_table's result on
  // without testing it.
  if (!t || !has(*t, key)) return fallback;
  const int64_t v = get_int(*t, key);
  // The upper limit makes the cast below lossless. Refusing 0 also matters for ring_cols, because
  // 0 would pass the power-of-two test.
  if (v < 1 || v > 0xFFFFFFFFll)
    throw std::runtime_error(fmt::format("widescreen.bg2d.{} must be a positive 32-bit integer", key));
  return static_cast<uint32_t>(v);
}

// An address of [widescreen.bg2d]: an instruction site or a place in RAM.
uint32_t bg2d_address(const toml::value *t, const char *key, uint32_t fallback, const GameTomlContext &ctx,
                      bool code) {
  // The fallback is returned unchecked, so the 0 of an unset site never reaches the address
  // checks.
  if (!t || !has(*t, key)) return fallback;
  const std::string field = fmt::format("widescreen.bg2d.{}", key);
  const uint32_t a = get_hex(*t, key, field);
  if (code)
    check_code_address(ctx, field, a);
  else
    check_ram_address(ctx, field, a);
  return a;
}

} // namespace

// Without a [widescreen] table cfg is left as it was. With one, each absent switch is set to the
// default given here, and native_wide and offer default to true.
void read_widescreen(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx) {
  if (!has(root, "widescreen")) return;
  const toml::value &w = toml::find(root, "widescreen");

  append_hex_list(w, "sprite_tag_funcs", "widescreen.sprite_tag_funcs", cfg.sprite_tag_funcs);
  cfg.sprite_anchor_addr = opt_hex(w, "sprite_anchor_addr", "widescreen.sprite_anchor_addr", 0);
  // An explicit address of 0 counts as missing here, just like an absent key.
  if (cfg.sprite_anchor_addr == 0 && !cfg.sprite_tag_funcs.empty())
    fail(ctx, "sprite_tag_funcs requires sprite_anchor_addr");
  check_code_addresses(ctx, "widescreen.sprite_tag_funcs", cfg.sprite_tag_funcs);
  // Tests for the key and not the value, so the default 0 of an absent key is not checked as a RAM
  // address.
  if (has(w, "sprite_anchor_addr")) check_ram_address(ctx, "widescreen.sprite_anchor_addr", cfg.sprite_anchor_addr);
  cfg.hud_sprt_squash = opt_bool(w, "hud_sprt_squash", false);
  cfg.auto_ui_squash = opt_bool(w, "auto_ui_squash", false);
  cfg.full_2d = opt_bool(w, "full_2d", false);
  cfg.gte_game_mode = opt_bool(w, "gte_game_mode", false);
  cfg.precise_nclip = opt_bool(w, "precise_nclip", false);

  // Differs when exactly one of the two keys is present; both or neither is accepted.
  if (has(w, "gameplay_state_addr") != has(w, "gameplay_state_values"))
    fail(ctx, "gameplay_state_addr and gameplay_state_values must be set together");
  if (has(w, "gameplay_state_addr")) {
    cfg.gameplay_state_addr = get_hex(w, "gameplay_state_addr", "widescreen.gameplay_state_addr");
    append_hex_list(w, "gameplay_state_values", "widescreen.gameplay_state_values",
                    cfg.gameplay_state_values);
    // The key can be present with an empty array, which the pairing test above does not catch.
    if (cfg.gameplay_state_values.empty()) fail(ctx, "gameplay_state_values must not be empty");
    check_ram_address(ctx, "widescreen.gameplay_state_addr", cfg.gameplay_state_addr);
  }

  cfg.native_wide = opt_bool(w, "native_wide", true);
  cfg.nw_hud_corners = opt_bool(w, "nw_hud_corners", false);
  if (has(w, "nw_left_hud_packet_lo") != has(w, "nw_left_hud_packet_hi"))
    fail(ctx, "nw_left_hud_packet_lo and nw_left_hud_packet_hi must be set together");
  if (has(w, "nw_left_hud_packet_lo")) {
    cfg.nw_left_hud_packet_lo = get_hex(w, "nw_left_hud_packet_lo", "widescreen.nw_left_hud_packet_lo");
    cfg.nw_left_hud_packet_hi = get_hex(w, "nw_left_hud_packet_hi", "widescreen.nw_left_hud_packet_hi");
    // Equal bounds are refused as empty, so lo must be strictly below hi.
    if (cfg.nw_left_hud_packet_lo >= cfg.nw_left_hud_packet_hi)
      fail(ctx, "nw_left_hud_packet range is empty or reversed");
    check_ram_address(ctx, "widescreen.nw_left_hud_packet_lo", cfg.nw_left_hud_packet_lo);
    check_ram_address(ctx, "widescreen.nw_left_hud_packet_hi", cfg.nw_left_hud_packet_hi, true);
  }
  cfg.nw_backdrop = opt_bool(w, "nw_backdrop", false);
  cfg.clear_reveal = opt_bool(w, "clear_reveal", false);
  cfg.nw_flat_backdrop = opt_bool(w, "nw_flat_backdrop", false);
  cfg.nw_phase_backdrop = opt_bool(w, "nw_phase_backdrop", false);
  cfg.nw_textured_edges = opt_bool(w, "nw_textured_edges", false);
  // Read as unsigned so that one upper limit also catches negatives: -1 becomes 4294967295 and
  // fails the test below.
  const uint32_t scale = static_cast<uint32_t>(opt_int(w, "nw_textured_edge_scale", 0));
  // 0 is the value of an absent key and is accepted outside the range; 50 throws, while 100 and
  // 400 pass.
  if (scale != 0 && (scale < 100 || scale > 400))
    fail(ctx, "nw_textured_edge_scale must be 0 or in [100, 400]");
  cfg.nw_textured_edge_scale = static_cast<int32_t>(scale);
  cfg.nw_full_mirror = opt_bool(w, "nw_full_mirror", false);
  read_signed_x_bounds(cfg, w, ctx);
  cfg.offer_widescreen = opt_bool(w, "offer", true);
  cfg.offer_ultrawide = opt_bool(w, "offer_ultrawide", false);
  cfg.adaptive_view = opt_bool(w, "adaptive_view", false);
}

// Runs its bg2d part even when that sub-table is absent: b is then null, and each helper returns
// its fallback.
void read_widescreen_2d(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx) {
  const toml::value *b = sub_table(root, "bg2d");
  // The instruction sites fall back to 0, which overwrites whatever cfg held before.
  cfg.bg2d_count_site = bg2d_address(b, "count_site", 0, ctx, true);
  cfg.bg2d_startcol_site = bg2d_address(b, "startcol_site", 0, ctx, true);
  cfg.bg2d_startx_site = bg2d_address(b, "startx_site", 0, ctx, true);
  cfg.bg2d_stream_left_site = bg2d_address(b, "stream_left_site", 0, ctx, true);
  cfg.bg2d_stream_right_site = bg2d_address(b, "stream_right_site", 0, ctx, true);
  cfg.bg2d_bufbase_site = bg2d_address(b, "bufbase_site", 0, ctx, true);
  cfg.bg2d_cap_site = bg2d_address(b, "cap_site", 0, ctx, true);
  // Here the fallback is the field's own value, so an absent key keeps what cfg already holds. The
  // counts below work the same way.
  cfg.bg2d_layer_base = bg2d_address(b, "layer_base", cfg.bg2d_layer_base, ctx, false);
  cfg.bg2d_ring_base = bg2d_address(b, "ring_base", cfg.bg2d_ring_base, ctx, false);
  cfg.bg2d_map_size_addr = bg2d_address(b, "map_size_addr", cfg.bg2d_map_size_addr, ctx, false);
  cfg.bg2d_layer_stride_addr = bg2d_address(b, "layer_stride_addr", cfg.bg2d_layer_stride_addr, ctx, false);
  cfg.bg2d_ring_cols = bg2d_count(b, "ring_cols", cfg.bg2d_ring_cols);
  cfg.bg2d_layer_count = bg2d_count(b, "layer_count", cfg.bg2d_layer_count);
  cfg.bg2d_layer_struct_stride = bg2d_count(b, "layer_struct_stride", cfg.bg2d_layer_struct_stride);
  cfg.bg2d_packet_cap = bg2d_count(b, "packet_cap", cfg.bg2d_packet_cap);
  // Subtracting 1 flips the lowest set bit and the bits below it, so the AND is zero only for a
  // single set bit: 64 & 63 is 0, while 48 & 47 is 32 and throws. The test also covers a value
  // kept from cfg.
  if ((cfg.bg2d_ring_cols & (cfg.bg2d_ring_cols - 1)) != 0)
    throw std::runtime_error("widescreen.bg2d.ring_cols must be a power of two");
  cfg.bg2d_init_func = bg2d_address(b, "init_func", 0, ctx, true);

  // The backdrop and dome tables are each optional and do not depend on bg2d. Their lists are
  // checked as instruction addresses once they have been read.
  if (const toml::value *t = sub_table(root, "backdrop")) {
    append_hex_list(*t, "x_sites", "widescreen.backdrop.x_sites", cfg.backdrop_x_sites);
    append_hex_list(*t, "unsquash_funcs", "widescreen.backdrop.unsquash_funcs",
                    cfg.backdrop_unsquash_funcs);
    check_code_addresses(ctx, "widescreen.backdrop.x_sites", cfg.backdrop_x_sites);
    check_code_addresses(ctx, "widescreen.backdrop.unsquash_funcs", cfg.backdrop_unsquash_funcs);
  }
  if (const toml::value *t = sub_table(root, "dome")) {
    append_hex_list(*t, "call_sites", "widescreen.dome.call_sites", cfg.dome_call_sites);
    check_code_addresses(ctx, "widescreen.dome.call_sites", cfg.dome_call_sites);
  }
}

} // namespace VantrelixV4
