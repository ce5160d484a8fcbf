/*
 * Pins the hash that overlay_codegen_config_hash gives a loaded configuration: first its exact
 * value, then which edits leave it alone and which change it. Every configuration is written as
 * TOML and loaded through Project, so the loader's defaults take part in the result. A change to
 * the stream has to be mirrored step by step in the first test, while the other two only compare
 * hashes with each other.
 */
#include "config/codegen_hash.h"

#include "tests/config/config_test_util.h"

#include <gtest/gtest.h>

using config_test::Project;
using VantrelixV4::overlay_codegen_config_hash;

namespace {

uint32_t hash_of(const Project &p, const std::string &extra) {
  return overlay_codegen_config_hash(p.load_with(extra));
}

const char *const kPatches =
    "[[didediiler.patch]]\nid = 'a'\naddress = '80010000'\nexpected = '1'\nreplacement = '2'\n"
    "[[didediiler.patch]]\nid = 'b'\naddress = '80010010'\nexpected = '3'\nreplacement = '4'\n";
// Differs from kPatches in order, ids, a note and one address written without its segment bits:
// 00010000 and 80010000 name the same RAM. Both texts must hash as the same two patches.
const char *const kPatchesSwapped =
    "[[didediiler.patch]]\nid = 'b2'\naddress = '80010010'\nexpected = '3'\nreplacement = '4'\nnote = 'x'\n"
    "[[didediiler.patch]]\nid = 'a2'\naddress = '00010000'\nexpected = '1'\nreplacement = '2'\n";

} // namespace

// The FNV-1a stream over an all-empty configuration, recomputed here from
// the exchange format so that any change to tags, order or widths shows.
TEST(CodegenHash, EmptyConfigurationFollowsTheStream) {
  uint32_t h = 0x5EED1F0Bu;
  auto byte = [&](uint8_t b) { h = (h ^ b) * 0x01000193u; };
  auto word = [&](uint32_t v) {
    // Low byte first, whatever the byte order of the host: 0x140 enters as 40 01 00 00.
    for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char *s) {
    for (; *s; ++s) byte(static_cast<uint8_t>(*s));
    // The closing zero keeps names apart where one begins another, as cull_slti does
    // cull_slti_lower.
    byte(0);
  };
  for (const char *t : {"sprite_tag_funcs", "mod_function_entry_funcs", "cull_bias", "cull_range", "cull_a1",
                        "cull_screen_x", "cull_slti", "cull_slti_lower", "cull_bltz", "cull_negsub",
                        "cull_vxrange", "cull_depth", "cull_plane_nx", "cull_xclip_load", "cull_nclip_keep",
                        "cull_branch_keep"}) {
    // An empty list is not skipped: it still gives its tag and a zero word.
    tag(t);
    word(0);
  }
  tag("cull_w_imms");
  // This list and the next are not empty by default, so a count of 2 comes before their values.
  word(2);
  word(0x140);
  word(0x141);
  tag("cull_h_imms");
  word(2);
  word(0xE0);
  word(0xF1);
  for (const char *t : {"backdrop_x", "backdrop_unsquash"}) {
    tag(t);
    word(0);
  }
  tag("flags");
  for (int i = 0; i < 5; ++i) word(0);
  for (const char *t : {"signed_x_bounds", "cull_keep", "cull_angle", "aspect_cone"}) {
    tag(t);
    word(0);
  }
  // These words follow the one for aspect_cone without a tag, so only their number and place
  // identify them.
  for (int i = 0; i < 17; ++i) word(0);
  tag("instruction_patches");
  word(0);
  tag("load_charge_batch");
  word(0);
  word(0);
  Project p;
  EXPECT_EQ(hash_of(p, ""), h);
}

TEST(CodegenHash, OrderAndPlainRepeatsDoNotCount) {
  Project p;
  // The bare key comes first because load_with ends inside the [didediiler] table; after a patch
  // header it would belong to that patch.
  const uint32_t base = hash_of(p, std::string("mod_function_entry_funcs = ['80010008', '80010004']\n") + kPatches +
                                       "[widescreen]\nsprite_tag_funcs = ['80010010', '80010020']\nsprite_anchor_addr = '80030000'\n"
                                       "[widescreen.cull]\nbias_sites = ['80010050', '80010060']\n"
                                       "[[widescreen.cull.keep]]\naddress = '80010080'\nexpected = '2A'\nresult = 1\n"
                                       "[[widescreen.cull.keep]]\naddress = '80010040'\nexpected = '2A'\nresult = 0\n");
  EXPECT_EQ(base, hash_of(p, std::string("mod_function_entry_funcs = ['80010004', '80010008', '80010004']\n") + kPatchesSwapped +
                                 "[widescreen]\nsprite_tag_funcs = ['80010020', '80010010', '80010020']\nsprite_anchor_addr = '80030000'\n"
                                 "[widescreen.cull]\nbias_sites = ['80010060', '80010050', '80010050']\n"
                                 "[[widescreen.cull.keep]]\naddress = '80010040'\nexpected = '2A'\nresult = 0\n"
                                 "[[widescreen.cull.keep]]\naddress = '80010080'\nexpected = '2A'\nresult = 1\n"
                                 "[runtime]\noverlay_cache = true\n[video]\nrenderer = 'software'\n"));
}

TEST(CodegenHash, ChangesThatCount) {
  Project p;
  const uint32_t base = hash_of(p, "[widescreen.cull]\nbias_sites = ['80010050', '80010060']\n");
  // The same two addresses, but one has moved to another list.
  EXPECT_NE(base, hash_of(p, "[widescreen.cull]\nbias_sites = ['80010050']\nrange_sites = ['80010060']\n"));
  EXPECT_NE(base, hash_of(p, "[widescreen.cull]\nbias_sites = ['80010050', '80010060']\nguard_pixels = 1\n"));

  const uint32_t batch = hash_of(p, "load_charge_batch = true\nload_charge_batch_funcs = ['80010070']\n");
  EXPECT_EQ(batch, hash_of(p, "load_charge_batch = true\nhot_funcs = ['80010070']\n"));  // filled from hot_funcs
  // Unlike the lists in the test above, this one counts a repeated address.
  EXPECT_NE(batch, hash_of(p, "load_charge_batch = true\nload_charge_batch_funcs = ['80010070', '80010070']\n"));
  EXPECT_NE(batch, hash_of(p, "load_charge_batch = false\nload_charge_batch_funcs = ['80010070']\n"));
}
