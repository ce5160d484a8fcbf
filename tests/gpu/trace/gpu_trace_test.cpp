// The GPU's recorders: the GP0 command ring, the counters, the upload and
// read histories, the shaded-quad capture and the drawing-offset statistics.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/cpu/le.h"
#include "core/diag/diag.h"
#include "core/hooks/host_frames/host_frames.h"
#include "gpu/trace/trace.h"
#include "gpu/trace/gpu_trace_read.h"
#include "tests/gpu/gpu_fixture.h"

#include <cstring>
#include <vector>

static u64 s_frame = 1;

// Stands in for the front end's counter so that the tests drive the frame
// clock.
static u64 test_frames(void) { return s_frame; }

namespace {

// Runs each test with an attached ring, zeroed guest RAM and no registered CPU. Tests move s_frame
// to numbers of their own so that records_of() finds just their commands and not those sent by
// SetUp().
class GpuTraceTest : public GpuTest {
 protected:
  void SetUp() override {
    GpuTest::SetUp();
    psx_host_frame_count_install(test_frames);
    std::memset(memory_get_ram_ptr(), 0, PSX_RAM_SIZE);
    debug_cpu_ptr = nullptr;
    s_frame = 1;
    // The ring records only while a reader is attached, so this must come before the first
    // command. The two words after it set the draw area to 320 x 240.
    gpu_gp0_ring_attach();
    gp0({0xE3000000u, 0xE4000000u | 239u << 10 | 319u});
  }
  void TearDown() override {
    gpu_gp0_ring_detach();
    // A test may have pointed this at a CPUState on its own stack, which is gone by now.
    debug_cpu_ptr = nullptr;
    psx_host_frame_count_install(nullptr);
    GpuTest::TearDown();
  }
  // The records of a frame of its own.
  static std::vector<Gp0RingRecord> records_of(u32 frame) {
    // Room for 64 records; a frame with more comes back cut to that many.
    std::vector<Gp0RingRecord> out(64);
    out.resize((size_t)gpu_gp0_ring_dump_frame(frame, out.data(), (int)out.size()));
    return out;
  }
};

TEST_F(GpuTraceTest, TheRingKeepsTheLastMillionCommands) {
  if (gpu_gp0_ring_total() == 0) {
    u32 oldest = 1, newest = 1;
    gpu_gp0_ring_frame_span(&oldest, &newest);
    EXPECT_EQ(oldest, 0u);
    EXPECT_EQ(newest, 0u);
  }
  EXPECT_EQ(gpu_gp0_ring_capacity(), 1048576u);
  EXPECT_EQ(gpu_gp0_ring_max_words(), 12u);
  const u64 base = gpu_gp0_ring_total();
  const u32 first = 0x01000001u, second = 0x01000002u, rest = 0x00000000u;
  s_frame = 1000;
  // Records directly, without passing the word through the GPU's command handling.
  gp0_ring_record(&first, 1);
  s_frame = 1001;
  gp0_ring_record(&second, 1);
  s_frame = 1002;
  // With the two above this makes 1048577 records, one more than the ring holds. That pushes out
  // the first and leaves the second as the oldest.
  for (u32 i = 0; i < 1048575u; ++i) gp0_ring_record(&rest, 1);
  EXPECT_EQ(gpu_gp0_ring_total(), base + 1048577u);

  u32 oldest = 0, newest = 0;
  gpu_gp0_ring_frame_span(&oldest, &newest);
  EXPECT_EQ(oldest, 1001u);
  EXPECT_EQ(newest, 1002u);
  gpu_gp0_ring_frame_span(nullptr, nullptr);
  EXPECT_TRUE(records_of(1000).empty()) << "the first record was overwritten";
  const auto kept = records_of(1001);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].words[0], second);
  // Sequence numbers count from 0 over the ring's life, so the first record here got base and the
  // second base + 1.
  EXPECT_EQ(kept[0].seq, (u32)(base + 1));
  Gp0RingRecord few[3];
  // The frame has 1048575 records, but the dump stops at the size of the buffer.
  EXPECT_EQ(gpu_gp0_ring_dump_frame(1002, few, 3), 3);
}

