// The container: the header check and its reasons, which sections are
// compressed in which mode, what the reader accepts, and whole-machine round
// trips in file, buffer and raw mode.
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

#include "build/codegen_hash.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/irq/irq.h"
#include "savestate/container/container.h"
#include "tests/savestate/machine_fixture.h"

namespace savestate_test {
namespace {

using ::testing::HasSubstr;

// The container arrives in a C-allocated buffer that the caller owns, so it is copied into a
// string and freed here, which leaves tests nothing to release.
std::string save(const CPUState &cpu, bool raw) {
  u8 *data = nullptr;
  size_t n = 0;
  const int ok = raw ? boot_state_save_buffer_raw(&cpu, kBios, kEntry, &data, &n)
                     : boot_state_save_buffer(&cpu, kBios, kEntry, &data, &n);
  EXPECT_EQ(ok, 1);
  std::string out(reinterpret_cast<const char *>(data), n);
  free(data);
  return out;
}

int load(const std::string &bytes, CPUState *cpu) {
  return boot_state_load_buffer(bytes.data(), bytes.size(), kBios, kEntry, cpu);
}

// Builds only the header, as nine little-endian words: magic, version 5, BIOS, entry, codegen
// hash, ABI tag 21, codegen version 10, section count 16 and a reserved 0. Callers vary just the
// magic and the entry; the other words match what the check wants.
std::string header_with(u32 magic, u32 entry) {
  u8 h[BOOT_STATE_HEADER_BYTES] = {};
  const u32 words[9] = {magic, 5, kBios, entry, PSX_CODEGEN_HASH, 21, 10, 16, 0};
  for (int i = 0; i < 9; ++i) psx_le_put32(h + 4 * i, words[i]);
  return std::string(reinterpret_cast<const char *>(h), sizeof h);
}

// The length is passed apart from the string so that a test can present a prefix of a larger
// buffer; it must not exceed the string's size. An accepted container leaves an empty reason, so
// "" together with result 1 means it passed.
std::string check(const std::string &bytes, size_t len, int *result) {
  char why[256];
  *result = boot_state_check_buffer(bytes.data(), len, kBios, kEntry, why, sizeof why);
  return why;
}

using ContainerCheck = MachineTest;

TEST_F(ContainerCheck, SizeLimitsAndReasonsInOrder) {
  int ok = -1;
  // Nine header words take 36 bytes, so 35 is the longest input that is still too short for a
  // header.
  EXPECT_EQ(check(std::string(35, '\0'), 35, &ok), "missing_or_truncated");
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(boot_state_check_buffer(nullptr, 100, kBios, kEntry, nullptr, 0), 0);

  // Only the length matters for the size test: the header is a good one, and
  // its one section fills the container.
  std::string big = header_with(BOOT_STATE_MAGIC, kEntry);
  // The string is one byte over the limit and filled with zeros, so the two calls below differ
  // only in the length they pass.
  big.resize(BOOT_STATE_MAX_BYTES + 1);
  u8 *head = reinterpret_cast<u8 *>(big.data());
  // Offset 28 is header word 7, the section count, lowered from 16 to the single section described
  // next.
  psx_le_put32(head + 28, 1);
  // A section head is 16 bytes with its size at offset 8. Header, head and this payload therefore
  // add up to exactly BOOT_STATE_MAX_BYTES. The section's id stays 0, which this check lets pass
  // although a load refuses it.
  psx_le_put32(head + BOOT_STATE_HEADER_BYTES + 8, BOOT_STATE_MAX_BYTES - BOOT_STATE_HEADER_BYTES - 16);
  EXPECT_EQ(check(big, BOOT_STATE_MAX_BYTES, &ok), "");
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(check(big, BOOT_STATE_MAX_BYTES + 1, &ok), "too_large");
  EXPECT_EQ(ok, 0);

  // Two fields are wrong at once, to show that the reasons are joined by a comma in header order
  // instead of stopping at the first.
  const std::string bad = header_with(0x11223344u, 0x80020000u);
  EXPECT_EQ(check(bad, bad.size(), &ok), "magic=11223344(want 50535842),entry=80020000(want 80010000)");
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(boot_state_check_buffer(bad.data(), bad.size(), kBios, kEntry, nullptr, 0), 0)
      << "the result does not depend on the reason buffer";
  // Twenty bytes hold 19 characters and the terminator, and "magic=11223344(want" is exactly 19
  // long.
  char small[20];
  boot_state_check_buffer(bad.data(), bad.size(), kBios, kEntry, small, sizeof small);
  EXPECT_STREQ(small, "magic=11223344(want") << "text that does not fit is cut";

  const std::string err = stderr_of([&] { EXPECT_EQ(load(bad, &cpu), 0); });
  EXPECT_EQ(err, "boot_state: reject \xE2\x80\x94 magic=11223344(want 50535842),entry=80020000(want 80010000)\n");
}

TEST_F(ContainerCheck, EveryHeaderFieldIsComparedAgainstThisBuild) {
  const std::string good = save(cpu, false);
  // The codegen hash changes from build to build, so its reason can't be a fixed text; a null
  // reason means that only the field's name is looked for.
  struct Case {
    int word;
    u32 value;
    const char *reason;
  } cases[] = {
      {1, 4, "version=4(want 5..6)"},          {2, 7, "bios=00000007(want 1234ABCD)"},
      {5, 20, "abi_tag=20(want 21)"},          {6, 9, "codegen_ver=9(want 10)"},
      {4, PSX_CODEGEN_HASH ^ 1u, nullptr},
  };
  for (const Case &c : cases) {
    // Each case edits a fresh copy, so exactly one field is wrong. Serialising computes the
    // closing checksum again, which keeps the edited word the only thing to object to.
    Container k = parse(good);
    set_header_word(k, c.word, c.value);
    int ok = -1;
    const std::string why = check(serialise(k), serialise(k).size(), &ok);
    EXPECT_EQ(ok, 0) << c.word;
    EXPECT_THAT(why, HasSubstr(c.reason ? c.reason : "codegen_hash="));
  }
  Container k = parse(good);
  set_header_word(k, 8, 0xFFFFFFFFu);
  int ok = -1;
  EXPECT_EQ(check(serialise(k), serialise(k).size(), &ok), "") << "reserved takes no part";
  EXPECT_EQ(ok, 1);
}

using ContainerSections = MachineTest;

TEST_F(ContainerSections, SmallAndCountingSectionsAreNeverCompressedAndRawOnesNever) {
  // Section 14 comes last in the file, after 15 and 16, so a position in the list is not always
  // the id less one.
  const std::vector<u32> file_order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 14};
  for (bool raw : {false, true}) {
    SCOPED_TRACE(raw ? "raw" : "compressed");
    const Container c = parse(save(cpu, raw));
    std::vector<u32> ids;
    for (const Section &s : c.sections) {
      ids.push_back(s.id);
      // Flags 0 means the payload is stored as it is and 1 means it is a zlib stream. These five
      // ids stay uncompressed even in a compressed container.
      const bool stored_as_is = raw || s.id == 4 || s.id == 5 || s.id == 6 || s.id == 12 || s.id == 14;
      EXPECT_EQ(s.flags, stored_as_is ? 0u : 1u) << "section " << s.id;
    }
    EXPECT_EQ(ids, file_order);
    EXPECT_TRUE(c.trailing.empty());
    EXPECT_EQ(c.checked, !raw) << "a compressed container ends with its check";
  }
}

TEST_F(ContainerSections, WhatTheReaderAccepts) {
  const Container good = parse(save(cpu, false));
  auto without = [&](u32 id) {
    Container c = good;
    std::erase_if(c.sections, [&](const Section &s) { return s.id == id; });
    // The header's count has to drop along with the section; otherwise the reader would expect one
    // more section than there is, and the missing id would not be the only defect.
    set_header_word(c, 7, (u32)c.sections.size());
    return c;
  };
  {
    CPUState into = cpu;
    EXPECT_EQ(load(serialise(without(16)), &into), 1) << "the icache section may be absent";
  }
  for (u32 id = 1; id <= 15; ++id) {
    // Every load gets its own copy of the CPU, so nothing a refused load may write reaches the
    // next case.
    CPUState into = cpu;
    const std::string err = stderr_of([&] { EXPECT_EQ(load(serialise(without(id)), &into), 0) << id; });
    EXPECT_THAT(err, HasSubstr("missing section(s) " + std::to_string(id)));
  }
  // Each edit damages one thing in a copy of the good container. The indices are positions in file
  // order: sections[2] is id 3, while sections[15] is id 14.
  struct Broken {
    const char *what;
    std::function<void(Container &)> edit;
    const char *reason;
  } cases[] = {
      {"flags 2", [](Container &c) { c.sections[2].flags = 2; }, "flags 2 (want 0 or 1)"},
      {"id 0", [](Container &c) { c.sections[0].id = 0; }, "section id 0 (want 1..16)"},
      {"id 17", [](Container &c) { c.sections[15].id = 17; }, "section id 17 (want 1..16)"},
      {"inflated size unlike the recorded one",
       [](Container &c) { psx_le_put32(reinterpret_cast<u8 *>(c.sections[2].stored.data()), 1000); },
       "inflates to 1000 bytes (want 1024)"},
      {"a stream that inflates short",
       [](Container &c) {
         Section &s = c.sections[0];
         // The first four bytes, the recorded inflated size, are kept and the total length is
         // unchanged. The reader thus gets past the size checks, and the failure falls on the
         // stream itself, whose first byte is no valid zlib header.
         s.stored = s.stored.substr(0, 4) + std::string(s.stored.size() - 4, '\x01');
       },
       "zlib stream does not inflate"},
      {"section_count 0", [](Container &c) { set_header_word(c, 7, 0); }, "section_count=0"},
      {"a CPU section one word short", [](Container &c) { c.sections[0] = raw_section(1, std::string(520, 0)); },
       "520 bytes (want 524)"},
  };
  for (const Broken &b : cases) {
    Container c = good;
    b.edit(c);
    CPUState into = cpu;
    const std::string err = stderr_of([&] { EXPECT_EQ(load(serialise(c), &into), 0) << b.what; });
    EXPECT_THAT(err, HasSubstr(b.reason)) << b.what;
    EXPECT_THAT(err, HasSubstr("boot_state: reject")) << b.what;
  }
  // The trailing bytes go between the last section and the closing check, and serialise covers
  // them with the checksum. The reader goes by the section count and ignores them.
  Container extra = good;
  extra.trailing = "bytes after the last counted section";
  CPUState into = cpu;
  EXPECT_EQ(load(serialise(extra), &into), 1);
}

TEST_F(ContainerSections, AnEightByteInterruptSectionStartsTheVblankClockAfresh) {
  interrupts_set_cycles_since_vblank(5000);
  Container c = parse(save(cpu, false));
  // Section 4 is never compressed, so its stored bytes can be cut directly. The first eight are
  // kept, and what follows, including the vblank clock, is gone.
  for (Section &s : c.sections)
    if (s.id == 4) s = raw_section(4, s.stored.substr(0, 8));
  // The live clock is set to a third value, so a 0 afterwards can come neither from the saved 5000
  // nor from a load that left the clock alone.
  interrupts_set_cycles_since_vblank(777);
  CPUState into = cpu;
  ASSERT_EQ(load(serialise(c), &into), 1);
  EXPECT_EQ(interrupts_get_cycles_since_vblank(), 0u);
}

using ContainerRoundTrip = MachineTest;

TEST_F(ContainerRoundTrip, EveryModeBringsBackEveryDigest) {
  const Digests before = all_digests(cpu);
  const std::string path = (dir / "state.pst").string();
  struct Mode {
    const char *name;
    std::function<std::string()> save;
  } modes[] = {
      {"file",
       [&] {
         EXPECT_EQ(boot_state_save(&cpu, kBios, kEntry, path.c_str()), 1);
         return psx_test::read_file(path);
       }},
      {"buffer", [&] { return save(cpu, false); }},
      {"raw", [&] { return save(cpu, true); }},
  };
  for (const Mode &m : modes) {
    SCOPED_TRACE(m.name);
    const std::string bytes = m.save();
    EXPECT_EQ(all_digests(cpu), before) << "saving changes nothing";
    for (const Section &s : parse(bytes).sections)
      if (s.flags == 1) payload(s); // zlib's own uncompress reads it
    // Position 1 holds section 2, main RAM, which must come out byte for byte whether it was
    // compressed or not.
    EXPECT_EQ(payload(parse(bytes).sections[1]), ram());

    scramble(&cpu);
    // Without this guard, a load that restored nothing could still pass the comparison below.
    ASSERT_NE(all_digests(cpu), before);
    // The file mode loads from the path its own save has just written; the other two load the
    // bytes held in memory.
    if (std::string(m.name) == "file")
      ASSERT_EQ(boot_state_load(path.c_str(), kBios, kEntry, &cpu), 1);
    else
      ASSERT_EQ(load(bytes, &cpu), 1);
    EXPECT_EQ(all_digests(cpu), before);
  }
}

TEST_F(ContainerRoundTrip, TheCaptureWritesOnceWhenArmed) {
  const std::string path = (dir / "boot.pst").string();
  boot_state_run_capture(&cpu);
  EXPECT_FALSE(std::filesystem::exists(path)) << "not armed: nothing";
  boot_state_set_capture(path.c_str(), kBios, kEntry);
  boot_state_run_capture(&cpu);
  const std::string first = psx_test::read_file(path);
  int ok = -1;
  check(first, first.size(), &ok);
  EXPECT_EQ(ok, 1);
  // With the file removed, a second write would show as the file coming back.
  std::filesystem::remove(path);
  boot_state_run_capture(&cpu);
  EXPECT_FALSE(std::filesystem::exists(path)) << "the capture disarms itself";
}

} // namespace
} // namespace savestate_test
