// The GTE start-up and the exception-handler patch, in every run mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace graphics_test;
using psx_test::Access;

// Runs the guest's GTE start-up and its exception-handler patch against stubbed library and kernel
// calls, then checks control registers, status register and handler memory. SetUp plants a C0
// table whose handler entry leads to 32 marked words at kHandler, and the stubs around the patch
// add their names to order_. A test that needs the patch to find a match calls put_expected first.
// Guest memory is planted before in_all_modes, so each mode has to begin from that same memory.
constexpr u32 kStartUp = 0x80113E6Cu, kPreamble = 0x80113EBCu, kGteInit = 0x80113EC4u;
constexpr u32 kPatch = 0x80113F4Cu, kHandlerWords = 0x80113FF8u, kNextRoutine = 0x8011402Cu;
constexpr u32 kFarColour = 0x8010BDACu, kScreenOffset = 0x80112CACu;
constexpr u32 kEnterCritical = 0x80128CECu, kFlush = 0x80128C0Cu, kExitCritical = 0x80128CFCu;
constexpr u32 kC0Table = 0x494Cu, kHandler = 0x0C80u;

class GteSetupTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_gte_setup.s"), kStartUp);
    auto note = [this](const char *what) {
      return [this, what](CPUState &, const psx_test::StubCall &) { order_.push_back(what); };
    };
    stub(kEnterCritical, 0, psx_test::kCallerSaved, note("enter"));
    stub(kFlush, 0, psx_test::kCallerSaved, note("flush"));
    stub(kExitCritical, 0, psx_test::kCallerSaved, note("exit"));
    // The patch finds the handler by asking the kernel for the C0 table, so the stubbed call
    // answers with kC0Table and the entry below leads on to kHandler.
    kernel_call(0xB0, 0x56, kC0Table, psx_test::kCallerSaved, note("table"));
    put_word(kC0Table + KERNEL_C0_HANDLER, kHandler);
    // Each word is different, so a store at a wrong offset shows up when the whole block is
    // compared.
    for (u32 k = 0; k < 32; ++k) put_word(kHandler + 4 * k, 0x3C1A0000u + k);  // lui k0, k
    // Bit 30, which enables coprocessor 2 (the GTE), starts clear, so the tests can see it being
    // set.
    cpu.cop0[12] = 0x10000400u;
  }
  // Both word lists are read from guest memory instead of being repeated here, so the tests follow
  // the loaded listing.
  u32 expected(u32 n) { return word(guest_handler_expected_words + 4 * n); }
  u32 replacement(u32 n) { return word(guest_handler_replacement_words + 4 * n); }
  void put_expected() {
    for (u32 n = 0; n < HANDLER_PATCH_WORDS; ++n) put_word(kHandler + HANDLER_PATCH_OFFSET + 4 * n, expected(n));
  }
  // Takes all 32 words, not just the patched range, so damage on either side of it is caught too.
  std::vector<u32> handler() {
    std::vector<u32> w;
    for (u32 k = 0; k < 32; ++k) w.push_back(word(kHandler + 4 * k));
    return w;
  }
  std::vector<Access> handler_stores() {
    std::vector<Access> s;
    // The subtraction is unsigned: an address below kHandler wraps to a huge value and fails the
    // same single test.
    for (const Access &a : stores())
      if (a.address - kHandler < 128u) s.push_back(a);
    return s;
  }
  // Host state filled by the stubs, so a test that reads it clears it at the start of each mode.
  std::vector<std::string> order_;
};

