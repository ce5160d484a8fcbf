// The music player's SPU voice driver and the shell's byte fill in every
// run mode, against scripted SPU and DMA registers; one case runs the real
// SPU and DMA controller.
#include "translated/bios/shell_music/guest_bios_shell_music.h"
#include "tests/translated/bios/shell_music/music_fixture.h"

#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "devices/dma/dma.h"
#include "devices/machine/machine.h"
#include "devices/spu/spu.h"

#include <cstring>

namespace music_test {
namespace {

// Checks the routines that touch the sound registers by comparing the logged port accesses with an
// exact list or count. Registers that a routine polls are given a script of values or echo the
// last write, so its waiting loops see the change they wait for and end. Arguments go in as a
// call's first registers, and the register test adds what a routine must leave unchanged. A second
// fixture further down replaces the script with the emulated devices and looks at the bytes that
// arrive.
class SpuDriverTest : public MusicTest {};

TEST_F(SpuDriverTest, ResetMakesItsTwentyAccessesInOrder) {
  // The value has a different digit for each DMA channel, so the list shows that only channel 4's
  // digit becomes 0xF and the others are written back as read.
  ScriptedPorts::script(kDpcr, 0, {0x07654321u});
  // The control register is cleared near the start and gets 0x8000 last, so the sound unit is
  // switched on after the other registers hold their values.
  const std::vector<PortIo> expected = {
      rd(kDpcr),
      wr(kDpcr, 0x076F4321u),
      wr(0x1F801D80u, 0x3800u),
      wr(0x1F801D82u, 0x3800u),
      wr(kSpuControl, 0),
      wr(0x1F801D88u, 0),
      wr(0x1F801D8Au, 0),
      wr(0x1F801D8Cu, 0xFFFFu),
      wr(0x1F801D8Eu, 0xFFFFu),
      wr(0x1F801DACu, 4),
      wr(0x1F801DB0u, 0),
      wr(0x1F801DB2u, 0),
      wr(0x1F801D90u, 0),
      wr(0x1F801D92u, 0),
      wr(0x1F801D94u, 0),
      wr(0x1F801D96u, 0),
      wr(0x1F801D98u, 0),
      wr(0x1F801D9Au, 0),
      wr(0x1F801DB4u, 0),
      wr(0x1F801DB6u, 0),
      wr(kSpuControl, 0x8000u),
  };
  each_mode([&](RunMode mode) {
    call(kSpuReset);
    EXPECT_EQ(ScriptedPorts::log(), expected) << psx_test::run_mode_name(mode);
  });
}

TEST_F(SpuDriverTest, VoiceResetIdlesAllEightRegistersOfTheVoice) {
  // Voices 0 and 23 are the two ends of the 24 voices.
  for (u32 v : {0u, 23u}) {
    const std::vector<PortIo> expected = {wr(voice(v, 0), 0),   wr(voice(v, 2), 0),    wr(voice(v, 4), 0),
                                          wr(voice(v, 6), 0),   wr(voice(v, 8), 0xFu), wr(voice(v, 12), 0),
                                          wr(voice(v, 14), 0),  wr(voice(v, 10), 0)};
    each_mode([&](RunMode mode) {
      call(kVoiceReset, {v});
      EXPECT_EQ(ScriptedPorts::log(), expected) << v << " " << psx_test::run_mode_name(mode);
      // The routine leaves the voice's register address in a0 in place of the voice number it was
      // given.
      EXPECT_EQ(cpu.gpr[4], voice(v, 0));
    });
  }
}

TEST_F(SpuDriverTest, VoiceVolumeTakesTheHighHalfOfTheProductsLowWord) {
  struct Case {
    u32 master, left, right, want_left, want_right;
  };
  // The result is bits 16 to 31 of master times volume: 0x4000 x 0x3FFF = 0x0FFFC000 gives 0x0FFF,
  // and 0x4000 x -0x4000 = 0xF0000000 gives 0xF000. A master of 0x10000 therefore passes a volume
  // through unchanged.
  const Case cases[] = {
      {0x4000u, 0x3FFFu, (u32)-0x4000, 0x0FFFu, 0xF000u},
      {0x4000u, 0x4000u, 0, 0x1000u, 0},
      {0x10000u, 0x1234u, 0x7FFFu, 0x1234u, 0x7FFFu},
      {0, 0x4000u, 0x4000u, 0, 0},
  };
  for (const Case &c : cases) {
    put_word(shell_music_master_volume, c.master);
    each_mode([&](RunMode mode) {
      call(kVoiceVolume, {5, c.left, c.right});
      EXPECT_EQ(ScriptedPorts::log(), (std::vector<PortIo>{wr(voice(5, 0), c.want_left), wr(voice(5, 2), c.want_right)}))
          << std::hex << c.master << " " << c.left << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SpuDriverTest, IdleWaitPollsTheStatusAfterEachDelayUntilItsLowElevenBitsClear) {
  struct Case {
    std::vector<u32> status;
    size_t reads;
  };
  // The mask is 0x7FF: 0x0800 lies just above it and ends the wait at once, while 0x0400 is its
  // top bit and still counts as busy.
  const Case cases[] = {{{0}, 1}, {{0x0800u}, 1}, {{0x0001u, 0x0400u, 0xF800u}, 3}};
  for (const Case &c : cases) {
    ScriptedPorts::script(kSpuStatus, 0, c.status);
    each_mode([&](RunMode mode) {
      call(kIdleWait);
      EXPECT_EQ(ScriptedPorts::log().size(), c.reads) << psx_test::run_mode_name(mode);
      EXPECT_EQ(ScriptedPorts::accesses('r', kSpuStatus).size(), c.reads);
    });
  }
}

TEST_F(SpuDriverTest, UploadProgramsWholeBlocksAndWaitsForTheChannel) {
  struct Case {
    u32 bytes, block_control;
  };
  // A block is 0x10 words, or 64 bytes, and the count in the high half is rounded up: 65 bytes
  // take 2 blocks, 4096 take 0x40. With 0 bytes the count is 0, yet the channel is started all the
  // same.
  const Case cases[] = {{64, 0x00010010u}, {65, 0x00020010u}, {1, 0x00010010u}, {0, 0x00000010u}, {4096, 0x00400010u}};
  ScriptedPorts::echo(kSpuControl, 0xC000u);
  // Bit 24 marks the channel as busy, so two busy reads and a clear one give the three reads at
  // the end of the list.
  ScriptedPorts::script(kChcr4, 0, {0x01000201u, 0x01000201u, 0x00000201u});
  // Of this word only the top byte may change, from 0x2F to 0x20.
  put_word(0x1F801014u, 0x2F2F2F2Fu);
  for (const Case &c : cases) {
    each_mode([&](RunMode mode) {
      call(kUpload, {0x80100000u, c.bytes});
      const std::vector<PortIo> expected = {
          wr(0x1F801DA6u, 0x0202u), rd(kSpuControl),          wr(kSpuControl, 0xC020u), rd(kSpuControl),
          wr(kMadr4, 0x80100000u),  wr(kBcr4, c.block_control), wr(kChcr4, 0x01000201u), rd(kChcr4),
          rd(kChcr4),               rd(kChcr4)};
      EXPECT_EQ(ScriptedPorts::log(), expected) << c.bytes << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(0x1F801014u), 0x202F2F2Fu);
    });
  }
}

TEST_F(SpuDriverTest, UploadPollsTheControlRegisterUntilItShowsTheWriteMode) {
  // The first read supplies the value to modify, in which the two mode bits go from 1 to 2 (0x8010
  // to 0x8020). Three polls follow. 0x8030 must not end them: its mode is 3, although bit 5 is
  // already set.
  ScriptedPorts::script(kSpuControl, 0, {0x8010u, 0x8010u, 0x8030u, 0x8020u});
  each_mode([&](RunMode mode) {
    call(kUpload, {0x80100000u, 16});
    EXPECT_EQ(ScriptedPorts::accesses('w', kSpuControl), (std::vector<PortIo>{wr(kSpuControl, 0x8020u)}))
        << psx_test::run_mode_name(mode);
    EXPECT_EQ(ScriptedPorts::accesses('r', kSpuControl).size(), 4u);
  });
}

// Each routine changes only the registers its callers let it have.
TEST_F(SpuDriverTest, EachRoutineKeepsTheRegistersItsCallersRelyOn) {
  struct Case {
    u32 address;
    u32 changes; // register mask
  };
  constexpr u32 v0 = 1u << 2, v1 = 1u << 3, a0 = 1u << 4, a1 = 1u << 5, a2 = 1u << 6;
  const Case cases[] = {{kSpuReset, v0 | v1 | a0},
                        {kVoiceReset, v0 | a0},
                        {kVoiceVolume, v0 | v1 | a0},
                        {kIdleWait, v0 | v1},
                        {kUpload, v0 | v1 | a0 | a1 | a2},
                        {kTempo, v0 | v1 | a1}};
  // The upload waits for its own control value to read back, so the port has to echo it.
  ScriptedPorts::echo(kSpuControl, 0);
  for (const Case &c : cases) {
    each_mode([&](RunMode mode) {
      // A different value in each register also shows two of them being swapped.
      for (u32 r = 1; r < 26; ++r) cpu.gpr[r] = 0x55000000u + r;
      cpu.gpr[4] = 3; // a voice
      cpu.gpr[5] = 65;
      std::array<u32, 32> before;
      std::memcpy(before.data(), cpu.gpr, sizeof cpu.gpr);
      // The arguments repeat what the snapshot holds in a0 to a3, so passing them changes nothing
      // that is compared afterwards.
      call(c.address, {3, 65, before[6], before[7]});
      for (u32 r = 1; r < 26; ++r)
        if (!(c.changes >> r & 1u)) {
          EXPECT_EQ(cpu.gpr[r], before[r]) << std::hex << c.address << " r" << std::dec << r;
        }
      (void)mode;
    });
  }
}

TEST_F(SpuDriverTest, ByteFillStoresTheLowByteGoingUp) {
  for (u32 count : {0u, 1u, 5u}) {
    for (u32 i = 0; i < 8; ++i) put_byte(0x80100000u + i, 0xEE);
    each_mode([&](RunMode mode) {
      record_stores();
      // Returns the start address, even for a count of 0, where no byte is stored.
      EXPECT_EQ(call(kByteFill, {0x80100001u, 0x1234u, count}), 0x80100001u) << psx_test::run_mode_name(mode);
      ASSERT_EQ(stores().size(), count);
      for (u32 i = 0; i < count; ++i) {
        // Masking off the top three bits compares physical addresses, whichever segment the store
        // went through.
        EXPECT_EQ(stores()[i].address & 0x1FFFFFFFu, 0x00100001u + i);
        EXPECT_EQ(stores()[i].value & 0xFFu, 0x34u);
      }
      for (u32 i = 0; i < 8; ++i) EXPECT_EQ(byte(0x80100000u + i), i >= 1 && i <= count ? 0x34u : 0xEEu) << i;
    });
  }
}

// The real SPU and DMA controller: the bytes arrive in SPU RAM from 0x1010.
class SpuDriverDeviceTest : public MusicTest {
 protected:
  void SetUp() override {
    MusicTest::SetUp();
    machine_wiring_install();
    set_step_budget(50'000'000);
  }
  void TearDown() override {
    // The clocks are taken out before the base class tears down, so they don't outlast this test.
    psx_device_clocks_install(nullptr, 0);
    MusicTest::TearDown();
  }
};

TEST_F(SpuDriverDeviceTest, UploadLandsInSpuRamFrom0x1010) {
  // The first 70 values are all different and none is 0, so a shifted or missing byte shows up.
  for (u32 i = 0; i < 96; ++i) put_byte(0x80100000u + i, (u8)(i * 7 + 1));
  each_mode([&](RunMode mode) {
    spu_init();
    dma_init();
    // The reset has to come first: it enables DMA channel 4, which the upload itself does not do.
    call(kSpuReset);
    // 70 bytes round up to two blocks, so 128 are sent; the check covers the 70 asked for.
    call(kUpload, {0x80100000u, 70});
    const u8 *ram = spu_get_ram();
    for (u32 i = 0; i < 70; ++i) ASSERT_EQ(ram[shell_music_spu_origin + i], (u8)(i * 7 + 1)) << i << " " << psx_test::run_mode_name(mode);
    EXPECT_EQ(ram[shell_music_spu_origin - 1], 0u);
  });
}

} // namespace
} // namespace music_test
