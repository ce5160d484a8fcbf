// A sector read's surroundings: the drive's sectors staged in guest memory
// for the transfer stubs, the commands the read sends in one ordered log,
// and the interrupt manager's DMA callback word.
#pragma once

#include "tests/translated/game/cd_library/cd_fixture.h"

#include <utility>
#include <vector>

namespace cd_test {

constexpr u32 kReadyCallbackRoutine = 0x8010978Cu, kDmaDoneRoutine = 0x80109A04u;
constexpr u32 kCommandAck = 0x801070D8u, kCommandNoWait = 0x80107214u, kCommandDone = 0x80107348u;
constexpr u32 kControllerReset = 0x80106FD4u, kDataWait = 0x80107090u, kDmaCallbackSet = 0x8010635Cu;
constexpr u32 kSyncTransfer = 0x80108B4Cu, kChoppedTransfer = 0x80108C4Cu, kChannelWait = 0x801089E4u;
// Guest words of the fixture: the staged sector and how far the FIFO got,
// the command log, the DMA callback the manager holds.
constexpr u32 kStage = 0x80030000u, kFifoAt = 0x800F0020u, kDmaCallback = 0x800F0024u;
constexpr u32 kCommandCount = 0x800F0028u, kCommandLog = 0x800F0100u;
// The read's entries, and the callbacks a caller had before a read.
constexpr u32 kStartRead = 0x80109D4Cu, kSyncRead = 0x80109E4Cu;
constexpr u32 kCallerSync = 0x80105400u, kCallerReady = 0x80105300u, kCallerDma = 0x80105500u;
constexpr u32 kDest = 0x80040000u, kResult = guest_cd_ready_result, kRetryText = 0x800E2868u;
// Log entries: the code, plus 0x100 without waiting, 0x200 with the completion.
constexpr u32 kNoWait = 0x100u, kWithDone = 0x200u, kNoParameter = 0xFFFFu;

// The BCD position of a sector number.
inline std::vector<u8> bcd_position(s32 sector) {
  const s32 n = sector + 150;
  const auto bcd = [](s32 v) { return (u8)((v / 10) * 16 + v % 10); };
  return {bcd(n / 75 / 60), bcd(n / 75 % 60), bcd(n % 75)};
}

class CdReadTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    // The library's own entries the read goes through, for the interpreted mode.
    load_listing(PSX_LISTING("cd_library_entries.s"), 0x80106DACu);
    load_listing(PSX_LISTING("cd_positions.s"), 0x80107494u);
    const auto transfer = [](CPUState &m, const psx_test::StubCall &c) {
      const u32 at = m.read_word(kFifoAt), n = c.gpr[5] * 4;
      for (u32 i = 0; i < n; ++i) m.write_byte(c.gpr[4] + i, m.read_byte(kStage + at + i));
      m.write_word(kFifoAt, at + n);
    };
    stub(kSyncTransfer, 0, psx_test::kCallerSaved, transfer);
    stub(kChoppedTransfer, 0, psx_test::kCallerSaved, transfer);
    stub(kChannelWait, 0);
    stub(kDmaCallbackSet, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      m.gpr[2] = m.read_word(kDmaCallback);
      m.write_word(kDmaCallback, c.gpr[5]);
    });
    const auto log = [](u32 kind, u32 v0) {
      return [kind, v0](CPUState &m, const psx_test::StubCall &c) {
        const u32 n = m.read_word(kCommandCount);
        m.write_word(kCommandLog + 8 * n, (c.gpr[4] & 0xFFu) | kind);
        m.write_word(kCommandLog + 8 * n + 4, c.gpr[5] ? m.read_byte(c.gpr[5]) : kNoParameter);
        m.write_word(kCommandCount, n + 1);
        m.gpr[2] = v0;
      };
    };
    stub(kCommandAck, 1, psx_test::kCallerSaved, log(0, 1));
    stub(kCommandNoWait, 1, psx_test::kCallerSaved, log(kNoWait, 1));
    stub(kCommandDone, 1, psx_test::kCallerSaved, log(kWithDone, 1));
    stub(kControllerReset, 1);
    stub(kDataWait, 0);
    load_listing(PSX_LISTING("cd_sector_read.s"), kReadyCallbackRoutine);
    put_word(guest_cd_read_callback, 0);
    put_word(guest_cd_read_flags, 0);
    fresh();
  }
  static constexpr u32 kStartBlank = 9000;

  // Each case starts with the caller's callbacks, an empty log and the clock at the start.
  void fresh() {
    put_word(guest_cd_sync_callback, kCallerSync);
    put_word(guest_cd_ready_callback, kCallerReady);
    put_word(kDmaCallback, kCallerDma);
    put_word(kCommandCount, 0);
    vblank_counter(kStartBlank, 1);
  }

  std::vector<std::pair<u32, u32>> commands() {
    std::vector<std::pair<u32, u32>> out;
    for (u32 i = 0; i < word(kCommandCount); ++i)
      out.push_back({word(kCommandLog + 8 * i), word(kCommandLog + 8 * i + 4)});
    return out;
  }
  // The drive's next sector: header (position, mode 2), subheader, data
  // words seed + i; the FIFO starts over.
  void stage(s32 sector, u32 seed, u32 words = 585) {
    const std::vector<u8> pos = bcd_position(sector);
    put_bytes(kStage, {pos[0], pos[1], pos[2], 2, 0, 0, 8, 0, 0, 0, 8, 0});
    for (u32 i = 0; i < words - 3; ++i) put_word(kStage + 12 + 4 * i, seed + i);
    put_word(kFifoAt, 0);
  }
  u32 state(u32 offset) { return word(guest_cd_read_state + offset); }
};

} // namespace cd_test
