/*
 * Checks the text of a translated source against the rules of the kit and turns each finished
 * function into a record that other checks can read. The text is first blanked of comments and
 * string contents, then cut into top-level names with their arguments, and a walk over those items
 * opens a body at a declaration and closes it at XL_END. While a body is open, its blocks and
 * instructions are gathered as one ordered list of events, which is then compared with the block
 * list of the declaration. Problems are collected as findings with a line number instead of
 * stopping the work, so a body with findings is still handed on as a function.
 */
#include "tests/translated/kit/xl_lint.h"

#include "translated/kit/xl_frame.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace xl_lint {

// Lower-case digits fail on purpose of the form: an address has one spelling, the one hexs prints.
// Callers test with this before they call hex, whose std::stoul throws on text that does not start
// as a number.
bool hex8(const std::string &s) {
  return s.size() == 8 && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); });
}
u32 hex(const std::string &s) { return (u32)std::stoul(s, nullptr, 16); }

namespace {

// A name at the top level of the text, with its parenthesised arguments.
struct Item {
  std::string name; // empty for punctuation
  std::string args; // between the parentheses
  bool call;        // followed by parentheses
  int line;
};

// Meeting one of these names while a body is open is how walk notices that the body before it has
// no XL_END.
const std::set<std::string> kDeclarations = {"XL_GAME_FN", "XL_BIOS_FN", "XL_GAME_SWITCH_FN", "XL_GAME_SWITCH_FN_SHARED", "XL_GAME_SWITCH_ALIAS_ONLY", "XL_ALIAS_BODY",
                                             "XL_BIOS_NO_CODE", "XL_GAME_NO_CODE"};
// LWL, LWR and the _DS and _LOST forms are not in this set, so the check on the instruction after
// a load passes over them.
const std::set<std::string> kLoads = {"LW", "LH", "LHU", "LB", "LBU"};
// GTE moves into a general register land a step late, as loads do, but no
// form delays them: the next instruction must not read what they write.
const std::set<std::string> kGteMoves = {"MFC2", "CFC2"};
// Both a statement in a body and a form in a slot are looked up here, so a new form has to be
// added to this set first; otherwise walk reports it as host code. If it carries a slot it belongs
// in kWithSlot as well, or its slot would be kept as an ordinary operand and the instruction count
// would come out one short.
const std::set<std::string> kInsns = {
    "ADDIU", "ADDI",  "SLTI",  "SLTIU", "ANDI", "ORI",    "XORI",   "LUI",   "LI",    "MOVE",  "NOP",   "ADDU",
    "SUBU",  "ADD",   "SUB",   "AND",   "OR",   "XOR",    "NOR",    "SLT",   "SLTU",  "SLL",   "SRL",   "SRA",
    "SLLV",  "SRLV",  "SRAV",  "MULT",  "MULTU", "DIV",   "DIVU",   "MFHI",  "MFLO",  "MTHI",  "MTLO",  "LW",
    "LH",    "LHU",   "LB",    "LBU",   "LWL",  "LWR",    "SW",     "SH",    "SB",    "SWL",   "SWR",   "MFC0",
    "MTC0",  "RFE",   "MTC2",  "CTC2",  "MFC2", "CFC2",   "LWC2",   "SWC2",  "COP2",  "SYSCALL", "BREAK", "STEP",
    "LW_DS", "LH_DS", "LHU_DS", "LB_DS", "LBU_DS", "LW_LOST", "LH_LOST", "LHU_LOST", "LB_LOST", "LBU_LOST",
    "BEQ",   "BNE",   "BLEZ",  "BGTZ",  "BLTZ", "BGEZ",   "J",
    "B",     "JAL",   "JALR",  "BLTZAL", "BGEZAL", "JR",  "JR_RESTORED", "JR_TABLE", "JR_IF_SET", "JALR_IF_SET", "BEQ_OVER"};
// Forms whose last argument is the instruction after them.
const std::set<std::string> kWithSlot = {"LW_DS", "LH_DS", "LHU_DS", "LB_DS",  "LBU_DS", "LW_LOST", "LH_LOST",
                                         "LHU_LOST", "LB_LOST", "LBU_LOST", "BEQ",  "BNE",
                                         "BLEZ",  "BGTZ",  "BLTZ",   "BGEZ",   "J",      "B",    "JAL",
                                         "JALR",  "BLTZAL", "BGEZAL", "JR",    "JR_RESTORED", "JR_TABLE", "JR_IF_SET", "JALR_IF_SET", "BEQ_OVER"};
// Transfers whose slot may be followed by the instruction after it.
const std::set<std::string> kConditional = {"BEQ", "BNE", "BLEZ", "BGTZ", "BLTZ", "BGEZ", "BEQ_OVER"};
// Forms whose first operand is no general register they write.
const std::set<std::string> kNoRegWrite = {"SW",    "SH",    "SB",   "SWL",  "SWR",  "SWC2", "LWC2",  "MTHI",
                                           "MTLO",  "MTC0",  "MTC2", "CTC2", "MULT", "MULTU", "DIV", "DIVU"};
// Operands are matched against these names as whole words, so MTC0(80130F30, a2, SR) names the one
// register a2, and offsets or system registers are left out of Insn::regs.
const std::set<std::string> kRegs = {"zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2",
                                     "t3",   "t4", "t5", "t6", "t7", "s0", "s1", "s2", "s3", "s4", "s5",
                                     "s6",   "s7", "t8", "t9", "k0", "k1", "gp", "sp", "fp", "ra"};

// Text of nothing but blanks gives an empty string; the test on a comes before the substr, which
// would throw on npos.
std::string trim(const std::string &s) {
  size_t a = s.find_first_not_of(" \t\n"), b = s.find_last_not_of(" \t\n");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Comments and string contents become spaces; line breaks stay.
std::string blank_comments(const std::string &t) {
  // The result has the length of the input, so a position in one is valid in the other. scan
  // relies on this when it takes an include line from the raw text, where the quoted path is still
  // readable.
  std::string out = t;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out.compare(i, 2, "//") == 0) {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (out.compare(i, 2, "/*") == 0) {
      for (; i < out.size() && out.compare(i, 2, "*/") != 0; ++i)
        if (out[i] != '\n') out[i] = ' ';
      if (i < out.size()) out[i] = out[i + 1] = ' ';
    } else if (out[i] == '"') {
      // A string also ends at a line break, so a missing quote blanks the rest of its line and no
      // more. The quotes themselves stay.
      for (++i; i < out.size() && out[i] != '"' && out[i] != '\n'; ++i) out[i] = ' ';
    }
  }
  return out;
}

// Only commas outside parentheses separate, so "80130F30, 2, (80130F38, 4)" gives three pieces,
// the last still in its parentheses. Empty text gives no pieces, while a trailing comma gives an
// empty last one.
std::vector<std::string> split_args(const std::string &args) {
  std::vector<std::string> out;
  int depth = 0;
  std::string cur;
  for (char c : args) {
    if (c == ',' && depth == 0) {
      out.push_back(trim(cur));
      cur.clear();
      continue;
    }
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    cur += c;
  }
  if (!trim(cur).empty() || !out.empty()) out.push_back(trim(cur));
  return out;
}

// `NAME(args)` as one form: name and arguments, or an empty name.
std::pair<std::string, std::string> form_of(const std::string &s) {
  // The first parenthesis is matched with the last character, so nested forms stay whole inside
  // the arguments. Text without that shape, such as a bare register name, gives an empty name,
  // which no set of forms contains.
  const size_t open = s.find('(');
  if (open == std::string::npos || s.back() != ')') return {};
  return {trim(s.substr(0, open)), s.substr(open + 1, s.size() - open - 2)};
}

// A load's destination is its first operand, so it is regs[0] when the form names any register.
// The list does not tell reads from writes; where that matters, the operands in args are used.
struct Insn {
  std::string name;
  u32 pc;
  std::vector<std::string> regs; // registers it names
  int line;
  std::vector<std::string> args = {}; // operands after the pc, the slot not among them
  bool slot = false;                  // the delay slot of the form before it
};

// Blocks come from the declaration, events and instructions from the text that follows it;
// check_body holds the two against each other. Events keep the order of the source, which the
// separate lists of blocks and instructions could not show.
struct Body {
  bool bios;
  std::vector<XlBlock> blocks; // the ones this body holds, in order
  std::vector<std::pair<int, u32>> events; // (-1 block start | instruction index, address)
  std::vector<Insn> insns;
  std::set<u32> across = {}; // blocks that follow blocks of the other body
  std::string key = {};
  bool alias = false;
  std::vector<u32> starts = {}; // blocks entered from outside
  std::vector<GuardEdge> guards = {};
};

class Linter {
 public:
  explicit Linter(const std::string &text) : raw_(text), text_(blank_comments(text)) {}

