// The BIOS reset path against a synthetic ROM: memory control, the kernel
// copy and clear, the init sequence and its hooks, the exit path and the
// table rows without code. Every case runs in every mode, the guest code of
// the listings beside this file interpreted included.
#include "core/bus/bus.h"
#include "core/dispatch/dispatch.h"
#include "core/checksum/checksum.h"
#include "translated/kit/xl_frame.h"
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"
#include "tests/support/test_env.h"

#include <cstring>
#include <string>
#include <vector>

// Runs the reset code in pieces and compares what each piece leaves behind. The fixture installs
// one synthetic ROM and loads the same listings as guest code, so native and interpreted runs meet
// the same bytes. A test first plants words in RAM or ROM, replaces callees with stubs and sets a
// stop address, then enters the code once per mode inside in_all_modes. The evidence is the
// registers at the stop or at each stub call, memory, the recorded stores and order_, which tests
// clear at the start of a mode because stubs append to it.
extern "C" void ReduZERE_func_1FC001AC(CPUState *cpu);
extern "C" void ReduZERE_func_1FC08390(CPUState *cpu);
extern "C" void ReduZERE_func_1FC09108(CPUState *cpu);

namespace {

using psx_test::Access;
using psx_test::RunMode;

constexpr u32 kRomSize = 0x80000u;
// ROM offset of the word that the kernel copy puts at RAM 0x500. RAM address a therefore comes
// from kKernelRom + a - 0x500; 0x4B9C, the last word, comes from 0x22B70.
constexpr u32 kKernelRom = 0x1E4D4u;
constexpr char kBootText[] = "boot text\n";

u8 *rom() { return memory_get_bios_rom_ptr(); }
u32 rom_word(u32 off) {
  u32 v;
  std::memcpy(&v, rom() + off, 4);
  return v;
}
// Patches the ROM the machine reads, so call it after SetUp has installed the image.
void put_rom_word(u32 off, u32 v) { std::memcpy(rom() + off, &v, 4); }

// The guest code of the reset path, where it lies in the ROM.
struct RomListing {
  const char *file;
  u32 address;
};
// SetUp loads the same files at the same addresses as guest code. Change both together, or the ROM
// bytes and the interpreted code differ.
const RomListing kListings[] = {{"reset_entry.s", 0xBFC00000u},
                                {"boot_low.s", 0xBFC00084u},
                                {"boot_hooks.s", 0xBFC08330u},
                                {"boot_init.s", 0xBFC09108u}};

// A ROM whose every word differs, the reset path's code, the start-up table
// word at 0x80 clear and the boot text at 0x9F4C.
psx_test::RomImageBuilder synthetic_rom() {
  psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::empty();
  // The multiplier is odd, so no two offsets give the same word and a copy from a wrong offset
  // shows. The listings and the text must come after this fill, which would overwrite them.
  for (u32 off = 0; off < kRomSize; off += 4) rom.word(0xBFC00000u + off, off * 0x9E3779B1u ^ 0x5A5A0000u);
  for (const RomListing &l : kListings) {
    const std::vector<u32> &w = psx_test::listing_words(PSX_LISTING(l.file), l.address);
    for (size_t i = 0; i < w.size(); ++i) rom.word(l.address + 4 * (u32)i, w[i]);
  }
  rom.word(0xBFC00080u, 0).text(0xBFC09F4Cu, kBootText);
  return rom;
}

// Kernel rows of the table rows without code, so the blessing lets them run.
const PsxBiosKernelBody kStubBodies[] = {{0x46A0u, 0x46A0u, 0x46B0u}, {0x4800u, 0x4800u, 0x4820u},
                                         {0x4810u, 0x4800u, 0x4820u}};

// Fixture for the reset path: a fresh install of the shared ROM for each test, the guest listings
// and a running record of stores.
class BiosResetTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // The 3 is the number of rows in kStubBodies and must follow that table.
    activate(s_rom.install(kStubBodies, 3));
    load_listing(PSX_LISTING("reset_entry.s"), 0xBFC00000u);
    load_listing(PSX_LISTING("boot_low.s"), 0xBFC00084u);
    load_listing(PSX_LISTING("boot_hooks.s"), 0xBFC08330u);
    load_listing(PSX_LISTING("boot_init.s"), 0xBFC09108u);
    // debug_port_text() and the store comparisons read this record.
    record_stores();
  }
  // A stub that appends its name to the call order.
  void named_stub(u32 address, char name, u32 clobber = psx_test::kCallerSaved) {
    stub(address, 0, clobber, [this, name](CPUState &, const psx_test::StubCall &) { order_ += name; });
  }
  // Joins the byte stores to the debug port into text. Masking the top three address bits counts a
  // store through whichever segment it was made.
  std::string debug_port_text() const {
    std::string s;
    for (const Access &a : stores())
      if (a.width == 1 && (a.address & 0x1FFFFFFFu) == 0x1F802080u) s += (char)a.value;
    return s;
  }

  // Built once and shared by the tests, so change the live ROM with put_rom_word rather than this
  // builder.
  static psx_test::RomImageBuilder s_rom;
  std::string order_;
};
psx_test::RomImageBuilder BiosResetTest::s_rom = synthetic_rom();

