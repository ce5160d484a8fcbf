// The VRAM mirror of raw snapshots: only the rows written since the last raw
// save are copied, and the verify switch catches a mirror gone stale.
#include <gmock/gmock.h>

#include <cstdlib>
#include <vector>

#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "gpu/vram_dirty.h"
#include "savestate/container/container.h"
#include "tests/savestate/machine_fixture.h"

namespace savestate_test {
namespace {

using ::testing::HasSubstr;

// Tracking is switched on only after the base set-up has reset the machine and painted VRAM. That
// reset also invalidates the mirror, so the first raw save in each test copies every row.
class VramMirror : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    gpu_vram_dirty_set_tracking(1);
  }
  void TearDown() override {
    gpu_vram_dirty_set_tracking(0);
    MachineTest::TearDown();
  }
  // The VRAM section of a raw save.
  std::string raw_save_vram() {
    u8 *data = nullptr;
    size_t n = 0;
    EXPECT_EQ(boot_state_save_buffer_raw(&cpu, kBios, kEntry, &data, &n), 1);
    const std::string bytes(reinterpret_cast<const char *>(data), n);
    free(data);
    // Raw sections are stored uncompressed, so section 8 can be compared with VRAM directly. If it
    // were absent, the empty string would match no VRAM image.
    for (const Section &s : parse(bytes).sections)
      if (s.id == 8) return s.stored;
    return {};
  }
  static void paint_row(int y, u16 colour) {
    std::vector<u16> row(1024, colour);
    gr_vram_transfer_in(0, y, 1024, 1, row.data());
  }
};

TEST_F(VramMirror, ARawSaveCopiesOnlyTheDirtyRows) {
  EXPECT_TRUE(raw_save_vram() == vram());
  EXPECT_EQ(boot_state_last_vram_dirty_rows(), 512u) << "the first one fills the mirror";
  EXPECT_EQ(boot_state_last_vram_incremental(), 0);

  // Two neighbouring rows and a distant one, each in its own colour (row 10 gets 0x100A, row 300
  // gets 0x112C), so a row copied to the wrong place would show.
  for (int y : {10, 11, 300}) {
    paint_row(y, (u16)(0x1000 + y));
    gpu_vram_dirty_mark_rows(y, 1);
  }
  EXPECT_TRUE(raw_save_vram() == vram());
  EXPECT_EQ(boot_state_last_vram_dirty_rows(), 3u);
  EXPECT_EQ(boot_state_last_vram_incremental(), 1);

  boot_state_vram_mirror_reset();
  EXPECT_TRUE(raw_save_vram() == vram());
  EXPECT_EQ(boot_state_last_vram_incremental(), 0) << "an invalid mirror is filled whole";
}

TEST_F(VramMirror, AStaleMirrorFailsTheVerifyAndIsReplacedWhole) {
  expect_in_fresh_process("PSX_NET_VRAM_DIRTY_VERIFY", "1", [this] {
    raw_save_vram();
    // This flips the pixel at x 7, y 50 directly in the array without marking its row. The next
    // save therefore counts 0 dirty rows, and only the verify can notice the difference.
    gpu_get_vram()[50 * 1024 + 7] ^= 0x7FFF; // written behind the tracking's back
    std::string saved;
    const std::string err = stderr_of([&] { saved = raw_save_vram(); });
    return err.find("vantrelix: VRAM dirty VERIFY FAIL dirty_rows=0 incr=1 \xE2\x80\x94 forcing full mirror\n") !=
               std::string::npos &&
           boot_state_last_vram_dirty_rows() == 512u && boot_state_last_vram_incremental() == 0 &&
           saved == vram();
  });
}

} // namespace
} // namespace savestate_test
