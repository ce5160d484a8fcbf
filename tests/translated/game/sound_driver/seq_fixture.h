// A sequencer in guest RAM for the playback tests: slot arrays of records
// the test fills, the slot table, counts and mask, and stubs for the routines
// outside the sequence playback that log their calls in one ordered list.
#pragma once

#include <string>
#include <vector>

#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace seq_test {

using psx_test::RunMode;

// Slot s's array of records; each slot's lies apart so a wrong slot shows.
constexpr u32 kSlotArrays = 0x80060000u, kSlotStride = 0x2000u;
// Sequence data the tests write.
constexpr u32 kData = 0x80070000u;

constexpr u32 kVoiceService = 0x80102A9Cu, kReleaseVoices = 0x80104EE4u, kClearRelease = 0x80102A8Cu,
              kReadVolume = 0x80104DF0u, kSetVolume = 0x8010486Cu;
constexpr u32 kTick = 0x800FE1FCu, kTimeEntry = 0x800FE71Cu, kTimeStep = 0x800FE74Cu, kVolumeRamp = 0x800FE46Cu,
              kPause = 0x800FE67Cu, kEndOfData = 0x800FE848u, kReader = 0x800FEA8Cu, kDelta = 0x800FEE3Cu,
              kStart = 0x800FEEECu, kResume = 0x800FEFECu, kStop = 0x80100D5Cu, kStopFirst = 0x80100EDCu,
              kStopOne = 0x80100F04u, kTempoRamp = 0x8010119Cu;

// One call a stub saw: its name and a0-a3.
struct Call {
  std::string what;
  u32 a0, a1, a2, a3;
  bool operator==(const Call &) const = default;
};

class SeqTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    for (u32 s = 0; s < 32; ++s) put_word(guest_sequence_table + 4 * s, kSlotArrays + kSlotStride * s);
  }
  u32 rec(u32 slot, u32 index) { return kSlotArrays + kSlotStride * slot + SEQREC_BYTES * index; }
  u32 flags(u32 slot, u32 index) { return word(rec(slot, index) + SEQREC_FLAGS); }
  void put_flags(u32 slot, u32 index, u32 v) { put_word(rec(slot, index) + SEQREC_FLAGS, v); }
  u32 byte(u32 addr) { return cpu.read_byte(addr) & 0xFFu; }
  void put_byte(u32 addr, u32 v) { cpu.write_byte(addr, (u8)v); }
  void put_bytes(u32 addr, const std::vector<u8> &bytes) {
    for (u32 k = 0; k < bytes.size(); ++k) put_byte(addr + k, bytes[k]);
  }
  // A stub that logs its call as `what`, then runs `effect`.
  void logged(u32 address, const std::string &what, psx_test::StubEffect effect = {}, u32 v0 = 0) {
    stub(address, v0, psx_test::kCallerSaved, [this, what, effect](CPUState &c, const psx_test::StubCall &call) {
      log_.push_back({what, call.gpr[4], call.gpr[5], call.gpr[6], call.gpr[7]});
      if (effect) effect(c, call);
    });
  }
  // The calls of the run, in order (in_all_modes bodies clear it first).
  std::vector<Call> log_;
};

inline std::string names(const std::vector<Call> &log) {
  std::string s;
  for (const Call &c : log) s += (s.empty() ? "" : " ") + c.what;
  return s;
}

} // namespace seq_test
