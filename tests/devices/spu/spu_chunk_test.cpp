// The mixer over long calls against the same guest history rendered one
// frame per call: random voices, loops, sweeps, noise, reverb, captures,
// CD input and IRQ addresses placed where voices, captures and the reverb
// reach them. One frame per call leaves no room for reordering, so every
// sample, every byte of state and every event must come out the same.
// Voice 23 loops for ever, so that no call starts without an active voice
// (which would stop the volume sweeps for that call only).
#include "tests/devices/spu/spu_fixture.h"

#include <cstring>
#include <random>

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "devices/spu/audio_trace.h"
#include "devices/spu/cd_audio.h"
#include "devices/spu/spu.h"
#include "devices/spu/spu_shadow.h"

namespace spu_test {
namespace {

constexpr u32 kSamples = 0x1000;
constexpr u32 kSamplesEnd = 0x20000;
constexpr u32 kKeeper = kSamples; // voice 23's two-block loop, below every work area
constexpr u32 kKoffHi = 0x1F801D8Eu;

struct Recorder {
  std::vector<s16> out;
  std::vector<spu_shadow_frame> taps; // one per frame rendered; unused when off
  std::vector<bool> tapped;           // whether the frame had a tap entry
  std::vector<u8> state;
  std::vector<spu_event> events;
  u32 i_stat = 0;
  u64 nonzero = 0;
  s32 peak = 0;
  spu_cd_audio_counters cd{};
};

// A random history of register writes and render calls from a seed; `split`
// renders every call one frame at a time.
class SpuChunks : public SpuTest {
protected:
  void run(u32 seed, bool split, Recorder *rec) {
    rng_.seed(seed);
    audio_trace_init();
    spu_init();
    g_i_stat = 0;
    set_up();
    if (silent_reverb_) {
      write(0x1F801D84u, 0);
      write(0x1F801D86u, 0);
    }
    for (int step = 0; step < 24; ++step) {
      const u32 n = chunk();
      if (split)
        for (u32 f = 0; f < n; ++f)
          render_into(1, rec);
      else
        render_into(n, rec);
      poke();
    }
    rec->state.resize(spu_snapshot_bytes());
    spu_snapshot_write(rec->state.data());
    rec->state.insert(rec->state.end(), spu_get_ram_ptr(), spu_get_ram_ptr() + SPU_RAM_BYTES);
    rec->events.resize((size_t)spu_event_total());
    spu_event_get(rec->events.data(), (u32)rec->events.size());
    rec->i_stat = g_i_stat;
    rec->nonzero = g_spu.nonzero_frames;
    rec->peak = g_spu.peak;
    spu_cd_audio_get_counters(&rec->cd);
  }

  u32 any(u32 n) { return (u32)(rng_() % n); }
  bool chance(u32 percent) { return any(100) < percent; }
  u32 block(u32 lo, u32 hi) { return lo + 16 * any((hi - lo) / 16); }

  static void render_into(u32 n, Recorder *rec) {
    std::vector<s16> o(2 * (size_t)n);
    spu_render(o.data(), n);
    rec->out.insert(rec->out.end(), o.begin(), o.end());
    for (u32 f = 0; f < n; ++f) {
      const bool tapped = f < spu_shadow_tap_count();
      rec->taps.push_back(tapped ? spu_shadow_tap_buffer()[f] : spu_shadow_frame{});
      rec->tapped.push_back(tapped);
    }
  }

  u32 chunk() {
    static const u32 sizes[] = {1, 2, 27, 28, 29, 300, 2047, 2048, 2049, 3000};
    return chance(70) ? sizes[any(10)] : 1 + any(2048);
  }

  // Where a voice starts: mostly plain sample data, sometimes the capture
  // areas or the reverb work area, which the mix itself writes.
  u32 start() {
    const u32 r = any(100);
    return r < 10 ? block(0, 0x1000) : r < 18 ? block(rev_base_, SPU_RAM_BYTES - 16) : block(kSamples, kSamplesEnd);
  }

  u16 volume() {
    return chance(40) ? (u16)(0x8000 | any(0x8000)) : (u16)any(0x2000) * (chance(50) ? 1 : 0xFFFF);
  }

  void voice(int v) {
    if (v == SPU_VOICES - 1)
      return;
    static const u16 pitches[] = {0x1000, 0x0000, 0x3FFF, 0xFFFF, 0x0800, 0x2000};
    write(voice_reg(v, 0), volume());
    write(voice_reg(v, 2), volume());
    write(voice_reg(v, 4), chance(50) ? pitches[any(6)] : (u16)any(0x10000));
    write(voice_reg(v, 6), start() / 8);
    write(voice_reg(v, 8), (u16)any(0x10000));
    write(voice_reg(v, 10), (u16)any(0x10000));
    write(voice_reg(v, 14), start() / 8);
  }

