/*
 * Sets up the machine the start-up tests run on: a ROM image, two guest listings and host fakes
 * for the routines and kernel table calls the start-up makes. Most fakes report through note(),
 * which first adds the POST and interrupt register stores made since the previous entry, so one
 * log holds calls and hardware writes in order. Where later guest code needs a result, the fake
 * also changes guest memory or sets v0. boot() prepares stale memory, then runs the boot entry in
 * each mode and calls the test's check. The protected fields that steer the fakes must be set
 * before boot().
 */
#include "tests/translated/bios/startup/startup_fixture.h"

#include "translated/bios/startup/guest_bios_startup.h"

#include "core/bus/bus.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace startup_test {

using psx_test::StubCall;

namespace {

// Register masks for stub(), with bit n standing for gpr[n].
constexpr u32 kV0 = 1u << 2;
constexpr u32 kTextClobber = 1u << 2 | 1u << 4 | 1u << 5; // v0, a0, a1: all the text copy and append use
constexpr u32 kFlushClobber = 0x3Fu << 8;                  // t0-t5

// The ROM the start-up reads: the shipped layout with a version text of
// eight characters and a shell image whose every word differs.
psx_test::RomImageBuilder startup_rom() {
  psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::shipped();
  // Multiplying by an odd number is one-to-one modulo 2^32, so different addresses give different
  // words. The range is 0x13D44 bytes long, the size the hand-off copies.
  for (u32 a = 0xBFC0A500u; a < 0xBFC1E244u; a += 4) rom.word(a, a * 0x9E3779B1u);
  u32 w[2];
  std::memcpy(w, kVersionBytes, 8);
  rom.words(0xBFC09C14u, {w[0], w[1]});
  return rom;
}

// True for 32 and for 9 to 13. The unsigned subtraction turns anything below 9 into a huge number:
// 13 gives 4 and passes, 8 wraps and fails, and so does a negative character such as -23 for byte
// 0xE9.
bool blank(s32 c) { return c == 32 || (u32)(c - 9) < 5u; }

} // namespace

psx_test::RomImageBuilder StartupTest::s_rom = startup_rom();

u8 *StartupTest::host(u32 address) {
  // Dropping the segment bits makes 0x80030000 and 0xA0030000 the same byte. Below the ROM the
  // subtraction wraps, so one comparison tests both ends: 0xBFC0A500 becomes ROM offset 0xA500.
  // Any other address is folded into RAM, hardware registers included.
  const u32 phys = address & 0x1FFFFFFFu;
  if (phys - 0x1FC00000u < PSX_BIOS_ROM_SIZE) return memory_get_bios_rom_ptr() + (phys - 0x1FC00000u);
  return memory_get_ram_ptr() + (phys & (PSX_RAM_SIZE - 1));
}

std::string StartupTest::text_at(u32 address, u32 limit) {
  std::string s;
  for (u32 i = 0; i < limit && *host(address + i); ++i) s += (char)*host(address + i);
  return s;
}

std::string StartupTest::hex(u32 v) {
  char s[12];
  std::snprintf(s, sizeof s, "%x", v);
  return s;
}

void StartupTest::note(const std::string &what) {
  // Catches up with the recorded stores before adding the new entry: a store of 1 to the POST port
  // followed by the sound fake gives "post 1", "spu". An empty text only catches up.
  for (; seen_stores_ < stores().size(); ++seen_stores_) {
    const psx_test::Access &a = stores()[seen_stores_];
    if (a.address == 0xBF802041u) log_.push_back("post " + std::to_string(a.value));
    if (a.address == 0xBF801074u) log_.push_back("I_MASK " + hex(a.value));
    if (a.address == 0xBF801070u) log_.push_back("I_STAT " + hex(a.value));
  }
  if (!what.empty()) log_.push_back(what);
}

void StartupTest::clear_log() {
  log_.clear();
  // The harness's store list starts again with each mode, so the position in it must go back to 0
  // along with the log.
  seen_stores_ = 0;
}

