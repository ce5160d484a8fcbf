// A hard link planted under a file's name in a shared sticky folder: every
// writer gives the name a file of its own and never writes through the
// link, so the file behind the link's other name keeps its bytes.
#include "platform/atomic_file/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "tests/support/test_env.h"

namespace fs = std::filesystem;

namespace {

TEST(AtomicFileHardLinks, NoWriterWritesThroughALinkToAnotherName) {
  const struct {
    const char *writer;
    std::function<int(const fs::path &)> write;
    bool says; // names the link once on standard error
  } cases[] = {
      {"an atomic write",
       [](const fs::path &p) { return plat_write_file_atomic(p.c_str(), "new", 3, nullptr, 0); }, false},
      {"a write from a signal handler",
       [](const fs::path &p) { return plat_write_file_in_signal(p.c_str(), "new", 3); }, false},
      {"a streamed file",
       [](const fs::path &p) {
         FILE *f = plat_fopen_for_write(p.c_str(), 0);
         return f && std::fputs("new", f) >= 0 && std::fclose(f) == 0 ? 0 : -1;
       },
       true},
      {"a file added to",
       [](const fs::path &p) {
         char err[256];
         const int fd = plat_open_for_write(p.c_str(), 1, err, sizeof err);
         const bool ok = fd >= 0 && ::write(fd, "new", 3) == 3;
         if (fd >= 0) close(fd);
         return ok ? 0 : -1;
       },
       true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.writer);
    psx_test::TempDir dir;
    const fs::path shared = dir / "shared", victim = dir / "victim.txt", name = shared / "run.log";
    fs::create_directory(shared);
    chmod(shared.c_str(), 01777);
    psx_test::write_file(victim, "precious");
    chmod(victim.c_str(), 0600);
    fs::create_hard_link(victim, name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.write(name), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(psx_test::read_file(victim), "precious") << "never written through the link";
    EXPECT_EQ(psx_test::read_file(name), "new");
    struct stat st;
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u) << "a file of its own";
    EXPECT_EQ(st.st_mode & 07777, 0600u) << "with the mode the file had";
    if (c.says) {
      EXPECT_NE(said.find("vantrelix: " + name.string() + " is a hard link"), std::string::npos) << said;
    }
  }
}

} // namespace