  void set_up() {
    u8 *ram = spu_get_ram_ptr();
    for (u32 a = 0; a < SPU_RAM_BYTES; a += 16) {
      ram[a] = (u8)any(0x80);
      static const u8 flags[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 4, 5, 6, 7};
      ram[a + 1] = flags[any(16)];
      for (u32 i = 2; i < 16; ++i)
        ram[a + i] = (u8)any(256);
    }
    put_block(kKeeper, 0x13, 0x04, {1, 9, 3, 12, 5, 7});
    put_block(kKeeper + 16, 0x24, 0x03, {8, 2, 15, 4, 4, 11});
    key_on(SPU_VOICES - 1, kKeeper, 0x1234, 0x3F00, 0x0000);
    static const u32 bases[] = {0x60000, 0x7E000, 0x10000, 0x7FFF8};
    rev_base_ = bases[any(4)];
    if (forced_rev_base_ != kAnyBase)
      rev_base_ = forced_rev_base_;
    write(kRevBase, rev_base_ / 8);
    for (u32 i = 0; i < 32; ++i)
      write(0x1F801DC0u + 2 * i, i < 10 || i >= 30 ? (u16)any(0x10000) : (u16)any(0x400));
    write(0x1F801D84u, (u16)any(0x10000));
    write(0x1F801D86u, (u16)any(0x10000));
    write(kMainL, chance(20) ? volume() : (u16)(0x1000 + any(0x3000)));
    write(kMainR, chance(20) ? volume() : (u16)(0x5000 + any(0x3000)));
    write(kCdVolL, (u16)any(0x10000));
    write(kCdVolR, (u16)any(0x10000));
    write(0x1F801D94u, chance(30) ? (u16)any(0x10000) : 0);
    write(0x1F801D98u, (u16)any(0x10000));
    write(0x1F801D9Au, (u16)any(0x100));
    for (int v = 0; v < SPU_VOICES; ++v)
      voice(v);
    std::vector<s16> cd(2 * 4000);
    for (s16 &s : cd)
      s = (s16)any(0x10000);
    spu_cd_audio_push(cd.data(), 1000 + (s32)any(3000));
    control();
    write(kKonLo, chance(20) ? 0xFFFF : (u16)any(0x10000));
    write(kKonHi, (u16)any(0x100));
  }

  // IRQ target: a block a sounding voice is about to fetch, the capture
  // areas, the reverb work area or anywhere.
  u32 coming_block() {
    int v = (int)any(SPU_VOICES);
    while (!g_spu.voices[v].active)
      v = (v + 1) % SPU_VOICES;
    return g_spu.voices[v].cur_addr + 16 * any(3);
  }

  void irq_address() {
    const u32 r = any(4);
    const u32 a = r == 0 ? coming_block()
                  : r == 1 ? any(0x1000)
                  : r == 2 ? rev_base_ + any(SPU_RAM_BYTES - rev_base_)
                           : any(SPU_RAM_BYTES);
    write(kIrqAddr, (a & SPU_RAM_MASK) / 8);
  }

  void control() {
    irq_address();
    u16 ctrl = (u16)(0x8000 | (any(0x40) & 0x3Fu) | (any(0x40) << 8));
    if (chance(60))
      ctrl |= 0x0080; // reverb writes
    if (chance(60))
      ctrl |= 0x0040; // IRQ
    if (chance(3))
      ctrl &= 0x7FFF;
    write(kCtrl, ctrl & ~0x0040u); // clears the IRQ flag
    write(kCtrl, ctrl);
  }

  // A savestate with voice fields the running SPU would not reach: a huge
  // pitch counter, a negative level, an unknown phase.
  void odd_state() {
    std::vector<u8> snap(spu_snapshot_bytes());
    spu_snapshot_write(snap.data());
    u8 *v = snap.data() + 512 + 106 * any(SPU_VOICES);
    const u32 counter = chance(50) ? (u32)rng_() : any(0x40000), env = any(0x10000);
    for (int k = 0; k < 4; ++k)
      v[78 + k] = (u8)(counter >> (8 * k)); // pitch_counter, little-endian
    v[87] = (u8)env;                        // env
    v[88] = (u8)(env >> 8);
    v[93] = (u8)any(8); // env_phase
    ASSERT_EQ(spu_snapshot_read(snap.data(), (s32)snap.size()), 1);
  }

