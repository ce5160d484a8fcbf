// MVMVA, OP and SQR, and the 44-bit accumulator in every group that writes
// MAC1-3. Expected values are worked out by hand in the comments; bit
// numbers refer to FLAG.
#include "core/gte/gte.h"
#include "core/gte/gte_commands.h"
#include "tests/core/gte/gte_fixture.h"

namespace gte_test {
namespace {

using namespace Vantrelix::GTE;

constexpr u32 kCode = 0xAB000000;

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

void mvmva_no_tr(GTEState &s) {
  mvmva_rt(s);
  s.tr[0] = s.tr[1] = s.tr[2] = 0x1000;
}

// The far colour and the first column would dominate every lane.
void far_colour(GTEState &s) {
  const s16 lcm[3][3] = {{0x1000, 0x100, 0}, {0x1000, 0, -0x1000}, {0, 0x1000, 0x1000}};
  std::memcpy(s.lcm, lcm, sizeof lcm);
  s.ir[1] = 0x100, s.ir[2] = 0x200, s.ir[3] = 0x300;
  s.fc[0] = 0x10000, s.fc[1] = 0, s.fc[2] = -5;
}

void far_colour_low(GTEState &s) {
  set_diag(s.lcm, 0x1000, 0x1000, 0x1000);
  s.ir[1] = -2, s.ir[2] = 3, s.ir[3] = -4;
  s.fc[0] = INT32_MIN, s.fc[1] = 0, s.fc[2] = 1;
}

// mx = 3 rows: (-16 R, 16 R, IR0) = (-0x100, 0x100, 0x20), RT13 = 0x30 thrice, RT22 = -0x40 thrice.
void garbage(GTEState &s) {
  set_diag(s.rt, 0x1000, -0x40, 0x1000);
  s.rt[0][2] = 0x30;
  s.rgbc = 0xFFFFFF10; // only R counts
  s.ir[0] = 0x20;
  s.v[0] = {0x1000, 0x2000, 0x100};
  s.tr[0] = 1, s.tr[1] = 2, s.tr[2] = 3;
}

void op_setup(GTEState &s) {
  set_diag(s.rt, 0x1000, 0x2000, -0x1000);
  s.rt[0][1] = 0x7777; // off-diagonal elements take no part
  s.ir[1] = 0x100, s.ir[2] = 0x200, s.ir[3] = 0x300;
}

void sqr_setup(GTEState &s) { s.ir[1] = 0x100, s.ir[2] = -0x200, s.ir[3] = 0x7FFF; }

const CommandCase kVector[] = {
    // RT x V0 + TR.
    {"MVMVA rt v0 tr", gte_mvmva, SF | mvmva(0, 0, 0), mvmva_rt, {0x101, -0x1FE, 0x303}, {0x101, -0x1FE, 0x303}, 0,
     {}},
    // LLM x V1 + BK: lane 3 = 0x7FFFFFFF000 + 0x2000 x 0x7FFF = 0x8000FFFD000, past 2^43 - 1 (28); it wraps
    // to -0x7FFF0003000, MAC3 = -0x7FFF0003, lm: IR3 0 (22); MAC2 = -0x40 -> 0 (23).
    {"MVMVA llm v1 bk lm", gte_mvmva, SF | LM | mvmva(1, 1, 1), mvmva_llm_bk, {0x20, -0x40, -0x7FFF0003},
     {0x20, 0, 0}, 0x90C00000, {}},
    // tx 3: no translation.
    {"MVMVA rt v2 none", gte_mvmva, SF | mvmva(0, 2, 3), mvmva_no_tr, {1, 2, 3}, {1, 2, 3}, 0, {}},
    // tx 2: lane 1's partial (0x10000 x 4096 + 0x1000 x 0x100) >> 12 = 0x10100 leaves the signed range (24)
    // but only raises the flag; the result is the second and third columns alone:
    // (0x100 x 0x200, -0x1000 x 0x300, 0x1000 x (0x200 + 0x300)) >> 12.
    {"MVMVA lcm ir fc", gte_mvmva, SF | mvmva(2, 3, 2), far_colour, {0x20, -0x300, 0x500}, {0x20, -0x300, 0x500},
     0x81000000, {}},
    {"MVMVA lcm ir fc lm", gte_mvmva, SF | LM | mvmva(2, 3, 2), far_colour, {0x20, -0x300, 0x500}, {0x20, 0, 0x500},
     0x81800000, {}},
    // sf 0: lane 1's partial -2^43 + 0x1000 x -2 falls below (27), its low word -0x2000 fits; the result
    // holds no column-1 term, so lane 1 is 0; lane 3 is -0x4000 without FC3.
    {"MVMVA lcm ir fc sf0", gte_mvmva, mvmva(2, 3, 2), far_colour_low, {0, 0x3000, -0x4000}, {0, 0x3000, -0x4000},
     0x88000000, {}},
    // mx 3: lane 1 = (0x1000 - 0x100 x 0x1000 + 0x100 x 0x2000 + 0x20 x 0x100) >> 12 = 0x103;
    // lane 2 = (0x2000 + 0x30 x 0x3100) >> 12 = 0x95; lane 3 = (0x3000 - 0x40 x 0x3100) >> 12 = -0xC1.
    {"MVMVA garbage", gte_mvmva, SF | mvmva(3, 0, 0), garbage, {0x103, 0x95, -0xC1}, {0x103, 0x95, -0xC1}, 0, {}},
    {"MVMVA garbage lm", gte_mvmva, SF | LM | mvmva(3, 0, 0), garbage, {0x103, 0x95, -0xC1}, {0x103, 0x95, 0},
     0x00400000, {}},
    {"MVMVA garbage sf0", gte_mvmva, mvmva(3, 0, 0), garbage, {0x103000, 0x95000, -0xC1000},
     {0x7FFF, 0x7FFF, -0x8000}, 0x81C00000, {}},
    // OP with D = (0x1000, 0x2000, -0x1000): MAC1 = 0x300 x 0x2000 + 0x200 x 0x1000 = 0x800000,
    // MAC2 = -0x100 x 0x1000 - 0x300 x 0x1000 = -0x400000, MAC3 = 0x200000 - 0x200000 = 0.
    {"OP", gte_op, SF, op_setup, {0x800, -0x400, 0}, {0x800, -0x400, 0}, 0, {}},
    {"OP lm", gte_op, SF | LM, op_setup, {0x800, -0x400, 0}, {0x800, 0, 0}, 0x80800000, {}},
    {"OP sf0", gte_op, 0, op_setup, {0x800000, -0x400000, 0}, {0x7FFF, -0x8000, 0}, 0x81800000, {}},
    {"OP sf0 lm", gte_op, LM, op_setup, {0x800000, -0x400000, 0}, {0x7FFF, 0, 0}, 0x81800000, {}},
    // SQR: 0x10000 >> 12, 0x40000 >> 12, 0x3FFF0001 >> 12; IR3 -> 0x7FFF (22) alone: no summary bit.
    {"SQR", gte_sqr, SF, sqr_setup, {0x10, 0x40, 0x3FFF0}, {0x10, 0x40, 0x7FFF}, 0x00400000, {}},
    {"SQR sf0 lm", gte_sqr, LM, sqr_setup, {0x10000, 0x40000, 0x3FFF0001}, {0x7FFF, 0x7FFF, 0x7FFF}, 0x81C00000, {}},
};

class GteVector : public ::testing::TestWithParam<CommandCase> {};

TEST_P(GteVector, ComputesAsTheConsole) { expect_command(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, GteVector, ::testing::ValuesIn(kVector), case_name);

// Start 0x7FFFFFFF x 4096 = 2^43 - 0x1000, then 0x3FFF0001 (= 0x7FFF^2) passes 2^43 - 1 (30): the sum
// wraps to -2^43 + 0x3FFEF001.
void trips_then_clears(GTEState &s) {
  const s16 row[3] = {0x7FFF, 0x7FFF, -0x8000};
  std::memcpy(s.rt[0], row, sizeof row);
  s.v[0] = {0x7FFF, 0x7FFF, 0x7FFF};
  s.tr[0] = 0x7FFFFFFF;
}

void trips_both_ways(GTEState &s) {
  const s16 row[3] = {0x7FFF, -0x8000, 0};
  std::memcpy(s.rt[0], row, sizeof row);
  s.v[0] = {0x7FFF, 0x7FFF, 0};
  s.tr[0] = 0x7FFFFFFF;
}

// The light colour chain: lane 1 as trips_then_clears; lane 2 starts at -2^43 (INT32_MIN x 4096).
void light_colour_wrap(GTEState &s) {
  const s16 lcm[3][3] = {{0x7FFF, 0x7FFF, 0}, {-0x8000, 0, 0}, {0, 0, 0}};
  std::memcpy(s.lcm, lcm, sizeof lcm);
  s.bk[0] = 0x7FFFFFFF, s.bk[1] = INT32_MIN;
  s.ir[1] = s.ir[2] = 0x7FFF;
  s.rgbc = kCode | 0x101010;
}

void cue_difference_wrap(GTEState &s) {
  s.ir[0] = 0x1000;
  s.fc[0] = INT32_MIN;
  s.rgbc = kCode | 0x10;
}

void cue_difference_low_word(GTEState &s) {
  s.ir[0] = 2;
  s.ir[1] = -1;
  s.fc[0] = 0x100000; // x 4096 = 2^32
  s.rgbc = kCode;
}

void gpl_wrap(GTEState &s) {
  s.mac[1] = 0x7FFFFFFF;
  s.ir[0] = 0x1000;
  s.ir[1] = 0x1000;
  s.rgbc = kCode;
}

const CommandCase kAccumulator[] = {
    // + 0x3FFF0001 gives -2^43 + 0x7FFDF002 and - 0x3FFF8000 gives -2^43 + 0x3FFE7002: both in range, no
    // further bit. The positive true sum reads negative: MAC1 = -0x7FFC0019, IR1 -> -0x8000 (24).
    {"trips then clears", gte_mvmva, SF | mvmva(0, 0, 0), trips_then_clears, {-0x7FFC0019, 0, 0}, {-0x8000, 0, 0},
     0xC1000000, {}},
    // sf 0: MAC1 is the low word 0x3FFE7002, positive, IR1 -> 0x7FFF (24).
    {"trips then clears sf0", gte_mvmva, mvmva(0, 0, 0), trips_then_clears, {0x3FFE7002, 0, 0}, {0x7FFF, 0, 0},
     0xC1000000, {}},
    // Then - 0x3FFF8000 from the wrapped value falls below -2^43 (27) and wraps back to 2^43 - 0x8FFF, the
    // true sum, which alone is in range: both bits although the result fits. MAC1 = 0x7FFFFFF7 -> 0x7FFF (24).
    {"trips both ways", gte_mvmva, SF | mvmva(0, 0, 0), trips_both_ways, {0x7FFFFFF7, 0, 0}, {0x7FFF, 0, 0},
     0xC9000000, {}},
    // CC: lane 1 trips (30) and reads negative: IR1 -0x8000 (24), MAC1 = 0x10 x -0x8000 x 16 >> 12 = -0x800,
    // R 0 (21). Lane 2: -2^43 - 0x3FFF8000 (26) wraps positive: IR2 0x7FFF (23), MAC2 0x7FF, G 0x7F.
    {"light colour wraps", gte_cc, SF, light_colour_wrap, {-0x800, 0x7FF, 0}, {-0x800, 0x7FF, 0}, 0xC5A00000,
     kCode | 0x007F00},
    // DPCS: difference -2^43 - 0x100000 (27) wraps to 2^43 - 0x100000: IR1 = 0x7FFFFF00 -> 0x7FFF (24);
    // MAC1 = (0x7FFF x 0x1000 + 0x100000) >> 12 = 0x80FF -> 0x7FFF (24), R 255 (21).
    {"cue difference wraps", gte_dpcs, SF, cue_difference_wrap, {0x80FF, 0, 0}, {0x7FFF, 0, 0}, 0x89200000,
     kCode | 0x0000FF},
    // INTPL sf 0: difference 2^32 + 0x1000 is limited on its low word 0x1000, unclamped; MAC1 = 2 x 0x1000
    // - 0x1000. R 0x100 -> 255 (21).
    {"cue difference low word", gte_intpl, 0, cue_difference_low_word, {0x1000, 0, 0}, {0x1000, 0, 0}, 0x00200000,
     kCode | 0x0000FF},
    // GPL: 0x7FFFFFFF x 4096 + 0x1000 x 0x1000 passes 2^43 - 1 (30) and wraps: MAC1 = -2^31 + 0xFFF,
    // IR1 -> -0x8000 (24), R 0 (21).
    {"GPL wraps", gte_gpl, SF, gpl_wrap, {-0x7FFFF001, 0, 0}, {-0x8000, 0, 0}, 0xC1200000, kCode},
    {"GPL wraps lm", gte_gpl, SF | LM, gpl_wrap, {-0x7FFFF001, 0, 0}, {0, 0, 0}, 0xC1200000, kCode},
};

class GteAccumulator : public ::testing::TestWithParam<CommandCase> {};

TEST_P(GteAccumulator, ChecksAndWrapsAt44Bits) { expect_command(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, GteAccumulator, ::testing::ValuesIn(kAccumulator), case_name);

} // namespace
} // namespace gte_test
