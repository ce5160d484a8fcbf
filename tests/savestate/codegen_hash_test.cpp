// The build's code-generation hash follows the contents of the translated
// sources: the script that makes it, run on small trees and on this one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "build/codegen_hash.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// The PSX_CODEGEN_HASH value the script writes for the tree at `root`.
std::string hash_of(const fs::path &root, const fs::path &out) {
  const std::string cmd = std::string(PSX_CMAKE_COMMAND) + " -DROOT=" + root.string() + " -DOUT=" + out.string() +
                          " -DABI=21 -DVERSION=10 -P " + PSX_CODEGEN_HASH_SCRIPT;
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::smatch m;
  const std::string text = psx_test::read_file(out);
  return std::regex_search(text, m, std::regex("PSX_CODEGEN_HASH (0x[0-9A-F]{8})u")) ? m[1].str() : "";
}

TEST(CodegenHash, FollowsTheTranslatedSourcesAndNothingElse) {
  psx_test::TempDir dir;
  auto tree = [&](const std::string &name, const std::string &bios_text, const std::string &kit_text) {
    const fs::path root = dir / name;
    fs::create_directories(root / "translated/bios/boot");
    fs::create_directories(root / "translated/game");
    fs::create_directories(root / "translated/kit");
    psx_test::write_file(root / "translated/bios/boot/a.cpp", bios_text);
    psx_test::write_file(root / "translated/game/b.cpp", "int b;");
    psx_test::write_file(root / "translated/kit/k.cpp", kit_text);
    return hash_of(root, dir / (name + ".h"));
  };
  const std::string base = tree("base", "int a;", "kit");
  EXPECT_EQ(tree("same", "int a;", "kit"), base);
  EXPECT_EQ(tree("kit_only", "int a;", "other kit"), base) << "only bios/ and game/ count";
  EXPECT_NE(tree("one_byte", "int A;", "kit"), base);

  char value[16];
  std::snprintf(value, sizeof value, "0x%08X", PSX_CODEGEN_HASH);
  EXPECT_EQ(hash_of(PSX_SOURCE_ROOT, dir / "this.h"), value) << "the built constant is this tree's";
}

} // namespace
