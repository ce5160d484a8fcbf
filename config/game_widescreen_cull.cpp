// [widescreen.cull] with its keep and angle sites, and
// [widescreen.cull.aspect_cone].
#include "config/config.h"
#include "config/config_fields.h"
#include "config/game_addresses.h"
#include "config/game_tables.h"
#include "config/toml/toml.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

using namespace VantrelixV4::toml_fields;

namespace VantrelixV4 {

namespace {

// Range checks take the integer's low 32 bits as unsigned, so negative
// values fail them.
uint32_t low32(int64_t v) { return static_cast<uint32_t>(v); }

// The immediate forms are known by the opcode alone. The register forms share opcode 0 and need
// the function code in the low six bits: 0x28420140 is an SLTI, and 0x0043102A is an SLT.
bool is_set_on_less_than(uint32_t word) {
  const uint32_t op = word >> 26;
  if (op == 0x0A || op == 0x0B) return true;  // SLTI, SLTIU
  const uint32_t funct = word & 0x3F;
  return op == 0 && (funct == 0x2A || funct == 0x2B);  // SLT, SLTU
}

// An add to register zero simply loads its immediate. 0x24020200 has opcode 0x09, rs 0 and
// immediate 512, so it passes. Immediates from 0x8000 up, which the CPU would sign-extend to
// negative numbers, fall to the upper limit.
bool is_angle_load(uint32_t word) {
  const uint32_t op = word >> 26;
  const uint32_t rs = (word >> 21) & 0x1F;
  const uint32_t imm = word & 0xFFFF;
  return (op == 0x08 || op == 0x09) && rs == 0 && imm >= 1 && imm <= 1023;
}

// Each entry names a comparison instruction by address and expected word, and gives the 0 or 1 to
// use as its result. Entries are appended in file order, each one after its own checks.
void read_keep_sites(GameConfig &cfg, const toml::value &c, const GameTomlContext &ctx) {
  if (!has(c, "keep")) return;
  std::set<uint32_t> seen;
  for (const toml::value &entry : get_array(c, "keep")) {
    WidescreenCullKeepSite s;
    s.address = get_hex(entry, "address", "widescreen.cull.keep.address");
    s.expected = get_hex(entry, "expected", "widescreen.cull.keep.expected");
    s.result = static_cast<int32_t>(get_int(entry, "result"));
    if (!is_set_on_less_than(s.expected))
      throw std::runtime_error(fmt::format(
          "{}: [[widescreen.cull.keep]] expected must be SLT/SLTU/SLTI/SLTIU", ctx.file));
    // The unsigned comparison covers both ends: -1 becomes 4294967295 and is refused along with 2
    // and above.
    if (static_cast<uint32_t>(s.result) >= 2)
      throw std::runtime_error(
          fmt::format("{}: [[widescreen.cull.keep]] result must be 0 or 1", ctx.file));
    check_code_address(ctx, "widescreen.cull.keep.address", s.address);
    // Compared without the segment bits, so one instruction listed through two segments is caught
    // as a duplicate.
    if (!seen.insert(s.address & 0x1FFFFFFFu).second)
      throw std::runtime_error(fmt::format("{}: duplicate [[widescreen.cull.keep]] address 0x{:08X}",
                                           ctx.file, s.address));
    cfg.cull_keep_sites.push_back(s);
  }
}

void read_angle_sites(GameConfig &cfg, const toml::value &c, const GameTomlContext &ctx) {
  if (!has(c, "angle")) return;
  std::set<uint32_t> seen;
  for (const toml::value &entry : get_array(c, "angle")) {
    WidescreenAngleSite s;
    s.address = get_hex(entry, "address", "widescreen.cull.angle.address");
    s.expected = get_hex(entry, "expected", "widescreen.cull.angle.expected");
    if (!is_angle_load(s.expected))
      throw std::runtime_error(fmt::format(
          "{}: [[widescreen.cull.angle]] expected must be ADDI/ADDIU rt,zero,imm with imm in [1, 1023]",
          ctx.file));
    // MIPS instructions are four bytes long and start at multiples of four.
    if (s.address % 4 != 0)
      throw std::runtime_error(fmt::format("{}: cull-angle address 0x{:08X} is not instruction-aligned",
                                           ctx.file, s.address));
    check_code_address(ctx, "widescreen.cull.angle.address", s.address);
    // Besides the segment bits this mask clears the low two bits, which the alignment test above
    // has already shown to be zero.
    if (!seen.insert(s.address & 0x1FFFFFFCu).second)
      throw std::runtime_error(
          fmt::format("{}: duplicate cull-angle address 0x{:08X}", ctx.file, s.address));
    cfg.cull_angle_sites.push_back(s);
  }
}

// An absent key gives 0. A negative such as -1 becomes 4294967295 and fails the single upper test.
int32_t guard(const toml::value &c, const char *key, const GameTomlContext &ctx) {
  const uint32_t v = low32(opt_int(c, key, 0));
  if (v > 256)
    throw std::runtime_error(
        fmt::format("{}: [widescreen.cull] {} must be in [0, 256]", ctx.file, key));
  return static_cast<int32_t>(v);
}

[[noreturn]] void cone_fail(const GameTomlContext &ctx, const std::string &what) {
  throw std::runtime_error(fmt::format("{}: [widescreen.cull.aspect_cone] {}", ctx.file, what));
}

// An array of exactly three values of the cone table.
const toml::array &three(const toml::value &t, const char *key, const GameTomlContext &ctx) {
  const toml::array &a = get_array(t, key);
  // Callers index 0 to 2 without a bounds test of their own and rely on this check.
  if (a.size() != 3) cone_fail(ctx, fmt::format("{} must contain exactly three values", key));
  return a;
}

// The cone's register fields must be set before this call, because they are the defaults for each
// site that does not name its own.
void read_cone_sites(WidescreenAspectCone &cone, const toml::value &t, const GameTomlContext &ctx) {
  // The has test comes first so that get_array is not asked for an absent key. An absent and an
  // empty list give the same message.
  if (!has(t, "sites") || get_array(t, "sites").empty())
    cone_fail(ctx, "requires at least one [[...sites]] entry");
  // Builds the exception without throwing it; each use has to throw the result.
  auto site_fail = [&](const std::string &what) {
    return std::runtime_error(
        fmt::format("{}: [[widescreen.cull.aspect_cone.sites]] {}", ctx.file, what));
  };
  std::set<uint32_t> seen;
  for (const toml::value &entry : get_array(t, "sites")) {
    WidescreenAspectConeSite s;
    s.address = get_hex(entry, "address", "widescreen.cull.aspect_cone.sites.address");
    s.expected = get_hex(entry, "expected", "widescreen.cull.aspect_cone.sites.expected");
    // Stricter than is_set_on_less_than: the unsigned forms are refused, and the 11-bit mask also
    // requires the shift-amount field of an SLT to be zero.
    const bool slt = (s.expected >> 26) == 0 && (s.expected & 0x7FF) == 0x2A;
    const bool slti = (s.expected >> 26) == 0x0A;
    if (!slt && !slti) throw site_fail("expected must be signed SLTI or SLT");
    // An SLT has no immediate to default to: 0 always fails the range.
    const uint32_t threshold =
        low32(int_or(entry, "cosine_threshold", slti ? int64_t(s.expected & 0xFFFF) : 0));
    // An SLTI without its own threshold uses the instruction's immediate: 0x28420300 gives 768 and
    // passes. A negative immediate such as 0xFF00 reads as 65280 and is refused.
    if (threshold < 1 || threshold > 1023)
      throw site_fail("cosine_threshold must be in [1, 1023] (and is required for SLT)");
    s.cosine_threshold = threshold;
    // Each row ties a key to the cone-wide default and to the field of this site that receives the
    // result, so one loop reads and checks all four registers.
    struct Reg {
      const char *key;
      int32_t fallback;
      int32_t *out;
    } regs[] = {{"object_reg", cone.object_reg, &s.object_reg},
                {"x_reg", cone.x_reg, &s.x_reg},
                {"z_reg", cone.z_reg, &s.z_reg},
                {"y_reg", cone.y_reg, &s.y_reg}};
    for (const Reg &r : regs) {
      const uint32_t v = low32(opt_int(entry, r.key, r.fallback));
      // MIPS has 32 general registers, numbered 0 to 31.
      if (v > 31) throw site_fail(fmt::format("{} must be in [0, 31]", r.key));
      *r.out = static_cast<int32_t>(v);
    }
    s.queue_guard = bool_or(entry, "queue_guard", true);
    if (s.address % 4 != 0)
      throw std::runtime_error(fmt::format("{}: aspect-cone address 0x{:08X} is not instruction-aligned",
                                           ctx.file, s.address));
    check_code_address(ctx, "widescreen.cull.aspect_cone.sites.address", s.address);
    if (!seen.insert(s.address & 0x1FFFFFFCu).second)
      throw std::runtime_error(
          fmt::format("{}: duplicate aspect-cone address 0x{:08X}", ctx.file, s.address));
    cone.sites.push_back(s);
  }
}

} // namespace

// Reads the cone in stages: single values first, then the three per-queue arrays, then the sites,
// and last the RAM checks on the addresses. The fields read with get_* have no default here, while
// hysteresis_pixels and queue_reserve fall back to 0.
void read_aspect_cone(WidescreenAspectCone &cone, const toml::value &t, const GameTomlContext &ctx) {
  auto hex_field = [](const char *key) { return fmt::format("widescreen.cull.aspect_cone.{}", key); };
  cone.forward_addr = get_hex(t, "forward_addr", hex_field("forward_addr"));
  // The numbers stay in unsigned locals until the range tests below have passed, and only then go
  // into the cone.
  const uint32_t type_offset = low32(get_int(t, "object_type_offset"));
  const uint32_t regs[4] = {low32(get_int(t, "object_reg")), low32(get_int(t, "x_reg")),
                            low32(get_int(t, "z_reg")), low32(get_int(t, "y_reg"))};
  const uint32_t hysteresis = low32(int_or(t, "hysteresis_pixels", 0));
  const uint32_t reserve = low32(int_or(t, "queue_reserve", 0));

  if (type_offset > 65535) cone_fail(ctx, "object_type_offset must be in [0, 65535]");
  for (uint32_t r : regs)
    if (r > 31) cone_fail(ctx, "register indices must be in [0, 31]");
  if (hysteresis > 256 || reserve > 256)
    cone_fail(ctx, "hysteresis_pixels and queue_reserve must be in [0, 256]");
  if (cone.forward_addr % 2 != 0) cone_fail(ctx, "forward_addr must be halfword-aligned");
  cone.object_type_offset = type_offset;
  cone.object_reg = static_cast<int32_t>(regs[0]);
  cone.x_reg = static_cast<int32_t>(regs[1]);
  cone.z_reg = static_cast<int32_t>(regs[2]);
  cone.y_reg = static_cast<int32_t>(regs[3]);
  cone.hysteresis_pixels = static_cast<int32_t>(hysteresis);
  cone.queue_reserve = static_cast<int32_t>(reserve);

  // The three arrays run in parallel: index q means the same queue in the addresses, the
  // capacities and the type masks.
  const toml::array &counts = three(t, "queue_count_addrs", ctx);
  for (size_t q = 0; q < 3; ++q)
    cone.queue_count_addrs[q] = parse_hex(toml::get<std::string>(counts[q]), hex_field("queue_count_addrs"));
  const toml::array &caps = three(t, "queue_capacities", ctx);
  for (size_t q = 0; q < 3; ++q) {
    const int64_t cap = toml::get<toml::integer>(caps[q]);
    // Tested while still signed, so a negative value gets its own message before it is narrowed to
    // unsigned.
    if (cap < 0) cone_fail(ctx, "queue_capacities values must be non-negative");
    cone.queue_capacities[q] = low32(cap);
  }
  const toml::array &masks = three(t, "queue_type_masks", ctx);
  for (size_t q = 0; q < 3; ++q)
    cone.queue_type_masks[q] = parse_hex(toml::get<std::string>(masks[q]), hex_field("queue_type_masks"));

  const auto &m = cone.queue_type_masks;
  // Waits until all three arrays are read, because the mask test compares queues with each other.
  for (size_t q = 0; q < 3; ++q) {
    const uint32_t cap = cone.queue_capacities[q];
    if (cone.queue_count_addrs[q] % 2 != 0)
      cone_fail(ctx, "queue_count_addrs values must be halfword-aligned");
    if (cap < 1 || cap > 32767) cone_fail(ctx, "queue_capacities values must be in [1, 32767]");
    // Keeps capacity minus reserve at 1 or more: a reserve of 32 needs a capacity of at least 33.
    if (reserve >= cap) cone_fail(ctx, "queue_reserve must be smaller than every queue capacity");
    // Each mask is compared with those before it, so every pair is covered. Masks 0x3, 0x4 and 0x6
    // fail at q = 2, since (0x3 | 0x4) & 0x6 is 0x6. A zero mask overlaps nothing and passes.
    if ((q == 1 && (m[0] & m[1]) != 0) || (q == 2 && ((m[0] | m[1]) & m[2]) != 0))
      cone_fail(ctx, "queue_type_masks must not overlap");
  }
  // Has to follow the register assignments above, which supply the sites' defaults.
  read_cone_sites(cone, t, ctx);
  check_ram_address(ctx, hex_field("forward_addr"), cone.forward_addr);
  for (uint32_t q : cone.queue_count_addrs) check_ram_address(ctx, hex_field("queue_count_addrs"), q);
}

// Leaves cfg untouched when [widescreen] or its cull table is absent. Otherwise the plain address
// lists come first, then the sites that carry an expected word, the cone and the remaining
// settings.
void read_widescreen_cull(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx) {
  if (!has(root, "widescreen")) return;
  const toml::value &w = toml::find(root, "widescreen");
  if (!has(w, "cull")) return;
  const toml::value &c = toml::find(w, "cull");

  // Pairs each key with its destination list. A new plain list of code addresses needs just one
  // more row to be read and checked like the others.
  const struct {
    const char *key;
    std::vector<uint32_t> *out;
  } lists[] = {{"bias_sites", &cfg.cull_bias_sites},
               {"range_sites", &cfg.cull_range_sites},
               {"a1_sites", &cfg.cull_a1_sites},
               {"screen_x_sites", &cfg.cull_screen_x_sites},
               {"slti_sites", &cfg.cull_slti_sites},
               {"slti_lower_sites", &cfg.cull_slti_lower_sites},
               {"bltz_sites", &cfg.cull_bltz_sites},
               {"negsub_sites", &cfg.cull_negsub_sites},
               {"vxrange_sites", &cfg.cull_vxrange_sites},
               {"depth_sites", &cfg.cull_depth_sites},
               {"plane_nx_sites", &cfg.cull_plane_nx_sites},
               {"xclip_load_sites", &cfg.cull_xclip_load_sites},
               {"nclip_keep_sites", &cfg.cull_nclip_keep_sites},
               {"branch_keep_sites", &cfg.cull_branch_keep_sites}};
  for (const auto &l : lists) {
    const std::string field = fmt::format("widescreen.cull.{}", l.key);
    append_hex_list(c, l.key, field, *l.out);
    // Runs on the whole destination list, so entries that were in cfg before this call are checked
    // too.
    check_code_addresses(ctx, field, *l.out);
  }
  read_keep_sites(cfg, c, ctx);
  read_angle_sites(cfg, c, ctx);
  // Without this sub-table cfg.aspect_cone keeps its earlier contents, and the fields the cone
  // otherwise requires are not asked for.
  if (has(c, "aspect_cone")) read_aspect_cone(cfg.aspect_cone, toml::find(c, "aspect_cone"), ctx);
  cfg.cull_guard_pixels = guard(c, "guard_pixels", ctx);
  cfg.cull_activation_guard_pixels = guard(c, "activation_guard_pixels", ctx);
  // Binds each key to a pointer to its list, so the loop body changes cfg itself and not a copy.
  for (auto [key, out] : {std::pair{"screen_w_imms", &cfg.screen_w_imms},
                          std::pair{"screen_h_imms", &cfg.screen_h_imms}}) {
    if (!has(c, key)) continue;
    // A configured list replaces the values already in cfg instead of adding to them. An absent
    // key keeps them, and an empty array leaves the list empty.
    out->clear();
    append_hex_list(c, key, fmt::format("widescreen.cull.{}", key), *out);
  }
  cfg.auto_screen_x = opt_bool(c, "auto_screen_x", false);
  cfg.auto_backdrop = opt_bool(c, "auto_backdrop", false);
}

} // namespace VantrelixV4
