/*
 * Reduces the code generation settings of a GameConfig to one 32-bit value. ConfigHash folds bytes
 * into a single running state, and its other methods turn words, flags, names and lists into bytes
 * in a fixed layout. The named lists and site records are sorted before hashing, so their order in
 * the configuration does not matter, while the order of the calls does. rows_of turns site structs
 * into plain rows of words for that step.
 */
#include "config/config.h"
#include "config/codegen_hash.h"

#include <algorithm>
#include <vector>

namespace VantrelixV4 {

namespace {

// FNV-1a with this system's own starting value (shared with the outside
// code generator) in place of the published offset basis.
constexpr uint32_t kHashStart = 0x5EED1F0Bu;
constexpr uint32_t kFnvPrime = 0x01000193u;

class ConfigHash {
 public:
  void byte(uint8_t b) { h_ = (h_ ^ b) * kFnvPrime; }
  // Low byte first whatever the host's byte order: 0x12345678 goes in as 78 56 34 12.
  void word(uint32_t v) {
    for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
  }
  void flag(bool b) { word(b ? 1 : 0); }
  // The closing zero byte is hashed too, so a name cannot run into the bytes that follow it.
  void tag(const char *s) {
    for (; *s; ++s) byte(static_cast<uint8_t>(*s));
    byte(0);
  }
  // A plain list: sorted and de-duplicated.
  void words(const char *name, std::vector<uint32_t> values) {
    // values is a private copy, so sorting leaves the config alone. {8, 4, 8} and {4, 8} both hash
    // as count 2, then 4, 8.
    tag(name);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    counted(values);
  }
  // Sorted with repeats kept, then counted.
  void counted(const std::vector<uint32_t> &values) {
    word(static_cast<uint32_t>(values.size()));
    for (uint32_t v : values) word(v);
  }
  // Site records: each reduced to its hashed words, sorted by them (the
  // leading words are the sort key; the reader keeps addresses unique).
  void sites(const char *name, std::vector<std::vector<uint32_t>> rows) {
    // Only the number of rows is hashed and not their length, which is enough because the rows of
    // one list all have the same length.
    tag(name);
    std::sort(rows.begin(), rows.end());
    word(static_cast<uint32_t>(rows.size()));
    for (const auto &row : rows)
      for (uint32_t v : row) word(v);
  }
  uint32_t value() const { return h_; }

 private:
  uint32_t h_ = kHashStart;
};

template <typename T, typename F>
std::vector<std::vector<uint32_t>> rows_of(const std::vector<T> &items, F fields) {
  std::vector<std::vector<uint32_t>> rows;
  rows.reserve(items.size());
  for (const T &item : items) rows.push_back(fields(item));
  return rows;
}

} // namespace

// Names, calls and their order all shape the result. An empty list still adds its name and a zero
// count, so adding, renaming or moving a call changes the hashed bytes even for configs that do
// not use the setting.
uint32_t overlay_codegen_config_hash(const GameConfig &c) {
  ConfigHash h;
  h.words("sprite_tag_funcs", c.sprite_tag_funcs);
  h.words("mod_function_entry_funcs", c.mod_function_entry_funcs);
  h.words("cull_bias", c.cull_bias_sites);
  h.words("cull_range", c.cull_range_sites);
  h.words("cull_a1", c.cull_a1_sites);
  h.words("cull_screen_x", c.cull_screen_x_sites);
  h.words("cull_slti", c.cull_slti_sites);
  h.words("cull_slti_lower", c.cull_slti_lower_sites);
  h.words("cull_bltz", c.cull_bltz_sites);
  h.words("cull_negsub", c.cull_negsub_sites);
  h.words("cull_vxrange", c.cull_vxrange_sites);
  h.words("cull_depth", c.cull_depth_sites);
  h.words("cull_plane_nx", c.cull_plane_nx_sites);
  h.words("cull_xclip_load", c.cull_xclip_load_sites);
  h.words("cull_nclip_keep", c.cull_nclip_keep_sites);
  h.words("cull_branch_keep", c.cull_branch_keep_sites);
  h.words("cull_w_imms", c.screen_w_imms);
  h.words("cull_h_imms", c.screen_h_imms);
  h.words("backdrop_x", c.backdrop_x_sites);
  h.words("backdrop_unsquash", c.backdrop_unsquash_funcs);

  h.tag("flags");
  h.flag(c.auto_screen_x);
  h.flag(c.auto_backdrop);
  h.word(c.bg2d_init_func);
  h.word(static_cast<uint32_t>(c.cull_guard_pixels));
  h.word(static_cast<uint32_t>(c.cull_activation_guard_pixels));

  h.sites("signed_x_bounds", rows_of(c.signed_x_bound_sites, [](const WidescreenSignedBoundSite &s) {
            return std::vector<uint32_t>{s.address, s.expected};
          }));
  h.sites("cull_keep", rows_of(c.cull_keep_sites, [](const WidescreenCullKeepSite &s) {
            return std::vector<uint32_t>{s.address, s.expected, static_cast<uint32_t>(s.result)};
          }));
  h.sites("cull_angle", rows_of(c.cull_angle_sites, [](const WidescreenAngleSite &s) {
            return std::vector<uint32_t>{s.address, s.expected};
          }));
  h.sites("aspect_cone", rows_of(c.aspect_cone.sites, [](const WidescreenAspectConeSite &s) {
            return std::vector<uint32_t>{s.address,
                                         s.expected,
                                         s.cosine_threshold,
                                         static_cast<uint32_t>(s.object_reg),
                                         static_cast<uint32_t>(s.x_reg),
                                         static_cast<uint32_t>(s.z_reg),
                                         static_cast<uint32_t>(s.y_reg),
                                         s.queue_guard ? 1u : 0u};
          }));

  // These scalars have no tag, so their place in the sequence alone tells them apart. They are
  // hashed even when the cone has no sites.
  const WidescreenAspectCone &a = c.aspect_cone;
  for (uint32_t v : {a.forward_addr, a.object_type_offset, static_cast<uint32_t>(a.object_reg),
                     static_cast<uint32_t>(a.x_reg), static_cast<uint32_t>(a.z_reg),
                     static_cast<uint32_t>(a.y_reg), static_cast<uint32_t>(a.hysteresis_pixels),
                     static_cast<uint32_t>(a.queue_reserve)})
    h.word(v);
  // Element order counts here: these arrays are neither sorted nor preceded by a count.
  for (const auto *arr : {&a.queue_count_addrs, &a.queue_capacities, &a.queue_type_masks})
    for (uint32_t v : *arr) h.word(v);

  // The mask puts the address in physical form before the sort: 0x80012340 and 0xA0012340 both
  // become 0x00012340.
  h.sites("instruction_patches", rows_of(c.patches, [](const DidediilerPatch &p) {
            return std::vector<uint32_t>{p.address & 0x1FFFFFFFu, p.expected, p.replacement};
          }));

  h.tag("load_charge_batch");
  h.flag(c.load_charge_batch);
  // Repeats are kept here, unlike in words: {8, 4, 8} hashes as count 3, then 4, 8, 8.
  std::vector<uint32_t> batch = c.load_charge_batch_funcs;
  std::sort(batch.begin(), batch.end());
  h.counted(batch);
  return h.value();
}

} // namespace VantrelixV4
