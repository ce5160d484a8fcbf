// The GP0 command ring and the draw census cost no memory while nothing reads
// them. A program of its own: the resident size must be the process's alone.
#include "core/hooks/host_frames/host_frames.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "gpu/trace/gpu_trace_read.h"
#include "gpu/ws/gpu_ws_census.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr u64 kFrame = 777;
u64 test_frame() { return kFrame; }

// Resident bytes of this process.
long long resident_bytes() {
  long long pages = 0, resident = 0;
  FILE *f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1;
  const int got = std::fscanf(f, "%lld %lld", &pages, &resident);
  std::fclose(f);
  return got == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

// One-pixel rectangles all over the draw area: each is one ring record and
// one census record.
void draw_dots(u32 count) {
  for (u32 i = 0; i < count; ++i) {
    gpu_write_gp0(0x68FFFFFFu);
    gpu_write_gp0((i % 240u) << 16 | (i * 7u) % 320u);
  }
}

class GpuRingMemory : public ::testing::Test {
protected:
  void SetUp() override {
    gpu_init();
    gr_set_backend(GR_SOFTWARE);
    psx_host_frame_count_install(test_frame);
    for (u32 w : {0xE3000000u, 0xE4000000u | 239u << 10 | 319u}) gpu_write_gp0(w);
  }
  void TearDown() override { psx_host_frame_count_install(nullptr); }
};

TEST_F(GpuRingMemory, WithNoReaderALongRunStaysFlat) {
  ASSERT_FALSE(gpu_gp0_ring_attached());
  ASSERT_FALSE(gpu_ws_census_attached());
  draw_dots(10000); // the renderer's own first allocations
  const long long before = resident_bytes();
  ASSERT_GT(before, 0);
  // More commands than either ring holds (1,048,576 and 2,097,152 records):
  // a ring filling in the background would have touched every page of it.
  draw_dots(2200000u);
  const long long grown = resident_bytes() - before;
  EXPECT_LT(grown, 4ll << 20) << "grew by " << (grown >> 20) << " MiB";
  EXPECT_EQ(gpu_gp0_ring_total(), 0u);
  EXPECT_EQ(gpu_ws_census_seq(), 0u);
  EXPECT_FALSE(gpu_gp0_ring_allocated());
  EXPECT_FALSE(gpu_ws_census_allocated());
}

TEST_F(GpuRingMemory, AnAttachedReaderGetsTheRecordsAndTheLastDetachFreesThem) {
  draw_dots(5);
  gpu_gp0_ring_attach();
  gpu_ws_census_attach();
  gpu_ws_census_attach(); // a second reader
  draw_dots(3);
  EXPECT_EQ(gpu_gp0_ring_total(), 3u);
  std::vector<Gp0RingRecord> out(8);
  ASSERT_EQ(gpu_gp0_ring_dump_frame((u32)kFrame, out.data(), (int)out.size()), 3);
  EXPECT_EQ(out[2].opcode, 0x68);
  EXPECT_EQ(out[2].words[1], 2u << 16 | 14u);
  EXPECT_EQ(gpu_ws_census_seq(), 3u);

  gpu_ws_census_detach();
  draw_dots(1);
  EXPECT_EQ(gpu_ws_census_seq(), 4u) << "one reader is still attached";
  gpu_ws_census_detach();
  gpu_ws_census_detach(); // one too many changes nothing
  gpu_gp0_ring_detach();
  EXPECT_FALSE(gpu_gp0_ring_allocated());
  EXPECT_FALSE(gpu_ws_census_allocated());
  EXPECT_EQ(gpu_gp0_ring_total(), 0u);
  EXPECT_EQ(gpu_ws_census_seq(), 0u);
  u32 oldest = 1, newest = 1;
  gpu_gp0_ring_frame_span(&oldest, &newest);
  EXPECT_EQ(oldest + newest, 0u);
  draw_dots(2);
  EXPECT_EQ(gpu_gp0_ring_total(), 0u);
  EXPECT_EQ(gpu_ws_census_seq(), 0u);

  gpu_gp0_ring_attach();
  draw_dots(1);
  EXPECT_EQ(gpu_gp0_ring_total(), 1u) << "a new reader starts a fresh ring";
  gpu_gp0_ring_detach();
}

} // namespace
