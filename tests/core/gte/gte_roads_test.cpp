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
#include "core/cpu/mem_timing.h"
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
        if (c.precise) EXPECT_EQ(x, (s32)xf) << "vertex " << i;
      }
    }
  }
}

} // namespace
} // namespace core_test