  void poke() {
    if (chance(10))
      odd_state();
    if (chance(50))
      control();
    if (chance(30))
      write(kKonLo, (u16)any(0x10000));
    if (chance(20))
      write(kKoffLo, (u16)any(0x10000));
    if (chance(10))
      write(kKoffHi, (u16)any(0x80));
    if (chance(30))
      voice((int)any(SPU_VOICES));
    if (chance(10))
      write(0x1F801D94u, (u16)any(0x10000));
  }

  static constexpr u32 kAnyBase = ~0u;

  std::mt19937 rng_;
  u32 rev_base_ = 0;
  u32 forced_rev_base_ = kAnyBase;
  bool silent_reverb_ = false; // reverb output volumes 0
};

bool same_event(const spu_event &a, const spu_event &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Everything but the output, which the shadow mix may replace per call.
void expect_same_state(u32 seed, const Recorder &whole, const Recorder &split) {
  ASSERT_EQ(whole.state.size(), split.state.size());
  for (size_t i = 0; i < whole.state.size(); ++i)
    ASSERT_EQ(whole.state[i], split.state[i]) << "seed " << seed << " state byte " << i;
  ASSERT_EQ(whole.events.size(), split.events.size()) << "seed " << seed;
  for (size_t i = 0; i < whole.events.size(); ++i)
    ASSERT_TRUE(same_event(whole.events[i], split.events[i])) << "seed " << seed << " event " << i;
  EXPECT_EQ(whole.i_stat, split.i_stat) << "seed " << seed;
  EXPECT_EQ(whole.nonzero, split.nonzero) << "seed " << seed;
  EXPECT_EQ(std::memcmp(&whole.cd, &split.cd, sizeof whole.cd), 0) << "seed " << seed << " CD input counters";
}

TEST_F(SpuChunks, LongCallsEqualOneFrameCalls) {
  for (u32 seed = 1; seed <= 16; ++seed) {
    Recorder whole, split;
    run(seed, false, &whole);
    run(seed, true, &split);
    ASSERT_EQ(whole.out.size(), split.out.size());
    for (size_t i = 0; i < whole.out.size(); ++i)
      ASSERT_EQ(whole.out[i], split.out[i]) << "seed " << seed << " sample " << i;
    expect_same_state(seed, whole, split);
    EXPECT_EQ(whole.peak, split.peak) << "seed " << seed;
  }
}

// A reverb work area over the capture areas, or just above them, where
// the reverb reads words the captures of the same call write, heard or
// silent (then it reads only while it writes or watches the IRQ).
TEST_F(SpuChunks, ReverbNearTheCaptureAreasLongCallsEqualOneFrameCalls) {
  const u32 bases[] = {0x0000, 0x0800, 0x0FF8, 0x1000};
  u32 seed = 40;
  for (u32 base : bases)
    for (int k = 0; k < 6; ++k, ++seed) {
      forced_rev_base_ = base;
      silent_reverb_ = k >= 3;
      Recorder whole, split;
      run(seed, false, &whole);
      run(seed, true, &split);
      ASSERT_EQ(whole.out.size(), split.out.size());
      for (size_t i = 0; i < whole.out.size(); ++i)
        ASSERT_EQ(whole.out[i], split.out[i]) << "base " << base << " seed " << seed << " sample " << i;
      expect_same_state(seed, whole, split);
      EXPECT_EQ(whole.peak, split.peak) << "seed " << seed;
    }
}

TEST_F(SpuChunks, ShadowTapOfLongCallsEqualsOneFrameCalls) {
  spu_shadow_set_enabled(1);
  for (u32 seed = 17; seed <= 22; ++seed) {
    Recorder whole, split;
    run(seed, false, &whole);
    run(seed, true, &split);
    expect_same_state(seed, whole, split);
    ASSERT_EQ(whole.taps.size(), split.taps.size());
    size_t compared = 0;
    for (size_t f = 0; f < whole.taps.size(); ++f) {
      ASSERT_TRUE(split.tapped[f]);
      if (!whole.tapped[f])
        continue;
      ASSERT_EQ(std::memcmp(&whole.taps[f], &split.taps[f], sizeof whole.taps[f]), 0)
          << "seed " << seed << " frame " << f;
      ++compared;
    }
    EXPECT_GT(compared, whole.taps.size() / 2);
  }
  spu_shadow_set_enabled(0);
}

} // namespace
} // namespace spu_test
