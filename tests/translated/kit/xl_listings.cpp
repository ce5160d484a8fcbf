#include "tests/translated/kit/xl_listings.h"

#include "tests/support/image_listing.h"
#include "tests/support/mips_asm.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_env.h"

#include <cstdio>
#include <regex>
#include <sstream>

namespace xl_listings {
namespace {

std::string hex8(uint32_t v) {
  char s[16];
  std::snprintf(s, sizeof s, "%08X", v);
  return s;
}

// A number as the tests write it (0x1234u, 4096), or a constant the file,
// the headers it includes or its folder define as one.
bool address_of(const std::string &expr, const std::filesystem::path &file, const std::filesystem::path &project,
                uint32_t &out) {
  static const std::regex number(R"(^(0[xX][0-9A-Fa-f]+|[0-9]+)[uU]?$)");
  std::smatch m;
  if (std::regex_match(expr, m, number)) {
    out = (uint32_t)std::stoul(m[1].str(), nullptr, 0);
    return true;
  }
  // A constant, or an element of a constant array (kAxis[1]).
  if (!std::regex_match(expr, m, std::regex(R"(^([A-Za-z_]\w*)(?:\[([0-9]+)\])?$)"))) return false;
  const std::string name = m[1].str();
  const size_t index = m[2].matched ? std::stoul(m[2].str()) : 0;
  const std::regex def("\\b" + name + (m[2].matched ? R"(\[\w*\]\s*=\s*\{)" : R"(\s*=)") +
                       R"(((?:\s*(?:0[xX][0-9A-Fa-f]+|[0-9]+)[uU]?\s*,)*)\s*(0[xX][0-9A-Fa-f]+|[0-9]+)?)");
  std::vector<std::filesystem::path> where = {file};
  static const std::regex include(R"re(#include "(tests/[^"]+)")re");
  const std::string own = psx_test::read_file(file);
  for (std::sregex_iterator it(own.begin(), own.end(), include), end; it != end; ++it)
    where.push_back(project / (*it)[1].str());
  for (const auto &e : std::filesystem::directory_iterator(file.parent_path()))
    if (e.path() != file && (e.path().extension() == ".cpp" || e.path().extension() == ".h")) where.push_back(e.path());
  for (const auto &p : where) {
    const std::string text = psx_test::read_file(p);
    if (!std::regex_search(text, m, def)) continue;
    // The element: the listed numbers before the last, then the last.
    std::vector<std::string> numbers;
    static const std::regex one(R"((0[xX][0-9A-Fa-f]+|[0-9]+)[uU]?)");
    const std::string before = m[1].str();
    for (std::sregex_iterator it(before.begin(), before.end(), one), end; it != end; ++it) numbers.push_back((*it)[1].str());
    if (m[2].matched) numbers.push_back(m[2].str());
    if (index >= numbers.size()) return false;
    out = (uint32_t)std::stoul(numbers[index], nullptr, 0);
    return true;
  }
  return false;
}

// What each word of a listing's text is: the assembler's listing gives each
// line's offset, the lines a macro or .rept expands to marked with '>'; the
// fill of .org, .space and .align and the padding at the section's end are
// none of the guest's code, a directive's words its data.
enum Own : uint8_t { not_own, instruction, data_word };
// `lines`: the source line of each word's statement, 0 for the lines a
// macro or .rept expands to.
std::vector<Own> own_words(const std::filesystem::path &source, size_t words, std::string &error,
                           std::vector<int> &lines) {
  std::vector<Own> own(words, not_own);
  lines.assign(words, 0);
  psx_test::TempDir dir;
  const std::filesystem::path lst = dir / "prog.lst", obj = dir / "prog.o";
  if (!psx_test::run_tool({"mipsel-linux-gnu-as", "-EL", "-mips1", "-G0", "-almn=" + lst.string(), "-o", obj.string(),
                           source.string()},
                          dir / "log.txt", error))
    return own;
  static const std::regex line(R"(^\s*(\d+) ([0-9a-f]{4,}) ([0-9A-F]+)\s*\t?(.*)$)"),
      more(R"(^\s*\d+\s{2,}([0-9A-F]+)\s*$)"), fill(R"(^\.(org|space|skip|fill|align|balign|p2align)\b)"),
      label(R"(^(>\s*)?(\s*[A-Za-z_.$][\w.$]*:)*\s*)");
  std::istringstream in(psx_test::read_file(lst));
  size_t at = 0;     // the next byte a continuation line gives
  bool data = false; // whether it continues data words (or only fill)
  int source_line = 0;
  auto mark = [&](size_t from, size_t bytes) {
    for (size_t b = from; b < from + bytes; b += 4)
      if (b / 4 < own.size()) own[b / 4] = data ? data_word : instruction, lines[b / 4] = source_line;
  };
  std::smatch m;
  for (std::string l; std::getline(in, l);) {
    if (std::regex_match(l, m, line)) {
      at = std::stoul(m[2].str(), nullptr, 16);
      // The line's statement, past its labels: none (the end's padding), a
      // fill, data words or an instruction.
      const std::string text = std::regex_replace(m[4].str(), label, "", std::regex_constants::format_first_only);
      const bool filler = text.empty() || text[0] == '#' || std::regex_search(text, fill);
      data = !filler && text[0] == '.';
      source_line = m[4].str().find_first_not_of(" \t") != std::string::npos &&
                            m[4].str()[m[4].str().find_first_not_of(" \t")] == '>'
                        ? 0
                        : std::stoi(m[1].str());
      if (!filler) mark(at, m[3].length() / 2);
      at += m[3].length() / 2;
    } else if (std::regex_match(l, m, more)) {
      // After an instruction these lines are the section's end padding.
      if (data) mark(at, m[1].length() / 2);
      at += m[1].length() / 2;
    }
  }
  return own;
}

} // namespace

Listings load_listings(const std::filesystem::path &project, const std::filesystem::path &root) {
  Listings out;
  static const std::regex call(R"re(load_listing\(\s*PSX_LISTING\(\s*"([^"]+)"\s*\)\s*,\s*([^)]*?)\s*\))re");
  static const std::regex image_call(R"(load_image_listing\(\s*([^)]*?)\s*\))");
  std::set<std::pair<std::string, uint32_t>> seen;
  auto add = [&](uint32_t address, const std::vector<uint32_t> &words, const std::vector<Own> &own,
                 const std::string &source, const std::vector<int> &lines) {
    const std::string name = source + "@" + hex8(address);
    for (size_t i = 0; i < words.size(); ++i) {
      if (own[i] == not_own) continue;
      auto &at = out.words[address + 4u * (uint32_t)i];
      bool have = false;
      for (ListingWord &w : at)
        if (w.word == words[i] && w.data == (own[i] == data_word)) {
          // The same word from another listing file: both hold it.
          if (w.file != source) out.also[address + 4u * (uint32_t)i].push_back({source, lines[i]});
          have = true;
        }
      if (!have) at.push_back({words[i], name, own[i] == data_word, source, lines[i]});
    }
  };
  std::vector<std::filesystem::path> files;
  for (const auto &e : std::filesystem::recursive_directory_iterator(root))
    if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h")) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto &f : files) {
    const std::string text = psx_test::read_file(f);
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
      const std::filesystem::path listing = (f.parent_path() / (*it)[1].str()).lexically_normal();
      uint32_t address = 0;
      if (!address_of((*it)[2].str(), f, project, address)) {
        out.errors.push_back(f.string() + ": the address '" + (*it)[2].str() + "' of " + listing.string() +
                             " is no number or constant of its folder");
        continue;
      }
      if (!seen.insert({listing.string(), address}).second) continue;
      const psx_test::MipsProgram prog = psx_test::assemble_mips(listing, address);
      if (!prog.error.empty()) {
        out.errors.push_back(listing.string() + " at 0x" + hex8(address) + ": " + prog.error);
        continue;
      }
      std::string error;
      std::vector<int> lines;
      const std::vector<Own> own = own_words(listing, prog.words.size(), error, lines);
      if (!error.empty()) {
        out.errors.push_back(listing.string() + ": " + error);
        continue;
      }
      add(address, prog.words, own, listing.lexically_relative(root).string(), lines);
    }
    // The image's own code, from the listings of its sources.
    for (std::sregex_iterator it(text.begin(), text.end(), image_call), end; it != end; ++it) {
      uint32_t address = 0;
      if (!address_of((*it)[1].str(), f, project, address)) {
        out.errors.push_back(f.string() + ": the address '" + (*it)[1].str() +
                             "' of an image listing is no number or constant of its folder");
        continue;
      }
      if (!seen.insert({"image", address}).second) continue;
      const psx_test::MipsProgram prog = psx_test::image_listing(address);
      if (!prog.error.empty()) {
        out.errors.push_back(f.string() + ": the image's listing at 0x" + hex8(address) + ": " + prog.error);
        continue;
      }
      add(address, prog.words, std::vector<Own>(prog.words.size(), instruction), "image",
          std::vector<int>(prog.words.size(), 0));
    }
  }
  return out;
}