  // scan has to run before walk, which reads the items and includes it collects. The forbidden
  // words are then searched in the blanked text, so a comment may mention them; each is reported
  // once, at its first place, even as part of a longer name.
  std::vector<Finding> run() {
    scan();
    walk();
    for (const char *bad : {"psx_icache_fetch", "XL_LINE", "XL_FILE_END"})
      if (text_.find(bad) != std::string::npos)
        add(line_of(text_.find(bad)), std::string(bad) + " has no place in a translated file");
    std::sort(findings_.begin(), findings_.end(), [](const Finding &a, const Finding &b) { return a.line < b.line; });
    return findings_;
  }

 private:
  void add(int line, std::string message) { findings_.push_back({line, std::move(message)}); }
  // Lines count from 1, and blanking keeps line breaks, so the number fits the source as written.
  int line_of(size_t pos) const { return 1 + (int)std::count(text_.begin(), text_.begin() + (long)pos, '\n'); }

  void scan() {
    int line = 1;
    // Blanks leave this set, so an indented # still opens a directive, while a # after other text
    // on its line is taken as punctuation.
    bool line_start = true;
    for (size_t i = 0; i < text_.size();) {
      const char c = text_[i];
      if (c == '\n') {
        ++line, ++i, line_start = true;
      } else if (std::isspace((unsigned char)c)) {
        ++i;
      } else if (c == '#' && line_start) {
        const size_t end = text_.find('\n', i);
        // The directive as written: blanking keeps every position.
        const std::string d = trim(raw_.substr(i, end - i));
        if (d.rfind("#include", 0) != 0)
          add(line, "a translated file has no preprocessor lines but its includes");
        else
          includes_.push_back({line, d});
        // The line break is left for the next round, which counts it. On a last line without one,
        // end is npos and the loop stops.
        i = end;
      } else if (std::isalpha((unsigned char)c) || c == '_') {
        size_t j = i;
        while (j < text_.size() && (std::isalnum((unsigned char)text_[j]) || text_[j] == '_')) ++j;
        // The item takes the line its name stands on, before a call spread over several lines
        // moves the counter on. Findings for the call therefore point at its start.
        Item item{text_.substr(i, j - i), "", false, line};
        size_t k = j;
        while (k < text_.size() && (text_[k] == ' ' || text_[k] == '\t' || text_[k] == '\n')) ++k;
        if (k < text_.size() && text_[k] == '(') {
          int depth = 0;
          // Parentheses are matched by depth, so a transfer and the form in its slot become one
          // item. add_insn takes them apart later.
          size_t e = k;
          for (; e < text_.size(); ++e) {
            depth += text_[e] == '(' ? 1 : text_[e] == ')' ? -1 : 0;
            if (depth == 0) break;
          }
          item.call = true;
          item.args = text_.substr(k + 1, e - k - 1);
          line += (int)std::count(text_.begin() + (long)i, text_.begin() + (long)e, '\n');
          j = e + 1;
        }
        items_.push_back(item);
        i = j;
        line_start = false;
      } else {
        // The character is stored in args under an empty name, where walk finds it when it quotes
        // stray text. Semicolons are dropped, so the one after each form is not reported.
        if (c != ';') items_.push_back({"", std::string(1, c), false, line});
        ++i;
        line_start = false;
      }
    }
  }

