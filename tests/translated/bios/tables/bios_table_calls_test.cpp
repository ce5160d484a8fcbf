// The kernel installation and the table-call machinery: the 16-byte copy
// and the stubs it installs, table calls through them and through the ROM
// bodies, the table queries around the known-code check, the table patch,
// the re-install and A0 install, the jump-buffer setters, the small
// routines and the forwarder, in every run mode.
#include "tests/translated/bios/kernel/kernel_fixture.h"

#include "core/bus/bus.h"

#include <cstring>
#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

// The addresses are those of the ROM's uncached segment, and the tests call the routines by them.
constexpr u32 kCopy16 = 0xBFC05AFCu, kStubs = 0xBFC05B24u, kExceptionStub = 0xBFC05B64u;
constexpr u32 kDefaultBuffer = 0xBFC05B74u, kSetBuffer = 0xBFC05B88u, kClearWord = 0xBFC05B94u;
constexpr u32 kB0Query = 0xBFC05BB0u, kC0Query = 0xBFC05BD8u, kDecimal = 0xBFC05C00u;
constexpr u32 kPatch = 0xBFC05C14u, kReinstall = 0xBFC05E10u, kA0Install = 0xBFC05E54u;
constexpr u32 kForward = 0xBFC06990u;
constexpr u32 kKnownCodeCheck = 0xBFC07E84u, kByteCopy = 0xBFC085D8u, kByteFill = 0xBFC086C4u;
constexpr u32 kEngine = 0xBFC086E8u;
// The RAM word that both jump-buffer setters write.
constexpr u32 kJumpBufferWord = 0x4BF8u;
// table_callers.s: a call through a0 that comes back at +0x10.
constexpr u32 kCaller = 0x80150000u, kCallerBack = kCaller + 0x10;

class TableCallsTest : public kernel_test::KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
    load_listing(PSX_LISTING("table_calls.s"), kCopy16);
    load_listing(PSX_LISTING("kernel_install.s"), kReinstall);
    // The stubs are the image's own code.
    load_image_listing(0xBFC06950u);
    load_image_listing(0xBFC06960u);
    load_image_listing(0xBFC06970u);
    load_image_listing(0xBFC06980u);
    load_listing(PSX_LISTING("forwarder.s"), kForward);
    load_listing(PSX_LISTING("../kernel/table_callers.s"), kCaller);
    // The caller runs from RAM, so its range is opened for execution. The 0x28 bytes include the
    // instruction at +0x1C that the query test rewrites.
    allow_ram_code(kCaller, kCaller + 0x28);
  }
  // Takes a 0xBFC0xxxx address and reads the image directly: 0xBFC06950 is offset 0x6950. Nothing
  // checks the range, so another segment's address would read outside the image.
  u32 rom_word(u32 address) {
    u32 v;
    std::memcpy(&v, memory_get_bios_rom_ptr() + (address - 0xBFC00000u), 4);
    return v;
  }
  // The stores of guest code, not the test's own (those have no pc).
  std::vector<psx_test::Access> guest_stores() {
    // stores() also lists what the test itself writes, so counts and orders of guest stores have
    // to go through this filter.
    std::vector<psx_test::Access> out;
    for (const psx_test::Access &a : stores())
      if (a.pc) out.push_back(a);
    return out;
  }
  // Writes into the live image, so rom_word and the guest code both see the new value from then
  // on.
  void set_rom_word(u32 address, u32 v) { std::memcpy(memory_get_bios_rom_ptr() + (address - 0xBFC00000u), &v, 4); }
};

