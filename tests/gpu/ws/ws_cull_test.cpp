// Widened cull sites: result functions, site tables, the aspect cone and the
// automatic site caches, at 4:3 and at 16:9 X-squash (M = 53 with guard 0).
#include "ws_fixture.h"

#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "gpu/ws/gpu_ws_setters.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_state.h"
#include "gpu/ws/ws_cull.h"
#include "gpu/ws/ws_cull_backdrop.h"
#include "gpu/ws/ws_cull_interp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The site tables, hooks and margins are process-wide, so TearDown empties them, by passing null
// tables with a count of 0, before the base fixture finishes.
class WsCullTest : public WsTest {
 protected:
  void TearDown() override {
    gpu_ws_set_explicit_cull_sites(nullptr, 0, nullptr, 0, nullptr, 0);
    gpu_ws_set_cull_keep_sites(nullptr, nullptr, nullptr, 0);
    gpu_ws_set_angle_sites(nullptr, nullptr, 0);
    gpu_ws_set_aspect_cone(nullptr);
    gpu_ws_set_auto_hooks(0, 0);
    gpu_ws_set_cull_guard_pixels(0);
    psx_ws_set_backdrop_sites(nullptr, 0);
    g_ws_bd_margin = 0;
    WsTest::TearDown();
  }
};

TEST_F(WsCullTest, ResultsWidenAtSixteenNineAndStayVanillaAtFourThree) {
  wide(1);
  ASSERT_EQ(psx_ws_x_margin(), 53);
  // The unsigned range test becomes x + 53 < 320 + 106. For -50 that is 3 < 426; -60 gives -7,
  // which is huge when unsigned; 372 gives 425 and passes, 373 gives 426 and fails.
  EXPECT_EQ(psx_ws_cull_sltiu(-50, 320), 1);
  EXPECT_EQ(psx_ws_cull_sltiu(-60, 320), 0);
  EXPECT_EQ(psx_ws_cull_sltiu(372, 320), 1);
  EXPECT_EQ(psx_ws_cull_sltiu(373, 320), 0);
  EXPECT_EQ(psx_ws_cull_slti(370, 320), 1);
  EXPECT_EQ(psx_ws_cull_slti(373, 320), 0);
  // The instruction word supplies the bound in its low half, here 0. The lower edge moves to -53,
  // so -53 itself is still on screen and -54 is the first value culled.
  EXPECT_EQ(psx_ws_cull_slti_lower(-53, 0x28820000u), 0);
  EXPECT_EQ(psx_ws_cull_slti_lower(-54, 0x28820000u), 1);
  EXPECT_EQ(psx_ws_cull_bltz(-53), 0);
  EXPECT_EQ(psx_ws_cull_bltz(-54), 1);
  EXPECT_EQ(psx_ws_cull_vxrange(-50, 320), 1);
  // Bounds are 16.16 fixed point and move away from zero on either side: 160 + 53 = 213.
  EXPECT_EQ(psx_ws_player_x_bound(160 << 16), 213 << 16);
  EXPECT_EQ(psx_ws_player_x_bound(-(160 << 16)), -(213 << 16));
  // Depth bounds grow by 4/3 while plane normals shrink by 3/4: 300 becomes 400, and 400 becomes
  // 300.
  EXPECT_EQ(psx_ws_depth_bound(300), 400);
  EXPECT_EQ(psx_ws_depth_bound(-301), -401); // halves away from 0: -401.33
  EXPECT_EQ(psx_ws_plane_nx(400), 300);
  // The largest int as a bound means that the clip never triggers.
  EXPECT_EQ(psx_ws_xclip_bound(5), 0x7FFFFFFF);
  // The first argument is the game's own result, the second the replacement used while widened.
  EXPECT_EQ(psx_ws_cull_keep_result(0, 1), 1);

  // At 4:3 the same functions must give what the game's instructions would have given.
  gpu_ws_configure(4, 3, 0, 0, 0);
  ASSERT_EQ(psx_ws_x_margin(), 0);
  EXPECT_EQ(psx_ws_cull_sltiu(-50, 320), 0);
  EXPECT_EQ(psx_ws_cull_sltiu(319, 320), 1);
  EXPECT_EQ(psx_ws_cull_slti(320, 320), 0);
  EXPECT_EQ(psx_ws_cull_slti_lower(-1, 0x28820000u), 1);
  EXPECT_EQ(psx_ws_cull_bltz(-1), 1);
  EXPECT_EQ(psx_ws_cull_vxrange(-50, 320), 0);
  EXPECT_EQ(psx_ws_player_x_bound(160 << 16), 160 << 16);
  EXPECT_EQ(psx_ws_depth_bound(300), 300);
  EXPECT_EQ(psx_ws_plane_nx(400), 400);
  EXPECT_EQ(psx_ws_xclip_bound(5), 5);
  EXPECT_EQ(psx_ws_cull_keep_result(0, 1), 0);
  EXPECT_EQ(psx_ws_angle_widen(512), 512);
}