  // A guest data header: translated/bios/ or translated/game/, at the top or in an area's folder.
  static bool guest_data_include(const std::string &d) {
    static const std::regex guest(R"(^#include "translated/(bios|game)/([a-z0-9_]+/)?guest_[a-z0-9_]+\.h")");
    return std::regex_search(d, guest);
  }

  void check_includes() {
    for (const auto &[line, d] : includes_) {
      const bool kit = d == "#include \"translated/kit/xl_kit.h\"";
      const bool guest = guest_data_include(d);
      if (!kit && !guest) add(line, "a translated file includes only the kit and guest data headers: " + d);
    }
  }

  // The declaration's blocks, at their pcs.
  std::vector<XlBlock> declared(const Item &it, bool bios, size_t first_pair, std::vector<u32> *cases) {
    // first_pair is the index of the first resume point, and the entry block's size stands just
    // before it: index 1 for a plain function, 2 after a list of cases, 3 when a list of shared
    // blocks follows the cases.
    const std::vector<std::string> a = split_args(it.args);
    std::vector<XlBlock> out;
    if (a.size() < first_pair || !hex8(a[0])) {
      add(it.line, "a declaration starts with the function's eight hex digits");
      return out;
    }
    const u32 entry = bios ? xl_bios_pc(hex(a[0])) : hex(a[0]);
    out.push_back({entry, (u32)std::stoul(a[first_pair - 1], nullptr, 0)});
    for (size_t i = first_pair; i < a.size(); ++i) {
      // Dropping the first and last character removes the parentheses. Anything too short for that
      // becomes an empty list and is reported by the size test below.
      const auto pair = split_args(a[i].size() > 2 ? a[i].substr(1, a[i].size() - 2) : "");
      if (pair.size() < 2 || pair.size() > 3 || !hex8(pair[0])) {
        add(it.line, "resume point " + a[i] + " is not (eight hex digits, size[, data words])");
        continue;
      }
      const u32 p = hex(pair[0]);
      // A BIOS resume point may be written as the address of a ROM copy, so it goes through its
      // key first and ends in the same form as the entry. The third number, the data words after
      // the block, is 0 when left out.
      out.push_back({bios ? xl_bios_pc(xl_bios_key(p)) : p, (u32)std::stoul(pair[1], nullptr, 0),
                     pair.size() == 3 ? (u32)std::stoul(pair[2], nullptr, 0) : 0u});
    }
    if (cases)
      for (const std::string &c : split_args(a[1].substr(1, a[1].size() - 2))) cases->push_back(hex8(c) ? hex(c) : 0);
    return out;
  }

