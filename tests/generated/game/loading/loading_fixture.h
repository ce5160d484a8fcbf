// The loaders' machine: the game's small-data base, the request machine's
// state table, the scripted CD library and the loading-screen hook.
#pragma once

#include <vector>

#include "generated/game/guest_game_loading.h"
#include "tests/support/scripted_cd_library.h"

namespace psx_test {

class LoadingHarness : public ScriptedCdHarness {
 protected:
  static constexpr u32 kFileTable = 0x800F6FDCu, kPost = 0x800F70ACu, kStep = 0x800F70C4u,
                       kProgressHook = 0x800E3ACCu;
  // Element k is written to entry k of the state table, so the order here must match the state
  // numbers.
  static constexpr u32 kStateBlocks[9] = {0x800F7104u, 0x800F7138u, 0x800F7160u, 0x800F71D0u, 0x800F7208u,
                                          0x800F7230u, 0x800F7278u, 0x800F72B4u, 0x800F7314u};

  void SetUp() override {
    ScriptedCdHarness::SetUp();
    // Small data is addressed relative to gp, so gp must be in place before a loader runs.
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("cd_requests.s"), kFileTable);
    for (u32 k = 0; k < 9; ++k) put_word(guest_cd_state_table + 4 * k, kStateBlocks[k]);
    install_cd_script();
    stub(kProgressHook, 0);
  }

  // Reads upwards one byte at a time, so the address needs no alignment; an n of 0 gives an empty
  // vector.
  std::vector<u8> bytes(u32 address, u32 n) {
    std::vector<u8> out;
    for (u32 i = 0; i < n; ++i) out.push_back((u8)cpu.read_byte(address + i));
    return out;
  }
  u8 byte(u32 address) { return (u8)cpu.read_byte(address); }
};

} // namespace psx_test