// MOVE is addu rd, rs, zero; the assembler writes `move` as or rd, rs, zero,
// the same register copy.
static bool same_word(const XlWord &w, uint32_t word) {
  return word == w.word || (std::string(w.form) == "MOVE" && word == (w.word | 0x04u));
}

Report compare(const std::vector<XlWordsBody> &bodies, const std::vector<XlDataWords> &data,
               const Listings &listings) {
  Report r;
  std::set<uint32_t> forms; // the pcs some form stands at
  for (const XlWordsBody &b : bodies) {
    bool whole = true;
    for (const XlWord &w : b.words) {
      forms.insert(w.pc);
      const std::string where = b.file + ":" + std::to_string(w.line) + ": 0x" + hex8(w.pc) + " " + w.form;
      const auto at = listings.words.find(w.pc);
      if (at == listings.words.end()) {
        whole = false;
        continue;
      }
      for (const ListingWord &l : at->second)
        if (!same_word(w, l.word))
          r.mismatches.push_back(where + " is 0x" + hex8(w.word) + ", its listing " + l.listing + " has 0x" +
                                 hex8(l.word));
    }
    if (!whole) r.unlisted.push_back(b.name);
  }
  // From the listings' side: a word no form stands for is data, and where a
  // declaration counts data words the listing marks them as data. A listing
  // no form stands in at all is code without a translation (a test's own
  // caller in RAM, a fixture).
  std::map<uint32_t, const XlDataWords *> declared;
  for (const XlDataWords &d : data)
    for (uint32_t i = 0; i < d.count; ++i) declared[d.pc + 4u * i] = &d;
  std::set<std::string> translated;
  for (const auto &[pc, words] : listings.words)
    if (forms.count(pc))
      for (const ListingWord &l : words) translated.insert(l.listing);
  for (const auto &[pc, words] : listings.words) {
    if (forms.count(pc)) continue; // a form there meets each word above
    const auto d = declared.find(pc);
    for (const ListingWord &l : words) {
      if (l.data || !translated.count(l.listing)) continue;
      const std::string what =
          "0x" + hex8(pc) + ": the listing " + l.listing + " has the instruction 0x" + hex8(l.word);
      if (d == declared.end())
        r.mismatches.push_back(what + ", which no translated form stands for (a word between routines is data: .word)");
      else
        r.mismatches.push_back(d->second->file + ": " + what + ", where " + d->second->name + " counts a data word");
    }
  }
  return r;
}

std::vector<std::string> check_known(const Report &report, const std::set<std::string> &known,
                                     const std::vector<XlWordsBody> &bodies) {
  std::vector<std::string> out;
  const std::set<std::string> unlisted(report.unlisted.begin(), report.unlisted.end());
  std::set<std::string> names;
  std::map<std::string, std::string> file_of;
  for (const XlWordsBody &b : bodies) names.insert(b.name), file_of[b.name] = b.file;
  for (const std::string &n : report.unlisted)
    if (!known.count(n))
      out.push_back(file_of[n] + ": " + n + " has no listing of all its words: write the guest code beside its test");
  for (const std::string &n : known)
    if (!names.count(n))
      out.push_back(n + " is in the list of unlisted bodies but no translation has it: take it off the list");
    else if (!unlisted.count(n))
      out.push_back(n + " has its whole listing now: take it off the list of unlisted bodies");
  return out;
}

} // namespace xl_listings