TEST_F(WsCullTest, AngleWideningIsClampedAndCounted) {
  // Angles have 4096 units to a turn. The tangent is scaled by (160 + 53) / 160: 512 is 45
  // degrees, whose tangent 1 becomes 1.33, or about 53.1 degrees, 604 units. Results stop at 1023,
  // just short of a quarter turn where the tangent has no value, and -5 goes to that limit as
  // well.
  const struct { int a, m, want; } cases[] = {
      {512, 53, 604}, {512, 0, 512}, {0, 53, 0}, {1023, 53, 1023}, {2000, 53, 1023}, {-5, 53, 1023}, {1, 53, 1},
  };
  for (const auto &c : cases) EXPECT_EQ(psx_ws_widen_angle_q12(c.a, c.m), c.want) << c.a << " " << c.m;

  const u32 addr = 0x80040000u, addiu = 0x24040200u; // addiu a0, zero, 512
  gpu_ws_set_angle_sites(&addr, &addiu, 1);
  wide(1);
  int out = 0;
  // The address matches through its uncached alias because the segment bits are ignored, but the
  // instruction word must be identical.
  EXPECT_EQ(psx_ws_angle_site(0xA0040000u, addiu, &out), 1);
  EXPECT_EQ(out, 604);
  EXPECT_EQ(psx_ws_angle_site(addr, addiu + 1, &out), 0);
  gpu_ws_configure(4, 3, 0, 0, 0);
  EXPECT_EQ(psx_ws_angle_site(addr, addiu, &out), 1);
  EXPECT_EQ(out, 512);
  WsAngleStats st;
  gpu_ws_get_angle_stats(&st);
  // Only matched sites are counted: one widened call and one at 4:3. The call with the wrong word
  // adds nothing.
  EXPECT_EQ(st.calls, 2u);
  EXPECT_EQ(st.identity_43, 1u);
  EXPECT_EQ(st.max_vanilla, 512u);
  EXPECT_EQ(st.max_widened, 604u);
}

TEST_F(WsCullTest, SiteTablesMatchMaskedAddressesAndExpectedWords) {
  const u32 addrs[2] = {0x80042000u, 0x00042010u};
  const u32 words[2] = {0x2882002Au, 0x0085102Bu};
  const s32 results[2] = {7, 0}; // stored as 0 or 1
  gpu_ws_set_cull_keep_sites(addrs, words, results, 2);
  wide(1);
  int out = -1;
  EXPECT_EQ(psx_ws_cull_keep_site(0xA0042000u, words[0], 0, &out), 1);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(psx_ws_cull_keep_site(0x80042010u, words[1], 1, &out), 1);
  EXPECT_EQ(out, 0);
  // A sentinel, to show that a failed match leaves the output untouched.
  out = -1;
  EXPECT_EQ(psx_ws_cull_keep_site(0x80042000u, words[0] ^ 1u, 0, &out), 0);
  EXPECT_EQ(out, -1);

  std::vector<u32> many(70);
  for (u32 i = 0; i < 70; ++i) many[i] = 0x80050000u + 4 * i;
  // The table holds 64 entries, so index 63 is the last one kept and the remaining six are
  // dropped.
  gpu_ws_set_explicit_cull_sites(many.data(), 70, nullptr, 0, many.data(), 1);
  EXPECT_TRUE(psx_ws_is_cull_bias_site(many[63]));
  EXPECT_FALSE(psx_ws_is_cull_bias_site(many[64]));
  EXPECT_TRUE(psx_ws_is_cull_range_site(0x00050000u));
  EXPECT_FALSE(psx_ws_is_cull_slti_site(many[0]));
  // A count of 0 empties the table even when the pointer is valid.
  gpu_ws_set_explicit_cull_sites(many.data(), 0, nullptr, 0, nullptr, 0);
  EXPECT_FALSE(psx_ws_is_cull_bias_site(many[0]));
}