TEST_F(GteSetupTest, StartUpLoadsTheLibrarysGteState) {
  // The second value already has bit 30 set and must come through unchanged, with its other bits
  // kept.
  const u32 srs[] = {0x10000400u, 0x4000F002u};
  stub(kFarColour, 0);
  stub(kScreenOffset, 0);
  put_half(guest_gte_offset_x, 0x1234u);
  put_half(guest_gte_offset_y, 0x5678u);
  for (const u32 sr : srs) {
    cpu.cop0[12] = sr;
    // The screen-offset registers start nonzero, and the stubs below kScreenOffset's address write
    // no GTE state, so the zeros expected later must come from the set-up itself.
    gte_write_ctrl(&cpu, 24, 0x1111u);
    gte_write_ctrl(&cpu, 25, 0x2222u);
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(kStartUp);
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.cop0[12], sr | 0x40000000u) << m;
      // Registers 29 and 30 weight the average depth of three and four points: 1024 / 3 is 341 and
      // 1024 / 4 is 256.
      EXPECT_EQ(cpu.gte_ctrl[29], 341u);
      EXPECT_EQ(cpu.gte_ctrl[30], 256u);
      EXPECT_EQ(cpu.gte_ctrl[26] & 0xFFFFu, 1000u);
      EXPECT_EQ((s16)cpu.gte_ctrl[27], -4194);
      EXPECT_EQ(cpu.gte_ctrl[28], 0x1400000u);
      EXPECT_EQ(cpu.gte_ctrl[24], 0u);
      EXPECT_EQ(cpu.gte_ctrl[25], 0u);
      ASSERT_EQ(stub_calls(kFarColour).size(), 1u);
      for (u32 r = 4; r < 7; ++r) EXPECT_EQ(stub_calls(kFarColour)[0].gpr[r], 0u) << r;
      ASSERT_EQ(stub_calls(kScreenOffset).size(), 1u);
      EXPECT_EQ(stub_calls(kScreenOffset)[0].gpr[4], 0u);
      EXPECT_EQ(stub_calls(kScreenOffset)[0].gpr[5], 0u);
      std::vector<u32> offsets;
      for (const Access &a : stores())
        if (a.address == guest_gte_offset_x || a.address == guest_gte_offset_y) {
          EXPECT_EQ(a.width, 2u);
          EXPECT_EQ(a.value, 0u);
          offsets.push_back(a.address);
        }
      EXPECT_EQ(offsets, (std::vector<u32>{guest_gte_offset_y, guest_gte_offset_x})) << "y first";
      // The return address is kept in a fixed word: kStartUp + 16 is what a call at kStartUp + 8
      // leaves, past its delay slot.
      EXPECT_EQ(word(guest_gte_setup_return), 0x80113E7Cu);
    });
  }
}

TEST_F(GteSetupTest, ThePreambleAddsItsWordsAndRunsOnIntoTheSetUp) {
  put_expected();
  in_all_modes([&](RunMode mode) {
    // 0xFFFFF000 + 0x7350 drops the carry and leaves 0x6350, while 1000003 / 1000 gives 1000 in lo
    // and 3 in hi.
    cpu.gpr[8] = 0xFFFFF000u;  // t0
    cpu.gpr[2] = 1000003u;     // v0
    cpu.gpr[3] = 1000u;        // v1
    call(kPreamble);
    ASSERT_EQ(stub_calls(kEnterCritical).size(), 1u);
    // t1 is caller-saved, so it is checked as the first callee received it, before later calls can
    // overwrite it.
    EXPECT_EQ(stub_calls(kEnterCritical)[0].gpr[9], 0x6350u) << "t1 = t0 + 0x7350, wrapping "
                                                              << psx_test::run_mode_name(mode);
    EXPECT_EQ(cpu.lo, 1000u);
    EXPECT_EQ(cpu.hi, 3u);
    EXPECT_EQ(cpu.gte_ctrl[29], 341u) << "the set-up ran";
    EXPECT_EQ(cpu.cop0[12], 0x50000400u);
  });
  in_all_modes([&](RunMode) {
    cpu.gpr[2] = 77u;
    // MIPS division by zero does not trap: for this positive dividend lo becomes -1 and hi keeps
    // the dividend.
    cpu.gpr[3] = 0u;
    call(kPreamble);
    EXPECT_EQ(cpu.lo, 0xFFFFFFFFu) << "a zero divisor";
    EXPECT_EQ(cpu.hi, 77u);
  });
}

TEST_F(GteSetupTest, MatchingHandlerWordsAreReplacedInAscendingOrder) {
  put_expected();
  std::vector<u32> want = handler();
  for (u32 n = 0; n < HANDLER_PATCH_WORDS; ++n) want[HANDLER_PATCH_OFFSET / 4 + n] = replacement(n);
  in_all_modes([&](RunMode mode) {
    order_.clear();
    record_stores();
    call(kGteInit);
    EXPECT_EQ(handler(), want) << psx_test::run_mode_name(mode);
    const std::vector<Access> s = handler_stores();
    ASSERT_EQ(s.size(), HANDLER_PATCH_WORDS);
    for (u32 n = 0; n < HANDLER_PATCH_WORDS; ++n) EXPECT_EQ(s[n].address, kHandler + HANDLER_PATCH_OFFSET + 4 * n);
    // The handler must not run half patched, hence the critical section, and the flush comes
    // before leaving it because cached instructions do not follow stores.
    EXPECT_EQ(order_, (std::vector<std::string>{"enter", "table", "flush", "exit"}));
    EXPECT_EQ(word(guest_gte_init_return), 0x80113ED4u);
    EXPECT_EQ(cpu.gte_ctrl[30], 256u);
  });
  EXPECT_NE(expected(2), replacement(2)) << "the synthetic words differ where the handler's do";
}

