// The sound start-up in every run mode: its calls in order with their
// arguments, the event set up once per run, the library's start state, the
// register defaults of every voice and the sequencer's records cleared.
#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"
#include "tests/support/scripted_ports.h"

#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::ScriptedPorts;

// All three entries run from the one listing that SetUp loads, whereas the routines named below
// them are replaced by stubs.
constexpr u32 kDefaults = 0x8010002Cu, kStartUp = 0x8010011Cu, kReset = 0x8010017Cu;
constexpr u32 kInterrupts = 0x801062FCu, kSpuReset = 0x800FF4ECu, kReverbClear = 0x8010030Cu,
              kSequencerInit = 0x8010342Cu, kEnter = 0x80128CECu, kOpenEvent = 0x80128C5Cu,
              kEnableEvent = 0x80128C9Cu, kLeave = 0x80128CFCu, kDmaCallback = 0x8010635Cu,
              kRegisterWrite = 0x800FFDF8u;
constexpr u32 kSpuRegisters = 0x1F801C00u;
// kSlotCount also marks the end of the sequence records: the last one starts at 0x801A9C88 and is
// 64 bytes long, which gives 0x801A9CC8.
constexpr u32 kSequencerBusy = 0x801A943Cu, kOpenSlotMask = 0x801A9440u, kSlotCount = 0x801A9CC8u;

// One stubbed call with its four argument registers. The defaulted equality lets a whole call
// sequence be compared as one vector.
struct Call {
  u32 address, a0, a1, a2, a3;
  bool operator==(const Call &) const = default;
};
std::ostream &operator<<(std::ostream &os, const Call &c) {
  return os << std::hex << "0x" << c.address << "(" << c.a0 << ", " << c.a1 << ", " << c.a2 << ", " << c.a3 << ")";
}

// The library words the reset clears, with their widths.
const struct {
  // The width matters for the two half words at 0x801323E8 and 0x801323EA, which share one word
  // and are checked separately.
  u32 address, bytes;
} kClearedWords[] = {
    {0x801323D4u, 4}, {guest_sound_reserve_on, 4}, {0x801323E4u, 4}, {0x801323E8u, 2}, {0x801323EAu, 2},
    {0x801323ECu, 4}, {0x801323F0u, 4}, {guest_sound_memory_capacity, 4}, {guest_sound_memory_end_index, 4},
    {guest_sound_memory_table, 4}, {transfer_mode, 4}, {transfer_port_mode, 4}, {guest_keyed_on_voices, 4},
    {guest_spu_image_dirty, 4}, {guest_keyed_on_voices_deferred, 4}, {guest_spu_defer_flag, 4},
};

// Runs the start-up code against logging stubs. Calls to different routines land in the single
// list calls_, which keeps their relative order; stub_calls is asked for one address at a time.
class SoundDriverStartTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    ScriptedPorts::install();
    load_listing(PSX_LISTING("sound_start.s"), kDefaults);
    // Each default has its own value, so a register given its neighbour's default, or written out
    // of order, shows up in the comparison.
    for (u32 k = 0; k < 8; ++k) put_half(guest_voice_register_defaults + 2 * k, (u16)(0x1100 + 0x11 * k));
    for (u32 k = 0; k < 16; ++k) put_half(guest_common_register_defaults + 2 * k, (u16)(0x2200 + 0x13 * k));
    // Entry 0 becomes 0xE000, the value the tests expect both in guest_sound_reserve_start and in
    // the write to register 209.
    for (u32 t = 0; t < REVERB_TYPES; ++t) put_word(guest_reverb_start_table + 4 * t, 0xE000u + 0x100u * t);
    for (u32 a : {kInterrupts, kSpuReset, kReverbClear, kSequencerInit, kEnter, kEnableEvent, kLeave, kDmaCallback,
                  kRegisterWrite})
      stub(a, 0, psx_test::kCallerSaved, log_call(a));
    // Register 2 carries the return value. The count already includes the call being answered, so
    // the first open yields 0xF1000001 and a second would yield 0xF1000002.
    stub(kOpenEvent, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      log_call(kOpenEvent)(c, at);
      c.gpr[2] = 0xF1000000u + (u32)stub_calls(kOpenEvent).size(); // a new descriptor each open
    });
  }
  // Registers 4 to 7 are a0 to a3. They are logged whether or not the callee takes that many
  // arguments, so unused ones hold leftovers.
  psx_test::StubEffect log_call(u32 address) {
    return [this, address](CPUState &, const psx_test::StubCall &at) {
      calls_.push_back({address, at.gpr[4], at.gpr[5], at.gpr[6], at.gpr[7]});
    };
  }
  // Other values first in everything the start-up writes.
  void fill() {
    calls_.clear();
    ScriptedPorts::rewind();
    // Rounding down to a word boundary covers the half-word entries too: 0x801323EA becomes
    // 0x801323E8, and the pair is filled by one aligned write.
    for (const auto &w : kClearedWords) put_word(w.address & ~3u, 0xA5A5A5A5u);
    // A different note per voice proves that a non-zero reset mode leaves each one in place.
    for (u32 v = 0; v < SOUND_VOICES; ++v) put_half(guest_voice_base_notes + 2 * v, (u16)(0x100 + v));
    for (u32 i = 0; i < 0x900u; i += 4) put_word(guest_sequence_table + i, 0x5A000000u + i);
    // Written after the pattern loop so that this exact value stands just past the records, where
    // a clear that runs too far would destroy it.
    put_word(kSlotCount, 0x5A5A0001u);
    put_word(guest_sound_tick_rate, 7);
    put_word(kOpenSlotMask, 0xFF);
    put_word(kSequencerBusy, 1);
    // With the flag at zero the next reset opens the event. A test that wants the event already
    // set up must raise the flag after calling fill.
    put_word(guest_spu_event_opened, 0);
    put_word(transfer_event, 0);
  }
  std::vector<Call> calls_;
};

