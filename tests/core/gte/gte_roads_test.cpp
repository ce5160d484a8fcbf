// A command on the CPU block takes only the registers it reads and writes,
// and a projection with its hooks off leaves them out: the block, FLAG and
// the busy time must come out as the whole working set's road leaves them,
// for any words (saturating, out of form), with the hooks on or off.
#include "core/gte/gte.h"
#include "core/gte/gte_commands.h"
#include "core/gte/gte_hooks_ws.h"
#include "core/gte/gte_precision.h"
#include "core/gte/pgxp.h"
#include "core/cpu/cycles.h"
#include "tests/core/gte/gte_fixture.h"
#include "tests/core/gte/gte_precise_fixture.h"

#include <functional>
#include <random>

namespace core_test {
namespace {

using namespace Vantrelix::GTE;
using gte_test::LM;
using gte_test::SF;

using Command = u32 (*)(GTEState *, u32);

struct Road {
  u32 code;
  Command fn;
};

// What the game runs, the projections and the screen commands first (their
// roads are their own), then the lighting and vector commands.
constexpr Road kRoads[] = {
    {0x30, gte_rtpt},  {0x01, gte_rtps},  {0x06, gte_nclip}, {0x2D, gte_avsz3}, {0x2E, gte_avsz4},
    {0x12, gte_mvmva}, {0x13, gte_ncds},  {0x1B, gte_nccs},  {0x3F, gte_ncct},  {0x16, gte_ncdt},
    {0x28, gte_sqr},   {0x3D, gte_gpf},   {0x0C, gte_op},
};

constexpr u32 kFields[] = {0u, SF, SF | LM, LM | (1u << 13) | (2u << 15) | (1u << 17), SF | (3u << 15) | (2u << 17)};

// Random words as a direct store could leave them (upper halves set where
// the register keeps 16 bits); `small` keeps the vectors, matrices and
// depths moderate so that the results do not all saturate, and H below the
// depths so that the division does not always overflow.
void fill(CPUState *cpu, std::mt19937 &rng, bool small) {
  for (u32 i = 0; i < 32; ++i) {
    cpu->gte_data[i] = rng();
    cpu->gte_ctrl[i] = rng();
  }
  if (!small) return;
  for (u32 i : {0u, 1u, 2u, 3u, 4u, 5u, 8u, 9u, 10u, 11u}) cpu->gte_data[i] &= 0xF0FF0FFFu;
  for (u32 i = 16; i < 20; ++i) cpu->gte_data[i] = (cpu->gte_data[i] & 0xFFFF0000u) | (0x400u + (rng() & 0x3FFFu));
  for (u32 i = 0; i < 24; ++i) cpu->gte_ctrl[i] &= 0xF0FF0FFFu;
  cpu->gte_ctrl[26] = (cpu->gte_ctrl[26] & 0xFFFF0000u) | (rng() & 0x3FFu);
}

// The whole working set in, the command, the whole set written back.
CPUState whole_set_road(const CPUState &in, const Road &r, u32 instruction) {
  CPUState out = in;
  GTEState s;
  gte_state_load(&s, &out);
  r.fn(&s, instruction);
  gte_state_store(&s, &out);
  return out;
}

void expect_same_block(const CPUState &want, const CPUState &got, const char *what) {
  for (u32 n = 0; n < 32; ++n) {
    EXPECT_EQ(got.gte_data[n], want.gte_data[n]) << what << ": data " << n;
    EXPECT_EQ(got.gte_ctrl[n], want.gte_ctrl[n]) << what << ": ctrl " << n;
  }
}

using GteRoads = GtePrecise;

TEST_F(GteRoads, EachCommandMatchesTheWholeSetRoadOnAnyWords) {
  std::mt19937 rng(174);
  for (const Road &r : kRoads) {
    for (u32 fields : kFields) {
      for (int n = 0; n < 24; ++n) {
        SCOPED_TRACE(testing::Message() << std::hex << "code 0x" << r.code << " fields 0x" << fields << " case " << n);
        fill(&cpu, rng, n % 2 == 0);
        const CPUState want = whole_set_road(cpu, r, r.code | fields);
        cpu.gte_ready_cycle = 0; // idle: no stall before the command
        const u64 ready = psx_get_cycle_count() + PSX_GTE_LAT_M1[r.code];
        gte_execute(&cpu, r.code | fields);
        expect_same_block(want, cpu, "block");
        EXPECT_EQ(cpu.gte_ready_cycle, ready) << "busy time";
      }
    }
  }
}

// Every MVMVA selection (matrix, vector, translation, the far colour's
// among them) with sf and lm, on any words and on moderate ones.
TEST_F(GteRoads, EveryVectorSelectionMatchesTheWholeSetRoad) {
  std::mt19937 rng(12);
  const Road mvmva = kRoads[5];
  for (u32 fields = 0; fields < 64; ++fields) {
    for (u32 flags : {0u, SF, LM, SF | LM}) {
      for (int n = 0; n < 4; ++n) {
        const u32 instruction = mvmva.code | flags | (fields << 13);
        SCOPED_TRACE(testing::Message() << std::hex << "instruction 0x" << instruction << " case " << n);
        fill(&cpu, rng, n % 2 == 0);
        const CPUState want = whole_set_road(cpu, mvmva, instruction);
        gte_execute(&cpu, instruction);
        expect_same_block(want, cpu, "block");
      }
    }
  }
}

// Inputs that reach each limit of a projection, with the FLAG bits each
// must raise and those it must leave clear. The rotation is the identity (0x1000 on the diagonal), so with
// sf MAC1-3 are the translation plus the vertex.
struct ProjectionCase {
  const char *name;
  u32 fields;
  s16 v[3];
  s32 tr[3];
  u16 h;
  s32 ofx, ofy;
  s16 dqa;
  s32 dqb;
  u32 raised, clear;
};

const ProjectionCase kProjectionCases[] = {
    {"in range", SF, {0x10, -0x20, 0x100}, {0, 0, 0x100}, 0x100, 0, 0, 0x10, 0, 0, 0},
    {"accumulators past 44 bits", SF, {0x7FFF, -0x8000, 0x7FFF}, {0x7FFFFFFF, INT32_MIN, 0x7FFFFFFF}, 0x100, 0, 0, 0, 0,
     (1u << 30) | (1u << 26) | (1u << 28), 0},
    {"IR1 and IR2 past their bounds", 0, {0x10, -0x10, 0}, {0, 0, 0x1000}, 0x100, 0, 0, 0, 0,
     (1u << 24) | (1u << 23), 0},
    {"lm takes negative IR1 and IR2 to 0", SF | LM, {-5, -6, 0x100}, {0, 0, 0}, 0x100, 0, 0, 0, 0,
     (1u << 24) | (1u << 23), 0},
    {"depth past 16 bits", SF, {0, 0, 0}, {0, 0, 0x12345}, 0x100, 0, 0, 0, 0, (1u << 22) | (1u << 18), 0},
    {"IR3 limited without its bit", 0, {0, 0, 9}, {0, 0, 0}, 0, 0, 0, 0, 0, 0, 1u << 22},
    {"lm takes a negative IR3 to 0", SF | LM, {0, 0, -5}, {0, 0, 0}, 0x100, 0, 0, 0, 0,
     (1u << 18) | (1u << 17), 1u << 22},
    {"negative depth", SF, {1, 1, -0x100}, {0, 0, 0}, 0x100, 0, 0, 0, 0, (1u << 18) | (1u << 17), 1u << 22},
    {"zero depth", SF, {1, 1, 0}, {0, 0, 0}, 0, 0, 0, 0, 0, 1u << 17, 0},
    {"H twice the depth", SF, {1, 1, 0x100}, {0, 0, 0}, 0x200, 0, 0, 0, 0, 1u << 17, 0},
    {"H just under twice the depth", SF, {1, 1, 0x100}, {0, 0, 0}, 0x1FF, 0, 0, 0, 0, 0, 1u << 17},
    {"screen past its bounds", SF, {0x800, -0x800, 0x100}, {0, 0, 0}, 0x100, 0, 0, 0, 0, (1u << 14) | (1u << 13), 0},
    {"screen sums past 32 bits", SF, {0x100, -0x100, 0x100}, {0, 0, 0}, 0x100, 0x7FFFFFFF, INT32_MIN, 0, 0,
     (1u << 16) | (1u << 15) | (1u << 14) | (1u << 13), 0},
    {"depth cue below 0", SF, {0, 0, 0x100}, {0, 0, 0}, 0x100, 0, 0, -0x100, 0, 1u << 12, 0},
    {"depth cue past 0x1000", SF, {0, 0, 0x100}, {0, 0, 0}, 0x100, 0, 0, 0, 0x2000000, 1u << 12, 0},
    {"depth cue past 32 bits", SF, {0, 0, 0x100}, {0, 0, 0}, 0x200, 0, 0, 0x7FFF, 0x7FFFFFFF,
     (1u << 17) | (1u << 16) | (1u << 12), 0},
};

// Each case as RTPS, and as RTPT at each of the three places between
// vertices in range; the depth and screen FIFOs start full of marks.
TEST_F(GteRoads, ProjectionsReachEachLimitAsTheWholeSetRoadDoes) {
  const s16 plain[3] = {0x20, 0x30, 0x200};
  for (const ProjectionCase &c : kProjectionCases) {
    for (int at = -1; at < 3; ++at) {
      SCOPED_TRACE(testing::Message() << c.name << (at < 0 ? ", RTPS" : ", RTPT vertex ") << at);
      SetUp();
      const u32 code = at < 0 ? 0x01u : 0x30u;
      for (u32 i = 0; i < 3; ++i) {
        const s16 *v = (int)i == (at < 0 ? 0 : at) ? c.v : plain;
        cpu.gte_data[2 * i] = sxy(v[0], v[1]);
        cpu.gte_data[2 * i + 1] = (u32)(s32)v[2];
        cpu.gte_ctrl[5 + i] = (u32)c.tr[i];
      }
      const u32 identity[5] = {0x1000, 0, 0x1000, 0, 0x1000}; // RT11, RT22 and RT33 in the low halves
      for (u32 i = 0; i < 5; ++i) cpu.gte_ctrl[i] = identity[i];
      cpu.gte_ctrl[24] = (u32)c.ofx, cpu.gte_ctrl[25] = (u32)c.ofy;
      cpu.gte_ctrl[26] = c.h, cpu.gte_ctrl[27] = (u32)(s32)c.dqa, cpu.gte_ctrl[28] = (u32)c.dqb;
      for (u32 i = 0; i < 4; ++i) cpu.gte_data[12 + i] = 0x11110000u * (i + 1) + i, cpu.gte_data[16 + i] = 0x100u + i;
      const u32 instruction = code | c.fields;
      const CPUState want = whole_set_road(cpu, code == 0x01u ? kRoads[1] : kRoads[0], instruction);
      gte_execute(&cpu, instruction);
      expect_same_block(want, cpu, "block");
      const u32 flag = cpu.gte_ctrl[31];
      EXPECT_EQ(flag & c.raised, c.raised) << std::hex << "FLAG 0x" << flag;
      EXPECT_EQ(flag & c.clear, 0u) << std::hex << "FLAG 0x" << flag;
      EXPECT_EQ(flag >> 31, (flag & 0x7F87E000u) != 0 ? 1u : 0u) << std::hex << "FLAG 0x" << flag;
      if (c.raised == 0 && c.clear == 0) {
        EXPECT_EQ(flag, 0u) << std::hex << "FLAG 0x" << flag;
      }
    }
  }
}

// The hooks in each state they take: each changes what a projection
// records or the X it forms, never which road computes it.
struct Hooks {
  const char *name;
  std::function<void()> on;
};

const Hooks kHooks[] = {
    {"off", [] {}},
    {"wide screen", [] { gte_set_display_aspect(16, 9); }},
    {"dome", [] { gte_ws_set_dome_expand(1, 16, 9); }},
    {"depth probe", [] { gte_dome_probe(1, 1); }},
    {"precise vertices", [] { pgxp_set_enabled(1); }},
    {"geometry correction", [] { gte_geometry_correction_set(1); }},
    {"precise vertices, replay gate", [] {
       pgxp_set_enabled(1);
       gte_replay_side_effects_begin();
     }},
};

// The shadows of SXY0-SXYP as one road left them.
struct Shadow {
  u32 raw = 0;
  s32 x = 0, y = 0;
  u32 z = 0;
  int valid = 0;
};

struct Shadows {
  Shadow sxy[4];
};

Shadows shadows() {
  Shadows s;
  for (int i = 0; i < 4; ++i) {
    Shadow &e = s.sxy[i];
    pgxp_test_get_gte_sxy(i, &e.raw, &e.x, &e.y, &e.z, &e.valid);
  }
  return s;
}

void expect_same_shadows(const Shadows &want, const Shadows &got) {
  for (int i = 0; i < 4; ++i) {
    const Shadow &w = want.sxy[i], &g = got.sxy[i];
    EXPECT_EQ(g.valid, w.valid) << "shadow " << i;
    if (!w.valid || !g.valid) continue;
    EXPECT_EQ(g.raw, w.raw) << "shadow " << i;
    EXPECT_EQ(g.x, w.x) << "shadow " << i;
    EXPECT_EQ(g.y, w.y) << "shadow " << i;
    EXPECT_EQ(g.z, w.z) << "shadow " << i;
  }
}

TEST_F(GteRoads, ProjectionsMatchTheWholeSetRoadWithTheHooksOnOrOff) {
  std::mt19937 rng(9);
  for (const Hooks &h : kHooks) {
    for (const Road &r : {kRoads[0], kRoads[1]}) {
      for (int n = 0; n < 16; ++n) {
        SCOPED_TRACE(testing::Message() << h.name << std::hex << " code 0x" << r.code << " case " << n);
        SetUp();
        h.on();
        fill(&cpu, rng, n % 4 != 3);
        const u32 instruction = r.code | kFields[n % 5];
        const CPUState start = cpu;
        const CPUState want = whole_set_road(start, r, instruction);
        const Shadows want_shadows = shadows();
        pgxp_test_set_generation(pgxp_test_generation() + 1);
        s32 a_min, a_max, a_n, a_far, b_min, b_max, b_n, b_far;
        gte_ws_get_sz_stats(&a_min, &a_max, &a_n, &a_far);
        gte_execute(&cpu, instruction);
        gte_ws_get_sz_stats(&b_min, &b_max, &b_n, &b_far);
        expect_same_block(want, cpu, "block");
        expect_same_shadows(want_shadows, shadows());
        EXPECT_EQ(b_n, a_n) << "depths counted";
        EXPECT_EQ(b_far, a_far) << "far depths counted";
        gte_replay_side_effects_end();
      }
    }
  }
}

// Precise positions are the host's alone: keeping them, or the replay gate
// that keeps them from being recorded, changes no register.
TEST_F(GteRoads, KeepingPrecisePositionsChangesNoRegister) {
  std::mt19937 rng(31);
  for (const Road &r : {kRoads[0], kRoads[1]}) {
    for (int n = 0; n < 16; ++n) {
      SCOPED_TRACE(testing::Message() << std::hex << "code 0x" << r.code << " case " << n);
      SetUp();
      fill(&cpu, rng, n % 4 != 3);
      const u32 instruction = r.code | kFields[n % 5];
      CPUState plain = cpu;
      gte_execute(&plain, instruction);
      for (const Hooks &h : {kHooks[4], kHooks[5], kHooks[6]}) {
        SCOPED_TRACE(h.name);
        SetUp();
        h.on();
        CPUState kept = cpu;
        gte_execute(&kept, instruction);
        expect_same_block(plain, kept, "block");
        gte_replay_side_effects_end();
      }
    }
  }
}

// Depth 0x1000 and H 0x800 divide to one half: a vertex at X projects to
// X / 2 at 4:3, and the wide screen narrows that by 4 x 9 : 3 x 16 = 3 : 4.
// The precise position kept for it is the 16.16 sum before the limit.
TEST_F(GteRoads, EachProjectedXTakesTheWideScreenAndKeepsItsPrecisePosition) {
  struct Case {
    const char *name;
    bool wide, precise;
  };
  const Case cases[] = {{"4:3", false, false}, {"16:9", true, false}, {"4:3, precise", false, true},
                        {"16:9, precise", true, true}};
  const s16 xs[3] = {800, -600, 401};
  for (const Case &c : cases) {
    for (u32 code : {0x01u, 0x30u}) {
      SCOPED_TRACE(testing::Message() << c.name << std::hex << " code 0x" << code);
      SetUp();
      if (c.wide) gte_set_display_aspect(16, 9);
      if (c.precise) pgxp_set_enabled(1);
      set_camera(0x1000, 0x800);
      for (u32 i = 0; i < 3; ++i) {
        gte_write_data(&cpu, 2 * i, sxy(xs[i], 2));
        gte_write_data(&cpu, 2 * i + 1, 0);
      }
      gte_execute(&cpu, SF | code);
      const u32 n = code == 0x30u ? 3 : 1;
      for (u32 i = 0; i < n; ++i) {
        const s64 xf = (s64)xs[i] * 0x8000 * (c.wide ? 3 : 4) / 4;
        const u32 fifo = 12 + 3 - n + i; // RTPS pushes one word, RTPT three
        EXPECT_EQ((s16)gte_read_data(&cpu, fifo), (s16)(xf >> 16)) << "vertex " << i;
        EXPECT_EQ(gte_read_data(&cpu, fifo) >> 16, 1u) << "vertex " << i;
        s32 x = 0, y = 0;
        EXPECT_EQ(pgxp_get_gte_sxy((int)(3 - n + i), &x, &y), c.precise ? 1 : 0) << "vertex " << i;
        if (c.precise) { EXPECT_EQ(x, (s32)xf) << "vertex " << i; }
      }
    }
  }
}

} // namespace
} // namespace core_test
