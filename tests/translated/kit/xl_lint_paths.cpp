// The lint across files: what runs after a load whose next instruction lies
// past a transfer, a host guard or the end of its body.
#include "tests/translated/kit/xl_lint.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace xl_lint {
namespace {

const std::set<std::string> kLoads = {"LW", "LH", "LHU", "LB", "LBU"};
// GTE moves land late as loads do, and no form delays them.
const std::set<std::string> kGteMoves = {"MFC2", "CFC2"};
// Transfers whose slot also runs on into the instruction after it.
const std::set<std::string> kFallsOn = {"BEQ", "BNE", "BLEZ", "BGTZ", "BLTZ", "BGEZ", "BEQ_OVER", "BLTZAL", "BGEZAL"};
// Transfers through a register: returns, callbacks, restored states.
const std::set<std::string> kThroughRegister = {"JR", "JR_RESTORED", "JR_IF_SET", "JALR", "JALR_IF_SET"};
// Transfers with their one target as their last operand.
const std::set<std::string> kDirect = {"BEQ", "BNE", "BLEZ", "BGTZ", "BLTZ", "BGEZ", "BEQ_OVER",
                                       "J",   "B",   "JAL",  "BLTZAL", "BGEZAL"};

// Forms whose first operand is the register they write.
const std::set<std::string> kWritesFirst = {
    "ADDIU", "ADDI", "SLTI", "SLTIU", "ANDI", "ORI", "XORI", "LUI", "LI", "MOVE", "ADDU", "SUBU", "ADD", "SUB",
    "AND", "OR", "XOR", "NOR", "SLT", "SLTU", "SLL", "SRL", "SRA", "SLLV", "SRLV", "SRAV", "MFHI", "MFLO",
    "LW", "LH", "LHU", "LB", "LBU", "LWL", "LWR", "LW_DS", "LH_DS", "LHU_DS", "LB_DS", "LBU_DS", "LW_LOST",
    "LH_LOST", "LHU_LOST", "LB_LOST", "LBU_LOST", "MFC0", "MFC2", "CFC2", "JALR", "JALR_IF_SET"};

std::string hexs(u32 v) {
  char s[11];
  std::snprintf(s, sizeof s, "0x%08X", v);
  return s;
}

struct At {
  size_t unit, fn, form;
};

} // namespace

bool writes_first(const std::string &form) { return kWritesFirst.count(form) != 0; }

bool reads(const Form &f, const std::string &reg) {
  // LWL and LWR merge into the register they write.
  const size_t from = writes_first(f.name) && f.name.rfind("LWL", 0) != 0 && f.name.rfind("LWR", 0) != 0 ? 1 : 0;
  return std::count(f.args.begin() + (long)std::min(from, f.args.size()), f.args.end(), reg) != 0;
}

std::vector<PathFinding> path_findings(const std::vector<Unit> &units) {
  std::map<u32, std::vector<At>> at; // every form by its pc
  for (size_t u = 0; u < units.size(); ++u)
    for (size_t f = 0; f < units[u].functions.size(); ++f)
      for (size_t i = 0; i < units[u].functions[f].forms.size(); ++i)
        at[units[u].functions[f].forms[i].pc].push_back({u, f, i});
  std::vector<PathFinding> out;
  for (size_t u = 0; u < units.size(); ++u)
    for (const Function &fn : units[u].functions)
      for (size_t i = 0; i < fn.forms.size(); ++i) {
        const Form &ld = fn.forms[i];
        const bool gte = kGteMoves.count(ld.name) != 0;
        if ((!kLoads.count(ld.name) && !gte) || ld.args.empty() || ld.args[0] == "zero") continue;
        const std::string &reg = ld.args[0];
        const std::string what = (gte ? "the GTE move at " : "the load at ") + hexs(ld.pc);
        // The instructions that run next, where the body does not list
        // them right after the load.
        std::vector<std::pair<u32, std::string>> next; // pc, how it is reached
        const Form *xfer = ld.slot && i > 0 ? &fn.forms[i - 1] : nullptr;
        if (xfer && kDirect.count(xfer->name) && !xfer->args.empty() && hex8(xfer->args.back()))
          next.push_back({hex(xfer->args.back()), xfer->name + " at " + hexs(xfer->pc)});
        if (xfer && xfer->name == "JR_TABLE")
          for (u32 t : table_targets(*xfer)) next.push_back({t, "the table of JR_TABLE at " + hexs(xfer->pc)});
        for (const GuardEdge &g : fn.guards)
          if (g.before == i + 1) next.push_back({g.target, "the guard before " + hexs(ld.pc + 4)});
        if (xfer && kThroughRegister.count(xfer->name)) {
          out.push_back({u, ld.line,
                         what + " sits in the slot of " + xfer->name + " at " + hexs(xfer->pc) +
                             ", whose targets the lint does not follow: list it with why none reads " + reg});
          continue;
        }
        // The body's own next instruction is the file lint's, but for a
        // call that may not be taken.
        const bool on = !xfer || kFallsOn.count(xfer->name);
        const bool listed = i + 1 < fn.forms.size() && fn.forms[i + 1].pc == ld.pc + 4;
        if (on && (!listed || (xfer && (xfer->name == "BLTZAL" || xfer->name == "BGEZAL"))))
          next.push_back({ld.pc + 4, xfer ? "the fall of " + xfer->name + " at " + hexs(xfer->pc) : "the fall past its body"});
        for (const auto &[pc, how] : next) {
          const auto f = at.find(pc);
          if (f == at.end()) {
            out.push_back({u, ld.line,
                           what + " reaches " + hexs(pc) + " through " + how +
                               ", where no translated instruction lies to show it does not read " + reg});
            continue;
          }
          for (const At &a : f->second) {
            const Form &n = units[a.unit].functions[a.fn].forms[a.form];
            if (!reads(n, reg)) continue;
            out.push_back({u, ld.line,
                           what + " reaches " + n.name + " at " + hexs(pc) + " through " + how +
                               ", which reads its destination " + reg +
                               (fn.bios || gte ? ": that instruction sees the register's old value"
                                               : ": game code has no such pair, its loads run undelayed")});
            break;
          }
        }
      }
  return out;
}

} // namespace xl_lint