  // One form (and the one in its slot) into the body's instructions.
  void add_insn(Body &b, const std::string &name, const std::string &args, int line, bool is_slot = false) {
    // Every instruction passes through here, once for the form in the body and once more for the
    // one in its slot. B(80130F10, 80130F18, NOP(80130F14)) becomes B with the single operand
    // 80130F18, then NOP at 80130F14 marked as a slot.
    std::vector<std::string> a = split_args(args);
    if (a.empty() || !hex8(a[0])) {
      add(line, name + " needs its pc as eight upper-case hex digits first, not '" + (a.empty() ? "" : a[0]) + "'");
      return;
    }
    std::string slot;
    // The size test keeps a form that has only its pc from losing it as a slot. A form written
    // without its slot loses its last operand here instead, and that operand is then reported as
    // no instruction form.
    if (kWithSlot.count(name) && a.size() > 1) {
      slot = a.back();
      a.pop_back();
    }
    if (kWithSlot.count(name) && slot.empty())
      add(line, "the delay slot of " + name + " at 0x" + a[0] + " is empty: it is the form's last argument");
    Insn in{name, hex(a[0]), {}, line};
    for (size_t i = 1; i < a.size(); ++i)
      if (kRegs.count(a[i])) in.regs.push_back(a[i]);
    in.args.assign(a.begin() + 1, a.end());
    in.slot = is_slot;
    // The transfer is entered before its slot, so events stay in address order and the slot counts
    // as an instruction of the block.
    b.events.push_back({(int)b.insns.size(), in.pc});
    b.insns.push_back(in);
    if (!slot.empty()) {
      const auto [sname, sargs] = form_of(slot);
      // These loads carry a slot of their own and yet may stand in the slot of a transfer, unlike
      // branches and jumps.
      const bool load_form = sname.find("_DS") != std::string::npos || sname.find("_LOST") != std::string::npos;
      if (!kInsns.count(sname) || (kWithSlot.count(sname) && !load_form))
        add(line, "the slot of " + name + " at 0x" + a[0] + " is no plain instruction form: " + slot);
      else
        add_insn(b, sname, sargs, line, true);
      // The loaded value is lost only to a slot that writes the register.
      const std::vector<std::string> sa = split_args(sargs);
      // Both lists start with the pc, so index 1 is the first operand in each: the register loaded
      // and the register the slot writes.
      if (name.find("_LOST") != std::string::npos && a.size() > 1 &&
          (sa.size() < 2 || sa[1] != a[1] || kNoRegWrite.count(sname) || kWithSlot.count(sname)))
        add(line, "the slot of " + name + " at 0x" + a[0] + " does not write its destination " + a[1]);
    }
  }