// A bias ADDIU and the range SLTIU after it pass -margin <= x < 320 + margin.
TEST_F(WsCullTest, InterpreterHooksFollowTheSiteOrder) {
  const u32 bias = 0x80043000u, range = 0x80043004u, slti = 0x80043008u, lui = 0x8004300Cu;
  const u32 lui_word = 0x3C0400A0u; // lui a0, 0xA0
  gpu_ws_set_explicit_cull_sites(&bias, 1, &slti, 1, &range, 1);
  gpu_ws_set_signed_x_bound_sites(&lui, &lui_word, 1);
  wide(1);
  // The two sites work as a pair: the first adds the margin to x, the second compares with 320
  // plus twice the margin. Each depends on the other, since widening only one would shift or cut
  // the window. With a margin of 53, -50 becomes 3 and 372 becomes 425, both below 426.
  const int am = psx_ws_activation_margin();
  u32 gpr[32] = {};
  gpr[4] = (u32)-50;
  gpr[4] = ws_interp_addi(bias, 0x24840000u, gpr[4]); // addiu a0, a0, 0
  EXPECT_EQ(gpr[4], (u32)(am - 50));
  EXPECT_EQ(ws_interp_sltiu(gpr, range, 0x2C820140u), 1u); // sltiu v0, a0, 320
  gpr[4] = ws_interp_addi(bias, 0x24840000u, (u32)(320 + am - 1));
  EXPECT_EQ(ws_interp_sltiu(gpr, range, 0x2C820140u), 1u);
  // The same register at an unlisted address gets the plain compare with 320 and fails.
  EXPECT_EQ(ws_interp_sltiu(gpr, range + 0x100, 0x2C820140u), 0u);
  EXPECT_EQ(ws_interp_addi(bias + 0x100, 0x24840000u, 7), 7u);
  gpr[4] = 370;
  EXPECT_EQ(ws_interp_slti(gpr, slti, 0x28820140u), 1u);
  EXPECT_EQ(ws_interp_slti(gpr, slti + 0x100, 0x28820140u), 0u);
  // The loaded 0xA00000 is 160 in 16.16 and is widened like any player bound; a word that differs
  // from the listed one loads its own value unchanged.
  EXPECT_EQ(ws_interp_lui(lui, lui_word), (u32)psx_ws_player_x_bound(0xA00000));
  EXPECT_EQ(ws_interp_lui(lui, lui_word + 1), 0xA10000u);
  gpu_ws_configure(4, 3, 0, 0, 0);
  EXPECT_EQ(ws_interp_slti(gpr, slti, 0x28820140u), 0u);
}

TEST_F(WsCullTest, AutomaticSitesAreReexaminedWhenCodeOrGenerationChanges) {
  const u32 pc = 0x80030000u;
  // A compare with a screen width counts as a cull site only when a compare with a screen height
  // is found near it.
  put_word(pc, 0x28820140u);      // slti v0, a0, 320
  put_word(pc + 8, 0x00000000u);  // no height test yet
  EXPECT_EQ(ws_cull_site(pc), 0);
  put_word(pc + 8, 0x2CA300E0u);  // sltiu v1, a1, 224
  EXPECT_EQ(ws_cull_site(pc), 0); // cached: same word, same generation
  // The cached answer is tied to the word at pc and to this generation number. A change in a
  // neighbouring word goes unnoticed until the generation moves, whereas a change at pc itself
  // forces a new look.
  ++g_dirty_ram_code_gen;
  EXPECT_EQ(ws_cull_site(pc), 1);
  put_word(pc + 8, 0);
  EXPECT_EQ(ws_cull_site(pc), 1);
  put_word(pc, 0x28820141u);      // the word at pc changes: slti v0, a0, 321
  EXPECT_EQ(ws_cull_site(pc), 0);

  put_word(pc + 0x20, 0x2CA300E0u);
  put_word(pc + 0x10, 0x04800003u); // bltz a0
  put_word(pc + 0x14, 0x28820140u);
  EXPECT_EQ(ws_cull_bltz_site(pc + 0x10), 1);
  EXPECT_EQ(ws_cull_bltz_site(pc + 0x14), 0);
  gpu_ws_set_auto_hooks(1, 0);
  wide(1);
  // -53 is still within the margin, so the branch is not taken; at an address that is not a site
  // the third argument, the game's own result, comes back.
  EXPECT_EQ(ws_interp_bltz(pc + 0x10, -53, 1), 0);
  EXPECT_EQ(ws_interp_bltz(pc + 0x14, -53, 1), 1);
}

