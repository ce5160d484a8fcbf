// The second-response, first-response, data-end and error cases, reached
// through the controller's verifier: the driver's state transitions one
// interrupt at a time (with the shipped case table and the other choices
// it allows), then the multi-step sequences against the scripted
// controller. Every case also runs interpreted.
#include "tests/translated/bios/cdrom/cd_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace cd_test {
namespace {

using psx_test::CdCommand;
using psx_test::RunMode;

// Where the status pointer aims. Rows that expect a status store check the whole word here, so a
// store wider than one byte would show.
constexpr u32 kStatusByte = 0x80101240u;
// Indexed from state 1, not 0: the word for state s sits at 4 * (s - 1). State 0x0E is therefore
// at offset 0x34, address 0xBFC0A0B8.
constexpr u32 kCaseTable = 0xBFC0A084u;
// The two bytes differ so that a check can tell which one was stored: 0x11 comes first and serves
// as the status, 0x22 follows and ends up as the error code.
const std::vector<u8> kResponse = {0x11, 0x22};

// One row of the table below, filled by position. A row that sets a late field has to spell out
// the ones before it, which is why many rows repeat 0x80, 0 ahead of the value they care about.
struct Transition {
  const char *name;
  u8 type;
  // The state word before the interrupt and the one expected once the verifier has returned. Equal
  // values mean the interrupt must leave the state alone.
  u32 state, after;
  std::vector<u32> specs;    // delivered, in order
  std::vector<u8> commands;  // written by the case
  std::vector<std::pair<u32, u32>> words = {}; // other driver words after
  // Starting values, not expectations. Mode picks the read command: with 0x80 the set-mode
  // response is followed by 0x06, with 0x180 by 0x1B. A retry of 1 stands for a recovery already
  // under way.
  u32 mode = 0x80, retry = 0;
  // Zero in case_state leaves the table as loaded. Otherwise that state's word is replaced by
  // case_entry, so 0x0E with 0xF50 sends state 0x0E to the code at 0xF50.
  u32 case_state = 0, case_entry = 0; // a case table word other than the shipped one
  u32 saved = 0xFFFFu;                 // the saved state word before
  // Matters at a data end: the row that sets it to 0 expects 0x200 alone, without the 0x80 in
  // front.
  u32 to_finish = 2;                   // sectors not yet transferred
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Transition. Without it a failure would dump the raw bytes of the row.
void PrintTo(const Transition &t, std::ostream *os) { *os << t.name; }

class CdResponseCasesTest : public CdTest {
 protected:
  void SetUp() override {
    CdTest::SetUp();
    load_cd_listings();
    fake_event_calls();
  }
  // Gives the driver words a known start. Tests call it before in_all_modes, and the restart() at
  // the head of each run has to bring these values back, since the run before has already moved
  // the state.
  void driver_words(u32 state, u32 mode, u32 retry) {
    put_word(kState, state);
    put_word(kSavedState, kIdle);
    put_word(kMode, mode);
    put_word(kRetry, retry);
    put_word(kToFinish, 2);
    put_word(kReadAcked, 0);
    put_word(kInitResult, 0);
    put_word(kErrorCode, 0);
    put_word(kStatusPointer, kStatusByte);
    // A filler that no response here contains. Storing the byte 0x11 over it gives 0xA5A5A511,
    // which proves that the other three bytes were kept.
    put_word(kStatusByte, 0xA5A5A5A5u);
  }
  // The verifier for whatever the controller has pending now.
  u32 serve() {
    // Enables the CD-ROM interrupt (bit 2) and the DMA interrupt (bit 3) but raises only the
    // first. Both words are set anew on each call, so a turn does not depend on what the previous
    // one left in them.
    g_i_mask = 0x0C;
    g_i_stat = 0x04;
    return call(0xA8Cu);
  }
  // Reduces the delivered events to their specs, in delivery order, and checks on the way that
  // each belongs to the CD class. A wrong class is reported without stopping the collection.
  std::vector<u32> specs() const {
    std::vector<u32> out;
    for (const EventCall &e : delivered) {
      EXPECT_EQ(e.cls, kCdClass);
      out.push_back(e.spec);
    }
    return out;
  }
  // Only for sequences whose commands carry no parameters, because it fails on one that does. The
  // set-location test sends three and so compares the full command list itself.
  std::vector<u8> command_bytes() const {
    std::vector<u8> out;
    for (const CdCommand &c : cd->commands()) {
      EXPECT_TRUE(c.parameters.empty()) << "the cases write no parameter";
      out.push_back(c.command);
    }
    return out;
  }
};

class CdTransitionTest : public CdResponseCasesTest, public testing::WithParamInterface<Transition> {};

TEST_P(CdTransitionTest, OneInterruptMovesTheDriverAsItsStateSays) {
  const Transition &t = GetParam();
  driver_words(t.state, t.mode, t.retry);
  // These two must come after driver_words, which writes its own saved state and finish count and
  // would overwrite the row's values.
  put_word(kSavedState, t.saved);
  put_word(kToFinish, t.to_finish);
  if (t.case_state) put_rom_word(kCaseTable + 4 * (t.case_state - 1), t.case_entry);
  in_all_modes([&](RunMode) {
    restart();
    // The verifier answers 1 even in rows where no state, event or command changes: the return
    // value says the interrupt was the controller's, not that the driver moved.
    EXPECT_EQ(controller_interrupt(t.type, kResponse), 1u);
    EXPECT_EQ(word(kState), t.after);
    // Order counts here. A data end during a read has to give 0x80 before 0x200.
    EXPECT_EQ(specs(), t.specs);
    EXPECT_EQ(command_bytes(), t.commands);
    for (const auto &[address, value] : t.words) EXPECT_EQ(word(address), value) << std::hex << address;
    // Error rows list the expected bytes among their words. For the other types the word must
    // still hold the 0 from driver_words.
    if (t.type != psx_test::kCdError) {
      EXPECT_EQ(word(kErrorCode), 0u) << "the error bytes only on an error";
    }
  });
}

using psx_test::kCdDataEnd;
using psx_test::kCdError;
using psx_test::kCdFirst;
using psx_test::kCdSecond;
// Both bytes are read back as one little-endian word, so the status, at the higher address,
// becomes the upper byte of 0x1122. The top half stays 0 because driver_words cleared the whole
// word.
const std::pair<u32, u32> kErrorBytes = {kErrorCode, 0x1122u}; // status 0x11 at 0x5EED, code 0x22 at 0x5EEC

// Each row's name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores. In the Case rows 0x0E appears twice, as the driver state and as the
// table word to replace. With the shipped word that state ends idle with spec 0x20, so staying at
// 0x0E with no event shows that the replaced entry was taken.
INSTANTIATE_TEST_SUITE_P(
    States, CdTransitionTest,
    testing::Values(
        Transition{"SecondEndsInitialisation", kCdSecond, 0xCCC, kIdle, {}, {}, {{kInitResult, 1}}},
        Transition{"SecondEndsRecovery", kCdSecond, 0xDDD, kIdle, {0x8000}, {}, {{kRetry, 0}}, 0x80, 1},
        Transition{"SecondWhileIdle", kCdSecond, kIdle, kIdle, {0x200}, {}},
        Transition{"SecondEndsSeek", kCdSecond, 0x15, kIdle, {0x20}, {}},
        Transition{"SecondEndsPause", kCdSecond, 0xFFF, kIdle, {0x20}, {}},
        Transition{"SecondInGetStatus", kCdSecond, 0x01, kIdle, {0x20}, {}},
        Transition{"SecondInSetMode", kCdSecond, 0x0E, kIdle, {0x20}, {}},
        Transition{"SecondInSetLocation", kCdSecond, 0xF2, kIdle, {0x20}, {}},
        Transition{"SecondInReadSetMode", kCdSecond, 0xFE, kIdle, {0x20}, {}},
        Transition{"SecondInRead", kCdSecond, 0xF6, kIdle, {0x20}, {}},
        Transition{"SecondInWholeSectorRead", kCdSecond, 0xFB, kIdle, {0x20}, {}},
        Transition{"FirstOfSetLocationSeeks", kCdFirst, 0xF2, 0x15, {}, {0x15}},
        Transition{"FirstOfReadSetModeReads", kCdFirst, 0xFE, 0xF6, {}, {0x06}, {{kReadAcked, 0}}},
        Transition{"FirstOfWholeSectorSetModeReads", kCdFirst, 0xFE, 0xFB, {}, {0x1B}, {}, 0x180},
        Transition{"FirstOfReadIsNoted", kCdFirst, 0xF6, 0xF6, {}, {}, {{kReadAcked, 1}}},
        Transition{"FirstOfWholeSectorReadIsNoted", kCdFirst, 0xFB, 0xFB, {}, {}, {{kReadAcked, 1}}},
        Transition{"FirstOfGetStatusStoresTheByte", kCdFirst, 0x01, kIdle, {0x20}, {}, {{kStatusByte, 0xA5A5A511u}}},
        Transition{"FirstOfSetModeEndsIt", kCdFirst, 0x0E, kIdle, {0x20}, {}},
        Transition{"FirstOfSeekWaits", kCdFirst, 0x15, 0x15, {}, {}, {{kReadAcked, 0}}},
        Transition{"FirstWhileIdle", kCdFirst, kIdle, kIdle, {0x200}, {}},
        Transition{"FirstInInitialisation", kCdFirst, 0xCCC, 0xCCC, {}, {}, {{kInitResult, 0}}},
        Transition{"FirstInRecovery", kCdFirst, 0xDDD, 0xDDD, {}, {}, {{kRetry, 1}}, 0x80, 1},
        Transition{"FirstOfPause", kCdFirst, 0xFFF, 0xFFF, {}, {}},
        Transition{"SetModeCaseThroughTheHelper", kCdFirst, 0x0E, kIdle, {0x20}, {}, {{kSavedState, kIdle}}, 0x80,
                   0, 0x0E, 0xF50},
        Transition{"SeekCaseAcknowledged", kCdFirst, 0x15, 0x15, {0x20}, {}, {{kReadAcked, 1}}, 0x80, 0, 0x15,
                   0xF30},
        Transition{"DataEndDuringRead", kCdDataEnd, 0xF6, kIdle, {0x80, 0x200}, {}},
        Transition{"DataEndDuringWholeSectorRead", kCdDataEnd, 0xFB, kIdle, {0x80, 0x200}, {}},
        Transition{"DataEndWhileIdle", kCdDataEnd, kIdle, kIdle, {0x200}, {}},
        Transition{"DataEndDuringSeek", kCdDataEnd, 0x15, 0x15, {0x200}, {}},
        Transition{"ErrorInInitialisation", kCdError, 0xCCC, 0xCCC, {}, {}, {{kInitResult, 2}, kErrorBytes}},
        Transition{"FirstErrorReinitialises", kCdError, 0xF6, 0xDDD, {}, {0x0A},
                   {{kRetry, 1}, {kSavedState, kIdle}, kErrorBytes}},
        Transition{"ErrorInRecoveryFails", kCdError, 0xDDD, kIdle, {0x8000}, {},
                   {{kRetry, 0}, {kSavedState, kIdle}, kErrorBytes}, 0x80, 1},
        // States the driver never stores: the roads the dispatch tests give
        // them, and the case exit where a road's own work is left out.
        Transition{"SecondInTrackTableStart", kCdSecond, 0x12, 0x12, {}, {}},
        Transition{"SecondInState1A", kCdSecond, 0x1A, 0x1A, {}, {}},
        Transition{"SecondInState08", kCdSecond, 0x08, kIdle, {0x20}, {}},
        Transition{"SecondInState16", kCdSecond, 0x16, kIdle, {0x20}, {}},
        Transition{"FirstInState00", kCdFirst, 0x00, 0x00, {}, {}},
        Transition{"FirstInState10", kCdFirst, 0x10, 0x10, {}, {}},
        Transition{"FirstInState11", kCdFirst, 0x11, 0x11, {}, {}},
        Transition{"FirstInState30", kCdFirst, 0x30, 0x30, {}, {}},
        Transition{"FirstInState50", kCdFirst, 0x50, 0x50, {}, {}},
        Transition{"FirstInStateE2Writes16", kCdFirst, 0xE2, 0x16, {}, {0x16}},
        Transition{"FirstInStateEEReads", kCdFirst, 0xEE, 0xE6, {}, {0x06}},
        Transition{"FirstInStateEEReadsWholeSectors", kCdFirst, 0xEE, 0xEB, {}, {0x1B}, {}, 0x180},
        Transition{"FirstInStateE6IsNoted", kCdFirst, 0xE6, 0xE6, {}, {}, {{kReadAcked, 1}}},
        Transition{"FirstInStateEBIsNoted", kCdFirst, 0xEB, 0xEB, {}, {}, {{kReadAcked, 1}}},
        Transition{"FirstInStateF14", kCdFirst, 0xF14, 0xF14, {}, {}},
        Transition{"FirstInStateFF00", kCdFirst, 0xFF00, 0xFF00, {}, {}},
        Transition{"DataEndInStateE6", kCdDataEnd, 0xE6, kIdle, {0x200}, {}},
        Transition{"DataEndInStateEB", kCdDataEnd, 0xEB, kIdle, {0x200}, {}},
        Transition{"DataEndInState04", kCdDataEnd, 0x04, kIdle, {0x80}, {}},
        Transition{"ErrorInState1A", kCdError, 0x1A, 0x1A, {}, {}, {kErrorBytes}},
        // States 1-0x19 always index the case table: its range test never fails.
        Transition{"FirstInStateF0", kCdFirst, 0xF0, 0xF0, {}, {}},
        // Saved states the driver never stores: the roads the cases give them.
        Transition{"SecondEndsSeekSavedE6", kCdSecond, 0x15, kIdle, {0x20}, {}, {{kSavedState, kIdle}}, 0x80, 0, 0, 0,
                   0xE6},
        Transition{"SecondEndsSeekSavedEB", kCdSecond, 0x15, kIdle, {0x20}, {}, {{kSavedState, kIdle}}, 0x80, 0, 0, 0,
                   0xEB},
        Transition{"SecondEndsSeekSaved04", kCdSecond, 0x15, kIdle, {0x20}, {}, {{kSavedState, kIdle}}, 0x80, 0, 0, 0,
                   0x04},
        Transition{"SecondEndsSeekSaved01Kept", kCdSecond, 0x15, kIdle, {0x20}, {}, {{kSavedState, 0x01}}, 0x80, 0, 0,
                   0, 0x01},
        Transition{"DataEndInSeekSavedF6", kCdDataEnd, 0x15, 0x15, {0x80, 0x200}, {}, {{kSavedState, kIdle}}, 0x80, 0,
                   0, 0, 0xF6},
        Transition{"DataEndInSeekSavedFBNoneToFinish", kCdDataEnd, 0x15, 0x15, {0x200}, {}, {{kSavedState, kIdle}},
                   0x80, 0, 0, 0, 0xFB, 0},
        Transition{"DataEndInState03SavedE6", kCdDataEnd, 0x03, kIdle, {0x80}, {}, {{kSavedState, kIdle}}, 0x80, 0, 0,
                   0, 0xE6},
        Transition{"DataEndInState05SavedEB", kCdDataEnd, 0x05, kIdle, {0x80}, {}, {{kSavedState, kIdle}}, 0x80, 0, 0,
                   0, 0xEB},
        // The case table's entries for the track-table reading, which return.
        Transition{"CaseF28", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0xF28},
        Transition{"CaseF60", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0xF60},
        Transition{"CaseFF0", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0xFF0},
        Transition{"CaseFF8", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0xFF8},
        Transition{"Case1000", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x1000},
        Transition{"Case1004", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x1004},
        Transition{"Case1008", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x1008},
        Transition{"Case1010", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x1010},
        Transition{"Case1018", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x1018},
        Transition{"Case101C", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x101C},
        Transition{"Case1020", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x1020},
        Transition{"Case1030", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x1030},
        Transition{"Case103C", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x103C},
        Transition{"Case1040", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x1040},
        Transition{"Case1060", kCdFirst, 0x0E, 0x0E, {}, {}, {}, 0x80, 0, 0x0E, 0x1060}),
    [](const testing::TestParamInfo<Transition> &info) { return std::string(info.param.name); });

TEST_F(CdResponseCasesTest, ASetLocationSeeksAndEndsWithOneSpec20) {
  // Minute, second and frame in BCD. The three bytes must reach the controller unchanged as the
  // parameters of command 0x02.
  const u32 bcd = 0x80101300u;
  cpu.write_byte(bcd, 0x00);
  cpu.write_byte(bcd + 1, 0x02);
  cpu.write_byte(bcd + 2, 0x16);
  driver_words(kIdle, 0x80, 0);
  // Together the two scripts give three interrupts: one response to the set location, then a first
  // and a second response to the seek.
  cd->answer(0x02, {{kCdFirst, {0x02}}});
  cd->answer(0x15, {{kCdFirst, {0x42}}, {kCdSecond, {0x02}}});
  in_all_modes([&](RunMode) {
    restart();
    EXPECT_EQ(call(0x12BCu, {bcd}), 1u);
    std::vector<u32> states;
    // Allows one turn more than the three expected, so a surplus interrupt shows up as a fourth
    // state and a controller that stays pending cannot hang the test.
    for (int turn = 0; turn < 4 && cd->pending(); ++turn) {
      EXPECT_EQ(serve(), 1u);
      states.push_back(word(kState));
    }
    // The first response sends the seek, the seek's own first response changes nothing, and its
    // second response ends the operation.
    EXPECT_EQ(states, (std::vector<u32>{0x15, 0x15, kIdle}));
    EXPECT_EQ(cd->commands(), (std::vector<CdCommand>{{0x02, {0x00, 0x02, 0x16}}, {0x15, {}}}));
    // Three interrupts but one event: the caller hears nothing until the seek is over.
    EXPECT_EQ(specs(), std::vector<u32>{0x20});
  });
}

TEST_F(CdResponseCasesTest, AnErrorDuringAReadEndsWith8000WhetherTheRecoveryEndsOrFailsAgain) {
  struct Case {
    const char *name;
    std::vector<psx_test::CdIrq> recovery;
    // Counts the interrupts served, including the error that starts the sequence.
    u32 turns;
  };
  // Recovery takes the error plus two responses, 3 turns. A second failure takes the error plus
  // another error, 2 turns.
  const Case cases[] = {{"recovered", {{kCdFirst, {0x02}}, {kCdSecond, {0x02}}}, 3},
                        {"failed again", {{kCdError, {0x03, 0x40}}}, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Repeated for each case so that both start in a read with a retry count of 0. With 1 the
    // first error would already count as the failed recovery.
    driver_words(0xF6, 0x80, 0);
    cd->answer(0x0A, c.recovery);
    in_all_modes([&](RunMode) {
      restart();
      EXPECT_EQ(controller_interrupt(kCdError, {0x11, 0x22}), 1u);
      EXPECT_EQ(word(kState), 0xDDDu);
      EXPECT_TRUE(delivered.empty()) << "no event on the first error";
      // Starts at 1 because controller_interrupt above has already served the first error.
      u32 turns = 1;
      // The cap lies above both expected counts, so a sequence that does not end fails the
      // comparison below instead of looping.
      while (cd->pending() && turns < 5) {
        EXPECT_EQ(serve(), 1u);
        ++turns;
      }
      EXPECT_EQ(turns, c.turns);
      EXPECT_EQ(word(kState), kIdle);
      // The count went from 0 to 1 on the first error and is back at 0 on both roads, so a later
      // error gets its own recovery attempt.
      EXPECT_EQ(word(kRetry), 0u);
      EXPECT_EQ(specs(), std::vector<u32>{0x8000});
      EXPECT_EQ(command_bytes(), std::vector<u8>{0x0A}) << "the failed command is not repeated";
    });
  }
}

} // namespace
} // namespace cd_test