  void check_body(const Body &b, int line) {
    // expect is the address due next and block_pc the start of the open block. Findings on blocks
    // carry the line passed in, that of XL_END, while those on instructions carry their own.
    size_t next_block = 0, count = 0;
    u32 expect = 0, block_pc = 0;
    bool have = false;
    auto close = [&](int at) {
      if (have && count != b.blocks[next_block - 1].n)
        add(at, "block 0x" + hexs(block_pc) + " holds " + std::to_string(count) + " instructions, its list gives " +
                    std::to_string(b.blocks[next_block - 1].n));
    };
    for (const auto &[kind, a] : b.events) {
      if (kind < 0) {
        close(line);
        // Data words push the next block on: two instructions at 0x1000 and two data words put it
        // at 0x1010. Without data it may also start one instruction early, on the delay slot that
        // ended the block before: after a slot at 80130F14, both 80130F18 and 80130F14 pass.
        const u32 data = have ? b.blocks[next_block - 1].data : 0;
        if (next_block >= b.blocks.size() || b.blocks[next_block].pc != a)
          add(line, "block 0x" + hexs(a) + " is not the next block of its declaration's list");
        else if (have && a != expect + 4 * data && (data || a + 4 != expect) && !b.across.count(a))
          add(line, "block 0x" + hexs(a) + " does not follow the instructions before it");
        ++next_block, count = 0, block_pc = a, expect = a, have = true;
        continue;
      }
      const Insn &in = b.insns[(size_t)kind];
      if (!have) {
        // Without an open block there is no address to compare with, so the rest of this body goes
        // unchecked.
        add(in.line, "instruction 0x" + hexs(in.pc) + " comes before the first block");
        return;
      }
      if (in.pc != expect)
        add(in.line, "instruction 0x" + hexs(in.pc) + " where 0x" + hexs(expect) + " comes next");
      // Counting goes on from the address found, not the one expected, so a single gap gives a
      // single finding.
      expect = in.pc + 4;
      ++count;
      // In BIOS code the instruction after a load sees the register's old
      // value. Game code is run as if its loads had no delay, which holds
      // only while no slot names the load's destination.
      // A load in a transfer's slot is followed by the transfer's target
      // (another function's code for a call or a jump through a register);
      // only a conditional branch's fall is the instruction listed next.
      const bool after_jump = kind > 0 && kWithSlot.count(b.insns[(size_t)kind - 1].name) &&
                              b.insns[(size_t)kind - 1].pc + 4 == in.pc && !kConditional.count(b.insns[(size_t)kind - 1].name);
      if (kLoads.count(in.name) && !after_jump && (size_t)kind + 1 < b.insns.size() && !in.regs.empty() &&
          in.regs[0] != "zero") {
        const Insn &next = b.insns[(size_t)kind + 1];
        // Neighbours in the list may lie apart in memory, across data words or blocks of the other
        // body, so the addresses must adjoin too. Reading and writing the destination both count
        // here, unlike for the GTE moves below.
        if (next.pc == in.pc + 4 && std::count(next.regs.begin(), next.regs.end(), in.regs[0]))
          add(in.line, "the delay slot of the load at 0x" + hexs(in.pc) + " names its destination " + in.regs[0] +
                           (b.bios ? ": write " + in.name + "_DS" : ": game code has no such pair, its loads run undelayed"));
      }
      // This applies to BIOS and game code alike, and there is no form to write instead. A next
      // instruction that merely overwrites the register passes.
      if (kGteMoves.count(in.name) && !after_jump && (size_t)kind + 1 < b.insns.size() && !in.regs.empty() &&
          in.regs[0] != "zero") {
        const Insn &next = b.insns[(size_t)kind + 1];
        if (next.pc == in.pc + 4 && reads_reg(next, in.regs[0]))
          add(in.line, "the GTE move at 0x" + hexs(in.pc) + " is read at once: " + next.name + " at 0x" + hexs(next.pc) +
                           " reads its destination " + in.regs[0] + ", which the console gives it only a step later");
      }
    }
    close(line);
    if (next_block != b.blocks.size()) add(line, "the body ends before the last block of its list");
  }