TEST_F(WsCullTest, BltzPatternsAroundAnAdduSubuPair) {
  const u32 addu = 0x00851021u, bltz = 0x04400003u, subu = 0x00851023u, sltiu = 0x2C420140u;
  const u32 subu_other = 0x00861023u, sltiu_h = 0x2C4200E0u;
  // The shape is x + w < 0, then x - w < 320. ADDU and SUBU must use the same two operands (a2 in
  // place of a1 breaks it in either), the compare must be against a width and not a height, and at
  // most one word may stand between SUBU and the compare. A width compare directly after the
  // branch also qualifies. An index past the end gives 0.
  const struct { std::vector<u32> w; int i, want; } cases[] = {
      {{addu, bltz, 0, subu, sltiu}, 1, 1},
      {{addu, bltz, 0, subu, 0, sltiu}, 1, 1},
      {{addu, bltz, 0, subu, 0, 0, sltiu}, 1, 0},
      {{addu, bltz, 0, subu_other, sltiu}, 1, 0},
      {{addu, bltz, 0, subu, sltiu_h}, 1, 0},
      {{0x00861021u, bltz, 0, subu, sltiu}, 1, 0}, // ADDU writes another register
      {{bltz, sltiu}, 0, 1},
      {{addu, bltz, subu}, 1, 0},
      {{addu, bltz}, 5, 0},
  };
  for (const auto &c : cases) EXPECT_EQ(psx_ws_cull_bltz_at(c.w.data(), (int)c.w.size(), c.i), c.want);
  const u32 func[3] = {0x28820141u, 0, 0x2C4200F1u};
  EXPECT_EQ(psx_ws_func_has_screen_cull(func, 3), 1);
  // Cutting the length to 2 hides the height compare, and a width alone is not enough.
  EXPECT_EQ(psx_ws_func_has_screen_cull(func, 2), 0);
  const u32 w = 400, h = 300;
  gpu_ws_set_cull_imms(&w, 1, nullptr, 0);
  EXPECT_EQ(psx_ws_func_has_screen_cull(func, 3), 0);
  EXPECT_EQ(psx_ws_is_cull_w_imm(400), 1);
  const u32 wd[2] = {320, 321}, hd[2] = {224, 241};
  // A height count of 0 does not empty the height list, so 241 is still recognised.
  gpu_ws_set_cull_imms(wd, 2, &h, 0);
  EXPECT_EQ(psx_ws_func_has_screen_cull(func, 3), 1);
  // TearDown does not touch these immediates, so the test leaves the usual screen sizes in place
  // for later ones.
  gpu_ws_set_cull_imms(wd, 2, hd, 2);
}

