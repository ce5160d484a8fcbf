// The controller library's outer layer: its first-directory-entry stub, the
// active flag and the start-up, separate start and stop of the kernel's
// controller service around the library's kernel patches and port release.
#include "translated/kit/xl_kit.h"

// First directory entry: B0 42h; the word after it falls into the flag
// setter.
XL_GAME_FN(801291DC, 3, (801291E8, 1))
XL_BLOCK(801291DC)
  LI(801291DC, t2, 0xB0);
  JR(801291E0, t2, LI(801291E4, t1, 0x42));
XL_BLOCK(801291E8)
  NOP(801291E8);
  XL_FALLS_INTO(801291EC);
XL_END

// guest_pad_library_active = a0.
XL_GAME_FN(801291EC, 3)
XL_BLOCK(801291EC)
  LUI(801291EC, at, 0x8014);
  JR(801291F0, ra, SW(801291F4, a0, -0x4904, at));
XL_END

// v0 = guest_pad_library_active.
XL_GAME_FN(801291F8, 4)
XL_BLOCK(801291F8)
  LUI(801291F8, v0, 0x8014);
  LW(801291FC, v0, -0x4904, v0);
  JR(80129200, ra, NOP(80129204));
XL_END

// Start-up with the service set up and started by B0 15h: both kernel
// patches, acknowledge mode 0, the port release linked, then B0 15h with
// the caller's a0-a3 (kept in s0-s3 across the calls).
XL_GAME_FN(80129208, 11, (80129234, 2), (8012923C, 2), (80129244, 2), (8012924C, 2), (80129254, 2),
           (8012925C, 5), (80129270, 10))
XL_BLOCK(80129208)
  ADDIU(80129208, sp, sp, -40);
  SW(8012920C, s0, 16, sp);
  MOVE(80129210, s0, a0);
  SW(80129214, s1, 20, sp);
  MOVE(80129218, s1, a1);
  SW(8012921C, s2, 24, sp);
  MOVE(80129220, s2, a2);
  SW(80129224, s3, 28, sp);
  SW(80129228, ra, 32, sp);
  JAL(8012922C, 801295EC, MOVE(80129230, s3, a3)); // nine-word patch
XL_BLOCK(80129234)
  JAL(80129234, 80128CEC, NOP(80129238));
XL_BLOCK(8012923C)
  JAL(8012923C, 80129574, NOP(80129240)); // eleven-word patch, interrupts off
XL_BLOCK(80129244)
  JAL(80129244, 80128CFC, NOP(80129248));
XL_BLOCK(8012924C)
  JAL(8012924C, 80128D9C, MOVE(80129250, a0, zero));
XL_BLOCK(80129254)
  JAL(80129254, 80129390, NOP(80129258));
XL_BLOCK(8012925C)
  MOVE(8012925C, a0, s0);
  MOVE(80129260, a1, s1);
  MOVE(80129264, a2, s2);
  JAL(80129268, 8012951C, MOVE(8012926C, a3, s3));
XL_BLOCK(80129270)
  LI(80129270, v0, 1);
  LUI(80129274, at, 0x8014);
  SW(80129278, v0, -0x4904, at); // guest_pad_library_active
  LW(8012927C, ra, 32, sp);
  LW(80129280, s3, 28, sp);
  LW(80129284, s2, 24, sp);
  LW(80129288, s1, 20, sp);
  LW(8012928C, s0, 16, sp);
  JR(80129290, ra, ADDIU(80129294, sp, sp, 40));
XL_END

// The same start-up with the service's buffers set up by B0 12h.
XL_GAME_FN(80129298, 11, (801292C4, 2), (801292CC, 2), (801292D4, 2), (801292DC, 2), (801292E4, 2),
           (801292EC, 5), (80129300, 10))
XL_BLOCK(80129298)
  ADDIU(80129298, sp, sp, -40);
  SW(8012929C, s0, 16, sp);
  MOVE(801292A0, s0, a0);
  SW(801292A4, s1, 20, sp);
  MOVE(801292A8, s1, a1);
  SW(801292AC, s2, 24, sp);
  MOVE(801292B0, s2, a2);
  SW(801292B4, s3, 28, sp);
  SW(801292B8, ra, 32, sp);
  JAL(801292BC, 801295EC, MOVE(801292C0, s3, a3));
XL_BLOCK(801292C4)
  JAL(801292C4, 80128CEC, NOP(801292C8));
XL_BLOCK(801292CC)
  JAL(801292CC, 80129574, NOP(801292D0));
XL_BLOCK(801292D4)
  JAL(801292D4, 80128CFC, NOP(801292D8));
XL_BLOCK(801292DC)
  JAL(801292DC, 80128D9C, MOVE(801292E0, a0, zero));
XL_BLOCK(801292E4)
  JAL(801292E4, 80129390, NOP(801292E8));
XL_BLOCK(801292EC)
  MOVE(801292EC, a0, s0);
  MOVE(801292F0, a1, s1);
  MOVE(801292F4, a2, s2);
  JAL(801292F8, 801294EC, MOVE(801292FC, a3, s3));
XL_BLOCK(80129300)
  LI(80129300, v0, 1);
  LUI(80129304, at, 0x8014);
  SW(80129308, v0, -0x4904, at);
  LW(8012930C, ra, 32, sp);
  LW(80129310, s3, 28, sp);
  LW(80129314, s2, 24, sp);
  LW(80129318, s1, 20, sp);
  LW(8012931C, s0, 16, sp);
  JR(80129320, ra, ADDIU(80129324, sp, sp, 40));
XL_END

// Separate start: B0 13h, acknowledge mode 0, the captured kernel start.
XL_GAME_FN(80129328, 4, (80129338, 2), (80129340, 2), (80129348, 4))
XL_BLOCK(80129328)
  ADDIU(80129328, sp, sp, -24);
  SW(8012932C, ra, 16, sp);
  JAL(80129330, 801294FC, NOP(80129334));
XL_BLOCK(80129338)
  JAL(80129338, 80128D9C, MOVE(8012933C, a0, zero));
XL_BLOCK(80129340)
  JAL(80129340, 8012954C, NOP(80129344));
XL_BLOCK(80129348)
  LW(80129348, ra, 16, sp);
  LI(8012934C, v0, 1);
  JR(80129350, ra, ADDIU(80129354, sp, sp, 24));
XL_END

// Stop: the captured kernel stop, B0 14h, the port release unlinked; the
// patches and the acknowledge mode stay. v0 is the unlink's 1.
XL_GAME_FN(80129358, 4, (80129368, 2), (80129370, 2), (80129378, 6))
XL_BLOCK(80129358)
  ADDIU(80129358, sp, sp, -24);
  SW(8012935C, ra, 16, sp);
  JAL(80129360, 80129560, NOP(80129364));
XL_BLOCK(80129368)
  JAL(80129368, 8012950C, NOP(8012936C));
XL_BLOCK(80129370)
  JAL(80129370, 80129408, NOP(80129374));
XL_BLOCK(80129378)
  LUI(80129378, at, 0x8014);
  SW(8012937C, zero, -0x4904, at);
  LW(80129380, ra, 16, sp);
  NOP(80129384);
  JR(80129388, ra, ADDIU(8012938C, sp, sp, 24));
XL_END
