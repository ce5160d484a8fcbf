// The SPU's debug records, sound RAM copies and the event ring read-out.
#include <string.h>

#include <vector>

#include "devices/spu/cd_audio.h"
#include "devices/spu/spu.h"
#include "devices/spu/spu_debug.h"
#include "tests/devices/spu/spu_fixture.h"

namespace spu_test {
namespace {

class SpuDebug : public SpuTest {};

TEST_F(SpuDebug, VoiceState) {
  // Flags 0 make this a plain block, with no loop start that would rewrite the repeat address set
  // on the next line.
  put_block(0x2000, 0x00, 0x00, {7, 7, 7, 7});
  write(voice_reg(5, 14), 0x0123);
  write(kCtrl, 0x8000);
  key_on(5, 0x2000, 0x1800, 0x000F, 0x1FC0, 0x1111);
  // key_on has just written 0x1111 to both sides, which sets each level to 0x2222. This write has
  // to follow it, because key_on would otherwise overwrite the sweep setting.
  write(voice_reg(5, 2), 0x8040); // right side in sweep mode
  render(3);
  spu_voice_state s;
  // The record is filled with 0xFF first, so a field the call leaves unwritten fails its check
  // instead of passing on a lucky zero.
  memset(&s, 0xFF, sizeof s);
  spu_get_voice_state(5, &s);
  EXPECT_EQ(s.active, 1u);
  EXPECT_EQ(s.vol_l, 0x1111);
  EXPECT_EQ(s.vol_r, 0x8040);
  EXPECT_EQ(s.pitch, 0x1800);
  EXPECT_EQ(s.start, 0x2000 / 8);
  EXPECT_EQ(s.adsr_lo, 0x000F);
  EXPECT_EQ(s.adsr_hi, 0x1FC0);
  EXPECT_EQ(s.loop, 0x0123);
  // The first frame fetched the block at 0x2000 and moved the address on by 16 bytes, so it
  // already points at the next block.
  EXPECT_EQ(s.cur_addr, 0x2010u);
  // The register keeps 0x0123 as written, while the working address drops bit 0 before scaling by
  // 8: 0x0122 * 8 = 0x910.
  EXPECT_EQ(s.repeat_addr, (0x0122u * 8u));
  EXPECT_EQ(s.sample_idx, 4) << "three frames at 1.5 samples each";
  // Three frames advance 3 * 0x1800 = 0x4800 in units of 1/0x1000 sample: 4 whole samples with
  // 0x800 left over.
  EXPECT_EQ(s.phase, 0x800);
  EXPECT_EQ(s.env, (u16)g_spu.voices[5].env);
  EXPECT_EQ(s.env_phase, g_spu.voices[5].env_phase);
  EXPECT_EQ(s.vol_cur_l, 0x2222);
  EXPECT_EQ(s.vol_cur_r, 0x2222) << "sweep mode keeps the fixed level of the last write";

  // Voice 24 is one past the last voice. The call must clear the whole record, not leave it as it
  // was, so the 0xFF fill is repeated.
  memset(&s, 0xFF, sizeof s);
  spu_get_voice_state(24, &s);
  const spu_voice_state zero = {};
  EXPECT_EQ(memcmp(&s, &zero, sizeof s), 0);
  spu_get_voice_state(0, nullptr);
}

TEST_F(SpuDebug, GlobalStateAndStatus) {
  write(kMainL, 0x2000);
  write(kMainR, 0xC000);
  write(kCdVolL, 0x8001);
  write(kCdVolR, 0x1234);
  // The 24-bit voice masks are written as two halves, low one first: 0xAAAA and 0x00FF read back
  // below as 0x00FFAAAA.
  write(0x1F801D90, 0xAAAA);
  write(0x1F801D92, 0x00FF);
  write(0x1F801D94, 0x0001);
  write(0x1F801D98, 0x0002);
  write(0x1F801D9A, 0x0080);
  write(kIrqAddr, 0x0123);
  write(kRevBase, 0xF000);
  write(kCtrl, 0x80C1);
  put_block(0x3000, 0x00, 0x00, {});
  key_on(20, 0x3000, 0x1000, 0x000F, 0x1FC0);
  write(voice_reg(3, 0), 0x8001);
  write(voice_reg(20, 2), 0x8001);
  write(kKonHi, 0xFF10); // bits 8-15 of the high register reach the latch only
  // Voice 3 isn't sounding, so this key-off changes the koff latch but not the active mask.
  write(kKoffLo, 0x0008);
  // Set after the control write with bit 6 on, because a control write with bit 6 clear resets the
  // flag.
  g_spu.irq_flag = 1;
  const s16 cd[4] = {1, 2, 3, 4};
  spu_cd_audio_push(cd, 2);

  spu_global_state g;
  memset(&g, 0xFF, sizeof g);
  spu_get_global_state(&g);
  EXPECT_EQ(g.ctrl, 0x80C1);
  EXPECT_EQ(g.main_l, 0x2000);
  EXPECT_EQ(g.main_r, 0xC000);
  // The write put 0xFF10 in the high half of the latch; the record shows just the 24 voice bits,
  // so 0x00100000 is left.
  EXPECT_EQ(g.kon, 0x00100000u);
  EXPECT_EQ(g.koff, 0x0008u);
  EXPECT_EQ(g.pmon, 0x00FFAAAAu);
  EXPECT_EQ(g.non, 0x00000001u);
  EXPECT_EQ(g.eon, 0x00800002u);
  EXPECT_EQ(g.active_mask, 1u << 20);
  EXPECT_EQ(g.irq_flag, 1);
  EXPECT_EQ(g.reverb_on, 1);
  EXPECT_EQ(g.irq_addr, 0x0123u * 8u);
  EXPECT_EQ(g.reverb_mbase, 0xF000u * 8u);
  EXPECT_EQ(g.reverb_cur, 0xF000u * 8u);
  EXPECT_EQ(g.reserved, 0);
  // A mask bit stands for a volume register with bit 15 set: voice 3 on the left, voice 20 on the
  // right. In sweep_main bit 1 is the right side, which holds 0xC000.
  EXPECT_EQ(g.sweep_l_mask, 1u << 3);
  EXPECT_EQ(g.sweep_r_mask, 1u << 20);
  EXPECT_EQ(g.sweep_main, 2u);

  spu_status st;
  memset(&st, 0xFF, sizeof st);
  spu_debug_info(&st);
  EXPECT_EQ(st.ctrl, 0x80C1u);
  EXPECT_EQ(st.active_mask, g.active_mask);
  // The status shows main volumes as a register read would: the written value in fixed mode, the
  // current level in sweep mode. The global record above gives the raw 0xC000 for the right side.
  EXPECT_EQ(st.main_l, 0x2000);
  EXPECT_EQ(st.main_r, 0) << "a sweep from level 0";
  EXPECT_EQ(st.cd_l, (s16)0x8001);
  EXPECT_EQ(st.cd_r, 0x1234);
  EXPECT_EQ(st.key_on_count, 2u) << "voice 20 keyed on twice";
  EXPECT_EQ(st.cd_frames, 2u);
  EXPECT_EQ(st.cd_push_frames, 2u);
  EXPECT_EQ(st.render_frames, 0u);
  // Two CD frames are queued, so ten rendered frames use both and count the other eight as
  // underflow.
  render(10);
  spu_debug_info(&st);
  EXPECT_EQ(st.render_frames, 10u);
  EXPECT_EQ(st.cd_frames, 0u);
  EXPECT_EQ(st.cd_underflow_frames, 8u);
  spu_debug_info(nullptr);
  spu_get_global_state(nullptr);
}

TEST_F(SpuDebug, RamPeekStopsAtTheEndOfSoundRam) {
  u8 *ram = spu_get_ram_ptr();
  for (u32 i = 0; i < 16; ++i)
    ram[0x7FFF0 + i] = (u8)(0xA0 + i);
  // Sound RAM ends at 0x80000, so 16 bytes remain from 0x7FFF0 and a request for 100 is cut to 16.
  // With offset 0xFFFFFFFF, offset + length wraps to 3 in 32 bits, so a bounds check on that sum
  // alone would let it through.
  struct Case {
    u32 offset, length, copied;
  } cases[] = {{0x7FFF0, 100, 16}, {0x7FFF8, 4, 4}, {0, 0, 0}, {0x80000, 4, 0}, {0xFFFFFFFF, 4, 0}};
  for (const Case &c : cases) {
    // The buffer is longer than the largest request, so buf[c.copied] is in range for each case.
    // The filler 0x55 differs from the 0xA0 to 0xAF pattern in RAM, which makes an extra copied
    // byte visible.
    std::vector<u8> buf(128, 0x55);
    EXPECT_EQ(spu_ram_peek(c.offset, buf.data(), c.length), c.copied) << c.offset;
    if (c.copied) {
      EXPECT_EQ(memcmp(buf.data(), ram + c.offset, c.copied), 0);
    }
    EXPECT_EQ(buf[c.copied], 0x55) << "copied no further";
  }
  EXPECT_EQ(spu_ram_peek(0, nullptr, 4), 0u);
}

TEST_F(SpuDebug, EventRingKeepsTheMostRecentEvents) {
  // Four more events than the ring holds, so sequence numbers 0 to 3 are pushed out. Each address
  // is 16 times its sequence number, which ties the payload to its slot.
  const u32 total = SPU_EVENT_RING + 4;
  for (u32 i = 0; i < total; ++i)
    spu_event_append(SPU_EV_KEYON, (u8)(i % 24), i * 16u);
  EXPECT_EQ(spu_event_total(), (u64)total);

  spu_event last[10];
  // A short read returns the newest events, ordered from oldest to newest.
  ASSERT_EQ(spu_event_get(last, 10), 10u);
  for (u32 i = 0; i < 10; ++i) {
    EXPECT_EQ(last[i].seq, (u64)(total - 10 + i));
    EXPECT_EQ(last[i].addr, (total - 10 + i) * 16u);
  }

  // The request is 8 larger than the ring, so the returned count must be limited by the ring and
  // not by the buffer.
  std::vector<spu_event> all(SPU_EVENT_RING + 8);
  ASSERT_EQ(spu_event_get(all.data(), (u32)all.size()), SPU_EVENT_RING);
  EXPECT_EQ(all[0].seq, 4u) << "the first four are overwritten";
  EXPECT_EQ(all[SPU_EVENT_RING - 1].seq, (u64)(total - 1));
  EXPECT_EQ(spu_event_get(nullptr, 10), 0u);
  EXPECT_EQ(spu_event_get(last, 0), 0u);

  // Reset empties the ring and also restarts numbering, so the next event has sequence number 0.
  spu_event_reset();
  EXPECT_EQ(spu_event_get(last, 10), 0u);
  EXPECT_EQ(spu_event_total(), 0u);
  spu_event_append(SPU_EV_IRQ, 0xFF, 0x40);
  ASSERT_EQ(spu_event_get(last, 10), 1u);
  EXPECT_EQ(last[0].seq, 0u);
  EXPECT_EQ(last[0].kind, SPU_EV_IRQ);
}

} // namespace
} // namespace spu_test
