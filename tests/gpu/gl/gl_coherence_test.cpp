// Keeping the CPU copy and the card's VRAM in step.
#include "tests/gpu/gl/gl_fixture.h"

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_coh.h"
#include "gpu/gl/gl_debug.h"
#include "gpu/gl/gl_sync.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "gpu/gpu_vblank.h"

namespace {

// Coherence events of one kind written since `from`.
int events_since(uint64_t from, int kind) {
  int n = 0;
  GlCohEvent e{};
  // Event numbers keep counting up and are not ring positions. An event the ring no longer holds
  // makes the getter return 0 and is left out of the count.
  for (uint64_t i = from; i < gl_renderer_coh_total(); ++i)
    if (gl_renderer_coh_get(i, &e) && e.kind == kind) ++n;
  return n;
}

class GlCoherence : public GlTest {
protected:
  // The read-back comes before the base fixture's teardown, and a skipped test does without it.
  void TearDown() override {
    if (!IsSkipped()) read_back();
    GlTest::TearDown();
  }
};

TEST_F(GlCoherence, CpuReadAfterDrawReadsTheCardOnce) {
  gr_draw_flat_rect(40, 30, 4, 4, 0x7C00);
  const uint64_t start = gl_renderer_coh_total();
  EXPECT_EQ(gr_vram_read(41, 31), 0x7C00);
  EXPECT_EQ(events_since(start, GL_COH_READBACK), 1);
  // (42, 32) lies in the same 4 x 4 rectangle, which the first read already brought over.
  EXPECT_EQ(gr_vram_read(42, 32), 0x7C00);
  EXPECT_EQ(events_since(start, GL_COH_READBACK), 1) << "the CPU copy was already current";
}

TEST_F(GlCoherence, DualRasterNeverReadsTheCard) {
  gl_renderer_set_cpu_auth_dual(1);
  const uint64_t start = gl_renderer_coh_total();
  gr_draw_flat_rect(40, 30, 4, 4, 0x7C00);
  EXPECT_EQ(gr_vram_read(41, 31), 0x7C00) << "the software copy drew it";
  EXPECT_EQ(events_since(start, GL_COH_READBACK), 0);
  // Switched off again so that the read-back in TearDown runs in the normal mode.
  gl_renderer_set_cpu_auth_dual(0);
}

TEST_F(GlCoherence, SeventeenthDisjointRectangleUploadsTheFirstSixteen) {
  // Empties the queue first, so that uploads left from set-up do not count towards the sixteen.
  gl_renderer_flush_cpu_uploads();
  const uint64_t start = gl_renderer_coh_total();
  // The single pixels lie 20 apart in x and 7 in y, from (0, 0) to (300, 105), so no two of them
  // touch.
  for (int i = 0; i < 16; ++i) gr_vram_write(i * 20, i * 7, 0x1234);
  EXPECT_EQ(events_since(start, GL_COH_UPLOAD), 0) << "queued, not uploaded yet";
  gr_vram_write(900, 400, 0x4321);
  // The seventeenth write pushes out the sixteen before it and stays queued itself until the flush
  // below.
  EXPECT_EQ(events_since(start, GL_COH_UPLOAD), 16);
  gl_renderer_flush_cpu_uploads();
  EXPECT_EQ(events_since(start, GL_COH_UPLOAD), 17);
  // What went up is what the card now holds.
  gr_draw_flat_rect(1000, 0, 1, 1, 0x7FFF);
  // The drawing just before makes the card the newer side, so this read fetches the card's words.
  // Without it the CPU copy would answer and prove nothing about the upload.
  EXPECT_EQ(gr_vram_read(15 * 20, 15 * 7), 0x1234);
  EXPECT_EQ(gr_vram_read(900, 400), 0x4321);
}

TEST_F(GlCoherence, MoviePicturesOnTheTwentyFourBitDisplayStayOffTheCard) {
  gpu_write_gp1(0x08000011); // 320 wide, 24-bit
  ASSERT_TRUE(gpu_display_is_depth24());
  // 320 pixels of 3 bytes are 960 bytes, or 480 VRAM words a line.
  const std::vector<uint16_t> movie(480 * 240, 0x2345);
  const uint64_t start = gl_renderer_coh_total();
  gr_vram_transfer_in(0, 0, 480, 240, movie.data());
  gr_vram_transfer_in(0, 0, 480, 240, movie.data());
  gl_renderer_flush_cpu_uploads();
  EXPECT_EQ(events_since(start, GL_COH_UPLOAD), 0);
  EXPECT_EQ(events_since(start, GL_COH_TRANSFER_IN), 2);
  const std::vector<uint16_t> small(16 * 16, 0x0101);
  gr_vram_transfer_in(600, 300, 16, 16, small.data()); // not a movie frame
  gl_renderer_flush_cpu_uploads();
  EXPECT_EQ(events_since(start, GL_COH_UPLOAD), 1);
  // A read-back now shows what the card has: no movie, the small picture.
  gr_draw_flat_rect(1000, 500, 1, 1, 0x7FFF);
  // The transfers put 0x2345 in the CPU copy; the read-back replaces it with the card's 0.
  EXPECT_EQ(gr_vram_read(10, 10), 0);
  EXPECT_EQ(gr_vram_read(605, 305), 0x0101);
  gpu_write_gp1(0x08000001); // back to 15-bit
}

TEST_F(GlCoherence, LeavingTwentyFourBitBlanksTheMovieBandOnTheCard) {
  gpu_write_gp1(0x07000000 | 16 | (256 << 10)); // 240 lines
  gpu_write_gp1(0x08000001);
  // Drawn in 15-bit mode, before the movie, so the card has something to lose inside the band and
  // something to keep outside it.
  gr_draw_flat_rect(10, 10, 4, 4, 0x7FFF);
  gr_draw_flat_rect(600, 10, 4, 4, 0x7FFF); // outside the band
  gpu_write_gp1(0x08000011);
  const std::vector<uint16_t> movie(480 * 240, 0x2345);
  gr_vram_transfer_in(0, 0, 480, 240, movie.data());
  gpu_write_gp1(0x08000001);
  gr_vram_write(700, 300, 1); // the first write after the switch applies it
  gr_draw_flat_rect(1000, 500, 1, 1, 0x7FFF);
  EXPECT_EQ(gr_vram_read(11, 11), 0) << "neither the drawing nor the movie";
  // The last word of the 480 x 240 band, so the blanking has to reach its far corner.
  EXPECT_EQ(gr_vram_read(479, 239), 0);
  EXPECT_EQ(gr_vram_read(601, 11), 0x7FFF);
  EXPECT_EQ(gr_vram_read(700, 300), 1);
}

TEST_F(GlCoherence, PeekAndDiffShowTheCardsWords) {
  gr_draw_flat_rect(40, 30, 2, 1, 0x7C00);
  uint16_t words[4] = {};
  // The peek starts one pixel left of the 2-pixel rectangle and ends one right of it, so the first
  // and last words show its edges.
  ASSERT_EQ(gl_renderer_fbo_peek(39, 30, 4, 1, words), 1);
  EXPECT_EQ(words[0], 0);
  EXPECT_EQ(words[1], 0x7C00);
  EXPECT_EQ(words[2], 0x7C00);
  EXPECT_EQ(words[3], 0);
  // Refused are a negative x, a right edge at 1020 + 5 = 1025, past the 1024 columns, and a zero
  // width.
  for (const auto &r : {std::vector<int>{-1, 0, 1, 1}, {1020, 0, 5, 1}, {0, 0, 0, 1}})
    EXPECT_EQ(gl_renderer_fbo_peek(r[0], r[1], r[2], r[3], words), 0) << r[0] << "," << r[2];
  // Brings both copies into step first; otherwise the rectangle drawn above could count as a
  // difference.
  read_back();
  vram[size_t(100) * 1024 + 5] = 0x1111; // behind the card's back
  vram[size_t(200) * 1024 + 7] = 0x2222;
  long count = 0;
  int box[4] = {}, pos[8][2] = {};
  uint16_t values[8][2] = {};
  // The result is not the count: with no differences the restaging test below gets 1.
  EXPECT_EQ(gl_renderer_vram_diff(&count, box, pos, values), 2);
  EXPECT_EQ(count, 2);
  // The box holds the lowest x and y, then the highest x and y, both inclusive.
  EXPECT_EQ(std::vector<int>(box, box + 4), (std::vector<int>{5, 100, 7, 200}));
  EXPECT_EQ(pos[0][0], 5);
  EXPECT_EQ(pos[0][1], 100);
  // In each pair, index 0 is the card's word and index 1 the CPU copy's.
  EXPECT_EQ(values[0][1], 0x1111);
  EXPECT_EQ(values[0][0], 0);
  // Puts back the card's values, so the two copies agree again.
  vram[size_t(100) * 1024 + 5] = 0;
  vram[size_t(200) * 1024 + 7] = 0;
}

TEST_F(GlCoherence, RestagingAfterALoadPutsTheCpuCopyOnTheCard) {
  gr_draw_flat_rect(40, 30, 4, 4, 0x7C00);
  read_back();
  std::vector<uint16_t> loaded(1024 * 512);
  // The product is formed before the shift, and the cast keeps its low 16 bits. Word 0 is 0 and
  // word 1 is 2654435761 >> 17 = 20251, so neighbours differ and a misplaced row or column would
  // show.
  for (size_t i = 0; i < loaded.size(); ++i) loaded[i] = uint16_t(i * 2654435761u >> 17);
  vram = loaded; // what a savestate load writes into the CPU copy
  gr_init(vram.data());
  gl_renderer_restage_vram_after_savestate();
  // Starts at -1 so that the 0 expected below must have been written by the diff, which takes null
  // for the outputs not wanted.
  long count = -1;
  EXPECT_EQ(gl_renderer_vram_diff(&count, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(count, 0);
  gr_draw_flat_rect(1000, 500, 1, 1, 0x7FFF);
  // (41, 31) was 0x7C00 on the card before the load, so the loaded value here shows that restaging
  // replaced it.
  EXPECT_EQ(gr_vram_read(41, 31), loaded[size_t(31) * 1024 + 41]);
}

TEST_F(GlCoherence, RingForgetsEventsMoreThanItsSizeBehind) {
  const uint64_t start = gl_renderer_coh_total();
  GlCohEvent e{};
  EXPECT_EQ(gl_renderer_coh_get(start, &e), 0) << "not written yet";
  // Writes one event more than the ring holds, numbered start to start + GL_COH_RING. The last one
  // overwrites the first, so the oldest left is start + 1, recorded with i = 1 and hence x0 = 1.
  for (int i = 0; i < GL_COH_RING + 1; ++i) gl_coh_record(GL_COH_FILL, i & 1023, 0, 0, 0);
  EXPECT_EQ(gl_renderer_coh_get(start, &e), 0) << "65,537 behind";
  ASSERT_EQ(gl_renderer_coh_get(start + 1, &e), 1);
  EXPECT_EQ(e.kind, GL_COH_FILL);
  EXPECT_EQ(e.x0, 1);
}

} // namespace
