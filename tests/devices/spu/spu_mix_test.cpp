// The mixer: envelopes, block fetch and loop flags, the main volume, the
// CD input and a whole-chain check against a reference built from the
// decoding and interpolation rules.
#include "tests/devices/spu/spu_fixture.h"

#include <algorithm>

namespace spu_test {
namespace {

using SpuMix = SpuTest;

constexpr u16 kOn = 0x8000;
constexpr u32 kBlock = 0x1000;

TEST(SpuGaussTable, AnchorsAndSymmetry) {
  const s16 *g = spu_gauss_table;
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(g[i], -1) << i;
  EXPECT_EQ(g[64], 39);
  EXPECT_EQ(g[128], 424);
  EXPECT_EQ(g[255], 4807);
  EXPECT_EQ(g[256], 4871);
  EXPECT_EQ(g[384], 15948);
  EXPECT_EQ(g[511], 22963);
  for (int i = 0; i < 511; ++i)
    EXPECT_LE(g[i], g[i + 1]) << i;
  // These are the four weights used together at one fraction. Their sum stays within one of 32640,
  // just under 1.0 in 15-bit fixed point, so a steady signal keeps nearly the same level at any
  // fraction. For i = 0: -1 + 4807 + 4871 + 22963 = 32640.
  for (int i = 0; i < 256; ++i) {
    const int sum = g[i] + g[255 - i] + g[256 + i] + g[511 - i];
    EXPECT_GE(sum, 32639) << i;
    EXPECT_LE(sum, 32641) << i;
  }
}

TEST_F(SpuMix, AttackRateZeroThenDecay) {
  write(kCtrl, kOn);
  put_block(kBlock, 0, 0x00, {});
  key_on(0, kBlock, 0x1000, 0x0000, 0x0000);
  // Each frame adds 7 << 11 = 14336. The third step would reach 43008 and is clamped to 0x7FFF,
  // and the phase still reads as attack after it.
  const s16 expect[] = {14336, 28672, 0x7FFF};
  for (s16 e : expect) {
    render(1);
    EXPECT_EQ(g_spu.voices[0].env, e);
    EXPECT_EQ(g_spu.voices[0].env_phase, SPU_ENV_ATTACK);
  }
  EXPECT_EQ(read(voice_reg(0, 12)), 0x7FFFu);
  // The change to decay is made on the frame after the top is reached, and that same frame already
  // takes a decay step.
  render(1);
  EXPECT_EQ(g_spu.voices[0].env_phase, SPU_ENV_DECAY);
  EXPECT_LT(g_spu.voices[0].env, 0x7FFF);
}

TEST_F(SpuMix, ReleaseShiftThirtyOneFreezesThirtySteps) {
  spu_voice v{};
  v.env_phase = SPU_ENV_RELEASE;
  v.env = 0x4000;
  // 100,000 calls cover more than three periods of the slowest moving rate tested below, so a rate
  // that is merely slow would show up here.
  for (int i = 0; i < 100000; ++i)
    spu_adsr_step(&v, 0, 0x001F);
  EXPECT_EQ(v.env, 0x4000) << "rate 0x7C never moves";

  // Counting has to start from zero for the next 32,767 calls to end exactly one short of a step.
  v.env_counter = 0;
  for (int i = 0; i < 32767; ++i)
    spu_adsr_step(&v, 0, 0x001E);
  EXPECT_EQ(v.env, 0x4000);
  spu_adsr_step(&v, 0, 0x001E);
  EXPECT_EQ(v.env, 0x4000 - 8) << "one step at frame 32,768";
  for (int i = 0; i < 32768; ++i)
    spu_adsr_step(&v, 0, 0x001E);
  EXPECT_EQ(v.env, 0x4000 - 16);
}

TEST_F(SpuMix, SweepRates) {
  // Linear increase at rate 0: 7 << 11 each frame up to 0x7FFF.
  spu_sweep_env e{0, 0};
  // The level goes 14336, 28672, 0x7FFF; the last two steps check that it stays clamped and
  // doesn't wrap.
  for (int i = 0; i < 5; ++i)
    sweep_env_step(&e, 0x8000);
  EXPECT_EQ(e.level, 0x7FFF);
  // Negative phase: the level goes negative as the magnitude rises.
  e = {0, 0};
  // 0x9000 is 0x8000 with bit 12, the phase bit, also set; the step size is the same 14336 with
  // its sign turned.
  sweep_env_step(&e, 0x9000);
  EXPECT_EQ(e.level, -14336);
  // Rate 0x7F never moves; fixed mode does nothing.
  e = {100, 0};
  sweep_env_step(&e, 0x807F);
  sweep_env_step(&e, 0x0000);
  EXPECT_EQ(e.level, 100);
  EXPECT_EQ(e.counter, 0);
}

TEST_F(SpuMix, EndFlagAtFetchStopTwentyEightFramesLater) {
  write(kCtrl, kOn);
  put_block(kBlock, 0, 0x01, {1, 2, 3});
  key_on(0, kBlock, 0x1000, 0x0000, 0x0000);
  // Key-on leaves the sample index at 28, the end of a block, so the first rendered frame does the
  // fetch and sees the flags.
  render(1);
  EXPECT_EQ(g_spu.endx_latch, 1u) << "end flag shows at fetch";
  render(27);
  EXPECT_TRUE(g_spu.voices[0].active);
  // 28 frames have now played the 28 samples at pitch 0x1000. Frame 29 needs a new block, and
  // there the end flag without the repeat bit stops the voice and logs one event.
  const u64 before = spu_event_total();
  render(1);
  EXPECT_FALSE(g_spu.voices[0].active);
  spu_event e[1];
  ASSERT_EQ(spu_event_total(), before + 1);
  spu_event_get(e, 1);
  EXPECT_EQ(e[0].kind, SPU_EV_END_STOP);
}

TEST_F(SpuMix, LoopFlagsJumpAndRewriteRepeat) {
  write(kCtrl, kOn);
  // Flag 0x04 marks the loop start, and 0x03 in the second block is end plus repeat, so the pair
  // loops forever.
  put_block(kBlock, 0, 0x04, {});
  put_block(kBlock + 16, 0, 0x03, {});
  key_on(2, kBlock, 0x1000, 0x0000, 0x0000);
  render(1);
  EXPECT_EQ(read(voice_reg(2, 14)), kBlock / 8) << "loop start rewrites the repeat register";
  // With the frame above this makes 57: two blocks of 28 samples and one more frame, which jumps
  // back and fetches the first block again.
  render(28 + 28);
  spu_event e[1];
  spu_event_get(e, 1);
  EXPECT_EQ(e[0].kind, SPU_EV_END_LOOP);
  EXPECT_EQ(e[0].addr, kBlock);
  EXPECT_TRUE(g_spu.voices[2].active);
  EXPECT_EQ(g_spu.voices[2].cur_addr, kBlock + 16) << "playing the first block again";
}

TEST_F(SpuMix, FirstFrameSilentAndMainVolumeNegates) {
  write(kCtrl, kOn);
  put_block(kBlock, 0x00, 0x00, std::vector<int>(28, 7));
  key_on(0, kBlock, 0x1000, 0x0000, 0x0000);
  write(kMainL, 0x3FFF);
  // Doubling 0x4000 gives 0x8000, which is -32768 as a signed level, whereas 0x3FFF on the left
  // gives 0x7FFE.
  write(kMainR, 0x4000); // fixed -32768
  std::vector<s16> out = render(8);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0) << "the envelope starts at 0";
  bool heard = false;
  for (size_t f = 1; f < 8; ++f) {
    heard = heard || out[2 * f] != 0;
    // A mixed sample of 32767 comes out as 32765 on the left and -32767 on the right, so the two
    // magnitudes can differ by 2.
    EXPECT_NEAR(out[2 * f + 1], -out[2 * f], 2) << f; // left is scaled by 0x7FFE
  }
  EXPECT_TRUE(heard);
}

TEST_F(SpuMix, DisabledSpuIsSilentAndCdRingFills) {
  std::vector<s16> cd(2 * 100, 1000);
  spu_cd_audio_push(cd.data(), 100);
  // Bit 0 turns the CD input on but bit 15, the SPU enable, is clear; the enable has to win,
  // leaving the CD ring and the capture position alone.
  write(kCtrl, 0x0001);
  std::vector<s16> out = render(50);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](s16 s) { return s == 0; }));
  spu_cd_audio_counters c;
  spu_cd_audio_get_counters(&c);
  EXPECT_EQ(c.frame_count, 100u) << "nothing is popped while disabled";
  EXPECT_EQ(g_spu.capture_pos, 0u);
}

