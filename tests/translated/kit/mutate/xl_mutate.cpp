/*
 * Finds the small mistakes that can be written alike into a translated routine and into its
 * listing, draws some of them by seed, and applies or undoes them. read_tree pairs the two sides
 * and works out which routines each test folder reaches; draw picks from that tree, and batches
 * groups picks whose effects can be told apart. plan_text and read_plan carry the picks through a
 * text file, with the line before and after each edit, and apply uses those lines to check the
 * tree before it writes. The groups hold indices into the drawn list, so plan_text must get the
 * same list batches was given. Addresses are compared with their segment bits masked off.
 */
#include "tests/translated/kit/mutate/xl_mutate.h"

#include "tests/translated/kit/xl_lint.h"
#include "tests/translated/kit/xl_listings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

namespace xl_mutate {
namespace {

namespace fs = std::filesystem;

// Eight upper-case digits, padded with zeros. edit_form_line searches the source for this very
// text, so the spelling has to match the way forms write their pc.
std::string hex8(u32 v) {
  char b[12];
  std::snprintf(b, sizeof b, "%08X", v);
  return b;
}

// A file that cannot be opened reads as empty text without an error; apply then refuses it, since
// no line of it matches.
std::string read(const fs::path &p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A final newline adds no empty line, so whether the text had one is lost here and joined needs
// the text itself to restore it.
std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The lines joined again, ending as `text` ended.
std::string joined(const std::vector<std::string> &ls, const std::string &text) {
  std::string out;
  for (size_t i = 0; i < ls.size(); ++i) out += ls[i] + (i + 1 < ls.size() || text.empty() || text.back() == '\n' ? "\n" : "");
  return out;
}

// The index is the register number. Number 30 is spelled fp here, and reg_number turns s8 into it.
const char *const kRegs[32] = {"zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2",
                               "t3",   "t4", "t5", "t6", "t7", "s0", "s1", "s2", "s3", "s4", "s5",
                               "s6",   "s7", "t8", "t9", "k0", "k1", "gp", "sp", "fp", "ra"};

// Takes a name or a number, with or without the dollar sign: $t0, t0, $8 and 8 all give 8. Text
// that is no register, such as an immediate of 32 or a label, gives -1.
int reg_number(std::string r) {
  if (!r.empty() && r[0] == '$') r = r.substr(1);
  if (r == "s8") r = "fp";
  for (int i = 0; i < 32; ++i)
    if (r == kRegs[i]) return i;
  if (!r.empty() && std::all_of(r.begin(), r.end(), ::isdigit) && std::stoi(r) < 32) return std::stoi(r);
  return -1;
}

// Registers a wrong source register may not be or become: the ones whose
// misuse stops every case at once or that the kit treats apart.
bool plain_reg(int r) { return r > 0 && r != 26 && r != 27 && r != 28 && r != 29 && r != 31; }

// A form's name without the load-delay suffix, and the suffix.
std::pair<std::string, std::string> base_of(const std::string &name) {
  // LW_DS splits into LW and _DS. The size test keeps a name that is nothing but a suffix whole.
  for (const char *suffix : {"_DS", "_LOST"}) {
    const std::string s = suffix;
    if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
      return {name.substr(0, name.size() - s.size()), s};
  }
  return {name, ""};
}

// Both names of a pair take the same operands, so a swap changes the name alone. Most pairs differ
// on few inputs: BLEZ and BLTZ part at zero, LB and LBU when the loaded byte has its top bit set.
const std::map<std::string, std::string> kSwaps = {
    {"BLEZ", "BLTZ"}, {"BLTZ", "BLEZ"}, {"BGEZ", "BGTZ"}, {"BGTZ", "BGEZ"},   {"BEQ", "BNE"},
    {"BNE", "BEQ"},   {"LB", "LBU"},    {"LBU", "LB"},    {"LH", "LHU"},     {"LHU", "LH"},
    {"DIV", "DIVU"},  {"DIVU", "DIV"},  {"SLT", "SLTU"},  {"SLTU", "SLT"},   {"SLTI", "SLTIU"},
    {"SLTIU", "SLTI"}, {"SRA", "SRL"},  {"SRL", "SRA"},   {"SRAV", "SRLV"},  {"SRLV", "SRAV"}};

// The width is also the step of an offset mistake, which keeps the moved access aligned. Zero
// stands for a form that gets no offset mistake.
u32 access_width(const std::string &base) {
  if (base == "LW" || base == "SW") return 4;
  if (base == "LH" || base == "LHU" || base == "SH") return 2;
  if (base == "LB" || base == "LBU" || base == "SB") return 1;
  return 0;
}

// In these forms arguments 1 and 2 are both source registers; in the immediate forms below,
// argument 1 alone is.
bool three_reg_alu(const std::string &n) {
  static const std::set<std::string> k = {"ADDU", "SUBU", "ADD", "SUB", "AND", "OR", "XOR", "NOR", "SLT", "SLTU"};
  return k.count(n) != 0;
}
bool imm_alu(const std::string &n) {
  static const std::set<std::string> k = {"ADDIU", "ADDI", "ANDI", "ORI", "XORI", "SLTI", "SLTIU"};
  return k.count(n) != 0;
}

// The kinds of mistake a form allows.
std::vector<std::string> kinds_of(const xl_lint::Form &f, bool bound_li) {
  // A kind is plain text that both line editors take apart again: LH_DS>LHU_DS, offset+2,
  // arg1:t0>t1 or bound-1. A change of its spelling has to be made in edit_listing_line,
  // edit_form_line and family too.
  std::vector<std::string> out;
  const auto [base, suffix] = base_of(f.name);
  const auto swap = kSwaps.find(base);
  if (swap != kSwaps.end()) {
    // Of the names in the swap table, those that begin with B are branches, and the four-letter
    // ones test a single register. The comparison of two arguments therefore concerns BEQ and BNE.
    const bool branch = base[0] == 'B';
    // BEQ and BNE of one register twice decide nothing.
    if (!branch || base.size() == 4 || (f.args.size() >= 2 && f.args[0] != f.args[1]))
      out.push_back(f.name + ">" + swap->second + suffix);
  }
  if (const u32 w = access_width(base); w && f.args.size() == 3) {
    out.push_back("offset+" + std::to_string(w));
    out.push_back("offset-" + std::to_string(w));
  }
  // Swaps a source register for its neighbour, the next one up or, where that is ruled out, the
  // one below. a0 becomes a1 and t9 becomes t8, while fp gets no mistake because ra and sp are
  // both ruled out.
  const auto reg_kind = [&](size_t i) {
    if (i >= f.args.size()) return;
    const int r = reg_number(f.args[i]);
    if (!plain_reg(r)) return;
    const int to = plain_reg(r + 1) && r + 1 < 32 ? r + 1 : r - 1;
    if (plain_reg(to)) out.push_back("arg" + std::to_string(i) + ":" + kRegs[r] + ">" + kRegs[to]);
  };
  if (three_reg_alu(base)) reg_kind(1), reg_kind(2);
  if (imm_alu(base)) reg_kind(1);
  // An LI counts when its constant is compared later in the block, as li_is_bound decides. An SLTI
  // gets these two on top of its register and swap mistakes.
  if (base == "SLTI" || base == "SLTIU" || (base == "LI" && bound_li)) {
    out.push_back("bound+1");
    out.push_back("bound-1");
  }
  return out;
}

// ---- the lines ----------------------------------------------------------------

// A listing statement: the mnemonic's span and each operand's.
struct AsmLine {
  // Positions in the line rather than copies, so an edit can replace one operand and leave labels,
  // spacing and the trailing comment as they were.
  size_t mn = 0, mn_len = 0;
  std::vector<std::pair<size_t, size_t>> ops; // start, length (trimmed)
};

bool parse_asm(const std::string &l, AsmLine *a) {
  // Whatever follows a # is a comment and takes no part in the parse.
  const size_t hash = l.find('#');
  const size_t end = hash == std::string::npos ? l.size() : hash;
  size_t i = 0;
  const auto skip = [&] {
    while (i < end && std::isspace((unsigned char)l[i])) ++i;
  };
  // Goes round once for each label in front of the statement. A word followed by a colon is a
  // label, and the first word without one is the mnemonic. A line of labels alone ends in false.
  for (;;) {
    skip();
    const size_t at = i;
    while (i < end && (std::isalnum((unsigned char)l[i]) || l[i] == '_' || l[i] == '.' || l[i] == '$')) ++i;
    if (i == at) return false;
    size_t j = i;
    while (j < end && std::isspace((unsigned char)l[j])) ++j;
    if (j < end && l[j] == ':') {
      i = j + 1;
      continue;
    }
    a->mn = at;
    a->mn_len = i - at;
    break;
  }
  // A comma inside parentheses does not split, so an operand like %lo(name)($a0) stays in one
  // piece.
  int depth = 0;
  size_t start = i;
  const auto close = [&](size_t stop) {
    size_t s = start, e = stop;
    while (s < e && std::isspace((unsigned char)l[s])) ++s;
    while (e > s && std::isspace((unsigned char)l[e - 1])) --e;
    // An empty span is dropped, so a nop ends up with no operands instead of one empty one.
    if (e > s) a->ops.push_back({s, e - s});
  };
  for (; i < end; ++i) {
    if (l[i] == '(') ++depth;
    if (l[i] == ')') --depth;
    if (l[i] == ',' && depth == 0) {
      close(i);
      start = i + 1;
    }
  }
  close(end);
  return true;
}

std::string lower(std::string s) {
  for (char &c : s) c = (char)std::tolower((unsigned char)c);
  return s;
}

// The mnemonics a listing may write for a form (its pseudo forms among them).
bool listing_writes(const std::string &mn, const std::string &base) {
  const std::string b = lower(base);
  if (mn == b) return true;
  if (base == "BEQ") return mn == "beqz";
  if (base == "BNE") return mn == "bnez";
  // A small constant is often loaded in a listing as addiu from $zero, which a form writes as LI.
  if (base == "LI") return mn == "addiu";
  return false;
}

std::string with_delta(const std::string &text, const std::string &delta) {
  // The sum is left as text: 16 becomes 16+4. An operand with no offset, ($a0), becomes 4($a0) or
  // -4($a0), since a leading plus is dropped.
  return text.empty() ? delta.substr(delta[0] == '+' ? 1 : 0) : text + delta;
}

} // namespace

// A listing operand stands for one form argument, but a load's or store's
// offset and base are one operand there.
std::string edit_listing_line(const std::string &line, const std::string &form, const std::string &kind) {
  // An empty result means that this kind cannot be written into this line. read_tree then drops
  // the mistake rather than make half of it.
  AsmLine a;
  if (!parse_asm(line, &a)) return "";
  const std::string mn = lower(line.substr(a.mn, a.mn_len));
  const auto [base, suffix] = base_of(form);
  if (!listing_writes(mn, base)) return "";
  std::string out = line;
  const auto replace = [&](size_t at, size_t len, const std::string &with) {
    out = line.substr(0, at) + with + line.substr(at + len);
  };
  // Register kinds hold a > as well, so they have to be ruled out before the text is taken for a
  // swap of names.
  if (const size_t gt = kind.find('>'); gt != std::string::npos && kind.compare(0, 3, "arg") != 0) {
    // The load-delay suffix belongs to the forms; LH_DS>LHU_DS puts a plain lhu into the listing.
    const std::string to = base_of(kind.substr(gt + 1)).first;
    std::string new_mn = lower(to);
    // A pseudo branch has one operand fewer than bne, so it must turn into the other pseudo branch
    // for its operands to fit.
    if (mn == "beqz") new_mn = "bnez";
    if (mn == "bnez") new_mn = "beqz";
    replace(a.mn, a.mn_len, new_mn);
    return out;
  }
  if (kind.compare(0, 6, "offset") == 0) {
    if (a.ops.size() != 2) return "";
    const std::string op = line.substr(a.ops[1].first, a.ops[1].second);
    // The last parenthesis opens the base register; an earlier one can belong to the offset, as in
    // %lo(name)($a0).
    const size_t open = op.rfind('(');
    if (open == std::string::npos) return "";
    std::string off = op.substr(0, open);
    while (!off.empty() && std::isspace((unsigned char)off.back())) off.pop_back();
    replace(a.ops[1].first, a.ops[1].second, with_delta(off, kind.substr(6)) + op.substr(open));
    return out;
  }
  if (kind.compare(0, 3, "arg") == 0) {
    const size_t i = (size_t)(kind[3] - '0'), colon = kind.find(':'), gt2 = kind.find('>');
    // A pseudo form of one operand fewer (beqz) has no such operand.
    if (i >= a.ops.size()) return "";
    const std::string from = kind.substr(colon + 1, gt2 - colon - 1), to = kind.substr(gt2 + 1);
    // Compared by number, so $8 in the listing matches t0 in the kind. A different register there
    // makes the edit fail.
    if (reg_number(line.substr(a.ops[i].first, a.ops[i].second)) != reg_number(from)) return "";
    replace(a.ops[i].first, a.ops[i].second, "$" + to);
    return out;
  }
  if (kind.compare(0, 5, "bound") == 0) {
    if (a.ops.empty()) return "";
    // The immediate comes last in slti, li and addiu alike, however many operands stand before it.
    const auto &last = a.ops.back();
    replace(last.first, last.second, line.substr(last.first, last.second) + kind.substr(5));
    return out;
  }
  return "";
}

std::string edit_form_line(const std::string &line, const std::string &form, const std::string &pc_text,
                           const std::string &kind) {
  // The name together with the pc finds the right form on a line that holds two, such as a JAL
  // with an SRA written in its delay slot.
  const std::string head = form + "(" + pc_text;
  const size_t at = line.find(head);
  if (at == std::string::npos) return "";
  // The form's arguments: from its '(' to the matching ')'.
  const size_t open = at + form.size();
  std::vector<std::pair<size_t, size_t>> args; // after the pc
  // Depth 1 is the form's own list. A slot form nested in it sits deeper, so its commas do not
  // split and it stays one argument. A form whose closing parenthesis is on a later line cannot be
  // edited.
  int depth = 0;
  size_t start = open + 1, close = std::string::npos;
  for (size_t i = open; i < line.size(); ++i) {
    if (line[i] == '(') ++depth;
    if (line[i] == ')' && --depth == 0) {
      close = i;
      break;
    }
    if (line[i] == ',' && depth == 1) {
      args.push_back({start, i - start});
      start = i + 1;
    }
  }
  if (close == std::string::npos) return "";
  args.push_back({start, close - start});
  for (auto &[s, n] : args) {
    while (n && std::isspace((unsigned char)line[s])) ++s, --n;
    while (n && std::isspace((unsigned char)line[s + n - 1])) --n;
  }
  // With the pc gone, index i means the same argument here as it does in kinds_of.
  args.erase(args.begin()); // the pc
  const auto replace = [&](size_t s, size_t n, const std::string &with) {
    return line.substr(0, s) + with + line.substr(s + n);
  };
  const auto arg = [&](size_t i) { return line.substr(args[i].first, args[i].second); };
  if (const size_t gt = kind.find('>'); gt != std::string::npos && kind.compare(0, 3, "arg") != 0)
    return replace(at, form.size(), kind.substr(gt + 1));
  if (kind.compare(0, 6, "offset") == 0) {
    if (args.size() < 3) return "";
    // Argument 1 is the offset. It is put in parentheses so that an offset written as an
    // expression is changed as a whole: 16 becomes (16) + 4.
    return replace(args[1].first, args[1].second, "(" + arg(1) + ") " + kind.substr(6, 1) + " " + kind.substr(7));
  }
  if (kind.compare(0, 3, "arg") == 0) {
    const size_t i = (size_t)(kind[3] - '0'), colon = kind.find(':'), gt2 = kind.find('>');
    if (i >= args.size() || arg(i) != kind.substr(colon + 1, gt2 - colon - 1)) return "";
    return replace(args[i].first, args[i].second, kind.substr(gt2 + 1));
  }
  if (kind.compare(0, 5, "bound") == 0) {
    // The immediate is the last argument but a transfer's slot.
    const size_t i = args.size() - 1;
    // For SLTI(800F258C, v0, s0, 2) a bound+1 gives (2) + 1 as the last argument.
    return replace(args[i].first, args[i].second, "(" + arg(i) + ") " + kind.substr(5, 1) + " 1");
  }
  return "";
}

namespace {

// The routine's features the draw favours, as its forms show them.
bool edge_sign_table(const xl_lint::Function &fn) {
  static const std::set<std::string> edge_sign = {"BLEZ", "BGTZ", "BLTZ", "BGEZ", "SLTI", "SLTIU", "LB",
                                                  "LH",   "SRA",  "SRAV", "DIV",  "SLT",  "JR_TABLE"};
  // Follows the pattern of a table access: SLL writes t0, ADDU adds t0 to a base in t1, and a load
  // through t1 is then an indexed one. Registers are not removed when they are overwritten, so the
  // answer is a hint that weights the draw and nothing stricter.
  std::set<std::string> shifted, indexed; // registers a shift wrote; sums of one
  for (size_t i = 0; i < fn.forms.size(); ++i) {
    const xl_lint::Form &f = fn.forms[i];
    const std::string base = base_of(f.name).first;
    if (edge_sign.count(base)) return true;
    if (f.args.empty()) continue;
    if (base == "SLL") shifted.insert(f.args[0]);
    else if (base == "ADDU" && f.args.size() == 3 && (shifted.count(f.args[1]) || shifted.count(f.args[2])))
      indexed.insert(f.args[0]);
    else if (access_width(base) && f.args.size() == 3 && indexed.count(f.args[2]))
      return true;
  }
  return false;
}

// An LI whose register a compare or a conditional branch of its block reads
// before anything writes it again: a bound.
bool li_is_bound(const xl_lint::Function &fn, size_t i) {
  const std::string reg = fn.forms[i].args.empty() ? "" : fn.forms[i].args[0];
  // The list holds the index of each block's first form, so reaching one of them means that the
  // LI's block is over.
  const auto block_end = [&](size_t k) {
    for (size_t b = 0; b < fn.first.size(); ++b)
      if (fn.first[b] == k) return true;
    return false;
  };
  for (size_t k = i + 1; k < fn.forms.size() && !block_end(k); ++k) {
    const xl_lint::Form &f = fn.forms[k];
    const std::string base = base_of(f.name).first;
    const bool compare = base == "BEQ" || base == "BNE" || base == "SLT" || base == "SLTU";
    // The read is tested before the write, because a compare such as SLT(t0, t0, a1) does both and
    // still uses the constant.
    if (compare && xl_lint::reads(f, reg)) return true;
    if (!f.args.empty() && f.args[0] == reg && xl_lint::writes_first(f.name)) return false;
  }
  return false;
}

std::string folder_of(const std::string &path) { return fs::path(path).parent_path().string(); }

} // namespace

Tree read_tree(const std::string &project, const std::vector<std::string> &dirs, const std::string &tests) {
  Tree t;
  const fs::path root(project);
  const xl_listings::Listings listings = xl_listings::load_listings(root, root / tests);
  for (const std::string &e : listings.errors) t.errors.push_back(e);
  std::vector<std::string> full;
  for (const std::string &d : dirs) full.push_back((root / d).string());
  std::map<std::string, std::vector<std::string>> file_lines;
  // Each file is read once. The references handed out stay valid while further files are added,
  // since std::map does not move its elements.
  const auto lines = [&](const std::string &rel) -> std::vector<std::string> & {
    auto it = file_lines.find(rel);
    if (it == file_lines.end()) it = file_lines.emplace(rel, lines_of(read(root / rel))).first;
    return it->second;
  };
  std::map<u32, std::string> entry_key; // masked entry pc, routine key
  std::map<std::string, std::set<u32>> folder_entries;
  // Every form at each pc: a function entered in the delay slot of the one
  // before it writes the slot's instruction too, and a mistake makes both.
  struct FormAt {
    std::string rel;
    int line;
    std::string name;
  };
  // Filled from all the files before the first mistake is built. The second form at a pc may stand
  // in a later file, and a mistake made from one of the two would leave the other unchanged.
  std::map<u32, std::vector<FormAt>> forms_at;
  std::vector<std::pair<std::string, std::vector<xl_lint::Function>>> files;
  for (const std::string &file : xl_lint::translated_files(full)) {
    const std::string rel = fs::path(file).lexically_relative(root).string();
    files.push_back({rel, xl_lint::functions_of(read(file))});
    for (const xl_lint::Function &fn : files.back().second)
      for (const xl_lint::Form &f : fn.forms) {
        std::vector<FormAt> &at = forms_at[f.pc];
        bool have = false;
        // Two functions can list the same line; it must be edited once, as a second edit would no
        // longer find the text it expects.
        for (const FormAt &a : at) have |= a.rel == rel && a.line == f.line;
        if (!have) at.push_back({rel, f.line, f.name});
      }
  }
  for (const auto &[rel, functions] : files) {
    for (const xl_lint::Function &fn : functions) {
      // A second body adds its forms and callees to its function's.
      Routine &r = t.routines.emplace(fn.key, Routine{fn.entry, {}}).first->second;
      // Bodies may come in any order, so the one that is no alias sets the entry even when an
      // alias created the record.
      if (!fn.alias) r.entry = fn.entry;
      for (const xl_lint::Form &f : fn.forms) {
        const std::string base = base_of(f.name).first;
        // A plain J counts too, because it can leave for another routine. A jump inside the
        // routine itself resolves back to it later and adds nothing.
        if ((base == "JAL" || base == "J") && !f.args.empty() && xl_lint::hex8(f.args[0]))
          r.callees.insert(xl_lint::hex(f.args[0]) & 0x1FFFFFFFu);
      }
      if (!fn.alias) entry_key[fn.entry & 0x1FFFFFFFu] = fn.key;
      const bool tagged = edge_sign_table(fn);
      for (size_t i = 0; i < fn.forms.size(); ++i) {
        const xl_lint::Form &f = fn.forms[i];
        const auto at = listings.words.find(f.pc);
        // A form whose pc no listing holds has no second side to edit, so it gets no mistakes.
        if (at == listings.words.end()) continue;
        const bool bound_li = base_of(f.name).first == "LI" && li_is_bound(fn, i);
        for (const std::string &kind : kinds_of(f, bound_li)) {
          Mistake m{f.pc, kind, fn.key, rel, {}, {}, tagged};
          bool ok = true;
          for (const FormAt &a : forms_at[f.pc]) {
            const std::string &fl = lines(a.rel)[(size_t)a.line - 1];
            const std::string fe = a.name == f.name ? edit_form_line(fl, f.name, hex8(f.pc), kind) : "";
            // The mistake stands if the edit changes the line at every place the pc is written.
            // One form of another name, or one edit without effect, discards it.
            ok = ok && !fe.empty() && fe != fl;
            if (ok) m.edits.push_back({a.rel, a.line, fl, fe});
          }
          std::vector<xl_listings::ListingPlace> places;
          for (const xl_listings::ListingWord &w : at->second)
            if (!w.data) places.push_back({w.file, w.line});
          // The same instruction can stand in further listings, and those lines have to change
          // along with the first.
          const auto more = listings.also.find(f.pc);
          if (more != listings.also.end()) places.insert(places.end(), more->second.begin(), more->second.end());
          for (const xl_listings::ListingPlace &p : places) {
            if (!ok) break;
            const std::string lrel = (fs::path(tests) / p.file).lexically_normal().string();
            // A word from the image has no listing line that could be edited. Line numbers count
            // from 1, so zero and anything past the end are refused before the lookup.
            if (p.file == "image" || p.line <= 0 || (size_t)p.line > lines(lrel).size()) {
              ok = false;
              break;
            }
            const std::string &ll = lines(lrel)[(size_t)p.line - 1];
            const std::string le = edit_listing_line(ll, f.name, kind);
            ok = !le.empty() && le != ll;
            if (ok) m.edits.push_back({lrel, p.line, ll, le});
            // The folder of a listing is taken as the tests that check the routine, named once
            // even if several of its listings are edited.
            const std::string folder = folder_of(lrel);
            if (std::find(m.tests.begin(), m.tests.end(), folder) == m.tests.end()) m.tests.push_back(folder);
          }
          if (ok && !places.empty()) t.mistakes.push_back(m);
        }
        // A folder reaches each routine its listings hold words of, whether or not a mistake came
        // out of the form.
        for (const xl_listings::ListingWord &w : at->second)
          if (w.file != "image") folder_entries[folder_of((fs::path(tests) / w.file).lexically_normal().string())]
                                     .insert(r.entry & 0x1FFFFFFFu);
      }
    }
  }
  // The entries each test folder's sources name (0x8010458Cu, 0x40C4u).
  static const std::regex number(R"(0[xX]([0-9A-Fa-f]{3,8})[uU]?\b)");
  for (auto &[folder, entries] : folder_entries) {
    for (const auto &e : fs::directory_iterator(root / folder)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string text = read(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
        const u32 v = (u32)std::stoul((*it)[1].str(), nullptr, 16) & 0x1FFFFFFFu;
        // Any hexadecimal number in the sources is tried, and those that are no routine's entry
        // drop out here.
        if (entry_key.count(v)) entries.insert(v);
      }
    }
  }
  // The callees, run into included: each folder's reach closed over them.
  std::map<u32, const Routine *> by_entry;
  for (const auto &[key, r] : t.routines) by_entry[r.entry & 0x1FFFFFFFu] = &r;
  for (auto &[folder, entries] : folder_entries) {
    // Starts from the entries the folder names or lists and follows calls until nothing new turns
    // up.
    std::vector<u32> todo(entries.begin(), entries.end());
    while (!todo.empty()) {
      const u32 e = todo.back();
      todo.pop_back();
      const auto r = by_entry.find(e);
      if (r == by_entry.end()) continue;
      for (u32 c : r->second->callees) {
        // Finds the routine with the highest entry at or below the callee. With entries at
        // 0x0010B14C and 0x0010B26C, a jump to 0x0010B158 is credited to the first. Addresses
        // below the lowest entry have no owner.
        auto owner = by_entry.upper_bound(c);
        if (owner == by_entry.begin()) continue;
        --owner;
        // An entry is queued the first time it is inserted, so routines that call each other do
        // not keep the loop going.
        if (entries.insert(owner->first).second) todo.push_back(owner->first);
      }
    }
    t.reached[folder] = entries;
  }
  return t;
}

namespace {

// The kind's family: a branch condition, signed and unsigned, an offset, a
// register, a bound.
std::string family(const std::string &kind) {
  if (kind.compare(0, 6, "offset") == 0) return "offset";
  if (kind.compare(0, 3, "arg") == 0) return "register";
  if (kind.compare(0, 5, "bound") == 0) return "bound";
  // Branch kinds start with a capital B, as in BEQ>BNE, and the lower-case kinds have been sorted
  // out above. The loads, shifts, compares and divides left over differ in sign.
  return kind[0] == 'B' ? "branch" : "sign";
}

// A draw that is the same on every host: the engine is fixed by the
// standard, the reduction is plain.
struct Draw {
  std::mt19937_64 rng;
  size_t below(size_t n) { return n ? (size_t)(rng() % n) : 0; }
};

} // namespace

std::vector<Mistake> draw(const Tree &tree, u64 seed, size_t count, size_t per_routine,
                          const std::set<std::string> &only) {
  std::map<std::string, std::vector<size_t>> by_routine;
  for (size_t i = 0; i < tree.mistakes.size(); ++i)
    if (only.empty() || only.count(tree.mistakes[i].routine)) by_routine[tree.mistakes[i].routine].push_back(i);
  std::vector<Mistake> out;
  // With routines named and a count of zero, all their mistakes come back in tree order and the
  // seed plays no part. Without named routines a count of zero yields none.
  if (!only.empty() && count == 0) {
    for (const auto &[key, idx] : by_routine)
      for (size_t i : idx) out.push_back(tree.mistakes[i]);
    return out;
  }
  Draw d{std::mt19937_64(seed)};
  std::vector<std::string> keys;
  for (const auto &[key, idx] : by_routine) keys.push_back(key);
  // A routine with the flag is four times as likely to be picked: beside two plain ones it holds 4
  // of 6 shares. The flag is read from the routine's first mistake.
  const auto weight = [&](const std::string &k) { return tree.mistakes[by_routine[k][0]].edge_sign_table ? 4u : 1u; };
  while (out.size() < count && !keys.empty()) {
    size_t total = 0;
    for (const std::string &k : keys) total += weight(k);
    // Walks the shares to the one picked. With weights 4, 1 and 1, a pick of 4 passes the first
    // routine and lands on the second.
    size_t pick = d.below(total), at = 0;
    while (pick >= weight(keys[at])) pick -= weight(keys[at++]);
    // A kind first, among those the routine allows, then one of its
    // mistakes at a pc not drawn yet: the offsets, which every access
    // allows, do not crowd out the rest.
    std::map<std::string, std::vector<size_t>> by_kind;
    for (size_t i : by_routine[keys[at]]) by_kind[family(tree.mistakes[i].kind)].push_back(i);
    // A routine leaves the pool once visited, so it gives at most per_routine mistakes, and the
    // result can fall short of count when the pool runs dry. The line above still needs keys[at],
    // so the erase comes after it.
    keys.erase(keys.begin() + (long)at);
    std::set<u32> pcs;
    while (pcs.size() < per_routine && out.size() < count && !by_kind.empty()) {
      auto kind = by_kind.begin();
      std::advance(kind, (long)d.below(by_kind.size()));
      std::vector<size_t> &idx = kind->second;
      const size_t pick = d.below(idx.size());
      const size_t i = idx[pick];
      // Taken out before the pc is checked. A mistake at a pc already used is spent without being
      // counted, which is why the loop ends even when few distinct pcs are left.
      idx.erase(idx.begin() + (long)pick);
      if (pcs.insert(tree.mistakes[i].pc).second) out.push_back(tree.mistakes[i]);
      // idx refers into this map entry, so the entry goes last, after the final use of idx.
      if (idx.empty()) by_kind.erase(kind);
    }
  }
  return out;
}

std::vector<std::vector<size_t>> batches(const Tree &tree, const std::vector<Mistake> &drawn, size_t size) {
  // True when a test folder of a also runs b's routine, directly or through calls, so that b could
  // make a's tests fail.
  const auto reaches = [&](const Mistake &a, const Mistake &b) {
    const auto r = tree.routines.find(b.routine);
    if (r == tree.routines.end()) return false;
    for (const std::string &f : a.tests) {
      const auto it = tree.reached.find(f);
      if (it != tree.reached.end() && it->second.count(r->second.entry & 0x1FFFFFFFu)) return true;
    }
    return false;
  };
  // Two mistakes may share a batch if they touch no common file or test folder and neither reaches
  // the other. A failing folder then points to one mistake of the batch.
  const auto apart = [&](const Mistake &a, const Mistake &b) {
    if (a.source == b.source) return false;
    for (const std::string &f : a.tests)
      if (std::find(b.tests.begin(), b.tests.end(), f) != b.tests.end()) return false;
    for (const Edit &e : a.edits)
      for (const Edit &o : b.edits)
        if (e.file == o.file) return false;
    return !reaches(a, b) && !reaches(b, a);
  };
  std::vector<std::vector<size_t>> out;
  for (size_t i = 0; i < drawn.size(); ++i) {
    bool placed = false;
    for (auto &b : out) {
      // Takes the first batch with room that fits. A size of zero leaves no batch with room, so
      // each mistake gets its own.
      if (b.size() >= size) continue;
      bool fits = true;
      // Checked against each member, since being apart from one of them says nothing about the
      // others.
      for (size_t j : b) fits = fits && apart(drawn[i], drawn[j]);
      if (fits) {
        b.push_back(i);
        placed = true;
        break;
      }
    }
    if (!placed) out.push_back({i});
  }
  return out;
}

std::string plan_text(const std::vector<Mistake> &drawn, const std::vector<std::vector<size_t>> &batched) {
  std::ostringstream o;
  int id = 0;
  for (size_t b = 0; b < batched.size(); ++b)
    for (size_t i : batched[b]) {
      const Mistake &m = drawn[i];
      std::string tests;
      for (const std::string &t : m.tests) tests += (tests.empty() ? "" : ",") + t;
      // Ids run on through the batches and both numbers start at 1. Spaces separate the fields and
      // commas the folders, so neither may occur inside a kind, a routine key or a path.
      o << "M " << ++id << " " << b + 1 << " " << hex8(m.pc) << " " << m.kind << " " << m.routine << " " << m.source
        << " " << tests << "\n";
      // The lines before and after stand alone behind a two-character mark, so their own spaces
      // and indentation survive the round trip.
      for (const Edit &e : m.edits) o << "E " << e.file << " " << e.line << "\n- " << e.before << "\n+ " << e.after << "\n";
    }
  return o.str();
}

std::vector<Planned> read_plan(const std::string &text, std::string *error) {
  std::vector<Planned> out;
  const std::vector<std::string> ls = lines_of(text);
  for (size_t i = 0; i < ls.size(); ++i) {
    const std::string &l = ls[i];
    if (l.rfind("M ", 0) == 0) {
      std::istringstream in(l.substr(2));
      Planned p{};
      std::string pc, tests;
      in >> p.id >> p.batch >> pc >> p.mistake.kind >> p.mistake.routine >> p.mistake.source >> tests;
      // An M line with a field missing is refused, and that includes one with no test folder.
      if (!in || !xl_lint::hex8(pc)) {
        *error = "line " + std::to_string(i + 1) + ": not a mistake";
        return {};
      }
      p.mistake.pc = xl_lint::hex(pc);
      std::stringstream ts(tests);
      for (std::string t; std::getline(ts, t, ',');) p.mistake.tests.push_back(t);
      out.push_back(p);
    } else if (l.rfind("E ", 0) == 0 && !out.empty() && i + 2 < ls.size() && ls[i + 1].rfind("- ", 0) == 0 &&
               ls[i + 2].rfind("+ ", 0) == 0) {
      std::istringstream in(l.substr(2));
      Edit e;
      in >> e.file >> e.line;
      e.before = ls[i + 1].substr(2);
      e.after = ls[i + 2].substr(2);
      // An edit belongs to the latest M line, which makes the order of the lines part of the
      // format.
      out.back().mistake.edits.push_back(e);
      // Steps over the two text lines just used; the loop's own increment moves past the E line.
      i += 2;
    } else if (!l.empty()) {
      *error = "line " + std::to_string(i + 1) + ": not part of a plan";
      // One bad line discards the whole plan. An empty text also gives an empty list but sets no
      // error, so the caller tells the two apart by the error.
      return {};
    }
  }
  return out;
}

bool apply(const std::string &root, const Mistake &m, bool undo, std::string *error) {
  // Edits are made on copies in memory, and files are written after the last one has matched. A
  // mismatch therefore leaves the tree untouched.
  std::map<std::string, std::pair<std::string, std::vector<std::string>>> files; // text, lines
  for (const Edit &e : m.edits) {
    auto it = files.find(e.file);
    if (it == files.end()) {
      const std::string text = read(fs::path(root) / e.file);
      it = files.emplace(e.file, std::make_pair(text, lines_of(text))).first;
    }
    std::vector<std::string> &ls = it->second.second;
    // An undo expects the changed line and puts the old one back, so a mistake that was never
    // applied cannot be undone.
    const std::string &want = undo ? e.after : e.before;
    if (e.line < 1 || (size_t)e.line > ls.size() || ls[(size_t)e.line - 1] != want) {
      *error = e.file + ":" + std::to_string(e.line) + " is not as the plan has it";
      return false;
    }
    ls[(size_t)e.line - 1] = undo ? e.before : e.after;
  }
  for (const auto &[file, text_lines] : files)
    std::ofstream(fs::path(root) / file) << joined(text_lines.second, text_lines.first);
  return true;
}

} // namespace xl_mutate
