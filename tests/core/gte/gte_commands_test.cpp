// Every non-projecting GTE command, with sf and lm variants driven into
// saturation. Expected values are worked out from the command formulas in the
// comments; bit numbers refer to FLAG.
#include "core/gte/gte_commands.h"
#include "tests/core/gte/gte_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace gte_test {
namespace {

using namespace Vantrelix::GTE;

using Command = u32 (*)(GTEState *, u32);
using Prepare = void (*)(GTEState &);

constexpr u32 kCode = 0xAB000000; // CODE byte of RGBC, carried into every push

// R 0x80, G 0xFF, B 0x40.
void lights(GTEState &s) {
  set_diag(s.llm, 0x1000, -0x1000, 0x2000);
  set_diag(s.lcm, 0x1000, 0x1000, 0x1000);
  s.bk[0] = 0x100;
  s.v[0] = {0x800, 0x400, 0x7FFF};
  s.v[1] = {0, 0, 0};
  s.v[2] = {0x1000, -0x800, 0x10};
  s.rgbc = kCode | 0x40FF80;
}

// NCDS / NCDT: lights with a half depth cue towards FC = (0x1000, 0, 0).
void lights_depth(GTEState &s) {
  lights(s);
  s.ir[0] = 0x800;
  s.fc[0] = 0x1000;
}

void cc_setup(GTEState &s) {
  set_diag(s.lcm, 0x1000, 0x1000, 0x1000);
  s.lcm[0][1] = 0x1000;
  s.bk[0] = 0x100;
  s.ir[1] = 0x1000, s.ir[2] = -0x2000, s.ir[3] = 0x7FFF;
  s.rgbc = kCode | 0x40FF80;
}

void cdp_setup(GTEState &s) {
  set_diag(s.lcm, 0x1000, 0x1000, 0x1000);
  s.ir[0] = 0x1000;
  s.ir[1] = 0x800, s.ir[2] = 0x400, s.ir[3] = 0x200;
  s.fc[0] = 0x2000, s.fc[1] = 0, s.fc[2] = -0x9000;
  s.rgbc = kCode | 0x40FF80;
}

// R 0x10, G 0x80, B 0xFF: IR = 0x100, 0x800, 0xFF0.
void dpcs_setup(GTEState &s) {
  s.ir[0] = 0x1000;
  s.fc[0] = 0x9100, s.fc[1] = 0, s.fc[2] = -0x10000;
  s.rgbc = 0x5AFF8010;
}

// R 0x40, G 0x80, B 0xFF; no depth cue (IR0 0, FC 0).
void dpcl_setup(GTEState &s) {
  s.ir[1] = 0x1000, s.ir[2] = -0x1000, s.ir[3] = 0x7FFF;
  s.rgbc = kCode | 0xFF8040;
}

void intpl_setup(GTEState &s) {
  s.ir[0] = 0x800;
  s.ir[1] = 0x100, s.ir[2] = 0x200, s.ir[3] = 0x7000;
  s.fc[0] = 0x300, s.fc[1] = -0x600, s.fc[2] = 0x10000;
  s.rgbc = kCode;
}

void gpf_setup(GTEState &s) {
  s.ir[0] = 0x1000;
  s.ir[1] = 0x800, s.ir[2] = -0x10, s.ir[3] = 0x7FFF;
  s.rgbc = kCode;
}

void gpl_setup(GTEState &s) {
  s.mac[1] = 0x100, s.mac[2] = -0x100, s.mac[3] = 0x7FFFFFFF;
  s.ir[0] = 0x800;
  s.ir[1] = 0x1000, s.ir[2] = 0x100, s.ir[3] = 0;
  s.rgbc = kCode;
}

void sqr_setup(GTEState &s) { s.ir[1] = 0x100, s.ir[2] = -0x200, s.ir[3] = 0x7FFF; }

void op_setup(GTEState &s) {
  set_diag(s.rt, 0x1000, 0x2000, -0x1000);
  s.rt[0][1] = 0x7777; // off-diagonal elements take no part
  s.ir[1] = 0x100, s.ir[2] = 0x200, s.ir[3] = 0x300;
}

void mvmva_rt(GTEState &s) {
  set_diag(s.rt, 0x1000, 0x1000, 0x1000);
  s.v[0] = {0x100, -0x200, 0x300};
  s.v[2] = {1, 2, 3};
  s.tr[0] = 1, s.tr[1] = 2, s.tr[2] = 3;
}

void mvmva_llm_bk(GTEState &s) {
  set_diag(s.llm, 0x2000, 0x2000, 0x2000);
  s.v[1] = {0x10, -0x20, 0x7FFF};
  s.bk[2] = 0x7FFFFFFF;
}

void mvmva_lcm_fc(GTEState &s) {
  set_diag(s.lcm, 0x1000, 0x1000, 0x1000);
  s.ir[1] = -2, s.ir[2] = 3, s.ir[3] = -4;
  s.fc[0] = INT32_MIN, s.fc[1] = 0, s.fc[2] = 1;
}

void mvmva_zero(GTEState &s) {
  set_diag(s.rt, 0x1000, 0x1000, 0x1000);
  s.v[0] = {0x100, 0x100, 0x100};
  s.tr[0] = 0x7FFFFFFF, s.tr[1] = -5, s.tr[2] = 0x1234;
}

void mvmva_no_tr(GTEState &s) {
  mvmva_rt(s);
  s.tr[0] = s.tr[1] = s.tr[2] = 0x1000;
}

struct Case {
  const char *name;
  Command fn;
  u32 instruction;
  Prepare setup;
  s32 mac[3];
  s16 ir[3];
  u32 flag;
  std::optional<u32> rgb2;
};

const Case kCases[] = {
    // NCS: LT: MAC = (0x800, -0x400, 0x7FFF x 0x2000 >> 12 = 0xFFFE), IR3 -> 0x7FFF (22);
    // LC: MAC = BK + IR = (0x900, -0x400, 0x7FFF); CO: 0x90, -0x40 -> 0 (20), 0x7FF -> 255 (19).
    {"NCS", gte_ncs, SF, lights, {0x900, -0x400, 0x7FFF}, {0x900, -0x400, 0x7FFF}, 0x00580000, kCode | 0xFF0090},
    // sf is not used by the light steps.
    {"NCS sf0", gte_ncs, 0, lights, {0x900, -0x400, 0x7FFF}, {0x900, -0x400, 0x7FFF}, 0x00580000, kCode | 0xFF0090},
    // lm: IR2 -> 0 (23); LC then gives MAC2 = 0 and G 0 without a colour bit.
    {"NCS lm", gte_ncs, SF | LM, lights, {0x900, 0, 0x7FFF}, {0x900, 0, 0x7FFF}, 0x80C80000, kCode | 0xFF0090},
    // NCCS: CP of IR (0x900, -0x400, 0x7FFF) with (0x80, 0xFF, 0x40): p = (0x48000, -0x3FC00, 0x1FFFC0),
    // MAC = p >> 8 = (0x480, -0x3FC, 0x1FFF); colour p >> 12 = 0x48, -0x40 -> 0 (20), 0x1FF -> 255 (19).
    {"NCCS", gte_nccs, SF, lights, {0x480, -0x3FC, 0x1FFF}, {0x480, -0x3FC, 0x1FFF}, 0x00580000, kCode | 0xFF0048},
    {"NCCS lm", gte_nccs, SF | LM, lights, {0x480, 0, 0x1FFF}, {0x480, 0, 0x1FFF}, 0x80C80000, kCode | 0xFF0048},
    // NCDS: after LC IR = (0x900, -0x400, 0x7FFF); DQ with IR0 0x800: t = (0x700, 0x400, -0x7FFF),
    // MAC = IR + t / 2 = (0xC80, -0x200, (0x7FFF000 - 0x3FFF800) >> 12 = 0x3FFF);
    // CP: p = (0x64000, -0x1FE00, 0xFFFC0), MAC = (0x640, -0x1FE, 0xFFF); colour 0x64, -0x20 -> 0 (20), 0xFF.
    {"NCDS", gte_ncds, SF, lights_depth, {0x640, -0x1FE, 0xFFF}, {0x640, -0x1FE, 0xFFF}, 0x00500000, kCode | 0xFF0064},
    // lm: IR2 is 0 from the light transform on (23), so G stays 0 without a colour bit.
    {"NCDS lm", gte_ncds, SF | LM, lights_depth, {0x640, 0, 0xFFF}, {0x640, 0, 0xFFF}, 0x80C00000, kCode | 0xFF0064},
    // CC: LC MAC = (0x100 + 0x1000 - 0x2000, -0x2000, 0x7FFF) = (-0xF00, -0x2000, 0x7FFF);
    // lm: IR = (0 (24), 0 (23), 0x7FFF); CP p3 = 0x1FFFC0: MAC3 0x1FFF, B 0x1FF -> 255 (19).
    {"CC lm", gte_cc, SF | LM, cc_setup, {0, 0, 0x1FFF}, {0, 0, 0x1FFF}, 0x81880000, kCode | 0xFF0000},
    // No lm: p = (-0x78000, -0x1FE000, 0x1FFFC0), MAC = (-0x780, -0x1FE0, 0x1FFF); R, G -> 0 (21, 20).
    {"CC", gte_cc, 0, cc_setup, {-0x780, -0x1FE0, 0x1FFF}, {-0x780, -0x1FE0, 0x1FFF}, 0x00380000, kCode | 0xFF0000},
    // CDP: LC leaves IR = (0x800, 0x400, 0x200); DQ to FC at IR0 1.0: t = (0x1800, -0x400,
    // -0x9200 -> -0x8000 (22)), MAC = (0x2000, 0, -0x7E00), lm: IR3 -> 0;
    // CP: p1 = 0x2000 x 0x80 = 0x100000: MAC1 0x1000, R 0x100 -> 255 (21).
    {"CDP lm", gte_cdp, SF | LM, cdp_setup, {0x1000, 0, 0}, {0x1000, 0, 0}, 0x00600000, kCode | 0x0000FF},
    // No lm: p3 = -0x7E00 x 0x40 = -0x1F8000: MAC3 -0x1F80, B -> 0 (19).
    {"CDP", gte_cdp, SF, cdp_setup, {0x1000, 0, -0x1F80}, {0x1000, 0, -0x1F80}, 0x00680000, kCode | 0x0000FF},
    // sf 0: t = (0x1800000, -0x400000, ...) all limited (24, 23, 22); MAC = IR x 4096 + 0x1000 x t =
    // (0x87FF000, -0x7C00000, -0x7E00000) -> IR (0x7FFF, -0x8000, -0x8000);
    // CP: p = (0x3FFF80, -0x7F8000, -0x200000) -> MAC (0x3FFF, -0x7F80, -0x2000); R 255, G 0, B 0.
    {"CDP sf0", gte_cdp, 0, cdp_setup, {0x3FFF, -0x7F80, -0x2000}, {0x3FFF, -0x7F80, -0x2000}, 0x81F80000,
     kCode | 0x0000FF},
    // DPCS: IR = (0x100, 0x800, 0xFF0); t = (0x9000 -> 0x7FFF (24), -0x800, -0x10FF0 -> -0x8000 (22));
    // MAC = (0x100 + 0x7FFF, 0x800 - 0x800, 0xFF0 - 0x8000) = (0x80FF, 0, -0x7010);
    // lm: IR = (0x7FFF, 0, 0); CO: 0x80F -> 255 (21), 0, -0x701 -> 0 (19).
    {"DPCS lm", gte_dpcs, SF | LM, dpcs_setup, {0x80FF, 0, -0x7010}, {0x7FFF, 0, 0}, 0x81680000, 0x5A0000FF},
    // sf 0: t limited on all three (24, 23, 22); MAC = (0x100000 + 0x7FFF000, 0x800000 - 0x8000000,
    // 0xFF0000 - 0x8000000).
    {"DPCS sf0", gte_dpcs, 0, dpcs_setup, {0x80FF000, -0x7800000, -0x7010000}, {0x7FFF, -0x8000, -0x8000}, 0x81F80000,
     0x5A0000FF},
    // DPCL: p = (0x1000 x 0x40, -0x1000 x 0x80, 0x7FFF x 0xFF) = (0x40000, -0x80000, 0x7F7F01),
    // MAC = (0x400, -0x800, 0x7F7F); lm: IR2 -> 0 (23). IR0 0: DQ gives MAC = IR. CO: 0x40, 0, 0x7F7 -> 255 (19).
    {"DPCL lm", gte_dpcl, SF | LM, dpcl_setup, {0x400, 0, 0x7F7F}, {0x400, 0, 0x7F7F}, 0x80880000, kCode | 0xFF0040},
    {"DPCL", gte_dpcl, SF, dpcl_setup, {0x400, -0x800, 0x7F7F}, {0x400, -0x800, 0x7F7F}, 0x00180000, kCode | 0xFF0040},
    // sf 0: t = -IR x 4096 all limited (24, 23, 22); MAC = IR x 4096.
    {"DPCL sf0", gte_dpcl, 0, dpcl_setup, {0x400000, -0x800000, 0x7F7F000}, {0x7FFF, -0x8000, 0x7FFF}, 0x81F80000,
     kCode | 0xFF00FF},
    // INTPL: t = (0x200, -0x800, 0x9000 -> 0x7FFF (22)); MAC = ((0x100000 + 0x100000) >> 12,
    // (0x200000 - 0x400000) >> 12, (0x7000000 + 0x3FFF800) >> 12) = (0x200, -0x200, 0xAFFF);
    // CO: 0x20, -0x20 -> 0 (20), 0xAFF -> 255 (19).
    {"INTPL lm", gte_intpl, SF | LM, intpl_setup, {0x200, -0x200, 0xAFFF}, {0x200, 0, 0x7FFF}, 0x80D80000,
     kCode | 0xFF0020},
    {"INTPL", gte_intpl, SF, intpl_setup, {0x200, -0x200, 0xAFFF}, {0x200, -0x200, 0x7FFF}, 0x00580000,
     kCode | 0xFF0020},
    // sf 0: t = (0x200000, -0x800000, 0x9000000) -> (0x7FFF, -0x8000, 0x7FFF) (24, 23, 22);
    // MAC = (0x100000 + 0x3FFF800, 0x200000 - 0x4000000, 0x7000000 + 0x3FFF800).
    {"INTPL sf0", gte_intpl, 0, intpl_setup, {0x40FF800, -0x3E00000, 0xAFFF800}, {0x7FFF, -0x8000, 0x7FFF}, 0x81F80000,
     kCode | 0xFF00FF},
    // GPF: MAC = IR x 0x1000 >> 12 = IR; lm: IR2 -> 0 (23); CO: 0x80, -1 -> 0 (20), 0x7FF -> 255 (19).
    {"GPF lm", gte_gpf, SF | LM, gpf_setup, {0x800, -0x10, 0x7FFF}, {0x800, 0, 0x7FFF}, 0x80980000, kCode | 0xFF0080},
    {"GPF sf0", gte_gpf, 0, gpf_setup, {0x800000, -0x10000, 0x7FFF000}, {0x7FFF, -0x8000, 0x7FFF}, 0x81F80000,
     kCode | 0xFF00FF},
    // GPL: MAC = (MAC x 4096 + IR x IR0) >> 12 = (0x100 + 0x800, -0x100 + 0x80, 0x7FFFFFFF);
    // IR3 -> 0x7FFF (22); CO: 0x90, -8 -> 0 (20), 255 (19): no summary bit.
    {"GPL", gte_gpl, SF, gpl_setup, {0x900, -0x80, 0x7FFFFFFF}, {0x900, -0x80, 0x7FFF}, 0x00580000, kCode | 0xFF0090},
    // sf 0: MAC + IR x IR0 = (0x800100, 0x7FF00, 0x7FFFFFFF), all saturate and all colours limit.
    {"GPL sf0 lm", gte_gpl, LM, gpl_setup, {0x800100, 0x7FF00, 0x7FFFFFFF}, {0x7FFF, 0x7FFF, 0x7FFF}, 0x81F80000,
     kCode | 0xFFFFFF},
    // SQR: 0x10000 >> 12, 0x40000 >> 12, 0x3FFF0001 >> 12; IR3 -> 0x7FFF (22) alone: no summary bit.
    {"SQR", gte_sqr, SF, sqr_setup, {0x10, 0x40, 0x3FFF0}, {0x10, 0x40, 0x7FFF}, 0x00400000, {}},
    {"SQR sf0 lm", gte_sqr, LM, sqr_setup, {0x10000, 0x40000, 0x3FFF0001}, {0x7FFF, 0x7FFF, 0x7FFF}, 0x81C00000, {}},
    // OP with D = (0x1000, 0x2000, -0x1000): MAC1 = 0x300 x 0x2000 + 0x200 x 0x1000 = 0x800000,
    // MAC2 = -0x100 x 0x1000 - 0x300 x 0x1000 = -0x400000, MAC3 = 0x200000 - 0x200000 = 0.
    {"OP", gte_op, SF, op_setup, {0x800, -0x400, 0}, {0x800, -0x400, 0}, 0, {}},
    {"OP lm", gte_op, SF | LM, op_setup, {0x800, -0x400, 0}, {0x800, 0, 0}, 0x80800000, {}},
    {"OP sf0", gte_op, 0, op_setup, {0x800000, -0x400000, 0}, {0x7FFF, -0x8000, 0}, 0x81800000, {}},
    // MVMVA RT x V0 + TR.
    {"MVMVA rt v0 tr", gte_mvmva, SF | mvmva(0, 0, 0), mvmva_rt, {0x101, -0x1FE, 0x303}, {0x101, -0x1FE, 0x303}, 0, {}},
    // LLM x V1 + BK: MAC3 sum = 0x7FFFFFFF000 + 0x2000 x 0x7FFF = 0x8000FFFD000, past 2^43 - 1 (28);
    // after the shift 0x8000FFFD, negative as a word, so lm makes IR3 0 (22); MAC2 = -0x40 -> 0 (23).
    {"MVMVA llm v1 bk lm", gte_mvmva, SF | LM | mvmva(1, 1, 1), mvmva_llm_bk, {0x20, -0x40, (s32)0x8000FFFD},
     {0x20, 0, 0}, 0x90C00000, {}},
    // LCM x IR + FC, sf 0: MAC1 sum = -2^43 - 0x2000, below -2^43 (27); its low word is -0x2000.
    {"MVMVA lcm ir fc", gte_mvmva, mvmva(2, 3, 2), mvmva_lcm_fc, {-0x2000, 0x3000, -0x3000}, {-0x2000, 0x3000, -0x3000},
     0x88000000, {}},
    // mx 3: a zero matrix; MAC = TR x 4096 shifted. 0x7FFFFFFF000 fits 44 bits: no MAC bit.
    {"MVMVA zero sf0", gte_mvmva, mvmva(3, 0, 0), mvmva_zero, {(s32)0xFFFFF000, -0x5000, 0x1234000},
     {-0x1000, -0x5000, 0x7FFF}, 0x00400000, {}},
    {"MVMVA zero", gte_mvmva, SF | mvmva(3, 0, 0), mvmva_zero, {0x7FFFFFFF, -5, 0x1234}, {0x7FFF, -5, 0x1234}, 0x81000000,
     {}},
    // tx 3: no translation.
    {"MVMVA rt v2 none", gte_mvmva, SF | mvmva(0, 2, 3), mvmva_no_tr, {1, 2, 3}, {1, 2, 3}, 0, {}},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class GteCommand : public ::testing::TestWithParam<Case> {};

TEST_P(GteCommand, ComputesByTheFormulas) {
  const Case &c = GetParam();
  GTEState s = zero_state();
  c.setup(s);
  s.rgb[0] = 0x11, s.rgb[1] = 0x22, s.rgb[2] = 0x33;
  s.flag = 0xFFFFFFFF; // cleared by the command
  EXPECT_EQ(c.fn(&s, c.instruction), c.flag);
  EXPECT_EQ(s.flag, c.flag);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.mac[i + 1], c.mac[i]) << "MAC" << i + 1;
    EXPECT_EQ(s.ir[i + 1], c.ir[i]) << "IR" << i + 1;
  }
  if (c.rgb2) {
    EXPECT_EQ(s.rgb[2], *c.rgb2);
    EXPECT_EQ(s.rgb[1], 0x33u) << "the colour FIFO moved once";
    EXPECT_EQ(s.rgb[0], 0x22u);
  } else {
    EXPECT_EQ(s.rgb[2], 0x33u) << "no colour push";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, GteCommand, ::testing::ValuesIn(kCases), [](const auto &info) {
  std::string n = info.param.name;
  for (char &ch : n)
    if (!isalnum((unsigned char)ch)) ch = '_';
  return n;
});

// The three-vertex forms push once per vertex, V0 first.
TEST(GteCommandTriple, NormalsPushPerVertex) {
  struct Triple {
    const char *name;
    Command fn;
    Prepare setup;
    u32 rgb[3];
    s32 last_mac[3];
    u32 flag;
  };
  const Triple cases[] = {
      // V1 = 0: LC gives BK = (0x100, 0, 0), colour 0x10. V2: LT (0x1000, 0x800, 0x20), LC (0x1100, 0x800,
      // 0x20), CO 0x110 -> 255 (21), 0x80, 2.
      {"NCT", gte_nct, lights, {kCode | 0xFF0090, kCode | 0x000010, kCode | 0x0280FF}, {0x1100, 0x800, 0x20}, 0x00780000},
      // V1: CP of (0x100, 0, 0): p1 = 0x8000, MAC1 0x80, R 8. V2: p = (0x88000, 0x7F800, 0x800),
      // MAC (0x880, 0x7F8, 8), colour (0x88, 0x7F, 0).
      {"NCCT", gte_ncct, lights, {kCode | 0xFF0048, kCode | 0x000008, kCode | 0x007F88}, {0x880, 0x7F8, 8}, 0x00580000},
      // V1: DQ of (0x100, 0, 0): t1 = 0xF00, MAC1 = 0x100 + 0x780 = 0x880; CP p1 = 0x44000, R 0x44.
      // V2: DQ of (0x1100, 0x800, 0x20): t = (-0x100, -0x800, -0x20), MAC (0x1080, 0x400, 0x10);
      // CP p = (0x84000, 0x3FC00, 0x400): MAC (0x840, 0x3FC, 4), colour (0x84, 0x3F, 0).
      {"NCDT", gte_ncdt, lights_depth, {kCode | 0xFF0064, kCode | 0x000044, kCode | 0x003F84}, {0x840, 0x3FC, 4},
       0x00500000},
  };
  for (const Triple &c : cases) {
    GTEState s = zero_state();
    c.setup(s);
    EXPECT_EQ(c.fn(&s, SF), c.flag) << c.name;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(s.rgb[i], c.rgb[i]) << c.name << " RGB" << i;
      EXPECT_EQ(s.mac[i + 1], c.last_mac[i]) << c.name << " MAC" << i + 1;
    }
  }
}