TEST_F(GteSetupTest, AnyDifferingWordLeavesTheHandlerAlone) {
  struct Case {
    const char *what;
    int differing;  // -1: already replaced
  };
  // Each numbered case flips bit 16 of a single word and leaves the others matching, so a
  // comparison that skipped a word or looked at low halves only would patch the handler and fail
  // here.
  const Case cases[] = {{"already replaced", -1}, {"word 0", 0}, {"word 1", 1}, {"word 2", 2},
                        {"word 3", 3},            {"word 4", 4}, {"word 5", 5}};
  for (const Case &c : cases) {
    put_expected();
    if (c.differing < 0)
      for (u32 n = 0; n < HANDLER_PATCH_WORDS; ++n) put_word(kHandler + HANDLER_PATCH_OFFSET + 4 * n, replacement(n));
    else
      put_word(kHandler + HANDLER_PATCH_OFFSET + 4 * (u32)c.differing, expected((u32)c.differing) ^ 0x00010000u);
    const std::vector<u32> before = handler();
    in_all_modes([&](RunMode mode) {
      order_.clear();
      record_stores();
      // Calls the patch directly; even without a match, the critical section is left and the flush
      // is made.
      call(kPatch);
      EXPECT_EQ(handler(), before) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_TRUE(handler_stores().empty()) << c.what;
      EXPECT_EQ(order_, (std::vector<std::string>{"enter", "table", "flush", "exit"})) << c.what;
    });
  }
}

// Entered as code, the handler words run on into the texture-header reader
// after them, which returns to the caller.
TEST_F(GteSetupTest, TheHandlerWordsRunAsCodeIntoTheNextRoutine) {
  constexpr u32 kSave = 0x80100400u, kHeader = 0x80100800u, kRecord = 0x80100900u;
  // The reader is loaded at its own address, directly behind the handler words, so that execution
  // can fall through into it.
  load_listing(PSX_LISTING("../sort2d/sort2d_texture.s"), kNextRoutine);
  put_word(kHeader, 0x10u);  // flags: no colour table
  put_word(kHeader + 8, 0x00200010u);
  put_word(kHeader + 12, 0x00400030u);
  cpu.cop0[13] = 0x0000002Cu;
  cpu.cop0[14] = 0x80105554u;
  in_all_modes([&](RunMode mode) {
    cpu.gpr[1] = 0xA1u;
    cpu.gpr[2] = 0xB2u;
    cpu.gpr[3] = 0xC3u;
    // Register 26 is k0, the base the handler words store through.
    cpu.gpr[26] = kSave;
    record_stores();
    call(kHandlerWords, {kHeader, kRecord});
    const char *m = psx_test::run_mode_name(mode);
    std::vector<std::pair<u32, u32>> s;
    // Leaves out the reader's own stores to kRecord.
    for (const Access &a : stores())
      if (a.address - kSave < 128u) s.push_back({a.address, a.value});
    const u32 ra = psx_test::kSentinelRa;
    // Two register saves run back to back. The second stores 0x80105554 for v1, so v1 was loaded
    // from cop0[14] after its first save.
    const std::vector<std::pair<u32, u32>> want = {
        {kSave + 4, 0xA1u}, {kSave + 8, 0xB2u}, {kSave + 12, 0xC3u},        {kSave + 124, ra},
        {kSave + 4, 0xA1u}, {kSave + 8, 0xB2u}, {kSave + 12, 0x80105554u}, {kSave + 124, ra}};
    EXPECT_EQ(s, want) << m;
    EXPECT_EQ(word(kRecord), 0x10u) << "the reader's record";
    EXPECT_EQ(word(kRecord + 4), 0x00200010u);
    EXPECT_EQ(word(kRecord + 8), 0x00400030u);
    EXPECT_EQ(word(kRecord + 12), kHeader + 16);
  });
}

} // namespace
