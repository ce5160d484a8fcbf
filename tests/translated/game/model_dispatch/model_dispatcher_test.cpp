// The model drawing dispatcher with stubbed renderers: the settings, the
// column and half, the slot and step of each kind, the two call forms, the
// report of unknown kinds and the end of an object on bad counts.
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_dispatch/guest_game_model_dispatch.h"
#include "tests/translated/game/model_dispatch/model_dispatch_fixture.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using model_dispatch_test::DrawCase;
using model_dispatch_test::kDrawCases;
using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kDispatch = 0x8011652Cu, kPrint = 0x801282DCu;
constexpr u32 kInstance = 0x80100000u, kObject = 0x80100100u, kPrims = 0x80110000u;
constexpr u32 kVerts = 0x80120000u, kNormals = 0x80130000u, kHeader = 0x80140000u;
constexpr u32 kWork = 0x1F800000u, kShift = 2u, kPackets = 0x80150000u;
constexpr u32 kRenderers = 0x80170000u; // slot i holds kRenderers + 16 i
constexpr u32 kA0 = 4, kA1 = 5, kA2 = 6, kA3 = 7, kSp = 29;

struct Span {
  u16 count;
  u8 flag, mode;
  u32 size; // bytes per record, to lay the next run
};

class ModelDispatcher : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("model_dispatcher.s"), kDispatch);
    for (u32 i = 0; i < MODEL_CASE_WORDS; ++i) put_word(guest_draw_case_table + 4 * i, model_dispatch_test::kDrawReport);
    for (const DrawCase &c : kDrawCases) put_word(guest_draw_case_table + 4 * (c.mode - 0x20u), c.entry);
    // Each renderer returns its packet pointer plus 0x40 plus its slot.
    for (u32 i = 0; i < RENDTAB_BYTES / 4; ++i) {
      const u32 at = kRenderers + 16 * i;
      put_word(guest_model_renderer_table + 4 * i, at);
      stub(at, 0, psx_test::kCallerSaved, [this, i](CPUState &m, const StubCall &c) {
        const bool four = i < 64 && (i & 7) >= 6;
        m.gpr[2] = (four ? c.gpr[kA2] : c.gpr[kA3]) + 0x40 + 4 * i;
        Call k{i, c, {}};
        for (u32 j = 0; j < 4; ++j) k.stack[j] = m.read_word(c.gpr[kSp] + 16 + 4 * j);
        calls_.push_back(k);
      });
    }
    stub(kPrint, 0);
    put_word(guest_next_primitive, kPackets);
    put_word(screen_width, 320);
    put_word(screen_height, 240);
    put_word(kInstance + MODINST_MODEL, kObject);
    put_word(kObject + MODENTRY_VERTICES, kVerts);
    put_word(kObject + MODENTRY_NORMALS, kNormals);
    put_word(kObject + MODENTRY_PRIMITIVES, kPrims);
    for (u32 k = 0; k < 3; ++k) put_word(kWork + 4 * k, 0xDEAD0000u | k);
  }

  // Lays runs back to back (a run of count 0 still takes one record);
  // primitive_count = the sum of their counts unless given.
  void lay(const std::vector<Span> &runs, int total = -1) {
    u32 at = kPrims, sum = 0;
    for (const Span &r : runs) {
      put_word(at, (u32)r.count | (u32)r.flag << 16 | (u32)r.mode << 24);
      at += (r.count ? r.count : 1u) * r.size;
      sum += r.count;
    }
    put_word(at, 0x21000001u); // a guard run past the end
    put_word(guest_next_primitive, kPackets);
    put_word(kObject + MODENTRY_PRIMITIVE_COUNT, total < 0 ? sum : (u32)total);
  }

  void draw(u32 attribute) {
    if (word(kInstance + MODINST_ATTRIBUTE) != attribute) put_word(kInstance + MODINST_ATTRIBUTE, attribute);
    calls_.clear();
    call(kDispatch, {kInstance, kHeader, kShift, kWork});
  }

  struct Call {
    u32 slot;
    StubCall regs;
    std::array<u32, 4> stack; // sp+16 on at the call
  };
  static u32 stack(const Call &c, u32 k) { return c.stack[k]; }
  std::vector<Call> calls_;
};

