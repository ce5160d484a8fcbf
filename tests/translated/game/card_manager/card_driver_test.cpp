// The card driver's set-up, start and stop against a fake kernel whose C0
// table's entry 6 is H and whose B0 table's entry 5Bh is E; the copies in
// kernel RAM run by the interpreter as code outside the translated text.
#include "tests/translated/game/card_manager/card_fixture.h"
#include "translated/game/card_manager/guest_game_card_manager.h"
#include "translated/game/kernel/guest_game_kernel.h"

#include <string>

namespace {

using namespace card_test;
using psx_test::RunMode;

// Runs the card driver's entry points with the kernel services replaced by stubs that append their
// names to one shared list, then compares the list with the expected call order and the patched
// kernel words with their sources. The fixture plants the tables and marker words the driver
// follows, so a patch can be recognised by value at the address it should reach. Cases that
// compare the list clear it at the start of each mode. The copied routines are entered at their
// own address and at the copy's, which needs kCopy to have run first.
constexpr u32 kSetUp = 0x80127EDCu, kStart = 0x80127F48u, kStop = 0x80127F80u, kCopy = 0x80128178u;
// The copied block runs from kSioControl up to kJumpStub: 0x8012804C - 0x80127FDC = 0x70 bytes, or
// 28 words. kIrqWait lies 0x2C into it, so with the copy at 0xDF80 its counterpart is at 0xDFAC.
constexpr u32 kPatchHandler = 0x80128074u, kSioControl = 0x80127FDCu, kIrqWait = 0x80128008u,
              kJumpStub = 0x8012804Cu;
constexpr u32 kC0 = 0x00001000u, kB0 = 0x00001400u, kH = 0x00002000u, kH2 = 0x00002400u, kE = 0x00003000u;
constexpr u32 kIo = 0x80102000u, kResume = 0x80104000u;

class CardDriverTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_listing(PSX_LISTING("../kernel/game_kernel.s"), 0x80128C0Cu);
    load_listing(PSX_LISTING("card_driver.s"), 0x80127EDCu);
    load_listing(PSX_LISTING("card_kernel_routines.s"), kSioControl);
    load_listing(PSX_LISTING("card_kernel_patches.s"), kPatchHandler);
    allow_ram_code(guest_kernel_card_routines, guest_kernel_card_resume);
    put_word(kC0 + 0x18, kH);
    // The address A is built from the low halves of these two words: 0x0000 becomes its upper half
    // and 0x8F00 its lower. The high halves 0x1234 and 0xABCD are noise that must not reach it.
    // Since 0x8F00 has its top bit set, a sign-extended low half would give a different address
    // and fail the checks.
    put_word(kH + 0x70, 0x12340000u);
    put_word(kH + 0x74, 0xABCD8F00u);
    // Entries are four bytes wide, so entry 5Bh is at 0x5B * 4 = 0x16C, as entry 6 of the other
    // table is at 0x18.
    put_word(kB0 + 0x16C, kE);
    put_word(guest_card_jump_stub_words + 16, 0x5EC0DE05u);
    // A different value in each word makes a missing, repeated or misplaced word show up in the
    // comparison.
    for (u32 i = 0; i < 5; ++i) put_word(guest_card_ack_patch_words + 4 * i, 0xB10C0000u + i);
    for (u32 i = 0; i < 3; ++i) put_word(guest_card_stop_patch_words + 4 * i, 0x57090000u + i);
    logged(kEnterCritical, "enter", 1, false);
    logged(kLeaveCritical, "leave", 0, false);
    logged(kDriverInit, "4A", 0, true);
    logged(kDriverStart, "4B", 0, false);
    logged(kDriverStop, "4C", 0, false);
    kernel_call(0xB0, 0x5B, 0, psx_test::kCallerSaved,
                [this](CPUState &, const psx_test::StubCall &c) { log("5B", c.gpr[4]); });
    kernel_call(0xA0, 0x44, 0, psx_test::kCallerSaved,
                [this](CPUState &, const psx_test::StubCall &) { order.push_back("flush"); });
    kernel_call(0xB0, 0x56, kC0, psx_test::kCallerSaved,
                [this](CPUState &, const psx_test::StubCall &) { order.push_back("C0?"); });
    kernel_call(0xB0, 0x57, kB0, psx_test::kCallerSaved,
                [this](CPUState &, const psx_test::StubCall &) { order.push_back("B0?"); });
  }
  // Each call in order, with its a0 where it matters.
  void logged(u32 address, const char *name, u32 v0, bool with_a0) {
    stub(address, v0, psx_test::kCallerSaved, [this, name, with_a0](CPUState &, const psx_test::StubCall &c) {
      with_a0 ? log(name, c.gpr[4]) : order.push_back(name);
    });
  }
  void log(const char *name, u32 a0) { order.push_back(std::string(name) + "(" + std::to_string(a0) + ")"); }
  std::vector<u32> words(u32 at, u32 count) {
    std::vector<u32> out;
    for (u32 i = 0; i < count; ++i) out.push_back(word(at + 4 * i));
    return out;
  }
  std::vector<std::string> order;
};