  static bool reads_reg(const Insn &in, const std::string &reg) {
    return reads(Form{in.name, in.pc, in.args, in.slot, in.line}, reg);
  }

  static std::string hexs(u32 v) {
    // Eight digits and the closing zero fill the nine bytes.
    char s[9];
    std::snprintf(s, sizeof s, "%08X", v);
    return s;
  }

  void walk() {
    check_includes();
    Body body;
    bool in_body = false;
    int body_line = 0;
    // A switch declaration stores its second body here under the function's address, and a later
    // XL_ALIAS_BODY with the same address picks it up. The declaration therefore has to come first
    // in the file.
    std::map<std::string, Body> switch_fns; // alias bodies to come
    for (const Item &it : items_) {
      // The word is reported here wherever it stands; the branches below skip it so that it does
      // not give a second finding.
      if (it.name == "static") add(it.line, "no statics in translated code");
      // The unfinished body is dropped, neither checked nor kept, and the item then goes on as the
      // declaration it is.
      if (in_body && kDeclarations.count(it.name)) {
        add(body_line, "a function without XL_END");
        in_body = false;
      }
      if (!in_body) {
        if (it.name == "XL_GAME_FN" || it.name == "XL_BIOS_FN") {
          const bool bios = it.name == "XL_BIOS_FN";
          body = Body{bios, declared(it, bios, 2, nullptr), {}, {}};
          body.key = split_args(it.args)[0];
          body.starts = {body.blocks.empty() ? 0u : body.blocks[0].pc};
        } else if (it.name == "XL_GAME_SWITCH_FN" || it.name == "XL_GAME_SWITCH_FN_SHARED" ||
                   it.name == "XL_GAME_SWITCH_ALIAS_ONLY") {
          const bool alias_only = it.name == "XL_GAME_SWITCH_ALIAS_ONLY";
          const bool shared = it.name == "XL_GAME_SWITCH_FN_SHARED" || alias_only;
          std::vector<u32> cases;
          std::vector<XlBlock> all = declared(it, false, shared ? 4 : 3, &cases);
          // Blocks from the first case on go to the alias body, and those before it to the main
          // one unless listed as shared. With a first case at 80010040, a block at 80010020 is
          // main code, or alias code if the shared list names it.
          const u32 first = cases.empty() ? 0 : cases[0];
          std::set<u32> also;
          const std::vector<std::string> a = split_args(it.args);
          if (shared && a.size() > 2 && a[2].size() > 2)
            for (const std::string &c : split_args(a[2].substr(1, a[2].size() - 2)))
              if (hex8(c)) also.insert(hex(c));
          Body main{false, {}, {}, {}}, alias{false, {}, {}, {}};
          bool last_alias = false;
          for (const XlBlock &blk : all) {
            const bool in_alias = blk.pc >= first || also.count(blk.pc);
            Body &to = in_alias ? alias : main;
            // The block before this one in the declaration went to the other body, so a gap in
            // addresses is expected here. check_body would otherwise report that the block does
            // not follow.
            if (!to.blocks.empty() && in_alias != last_alias) to.across.insert(blk.pc);
            to.blocks.push_back(blk);
            last_alias = in_alias;
          }
          alias.key = a[0];
          alias.alias = true;
          // Each case is a way into the alias body from outside, where a main body has only its
          // entry.
          for (u32 c : cases) alias.starts.push_back(c);
          switch_fns[a[0]] = alias;
          if (alias_only) continue; // no main body follows
          body = main;
          body.key = a[0];
          body.starts = {all.empty() ? 0u : all[0].pc};
        } else if (it.name == "XL_ALIAS_BODY") {
          const auto f = switch_fns.find(trim(it.args));
          // An address no switch declared gives a body without blocks, so each XL_BLOCK in it is
          // reported as not being next in the list.
          body = f != switch_fns.end() ? f->second : Body{false, {}, {}, {}};
        } else if (it.name == "XL_BIOS_NO_CODE" || it.name == "XL_GAME_NO_CODE" || it.name == "XL_POLLING" ||
                   it.name == "XL_PURE_WAIT" || it.name == "XL_COUNTED_WAIT" ||
                   it.name == "XL_REG_COUNTED_WAIT" || it.name == "XL_TIMEOUT_WAIT" ||
                   it.name == "XL_TIMEOUT_WAIT_WORDS") {
          // These declarations stand alone and open no body. Inside one, the two NO_CODE names end
          // it as unfinished, while the waits are reported as host code.
          continue;
        } else if (!it.name.empty() && it.name != "static") {
          add(it.line, "'" + it.name + "' outside a function: only declarations of the kit belong here");
          continue;
        } else if (it.name.empty()) {
          add(it.line, "'" + it.args + "' outside a function: only declarations of the kit belong here");
          continue;
        } else {
          continue;
        }
        in_body = true;
        body_line = it.line;
        continue;
      }
      if (it.name == "XL_END" && !it.call) {
        check_body(body, it.line);
        keep(body, body_line);
        in_body = false;
      } else if ((it.name == "XL_BLOCK" || it.name == "XL_BLOCK_FORCE_SLICE") && it.call) {
        const std::string a = trim(it.args);
        if (!hex8(a))
          add(it.line, "block address '" + a + "' is not eight upper-case hex digits");
        else
          body.events.push_back({-1, hex(a)});
      } else if ((it.name == "XL_FALLS_INTO" || it.name == "XL_FALLS_OUT" || it.name == "XL_GUARD_WORD_OUTSIDE" ||
                  it.name == "XL_GUARD_SCRATCH_PAST" || it.name == "XL_GUARD_COUNT_OUTSIDE" || it.name == "XL_GUARD_RAM_PAST" ||
                  it.name == "XL_LOAD_BEGIN" || it.name == "XL_LOAD_BEGIN_FILE" || it.name == "XL_LOAD_FAIL_IF_ZERO" ||
                  it.name == "XL_LOAD_FAIL_IF_NONZERO") &&
                 it.call) {
        // These forms are no guest instructions: they add no event, so neither the count nor the
        // expected address of a block changes.
        const std::vector<std::string> a = split_args(it.args);
        // The number of instructions so far is the index of the one that comes next, which places
        // the guard just before it.
        if (it.name.rfind("XL_GUARD_", 0) == 0 && !a.empty() && hex8(a[0]))
          body.guards.push_back({body.insns.size(), hex(a[0])});
      } else if (kInsns.count(it.name) && it.call) {
        add_insn(body, it.name, it.args, it.line);
      } else if (it.name != "static") {
        add(it.line, "host code in a translated function: '" + (it.name.empty() ? it.args : it.name) +
                         "'; every statement is a form of the kit");
      }
    }
    // The last function has no declaration after it that would reveal a missing XL_END.
    if (in_body) add(body_line, "a function without XL_END");
  }