TEST_F(TableCallsTest, TheCopyMovesFourWordsAscendingWithNoOverlapHandling) {
  struct Case {
    const char *what;
    u32 from, to;
    std::vector<u32> expect; // the five words from 0x9800
  };
  // Moving up by one word, word 0 goes to word 1, which is then read as the next source, so 1
  // spreads over all five. Moving down, each source is read before it is overwritten and the fifth
  // word stays 5.
  const Case cases[] = {
      {"apart", 0x9800u, 0x9900u, {1, 2, 3, 4, 5}},
      {"one word up: the first word runs through", 0x9800u, 0x9804u, {1, 1, 1, 1, 1}},
      {"one word down", 0x9804u, 0x9800u, {2, 3, 4, 5, 5}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (u32 i = 0; i < 5; ++i) put_word(0x9800u + 4 * i, i + 1);
    record_stores();
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kCopy16, {c.from, c.to}), 16u);
      // The case that does not overlap is checked at its destination, where only four words were
      // written. The other two are checked over all five words from 0x9800.
      const u32 base = c.to == 0x9900u ? 0x9900u : 0x9800u;
      for (u32 i = 0; i < 5; ++i)
        if (c.to != 0x9900u || i < 4) { EXPECT_EQ(word(base + 4 * i), c.expect[i]) << "word " << i; }
      const std::vector<psx_test::Access> written = guest_stores();
      ASSERT_EQ(written.size(), 4u);
      for (u32 i = 0; i < 4; ++i) EXPECT_EQ(written[i].address, c.to + 4 * i);
    });
  }
}

TEST_F(TableCallsTest, TheInstalledStubsAreTheRomsAndATableCallReachesItsEntryWithItsTag) {
  struct Table {
    u32 vector, table, rom;
  };
  // The vector in low RAM, the table it indexes and the ROM body its stub is copied from.
  const Table tables[] = {{0xA0u, 0x200u, 0xBFC06960u}, {0xB0u, 0x49CCu, 0xBFC06970u}, {0xC0u, 0x494Cu, 0xBFC06980u}};
  // Clears the vectors from 0x80 to 0xCF, so the stub words found later must come from the two
  // install calls.
  for (u32 a = 0x80u; a < 0xD0u; a += 4) put_word(a, 0);
  u32 service = 0x80120000u;
  for (const Table &t : tables) {
    service += 0x100;
    // The same index in each table, but a different service: entry 0x13 is at 0x24C for A0, 0x4A18
    // for B0 and 0x4998 for C0. A stub that used the wrong table would reach the wrong service.
    put_word(t.table + 4 * 0x13, service);
    // Each service answers its own address, so the return value tells which one ran.
    stub(service, service);
  }
  in_all_modes([&](RunMode) {
    call(kStubs);
    call(kExceptionStub);
    for (u32 i = 0; i < 4; ++i) EXPECT_EQ(word(0x80u + 4 * i), rom_word(0xBFC06950u + 4 * i)) << "0x80 word " << i;
    // Starts over in each mode and repeats the numbering used above: 0x80120100, 0x80120200,
    // 0x80120300.
    u32 expect_service = 0x80120000u;
    for (const Table &t : tables) {
      SCOPED_TRACE(t.vector);
      expect_service += 0x100;
      for (u32 i = 0; i < 4; ++i) EXPECT_EQ(word(t.vector + 4 * i), rom_word(t.rom + 4 * i)) << "word " << i;
      // The function number goes in t1. The call passes through kCaller, so the ra seen by the
      // service shows that the stub and the dispatcher jump and do not link.
      cpu.gpr[9] = 0x13;
      EXPECT_EQ(call(kCaller, {t.vector}), expect_service);
      const auto &calls = stub_calls(expect_service);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].gpr[8], t.vector) << "t0: the tag";
      EXPECT_EQ(calls[0].gpr[9], 0x13u) << "t1";
      EXPECT_EQ(calls[0].gpr[31], kCallerBack) << "back to the caller";
    }
  });
}