TEST(GteCommandTriple, DpctReadsTheFormerFifoInOrder) {
  GTEState s = zero_state();
  s.rgbc = 0xEE000000;
  s.rgb[0] = 0x00102030, s.rgb[1] = 0x00405060, s.rgb[2] = 0x00708090;
  // IR0 0: each pass gives MAC = IR = colour x 16, CO gives the colour back.
  EXPECT_EQ(gte_dpct(&s, SF), 0u);
  EXPECT_EQ(s.rgb[0], 0xEE102030u);
  EXPECT_EQ(s.rgb[1], 0xEE405060u);
  EXPECT_EQ(s.rgb[2], 0xEE708090u);

  // Full cue to FC = (0x1000, 0, -0x1000): MAC = FC each pass; lm: IR3 -> 0 (22);
  // CO: 0x100 -> 255 (21), 0, -0x100 -> 0 (19).
  s.ir[0] = 0x1000;
  s.fc[0] = 0x1000, s.fc[1] = 0, s.fc[2] = -0x1000;
  EXPECT_EQ(gte_dpct(&s, SF | LM), 0x00680000u);
  for (u32 c : s.rgb) EXPECT_EQ(c, 0xEE0000FFu);
  EXPECT_EQ(s.mac[1], 0x1000);
  EXPECT_EQ(s.mac[3], -0x1000);
  EXPECT_EQ(s.ir[3], 0);
}

} // namespace
} // namespace gte_test
