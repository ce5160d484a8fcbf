// The translated BIOS against the image it ships: the image record's
// identity, the kernel-body table derived from the rows, the kernel copy of
// the reset path and the blessing of every body, and the shell's entry.
#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/checksum/checksum.h"
#include "disc/image/sha256.h"
#include "translated/bios/bios_dispatch.h"
#include "translated/kit/xl_tables.h"
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"
#include "tests/support/test_env.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string shipped_bytes() { return psx_test::read_file(psx_test::shipped_rom_path()); }

TEST(ReduzereImage, TheRecordCarriesTheIdentityOfTheShippedFile) {
  const std::string bytes = shipped_bytes();
  ASSERT_EQ(bytes.size(), 524288u);
  const PsxBiosImage &img = *ReduZERE_psx_bios_backend.image;
  EXPECT_EQ(img.size, bytes.size());
  EXPECT_EQ(img.crc32, crc32_compute(bytes.data(), bytes.size()));
  u32 sum = 0;
  for (size_t i = 0; i < bytes.size(); i += 4) {
    u32 w;
    std::memcpy(&w, bytes.data() + i, 4);
    sum += w;
  }
  EXPECT_EQ(img.image_wordsum, sum);
  u8 digest[32];
  psx_sha256_compute(bytes.data(), bytes.size(), digest);
  char hex[65];
  for (int i = 0; i < 32; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
  EXPECT_STREQ(img.sha256, hex);
  EXPECT_STREQ(img.image_id, "REDUZERE");
  EXPECT_EQ(img.bundled, 1u);
  psx_bios_install_registry(psx_bios_registry, psx_bios_registry_count);
  EXPECT_EQ(psx_bios_bundled(), &ReduZERE_psx_bios_backend);
  EXPECT_EQ(img.kbless_ram_lo, 0x500u);
  EXPECT_EQ(img.kbless_ram_hi, 0x4BA0u);
  EXPECT_EQ(img.kbless_rom_off, 0x1E4D4u);
}

TEST(ReduzereImage, EveryKernelRowHasTheBodyOfItsFunction) {
  u32 rows_n = 0, fns_n = 0;
  const PsxBiosDispatchEntry *rows = xl_bios_rows(&rows_n);
  const u32 *fns = xl_bios_function_keys(&fns_n);
  std::vector<u32> kernel_keys, kernel_fns;
  for (u32 i = 0; i < rows_n; ++i)
    if (rows[i].key >= 0x500u && rows[i].key < 0x4BA0u) kernel_keys.push_back(rows[i].key);
  for (u32 i = 0; i < fns_n; ++i)
    if (fns[i] >= 0x500u && fns[i] < 0x4BA0u) kernel_fns.push_back(fns[i]);

  const PsxBiosKernelBody *b = ReduZERE_psx_bios_backend.kernel_bodies;
  ASSERT_EQ(ReduZERE_psx_bios_backend.kernel_body_count, kernel_keys.size()) << "one row per kernel key";
  for (u32 i = 0; i < kernel_keys.size(); ++i) {
    SCOPED_TRACE(testing::Message() << std::hex << "key 0x" << b[i].key);
    EXPECT_EQ(b[i].key, kernel_keys[i]) << "ascending, as the rows";
    const auto f = std::upper_bound(kernel_fns.begin(), kernel_fns.end(), b[i].key);
    ASSERT_NE(f, kernel_fns.begin());
    EXPECT_EQ(b[i].start, f[-1]) << "starts at its function's key";
    if (b[i].start >= 0x45ECu)
      EXPECT_EQ(b[i].end, b[i].start + 4) << "a row without code in the data";
    else
      EXPECT_EQ(b[i].end, f == kernel_fns.end() ? 0x45ECu : std::min(*f, 0x45ECu)) << "to the next function";
  }
  // The rows without code that the reset path's file declares.
  for (u32 key : {0x46A0u, 0x4800u, 0x4810u})
    EXPECT_TRUE(std::any_of(b, b + kernel_keys.size(),
                            [&](const PsxBiosKernelBody &r) { return r.key == key && r.end == key + 4; }))
        << std::hex << key;
}

class ShippedBiosTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const std::string bytes = shipped_bytes();
    std::memcpy(memory_get_bios_rom_ptr(), bytes.data(), bytes.size());
    activate(&ReduZERE_psx_bios_backend);
    psx_kernel_bless_reset_for_boot();
  }
};

TEST_F(ShippedBiosTest, AfterTheResetPathTheKernelIsTheRomsAndEveryBodyIsBlessed) {
  // The cache flush is not the boot's to test here.
  stub(0xBFC057F0u, 0, 1u << 1 | 0x3Fu << 8);
  stop_at(0xBFC0912Cu);
  cpu.cop0[12] = 0x00400000u;
  enter(0xBFC00000u);
  ASSERT_EQ(stopped_at(), 0x1FC0912Cu);
  EXPECT_EQ(0, std::memcmp(memory_get_ram_ptr() + 0x500, memory_get_bios_rom_ptr() + 0x1E4D4, 0x46A0))
      << "RAM 0x500-0x4B9F is the ROM's kernel copy";

  const PsxBiosKernelBody *b = psx_bios_kernel_bodies;
  const u32 n = psx_bios_kernel_body_count;
  ASSERT_GT(n, 0u);
  for (u32 i = 0; i < n; ++i) EXPECT_EQ(psx_kernel_bless_dispatchable(b[i].key), 1) << std::hex << b[i].key;

  // A store into one body's last word, which each of its rows reaches,
  // fails the rows of that body only.
  const PsxBiosKernelBody hit = b[0];
  cpu.write_word(hit.end - 4u, ~word(hit.end - 4u));
  for (u32 i = 0; i < n; ++i) {
    const bool same_body = b[i].start == hit.start;
    EXPECT_EQ(psx_kernel_bless_dispatchable(b[i].key), same_body ? 0 : 1) << std::hex << b[i].key;
  }
}

TEST_F(ShippedBiosTest, TheShellCopiedToRamRunsItsTranslatedEntry) {
  // As the shell hand-off copies it: through guest stores. Its code area is
  // empty; the dispatcher runs the entry's translation, which goes on to the
  // main program.
  for (u32 off = 0; off < 0x40; off += 4) cpu.write_word(0x80030000u + off, psx_read_word(0xBFC0A500u + off));
  in_all_modes([&](psx_test::RunMode) {
    stop_at(0x80030064u);
    enter(0x80030000u);
    EXPECT_EQ(stopped_at(), 0x00030064u);
    EXPECT_EQ(stop_regs().gpr[5], 0x80033B5Cu) << "a1 = the shell's data";
  });
}

} // namespace
