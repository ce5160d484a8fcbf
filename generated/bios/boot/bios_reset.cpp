// The BIOS from the reset vector to its init sequence: memory control,
// registers and coprocessor 0 cleared, the kernel copied to RAM, its data
// cleared, the stack; and the stubs of table rows that have no code.
#include "generated/bios/bios_code.h"

XL_BIOS_FN(1FC00000, XL_NO_RESUMES) {
  XL_BIOS_ENTER_LEAF(1FC00000);
  XL_BIOS_BLOCK(BFC00000);
  STEP(B(t0)); GPR(t0) = 0x00130000u;
  AT(BFC00004, B(t0)); GPR(t0) |= 0x243Fu;
  AT(BFC00008, B(at)); GPR(at) = 0x1F800000u;
  AT(BFC0000C, B(t0) | B(at)); xl_bios_sw(cpu, 0xBFC0000Cu, GPR(at) + 0x1010u, GPR(t0));
  AT(BFC00010, 0);
  AT(BFC00014, B(t0)); GPR(t0) = 0x0B88u;
  AT(BFC00018, B(at)); GPR(at) = 0x1F800000u;
  AT(BFC0001C, B(t0) | B(at)); xl_bios_sw(cpu, 0xBFC0001Cu, GPR(at) + 0x1060u, GPR(t0));
  // Twenty empty instructions, five whole lines.
  for (u32 pc = 0xBFC00020u; pc < 0xBFC00070u; pc += 4) xl_step_at(cpu, pc, 0);
  AT(BFC00070, 0);
  AT(BFC00074, 0);
  XL_LEAVE(0xBFC001ACu);
}

namespace {
// One memory-control store: t0 = value (an upper half, then an OR of the
// lower one unless it is zero; or one add), at = 0x1F800000, sw t0, offset(at).
struct MemCtl {
  u32 value, offset, store_pc;
  bool single_add;
};
constexpr MemCtl k_mem_ctl[] = {
    {0x00031125u, 0x1020u, 0xBFC001B8u, false}, {0x1F000000u, 0x1000u, 0xBFC001C4u, false},
    {0x1F802000u, 0x1004u, 0xBFC001D4u, false}, {0x0013243Fu, 0x1008u, 0xBFC001E4u, false},
    {0x200931E1u, 0x1014u, 0xBFC001F4u, false}, {0x00020843u, 0x1018u, 0xBFC00204u, false},
    {0x00003022u, 0x100Cu, 0xBFC00210u, true},  {0x00080777u, 0x101Cu, 0xBFC00220u, false},
};
// Coprocessor-0 registers the boot main clears, in its order.
constexpr u32 k_cop0_cleared[] = {7, 3, 5, 6, 9, 11, 12, 13};
} // namespace

#define RES_1FC001AC(X, F) \
  X(F, BFC002A8) X(F, BFC00314) X(F, BFC00330) X(F, BFC00348) X(F, BFC00358) X(F, BFC00380) X(F, BFC00394)