// Column and half from the attribute and the system's light mode.
TEST_F(ModelDispatcher, ChoosesColumnAndHalf) {
  struct Case {
    u32 attribute, light_mode, column, half;
  } const cases[] = {
      {0x00000040u, 1, 2, 0}, {0x00000078u, 3, 2, 0}, {0x00000020u, 1, 0, 0}, {0x00000028u, 0, 1, 0},
      {0x00000038u, 2, 1, 0}, {0x00000000u, 1, 1, 0}, {0x00000018u, 3, 1, 0}, {0x00000008u, 2, 0, 0},
      {0x00000000u, 0, 0, 0}, {0x00000A00u, 0, 0, 1}, {0x00000E48u, 1, 2, 1}, {0x40000228u, 2, 1, 1},
  };
  lay({{1, 0, 0x20, 16}, {1, 0, 0x21, 16}});
  for (const Case &t : cases) {
    put_word(draw_mode, t.light_mode);
    in_all_modes([&](RunMode mode) {
      draw(t.attribute);
      const u32 levels = (t.attribute >> 9) & 7;
      ASSERT_EQ(calls_.size(), 2u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(calls_[0].slot, 3 * t.half + t.column) << std::hex << t.attribute;
      EXPECT_EQ(calls_[1].slot, 6 + t.half) << std::hex << t.attribute;
      EXPECT_EQ(word(guest_attribute_low_bits), t.attribute & 7);
      EXPECT_EQ(word(guest_object_light_mode), (t.attribute >> 3) & 3);
      EXPECT_EQ(word(guest_object_light_mode_enable), (t.attribute >> 5) & 1);
      EXPECT_EQ(word(guest_lighting_off), (t.attribute >> 6) & 1);
      EXPECT_EQ(word(guest_subdivision_levels), levels);
      EXPECT_EQ(word(guest_semitransparency), t.attribute >> 30 & 1);
      const u32 work[3] = {levels ? levels : 0xDEAD0000u, levels ? 320u : 0xDEAD0001u, levels ? 240u : 0xDEAD0002u};
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(kWork + 4 * k), work[k]) << std::hex << t.attribute;
    });
  }
}

// Bit 31 writes nothing outside the dispatcher's own frame.
TEST_F(ModelDispatcher, SkippedObjectWritesNothing) {
  lay({{2, 0, 0x20, 16}});
  put_word(guest_lighting_off, 7);
  put_word(kInstance + MODINST_ATTRIBUTE, 0x80000E7Fu);
  record_stores();
  in_all_modes([&](RunMode mode) {
    draw(0x80000E7Fu);
    EXPECT_TRUE(calls_.empty()) << psx_test::run_mode_name(mode);
    const u32 sp = cpu.gpr[kSp];
    for (const auto &s : stores()) EXPECT_TRUE(s.address - (sp - 0x58u) < 0x58u) << std::hex << s.address << " sp " << sp;
    EXPECT_EQ(word(guest_next_primitive), kPackets);
    EXPECT_EQ(word(guest_lighting_off), 7u);
    EXPECT_EQ(word(kWork), 0xDEAD0000u);
  });
}

// Every kind: its slot, its form's arguments and its record step (the run
// after it is a one-record four-register flat triangle).
TEST_F(ModelDispatcher, EachKindCallsItsSlotAndSteps) {
  put_word(draw_mode, 1); // column 1
  for (const DrawCase &c : kDrawCases) {
    for (const bool flag : {false, true}) {
      for (const u8 bit1 : {u8{0}, u8{2}}) {
        const bool per_vertex = flag && c.flagged;
        const u32 size = per_vertex ? c.flag_size : c.size;
        lay({{2, u8(flag ? 4 : 0), u8(c.mode | bit1), size}, {1, 0, 0x21, 16}});
        in_all_modes([&](RunMode mode) {
          draw(0x00000A00u); // half 1
          ASSERT_EQ(calls_.size(), 2u) << std::hex << +c.mode << psx_test::run_mode_name(mode);
          const Call &k = calls_[0];
          const u32 slot = per_vertex ? c.flag_slot + 4 : c.slot + c.half_step + c.column_step;
          EXPECT_EQ(4 * k.slot, slot) << std::hex << +c.mode << " flag " << flag;
          EXPECT_EQ(k.regs.gpr[kA0], kPrims);
          EXPECT_EQ(k.regs.gpr[kA1], kVerts);
          if (c.four) {
            EXPECT_EQ(k.regs.gpr[kA2], kPackets);
            EXPECT_EQ(k.regs.gpr[kA3], 2u);
            EXPECT_EQ(stack(k, 0), kShift);
            EXPECT_EQ(stack(k, 1), kHeader);
            EXPECT_EQ(stack(k, 2), kWork);
          } else {
            EXPECT_EQ(k.regs.gpr[kA2], kNormals);
            EXPECT_EQ(k.regs.gpr[kA3], kPackets);
            const u32 args[4] = {2u, kShift, kHeader, kWork};
            for (u32 j = 0; j < 4; ++j) EXPECT_EQ(stack(k, j), args[j]);
          }
          const u32 out = kPackets + 0x40 + 4 * k.slot;
          EXPECT_EQ(calls_[1].regs.gpr[kA0], kPrims + 2 * size) << std::hex << +c.mode << " flag " << flag;
          EXPECT_EQ(calls_[1].regs.gpr[kA2], out);
          EXPECT_EQ(word(guest_next_primitive), out + 0x40 + 4 * 7);
        });
      }
    }
  }
}

