// Backdrop edge sites of interpreted code: the classifier and its cache.
#include "core/interp/interp.h"
#include "core/interp/interp_backdrop.h"

#include "core/bus/bus.h"
#include "core/bus/code_integrity.h"
#include "core/interp/interp_ws.h"

namespace {

// The valid flag tells a filled entry from a zeroed one, which would otherwise look like an answer
// for pc 0.
struct CacheEntry {
  u32 pc, gen, word;
  InterpBackdropClass cls;
  u8 valid;
};
CacheEntry s_cache[INTERP_BACKDROP_CACHE];

struct Candidate {
  u32 pc;
  InterpBackdropClass cls;
};

// The window classify reads is at most 508 bytes before the pc and 516 from it on, 256 words, so
// kMaxWords does not cut it short.
const u32 kMaxWords = 258, kMaxCandidates = 32;

u32 op_of(u32 w) { return w >> 26; }
u32 rs_of(u32 w) { return (w >> 21) & 31; }
u32 rt_of(u32 w) { return (w >> 16) & 31; }
u32 rd_of(u32 w) { return (w >> 11) & 31; }
u32 funct_of(u32 w) { return w & 63; }
s32 simm_of(u32 w) { return (s16)(w & 0xFFFFu); }
bool special(u32 w, u32 f) { return op_of(w) == 0 && funct_of(w) == f; }
bool addi(u32 w) { return op_of(w) == 0x08 || op_of(w) == 0x09; }
// Jumps, calls and branches end the look for the quotient.
bool transfer(u32 w) {
  const u32 op = op_of(w);
  return (op == 0 && (funct_of(w) == 0x08 || funct_of(w) == 0x09)) || (op >= 0x01 && op <= 0x07);
}
// ADDU or OR with one zero operand: the other register's value moves to rd.
bool move(u32 w) { return (special(w, 0x21) || special(w, 0x25)) && (rs_of(w) == 0) != (rt_of(w) == 0); }
// Meant for words that pass move(), where exactly one operand is register 0.
u32 moved_from(u32 w) { return rt_of(w) ? rt_of(w) : rs_of(w); }

// The constant 0x66666667 into c and a halfword at offset 0x176 into other,
// in the 32 words before the MULT at index m.
bool divides_column(const u32 *w, u32 m, u32 c, u32 other) {
  // The three loads may come in any order and with other code between them; a later overwrite of
  // either register is not looked for.
  bool lui = false, ori = false, lh = false;
  for (u32 i = m >= 32 ? m - 32 : 0; i < m; ++i) {
    const u32 x = w[i];
    if (op_of(x) == 0x0F && rt_of(x) == c && (x & 0xFFFFu) == 0x6666u) lui = true;
    if (op_of(x) == 0x0D && rs_of(x) == c && rt_of(x) == c && (x & 0xFFFFu) == 0x6667u) ori = true;
    if ((op_of(x) == 0x21 || op_of(x) == 0x25) && rt_of(x) == other && (x & 0xFFFFu) == 0x176u) lh = true;
  }
  return lui && ori && lh;
}

void add_candidate(Candidate *c, u32 &n, u32 pc, int kind, s32 magnitude) {
  if (n >= kMaxCandidates) return;
  // One instruction can follow two multiplications; the class found first stays.
  for (u32 i = 0; i < n; ++i)
    if (c[i].pc == pc) return;
  c[n++] = Candidate{pc, {kind, magnitude}};
}

// The move and the edge offset that follow the quotient of the MULT at m.
void follow_quotient(const u32 *w, u32 n, u32 base, u32 m, Candidate *c, u32 &count) {
  u32 sra = n;
  // 32 is no register number, so no shift can match until an MFHI has named the quotient's
  // register. HI holds two fifths of the column and the shift by 5 leaves column / 80: 800 gives
  // 320, then 10.
  u32 q = 32;
  for (u32 i = m + 1; i < n && i <= m + 17; ++i) {
    const u32 x = w[i];
    if (transfer(x)) return;
    if (special(x, 0x10)) q = rd_of(x);
    else if (q < 32 && special(x, 0x03) && ((x >> 6) & 31) == 5 && rt_of(x) == q) {
      sra = i;
      break;
    }
  }
  if (sra == n) return;
  u32 quotient = rd_of(w[sra]);
  u32 move_pc = 0, move_dst = 32, add_pc = 0;
  s32 imm = 0;
  bool moved = false, added = false;
  // Within eight words, the first move and the first immediate add count. An ADDU or SUBU that
  // uses the quotient passes the role of quotient to its destination, so an add to that result is
  // still found; the add may also start from the move's copy.
  for (u32 i = sra + 1; i < n && i <= sra + 8; ++i) {
    const u32 x = w[i];
    const u32 pc = base + 4 * i;
    if (move(x) && moved_from(x) == quotient) {
      if (!moved) {
        moved = true;
        move_pc = pc;
        move_dst = rd_of(x);
      }
    } else if ((special(x, 0x21) && rs_of(x) && rt_of(x) && (rs_of(x) == quotient || rt_of(x) == quotient)) ||
               (special(x, 0x23) && (rs_of(x) == quotient || rt_of(x) == quotient))) {
      quotient = rd_of(x);
    } else if (!added && addi(x) && (rs_of(x) == quotient || (moved && rs_of(x) == move_dst))) {
      added = true;
      add_pc = pc;
      imm = simm_of(x);
    }
  }
  if (!moved || !added || imm == 0) return;
  const s32 magnitude = imm < 0 ? -imm : imm;
  // The sign decides which instruction is which edge. With +16 the plain move is the left edge and
  // the sum the right one; with -16 the sum lies further left, so the classes swap, and the
  // magnitude is 16 both times.
  add_candidate(c, count, move_pc, imm > 0 ? 1 : 2, magnitude);
  add_candidate(c, count, add_pc, imm > 0 ? 2 : 1, magnitude);
}

InterpBackdropClass classify(u32 pc) {
  const u32 a = pc & 0x1FFFFFFCu;
  if (a >= PSX_RAM_SIZE) return {0, 0};
  const u32 from = (a >= 512 ? a - 512 : 0) + 4;
  // Near the top of RAM the end stays at 0x200000: for a = 0x1FFFFC the window is 0x1FFE00 to
  // 0x200000, 128 words.
  const u32 to = (a < 0x1FFDFCu ? a : 0x1FFDFCu) + 0x204;
  u32 words[kMaxWords];
  u32 n = 0;
  for (u32 at = from; at < to && n < kMaxWords; at += 4) words[n++] = fetch_word(at);
  Candidate cands[kMaxCandidates];
  u32 count = 0;
  for (u32 m = 1; m < n; ++m) {
    const u32 x = words[m];
    if (!special(x, 0x18) || rs_of(x) == rt_of(x)) continue;
    // MULT takes its operands in either order, so each register is tried as the constant.
    if (divides_column(words, m, rs_of(x), rt_of(x)) || divides_column(words, m, rt_of(x), rs_of(x)))
      follow_quotient(words, n, from, m, cands, count);
  }
  for (u32 i = 0; i < count; ++i)
    if (cands[i].pc == a) return cands[i].cls;
  return {0, 0};
}

} // namespace