TEST_F(TableCallsTest, TheRomBodiesLeadToTheExceptionEntryAndTheDispatchers) {
  struct Table {
    u32 body, vector, table;
  };
  const Table tables[] = {{0xBFC06960u, 0xA0u, 0x200u}, {0xBFC06970u, 0xB0u, 0x49CCu}, {0xBFC06980u, 0xC0u, 0x494Cu}};
  for (const Table &t : tables) {
    SCOPED_TRACE(t.vector);
    // The shift binds before the OR, so vector 0xA0 gives 0x80120A00 and each table gets a service
    // of its own.
    const u32 service = 0x80120000u | t.vector << 4;
    put_word(t.table + 4 * 5, service);
    stub(service, 0x5E5E0000u | t.vector);
    in_all_modes([&](RunMode) {
      cpu.gpr[9] = 5;
      EXPECT_EQ(call(t.body, {1, 2, 3, 4}), 0x5E5E0000u | t.vector);
      // at(0) throws if the service was not reached, where an index would read past the end.
      const StubCall &s = stub_calls(service).at(0);
      EXPECT_EQ(s.gpr[8], t.vector) << "t0";
      // a0 to a3 are registers 4 to 7 and were passed as 1 to 4, hence r - 3.
      for (u32 r = 4; r < 8; ++r) EXPECT_EQ(s.gpr[r], r - 3) << "a" << r - 4;
      EXPECT_EQ(s.gpr[31], psx_test::kSentinelRa);
    });
  }
  // Stops at the exception entry itself, before any of the handler can change a register.
  stop_at(0x27ACu);
  in_all_modes([&](RunMode) {
    // Every register but sp and ra gets a value of its own, to show what the body touches. Only
    // register 26, k0, may differ at the stop: it holds the jump target.
    for (u32 r = 1; r < 32; ++r)
      if (r != 29 && r != 31) cpu.gpr[r] = 0x1100u + r;
    enter(0xBFC06950u);
    ASSERT_EQ(stopped_at(), 0x27ACu);
    for (u32 r = 1; r < 29; ++r) EXPECT_EQ(stop_regs().gpr[r], r == 26 ? 0x27ACu : 0x1100u + r) << "register " << r;
  });
}

TEST_F(TableCallsTest, TheQueriesRunTheKnownCodeCheckOnTheirCallerAndAnswerTheTable) {
  struct Case {
    u32 query, a1, table;
  };
  // The check rewrites the caller's delay slot after its return: the
  // rewritten instruction runs, the answer is the same.
  constexpr u32 kLiV1 = 0x24030077u; // addiu v1, zero, 0x77
  for (Case c : {Case{kB0Query, 0, 0x49CCu}, Case{kC0Query, 1, 0x494Cu}}) {
    SCOPED_TRACE(c.a1);
    for (bool rewrite : {false, true}) {
      // The check answers 0xDEAD and spoils the caller-saved registers, so the query must produce
      // the table address after the check and cannot leave it in v0 across the call.
      stub(kKnownCodeCheck, 0xDEADu, psx_test::kCallerSaved, [&](CPUState &, const StubCall &s) {
        // a0 is kCaller + 0x10, so this writes the word at kCaller + 0x1C. The caller has not got
        // that far yet, and running the old instruction would leave v1 without 0x77.
        if (rewrite) put_word(s.gpr[4] + 0xC, kLiV1);
      });
      in_all_modes([&](RunMode) {
        EXPECT_EQ(call(kCaller, {c.query}), c.table);
        const auto &calls = stub_calls(kKnownCodeCheck);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].gpr[4], kCallerBack) << "a0: where the caller goes on";
        EXPECT_EQ(calls[0].gpr[5], c.a1);
        if (rewrite) { EXPECT_EQ(cpu.gpr[3], 0x77u) << "the rewritten code ran"; }
      });
    }
  }
}

