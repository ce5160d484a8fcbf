// What the translated BIOS files share: instructions named by their guest
// pc (a 16-byte line boundary fetches the line), calls and returns.
#pragma once

#include "generated/bios/guest_bios.h"
#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_ops.h"
#include "generated/kit/xl_rows.h"

// One instruction at pc that is not the first of its block.
PSX_INLINE void xl_step_at(CPUState *cpu, u32 pc, u32 mask) {
  if ((pc & 15u) == 0) psx_icache_fetch(cpu, pc);
  psx_cyc_step(cpu, mask);
}
#define AT(pc, mask) xl_step_at(cpu, 0x##pc##u, (mask))
// The line fetch of a load or store that is not the first of its block.
#define LINE_AT(pc)                                         \
  do {                                                      \
    if ((0x##pc##u & 15u) == 0) psx_icache_fetch(cpu, 0x##pc##u); \
  } while (0)

// jal / jalr at pc: ra is the address after the delay slot. The _TOP
// forms are the first instruction of a block, whose line is fetched.
#define LINK_AT(pc) \
  AT(pc, B(ra));    \
  GPR(ra) = 0x##pc##u + 8u
#define LINK_TOP(pc) \
  STEP(B(ra));       \
  GPR(ra) = 0x##pc##u + 8u
// A call at pc with an empty delay slot.
#define CALL_AT(pc, slot, target) \
  LINK_AT(pc);                    \
  AT(slot, 0);                    \
  XL_LEAVE(target)
#define CALL_TOP(pc, slot, target) \
  LINK_TOP(pc);                    \
  AT(slot, 0);                     \
  XL_LEAVE(target)

// jr ra at pc with an empty delay slot.
#define RETURN_AT(pc, slot)   \
  do {                        \
    const u32 t_ = GPR(ra);   \
    AT(pc, B(ra));            \
    AT(slot, 0);              \
    XL_LEAVE(t_);             \
  } while (0)

// A routine that is nothing but jr ra; nop.
#define XL_BIOS_EMPTY_HOOK(F, A)            \
  XL_BIOS_FN(F, XL_NO_RESUMES) {            \
    XL_BIOS_ENTER_LEAF(F);                  \
    XL_BIOS_BLOCK(A);                       \
    const u32 t_ = GPR(ra);                 \
    STEP(B(ra));                            \
    STEP(0);                                \
    XL_LEAVE(t_);                           \
  }
