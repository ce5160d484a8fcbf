/*
 * Builds the guest side of the dispatch tests: routines are assembled, placed in guest RAM and
 * described by a manifest. The manifest takes its checksums from RAM as it is at that moment, so
 * SetUp must have placed the code before install is called. Tests then start the loader, and call
 * enters a routine through the dirty-RAM dispatch, which may pick native code or the interpreter.
 */
#include "tests/overlay/dispatch_fixture.h"

#include "core/bus/bus.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

#include <cstring>

namespace fs = std::filesystem;

namespace overlay_test {

namespace {

std::vector<u32> words(const char *name, u32 address) {
  const psx_test::MipsProgram p = psx_test::assemble_mips(psx_test::source_dir(__FILE__) / "asm" / name, address);
  EXPECT_EQ(p.error, "") << name;
  return std::vector<u32>(p.words.begin(), p.words.end());
}

// Sizes are printed in hex, so kAdd with 16 bytes gives "R 80100000 10". kFive gets no record,
// which keeps it interpreted.
std::string manifest() {
  const auto rec = [](u32 entry, u32 size) {
    char line[96];
    snprintf(line, sizeof line, "F %08X %08X\nR %08X %X\n", entry, ram_crc(entry & 0x1FFFFFu, size), entry, size);
    return std::string(line);
  };
  return "P 1122334455667788\n" + rec(kAdd, 16) + rec(kNest, 36) + rec(kLow, 16);
}

} // namespace

void DispatchFixture::SetUp() {
  IrqTest::SetUp();
  overlay_loader_attach();
  const auto place = [&](const char *name, u32 at, bool by_bus) {
    const std::vector<u32> w = words(name, at);
    for (size_t i = 0; i < w.size(); ++i) {
      // The bus path takes a guest address; the direct one takes an offset into the 2 MB of RAM
      // and leaves no trace of a bus write.
      if (by_bus) put_word(at + 4 * (u32)i, w[i]);
      else overlay_test::put_word((at & 0x1FFFFFu) + 4 * (u32)i, w[i]);
    }
  };
  place("add_store.s", kAdd, true);
  place("nest.s", kNest, true);
  place("five.s", kFive, true);
  place("add_store.s", kLow, false);
  cpu.gpr[29] = 0x801FFF00u;
}

void DispatchFixture::TearDown() {
  overlay_loader_hooks_install(nullptr);
  IrqTest::TearDown();
}

fs::path DispatchFixture::install(const char *module, const char *compiler) {
  return cache_.install(cache_.folder(compiler), module, "00100000_00000001", manifest());
}

void DispatchFixture::start_loaded(const char *module) {
  if (loaded_.empty()) loaded_ = install(module);
  start();
  // One candidate is expected for each of the manifest's three records.
  ASSERT_EQ(load_one_dll(loaded_.c_str(), nullptr, nullptr), 3) << overlay_loader_last_msg();
}

s32 DispatchFixture::register_native(u32 entry, u32 start, u32 size, OverlayNativeFn fn) {
  OverlayManifestRecord rec{};
  rec.entry = entry;
  rec.from_f = 1;
  rec.range_start[0] = start;
  rec.range_size[0] = size;
  rec.range_count = 1;
  // The checksum is taken from the current bytes, so a test that changes the code must do so after
  // this call to get a mismatch.
  rec.crc = ram_crc(start & 0x1FFFFFu, size);
  EXPECT_EQ(cand_register(entry, fn, &rec, 4096, OVERLAY_KIND_GCC), 1);
  return overlay_candidate_first(entry);
}

int DispatchFixture::call(u32 entry, u32 a0, u32 a1, u32 a2, u32 a3) {
  cpu.gpr[4] = a0;
  cpu.gpr[5] = a1;
  cpu.gpr[6] = a2;
  cpu.gpr[7] = a3;
  // The return address equals the stop address passed below, so the routine's final return ends
  // the dispatch.
  cpu.gpr[31] = kStop;
  return dirty_ram_dispatch(&cpu, entry, kStop);
}

} // namespace overlay_test