void StartupTest::SetUp() {
  GuestHarness::SetUp();
  activate(s_rom.install());
  load_listing(PSX_LISTING("startup_sequence.s"), 0xBFC06C7Cu);
  load_listing(PSX_LISTING("startup_entry.s"), 0xBFC07390u);
  record_stores();
  install_fakes();
  stop_at(kFatal);
}

void StartupTest::stale_machine() {
  cpu.gpr[29] = kEntrySp;
  // Bits 0 and 10 are set so that the sequence has something to clear: 0x40000C05 becomes the
  // 0x40000804 the tests expect.
  cpu.cop0[12] = 0x40000C05u;
  put_ram_word(0x4C68u, 0x00C0FFEEu);
  put_ram_word(0x180u, 0x41414141u); // the argument text of an earlier boot
  put_ram_word(0x200u, 0x0BADF00Du); // behind the argument text
  // Covers the configuration text's buffer and goes on past it through the executable's
  // information block at 0x8D98, so a write that is too long or missing shows.
  std::memset(host(0x8598u), 'Z', 0x1100);
  std::memset(host(0xADD8u), 0xEE, 0x80);
  put_ram_word(0xAE58u, 0xC0DEC0DEu); // behind the executable path
  for (u32 a = 0xAE88u; a < 0xAE94u; a += 4) put_ram_word(a, 0xDDDDDDDDu);
  // Three markers around the RAM clear: 0xFFFC lies just below it and must survive, while 0x10000
  // and the word under the sequence's stack pointer are its first and last words and must become
  // 0.
  put_ram_word(0xFFFCu, 0x5AFE5AFEu);
  put_ram_word(0x10000u, 0x12345678u);
  put_ram_word((kSequenceSp & 0x1FFFFFu) - 4, 0x87654321u);
  std::memset(host(kSequenceSp), 0xAA, 0x70);
}