TEST_F(TableCallsTest, ThePatchCopiesTheB0EntriesIntoTheA0TableAndRunsTwiceAlike) {
  // An entry names its table in the top digit and its number from bit 4 up. The low four bits stay
  // free, so a change to bit 0 can be seen.
  for (u32 n = 0; n < 96; ++n) put_word(0x49CCu + 4 * n, 0xB0000000u | n << 4);
  for (u32 n = 0; n < 192; ++n) put_word(0x200u + 4 * n, 0xA0000000u | n << 4);
  // A0 entries 0 to 9 come from B0 0x32 to 0x3B, and 0x3B to 0x3E from B0 0x3C to 0x3F. For
  // example, entry 0 becomes 0xB0000320 and entry 0x3B becomes 0xB00003C0. Entry 0x0B keeps its
  // value with bit 0 set, 0xA00000B1.
  auto expected = [](u32 n) {
    if (n < 10) return 0xB0000000u | (n + 0x32) << 4;
    if (n >= 0x3B && n <= 0x3E) return 0xB0000000u | (n + 1) << 4;
    return (0xA0000000u | n << 4) | (n == 0x0B ? 1u : 0u);
  };
  record_stores();
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kPatch), 0x200u);
    for (u32 n = 0; n < 192; ++n) ASSERT_EQ(word(0x200u + 4 * n), expected(n)) << "A0 entry " << n;
    // The difference is unsigned, so this passes for 0x200 to 0x4FF only, the 192 words of the A0
    // table.
    for (const psx_test::Access &a : guest_stores()) EXPECT_LT(a.address - 0x200u, 0x300u) << "only the A0 table";
    // The second run is where adding 1 to entry 0x0B would differ from setting its bit: it would
    // give 0xA00000B2.
    call(kPatch);
    for (u32 n = 0; n < 192; ++n) ASSERT_EQ(word(0x200u + 4 * n), expected(n)) << "again, A0 entry " << n;
    for (u32 n = 0; n < 96; ++n) ASSERT_EQ(word(0x49CCu + 4 * n), 0xB0000000u | n << 4) << "B0 entry " << n;
  });
}

TEST_F(TableCallsTest, TheReinstallCopiesAndClearsByTheRomsLengthsAndTheFillReturnsToItsCaller) {
  for (u32 lengths : {0u, 1u}) {
    // The first pass uses the lengths the image has, the second puts others in. Code with the
    // lengths built in would fail the second.
    if (lengths) {
      set_rom_word(0xBFC09604u, 0x1234u);
      set_rom_word(0xBFC09608u, 0x88u);
    }
    // Read after the change, so the expectations follow the image in both passes.
    const u32 copied = rom_word(0xBFC09604u), cleared = rom_word(0xBFC09608u);
    // Both helpers are stubs that move no data; only their arguments are checked. The routine's
    // 0x4BA0 is the fill's answer passed straight on.
    stub(kByteCopy, 0x500u);
    stub(kByteFill, 0x4BA0u);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kReinstall), 0x4BA0u);
      const StubCall &copy = stub_calls(kByteCopy).at(0);
      EXPECT_EQ(copy.gpr[4], 0x500u);
      EXPECT_EQ(copy.gpr[5], 0xBFC1E4D4u);
      EXPECT_EQ(copy.gpr[6], copied);
      EXPECT_NE(copy.gpr[31], psx_test::kSentinelRa) << "the copy is a call";
      const StubCall &fill = stub_calls(kByteFill).at(0);
      EXPECT_EQ(fill.gpr[4], 0x4BA0u);
      EXPECT_EQ(fill.gpr[5], 0u);
      EXPECT_EQ(fill.gpr[6], cleared);
      EXPECT_EQ(fill.gpr[31], psx_test::kSentinelRa) << "the fill returns to the caller";
      // The fill is reached by a jump after the 24-byte frame is released, so its sp is 24 above
      // the copy's and its ra is the original caller's.
      EXPECT_EQ(fill.gpr[29], copy.gpr[29] + 24) << "with the frame closed";
    });
  }
}

TEST_F(TableCallsTest, TheA0InstallRestoresEveryEntryFromTheMasterCopy) {
  // The master copy's 192 words end at 0x494C, where the C0 table starts, so a longer copy would
  // run into that. The values differ from what the patch leaves.
  for (u32 n = 0; n < 192; ++n) put_word(0x464Cu + 4 * n, 0x4A000000u | n);
  // This stub really copies, as the table is compared afterwards. It moves whole words, which
  // suits the length of 0x300.
  stub(kByteCopy, 0x200u, psx_test::kCallerSaved, [this](CPUState &, const StubCall &s) {
    for (u32 i = 0; i < s.gpr[6]; i += 4) put_word(s.gpr[4] + i, word(s.gpr[5] + i));
  });
  in_all_modes([&](RunMode) {
    // Patches the A0 table first, so the install has changed entries to undo.
    call(kPatch);
    EXPECT_EQ(call(kA0Install), 0x200u);
    const auto &calls = stub_calls(kByteCopy);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].gpr[4], 0x200u);
    EXPECT_EQ(calls[0].gpr[5], 0x464Cu);
    EXPECT_EQ(calls[0].gpr[6], 0x300u);
    EXPECT_EQ(calls[0].gpr[31], psx_test::kSentinelRa) << "a jump";
    for (u32 n = 0; n < 192; ++n) ASSERT_EQ(word(0x200u + 4 * n), 0x4A000000u | n) << "A0 entry " << n;
  });
}

