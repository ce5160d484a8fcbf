// The inert cull sites: every instruction's own result.
#include "core/interp/interp.h"
#include "core/interp/interp_ws.h"

// Provides the default table behind g_interp_ws, which lets the interpreter call entries without a
// null test. Entries handed a finished result return it; SLTI, SLTIU and LUI work theirs out from
// the instruction word. Installing a table leaves g_ws_interp_hooks alone, and that switch decides
// whether entries are asked.
static u32 rs_of(const u32 *gpr, u32 w) { return gpr[(w >> 21) & 31]; }
// Sign-extends the low half: 0xFFFF becomes 0xFFFFFFFF, which SLTIU then compares as the largest
// unsigned value.
static u32 simm_of(u32 w) { return (u32)(s32)(s16)w; }

static u32 keep(u32, u32 vanilla) { return vanilla; }
static u32 keep_addi(u32, u32, u32 vanilla) { return vanilla; }
static u32 own_slti(const u32 *gpr, u32, u32 w) { return (s32)rs_of(gpr, w) < (s32)simm_of(w); }
static u32 own_sltiu(const u32 *gpr, u32, u32 w) { return rs_of(gpr, w) < simm_of(w); }
static u32 keep_slt(const u32 *, u32, u32, u32 vanilla) { return vanilla; }
static u32 own_lui(u32, u32 w) { return (w & 0xFFFFu) << 16; }
static int keep_branch(u32, s32, int vanilla) { return vanilla; }
static int no_backdrop(void) { return 0; }
static u32 keep_backdrop(const InterpBackdropHit *hit) { return hit->input; }

static const InterpWsSites s_inert = {
    .addi = keep_addi,
    .slti = own_slti,
    .sltiu = own_sltiu,
    .slt = keep_slt,
    .negsub = keep,
    .lui = own_lui,
    .lw = keep,
    .bltz = keep_branch,
    .sh = keep,
    .backdrop_preload = no_backdrop,
    .backdrop = keep_backdrop,
};

const InterpWsSites *g_interp_ws = &s_inert;
u32 g_ws_interp_hooks = 0;

extern "C" void interp_ws_sites_install(const InterpWsSites *sites) { g_interp_ws = sites ? sites : &s_inert; }