void StartupTest::install_fakes() {
  auto named = [this](u32 address, const char *name, u32 clobber = psx_test::kCallerSaved) {
    stub(address, 0, clobber, [this, name](CPUState &, const StubCall &) { note(name); });
  };
  stub(0xBFC069F4u, 0, kV0, [this](CPUState &c, const StubCall &) {
    // Keeps the status register of the first call only; 0 means not yet taken, and boot() resets
    // it for each mode.
    if (!first_sr_) first_sr_ = c.cop0[12];
    note("spu");
  });
  named(0xBFC05E10u, "kernel image");
  named(0xBFC05E54u, "a0 table");
  named(0xBFC05B24u, "stubs");
  named(0xBFC06A38u, "lists");
  named(0xBFC02FB8u, "cd init");
  named(0xBFC02E70u, "cd events");
  named(0xBFC057F0u, "flush", kFlushClobber);
  named(kShell, "shell");
  stub(kStart, 0, psx_test::kCallerSaved, [this](CPUState &, const StubCall &s) {
    note("start " + hex(s.gpr[4]) + " " + hex(s.gpr[5]) + " " + hex(s.gpr[6]));
  });
  stub(0xBFC05578u, 0, psx_test::kCallerSaved,
       [this](CPUState &, const StubCall &s) { note("events " + hex(s.gpr[4])); });
  stub(0xBFC06728u, 0, psx_test::kCallerSaved,
       [this](CPUState &, const StubCall &s) { note("threads " + hex(s.gpr[4]) + " " + hex(s.gpr[5])); });
  stub(0xBFC04F64u, 0, psx_test::kCallerSaved, [this](CPUState &, const StubCall &s) {
    // The executable's formats with the values they print: entry, text
    // address and size; entry and stack; the stack.
    const u32 values = s.gpr[4] == bios_rom_exec_format         ? 3
                       : s.gpr[4] == bios_rom_exec_stack_format ? 2
                       : s.gpr[4] == bios_rom_stack_format      ? 1
                                                                : 0;
    std::string line = "print " + hex(s.gpr[4]);
    for (u32 i = 0; i < values; ++i) line += " " + hex(s.gpr[5 + i]);
    note(line);
    // Copied during the call because the text lies in the sequence's stack frame. 65 bytes are the
    // 8 from ROM plus the 57 (0x39) filled with zeros.
    if (s.gpr[4] == 0xBFC09AA4u) version_line_.assign(host(s.gpr[5]), host(s.gpr[5]) + 65);
  });
  // The byte copy and fill and the fast fill return their destination.
  stub(0xBFC085D8u, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
    note("copy " + hex(s.gpr[4]) + " " + hex(s.gpr[5]) + " " + hex(s.gpr[6]));
    for (u32 i = 0; i < s.gpr[6]; ++i) *host(s.gpr[4] + i) = *host(s.gpr[5] + i);
    c.gpr[2] = s.gpr[4];
  });
  stub(0xBFC086C4u, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
    note("fill " + hex(s.gpr[4]) + " " + hex(s.gpr[5]) + " " + hex(s.gpr[6]));
    for (u32 i = 0; i < s.gpr[6]; ++i) *host(s.gpr[4] + i) = (u8)s.gpr[5];
    c.gpr[2] = s.gpr[4];
  });
  stub(0x540u, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
    note("fast fill " + hex(s.gpr[4]) + " " + hex(s.gpr[5]) + " " + hex(s.gpr[6]));
    // The bound matters because host() wraps: a fill running past the end of RAM would otherwise
    // go on at address 0.
    for (u32 i = 0; i < s.gpr[6] && ((s.gpr[4] + i) & 0x1FFFFFFFu) < PSX_RAM_SIZE; ++i)
      *host(s.gpr[4] + i) = (u8)s.gpr[5];
    c.gpr[2] = s.gpr[4];
  });
  stub(0xBFC06A8Cu, 0, kTextClobber, [this](CPUState &, const StubCall &s) {
    const std::string t = text_at(s.gpr[5]);
    note("text copy " + hex(s.gpr[4]) + " " + t);
    std::memcpy(host(s.gpr[4]), t.c_str(), t.size() + 1);
  });
  stub(0xBFC06AA8u, 0, kTextClobber, [this](CPUState &, const StubCall &s) {
    const std::string t = text_at(s.gpr[5]);
    note("append " + hex(s.gpr[4]) + " " + t);
    std::memcpy(host(s.gpr[4]) + text_at(s.gpr[4]).size(), t.c_str(), t.size() + 1);
  });
  stub(0xBFC066B0u, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &) {
    note("checkpoint");
    // The current call is already counted, so {{3, 1}} makes the third checkpoint return 1 and the
    // others 0.
    auto a = checkpoint_answers_.find((u32)stub_calls(0xBFC066B0u).size());
    if (a != checkpoint_answers_.end()) c.gpr[2] = a->second;
  });
  stub(0xBFC063E4u, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
    note("load " + hex(s.gpr[4]) + " " + hex(s.gpr[5]));
    // Entry, gp, text address and size, then words the sequence must set.
    const u32 info[10] = {0x80012340u, 0x80090000u, 0x80011000u, 0x5000u, 0, 0, 0, 0, 0xEEEE0020u, 0xEEEE0024u};
    // The last two words land at 0x8DB8 and 0x8DBC, where the sequence must replace them with the
    // stack base and size. A failed load writes nothing.
    if (load_result_) std::memcpy(host(s.gpr[5]), info, sizeof info);
    c.gpr[2] = load_result_;
  });
  // The value parser: a line that starts with the keyword, blanks, "=",
  // blanks, hexadecimal digits.
  stub(0xBFC06AE4u, 0, psx_test::kCallerSaved, [this](CPUState &, const StubCall &s) {
    const std::string key = text_at(s.gpr[5], 16);
    note("parse " + key);
    const char *t = (const char *)host(0x8598u);
    const size_t n = strnlen(t, 0x801);
    for (size_t p = 0; p < n;) {
      // The keyword counts only at the start of a line, so BOOT in "TCB=4 BOOT=x" is not found.
      // "EVENT = 20" stores 0x20. Without the keyword, or without "=" after it, the destination
      // keeps its value; with "=" but no digits it gets 0.
      if (std::strncmp(t + p, key.c_str(), key.size()) == 0) {
        size_t q = p + key.size();
        while (q < n && blank(t[q])) ++q;
        if (q >= n || t[q] != '=') return;
        for (++q; q < n && blank(t[q]); ++q) {
        }
        u32 v = 0;
        for (; q < n && psx_hex_digit(t[q]) >= 0; ++q) v = v << 4 | (u32)psx_hex_digit(t[q]);
        std::memcpy(host(s.gpr[4]), &v, 4);
        return;
      }
      while (p < n && t[p] != '\n' && t[p] != '\r') ++p;
      // Steps over one line-end character. CR LF thus leaves an empty line, which matches no
      // keyword.
      ++p;
    }
  });
  stub(0xBFC069B8u, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
    for (u32 i = 0; i < s.gpr[6]; ++i) {
      const s8 x = (s8)*host(s.gpr[4] + i), y = (s8)*host(s.gpr[5] + i);
      // Bytes compare as signed, so 0xE9 (-23) sorts below any letter. Equal texts end at their
      // terminator with 0, as does a count that runs out.
      if (x != y || x == 0) {
        c.gpr[2] = (u32)(x - y);
        return;
      }
    }
    c.gpr[2] = 0;
  });
  stub(0xBFC0699Cu, 0, psx_test::kCallerSaved,
       [](CPUState &c, const StubCall &s) { c.gpr[2] = blank((s32)s.gpr[4]) ? 1 : 0; });

  // The C0 calls the sequence makes without arguments, and those with a0.
  for (auto [fn, name] : {std::pair{0x1Cu, "C0 1Ch"}, std::pair{0x07u, "C0 07h"}})
    kernel_call(0xC0, fn, 0, psx_test::kCallerSaved, [this, name](CPUState &, const StubCall &) { note(name); });
  for (auto [fn, name] : {std::pair{0x12u, "C0 12h "}, std::pair{0x01u, "C0 01h "}, std::pair{0x0Cu, "C0 0Ch "},
                          std::pair{0x00u, "C0 00h "}})
    kernel_call(0xC0, fn, 0, psx_test::kCallerSaved,
                [this, name](CPUState &, const StubCall &s) { note(name + hex(s.gpr[4])); });
  kernel_call(0xC0, 0x08, 0, psx_test::kCallerSaved,
              [this](CPUState &, const StubCall &s) { note("heap " + hex(s.gpr[4]) + " " + hex(s.gpr[5])); });
  kernel_call(0xB0, 0x18, 0, psx_test::kCallerSaved, [this](CPUState &, const StubCall &) { note("B0 18h"); });
  kernel_call(0xB0, 0x32, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
    note("open " + text_at(s.gpr[4]) + " " + hex(s.gpr[5]));
    c.gpr[2] = cfg_file_ ? 3u : 0xFFFFFFFFu;
  });
  kernel_call(0xB0, 0x34, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
    note("read " + hex(s.gpr[4]) + " " + hex(s.gpr[5]) + " " + hex(s.gpr[6]));
    // Needs a file, which holds because the open fake returned 3 only for one. The copy never
    // exceeds the requested size, while the reported count can be set apart from it, to -1 for a
    // failed read or 0x1000 for one above the buffer.
    const size_t n = std::min<size_t>(cfg_file_->size(), s.gpr[6]);
    std::memcpy(host(s.gpr[5]), cfg_file_->data(), n);
    c.gpr[2] = read_count_ ? (u32)*read_count_ : (u32)n;
  });
  kernel_call(0xB0, 0x36, 0, psx_test::kCallerSaved,
              [this](CPUState &, const StubCall &s) { note("close " + hex(s.gpr[4])); });
}

void StartupTest::boot(const std::function<void()> &check) {
  stale_machine();
  // Without this stop the start fake logs its arguments and returns, and the run goes on to the
  // fatal error.
  if (!program_returns_) stop_at(kStart);
  in_all_modes([&](psx_test::RunMode mode) {
    SCOPED_TRACE(psx_test::run_mode_name(mode));
    clear_log();
    version_line_.clear();
    first_sr_ = 0;
    enter(0xBFC07390u);
    // Picks up register stores made after the last fake, before the check reads the log.
    note("");
    check();
  });
}

} // namespace startup_test