// Three per-vertex-colour flat triangles, then two plain ones; primitive
// count 0 draws nothing but still writes the settings and the work area.
TEST_F(ModelDispatcher, RunsOfOneKindAndEmptyObject) {
  lay({{3, 4, 0x20, 24}, {2, 0, 0x20, 16}});
  in_all_modes([&](RunMode mode) {
    draw(0);
    ASSERT_EQ(calls_.size(), 2u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(4 * calls_[0].slot, 0x100u);
    EXPECT_EQ(stack(calls_[0], 0), 3u);
    EXPECT_EQ(calls_[1].slot, 0u);
    EXPECT_EQ(calls_[1].regs.gpr[kA0], kPrims + 72);
    EXPECT_EQ(stack(calls_[1], 0), 2u);
    EXPECT_EQ(calls_[1].regs.gpr[kA3], kPackets + 0x40 + 0x100);
  });
  lay({{3, 0, 0x20, 16}}, 0);
  in_all_modes([&](RunMode mode) {
    draw(0x40000600u);
    EXPECT_TRUE(calls_.empty()) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kWork), 3u);
    EXPECT_EQ(word(guest_semitransparency), 1u);
    EXPECT_EQ(word(guest_next_primitive), kPackets);
  });
}

// Unknown kinds are reported with the masked code and the block, and end
// the object; so do a count of 0 and a count past the records left, after
// their renderer ran.
// The mask 0xFD leaves only codes with their own case in range: the table's
// report words, at the codes with bit 1 set, are never jumped through.
TEST_F(ModelDispatcher, UnknownKindsAndBadCountsEndTheObject) {
  struct Case {
    const char *what;
    std::vector<Span> runs;
    int total;
    u32 renderer_calls;
    int report; // masked code reported, or -1
  } const cases[] = {
      {"below the table", {{1, 0, 0x20, 16}, {1, 0, 0x1F, 16}, {1, 0, 0x21, 16}}, -1, 1, 0x1D},
      {"past the table", {{1, 0, 0x40, 16}, {1, 0, 0x21, 16}}, -1, 0, 0x40},
      {"bit 1 kept out of the code", {{1, 0, 0x22, 16}, {1, 0, 0xFF, 16}}, -1, 1, 0xFD},
      {"a kind of 0", {{1, 0, 0x00, 16}}, -1, 0, 0x00},
      {"count 0", {{0, 0, 0x21, 16}, {1, 0, 0x21, 16}}, 2, 1, -1},
      {"count past the rest", {{1, 0, 0x21, 16}, {5, 0, 0x21, 16}, {1, 0, 0x21, 16}}, 3, 2, -1},
  };
  for (const Case &t : cases) {
    lay(t.runs, t.total);
    in_all_modes([&](RunMode mode) {
      draw(0);
      EXPECT_EQ(calls_.size(), t.renderer_calls) << t.what << psx_test::run_mode_name(mode);
      const auto &printed = stub_calls(kPrint);
      ASSERT_EQ(printed.size(), t.report < 0 ? 0u : 1u) << t.what;
      if (t.report >= 0) {
        EXPECT_EQ(printed[0].gpr[kA0], guest_draw_report_format) << t.what;
        EXPECT_EQ(printed[0].gpr[kA1], (u32)t.report) << t.what;
        EXPECT_EQ(printed[0].gpr[kA2], kPrims + 16 * t.renderer_calls) << t.what;
      }
      EXPECT_FALSE(budget_spent());
    });
  }
}

} // namespace