// The critical section is entered three times but left once, at the very end, so the patches to
// both tables' routines happen before the single leave.
TEST_F(CardDriverTest, SetUpInitialisesTheDriverAndPatchesTheKernelInsideOneSection) {
  for (u32 active : {0u, 1u}) {
    SCOPED_TRACE(active);
    put_word(guest_pad_library_active, active);
    in_all_modes([&](RunMode mode) {
      order.clear();
      call(kSetUp, {0x77});
      // The caller's argument 0x77 (119) reaches the driver's init only while the pad library's
      // active word is nonzero; otherwise init gets 0.
      const std::string init = active ? "4A(119)" : "4A(0)";
      EXPECT_EQ(order, (std::vector<std::string>{"5B(0)", "enter", init, "enter", "C0?", "flush", "enter", "B0?",
                                                 "flush", "leave"}))
          << psx_test::run_mode_name(mode);
      // The two routines copied, the stub at A + 0x28 with A = 0x8F00, the
      // resume address and the block beside E's service.
      EXPECT_EQ(words(guest_kernel_card_routines, CARD_KERNEL_ROUTINE_WORDS), words(kSioControl, 28));
      EXPECT_EQ(words(0x8F28u, 5), words(guest_card_jump_stub_words, 5));
      // The resume address is the word just past the five-word stub: 0x8F28 + 5 * 4 = 0x8F3C.
      EXPECT_EQ(word(guest_kernel_card_resume), 0x8F3Cu);
      EXPECT_EQ(words(kE + 0x9C8, 5), words(guest_card_ack_patch_words, 5));
      // 0x9C8 + 5 * 4 = 0x9DC is the first word after the block; its 0 shows that the copy stops
      // at five words. The next check does the same for the word just before the stub.
      EXPECT_EQ(word(kE + 0x9DC), 0u);
      EXPECT_EQ(word(0x8F24u), 0u);
    });
  }
}

TEST_F(CardDriverTest, StartCallsB05BhAfterB04BhInsideTheSection) {
  in_all_modes([&](RunMode mode) {
    order.clear();
    call(kStart);
    EXPECT_EQ(order, (std::vector<std::string>{"enter", "4B", "5B(0)", "leave"})) << psx_test::run_mode_name(mode);
  });
}

// Stop finds H through the table query by itself, so it works with no set-up before it. The fourth
// word stays 0, which bounds the patch at three words.
TEST_F(CardDriverTest, StopWithoutSetUpRewritesTheThreeWordsAtH70) {
  in_all_modes([&](RunMode mode) {
    order.clear();
    call(kStop);
    EXPECT_EQ(words(kH + 0x70, 4), (std::vector<u32>{0x57090000u, 0x57090001u, 0x57090002u, 0u}))
        << psx_test::run_mode_name(mode);
    EXPECT_EQ(order, (std::vector<std::string>{"4C", "enter", "C0?", "flush", "leave"}));
  });
}

// The SIO0 control routine, natively where it lies and as its copy.
TEST_F(CardDriverTest, SioControlRoutineAddsItsBitsThenDelays) {
  for (u32 entry : {kSioControl, 0x8000DF80u}) {
    SCOPED_TRACE(entry);
    put_half(kIo + 10, 0x0001);
    in_all_modes([&](RunMode mode) {
      // The copy is made before v0 and v1 are loaded, because they are the tested routine's inputs
      // and a call in between may overwrite them.
      call(kCopy);
      cpu.gpr[2] = 0x2000;
      cpu.gpr[3] = kIo;
      call(entry);
      // 0x2013 is the 0x0001 already in the register, the 0x2000 passed in v0 and the 0x0012 the
      // routine adds itself.
      EXPECT_EQ(half(kIo + 10), 0x2013u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.gpr[8], 0u);
    });
  }
}