TEST_F(SpuMix, CdInputUnderflowAndCapture) {
  write(kCtrl, kOn | 0x0001);
  write(kMainL, 0x3FFF);
  write(kMainR, 0x3FFF);
  write(kCdVolL, 0x7FFF);
  write(kCdVolR, 0x4000);
  // Frames rendered before the first push don't count as underflow, so the counter checked at the
  // end covers just the later shortage.
  render(3);
  spu_cd_audio_counters c;
  spu_cd_audio_get_counters(&c);
  EXPECT_EQ(c.underflow_frames, 0u) << "nothing pushed yet";

  const s16 frames[4] = {8000, -8000, 1234, 4321};
  spu_cd_audio_push(frames, 2);
  // Read before rendering, because each frame moves the capture position on by one 16-bit sample.
  const u32 pos = g_spu.capture_pos;
  std::vector<s16> out = render(4);
  // CD volume is applied as written, not doubled, and each stage rounds down: 8000 becomes 7999
  // after the CD volume and 7998 after the main volume.
  EXPECT_EQ(out[0], ((8000 * 0x7FFF) >> 15) * 0x7FFE >> 15);
  EXPECT_EQ(out[1], ((-8000 * 0x4000) >> 15) * 0x7FFE >> 15);
  EXPECT_EQ(spu_ram_read16(0x000 + pos), 8000) << "raw CD sample captured";
  EXPECT_EQ(spu_ram_read16(0x400 + pos + 2), 4321);
  spu_cd_audio_get_counters(&c);
  // Four frames were rendered with two queued.
  EXPECT_EQ(c.underflow_frames, 2u);
}

