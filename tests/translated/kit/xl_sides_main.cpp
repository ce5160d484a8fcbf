// xl_sides --records <dir> (--tests-of <test program> | --tests <file>)
//          --exceptions <file> --baseline <file> --report <file>
//          [--write-baseline] <dir>...
// Merges the records the test program's tests wrote into <dir> (one per
// test, from this build of the program) and checks every side of the
// translated files under the dirs: taken, or on one of the lists, and no
// listed side taken. Writes the report; exits 1 on a finding, 77 (skipped)
// when a test's record is missing, as after a run of some of the tests.
// --write-baseline writes every side neither taken nor an exception into
// the baseline instead of checking.
#include "tests/translated/kit/xl_sides.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// The tests a GoogleTest program lists, as the records name them.
static bool tests_of(const std::string &program, std::vector<std::string> *out) {
  FILE *p = popen(("'" + program + "' --gtest_list_tests").c_str(), "r");
  if (!p) return false;
  std::string suite, all;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) all += buf;
  if (pclose(p) != 0) return false;
  std::istringstream in(all);
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos) continue;
    const std::string name = line.substr(at, line.find(' ', at) - at);
    if (name.empty()) continue;
    if (line[0] != ' ') {
      suite = name;
      continue;
    }
    if (suite.rfind("DISABLED_", 0) == 0 || name.rfind("DISABLED_", 0) == 0) continue;
    std::string full = suite + name;
    for (char &c : full)
      if (c == '/') c = '_';
    out->push_back(full);
  }
  return true;
}

int main(int argc, char **argv) {
  std::string records, program, tests_file, exceptions_file, baseline_file, report_file;
  bool write_baseline = false;
  std::vector<std::string> dirs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto value = [&](std::string *to) {
      if (i + 1 < argc) *to = argv[++i];
    };
    if (a == "--records") value(&records);
    else if (a == "--tests-of") value(&program);
    else if (a == "--tests") value(&tests_file);
    else if (a == "--exceptions") value(&exceptions_file);
    else if (a == "--baseline") value(&baseline_file);
    else if (a == "--report") value(&report_file);
    else if (a == "--write-baseline") write_baseline = true;
    else dirs.push_back(a);
  }
  std::vector<std::string> tests;
  if (!program.empty()) {
    if (!tests_of(program, &tests)) {
      std::printf("xl_sides: %s does not list its tests\n", program.c_str());
      return 1;
    }
  } else {
    std::ifstream in(tests_file);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') tests.push_back(line);
  }
  // A record older than the program is of another build.
  std::error_code ec;
  const auto built = program.empty() ? fs::file_time_type::min() : fs::last_write_time(program, ec);
  std::vector<std::string> files;
  size_t missing = 0;
  std::string first_missing;
  for (const std::string &t : tests) {
    const std::string path = records + "/" + t + ".txt";
    if (!fs::exists(path) || fs::last_write_time(path, ec) < built) {
      if (!missing++) first_missing = t;
      continue;
    }
    files.push_back(path);
  }
  if (missing) {
    std::printf("xl_sides: skipped: %zu of %zu tests left no record from this build (%s first): the check needs "
                "a run of every test of the program\n",
                missing, tests.size(), first_missing.c_str());
    return 77;
  }
  std::vector<std::string> errors;
  const auto exceptions = xl_sides::read_list(exceptions_file, true, &errors);
  const auto baseline = write_baseline ? std::map<std::string, xl_sides::Entry>{}
                                       : xl_sides::read_list(baseline_file, false, &errors);
  const auto sides = xl_sides::sides_of(dirs);
  const auto taken = xl_sides::taken_in(files, sides);
  const xl_sides::Result r = xl_sides::check(sides, taken, exceptions, baseline);
  if (write_baseline) {
    std::ofstream out(baseline_file);
    out << "# Sides of translated routines no case takes yet and none has judged: routine, pc, side.\n"
           "# The list only shrinks: a case that takes a side takes it off, and a side\n"
           "# no input can take moves to xl_sides_exceptions.txt with its reason.\n";
    for (const xl_sides::Side &s : sides) {
      const std::string key = xl_sides::key_of(s.pc, s.side);
      if (!taken.count(key) && !exceptions.count(key)) out << s.routine << " " << xl_sides::shown(s) << "\n";
    }
    return 0;
  }
  if (!report_file.empty()) std::ofstream(report_file) << r.report;
  for (const std::string &e : errors) std::printf("%s\n", e.c_str());
  for (const std::string &f : r.findings) std::printf("%s\n", f.c_str());
  std::printf("%s", r.report.substr(0, r.report.find("\n\n") + 1).c_str());
  std::printf("xl_sides: %zu sides, %zu records, %zu exceptions, %zu not yet covered (the baseline), %zu findings%s%s\n",
              sides.size(), files.size(), r.exceptions, r.baseline, r.findings.size() + errors.size(),
              report_file.empty() ? "" : "; report: ", report_file.c_str());
  return r.findings.empty() && errors.empty() ? 0 : 1;
}