  // The body as the closure check reads it.
  void keep(const Body &b, int line) {
    Function f{b.key, b.bios, b.alias, 0u, b.starts, {}, {}, {}, {}, {}, b.guards, line};
    // An alias body is entered at its first case, which need not be its lowest block, since shared
    // blocks can lie before it.
    if (!b.blocks.empty()) f.entry = b.alias ? b.starts.empty() ? b.blocks[0].pc : b.starts[0] : b.blocks[0].pc;
    for (const XlBlock &blk : b.blocks) {
      f.blocks.push_back(blk.pc);
      f.sizes.push_back(blk.n);
      f.data.push_back(blk.data);
      // The count of all instructions stands for a block that the body never opens; the loop over
      // the events replaces it for those it does.
      f.first.push_back(b.insns.size());
    }
    size_t next = 0;
    for (const auto &[kind, a] : b.events) {
      if (kind < 0) {
        for (size_t i = 0; i < f.blocks.size(); ++i)
          if (f.blocks[i] == a) f.first[i] = next;
      } else {
        // After instruction i the next one is i + 1, so a block start met now begins at that
        // index.
        next = (size_t)kind + 1;
      }
    }
    for (const Insn &in : b.insns) f.forms.push_back({in.name, in.pc, in.args, in.slot, in.line});
    functions_.push_back(std::move(f));
  }