TEST_F(SoundDriverStartTest, StartUpRunsItsStepsInOrderAndSetsTheEventUpOnce) {
  const u32 first = 0xE000u;
  // The rows from the second kInterrupts to kRegisterWrite match a reset in mode 0. The 0x55 given
  // to the start-up reaches the first kInterrupts call only. Opening and enabling the event must
  // fall between kEnter and kLeave, and the enable takes the descriptor that the open returned.
  const std::vector<Call> expected = {
      {kInterrupts, 0x55, 0, 0, 0},
      {kInterrupts, 0, 0, 0, 0},
      {kSpuReset, 0, 0, 0, 0},
      {kEnter, 0, 0, 0, 0},
      {kDmaCallback, 4, 0x800FF92Cu, 0, 0},
      {kOpenEvent, 0xF0000009u, 0x20, 0x2000, 0},
      {kEnableEvent, 0xF1000001u, 0, 0, 0},
      {kLeave, 0, 0, 0, 0},
      {kRegisterWrite, 209, first, 0, 0},
      {kReverbClear, 7, 0, 0, 0},
      {kSequencerInit, 24, 0, 0, 0},
  };
  in_all_modes([&](RunMode mode) {
    fill();
    EXPECT_EQ(call(kStartUp, {0x55, 0, 0, 0}), 60u) << psx_test::run_mode_name(mode);
    std::vector<Call> seen;
    // Registers beyond a callee's count are replaced by zero, so the trailing zeros in the
    // expected rows say nothing about the guest. For kOpenEvent all four are compared.
    for (const Call &c : calls_) { // only the arguments each callee reads
      const u32 used = c.address == kOpenEvent       ? 4
                       : c.address == kRegisterWrite ? 3
                       : c.address == kDmaCallback   ? 2
                       : c.address == kEnter || c.address == kLeave ? 0 : 1;
      seen.push_back({c.address, used > 0 ? c.a0 : 0, used > 1 ? c.a1 : 0, used > 2 ? c.a2 : 0, used > 3 ? c.a3 : 0});
    }
    EXPECT_EQ(seen, expected) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(transfer_event), 0xF1000001u);
    EXPECT_EQ(word(guest_spu_event_opened), 1u);

    calls_.clear(); // a second start-up keeps the event and the callback
    // No fill comes before this call, so the opened flag left by the first start-up is still 1.
    // Clearing calls_ does not reset stub_calls, whose counts below therefore span both start-ups.
    call(kStartUp, {0x55, 0, 0, 0});
    EXPECT_EQ(stub_calls(kOpenEvent).size(), 1u);
    EXPECT_EQ(stub_calls(kDmaCallback).size(), 1u);
    EXPECT_EQ(stub_calls(kEnter).size(), 1u);
    EXPECT_EQ(word(transfer_event), 0xF1000001u);
    // The resets do run twice, which shows that only the event set-up is skipped.
    EXPECT_EQ(stub_calls(kSpuReset).size(), 2u);
    EXPECT_EQ(stub_calls(kReverbClear).size(), 2u);
  });
}

