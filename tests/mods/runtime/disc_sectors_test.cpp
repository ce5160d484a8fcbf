// Disc sectors patched as they are read: which view a read gets, overlays
// laid block by block, writes only inside their own sector, and the disc
// guard that turns all patching off.
#include <gtest/gtest.h>

#include <numeric>

#include "core/hooks/mod_runtime/mod_runtime.h"
#include "mods/runtime/mod_plugin_api.h"
#include "mods/runtime/runtime.h"
#include "tests/mods/runtime/runtime_fixture.h"

using namespace VantrelixV4;
using namespace mods_runtime_test;

namespace {

constexpr uint32_t kRaw = 2352, kUser = 2048;

Bytes stock(uint32_t lba, uint32_t size) {
  Bytes b(size);
  for (uint32_t i = 0; i < size; ++i) b[i] = uint8_t(i * 13 + lba * 101);
  return b;
}

// A raw Mode 2 sector; Form 2 sets submode bit 5.
Bytes raw_sector(uint32_t lba, bool form2) {
  Bytes b = stock(lba, kRaw);
  b[15] = 2;
  b[18] = form2 ? 0x20 : 0x08;
  return b;
}

Write disc_write(ModPatchTarget target, uint64_t address, const Bytes &sector_stock, uint32_t size, Bytes replace) {
  const size_t at = address % size;
  Bytes expected(sector_stock.begin() + at, sector_stock.begin() + at + replace.size());
  return {target, address, expected, std::move(replace), {}, "p", "f"};
}

class DiscSectors : public ::testing::Test {
 protected:
  void SetUp() override { mod_runtime_hooks_attach(); }
  void TearDown() override {
    state() = RuntimeMods{};
    mod_runtime_hooks_install(nullptr);
  }
  // Through the core's table, as the disc reader calls it.
  static Bytes read(uint32_t lba, Bytes sector) {
    mod_runtime_patch_disc_sector(lba, sector.size() == kRaw, sector.data(), int(sector.size()));
    return sector;
  }
};

TEST_F(DiscSectors, EachReadGetsItsViews) {
  const Bytes raw5 = raw_sector(5, false);
  const Bytes user5(raw5.begin() + 24, raw5.begin() + 24 + kUser);
  runtime_with({disc_write(ModPatchTarget::disc_raw, 5 * kRaw + 100, raw5, kRaw, {0xAA, 0xAB}),
                disc_write(ModPatchTarget::disc_user, 5 * kUser + 10, user5, kUser, {0xBB})});
  // Nothing is patched before the disc is enabled.
  EXPECT_EQ(read(5, raw5), raw5);
  mod_runtime_enable_disc_patches();

  Bytes form1 = raw5;
  form1[100] = 0xAA, form1[101] = 0xAB, form1[24 + 10] = 0xBB;
  EXPECT_EQ(read(5, raw5), form1);

  const Bytes raw5_form2 = raw_sector(5, true);
  // The guard of the raw write was taken from the Form 1 sector: same bytes.
  Bytes form2 = raw5_form2;
  form2[100] = 0xAA, form2[101] = 0xAB;
  EXPECT_EQ(read(5, raw5_form2), form2);

  Bytes user = user5;
  user[10] = 0xBB;
  EXPECT_EQ(read(5, user5), user);
  EXPECT_EQ(read(6, stock(6, kUser)), stock(6, kUser));
}

TEST_F(DiscSectors, LongOverlayIsLaidBlockByBlock) {
  ModResolution::Overlay overlay;
  overlay.target = ModPatchTarget::disc_user;
  overlay.offset = 1000;
  overlay.bytes.resize(5000);
  std::iota(overlay.bytes.begin(), overlay.bytes.end(), uint8_t(1));
  runtime_with({}, 0x80010000u, {overlay});
  mod_runtime_enable_disc_patches();

  const struct {
    uint32_t lba;
    uint32_t first, last; // changed bytes of the block, inclusive
    uint32_t from;        // overlay byte laid at `first`
  } blocks[] = {{0, 1000, 2047, 0}, {1, 0, 2047, 1048}, {2, 0, 1903, 3096}};
  for (const auto &b : blocks) {
    Bytes want = stock(b.lba, kUser);
    std::copy(overlay.bytes.begin() + b.from, overlay.bytes.begin() + b.from + (b.last - b.first + 1),
              want.begin() + b.first);
    EXPECT_EQ(read(b.lba, stock(b.lba, kUser)), want) << "block " << b.lba;
  }
  EXPECT_EQ(read(3, stock(3, kUser)), stock(3, kUser));
}

TEST_F(DiscSectors, WritesReachingOutOfTheirSectorAreNeverApplied) {
  const Bytes b0 = stock(0, kUser), b1 = stock(1, kUser), b2 = stock(2, kUser);
  Write across{ModPatchTarget::disc_user, 2040, Bytes(b0.end() - 8, b0.end()), Bytes(16, 0xEE), {}, "p", "f"};
  across.expected.insert(across.expected.end(), b1.begin(), b1.begin() + 8);
  // Stores more than its guard covers, past the end of the block.
  const Write overlong{ModPatchTarget::disc_user, 2 * kUser + 2046, {b2[2046]}, Bytes(4, 0xEE), {}, "p", "f"};
  runtime_with({across, overlong});
  mod_runtime_enable_disc_patches();
  EXPECT_EQ(read(0, b0), b0);
  EXPECT_EQ(read(1, b1), b1);
  EXPECT_EQ(read(2, b2), b2);
  EXPECT_FALSE(state().disc_rejected);
}

TEST_F(DiscSectors, GuardFailureTurnsEveryPatchOff) {
  const Bytes b3 = stock(3, kUser), b7 = stock(7, kUser);
  Write wrong = disc_write(ModPatchTarget::disc_user, 7 * kUser + 40, b7, kUser, {0x11, 0x22});
  wrong.expected[1] ^= 0xFF;
  runtime_with({disc_write(ModPatchTarget::disc_user, 3 * kUser + 4, b3, kUser, {0x99}),
                disc_write(ModPatchTarget::disc_user, 7 * kUser + 2, b7, kUser, {0x77}), wrong});
  mod_runtime_enable_disc_patches();
  Bytes patched = b3;
  patched[4] = 0x99;
  EXPECT_EQ(read(3, b3), patched);

  testing::internal::CaptureStderr();
  EXPECT_EQ(read(7, b7), b7); // not even the good write of this sector
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vantrelix: disc mod plan " + kFingerprint +
                " rejected at LBA 7+40 (expected-byte guard failed; disc overlay disabled)\n");
  EXPECT_EQ(read(3, b3), b3);
  // A commit keeps the verdict; only a new start or a netplay clear drops it.
  mod_runtime_install_plan(state(), state().plan, {});
  EXPECT_EQ(read(3, b3), b3);
}

} // namespace