TEST_F(WsCullTest, BackdropXSpreadsAboutTheCentreAndValuesAreRecorded) {
  const u32 site = 0x80048000u;
  psx_ws_set_backdrop_sites(&site, 1);
  EXPECT_EQ(ws_interp_sh(site, 0x12340000u | 7u), 7u);
  EXPECT_EQ(psx_ws_backdrop_x(0), 0);
  wide(1); // 3/4 squash about x 160
  // 160 + (0 - 160) x 3/4 = 40, and for 320 it is 160 + 120 = 280.
  EXPECT_EQ(ws_interp_sh(site, 0), 40u);
  EXPECT_EQ(ws_interp_sh(site + 4, 0), 0u);
  EXPECT_EQ(psx_ws_backdrop_x(320), 280);
  EXPECT_EQ(psx_ws_backdrop_x(162), 162); // 1.5 rounds away from the centre
  // Only the low 16 bits count as the coordinate.
  EXPECT_EQ(psx_ws_backdrop_x(0x10000 + 160), 160);

  EXPECT_EQ(psx_ws_backdrop_value(100, 1, 3), 100); // not native-wide
  wide(2);
  // In native-wide nothing is squashed; the left edge moves out by the side margin instead.
  EXPECT_EQ(psx_ws_backdrop_x(0), -ws_nw_configured_offset());
  gpu_ws_set_auto_hooks(0, 1);
  ASSERT_EQ(psx_ws_backdrop_preload(), 1);
  g_ws_bd_margin = 16;
  // A second argument of 1 marks an upper bound, which gains the margin (116); 0 marks a lower
  // bound, which loses it (84).
  EXPECT_EQ(psx_ws_backdrop_value(100, 1, -3), 116);
  g_ws_bd_from_interp = 1;
  EXPECT_EQ(psx_ws_backdrop_value(100, 0, 3), 84);
  // The flag applies to one call, which clears it.
  EXPECT_EQ(g_ws_bd_from_interp, 0);
  // A margin of -1 opens the range completely: the upper bound becomes 0x7FFF and the lower one 0.
  g_ws_bd_margin = -1;
  EXPECT_EQ(psx_ws_backdrop_value(100, 1, 3), 0x7FFF);
  EXPECT_EQ(psx_ws_backdrop_value(100, 0, 3), 0);
  char buf[4096];
  const int len = psx_ws_backdrop_ring_json(buf, sizeof buf);
  const std::string json(buf, (size_t)len);
  EXPECT_NE(json.find("\"k\":2,\"wc\":3,\"o\":100,\"fin\":116,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"pc\":\"00000000\""), std::string::npos);
  EXPECT_EQ(json.back(), ']');
  char tiny[260];
  // However little room there is, the text must fit and still end with its closing bracket.
  const int short_len = psx_ws_backdrop_ring_json(tiny, sizeof tiny);
  EXPECT_LT(short_len, (int)sizeof tiny);
  EXPECT_EQ(tiny[short_len - 1], ']');
}

// Camera looking down +z; the 45-degree cone (cosine 724) is |x| <= z at 4:3.
class WsConeTest : public WsCullTest {
 protected:
  static constexpr u32 kSite = 0x80044000u, kSlt = 0x0085102Au, kForward = 0x80045000u;
  static constexpr u32 kObj = 0x80046000u, kQueue = 0x80047000u;
  void SetUp() override {
    WsCullTest::SetUp();
    psx_write_half(kForward + 2, 4096);
    psx_write_byte(kObj + 0x10, 3); // object type 3
    static const u32 addrs[1] = {kSite}, insns[1] = {kSlt}, cos[1] = {724};
    // Only the first of the three queues is in use; bit 3 of its mask selects objects of type 3,
    // the type written above.
    static const u32 qaddr[3] = {kQueue, 0, 0}, qcap[3] = {10, 0, 0}, qmask[3] = {1u << 3, 0, 0};
    GpuWsAspectCone c = {};
    c.addrs = addrs;
    c.insns = insns;
    c.cos_thresholds = cos;
    c.count = 1;
    c.object_type_offset = 0x10;
    c.forward_addr = kForward;
    c.object_reg = 4;
    c.x_reg = 5;
    c.z_reg = 6;
    c.y_reg = 7;
    c.hysteresis_pixels = 20;
    c.queue_reserve = 2;
    c.queue_count_addrs = qaddr;
    c.queue_capacities = qcap;
    c.queue_type_masks = qmask;
    gpu_ws_set_aspect_cone(&c);
    gpu_ws_set_cull_guard_pixels(8);
    wide(1); // M = 61; the 4:3-side test uses 53, the hysteresis one 81
  }
  // Places an object x to the side at depth 1000 and height 0, in the registers named in SetUp.
  // The vanilla value is the game's own verdict, and as in the result, 1 means culled.
  static int cull(s32 x, int vanilla = 1, u32 obj = kObj) {
    u32 gpr[32] = {};
    gpr[4] = obj;
    gpr[5] = (u32)x;
    gpr[6] = 1000;
    int out = -1;
    EXPECT_EQ(psx_ws_aspect_cone_site(gpr, kSite, kSlt, vanilla, &out), 1);
    return out;
  }
  static u64 counter(int k) {
    u32 out[18] = {};
    // The site is looked up through its uncached alias. The counters are 64-bit values that follow
    // two leading words, hence the offset, and memcpy avoids reading them through a misaligned
    // pointer.
    EXPECT_EQ(gpu_ws_get_aspect_cone_site_debug(kSite | 0xA0000000u, out), 1);
    u64 v;
    std::memcpy(&v, out + 2 + 2 * k, 8);
    return v;
  }
};

