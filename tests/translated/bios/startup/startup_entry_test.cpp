// The boot entry, the configuration word routines, the empty routine, the
// expansion hooks and the shell hand-off, in every mode, the listings
// beside this file interpreted included.
#include "tests/translated/bios/startup/startup_fixture.h"

#include "core/bus/bus.h"

#include <cstring>

namespace startup_test {
namespace {

using psx_test::Access;
using psx_test::RunMode;
using psx_test::StubCall;

class StartupEntryTest : public StartupTest {
 protected:
  // Keeps the recorded order and drops the stores to hardware registers, so that a test can
  // compare the rest with one expected list.
  std::vector<Access> ram_stores() const {
    std::vector<Access> out;
    for (const Access &a : stores())
      if (!psx_test::is_mmio(a.address)) out.push_back(a);
    return out;
  }
};

TEST_F(StartupEntryTest, TheBootEntryBuildsBothPathsAndEntersTheSequenceForGood) {
  constexpr u32 kSequence = 0xBFC06C7Cu;
  stop_at(kSequence);
  cpu.gpr[29] = kEntrySp;
  in_all_modes([&](RunMode) {
    enter(0xBFC07390u);
    ASSERT_EQ(stopped_at(), kSequence & 0x1FFFFFFFu);
    const StubCall &at = stop_regs();
    // 0x801FFED0 - 0xB8 gives 0x801FFE18, so the two path buffers lie at 0x801FFE28 and
    // 0x801FFE78, 0x50 bytes apart. The saved return address checked below sits in the last word
    // of the frame, at 0x801FFECC.
    EXPECT_EQ(at.gpr[29], kEntrySp - 0xB8u);
    EXPECT_EQ(at.gpr[4], at.gpr[29] + 0x10u);
    EXPECT_EQ(at.gpr[5], at.gpr[29] + 0x60u);
    EXPECT_EQ(text_at(at.gpr[4]), "cdrom:\\SYSTEM.CNF;1");
    EXPECT_EQ(text_at(at.gpr[5]), "cdrom:\\PSX.EXE;1");
    EXPECT_EQ(at.gpr[31], 0xBFC073E0u) << "the next routine in the ROM, never returned to";
    EXPECT_EQ(word(at.gpr[29] + 0xB4u), psx_test::kSentinelRa) << "the caller's ra saved";
  });
}

TEST_F(StartupEntryTest, TheConfigurationWordsGoInAndComeBackInTheSameRoles) {
  in_all_modes([&](RunMode) {
    call(0xBFC073E0u, {0x11u, 0x22u, 0x801F0000u});
    // Each entry gives the width, address, value and the address of the storing instruction, so
    // the comparison fixes the order of the stores as well as their targets.
    EXPECT_TRUE(ram_stores() == (std::vector<Access>{{4, 0xAE88u, 0x22u, 0xBFC073E8u},
                                                     {4, 0xAE8Cu, 0x11u, 0xBFC073ECu},
                                                     {4, 0xAE90u, 0x801F0000u, 0xBFC073F4u}}))
        << "a1 the thread count, a0 the event count, a2 the stack, in that order";
    call(0xBFC073F8u, {0x80001000u, 0x80001004u, 0x80001008u});
    EXPECT_EQ(word(0x1000u), 0x11u);
    EXPECT_EQ(word(0x1004u), 0x22u);
    EXPECT_EQ(word(0x1008u), 0x801F0000u);
    // The list covers both calls of this mode, so the three stores of the first routine lead it
    // and are skipped.
    const std::vector<Access> all = ram_stores();
    ASSERT_EQ(all.size(), 6u);
    const std::vector<Access> back(all.begin() + 3, all.end());
    EXPECT_TRUE(back == (std::vector<Access>{{4, 0x80001008u, 0x801F0000u, 0xBFC07404u},
                                             {4, 0x80001000u, 0x11u, 0xBFC07410u},
                                             {4, 0x80001004u, 0x22u, 0xBFC07420u}}))
        << "through a2, a0, then a1";
  });
}

TEST_F(StartupEntryTest, TheEmptyRoutineChangesNothing) {
  // Each register gets its own value, such as 0x5005 for r5, so that a swap or a stray write
  // shows. Register 0 is left out because it is hardwired to zero.
  for (u32 r = 1; r < 32; ++r) cpu.gpr[r] = 0x1000u * r + r;
  in_all_modes([&](RunMode) {
    u32 expected[32];
    std::memcpy(expected, cpu.gpr, sizeof expected);
    expected[29] -= 16; // what call() sets up: its frame, a0-a3 and the return address
    for (int r = 4; r < 8; ++r) expected[r] = 0;
    expected[31] = psx_test::kSentinelRa;
    call(0xBFC07424u);
    for (u32 r = 0; r < 32; ++r) EXPECT_EQ(cpu.gpr[r], expected[r]) << r;
    EXPECT_TRUE(stores().empty());
  });
}

// Expansion region 1 as a cartridge would fill it: host memory behind
// 0x1F000000-0x1F0000FF.
void expansion_bytes(u32 address, const void *bytes, u32 n) {
  // The static makes the first call allocate the window and later calls reuse it. A failed
  // allocation returns from this helper only; the calling test goes on.
  static const u32 s_window = psx_mod_memory_alloc(0x100, 4);
  ASSERT_NE(s_window, 0u);
  for (u32 i = 0; i < n; ++i) psx_write_byte(address + i, ((const u8 *)bytes)[i]);
}

TEST_F(StartupEntryTest, AnExpansionHookJumpsOnlyWhenTheGuardAndTheTextMatch) {
  struct Hook {
    u32 address, text, entry;
  };
  struct Case {
    const char *name;
    u32 reset_word;
    const char *text;
    bool jumps;
  };
  constexpr u32 kExpansion = 0x80120000u;
  const char kText[] = "ReduZERE expansion";
  const Hook hooks[] = {{0xBFC0742Cu, 0x1F000084u, 0x1F000080u}, {0xBFC07484u, 0x1F000004u, 0x1F000000u}};
  // Together the cases show that both conditions must hold and that the text must match up to its
  // terminator. The last case sets bit 7 of the first letter, turning 0x52 into 0xD2. Its literal
  // is split because e and d are hexadecimal digits and would otherwise join the escape.
  const Case cases[] = {{"the shipped reset word", 0x3C080013u, kText, false},
                        {"guard and text", 0xBFC00000u, kText, true},
                        {"its last letter differs", 0xBFC00000u, "ReduZERE expansioN", false},
                        {"a longer text", 0xBFC00000u, "ReduZERE expansions", false},
                        {"a shorter text", 0xBFC00000u, "ReduZERE expansio", false},
                        {"a byte 0x80-0xFF first", 0xBFC00000u, "\xD2" "eduZERE expansion", false}};
  stub(kExpansion, 0x77u);
  record_loads_and_gte();
  for (const Hook &h : hooks) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << std::hex << h.address << ": " << c.name);
      std::memcpy(memory_get_bios_rom_ptr(), &c.reset_word, 4);
      // The terminator has to go in too: the window keeps its bytes from case to case, and the
      // shorter text written over the longer one without it would still read as the longer one.
      expansion_bytes(h.text, c.text, (u32)std::strlen(c.text) + 1);
      expansion_bytes(h.entry, &kExpansion, 4);
      in_all_modes([&](RunMode) {
        call(h.address);
        EXPECT_EQ(stub_calls(kExpansion).size(), c.jumps ? 1u : 0u);
        if (c.jumps) {
          EXPECT_EQ(stub_calls(kExpansion)[0].gpr[31], psx_test::kSentinelRa) << "a jump, no call";
        }
        if (c.reset_word != 0xBFC00000u) {
          // The mask keeps bits 23 to 28, so it matches 0x1F000000-0x1F7FFFFF in every segment. A
          // load from ROM, 0xBFC00000 for one, gives 0x1F800000 and passes.
          for (const Access &l : loads()) EXPECT_NE(l.address & 0x1F800000u, 0x1F000000u) << "the region unread";
        }
      });
    }
  }
}

