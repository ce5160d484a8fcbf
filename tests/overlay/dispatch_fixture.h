// A machine with the real interpreter and the overlay dispatcher attached:
// the routines of asm/ in guest RAM, and a cache holding a module with their
// native forms.
#pragma once

#include "core/hooks/overlay_loader/overlay_loader.h"
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"
#include "tests/core/irq/irq_fixture.h"
#include "tests/overlay/overlay_fixture.h"

#include <filesystem>
#include <string>

namespace overlay_test {

constexpr u32 kAdd = 0x80100000u;  // add_store.s
constexpr u32 kNest = 0x80100100u; // nest.s
constexpr u32 kFive = 0x80100200u; // five.s, interpreted only
constexpr u32 kLow = 0x80090000u;  // add_store.s below the load zone, never written by the bus
constexpr u32 kStop = 0x80100FF0u; // return address of every call
constexpr u32 kOut = 0x80180000u;  // where add_store stores

class DispatchFixture : public core_test::IrqTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Installs `module` under the gcc (or tcc) folder and starts the loader.
  std::filesystem::path install(const char *module, const char *compiler = "gcc");
  void start() { overlay_loader_init(cache_.root().c_str(), "GAME00001", kConfigHash); }
  // Starts and loads the module; installed once per test, since a loaded
  // library file must not be overwritten.
  void start_loaded(const char *module = OVL_DISPATCH_GOOD);

  // A guest call of `entry` through the dirty-RAM dispatch, returning to kStop.
  int call(u32 entry, u32 a0, u32 a1, u32 a2 = kOut, u32 a3 = kFive);
  s32 candidate(u32 entry) const { return overlay_candidate_first(entry); }
  // Registers `fn` for the guest bytes [start, start + size) as they are now,
  // with no module and no loader generation step.
  static s32 register_native(u32 entry, u32 start, u32 size, OverlayNativeFn fn);

  CacheFixture cache_;
  std::filesystem::path loaded_;
};

} // namespace overlay_test