TEST_F(WsConeTest, ContainmentFollowsTheWidenedCone) {
  EXPECT_EQ(psx_ws_aspect_cone_contains(1000, 1000, 0, 0, 4096, 0, 724, 0), 1);
  EXPECT_EQ(psx_ws_aspect_cone_contains(1010, 1000, 0, 0, 4096, 0, 724, 0), 0);
  // The half-width at depth 1000 is 1000 x 213 / 160 = 1331, so 1300 is inside. Height is not
  // widened: 1010 fails further down although it is below 1331.
  EXPECT_EQ(psx_ws_aspect_cone_contains(1300, 1000, 0, 0, 4096, 0, 724, 53), 1);
  EXPECT_EQ(psx_ws_aspect_cone_contains(0, -10, 0, 0, 4096, 0, 724, 53), 0);    // behind
  EXPECT_EQ(psx_ws_aspect_cone_contains(0, 1000, 1010, 0, 4096, 0, 724, 53), 0); // above
  EXPECT_EQ(psx_ws_aspect_cone_contains(0, 1000, 0, 0, 0, 4096, 724, 53), 0);    // no heading
  // A cosine of 1024 is 1.0, a cone with no width, and is refused, as is a negative margin.
  EXPECT_EQ(psx_ws_aspect_cone_contains(0, 1000, 0, 0, 4096, 0, 1024, 53), 0);
  EXPECT_EQ(psx_ws_aspect_cone_contains(0, 1000, 0, 0, 4096, 0, 724, -1), 0);
}

TEST_F(WsConeTest, HysteresisKeepsAnObjectSeenInsideTheWideCone) {
  // At depth 1000 the margins 53, 61 and 81 reach x 1331, 1381 and 1506. 1450 therefore survives
  // only on the memory of having been kept in the frame before; the rejection at 1600 ends that,
  // and an object not seen before has none.
  EXPECT_EQ(cull(1350), 0); // outside the 53 cone, inside the 61 one
  next_frame();
  EXPECT_EQ(cull(1450), 0); // outside the wide cone, inside the hysteresis cone
  next_frame();
  EXPECT_EQ(cull(1600), 1);
  next_frame();
  EXPECT_EQ(cull(1450), 1); // no longer visible: hysteresis does not apply
  EXPECT_EQ(cull(1450, 1, kObj + 0x100), 1);
  EXPECT_EQ(cull(100), 0);
  // An object that the game itself keeps is never culled, however far out it lies.
  EXPECT_EQ(cull(5000, 0), 0);
  EXPECT_EQ(counter(0), 7u);
  EXPECT_EQ(counter(2), 1u); // vanilla_keep
  EXPECT_EQ(counter(3), 1u); // visible_keep
  EXPECT_EQ(counter(4), 1u); // guard_keep
  EXPECT_EQ(counter(5), 1u); // hysteresis_keep
  // The rejections are 1600, the later 1450, and 1450 for the other object.
  EXPECT_EQ(counter(6), 3u); // outside_reject
}

TEST_F(WsConeTest, FullQueueCullsAndFourThreeIsIdentity) {
  psx_write_half(kQueue, 8); // capacity 10 less the reserve of 2
  EXPECT_EQ(cull(1350), 1);
  // A null object address is refused even where the position would pass, and goes into the same
  // counter as the full queue, which is why that counter reads 2.
  EXPECT_EQ(cull(1350, 1, 0), 1);
  EXPECT_EQ(cull(100), 0);   // inside the 4:3 cone: no queue check
  // One entry below the limit of 8, the guard band may add objects again.
  psx_write_half(kQueue, 7);
  EXPECT_EQ(cull(1350), 0);
  EXPECT_EQ(counter(7), 2u);
  gpu_ws_configure(4, 3, 0, 0, 0);
  gpu_ws_set_cull_guard_pixels(0);
  // With no margin the game's verdict passes through in both directions, and each call is counted
  // as an identity.
  EXPECT_EQ(cull(1350, 1), 1);
  EXPECT_EQ(cull(1350, 0), 0);
  EXPECT_EQ(counter(1), 2u);
  u32 gpr[32] = {};
  EXPECT_EQ(psx_ws_aspect_cone_site(gpr, kSite, kSlt + 1, 1, nullptr), 0);
  // For an address without an entry the result is simply the verdict passed in.
  EXPECT_EQ(psx_ws_aspect_cone_result(kSite + 4, 1, kObj, 0, 0, 0), 1);
}

} // namespace