XL_BIOS_FN(1FC001AC, RES_1FC001AC) {
  XL_BIOS_ENTER(1FC001AC, RES_1FC001AC);
  XL_BIOS_BLOCK(BFC001AC);
  {
    u32 pc = 0xBFC001ACu;
    for (const MemCtl &m : k_mem_ctl) {
      const bool lo = (m.value & 0xFFFFu) != 0;
      if (m.single_add) {
        xl_step_at(cpu, pc, B(t0)), pc += 4;
        GPR(t0) = m.value;
      } else {
        xl_step_at(cpu, pc, B(t0)), pc += 4;
        GPR(t0) = m.value & 0xFFFF0000u;
        if (lo) {
          xl_step_at(cpu, pc, B(t0)), pc += 4;
          GPR(t0) |= m.value & 0xFFFFu;
        }
      }
      xl_step_at(cpu, pc, B(at)), pc += 4;
      GPR(at) = 0x1F800000u;
      xl_step_at(cpu, pc, B(t0) | B(at)), pc += 4;
      xl_bios_sw(cpu, m.store_pc, GPR(at) + m.offset, GPR(t0));
    }
    // 0xBFC00224-0xBFC0029C: registers 1 to 31 to zero, in order.
    for (u32 r = 1; r < 32; ++r) {
      xl_step_at(cpu, pc, 1u << r), pc += 4;
      cpu->gpr[r] = 0;
    }
  }
  LINK_AT(BFC002A0);
  AT(BFC002A4, 0);
  XL_LEAVE(0xBFC057F0u);

  XL_BIOS_BLOCK(BFC002A8);
  {
    u32 pc = 0xBFC002A8u;
    for (u32 r : k_cop0_cleared) {
      xl_step_at(cpu, pc, 0);
      cpu->cop0[r] = 0;
      xl_step_at(cpu, pc + 4, 0);
      pc += 8;
    }
  }
  AT(BFC002E8, B(t0)); GPR(t0) = 0x40000000u;
  AT(BFC002EC, B(t0)); cpu->cop0[12] = GPR(t0);
  AT(BFC002F0, 0);
  AT(BFC002F4, B(t0)); GPR(t0) = 0;
  AT(BFC002F8, B(t0)); GPR(t0) += 0x0500u;
  AT(BFC002FC, B(t1)); GPR(t1) = 0;
  AT(BFC00300, B(t1)); GPR(t1) += 0x4BA0u;
  AT(BFC00304, B(t2)); GPR(t2) = 0xBFC20000u;
  AT(BFC00308, B(t2)); GPR(t2) += (u32)(s32)(s16)0xE4D4;
  {
    AT(BFC0030C, B(t0) | B(t1)); const bool take = GPR(t0) == GPR(t1);
    AT(BFC00310, 0);
    if (take) XL_GOTO(BFC00330);
    XL_GOTO(BFC00314);
  }

  // The kernel copy, one word a turn.
  XL_BIOS_BLOCK(BFC00314);
  GPR(t3) = xl_bios_lw(cpu, 0xBFC00314u, GPR(t2), xl_t3, B(t2));
  AT(BFC00318, 0);
  AT(BFC0031C, B(t3) | B(t0)); xl_bios_sw(cpu, 0xBFC0031Cu, GPR(t0), GPR(t3));
  AT(BFC00320, B(t0)); GPR(t0) += 4;
  AT(BFC00324, B(t2)); GPR(t2) += 4;
  {
    AT(BFC00328, B(t0) | B(t1)); const bool take = GPR(t0) != GPR(t1);
    AT(BFC0032C, 0);
    if (take) XL_GOTO(BFC00314);
    XL_GOTO(BFC00330);
  }

  XL_BIOS_BLOCK(BFC00330);
  STEP(B(t0)); GPR(t0) = 0;
  AT(BFC00334, B(t0)); GPR(t0) += 0x4BA0u;
  AT(BFC00338, B(t1)); GPR(t1) = 0x00010000u;
  AT(BFC0033C, B(t1)); GPR(t1) += (u32)(s32)(s16)0xB15C;
  {
    AT(BFC00340, B(t0) | B(t1)); const bool take = GPR(t0) == GPR(t1);
    AT(BFC00344, 0);
    if (take) XL_GOTO(BFC00358);
    XL_GOTO(BFC00348);
  }

  // The clear of the kernel's data, one word a turn.
  XL_BIOS_BLOCK(BFC00348);
  STEP(B(t0)); xl_bios_sw(cpu, 0xBFC00348u, GPR(t0), 0);
  AT(BFC0034C, B(t0)); GPR(t0) += 4;
  {
    AT(BFC00350, B(t0) | B(t1)); const bool take = GPR(t0) != GPR(t1);
    AT(BFC00354, 0);
    if (take) XL_GOTO(BFC00348);
    XL_GOTO(BFC00358);
  }

  XL_BIOS_BLOCK(BFC00358);
  STEP(B(sp)); GPR(sp) = 0x80200000u;
  AT(BFC0035C, B(sp)); GPR(sp) -= 0x100u;
  AT(BFC00360, B(fp) | B(sp)); GPR(fp) = GPR(sp);
  AT(BFC00364, B(t0)); GPR(t0) = 0x0B88u;
  AT(BFC00368, B(at)); GPR(at) = 0x1F800000u;
  AT(BFC0036C, B(t0) | B(at)); xl_bios_sw(cpu, 0xBFC0036Cu, GPR(at) + 0x1060u, GPR(t0));
  AT(BFC00370, B(t0)); GPR(t0) = 2;
  AT(BFC00374, B(t0)); xl_bios_sw(cpu, 0xBFC00374u, bios_boot_word_60, GPR(t0));
  LINK_AT(BFC00378);
  AT(BFC0037C, 0);
  XL_LEAVE(0xBFC0912Cu);

  // Only reached if the init sequence ever comes back.
  XL_BIOS_BLOCK(BFC00380);
  STEP(B(t0)); GPR(t0) = 0x1F800000u;
  AT(BFC00384, B(t0)); GPR(t0) |= 0x2080u;
  AT(BFC00388, B(t1)); GPR(t1) = 0x0Au;
  AT(BFC0038C, B(t0) | B(t1)); xl_sb(cpu, 0xBFC0038Cu, GPR(t0), GPR(t1));
  AT(BFC00390, B(t0) | B(t1)); xl_sb(cpu, 0xBFC00390u, GPR(t0) + 1, GPR(t1));
  XL_SPIN(BFC00394);
}

// Table rows without code: the miss handler gets the ROM location of the
// bytes and the row's key.
#define XL_BIOS_NO_CODE(F, rom)                        \
  XL_BIOS_FN(F, XL_NO_RESUMES) { psx_unknown_dispatch(cpu, 0x##rom##u, 0x##F##u); }
XL_BIOS_NO_CODE(000046A0, BFC22674)
XL_BIOS_NO_CODE(00004800, BFC227D4)
XL_BIOS_NO_CODE(00004810, BFC227E4)
XL_BIOS_NO_CODE(1FC095F8, BFC095F8)

XL_FILE(bios_reset)