TEST_F(StartupEntryTest, TheHandOffCopiesTheShellInThreePiecesFlushesAndJumpsToIt) {
  const u32 kShellSize = 0x13D44u;
  for (u32 clobber : {psx_test::kCallerSaved, 0u}) {
    SCOPED_TRACE(clobber ? "intro" : "boot skip");
    stub(kShell, 0, clobber, [this](CPUState &, const StubCall &) { note("shell"); });
    // Markers in the words right before and right after the shell's target: 0x80030000 + 0x13D44
    // ends at 0x80043D44.
    put_ram_word(0x2FFFCu, 0x11111111u);
    put_ram_word(0x43D44u, 0x22222222u);
    cpu.gpr[29] = kEntrySp;
    in_all_modes([&](RunMode) {
      clear_log();
      const u32 sp = cpu.gpr[29] - 16; // the frame call() reserves
      call(0xBFC074DCu, {7u});
      EXPECT_EQ(log(), (std::vector<std::string>{"copy 80030000 bfc0a500 8000", "copy 80038000 bfc12500 8000",
                                                  "copy 80040000 bfc1a500 3d44", "flush", "shell"}));
      const StubCall &shell = stub_calls(kShell).at(0);
      EXPECT_EQ(shell.gpr[4], 7u);
      EXPECT_EQ(shell.gpr[29], sp) << "the caller's stack";
      EXPECT_EQ(shell.gpr[31], psx_test::kSentinelRa) << "the caller's return address";
      EXPECT_EQ(std::memcmp(host(0x80030000u), host(0xBFC0A500u), kShellSize), 0);
      EXPECT_EQ(word(0x2FFFCu), 0x11111111u);
      EXPECT_EQ(word(0x43D44u), 0x22222222u) << "exactly 0x13D44 bytes";
      // Piece, source and destination in the frame across each copy.
      const u32 frame = sp - 0x30u;
      // The frame is already released when the shell starts, yet its words remain below the stack
      // pointer and show the third piece: 0x10000 bytes in, with 0x13D44 - 0x10000 = 0x3D44 left.
      EXPECT_EQ(word(frame + 0x18u), 0x3D44u);
      EXPECT_EQ(word(frame + 0x14u), 0xBFC1A500u);
      EXPECT_EQ(word(frame + 0x10u), 0x80040000u);
    });
  }
}

} // namespace
} // namespace startup_test