TEST_F(GpuTraceTest, CommandsKeepTheirFirstTwelveWords) {
  struct Case {
    const char *name;
    std::vector<u32> words;
    u8 opcode;
    u8 count;
  };
  std::vector<u32> quad = {0x3C102030u};
  for (u32 v = 0; v < 4; ++v) {
    // The first vertex's colour sits in the command word, so only the other three add one: 3 words
    // for each of 4 vertices make 12.
    if (v) quad.push_back(0x00405060u + v);
    quad.push_back((10u + v) << 16 | (10u + 5 * v));
    // The upper half of the texture word carries the palette for vertex 0 and the texture page for
    // vertex 1; the others use only the coordinates.
    quad.push_back(v == 0 ? 0x00010000u : v == 1 ? 0x00020000u : v);
  }
  ASSERT_EQ(quad.size(), 12u);
  const Case cases[] = {
      {"polyline start", {0x48112233u, 0x00100010u, 0x00200020u, 0x55555555u}, 0x48, 1},
      {"shaded textured quad", quad, 0x3C, 12},
      {"rectangle", {0x60FFFFFFu, 0x00100010u, 0x00040004u}, 0x60, 3},
  };
  u32 frame = 2000;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A frame for each case, so exactly one record is expected. The polyline's later words must
    // therefore not appear as records of their own.
    s_frame = ++frame;
    for (u32 w : c.words) gpu_write_gp0(w);
    const auto r = records_of(frame);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].opcode, c.opcode);
    EXPECT_EQ(r[0].count, c.count);
    EXPECT_EQ(r[0].ot_rank, 0xFFFF);
    // Runs over all 12 slots, since those past count must read 0.
    for (u32 i = 0; i < 12; ++i)
      EXPECT_EQ(r[0].words[i], i < c.count ? c.words[i] : 0u) << "word " << i;
  }
}

TEST_F(GpuTraceTest, CountersFollowTheCommandClasses) {
  // The counters are running totals, so the test compares differences.
  u64 before[5], after[5];
  gpu_get_gp0_stats(&before[0], &before[1], &before[2], &before[3], &before[4]);
  const u64 words = gpu_get_gp0_count();
  const u32 fills = gpu_get_opcode_count(0x02);
  // A value other than 0 shows that the caller's phase is put back, not just cleared.
  g_exec_phase = 2;
  gp0({0x00000000u,                                   // no-operation
       0x02000000u, 0x00000000u, 0x00010010u,         // fill
       0xE1000000u,                                   // environment
       0x80000000u, 0x00000000u, 0x00100000u, 0x00010001u, // copy
       0x60FFFFFFu, 0x00100010u, 0x00040004u,         // draw
       0xC0000000u, 0x00000000u, 0x00010002u,         // copy (read set-up)
       0x03000000u});                                 // no counter
  EXPECT_EQ(g_exec_phase, 2) << "the GPU mark is lifted after each word";
  g_exec_phase = 0;
  // Takes the one word that the 2 x 1 read set-up above made available.
  gpu_read_gpuread();
  gpu_get_gp0_stats(&after[0], &after[1], &after[2], &after[3], &after[4]);
  // Both the VRAM copy and the read set-up count as copies. The last command, 0x03, belongs to no
  // class but is still among the 16 words.
  const u64 want[5] = {1, 1, 1, 1, 2}; // nop, fill, draw, env, copy
  for (int i = 0; i < 5; ++i) EXPECT_EQ(after[i] - before[i], want[i]) << "class " << i;
  EXPECT_EQ(gpu_get_gp0_count() - words, 16u);
  EXPECT_EQ(gpu_get_opcode_count(0x02) - fills, 1u);
}