// Mode 0 resets the base notes, any other mode leaves them; both pass the
// mode on and clear the same words.
TEST_F(SoundDriverStartTest, TheLibraryResetByMode) {
  for (u32 m : {0u, 3u}) {
    in_all_modes([&](RunMode mode) {
      fill();
      put_word(guest_spu_event_opened, 1); // set up before: no event calls
      call(kReset, {m, 0, 0, 0});
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      ASSERT_EQ(stub_calls(kInterrupts).size(), 1u);
      EXPECT_EQ(stub_calls(kInterrupts)[0].gpr[4], m);
      ASSERT_EQ(stub_calls(kSpuReset).size(), 1u);
      EXPECT_EQ(stub_calls(kSpuReset)[0].gpr[4], m);
      EXPECT_TRUE(stub_calls(kOpenEvent).empty());
      for (u32 v = 0; v < SOUND_VOICES; ++v)
        EXPECT_EQ(half(guest_voice_base_notes + 2 * v), m == 0 ? 0xC000u : 0x100u + v) << "voice " << v;
      for (const auto &w : kClearedWords)
        EXPECT_EQ(w.bytes == 2 ? half(w.address) : word(w.address), 0u) << std::hex << w.address;
      // The same table entry is stored here and sent to the register below.
      EXPECT_EQ(word(guest_sound_reserve_start), 0xE000u);
      ASSERT_EQ(stub_calls(kRegisterWrite).size(), 1u);
      const auto &r = stub_calls(kRegisterWrite)[0].gpr;
      EXPECT_EQ(r[4], 209u); // 0x1A2, the reverb area, given entry 0 unconverted
      EXPECT_EQ(r[5], 0xE000u);
      EXPECT_EQ(r[6], 0u);
    });
  }
}

TEST_F(SoundDriverStartTest, EveryVoiceGetsTheDefaultsAndTheRecordsAreCleared) {
  in_all_modes([&](RunMode mode) {
    fill();
    record_stores();
    EXPECT_EQ(call(kDefaults), 60u);
    SCOPED_TRACE(psx_test::run_mode_name(mode));
    std::vector<std::pair<u32, u32>> expected, seen;
    // Voices lie 16 bytes apart with eight half-word registers each: voice 2, register 3 is
    // 0x1F801C26 and gets 0x1133. The order of the pairs is part of the check.
    for (u32 v = 0; v < SOUND_VOICES; ++v)
      for (u32 k = 0; k < 8; ++k) expected.push_back({kSpuRegisters + 16 * v + 2 * k, 0x1100 + 0x11 * k});
    for (u32 k = 0; k < 16; ++k) expected.push_back({kSpuRegisters + 0x180 + 2 * k, 0x2200 + 0x13 * k});
    for (const auto &s : mmio_stores()) {
      EXPECT_EQ(s.width, 2u);
      seen.push_back({s.address, s.value});
    }
    EXPECT_EQ(seen, expected);
    // The sequencer's own set-up is a stub here, so the cleared records, mask and busy flag
    // checked below are the work of the defaults routine itself.
    ASSERT_EQ(stub_calls(kSequencerInit).size(), 1u);
    EXPECT_EQ(stub_calls(kSequencerInit)[0].gpr[4], 24u);
    // The 32 words at the start of the table must survive, since the clear covers the records and
    // not the table.
    for (u32 i = 0; i < 0x80u; i += 4) EXPECT_EQ(word(guest_sequence_table + i), 0x5A000000u + i);
    for (u32 a = guest_sequence_records; a < kSlotCount; a += 4) ASSERT_EQ(word(a), 0u) << std::hex << a;
    EXPECT_EQ(word(kSlotCount), 0x5A5A0001u);
    EXPECT_EQ(word(guest_sound_tick_rate), 60u);
    EXPECT_EQ(word(kOpenSlotMask), 0u);
    EXPECT_EQ(word(kSequencerBusy), 0u);
    // Each record from its last word down, the records in order.
    std::vector<u32> cleared;
    // The subtraction is unsigned, so an address below the records wraps to a huge offset and is
    // filtered out by the same test as one above them.
    for (const auto &s : stores())
      if (s.address - guest_sequence_records < SEQUENCE_RECORDS * SEQUENCE_RECORD_BYTES) cleared.push_back(s.address);
    // Has to stop the test on failure, because the lines below index the list. 32 records of 16
    // words make 512 stores, so no word is cleared twice.
    ASSERT_EQ(cleared.size(), SEQUENCE_RECORDS * SEQUENCE_RECORD_BYTES / 4);
    // The first store hits offset 60 of record 0 and the sixteenth its offset 0. The very last one
    // hits offset 0 of record 31, at 31 x 64 = 0x7C0 bytes from the start.
    EXPECT_EQ(cleared.front(), 0x801A9504u);
    EXPECT_EQ(cleared[15], guest_sequence_records);
    EXPECT_EQ(cleared.back(), 0x801A9C88u);
  });
}

} // namespace