TEST_F(BiosResetTest, TheImageRecordCarriesTheIdentityOfTheRomTheMachineLoads) {
  // Taken before memory_init loads the file over the ROM, and with an explicit length because the
  // image contains zero bytes.
  const std::string bytes((const char *)rom(), kRomSize);
  psx_test::TempDir dir;
  psx_test::write_file(dir / "rom.bin", bytes);
  memory_init((dir / "rom.bin").string().c_str());
  EXPECT_EQ(psx_bios_image.image_wordsum, memory_get_bios_checksum());
  EXPECT_EQ(psx_bios_image.crc32, crc32_compute(bytes.data(), kRomSize));
  // The digest is checked for form alone: 64 lower-case hex digits.
  EXPECT_EQ(std::strlen(psx_bios_image.sha256), 64u);
  EXPECT_EQ(std::string(psx_bios_image.sha256).find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(BiosResetTest, ResetToInitSequenceSetsUpMemoryRegistersAndStack) {
  // RAM as the machine boot might leave it: stale bytes in the data area and
  // above it, which must survive.
  for (u32 a = 0x4BA0u; a < 0xB200u; a += 4) put_ram_word(a, 0xDEAD0000u | a);
  cpu.cop0[12] = 0x00400000u;
  // Nonzero beforehand, so that the clearing of these registers is visible.
  for (u32 r : {3u, 5u, 6u, 7u, 9u, 11u}) cpu.cop0[r] = 0x100u + r;
  cpu.cop0[13] = 0x37Cu; // a store changes the software bits 8-9 only
  for (u32 r = 1; r < 32; ++r) cpu.gpr[r] = 0x1000u + r;
  // The cache flush works in at and t0-t5 only.
  named_stub(0xBFC057F0u, 'f', 1u << 1 | 0x3Fu << 8);
  named_stub(0xBFC0912Cu, 'i');
  stop_at(0xBFC00394u);
  in_all_modes([&](RunMode) {
    order_.clear();
    enter(0xBFC00000u);
    // stopped_at() gives the physical address: 0xBFC00394 without its segment bits.
    EXPECT_EQ(stopped_at(), 0x1FC00394u) << "the init sequence returned: the fallback spins";
    EXPECT_EQ(order_, "fi");
    for (u32 r : {3u, 5u, 6u, 7u, 9u, 11u}) EXPECT_EQ(cpu.cop0[r], 0u) << r;
    // 0x37C loses the software bits 0x300 to the store of zero, which leaves 0x7C.
    EXPECT_EQ(cpu.cop0[13], 0x7Cu) << "the exception code of CAUSE is read-only";
    // Bit 30, which enables coprocessor 2, is set, and bit 22 from before the entry is gone.
    EXPECT_EQ(cpu.cop0[12], 0x40000000u);

    const auto &flush = stub_calls(0xBFC057F0u);
    ASSERT_EQ(flush.size(), 1u);
    // Register 31 is left out because the call to the flush has just written it.
    for (u32 r = 1; r < 31; ++r) EXPECT_EQ(flush[0].gpr[r], 0u) << "cleared before the flush: " << r;
    const auto &init = stub_calls(0xBFC0912Cu);
    ASSERT_EQ(init.size(), 1u);
    for (u32 r = 1; r < 32; ++r) {
      // Leaves out at and t0-t5, which the flush stub clobbers, and sp, fp and ra, which have
      // values of their own below.
      if (r == 1 || (r >= 8 && r <= 13) || r >= 29) continue;
      EXPECT_EQ(init[0].gpr[r], 0u) << "register " << r;
    }
    EXPECT_EQ(init[0].gpr[29], 0x801FFF00u);
    EXPECT_EQ(init[0].gpr[30], 0x801FFF00u);
    EXPECT_EQ(init[0].gpr[31], 0xBFC00380u);

    // ASSERT rather than EXPECT, so a wrong copy reports one word instead of thousands.
    for (u32 a = 0x500u; a < 0x4BA0u; a += 4)
      ASSERT_EQ(word(a), rom_word(kKernelRom + a - 0x500u)) << std::hex << "kernel word " << a;
    for (u32 a = 0x4BA0u; a < 0xB15Cu; a += 4) ASSERT_EQ(word(a), 0u) << std::hex << a;
    EXPECT_EQ(word(0xB15Cu), 0xDEAD0000u | 0xB15Cu) << "the clear ends before 0xB15C";
    EXPECT_EQ(word(0x60), 2u);
  });

  // Each entry is width, address, value and the PC of the store. The PCs pin the sequence to
  // single instructions, so moving code in the listings changes them.
  const std::vector<Access> expected = {
      {4, 0x1F801010u, 0x0013243Fu, 0xBFC0000Cu}, {4, 0x1F801060u, 0x00000B88u, 0xBFC0001Cu},
      {4, 0x1F801020u, 0x00031125u, 0xBFC001B8u}, {4, 0x1F801000u, 0x1F000000u, 0xBFC001C4u},
      {4, 0x1F801004u, 0x1F802000u, 0xBFC001D4u}, {4, 0x1F801008u, 0x0013243Fu, 0xBFC001E4u},
      {4, 0x1F801014u, 0x200931E1u, 0xBFC001F4u}, {4, 0x1F801018u, 0x00020843u, 0xBFC00204u},
      {4, 0x1F80100Cu, 0x00003022u, 0xBFC00210u}, {4, 0x1F80101Cu, 0x00080777u, 0xBFC00220u},
      {4, 0x1F801060u, 0x00000B88u, 0xBFC0036Cu}, {1, 0x1F802080u, 0x0Au, 0xBFC0038Cu},
      {1, 0x1F802081u, 0x0Au, 0xBFC00390u},
  };
  EXPECT_TRUE(mmio_stores() == expected) << "device stores in order";
  // In address order from 0x1F801000, not in the order of the stores above; index 4 is 0x1F801010.
  const u32 readback[] = {0x1F000000u, 0x1F802000u, 0x0013243Fu, 0x00003022u, 0x0013243Fu,
                          0x200931E1u, 0x00020843u, 0x00080777u, 0x00031125u};
  for (u32 i = 0; i < 9; ++i) EXPECT_EQ(psx_read_word(0x1F801000u + 4 * i), readback[i]) << i;
  EXPECT_EQ(psx_read_word(0x1F801060u), 0xB88u);
}

TEST_F(BiosResetTest, TheCopyLoopResumedForItsLastWordGoesOnToTheClear) {
  put_ram_word(0x4B98u, 0x11111111u);
  put_ram_word(0x4BA0u, 0x22222222u);
  stop_at(0xBFC0912Cu);
  in_all_modes([&](RunMode) {
    // The loop's state before its last turn: t0 the target, t1 the end of the copy and t2 the
    // source, 0xBFC00000 + kKernelRom + 0x469C. Entering at 0xBFC00314 skips the set-up that would
    // reset them.
    cpu.gpr[8] = 0x4B9Cu;
    cpu.gpr[9] = 0x4BA0u;
    cpu.gpr[10] = 0xBFC22B70u;
    enter(0xBFC00314u);
    EXPECT_EQ(stopped_at(), 0x1FC0912Cu);
    EXPECT_EQ(word(0x4B9Cu), rom_word(0x22B70u));
    EXPECT_EQ(word(0x4B98u), 0x11111111u) << "one word only";
    EXPECT_EQ(word(0x4BA0u), 0u) << "the clear ran after it";
    EXPECT_EQ(stop_regs().gpr[8], 0x00000002u) << "t0 last held the word for 0x60";
  });
}

TEST_F(BiosResetTest, TheInitSequenceRunsHooksTextTablesAndMainInOrder) {
  // Makes the table word name a routine; synthetic_rom() leaves it zero, which means no call.
  put_rom_word(0x80, 0x80120000u);
  put_ram_word(0x4B88u, 0x00001230u);
  // Planted nonzero, like 0x4C68 below, so that the clear to 0 can be seen.
  put_ram_word(0x64u, 7);
  put_ram_word(0x4C68u, 7);
  named_stub(0x80120000u, 't');
  named_stub(0xBFC069F4u, 's');
  named_stub(0xBFC0742Cu, 'x');
  named_stub(0xBFC07424u, 'e');
  stop_at(0xBFC07390u);
  cpu.gpr[29] = 0x801FFF00u;
  put_ram_word(0x1FFF00u, 0x5A5A5A5Au);
  in_all_modes([&](RunMode) {
    order_.clear();
    enter(0xBFC0912Cu);
    // The frame is 24 bytes, so its word at 20 lies at 0x1FFF00 - 24 + 20 = 0x1FFEFC.
    EXPECT_EQ(word(0x1FFEFCu), psx_test::kSentinelRa) << "the return address in its frame's word at 20";
    EXPECT_EQ(word(0x1FFF00u), 0x5A5A5A5Au) << "the caller's frame untouched";
    EXPECT_EQ(stopped_at(), 0x1FC07390u);
    EXPECT_EQ(order_, "tsxe") << "the table word, then the main routine's calls";
    EXPECT_EQ(debug_port_text(), kBootText);
    ASSERT_EQ(stub_calls(0x80120000u).size(), 1u);
    EXPECT_EQ(stub_calls(0x80120000u)[0].gpr[31], 0xBFC0846Cu);
    EXPECT_EQ(stub_calls(0xBFC069F4u)[0].gpr[29], 0x801FFF00u - 48) << "two 24-byte frames";
    for (int r : {4, 5, 6}) EXPECT_EQ(stub_calls(0xBFC069F4u)[0].gpr[r], 0u) << "main's argument " << r - 4;
    EXPECT_EQ(stop_regs().gpr[31], 0xBFC0019Cu);
    EXPECT_EQ(word(0x64u), 0u);
    EXPECT_EQ(word(0x68u), 0xFFu);
    EXPECT_EQ(word(0x4C68u), 0u);
  });
  std::vector<Access> post;
  for (const Access &a : stores())
    if ((a.address & 0x1FFFFFFFu) == 0x1F802041u) post.push_back(a);
  // The record keeps addresses as the code used them, here in the uncached segment, although the
  // filter above compares them masked.
  const std::vector<Access> expected = {{1, 0xBF802041u, 0x0Fu, 0xBFC0016Cu}, {1, 0xBF802041u, 0x0Eu, 0xBFC00184u}};
  EXPECT_TRUE(post == expected) << "POST codes 0x0F then 0x0E";
}

TEST_F(BiosResetTest, TheStartUpTablesCallTheWordOnlyWhenSetAndEndInTheLastHook) {
  put_ram_word(0x4B88u, 0xABCD0000u);
  // Zero must skip the call and a nonzero word must make exactly one. The check on a0 holds for
  // both, so the skipped call may not skip loading a0.
  for (u32 table_word : {0u, 0x80120000u}) {
    SCOPED_TRACE(table_word);
    put_rom_word(0x80, table_word);
    stub(0x80120000u, 0);
    in_all_modes([&](RunMode) {
      call(0xBFC083B8u);
      EXPECT_EQ(stub_calls(0x80120000u).size(), table_word ? 1u : 0u);
      EXPECT_EQ(cpu.gpr[4], 0xABCD0000u) << "a0 from 0x4B88, handed to the hook";
    });
  }
}

TEST_F(BiosResetTest, TheStringWriterStoresEachCharacterButNotTheTerminator) {
  // The last literal is in two parts because "\xE9A" would read the A as another hex digit of the
  // escape.
  for (const char *text : {"", "A", "four", "\xE9" "A"}) { // a byte 0x80-0xFF goes out as it is
    SCOPED_TRACE(text);
    std::memcpy(memory_get_ram_ptr() + 0x2000, text, std::strlen(text) + 1);
    in_all_modes([&](RunMode) {
      call(0xBFC08338u, {0x80002000u});
      EXPECT_EQ(debug_port_text(), text);
      // The terminator is read before the loop ends, so "four" at 0x80002000 leaves 0x80002005.
      EXPECT_EQ(cpu.gpr[4], 0x80002000u + (u32)std::strlen(text) + 1) << "a0 one past the terminator";
      EXPECT_EQ(cpu.gpr[2], 0u);
    });
  }
  call(0xBFC08360u, {0x1241u});
  // Only the low byte of 0x1241 goes out. The 0x1F800000 left in v0 is the upper half of the
  // port's address.
  EXPECT_EQ(stores().back(), (Access{1, 0x1F802080u, 0x41u, 0xBFC08364u}));
  EXPECT_EQ(cpu.gpr[2], 0x1F800000u);
}

TEST_F(BiosResetTest, TheExitRoutineRunsRegisteredCallsInOrderThenHalts) {
  struct Case {
    const char *name;
    u32 count;
    const char *order;
  };
  for (Case c : {Case{"none", 0, ""}, Case{"three", 3, "abc"}, Case{"one registers another", 1, "ad"}}) {
    SCOPED_TRACE(c.name);
    // The count at 0xB154 follows two tables of words, arguments from 0xB054 and routines from
    // 0xB0D4, each with room for 32 entries.
    put_ram_word(0xB154u, c.count);
    // Four entries are filled whatever the count, so a loop that runs too far adds a letter to the
    // order.
    for (u32 i = 0; i < 4; ++i) {
      put_ram_word(0xB0D4u + 4 * i, 0x80120000u + 0x100u * i);
      put_ram_word(0xB054u + 4 * i, 0xA0u + i);
      named_stub(0x80120000u + 0x100u * i, (char)('a' + i));
    }
    if (std::string(c.name) == "one registers another") {
      // The first call registers index 1 as the routine 'd'.
      stub(0x80120000u, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &) {
        order_ += 'a';
        // Replaces 'b' at index 1 while the routine is walking the table.
        m.write_word(0xB0D8u, 0x80120300u);
        // Raises the count from 1 to 2 during the first call. The expected "ad" holds only if the
        // exit routine reads the count again after a call instead of keeping it in a register.
        m.write_byte(0xB154u, 2);
      });
    }
    stop_at(0xBFC09108u);
    in_all_modes([&](RunMode) {
      order_.clear();
      cpu.gpr[4] = 5;
      enter(0xBFC00084u);
      EXPECT_EQ(stopped_at(), 0x1FC09108u);
      EXPECT_EQ(order_, c.order);
      EXPECT_EQ(stop_regs().gpr[4], 0x5u) << "the halt gets the status";
      EXPECT_EQ(stop_regs().gpr[31], 0xBFC000FCu);
    });
    if (c.count == 3) {
      // Each routine gets the argument with its own index: 0xA0, 0xA1 and 0xA2.
      for (u32 i = 0; i < 3; ++i) EXPECT_EQ(stub_calls(0x80120000u + 0x100u * i)[0].gpr[4], 0xA0u + i);
    }
  }
}

TEST_F(BiosResetTest, TheFinalHaltSpinsWhereItsStatusLeads) {
  struct Case {
    u32 status, stop, ra;
  };
  stop_at(0xBFC09124u);
  stop_at(0xBFC08390u);
  // ra tells the two paths apart. A MIPS call leaves its own address plus 8, so 0xBFC0911C comes
  // from a call at 0xBFC09114 and 0xBFC09124 from the one at 0xBFC0911C, which has returned by the
  // time of the stop.
  for (Case c : {Case{0, 0x1FC09124u, 0xBFC09124u}, Case{1, 0x1FC08390u, 0xBFC0911Cu}}) {
    SCOPED_TRACE(c.status);
    in_all_modes([&](RunMode) {
      cpu.gpr[4] = c.status;
      enter(0xBFC09108u);
      EXPECT_EQ(stopped_at(), c.stop);
      EXPECT_EQ(stop_regs().gpr[31], c.ra);
    });
  }
}

TEST_F(BiosResetTest, AnEndlessLoopRunsTwoInstructionsATurnAndLeavesOnlyOnTheTestSwitch) {
  for (u32 loop : {0xBFC08390u, 0xBFC09124u, 0xBFC00394u}) {
    // Makes the loops give up after five turns; without it the calls below would not return.
    g_xl_spin_turns = 5;
    const u64 mark = psx_get_cycle_count();
    // Two of the loops lie inside larger functions, so pc has to name the loop as the place to go
    // on from.
    cpu.pc = loop;
    (loop == 0xBFC08390u ? ReduZERE_func_1FC08390 : loop == 0xBFC09124u ? ReduZERE_func_1FC09108
                                                                         : ReduZERE_func_1FC001AC)(&cpu);
    EXPECT_EQ(cpu.pc, loop);
    EXPECT_GE(since(mark), 5u * 2) << "two instructions a turn";
  }
  // The switch is global and would otherwise stay set for later tests.
  g_xl_spin_turns = 0;
}

// dispatch_stub_row takes nothing but the CPU, so the address reaches it through this variable.
u32 s_stub_address;
void dispatch_stub_row(CPUState *cpu) { psx_dispatch(cpu, s_stub_address); }

TEST_F(BiosResetTest, RowsWithoutCodeHandTheirRomAddressToTheMissHandler) {
  // Gives RAM the same four words as the ROM body at 0x46A0, so the kernel row counts as unchanged
  // and is allowed to run.
  for (u32 a = 0x46A0u; a < 0x46B0u; a += 4) put_ram_word(a, rom_word(kKernelRom + a - 0x500u));
  // Three names of one row: cached RAM, uncached RAM and its ROM source, 0xBFC1E4D4 + 0x41A0 =
  // 0xBFC22674. All must be reported under the ROM address.
  for (u32 a : {0x800046A0u, 0xA00046A0u, 0xBFC22674u}) {
    s_stub_address = a;
    const core_test::Halt h = core_test::run_to_halt(dispatch_stub_row, &cpu);
    EXPECT_NE(h.err.find("addr=0xBFC22674 phys=0x000046A0"), std::string::npos) << std::hex << a << h.err;
  }
}

TEST_F(BiosResetTest, ThePointerClearStoresThroughTheKernelWordAndChecksItsAlignment) {
  put_ram_word(0x4B88u, 0x80001000u);
  put_ram_word(0x1000u, 0x77u);
  in_all_modes([&](RunMode) {
    call(0xBFC0019Cu);
    EXPECT_EQ(word(0x1000u), 0u);
  });
  // Two bytes off a word boundary; a MIPS word store needs an address divisible by 4.
  put_ram_word(0x4B88u, 0x80001002u);
  const core_test::Halt h =
      core_test::run_to_halt([](CPUState *c) { psx_dispatch_call(c, 0xBFC0019Cu, psx_test::kSentinelRa); }, &cpu);
  EXPECT_NE(h.exit_code, -1) << "a misaligned pointer halts" << h.err;
  // The report may land in the error output or the crash file, so both are searched. It must name
  // the pointer and the PC of the store itself, not the routine's entry.
  EXPECT_NE((h.err + h.crash_file).find("addr=0x80001002 PC=0xBFC001A8"), std::string::npos) << h.err;
}

} // namespace