TEST_F(GpuTraceTest, UploadsAndReadsKeepTheirGuestContext) {
  const int a0 = gpu_get_a0_count(), c0 = gpu_get_c0_count();
  // The two uploads take entries a0 and a0 + 1 and the read takes c0. Earlier tests may have used
  // some, so the indices are relative and must still fit.
  ASSERT_LT(a0 + 1, 128);
  ASSERT_LT(c0, 32);
  g_debug_current_func_addr = 0x80012340u;
  s_frame = 3000;
  gp0({0xA0000000u, 0x00000000u, 0x00010002u, 0x11112222u});
  EXPECT_EQ(gpu_get_a0_count(), a0 + 1);

  CPUState cpu{};
  cpu.gpr[29] = 0x801FFFF8u; // only two stack words lie inside RAM
  cpu.gpr[31] = 0x80015555u;
  // Most registers hold their own number, so a mixed-up one shows at once.
  cpu.gpr[17] = 17, cpu.gpr[18] = 18, cpu.gpr[4] = 4, cpu.gpr[5] = 5;
  psx_le_put32(memory_get_ram_ptr() + 0x1FFFF8, 0xAAAA0001u);
  psx_le_put32(memory_get_ram_ptr() + 0x1FFFFC, 0xAAAA0002u);
  debug_cpu_ptr = &cpu;
  // 4 x 1 pixels at 16 bits make two data words. This lands on the first upload, which is why the
  // read below returns 0x33334444.
  gp0({0xA0000000u, 0x00000000u, 0x00010004u, 0x33334444u, 0x55556666u});

  struct Want {
    u32 sp, ra, s1, s2, a0r, a1r, stack0, stack1, stack2, nwords, word0;
  };
  // Without a CPU the registers and stack words are recorded as 0, yet the function address and
  // frame are still kept.
  const Want want[2] = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x11112222u},
                        {0x801FFFF8u, 0x80015555u, 17, 18, 4, 5, 0xAAAA0001u, 0xAAAA0002u, 0, 2,
                         0x33334444u}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "no registered CPU" : "registered CPU");
    u16 x, y, w, h;
    u32 word0, word1, nwords, func, sp, ra, s1, stack[10], s2, ra0, ra1, frame;
    ASSERT_EQ(gpu_get_a0_history(a0 + k, &x, &y, &w, &h, &word0, &word1, &nwords), 1);
    ASSERT_EQ(gpu_get_a0_extra(a0 + k, &func, &sp, &ra, &s1, stack), 1);
    ASSERT_EQ(gpu_get_a0_src(a0 + k, &s2, &ra0, &ra1, &frame), 1);
    const Want &e = want[k];
    EXPECT_EQ(w, k == 0 ? 2 : 4);
    EXPECT_EQ(nwords, e.nwords);
    EXPECT_EQ(word0, e.word0);
    EXPECT_EQ(func, 0x80012340u);
    EXPECT_EQ(frame, 3000u);
    EXPECT_EQ(sp, e.sp);
    EXPECT_EQ(ra, e.ra);
    EXPECT_EQ(s1, e.s1);
    EXPECT_EQ(s2, e.s2);
    EXPECT_EQ(ra0, e.a0r);
    EXPECT_EQ(ra1, e.a1r);
    EXPECT_EQ(stack[0], e.stack0);
    EXPECT_EQ(stack[1], e.stack1);
    EXPECT_EQ(stack[2], e.stack2);
  }
  EXPECT_EQ(gpu_get_a0_history(-1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  // Entry a0 + 2 is one past the newest and is refused, just like -1.
  EXPECT_EQ(gpu_get_a0_history(a0 + 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);

  gp0({0xC0000000u, 0x00000000u, 0x00010004u});
  gpu_read_gpuread();
  gpu_read_gpuread();
  gpu_read_gpuread(); // after the end of the transfer: not counted
  u32 func, sp, s1, word0, word1, nreads;
  u16 x, y, w, h;
  ASSERT_EQ(gpu_get_c0_history(c0, &x, &y, &w, &h, &func, &sp, &s1, &word0, &word1, &nreads), 1);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(sp, 0x801FFFF8u);
  EXPECT_EQ(s1, 17u);
  EXPECT_EQ(nreads, 2u);
  EXPECT_EQ(word0, 0x33334444u) << "the uploaded pixels read back";
  // TearDown() doesn't reset this global, so it is done here.
  g_debug_current_func_addr = 0;
}

TEST_F(GpuTraceTest, ArmedCaptureKeepsShadedQuads) {
  gpu_arm_shaded_quad_capture();
  gp0({0x38FF0000u, 0x00100010u, 0x0000FF00u, 0x00100020u, 0x000000FFu, 0x00200010u,
       0x00FFFFFFu, 0x00200020u});
  const u32 *buf = nullptr;
  ASSERT_EQ(gpu_get_shaded_quad_capture(&buf), 1);
  // The capture holds four x values, then four y values, then four colours. The command byte is
  // stripped from the first colour: 0x38FF0000 gives 0xFF0000.
  const u32 want[12] = {0x10, 0x20, 0x10, 0x20, 0x10, 0x10, 0x20, 0x20,
                        0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFFFFu};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(buf[i], want[i]) << i;
  // The same quad again without arming in between, so the count has to stay at 1.
  gp0({0x38FF0000u, 0x00100010u, 0x0000FF00u, 0x00100020u, 0x000000FFu, 0x00200010u,
       0x00FFFFFFu, 0x00200020u});
  EXPECT_EQ(gpu_get_shaded_quad_capture(&buf), 1) << "disarmed: nothing more is kept";
}

TEST_F(GpuTraceTest, DrawingOffsetStatisticsPerFrame) {
  // Closes the frame in progress, so offsets sent before this test don't mix with its own.
  gpu_trace_vblank();
  const s32 min_last = g_doff_min_last;
  gpu_trace_vblank(); // a frame without offsets keeps the last one
  EXPECT_EQ(g_doff_min_last, min_last);
  // The y offset is an 11-bit signed field from bit 11 up: 0x7F8 is 2040, and 2040 - 2048 = -8.
  for (u32 y : {8u, 0x7F8u /* -8 */, 120u}) gp0({0xE5000000u | y << 11});
  gpu_trace_vblank();
  EXPECT_EQ(g_doff_min_last, -8);
  EXPECT_EQ(g_doff_max_last, 120);
  EXPECT_EQ(g_doff_cnt_last, 3);
  // The running values restart at opposite extremes, so the next frame's first offset replaces
  // both.
  EXPECT_EQ(g_doff_min_this, 0x7FFFFFFF);
  EXPECT_EQ(g_doff_max_this, -2147483647);
  EXPECT_EQ(g_doff_cnt_this, 0);
}

TEST_F(GpuTraceTest, AVramCopyNotesCallersFromTheGuestStack) {
  // The stack sp = 0 (no CPU registered): a plain code address first, then a
  // return address whose call sits two words before it.
  u8 *ram = memory_get_ram_ptr();
  // The word two before this address is 0 in the cleared RAM, so it doesn't count as a return
  // address while a real one is found.
  psx_le_put32(ram + 0x00, 0x80010004u);
  psx_le_put32(ram + 0x04, 0x80012348u);
  // A jal returns past its delay slot, 8 bytes on: 0x12340 + 8 = 0x12348, which matches the second
  // stack word.
  psx_le_put32(ram + 0x12340, 0x0C004000u); // jal
  s_frame = 4000;
  gp0({0x80000000u, 0x00000000u, 0x00100000u, 0x00010001u});
  const auto r = records_of(4000);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].callers[0], 0x80012348u);
  EXPECT_EQ(r[0].callers[1], 0u);
  EXPECT_EQ(r[0].copy_sp, 0u);

  // With the jal gone neither word passes the call test, and both are then noted in stack order.
  psx_le_put32(ram + 0x12340, 0);
  s_frame = 4001;
  gp0({0x80000000u, 0x00000000u, 0x00100000u, 0x00010001u});
  const auto any = records_of(4001);
  ASSERT_EQ(any.size(), 1u);
  EXPECT_EQ(any[0].callers[0], 0x80010004u) << "no call found: any code address";
  EXPECT_EQ(any[0].callers[1], 0x80012348u);
}

} // namespace
