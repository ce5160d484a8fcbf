// The music services' machine: the game's small-data base, a state table
// naming one handler per state, the music tables, the CD library's poll and
// command entries as a script, exact BCD conversions and the sound driver's
// CD-input volume as stubs.
#pragma once

#include <vector>

#include "translated/game/cd_music/guest_game_cd_music.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/scripted_cd_library.h"

namespace psx_test {

class CdMusicHarness : public ScriptedCdHarness {
 protected:
  static constexpr u32 kFileSetup = 0x800E46DCu, kStop = 0x800E47B8u, kStartKind0 = 0x800E47D8u,
                       kStartKind1 = 0x800E4844u, kRequest = 0x800E48B4u, kTrackSetup = 0x800E4944u,
                       kVolume = 0x800E49F0u, kResume = 0x800E4A24u, kPass = 0x800E4A34u, kHoldOff = 0x800E4F54u,
                       kRepeatOn = 0x800E4F60u, kRepeatOff = 0x800E4F74u;
  static constexpr u32 kIssue = 0x80107214u, kDriveReset = 0x80106FD4u, kSetInputVolume = 0x80100F3Cu,
                       kGetInputVolume = 0x800FF0FCu;
  // The 16 handlers in address order; state kFirstState + i runs handler i.
  static constexpr u32 kHandlers[16] = {0x800E4A70u, 0x800E4AACu, 0x800E4AF8u, 0x800E4B5Cu, 0x800E4BB0u, 0x800E4BE4u,
                                        0x800E4C34u, 0x800E4C60u, 0x800E4CA4u, 0x800E4D88u, 0x800E4DA0u, 0x800E4E80u,
                                        0x800E4ECCu, 0x800E4F04u, 0x800E4F1Cu, 0x800E4F44u};
  static constexpr u32 kFirstState = 60;

  // A drive command as issued: its code and parameter bytes (none for 0).
  struct Issued {
    u32 code;
    std::vector<u8> params;
    bool operator==(const Issued &) const = default;
  };
  struct Volume {
    u32 input, left, right;
    bool operator==(const Volume &) const = default;
  };
  std::vector<Issued> issued;
  std::vector<Volume> volumes;
  std::vector<u32> poll_buffers;
  // The poll's answers in turn (the last repeats) and its response bytes.
  std::vector<u32> polls{2};
  u8 response[8] = {0x22, 0x00, 0x15, 0x25, 0x44, 0x55, 0x66, 0x77};
  u16 input_left = 100, input_right = 90;

  void SetUp() override {
    ScriptedCdHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("cd_music.s"), kFileSetup);
    install_cd_script();
    for (u32 s = 0; s < 100; ++s)
      put_word(guest_music_state_table + 4 * s, kHandlers[(s - kFirstState) & 15]);
    stub(kCdSync, 0, kCallerSaved, [this](CPUState &c, const StubCall &at) {
      poll_buffers.push_back(at.gpr[5]);
      c.gpr[2] = polls[std::min(poll_cursor_++, polls.size() - 1)];
      if ((c.gpr[2] == 2 || c.gpr[2] == 5) && at.gpr[5] != 0)
        for (u32 i = 0; i < 8; ++i) c.write_byte(at.gpr[5] + i, response[i]);
    });
    stub(kIssue, 1, kCallerSaved, [this](CPUState &c, const StubCall &at) {
      Issued cmd{at.gpr[4], {}};
      if (at.gpr[5] != 0)
        for (u32 i = 0; i < 3; ++i) cmd.params.push_back((u8)c.read_byte(at.gpr[5] + i));
      issued.push_back(cmd);
    });
    stub(kSetInputVolume, 0, kCallerSaved, [this](CPUState &, const StubCall &at) {
      volumes.push_back({at.gpr[4], at.gpr[5], at.gpr[6]});
    });
    stub(kGetInputVolume, 0, kCallerSaved, [this](CPUState &c, const StubCall &at) {
      c.write_half(at.gpr[5], input_left);
      c.write_half(at.gpr[5] + 2, input_right);
    });
    stub(kDriveReset, 0);
  }
  void restart() {
    restart_script();
    issued.clear();
    volumes.clear();
    poll_buffers.clear();
    poll_cursor_ = 0;
  }
  // BCD bytes of an absolute sector, as the drive keeps them.
  static std::vector<u8> bcd(u32 sector) {
    const u32 s = sector + 150, v[3] = {s / 4500, s / 75 % 60, s % 75};
    return {(u8)(v[0] / 10 * 16 + v[0] % 10), (u8)(v[1] / 10 * 16 + v[1] % 10), (u8)(v[2] / 10 * 16 + v[2] % 10)};
  }
  void put_bcd(u32 address, u32 sector) {
    const auto b = bcd(sector);
    for (u32 i = 0; i < 3; ++i) cpu.write_byte(address + i, b[i]);
  }
  std::vector<u8> bytes(u32 address, u32 n) {
    std::vector<u8> out;
    for (u32 i = 0; i < n; ++i) out.push_back((u8)cpu.read_byte(address + i));
    return out;
  }

 private:
  size_t poll_cursor_ = 0;
};

} // namespace psx_test