// The reference: the ADPCM rule, interpolation at fraction 0 with the four
// published weights it uses, envelope and volumes, all computed here.
struct RefBlock {
  u8 header;
  u8 flags;
  std::vector<int> nibbles;
};

// Blocks are given in playing order, so a looped block is listed again. h1 is the newest earlier
// sample and h2 the one before it; both carry over from block to block, as a voice's history does.
std::vector<s32> ref_decode(const std::vector<RefBlock> &order, s32 h1 = 0, s32 h2 = 0) {
  static const int f0[] = {0, 60, 115, 98, 122};
  static const int f1[] = {0, 0, -52, -55, -60};
  std::vector<s32> d;
  for (const RefBlock &b : order) {
    // Shifts 13 to 15 act as 12, and a header above 0x4F selects filter 0, which also keeps the
    // index inside the five-entry tables.
    const int shift = std::min(b.header & 0xF, 12);
    const int filter = b.header > 0x4F ? 0 : b.header >> 4;
    for (int n : b.nibbles) {
      const s32 signed_nibble = n >= 8 ? n - 16 : n;
      // Nibble 9 means -7; with shift 2 that gives -28672 >> 2 = -7168.
      const s32 t = (signed_nibble * 4096) >> shift;
      s32 s = t + ((h1 * f0[filter] + h2 * f1[filter] + 32) >> 6);
      // The clamp comes before the history update, so later samples are predicted from the clamped
      // value.
      s = std::clamp(s, -32768, 32767);
      h2 = h1;
      h1 = s;
      d.push_back(s);
    }
  }
  return d;
}

// One block fetch, from a decoder history near both ends of the range,
// for every filter, shifts past 12 and headers past the last filter.
TEST_F(SpuMix, BlockFetchDecodesEveryFilterAndShiftByTheRule) {
  const u8 headers[] = {0x00, 0x07, 0x0C, 0x0D, 0x0F, 0x10, 0x19, 0x22, 0x2E, 0x31, 0x3C, 0x40, 0x4F, 0x50, 0x5C, 0xFF};
  const std::vector<int> nibbles = {7, 8, 15, 0, 1, 9, 14, 2, 6, 12, 5, 5, 4, 3, 2, 1, 0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14};
  // Histories at the extremes push the prediction past 16 bits, which exercises the clamp as well
  // as the filters.
  const s32 histories[][2] = {{0, 0}, {30000, -29000}, {-32768, 32767}, {32767, 32767}};
  for (u8 header : headers)
    for (const auto &h : histories) {
      put_block(0x2000, header, 0x00, nibbles);
      spu_voice &v = g_spu.voices[2];
      // The fetch is called directly, with address and history set by hand, so no key-on or
      // envelope plays a part.
      v.cur_addr = 0x2000;
      v.hist1 = (s16)h[0];
      v.hist2 = (s16)h[1];
      spu_voice_block_fetch(&v, 2);
      const std::vector<s32> want = ref_decode({{header, 0x00, nibbles}}, h[0], h[1]);
      for (int i = 0; i < SPU_BLOCK_SAMPLES; ++i)
        ASSERT_EQ(v.samples[i], want[(size_t)i]) << "header " << (int)header << " history " << h[0] << " sample " << i;
      EXPECT_EQ(v.hist1, want[27]) << "header " << (int)header;
      EXPECT_EQ(v.hist2, want[26]) << "header " << (int)header;
    }
}

