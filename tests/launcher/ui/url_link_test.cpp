/*
 * Checks which addresses the launcher hands to the desktop's opener and how they arrive there. A
 * fixture places a small script named xdg-open ahead of the real one, the tests call the launcher,
 * and the script's log shows what was run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "launcher/ui/url_link.h"

namespace fs = std::filesystem;

namespace {

// Puts a stand-in xdg-open first on PATH that appends its arguments to a log.
class UrlLinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("url_link_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    log_ = dir_ / "opened.txt";
    const fs::path opener = dir_ / "xdg-open";
    // Each call logs its argument count and first argument, so an address split in two would show
    // as "2|".
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << log_.string()
                          << "'\n";
    // A file written by ofstream is not executable, and the PATH search would pass over it.
    fs::permissions(opener, fs::perms::owner_all);
    const char *path = std::getenv("PATH");
    saved_path_ = path ? path : "";
    setenv("PATH", (dir_.string() + ":" + saved_path_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", saved_path_.c_str(), 1);
    fs::remove_all(dir_);
  }
  // Reads the whole log. If the opener was not run there is no file, and the result is an empty
  // string.
  std::string opened() const {
    std::ifstream in(log_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  fs::path dir_, log_;
  std::string saved_path_;
};

} // namespace

TEST_F(UrlLinkTest, WebAddressesOpenAsOneArgument) {
  EXPECT_TRUE(launcher_open_url("https://x"));
  // The semicolon and $(id) must come out as typed; a shell in between would have split or
  // expanded them.
  EXPECT_TRUE(launcher_open_url("HTTP://example.test/a;b$(id)"));
  EXPECT_EQ(opened(), "1|https://x\n1|HTTP://example.test/a;b$(id)\n");
}

TEST_F(UrlLinkTest, OtherAddressesAreNeverOpened) {
  // Refused are other schemes, a scheme with no host, a single slash, and a space or line break
  // anywhere, including in front.
  const char *refused[] = {"file:///etc", "javascript:x", "https://", "http:/x",
                           "https://a b",  "https://a\nb",  "",             "ftp://x",
                           " https://x"};
  for (const char *url : refused) {
    EXPECT_FALSE(launcher_url_openable(url)) << url;
    EXPECT_FALSE(launcher_open_url(url)) << url;
  }
  EXPECT_FALSE(launcher_open_url(nullptr));
  EXPECT_EQ(opened(), "");
}
