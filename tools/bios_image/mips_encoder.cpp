/*
 * Turns a code listing into MIPS words in two passes. The first splits each line and records the
 * address of every label; the second encodes each instruction against the finished label map, so a
 * branch may name a label further down. A table gives each mnemonic its fixed bits and an operand
 * shape, and the shape decides how many operands are wanted and which bit field each one fills.
 * The first error ends the assembly with an exception that names the line.
 */
#include "tools/bios_image/mips_encoder.h"

#include <cctype>
#include <map>
#include <stdexcept>

namespace RomImage {

namespace {

// The position is the register number, since reg() returns the index of the matching name: "sp" is
// 29, "ra" is 31. The order must not change.
const char *const k_reg_names[32] = {"zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2",
                                     "t3",   "t4", "t5", "t6", "t7", "s0", "s1", "s2", "s3", "s4", "s5",
                                     "s6",   "s7", "t8", "t9", "k0", "k1", "gp", "sp", "fp", "ra"};

// Operand shapes; the encoding of each mnemonic follows from its shape.
enum class Shape {
  rd_rs_rt,  // addu rd, rs, rt
  rd_rt_sa,  // sll rd, rt, sa
  rd_rt_rs,  // sllv rd, rt, rs
  rs,        // jr rs, mthi rs
  rd,        // mfhi rd
  rs_rt,     // mult rs, rt
  divide,    // div $zero, rs, rt (the two-operand form is the assembler's checked macro)
  jalr,      // jalr rs | jalr rd, rs
  rt_rs_imm, // addiu rt, rs, imm (signed) ; andi/ori/xori (unsigned)
  rt_imm,    // lui rt, imm
  mem,       // lw rt, off(rs)
  branch2,   // beq rs, rt, target
  branch1,   // blez rs, target; bltz (regimm)
  jump,      // j target
  cop0,      // mfc0 rt, $rd
  code20,    // syscall / break with optional codes
  none,      // rfe, nop
};

// What encode() needs to know about a mnemonic: the operand fields are ORed into `base`, so their
// bits must be zero there.
struct Op {
  Shape shape;
  uint32_t base;      // opcode bits, funct or regimm field already in place
  bool unsigned_imm = false; // immediates 0..0xFFFF instead of -0x8000..0x7FFF
};

// Built on the first call and shared afterwards. Register forms keep their funct in the low bits
// (addu 0x21), the others their opcode in the top six; bgez, 0x04010000, also carries its regimm
// selector at bit 16.
const std::map<std::string, Op> &ops() {
  static const std::map<std::string, Op> t = {
      {"add", {Shape::rd_rs_rt, 0x20}},         {"addu", {Shape::rd_rs_rt, 0x21}},
      {"sub", {Shape::rd_rs_rt, 0x22}},         {"subu", {Shape::rd_rs_rt, 0x23}},
      {"and", {Shape::rd_rs_rt, 0x24}},         {"or", {Shape::rd_rs_rt, 0x25}},
      {"xor", {Shape::rd_rs_rt, 0x26}},         {"nor", {Shape::rd_rs_rt, 0x27}},
      {"slt", {Shape::rd_rs_rt, 0x2A}},         {"sltu", {Shape::rd_rs_rt, 0x2B}},
      {"sll", {Shape::rd_rt_sa, 0x00}},         {"srl", {Shape::rd_rt_sa, 0x02}},
      {"sra", {Shape::rd_rt_sa, 0x03}},         {"sllv", {Shape::rd_rt_rs, 0x04}},
      {"srlv", {Shape::rd_rt_rs, 0x06}},        {"srav", {Shape::rd_rt_rs, 0x07}},
      {"jr", {Shape::rs, 0x08}},                {"jalr", {Shape::jalr, 0x09}},
      {"syscall", {Shape::code20, 0x0C}},       {"break", {Shape::code20, 0x0D}},
      {"mfhi", {Shape::rd, 0x10}},              {"mthi", {Shape::rs, 0x11}},
      {"mflo", {Shape::rd, 0x12}},              {"mtlo", {Shape::rs, 0x13}},
      {"mult", {Shape::rs_rt, 0x18}},           {"multu", {Shape::rs_rt, 0x19}},
      {"div", {Shape::divide, 0x1A}},           {"divu", {Shape::divide, 0x1B}},
      {"bltz", {Shape::branch1, 0x04000000}},   {"bgez", {Shape::branch1, 0x04010000}},
      {"bltzal", {Shape::branch1, 0x04100000}}, {"bgezal", {Shape::branch1, 0x04110000}},
      {"j", {Shape::jump, 0x08000000}},         {"jal", {Shape::jump, 0x0C000000}},
      {"beq", {Shape::branch2, 0x10000000}},    {"bne", {Shape::branch2, 0x14000000}},
      {"blez", {Shape::branch1, 0x18000000}},   {"bgtz", {Shape::branch1, 0x1C000000}},
      {"addi", {Shape::rt_rs_imm, 0x20000000}}, {"addiu", {Shape::rt_rs_imm, 0x24000000}},
      {"slti", {Shape::rt_rs_imm, 0x28000000}}, {"sltiu", {Shape::rt_rs_imm, 0x2C000000}},
      {"andi", {Shape::rt_rs_imm, 0x30000000, true}}, {"ori", {Shape::rt_rs_imm, 0x34000000, true}},
      {"xori", {Shape::rt_rs_imm, 0x38000000, true}}, {"lui", {Shape::rt_imm, 0x3C000000, true}},
      {"mfc0", {Shape::cop0, 0x40000000}},      {"mtc0", {Shape::cop0, 0x40800000}},
      {"rfe", {Shape::none, 0x42000010}},       {"nop", {Shape::none, 0x00000000}},
      {"lb", {Shape::mem, 0x80000000}},         {"lh", {Shape::mem, 0x84000000}},
      {"lw", {Shape::mem, 0x8C000000}},         {"lbu", {Shape::mem, 0x90000000}},
      {"lhu", {Shape::mem, 0x94000000}},        {"sb", {Shape::mem, 0xA0000000}},
      {"sh", {Shape::mem, 0xA4000000}},         {"sw", {Shape::mem, 0xAC000000}},
  };
  return t;
}

// A string of blanks alone has no first non-blank, so it gives an empty string rather than a bad
// substr.
std::string trim(const std::string &s) {
  size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// A listing line without its comment, split into label and instruction.
struct Parsed {
  std::string label, mnemonic;
  std::vector<std::string> operands;
};

// The comment is cut first, so a colon or comma in it is never taken for syntax. "loop: addiu $t0,
// $t0, -1 # next" gives the label "loop", the mnemonic "addiu" and the operands "$t0", "$t0" and
// "-1".
Parsed split(const std::string &raw) {
  std::string s = trim(raw.substr(0, raw.find('#')));
  Parsed p;
  const size_t colon = s.find(':');
  if (colon != std::string::npos) {
    p.label = trim(s.substr(0, colon));
    s = trim(s.substr(colon + 1));
  }
  // A blank line or a lone label leaves the mnemonic empty, which assemble() takes as no
  // instruction.
  if (s.empty()) return p;
  size_t sp = s.find_first_of(" \t");
  p.mnemonic = s.substr(0, sp);
  if (sp == std::string::npos) return p;
  std::string rest = s.substr(sp);
  // `<=` keeps the empty operand after a trailing comma: "jr $ra," yields two operands and is
  // refused by want() instead of passing unnoticed.
  for (size_t at = 0; at <= rest.size();) {
    size_t comma = rest.find(',', at);
    if (comma == std::string::npos) comma = rest.size();
    p.operands.push_back(trim(rest.substr(at, comma - at)));
    at = comma + 1;
  }
  return p;
}

// Encodes one instruction. `pc` is that instruction's own address, needed for branch distances and
// the jump region.
class Encoder {
 public:
  Encoder(const AsmLine &line, const std::map<std::string, uint32_t> &labels, uint32_t pc)
      : line_(line), labels_(labels), pc_(pc) {}

  // Register fields sit at bit 21 (rs), 16 (rt) and 11 (rd), whatever order the operands are
  // written in. "addu $v0, $a0, $a1" is 0x21 | 4 << 21 | 5 << 16 | 2 << 11 = 0x00851021.
  uint32_t encode(const Parsed &p) {
    auto it = ops().find(p.mnemonic);
    if (it == ops().end()) fail("unknown instruction '" + p.mnemonic + "'");
    const Op op = it->second;
    const auto &o = p.operands;
    switch (op.shape) {
    case Shape::rd_rs_rt: want(o, 3); return op.base | reg(o[1]) << 21 | reg(o[2]) << 16 | reg(o[0]) << 11;
    case Shape::rd_rt_sa: want(o, 3); return op.base | reg(o[1]) << 16 | reg(o[0]) << 11 | range(o[2], 0, 31) << 6;
    // The register holding the shift amount is written last but goes into the rs field.
    case Shape::rd_rt_rs: want(o, 3); return op.base | reg(o[2]) << 21 | reg(o[1]) << 16 | reg(o[0]) << 11;
    case Shape::rs: want(o, 1); return op.base | reg(o[0]) << 21;
    case Shape::rd: want(o, 1); return op.base | reg(o[0]) << 11;
    case Shape::rs_rt: want(o, 2); return op.base | reg(o[0]) << 21 | reg(o[1]) << 16;
    case Shape::divide:
      want(o, 3);
      if (reg(o[0]) != 0) fail("a divide is written div $zero, rs, rt");
      return op.base | reg(o[1]) << 21 | reg(o[2]) << 16;
    case Shape::jalr:
      // With one operand the return address goes to register 31, $ra.
      if (o.size() == 1) return op.base | reg(o[0]) << 21 | 31u << 11;
      want(o, 2);
      return op.base | reg(o[1]) << 21 | reg(o[0]) << 11;
    case Shape::rt_rs_imm: want(o, 3); return op.base | reg(o[1]) << 21 | reg(o[0]) << 16 | imm16(o[2], op.unsigned_imm);
    case Shape::rt_imm: want(o, 2); return op.base | reg(o[0]) << 16 | imm16(o[1], true);
    case Shape::mem: {
      want(o, 2);
      const size_t open = o[1].find('(');
      // An operand without '(' fails before back() is reached, so back() never sees an empty
      // string.
      if (open == std::string::npos || o[1].back() != ')') fail("memory operand '" + o[1] + "' is not offset($reg)");
      const std::string off = trim(o[1].substr(0, open));
      // The register is the text between the parentheses, and a missing offset counts as 0. "sw
      // $ra, 0x10($sp)" is 0xAC000000 | 29 << 21 | 31 << 16 | 0x10 = 0xAFBF0010.
      return op.base | reg(o[1].substr(open + 1, o[1].size() - open - 2)) << 21 | reg(o[0]) << 16 |
             imm16(off.empty() ? "0" : off, false);
    }
    case Shape::branch2: want(o, 3); return op.base | reg(o[0]) << 21 | reg(o[1]) << 16 | branch(o[2]);
    case Shape::branch1: want(o, 2); return op.base | reg(o[0]) << 21 | branch(o[1]);
    case Shape::jump: {
      want(o, 1);
      const uint32_t t = target(o[0]);
      if (t & 3u) fail("jump target is not word-aligned");
      // The word holds only 26 bits of the target's word index; the processor takes the top four
      // address bits from the delay slot at pc + 4, so both must agree. "jal 0xBFC00100" becomes
      // 0x0FF00040.
      if ((t & 0xF0000000u) != ((pc_ + 4) & 0xF0000000u)) fail("jump target outside the 256 MiB region");
      return op.base | (t >> 2 & 0x03FFFFFFu);
    }
    case Shape::cop0: {
      want(o, 2);
      // Coprocessor registers are taken by number only; general register names would mean nothing
      // here.
      if (o[1].size() < 2 || o[1][0] != '$' || !std::isdigit((unsigned char)o[1][1]))
        fail("coprocessor register '" + o[1] + "' is not $n");
      return op.base | reg(o[0]) << 16 | range(o[1].substr(1), 0, 31) << 11;
    }
    case Shape::code20:
      if (o.empty()) return op.base;
      if (o.size() == 1) return op.base | range(o[0], 0, 0x3FF) << 16;
      want(o, 2);
      return op.base | range(o[0], 0, 0x3FF) << 16 | range(o[1], 0, 0x3FF) << 6;
    case Shape::none: want(o, 0); return op.base;
    }
    fail("unhandled instruction shape");
  }

 private:
  [[noreturn]] void fail(const std::string &what) const {
    throw std::runtime_error(line_.origin + ": " + what + " in '" + trim(line_.text) + "'");
  }
  void want(const std::vector<std::string> &o, size_t n) const {
    if (o.size() != n) fail("expected " + std::to_string(n) + " operands");
  }
  // Accepts "$29" as well as "$sp"; "$s8" is a second name for register 30, which the table lists
  // as "fp".
  uint32_t reg(const std::string &s) const {
    if (s.size() < 2 || s[0] != '$') fail("register '" + s + "' does not start with $");
    const std::string name = s.substr(1);
    if (std::isdigit((unsigned char)name[0])) return range(name, 0, 31);
    if (name == "s8") return 30;
    for (uint32_t i = 0; i < 32; ++i)
      if (name == k_reg_names[i]) return i;
    fail("unknown register '" + s + "'");
  }
  // Base 0 reads "0x10" as 16 and "010" as octal 8.
  int64_t number(const std::string &s) const {
    size_t used = 0;
    int64_t v = 0;
    try {
      v = std::stoll(s, &used, 0);
    } catch (const std::exception &) {
      fail("'" + s + "' is not a number");
    }
    // stoll stops quietly at the first character it cannot use, so "12ab" would otherwise pass as
    // 12.
    if (used != s.size()) fail("'" + s + "' is not a number");
    return v;
  }
  // Both bounds are inclusive and tested in 64 bits, before the cast could wrap a large value into
  // the range.
  uint32_t range(const std::string &s, int64_t lo, int64_t hi) const {
    const int64_t v = number(s);
    if (v < lo || v > hi) fail("'" + s + "' is out of range");
    return (uint32_t)v;
  }
  // The mask keeps the sign bits of a negative value out of the register and opcode fields: -1
  // becomes 0xFFFF. 0x8000 is accepted for ori and refused for addiu.
  uint32_t imm16(const std::string &s, bool is_unsigned) const {
    return range(s, is_unsigned ? 0 : -0x8000, is_unsigned ? 0xFFFF : 0x7FFF) & 0xFFFFu;
  }
  // Labels are tried first. Text that begins like a name but is no label gets its own message
  // instead of "not a number".
  uint32_t target(const std::string &s) const {
    auto it = labels_.find(s);
    if (it != labels_.end()) return it->second;
    if (!s.empty() && (std::isalpha((unsigned char)s[0]) || s[0] == '_' || s[0] == '.'))
      fail("label '" + s + "' is not defined in this listing");
    return (uint32_t)range(s, 0, 0xFFFFFFFFll);
  }
  // Branches count words from the delay slot: one at 0x500 back to itself is (0x500 - 0x504) / 4 =
  // -1, stored as 0xFFFF. The signed 64-bit difference keeps backward branches negative, and
  // alignment is tested apart because the division drops the remainder.
  uint32_t branch(const std::string &s) const {
    const int64_t delta = ((int64_t)target(s) - (int64_t)(pc_ + 4)) / 4;
    if ((target(s) & 3u) || delta < -0x8000 || delta > 0x7FFF) fail("branch target out of reach");
    return (uint32_t)delta & 0xFFFFu;
  }

  const AsmLine &line_;
  const std::map<std::string, uint32_t> &labels_;
  uint32_t pc_;
};

} // namespace

std::vector<uint32_t> assemble(const std::vector<AsmLine> &lines, uint32_t address) {
  std::map<std::string, uint32_t> labels;
  std::vector<Parsed> parsed;
  uint32_t pc = address;
  for (const AsmLine &l : lines) {
    Parsed p = split(l.text);
    // The label is recorded before pc moves, so it names the instruction on its own line or the
    // next one below.
    if (!p.label.empty() && !labels.emplace(p.label, pc).second)
      throw std::runtime_error(l.origin + ": label '" + p.label + "' defined twice");
    // Each mnemonic yields exactly one word, with no macro expansion, so these addresses agree
    // with those of the second pass.
    if (!p.mnemonic.empty()) pc += 4;
    parsed.push_back(std::move(p));
  }
  std::vector<uint32_t> words;
  pc = address;
  // Lines without an instruction are in `parsed` too, which keeps both vectors in step and lets
  // errors name the right line.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (parsed[i].mnemonic.empty()) continue;
    words.push_back(Encoder(lines[i], labels, pc).encode(parsed[i]));
    pc += 4;
  }
  return words;
}

} // namespace RomImage