TEST_F(SpuMix, WholeChainMatchesReference) {
  // Header 0x5C has a filter number past the last, so it decodes with filter 0 and shift 12. The
  // next header, 0x2D, has a shift past 12.
  const RefBlock b0{0x5C, 0x04, {7, -8 & 15, 3, 0, 15, 1, 9, 2, 6, 12, 5, 5, 4, 3, 2, 1, 0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14}};
  const RefBlock b1{0x2D, 0x00, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 7, 7, 7, 7, 8, 8, 8, 8, 3, 3, 3, 3}};
  const RefBlock b2{0x33, 0x03, {2, 14, 2, 14, 2, 14, 2, 14, 7, 7, 9, 9, 0, 0, 5, 11, 5, 11, 1, 15, 1, 15, 6, 10, 6, 10, 4, 12}};
  put_block(kBlock, b0.header, b0.flags, b0.nibbles);
  put_block(kBlock + 16, b1.header, b1.flags, b1.nibbles);
  put_block(kBlock + 32, b2.header, b2.flags, b2.nibbles);
  write(kCtrl, kOn);
  write(kMainL, 0x3FFF);
  write(kMainR, 0x3FFF);
  // Attack rate 0, decay shift 15, sustain level 15; sustain rate 0x7F holds.
  key_on(4, kBlock, 0x1000, 0x00FF, 0x1FC0, 0x3FFF);

  // The end flags of b2 jump to the loop start in b0, so b0 is decoded a second time with the
  // history b2 left behind, giving 4 * 28 = 112 samples.
  const std::vector<s32> d = ref_decode({b0, b1, b2, b0});
  const u32 frames = (u32)d.size();
  // Envelope before each frame's step: 0, 14336, 28672, then 0x7FFF for the
  // 16 decay frames until the first decay step of -8 moves it to sustain.
  auto env_at = [](u32 n) -> s32 { return n == 0 ? 0 : n == 1 ? 14336 : n == 2 ? 28672 : n <= 18 ? 32767 : 32759; };
  // Samples before the first count as silence, which the three-sample look-back of the
  // interpolation needs on the first frames.
  auto s = [&](s64 k) -> s64 { return k < 0 ? 0 : d[(size_t)k]; };
  const std::vector<s16> out = render(frames);
  // These two checks make sure the run is clearly audible, so the comparison below can't succeed
  // on near silence.
  EXPECT_GT(std::count_if(out.begin(), out.end(), [](s16 v) { return v != 0; }), 100);
  EXPECT_GT(*std::max_element(out.begin(), out.end()), 1000);
  for (u32 n = 0; n < frames; ++n) {
    const s64 k = n;
    const s64 interp = (4807 * s(k - 3) + 22963 * s(k - 2) + 4871 * s(k - 1) + -1 * s(k)) >> 15;
    const s32 voice = std::clamp((s32)((interp * env_at(n)) >> 15), -32768, 32767);
    // The factor 0x7FFE is 0x3FFF doubled. It is applied twice, first as voice volume and then as
    // main volume, with a shift after each; merging them would change the rounding.
    const s32 dry = (0x7FFE * voice) >> 15;
    const s32 expect = (std::clamp(dry, -32768, 32767) * 0x7FFE) >> 15;
    ASSERT_EQ(out[2 * n], expect) << "frame " << n;
    ASSERT_EQ(out[2 * n + 1], expect) << "frame " << n;
  }
  EXPECT_TRUE(g_spu.voices[4].active);
  // One decay step from the top: 32767 - 8 = 32759. Sustain rate 0x7F then holds that level for
  // the remaining frames.
  EXPECT_EQ(g_spu.voices[4].env, 32759);
  EXPECT_EQ(g_spu.voices[4].env_phase, SPU_ENV_SUSTAIN);
}

TEST_F(SpuMix, TapsReceiveTheOutput) {
  write(kCtrl, kOn);
  std::vector<s16> out = render(3000);
  EXPECT_EQ(audio_trace_tap_total(AUDIO_TAP_SPU_OUT), 3000u);
  EXPECT_EQ(audio_trace_tap_total(AUDIO_TAP_SPU_VOICES), 3000u);
  EXPECT_EQ(g_spu.render_frames, 3000u);
  write(kCtrl, 0);
  render(10);
  EXPECT_EQ(audio_trace_tap_total(AUDIO_TAP_SPU_VOICES), 3000u) << "no voices tap while disabled";
  EXPECT_EQ(audio_trace_tap_total(AUDIO_TAP_SPU_OUT), 3010u);
  // A null buffer or a count of zero renders nothing, so the frame counter stays at 3010.
  spu_render(nullptr, 5);
  spu_render(out.data(), 0);
  EXPECT_EQ(g_spu.render_frames, 3010u);
}

} // namespace
} // namespace spu_test