extern "C" InterpBackdropClass interp_backdrop_classify(u32 pc, u32 w) {
  // Addresses 0x8000 bytes apart share a slot, so the full pc is compared and the newer one
  // replaces the older. A "none" answer is cached as well, which spares ordinary adds and moves
  // the repeated scan.
  CacheEntry &e = s_cache[(pc & 0x7FFCu) / 4];
  if (e.valid && e.pc == pc && e.gen == g_dirty_ram_code_gen && e.word == w) return e.cls;
  e = CacheEntry{pc, g_dirty_ram_code_gen, w, classify(pc), 1};
  return e.cls;
}

extern "C" int interp_backdrop_site(CPUState *cpu, u32 pc, u32 w) {
  const InterpBackdropClass cls = interp_backdrop_classify(pc, w);
  if (cls.kind == 0) return 0;
  u32 *r = cpu->gpr;
  const bool imm_form = addi(w);
  // This is the value the instruction itself would have written, computed before its destination
  // changes.
  const u32 input = imm_form ? r[rs_of(w)] + (u32)simm_of(w) : r[moved_from(w)];
  InterpBackdropHit hit = {};
  hit.pc = pc;
  hit.kind = cls.kind;
  hit.magnitude = cls.magnitude;
  hit.input = input;
  hit.ext = (s16)(r[23] & 0xFFFFu);
  // The upper half of the word is the signed halfword at 0x1F800176.
  hit.cam = (s16)(psx_guest_read_word(0x1F800174u) >> 16);
  hit.cnt = (s32)(psx_guest_read_byte(r[16] + 3) & 0xFFu);
  hit.s4 = r[20];
  hit.s0 = r[16];
  // Outside 1 to 256 the index is not used and row_word stays 0.
  if (hit.ext >= 1 && hit.ext <= 256) hit.row_word = psx_guest_read_word(r[20] + 4u * (u32)hit.ext);
  r[imm_form ? rt_of(w) : rd_of(w)] = g_interp_ws->backdrop(&hit);
  // The destination may be register 0, which must go on reading as 0.
  r[0] = 0;
  return 1;
}