 public:
  std::vector<Function> functions_;

 private:
  std::string raw_, text_;
  std::vector<Item> items_;
  std::vector<std::pair<int, std::string>> includes_;
  std::vector<Finding> findings_;
};

} // namespace

// functions may be null when only the findings are wanted. Otherwise its old contents are
// replaced, not added to.
std::vector<Finding> lint_source(const std::string &text, std::vector<Function> *functions) {
  Linter l(text);
  std::vector<Finding> found = l.run();
  if (functions) *functions = std::move(l.functions_);
  return found;
}

// The pc is not among a form's args, so index 1 is the third thing written: the list of targets in
// its parentheses. Entries that are not eight hex digits are skipped, so a position in the result
// need not be a position in the table.
std::vector<u32> table_targets(const Form &jr_table) {
  std::vector<u32> out;
  if (jr_table.args.size() < 2 || jr_table.args[1].size() < 2) return out;
  const std::string &list = jr_table.args[1];
  for (const std::string &t : split_args(list.substr(1, list.size() - 2)))
    if (hex8(t)) out.push_back(hex(t));
  return out;
}

// Findings are dropped here, so callers that need correct source have to lint it separately.
std::vector<Function> functions_of(const std::string &text) {
  std::vector<Function> out;
  lint_source(text, &out);
  return out;
}

std::vector<std::string> translated_files(const std::vector<std::string> &dirs) {
  std::vector<std::string> out;
  for (const std::string &d : dirs) {
    const std::filesystem::path root(d);
    // Files directly in a given directory are left out; only those in folders below it count. A
    // directory that does not exist makes the iterator throw.
    for (const auto &e : std::filesystem::recursive_directory_iterator(root))
      if (e.is_regular_file() && e.path().extension() == ".cpp" && e.path().parent_path() != root)
        out.push_back(e.path().string());
  }
  // Directory iteration has no specified order, so sorting keeps the list the same from run to
  // run.
  std::sort(out.begin(), out.end());
  return out;
}

} // namespace xl_lint
