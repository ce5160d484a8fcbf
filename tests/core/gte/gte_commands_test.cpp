// The lighting and colour commands, each with sf = 1 and 0 and lm = 0 and 1.
// Expected values are worked out by hand in the comments; bit numbers refer
// to FLAG. With sf the working values are 4.12 fixed point; the sf = 0 rows
// use small inputs so that the unshifted results stay readable.
#include "core/gte/gte.h"
#include "core/gte/gte_commands.h"
#include "tests/core/gte/gte_fixture.h"

namespace gte_test {
namespace {

using namespace Vantrelix::GTE;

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

// Unshifted light steps: LT = diag(2, 1, -1) x V, LC = 0x100 x IR + (0, 0, 1) x 4096.
void raw_lights(GTEState &s) {
  set_diag(s.llm, 2, 1, -1);
  set_diag(s.lcm, 0x100, 0x100, 0x100);
  s.bk[2] = 1;
  s.v[0] = {1, 3, 2};
  s.v[1] = {0x10, 0, 0};
  s.v[2] = {-1, -1, -1};
  s.rgbc = kCode | 0x40FF80;
}

// Unshifted colour products of unit intensities: LT = diag(1, 1, -1) x V,
// LC = IR; a cue by IR0 = 2 towards FC = (1, 0, 0).
void raw_colour(GTEState &s) {
  set_diag(s.llm, 1, 1, -1);
  set_diag(s.lcm, 1, 1, 1);
  s.v[0] = {1, 1, 1};
  s.v[1] = {2, 0, 0};
  s.v[2] = {0, -1, 0};
  s.ir[0] = 2;
  s.fc[0] = 1;
  s.rgbc = kCode | 0x40FF80;
}

void cc_setup(GTEState &s) {
  set_diag(s.lcm, 0x1000, 0x1000, 0x1000);
  s.lcm[0][1] = 0x1000;
  s.bk[0] = 0x100;
  s.ir[1] = 0x1000, s.ir[2] = -0x2000, s.ir[3] = 0x7FFF;
  s.rgbc = kCode | 0x40FF80;
}

// CC, CDP and DPCL unshifted: LC = IR = (1, -1, 2), cue as in raw_colour.
void cc_raw(GTEState &s) {
  set_diag(s.lcm, 1, 1, 1);
  s.ir[0] = 2;
  s.ir[1] = 1, s.ir[2] = -1, s.ir[3] = 2;
  s.fc[0] = 1;
  s.rgbc = kCode | 0x40FF80;
}

void cdp_setup(GTEState &s) {
  set_diag(s.lcm, 0x1000, 0x1000, 0x1000);
  s.ir[0] = 0x1000;
  s.ir[1] = 0x800, s.ir[2] = 0x400, s.ir[3] = 0x200;
  s.fc[0] = 0x2000, s.fc[1] = 0, s.fc[2] = -0x9000;
  s.rgbc = kCode | 0x40FF80;
}

// R 0x10, G 0x80, B 0xFF.
void dpcs_setup(GTEState &s) {
  s.ir[0] = 0x1000;
  s.fc[0] = 0x9100, s.fc[1] = 0, s.fc[2] = -0x10000;
  s.rgbc = 0x5AFF8010;
}

// R 1: in = (0x10000, 0, 0); IR0 = -1.
void dpcs_raw(GTEState &s) {
  s.ir[0] = -1;
  s.fc[0] = 0x10, s.fc[1] = 1, s.fc[2] = -1;
  s.rgbc = 0x5A000001;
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

void intpl_raw(GTEState &s) {
  s.ir[0] = 2;
  s.ir[1] = 1, s.ir[2] = -1, s.ir[3] = 0x10;
  s.fc[0] = 1, s.fc[1] = -1;
  s.rgbc = kCode;
}

void gpf_setup(GTEState &s) {
  s.ir[0] = 0x1000;
  s.ir[1] = 0x800, s.ir[2] = -0x10, s.ir[3] = 0x7FFF;
  s.rgbc = kCode;
}

void gpf_raw(GTEState &s) {
  s.ir[0] = 3;
  s.ir[1] = 0x10, s.ir[2] = -0x20, s.ir[3] = 0x7FFF;
  s.rgbc = kCode;
}

void gpl_setup(GTEState &s) {
  s.mac[1] = 0x100, s.mac[2] = -0x100, s.mac[3] = 0x7FFFFFFF;
  s.ir[0] = 0x800;
  s.ir[1] = 0x1000, s.ir[2] = 0x100, s.ir[3] = 0;
  s.rgbc = kCode;
}

void gpl_raw(GTEState &s) {
  s.mac[1] = 0x100, s.mac[2] = -0x100, s.mac[3] = 0x7FFFFFFF;
  s.ir[0] = 3;
  s.ir[1] = 0x10, s.ir[2] = -0x20, s.ir[3] = 1;
  s.rgbc = kCode;
}

const CommandCase kLighting[] = {
    // NCS: LT: MAC = (0x800, -0x400, 0x7FFF x 0x2000 >> 12 = 0xFFFE), IR3 -> 0x7FFF (22);
    // LC: MAC = BK + IR = (0x900, -0x400, 0x7FFF); CO: 0x90, -0x40 -> 0 (20), 0x7FF -> 255 (19).
    {"NCS", gte_ncs, SF, lights, {0x900, -0x400, 0x7FFF}, {0x900, -0x400, 0x7FFF}, 0x00580000, kCode | 0xFF0090},
    // lm: IR2 -> 0 (23); LC then gives MAC2 = 0 and G 0 without a colour bit.
    {"NCS lm", gte_ncs, SF | LM, lights, {0x900, 0, 0x7FFF}, {0x900, 0, 0x7FFF}, 0x80C80000, kCode | 0xFF0090},
    // Both light steps follow sf: LT = (2, 3, -2); LC = (0x200, 0x300, 0x1000 - 0x200); CO (0x20, 0x30, 0xE0).
    {"NCS sf0", gte_ncs, 0, raw_lights, {0x200, 0x300, 0xE00}, {0x200, 0x300, 0xE00}, 0, kCode | 0xE03020},
    // The sf inputs unshifted: LT (0x800000, -0x400000, 0xFFFE000) and LC saturate every IR (24, 23, 22)
    // and colour (21, 20, 19).
    {"NCS sf0 saturated", gte_ncs, 0, lights, {0x80FF000, -0x8000000, 0x7FFF000}, {0x7FFF, -0x8000, 0x7FFF},
     0x81F80000, kCode | 0xFF00FF},
    // lm: LT IR3 -> 0 (22), so MAC3 = 0x1000 and B 0x100 -> 255 (19).
    {"NCS sf0 lm", gte_ncs, LM, raw_lights, {0x200, 0x300, 0x1000}, {0x200, 0x300, 0x1000}, 0x00480000,
     kCode | 0xFF3020},

    // NCCS: P = C x IR x 16 of IR (0x900, -0x400, 0x7FFF) and (0x80, 0xFF, 0x40), MAC = P >> 12 =
    // (0x480, -0x3FC, 0x1FFF); colour MAC / 16 = 0x48, -0x40 -> 0 (20), 0x1FF -> 255 (19).
    {"NCCS", gte_nccs, SF, lights, {0x480, -0x3FC, 0x1FFF}, {0x480, -0x3FC, 0x1FFF}, 0x00580000, kCode | 0xFF0048},
    {"NCCS lm", gte_nccs, SF | LM, lights, {0x480, 0, 0x1FFF}, {0x480, 0, 0x1FFF}, 0x80C80000, kCode | 0xFF0048},
    // IR (1, 1, -1): MAC = P = (0x800, 0xFF0, -0x400) unshifted, so the colour is C x IR: 0x80, 0xFF, 0 (19).
    {"NCCS sf0", gte_nccs, 0, raw_colour, {0x800, 0xFF0, -0x400}, {0x800, 0xFF0, -0x400}, 0x00080000,
     kCode | 0x00FF80},
    // lm: LT IR3 -> 0 (22), so P3 = 0.
    {"NCCS sf0 lm", gte_nccs, LM, raw_colour, {0x800, 0xFF0, 0}, {0x800, 0xFF0, 0}, 0x00400000, kCode | 0x00FF80},

    // NCDS multiplies by the colour first, unshifted: P = (0x480000, -0x3FC000, 0x1FFFC00) from the LC
    // IR (0x900, -0x400, 0x7FFF) (LT IR3 -> 0x7FFF, 22). Then the cue: IR = (FC x 4096 - P) >> 12 =
    // (0xB80, 0x3FC, -0x2000); MAC = (IR x 0x800 + P) >> 12 = (0xA40, -0x1FE, 0xFFF) (0xFFFC00 >> 12);
    // colour 0xA4, -0x20 -> 0 (20), 0xFF. (Cueing the intensity before the product gives 0x640.)
    {"NCDS", gte_ncds, SF, lights_depth, {0xA40, -0x1FE, 0xFFF}, {0xA40, -0x1FE, 0xFFF}, 0x00500000,
     kCode | 0xFF00A4},
    // lm: LT IR2 -> 0 (23), so P2 = 0 and the cue of 0 towards 0 is 0.
    {"NCDS lm", gte_ncds, SF | LM, lights_depth, {0xA40, 0, 0xFFF}, {0xA40, 0, 0xFFF}, 0x80C00000, kCode | 0xFF00A4},
    // P = (0x800, 0xFF0, -0x400); difference FC x 4096 - P = (0x800, -0xFF0, 0x400); MAC = 2 x that + P =
    // (0x1800, -0xFF0, 0x400); colour 0x180 -> 255 (21), 0 (20), 0x40.
    {"NCDS sf0", gte_ncds, 0, raw_colour, {0x1800, -0xFF0, 0x400}, {0x1800, -0xFF0, 0x400}, 0x00300000,
     kCode | 0x4000FF},
    // lm: LT IR3 -> 0 (22) gives P3 = 0; IR2 -0xFF0 -> 0 (23) only after the blend.
    {"NCDS sf0 lm", gte_ncds, LM, raw_colour, {0x1800, -0xFF0, 0}, {0x1800, 0, 0}, 0x80F00000, kCode | 0x0000FF},

    // CC: LC MAC = (0x100 + 0x1000 - 0x2000, -0x2000, 0x7FFF); MAC = C x IR / 256 = (-0x780, -0x1FE0,
    // 0x1FFF); R, G -> 0 (21, 20), B 0x1FF -> 255 (19).
    {"CC", gte_cc, SF, cc_setup, {-0x780, -0x1FE0, 0x1FFF}, {-0x780, -0x1FE0, 0x1FFF}, 0x00380000, kCode | 0xFF0000},
    // lm: LC IR = (0 (24), 0 (23), 0x7FFF).
    {"CC lm", gte_cc, SF | LM, cc_setup, {0, 0, 0x1FFF}, {0, 0, 0x1FFF}, 0x81880000, kCode | 0xFF0000},
    // LC (-0xF00000, -0x2000000, 0x7FFF000) saturates: IR (-0x8000, -0x8000, 0x7FFF), P = (-0x4000000,
    // -0x7F80000, 0x1FFFC00).
    {"CC sf0 saturated", gte_cc, 0, cc_setup, {-0x4000000, -0x7F80000, 0x1FFFC00}, {-0x8000, -0x8000, 0x7FFF},
     0x81F80000, kCode | 0xFF0000},
    // LC keeps IR (1, -1, 2); P = (0x800, -0xFF0, 0x800): colour 0x80, 0 (20), 0x80.
    {"CC sf0", gte_cc, 0, cc_raw, {0x800, -0xFF0, 0x800}, {0x800, -0xFF0, 0x800}, 0x00100000, kCode | 0x800080},
    // lm: LC IR2 -> 0 (23), P2 = 0.
    {"CC sf0 lm", gte_cc, LM, cc_raw, {0x800, 0, 0x800}, {0x800, 0, 0x800}, 0x80800000, kCode | 0x800080},

    // CDP: LC keeps IR (0x800, 0x400, 0x200); P = (0x800000, 0x3FC000, 0x80000); difference >> 12 =
    // (0x1800, -0x3FC, -0x9080 -> -0x8000 (22)); MAC = (IR x 0x1000 + P) >> 12 = (0x2000, 0, -0x7F80);
    // colour 0x200 -> 255 (21), 0, 0 (19).
    {"CDP", gte_cdp, SF, cdp_setup, {0x2000, 0, -0x7F80}, {0x2000, 0, -0x7F80}, 0x00680000, kCode | 0x0000FF},
    {"CDP lm", gte_cdp, SF | LM, cdp_setup, {0x2000, 0, -0x7F80}, {0x2000, 0, 0}, 0x00680000, kCode | 0x0000FF},
    // LC leaves IR 0x7FFF x 3 (24, 23, 22); P = (0x3FFF800, 0x7F7F010, 0x1FFFC00); every difference is
    // limited to -0x8000; MAC = -0x8000 x 0x1000 + P.
    {"CDP sf0 saturated", gte_cdp, 0, cdp_setup, {-0x4000800, -0x80FF0, -0x6000400}, {-0x8000, -0x8000, -0x8000},
     0x81F80000, kCode},
    // P = (0x800, -0xFF0, 0x800); difference (0x800, 0xFF0, -0x800); MAC = 2 x difference + P.
    {"CDP sf0", gte_cdp, 0, cc_raw, {0x1800, 0xFF0, -0x800}, {0x1800, 0xFF0, -0x800}, 0x00280000, kCode | 0x00FFFF},
    // lm: LC IR2 -> 0 (23) zeroes lane 2; IR3 -0x800 -> 0 (22).
    {"CDP sf0 lm", gte_cdp, LM, cc_raw, {0x1800, 0, -0x800}, {0x1800, 0, 0}, 0x80E80000, kCode | 0x0000FF},

    // DPCS: in = C x 65536 = (0x100000, 0x800000, 0xFF0000); difference >> 12 = (0x9000 -> 0x7FFF (24),
    // -0x800, -0x10FF0 -> -0x8000 (22)); MAC = (0x100 + 0x7FFF, 0x800 - 0x800, 0xFF0 - 0x8000);
    // CO: 0x80F -> 255 (21), 0, -0x701 -> 0 (19).
    {"DPCS", gte_dpcs, SF, dpcs_setup, {0x80FF, 0, -0x7010}, {0x7FFF, 0, -0x7010}, 0x81680000, 0x5A0000FF},
    {"DPCS lm", gte_dpcs, SF | LM, dpcs_setup, {0x80FF, 0, -0x7010}, {0x7FFF, 0, 0}, 0x81680000, 0x5A0000FF},
    // Differences 0x9100000 - 0x100000, -0x800000, -0x10000000 - 0xFF0000 all limited (24, 23, 22);
    // MAC = in + (0x7FFF, -0x8000, -0x8000) x 0x1000.
    {"DPCS sf0 saturated", gte_dpcs, 0, dpcs_setup, {0x80FF000, -0x7800000, -0x7010000}, {0x7FFF, -0x8000, -0x8000},
     0x81F80000, 0x5A0000FF},
    // Difference (0x10000 - 0x10000, 0x1000, -0x1000); MAC = -difference + in = (0x10000, -0x1000, 0x1000);
    // IR1 -> 0x7FFF (24); CO 0x1000 -> 255 (21), 0 (20), 0x100 -> 255 (19).
    {"DPCS sf0", gte_dpcs, 0, dpcs_raw, {0x10000, -0x1000, 0x1000}, {0x7FFF, -0x1000, 0x1000}, 0x81380000,
     0x5AFF00FF},
    {"DPCS sf0 lm", gte_dpcs, LM, dpcs_raw, {0x10000, -0x1000, 0x1000}, {0x7FFF, 0, 0x1000}, 0x81B80000, 0x5AFF00FF},

    // DPCL: the incoming IR times the colour, unshifted: P = (0x400000, -0x800000, 0x7F7F010); with IR0 0
    // MAC = P >> 12 = (0x400, -0x800, 0x7F7F); CO: 0x40, 0 (20), 0x7F7 -> 255 (19).
    {"DPCL", gte_dpcl, SF, dpcl_setup, {0x400, -0x800, 0x7F7F}, {0x400, -0x800, 0x7F7F}, 0x00180000, kCode | 0xFF0040},
    // lm limits only the result: MAC2 stays -0x800, IR2 -> 0 (23).
    {"DPCL lm", gte_dpcl, SF | LM, dpcl_setup, {0x400, -0x800, 0x7F7F}, {0x400, 0, 0x7F7F}, 0x80980000,
     kCode | 0xFF0040},
    // With IR0 0 MAC is the unshifted product (0x400000, -0x800000, 0x7F7F010).
    {"DPCL sf0 saturated", gte_dpcl, 0, dpcl_setup, {0x400000, -0x800000, 0x7F7F010}, {0x7FFF, -0x8000, 0x7FFF},
     0x81F80000, kCode | 0xFF00FF},
    // As CDP sf0 without the light colour step.
    {"DPCL sf0", gte_dpcl, 0, cc_raw, {0x1800, 0xFF0, -0x800}, {0x1800, 0xFF0, -0x800}, 0x00280000, kCode | 0x00FFFF},
    {"DPCL sf0 lm", gte_dpcl, LM, cc_raw, {0x1800, 0xFF0, -0x800}, {0x1800, 0xFF0, 0}, 0x00680000, kCode | 0x00FFFF},

    // INTPL: difference >> 12 = (0x200, -0x800, 0x9000 -> 0x7FFF (22)); MAC = ((0x100000 + 0x100000) >> 12,
    // (0x200000 - 0x400000) >> 12, (0x7000000 + 0x3FFF800) >> 12); CO: 0x20, 0 (20), 0xAFF -> 255 (19).
    {"INTPL", gte_intpl, SF, intpl_setup, {0x200, -0x200, 0xAFFF}, {0x200, -0x200, 0x7FFF}, 0x00580000,
     kCode | 0xFF0020},
    {"INTPL lm", gte_intpl, SF | LM, intpl_setup, {0x200, -0x200, 0xAFFF}, {0x200, 0, 0x7FFF}, 0x80D80000,
     kCode | 0xFF0020},
    // Differences (0x200000, -0x800000, 0x9000000) limited (24, 23, 22); MAC = IR x 4096 + limit x 0x800.
    {"INTPL sf0 saturated", gte_intpl, 0, intpl_setup, {0x40FF800, -0x3E00000, 0xAFFF800}, {0x7FFF, -0x8000, 0x7FFF},
     0x81F80000, kCode | 0xFF00FF},
    // in = IR x 4096 = (0x1000, -0x1000, 0x10000); difference (0, 0, -0x10000 -> -0x8000 (22));
    // MAC = 2 x IR + in = (0x1000, -0x1000, 0); CO 255 (21), 0 (20), 0.
    {"INTPL sf0", gte_intpl, 0, intpl_raw, {0x1000, -0x1000, 0}, {0x1000, -0x1000, 0}, 0x00700000, kCode | 0x0000FF},
    {"INTPL sf0 lm", gte_intpl, LM, intpl_raw, {0x1000, -0x1000, 0}, {0x1000, 0, 0}, 0x80F00000, kCode | 0x0000FF},

    // GPF: MAC = IR x 0x1000 >> 12 = IR; CO: 0x80, -1 -> 0 (20), 0x7FF -> 255 (19).
    {"GPF", gte_gpf, SF, gpf_setup, {0x800, -0x10, 0x7FFF}, {0x800, -0x10, 0x7FFF}, 0x00180000, kCode | 0xFF0080},
    {"GPF lm", gte_gpf, SF | LM, gpf_setup, {0x800, -0x10, 0x7FFF}, {0x800, 0, 0x7FFF}, 0x80980000, kCode | 0xFF0080},
    {"GPF sf0 saturated", gte_gpf, 0, gpf_setup, {0x800000, -0x10000, 0x7FFF000}, {0x7FFF, -0x8000, 0x7FFF},
     0x81F80000, kCode | 0xFF00FF},
    // MAC = 3 x IR; IR3 -> 0x7FFF (22); CO 3, 0 (20), 255 (19).
    {"GPF sf0", gte_gpf, 0, gpf_raw, {0x30, -0x60, 0x17FFD}, {0x30, -0x60, 0x7FFF}, 0x00580000, kCode | 0xFF0003},
    {"GPF sf0 lm", gte_gpf, LM, gpf_raw, {0x30, -0x60, 0x17FFD}, {0x30, 0, 0x7FFF}, 0x80D80000, kCode | 0xFF0003},

    // GPL: MAC = (MAC x 4096 + IR x IR0) >> 12 = (0x100 + 0x800, -0x100 + 0x80, 0x7FFFFFFF);
    // IR3 -> 0x7FFF (22); CO: 0x90, -8 -> 0 (20), 255 (19): no summary bit.
    {"GPL", gte_gpl, SF, gpl_setup, {0x900, -0x80, 0x7FFFFFFF}, {0x900, -0x80, 0x7FFF}, 0x00580000, kCode | 0xFF0090},
    {"GPL lm", gte_gpl, SF | LM, gpl_setup, {0x900, -0x80, 0x7FFFFFFF}, {0x900, 0, 0x7FFF}, 0x80D80000,
     kCode | 0xFF0090},
    // MAC + IR x IR0 = (0x800100, 0x7FF00, 0x7FFFFFFF): everything saturates.
    {"GPL sf0 lm saturated", gte_gpl, LM, gpl_setup, {0x800100, 0x7FF00, 0x7FFFFFFF}, {0x7FFF, 0x7FFF, 0x7FFF},
     0x81F80000, kCode | 0xFFFFFF},
    // MAC + 3 x IR = (0x130, -0x160, 0x80000002): lane 3 is negative on its low word, so IR3 -> -0x8000 (22)
    // and B -> 0 (19); G 0 (20).
    {"GPL sf0", gte_gpl, 0, gpl_raw, {0x130, -0x160, -0x7FFFFFFE}, {0x130, -0x160, -0x8000}, 0x00580000,
     kCode | 0x000013},
    {"GPL sf0 lm", gte_gpl, LM, gpl_raw, {0x130, -0x160, -0x7FFFFFFE}, {0x130, 0, 0}, 0x80D80000, kCode | 0x000013},
};

class GteLighting : public ::testing::TestWithParam<CommandCase> {};

TEST_P(GteLighting, ComputesAsTheConsole) { expect_command(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, GteLighting, ::testing::ValuesIn(kLighting), case_name);

// The three-vertex forms push once per vertex, V0 first; MAC holds the last.
TEST(GteLightingTriple, NormalsPushPerVertex) {
  struct Triple {
    const char *name;
    Command fn;
    u32 instruction;
    Prepare setup;
    u32 rgb[3];
    s32 last_mac[3];
    u32 flag;
  };
  const Triple cases[] = {
      // V1 = 0: LC gives BK = (0x100, 0, 0), colour 0x10. V2: LT (0x1000, 0x800, 0x20), LC (0x1100, 0x800,
      // 0x20), CO 0x110 -> 255 (21), 0x80, 2.
      {"NCT", gte_nct, SF, lights, {kCode | 0xFF0090, kCode | 0x000010, kCode | 0x0280FF}, {0x1100, 0x800, 0x20},
       0x00780000},
      {"NCT lm", gte_nct, SF | LM, lights, {kCode | 0xFF0090, kCode | 0x000010, kCode | 0x0280FF},
       {0x1100, 0x800, 0x20}, 0x80E80000},
      // V1: LT (0x20, 0, 0), LC (0x2000, 0, 0x1000): 255 (21), 0, 255 (19). V2: LT (-2, -1, 1),
      // LC (-0x200, -0x100, 0x1100): 0 (21), 0 (20), 255.
      {"NCT sf0", gte_nct, 0, raw_lights, {kCode | 0xE03020, kCode | 0xFF00FF, kCode | 0xFF0000},
       {-0x200, -0x100, 0x1100}, 0x00380000},
      // lm: V0 LT IR3 (22), V2 LT IR1, IR2 (24, 23) -> 0.
      {"NCT sf0 lm", gte_nct, LM, raw_lights, {kCode | 0xFF3020, kCode | 0xFF00FF, kCode | 0xFF0000},
       {0, 0, 0x1100}, 0x81E80000},
      // V1: P1 = 0x80 x 0x100 x 16, MAC1 0x80, R 8. V2: MAC (0x880, 0x7F8, 8), colour (0x88, 0x7F, 0).
      {"NCCT", gte_ncct, SF, lights, {kCode | 0xFF0048, kCode | 0x000008, kCode | 0x007F88}, {0x880, 0x7F8, 8},
       0x00580000},
      {"NCCT lm", gte_ncct, SF | LM, lights, {kCode | 0xFF0048, kCode | 0x000008, kCode | 0x007F88},
       {0x880, 0x7F8, 8}, 0x80C80000},
      // V1: P = (0x1000, 0, 0), R 255 (21). V2: P = (0, -0xFF0, 0), G 0 (20).
      {"NCCT sf0", gte_ncct, 0, raw_colour, {kCode | 0x00FF80, kCode | 0x0000FF, kCode}, {0, -0xFF0, 0},
       0x00380000},
      {"NCCT sf0 lm", gte_ncct, LM, raw_colour, {kCode | 0x00FF80, kCode | 0x0000FF, kCode}, {0, 0, 0}, 0x80E00000},
      // V1: P1 = 0x80000, difference 0xF80, MAC1 = (0xF80 x 0x800 + 0x80000) >> 12 = 0x840, R 0x84.
      // V2: P = (0x880000, 0x7F8000, 0x8000), difference (0x780, -0x7F8, -8), MAC (0xC40, 0x3FC, 4).
      {"NCDT", gte_ncdt, SF, lights_depth, {kCode | 0xFF00A4, kCode | 0x000084, kCode | 0x003FC4},
       {0xC40, 0x3FC, 4}, 0x00500000},
      {"NCDT lm", gte_ncdt, SF | LM, lights_depth, {kCode | 0xFF00A4, kCode | 0x000084, kCode | 0x003FC4},
       {0xC40, 0x3FC, 4}, 0x80C00000},
      // V1: P1 = 0x1000, difference 0, MAC1 0x1000. V2: P2 = -0xFF0, difference (0x1000, 0xFF0, 0),
      // MAC (0x2000, 0xFF0, 0).
      {"NCDT sf0", gte_ncdt, 0, raw_colour, {kCode | 0x4000FF, kCode | 0x0000FF, kCode | 0x00FFFF},
       {0x2000, 0xFF0, 0}, 0x00300000},
      {"NCDT sf0 lm", gte_ncdt, LM, raw_colour, {kCode | 0x0000FF, kCode | 0x0000FF, kCode | 0x0000FF},
       {0x2000, 0, 0}, 0x80F00000},
  };
  for (const Triple &c : cases) {
    GTEState s = zero_state();
    c.setup(s);
    EXPECT_EQ(c.fn(&s, c.instruction), c.flag) << c.name;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(s.rgb[i], c.rgb[i]) << c.name << " RGB" << i;
      EXPECT_EQ(s.mac[i + 1], c.last_mac[i]) << c.name << " MAC" << i + 1;
    }
  }
}

// Each DPCT pass pushes, so the three passes read the former RGB0, RGB1, RGB2.
TEST(GteLightingTriple, DpctReadsTheFormerFifoInOrder) {
  struct Case {
    const char *name;
    u32 instruction;
    s16 ir0;
    s32 fc[3];
    u32 rgbc;
    u32 fifo[3];
    u32 rgb[3];
    s32 last_mac[3];
    s16 last_ir[3];
    u32 flag;
  };
  const Case cases[] = {
      // IR0 0: each pass gives MAC = colour x 16, CO gives the colour back with RGBC's CODE.
      {"plain", SF, 0, {0, 0, 0}, 0xEE000000, {0x00102030, 0x00405060, 0x00708090},
       {0xEE102030, 0xEE405060, 0xEE708090}, {0x900, 0x800, 0x700}, {0x900, 0x800, 0x700}, 0},
      // Half way to FC = (0x1000, 0, -0x1000). RGB0 (0x30, 0x20, 0x10): difference (0xD00, -0x200, -0x1100),
      // MAC ((0xD00 x 0x800 + 0x300000) >> 12 = 0x980, 0x100, -0x780), colour (0x98, 0x10, 0 (19)).
      // RGB2 (0x90, 0x80, 0x70) last: MAC (0xC80, 0x400, -0x480).
      {"half cue", SF, 0x800, {0x1000, 0, -0x1000}, 0xEE000000, {0x00102030, 0x00405060, 0x00708090},
       {0xEE001098, 0xEE0028B0, 0xEE0040C8}, {0xC80, 0x400, -0x480}, {0xC80, 0x400, -0x480}, 0x00080000},
      {"half cue lm", SF | LM, 0x800, {0x1000, 0, -0x1000}, 0xEE000000, {0x00102030, 0x00405060, 0x00708090},
       {0xEE001098, 0xEE0028B0, 0xEE0040C8}, {0xC80, 0x400, -0x480}, {0xC80, 0x400, 0}, 0x00480000},
      // Unshifted, IR0 -1: pass 1 (B 1): difference (0x10000 -> 0x7FFF (24), 0x1000, -0x11000 -> -0x8000 (22)),
      // MAC = -difference + in = (-0x7FFF, -0x1000, 0x18000): colour (0, 0, 255). The last pass (R 1) is
      // DPCS sf0's: MAC (0x10000, -0x1000, 0x1000).
      {"sf0", 0, -1, {0x10, 1, -1}, 0x5A000000, {0x00010000, 0x00000100, 0x00000001},
       {0x5AFF0000, 0x5AFFFF00, 0x5AFF00FF}, {0x10000, -0x1000, 0x1000}, {0x7FFF, -0x1000, 0x1000}, 0x81F80000},
      {"sf0 lm", LM, -1, {0x10, 1, -1}, 0x5A000000, {0x00010000, 0x00000100, 0x00000001},
       {0x5AFF0000, 0x5AFFFF00, 0x5AFF00FF}, {0x10000, -0x1000, 0x1000}, {0x7FFF, 0, 0x1000}, 0x81F80000},
  };
  for (const Case &c : cases) {
    GTEState s = zero_state();
    s.ir[0] = c.ir0;
    for (int i = 0; i < 3; ++i) {
      s.fc[i] = c.fc[i];
      s.rgb[i] = c.fifo[i];
    }
    s.rgbc = c.rgbc;
    EXPECT_EQ(gte_dpct(&s, c.instruction), c.flag) << c.name;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(s.rgb[i], c.rgb[i]) << c.name << " RGB" << i;
      EXPECT_EQ(s.mac[i + 1], c.last_mac[i]) << c.name << " MAC" << i + 1;
      EXPECT_EQ(s.ir[i + 1], c.last_ir[i]) << c.name << " IR" << i + 1;
    }
  }
}

} // namespace
} // namespace gte_test