TEST_F(TableCallsTest, TheJumpBufferSettersAndTheClearWordRoutine) {
  // The routine is given 0x9800 and clears the word 0x18 bytes further on. It starts as all ones,
  // so the clearing shows.
  put_word(0x9818u, 0xFFFFFFFFu);
  record_stores();
  in_all_modes([&](RunMode) {
    // Set before the default, so the default has a different value to replace.
    call(kSetBuffer, {0x8001F000u});
    EXPECT_EQ(word(kJumpBufferWord), 0x8001F000u);
    call(kDefaultBuffer);
    EXPECT_EQ(word(kJumpBufferWord), 0x4B4Cu);
    cpu.gpr[2] = 0x7777u;
    EXPECT_EQ(call(kClearWord, {0x9800u}), 0x7777u) << "v0 as the caller had it";
    EXPECT_EQ(word(0x9818u), 0u);
    const std::vector<psx_test::Access> written = guest_stores();
    // One store from each of the three calls, in call order, so the last belongs to the clear.
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[2].address, 0x9818u) << "one word";
  });
}

TEST_F(TableCallsTest, TheSmallRoutinesAnswerTheirConstantsOrJumpOn) {
  stub(kEngine, 123);
  for (u32 entry : {kDecimal, 0xBFC05C0Cu}) {
    in_all_modes([&](RunMode) {
      // The values in a1 and a2 are junk that the routine must replace with 0 and 10 before it
      // jumps to the engine.
      EXPECT_EQ(call(entry, {0x9800u, 0x5555u, 0x6666u}), 123u);
      const StubCall &s = stub_calls(kEngine).at(0);
      EXPECT_EQ(s.gpr[4], 0x9800u) << "the text";
      EXPECT_EQ(s.gpr[5], 0u) << "no end pointer";
      EXPECT_EQ(s.gpr[6], 10u) << "decimal";
      EXPECT_EQ(s.gpr[31], psx_test::kSentinelRa);
    });
  }
  in_all_modes([&](RunMode) {
    // Set again before each call, because v0 is 0 after the first and would hide a second routine
    // that left it alone.
    cpu.gpr[2] = 0x5A5Au;
    EXPECT_EQ(call(0xBFC05B9Cu), 0u);
    cpu.gpr[2] = 0x5A5Au;
    EXPECT_EQ(call(0xBFC05E6Cu), 0u);
    EXPECT_EQ(call(0xBFC05BA4u), 0xBFC00080u);
  });
}

TEST_F(TableCallsTest, TheForwarderReachesA0Function3FWithTheCallersArgumentsAndReturn) {
  kernel_call(0xA0u, 0x3Fu, 0x3F3Fu);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kForward, {0x11u, 0x22u, 0x33u, 0x44u}), 0x3F3Fu);
    const StubCall &s = kernel_calls(0xA0u, 0x3Fu).at(0);
    EXPECT_EQ(s.gpr[4], 0x11u);
    EXPECT_EQ(s.gpr[5], 0x22u);
    EXPECT_EQ(s.gpr[6], 0x33u);
    EXPECT_EQ(s.gpr[7], 0x44u);
    // ra still holds the test's own return address, so the forwarder jumps and the service returns
    // straight to the caller.
    EXPECT_EQ(s.gpr[31], psx_test::kSentinelRa);
  });
}

} // namespace
