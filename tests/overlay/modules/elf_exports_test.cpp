// The ELF export walk over the fixture modules and over broken copies.
#include <gtest/gtest.h>

#include "tests/overlay/overlay_fixture.h"

#include <elf.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

namespace {

// Callback for the export walk; ctx must point at a std::set<std::string>. Names without the func_
// prefix are dropped here, because the walk hands over the module's other exports as well, and a
// name reported twice is kept once.
void collect(void *ctx, const char *name) {
  if (strncmp(name, "func_", 5) == 0) static_cast<std::set<std::string> *>(ctx)->insert(name);
}

TEST(OverlayElfExports, ListsTheModuleFunctions) {
  struct Case {
    const char *module;
    std::set<std::string> funcs;
  };
  const Case cases[] = {
      {OVL_FIXTURE_GOOD, {"func_80012000", "func_80012100"}},
      {OVL_FIXTURE_ONE, {"func_80012000"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.module);
    std::set<std::string> funcs;
    // The result counts more than the func_ names: even the module with a single function must
    // give above 2. A null reason buffer of size 0 is accepted when the caller wants no text.
    EXPECT_GT(psx_overlay_posix_library_entry(c.module, collect, &funcs, nullptr, 0), 2);
    EXPECT_EQ(funcs, c.funcs);
  }
}

// Lets a case edit an ELF structure in place. The offset is not checked, so a whole T must fit
// behind it, and the reference is dead once the string is resized.
template <typename T> T &at(std::string &file, size_t offset) { return *reinterpret_cast<T *>(&file[offset]); }

// Offset of the section header of the given type.
size_t section_of(std::string &file, u32 type) {
  const auto &eh = at<Elf64_Ehdr>(file, 0);
  for (u32 i = 0; i < eh.e_shnum; ++i) {
    const size_t off = eh.e_shoff + (size_t)i * sizeof(Elf64_Shdr);
    if (at<Elf64_Shdr>(file, off).sh_type == type) return off;
  }
  // Offset 0 holds the ELF header, never a section header, so it can stand for "not found".
  return 0;
}

TEST(OverlayElfExports, BrokenFilesAreRefusedWithoutReadingPastTheEnd) {
  const std::string good = psx_test::read_file(OVL_FIXTURE_GOOD);
  // The cases below write to header fields without a size check, so the fixture must hold at least
  // a whole header.
  ASSERT_GT(good.size(), sizeof(Elf64_Ehdr));
  struct Case {
    const char *what;
    std::function<void(std::string &)> spoil;
  };
  // Each case damages one thing in a good copy. The huge offset is aimed at wrap-around: ~0ull -
  // 16 is 2^64 - 17, and adding one 64-byte section header gives 47, which looks as if it lay
  // inside the file.
  const Case cases[] = {
      {"empty", [](std::string &f) { f.clear(); }},
      {"cut header", [](std::string &f) { f.resize(40); }},
      {"not ELF", [](std::string &f) { f[1] = 'X'; }},
      {"32-bit class", [](std::string &f) { f[EI_CLASS] = ELFCLASS32; }},
      {"cut before the section headers", [](std::string &f) { f.resize(at<Elf64_Ehdr>(f, 0).e_shoff + 10); }},
      {"section headers past the end", [](std::string &f) { at<Elf64_Ehdr>(f, 0).e_shoff = f.size() - 8; }},
      {"huge section offset", [](std::string &f) { at<Elf64_Ehdr>(f, 0).e_shoff = ~0ull - 16; }},
      {"bad section entry size", [](std::string &f) { at<Elf64_Ehdr>(f, 0).e_shentsize = 32; }},
      {".dynsym offset past the end", [](std::string &f) { at<Elf64_Shdr>(f, section_of(f, SHT_DYNSYM)).sh_offset = f.size(); }},
      {".dynsym size past the end", [](std::string &f) { at<Elf64_Shdr>(f, section_of(f, SHT_DYNSYM)).sh_size = 1ull << 40; }},
      {".dynsym link out of range", [](std::string &f) { at<Elf64_Shdr>(f, section_of(f, SHT_DYNSYM)).sh_link = 60000; }},
      {".dynstr past the end", [](std::string &f) {
         const auto &sym = at<Elf64_Shdr>(f, section_of(f, SHT_DYNSYM));
         // The sh_link of .dynsym is the index of its string table, so this reaches the header of
         // .dynstr. A size equal to the whole file, counted from a later offset, ends past the
         // end.
         at<Elf64_Shdr>(f, at<Elf64_Ehdr>(f, 0).e_shoff + sym.sh_link * sizeof(Elf64_Shdr)).sh_size = f.size();
       }},
      {"string index past .dynstr", [](std::string &f) {
         const auto &sym = at<Elf64_Shdr>(f, section_of(f, SHT_DYNSYM));
         // Symbol 0 is the reserved null entry in ELF, so the second one is damaged.
         at<Elf64_Sym>(f, sym.sh_offset + sizeof(Elf64_Sym)).st_name = 0x7FFFFFFF;
       }},
      {"no .dynsym", [](std::string &f) { at<Elf64_Shdr>(f, section_of(f, SHT_DYNSYM)).sh_type = SHT_PROGBITS; }},
  };
  psx_test::TempDir dir;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = good;
    c.spoil(file);
    psx_test::write_file(dir / "bad.so", file);
    std::set<std::string> funcs;
    char why[128] = "";
    EXPECT_EQ(psx_overlay_posix_library_entry((dir / "bad.so").c_str(), collect, &funcs, why, sizeof why), -1);
    // A refused file must not have handed over a func_ name before the fault was found, or a
    // caller would act on half a list.
    EXPECT_TRUE(funcs.empty());
    EXPECT_NE(why[0], '\0');
  }
  // The null context is fine here, since a file that cannot be opened must not reach the callback.
  EXPECT_EQ(psx_overlay_posix_library_entry((dir / "missing.so").c_str(), collect, nullptr, nullptr, 0), -1);
}

} // namespace

#include "tests/overlay/overlay_fuzz_entries.h"

TEST(OverlayFuzzCorpus, EveryInputReadsOrFailsCleanly) {
  EXPECT_GT(psx_test::replay_fuzz_corpus(PSX_OVERLAY_FUZZ_CORPUS, fuzz_overlay_file), 1u);
}