TEST_F(CardDriverTest, InterruptWaitReturnsOrGoesOnAtTheResumeAddress) {
  struct Case {
    u32 mask, status;
    bool goes_on;
  };
  // Bit 7 alone decides. With it clear in the mask the routine returns although the status bit is
  // set; with it set in the mask and clear in the status it goes on. The last case sets all the
  // other bits to show they have no effect.
  const Case cases[] = {{0x7F, 0x80, false}, {0x80, 0x7F, true}, {0xFFFFFFFFu, 0xFFFFFF7Fu, true}};
  for (u32 entry : {kIrqWait, 0xA000DFACu}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::to_string(entry) + " " + std::to_string(c.mask));
      put_word(kIo + 0x1074, c.mask);
      put_word(kIo + 0x1044, c.status);
      put_word(guest_kernel_card_resume, kResume);
      stop_at(kResume);
      in_all_modes([&](RunMode mode) {
        call(kCopy);
        cpu.gpr[3] = kIo;
        call(entry);
        // The stop is reported without its segment bits, so 0x80104000 is compared as 0x00104000.
        EXPECT_EQ(stopped_at() == (kResume & 0x1FFFFFFFu), c.goes_on) << psx_test::run_mode_name(mode);
        EXPECT_EQ(cpu.gpr[2], c.goes_on ? kResume : 0u);
      });
    }
  }
}

TEST_F(CardDriverTest, InterruptWaitSpinsWhileTheStatusBitIsSet) {
  // Bit 7 of the status word set until a blank's handler clears it.
  put_word(kIo + 0x1074, 0x80);
  put_word(kIo + 0x1044, 0xFF);
  put_word(guest_kernel_card_resume, kResume);
  stop_at(kResume);
  in_all_modes([&](RunMode mode) {
    cpu.gpr[3] = kIo;
    store_at_blank(400, kIo + 0x1044, 0x7F);
    call(kIrqWait);
    EXPECT_EQ(stopped_at(), kResume & 0x1FFFFFFFu) << psx_test::run_mode_name(mode);
    EXPECT_EQ(cpu.gpr[2], kResume);
    EXPECT_EQ(word(kIo + 0x1044), 0x7Fu);
  });
}

TEST_F(CardDriverTest, JumpStubLeadsToTheUncachedCopy) {
  stop_at(0xA000DFACu);
  in_all_modes([&](RunMode mode) {
    call(kJumpStub);
    EXPECT_EQ(stopped_at(), 0x0000DFACu) << psx_test::run_mode_name(mode);
    // v0 keeps the full jump target, segment bits included, while the stop above reports the same
    // place as 0xDFAC.
    EXPECT_EQ(cpu.gpr[2], 0xA000DFACu);
  });
}

// The table query may rewrite the code after it: here the word after the
// query reads entry 7 instead of 6, and that word is what runs.
TEST_F(CardDriverTest, CodeTheQueryRewritesRunsInsteadOfTheTranslation) {
  // Entry 7 (7 * 4 = 0x1C) leads to H2, whose words give A = 0x10200 instead of 0x8F00. The stub
  // then lands at 0x10228 and the resume address is 0x1023C.
  put_word(kC0 + 0x1C, kH2);
  put_word(kH2 + 0x70, 0x00000001u);
  put_word(kH2 + 0x74, 0x00000200u);
  kernel_call(0xB0, 0x56, kC0, psx_test::kCallerSaved,
              [](CPUState &m, const psx_test::StubCall &) { m.write_word(0x80128094u, 0x8C42001Cu); });
  allow_ram_code(kPatchHandler, 0x80128108u);
  in_all_modes([&](RunMode mode) {
    call(kPatchHandler);
    EXPECT_EQ(words(0x10228u, 5), words(guest_card_jump_stub_words, 5)) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_kernel_card_resume), 0x1023Cu);
    // Still 0 where the stub would have gone through entry 6, so the unchanged instruction did not
    // run.
    EXPECT_EQ(word(0x8F28u), 0u);
  });
}

} // namespace
