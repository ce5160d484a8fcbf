// A folder the program writes its files to that it cannot write: what will
// not be kept is named with the folder, on the terminal and for the
// launcher, and said once in the game's window. Run as a plain user: root
// may write in any folder that is not on a read-only mount.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "frontend/host_osd/host_osd.h"
#include "frontend/startup/startup_steps.h"
#include "tests/frontend/osd/osd_shows.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kPlayer = 65534;

class StartupUnkept : public ::testing::Test {
 protected:
  void SetUp() override { chmod(dir_.path().c_str(), 0755); }
  // A folder of the player's (0755), one they cannot write in (0555), or
  // one anyone can write in (0777), which nothing is written through.
  fs::path folder(const std::string &name, mode_t mode) const {
    const fs::path f = dir_ / name;
    fs::create_directories(f);
    if (mode == 0755 && geteuid() == 0) {
      EXPECT_EQ(chown(f.c_str(), kPlayer, kPlayer), 0);
    }
    chmod(f.c_str(), mode);
    return f;
  }
  // The answer of `body` run as the player, through a file.
  std::string run(const std::function<std::string()> &body) {
    const fs::path out = dir_ / "out.txt";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      std::FILE *err = std::freopen((dir_ / "said.txt").c_str(), "w", stderr);
      std::FILE *file = std::fopen(out.c_str(), "w");
      if (!err || !file || (geteuid() == 0 && (setgid(kPlayer) != 0 || setuid(kPlayer) != 0))) _exit(2);
      std::fputs(body().c_str(), file);
      std::fflush(nullptr);
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    said_ = psx_test::read_file(dir_ / "said.txt");
    return psx_test::read_file(out);
  }
  psx_test::TempDir dir_;
  std::string said_;
};

TEST_F(StartupUnkept, EachFolderThatCannotBeWrittenIsNamedWithWhatItWillNotKeep) {
  struct Case {
    const char *name;
    mode_t exe_mode, cards_mode;
    bool cards_made;      // the card folder is there (else it is made in that one)
    bool card1_elsewhere; // card 1's own file in a read-only folder of its own
    const char *line;     // with "<exe>", "<cards>" and "<own>" for the folders
    const char *osd;
  };
  const Case cases[] = {
      {"everything writable", 0755, 0755, true, false, "", ""},
      {"the program's folder, the cards elsewhere", 0555, 0755, true, false,
       "<exe> cannot be written: the settings will not be kept", "Folder read-only: settings not kept"},
      {"the card folder", 0755, 0555, true, false,
       "<cards> cannot be written: the memory cards and the save-state slots will not be kept",
       "Folder read-only: cards, slots not kept"},
      {"both", 0555, 0555, true, false,
       "<exe> cannot be written: the settings will not be kept; <cards> cannot be written: the memory cards and the "
       "save-state slots will not be kept",
       "Folder read-only: cards, settings, slots not kept"},
      {"card 1's own folder", 0755, 0755, true, true, "<own> cannot be written: the memory cards will not be kept",
       "Folder read-only: cards not kept"},
      {"a card folder to be made in one that can be written", 0755, 0755, false, false, "", ""},
      {"a card folder to be made in one that cannot", 0755, 0555, false, false,
       "<cards> cannot be written: the memory cards and the save-state slots will not be kept",
       "Folder read-only: cards, slots not kept"},
      {"a card folder anyone can write in", 0755, 0777, true, false,
       "<cards> cannot be written: the memory cards and the save-state slots will not be kept",
       "Folder read-only: cards, slots not kept"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string n = std::to_string(&c - cases);
    const fs::path exe = folder("exe" + n, c.exe_mode), own = folder("own" + n, 0555);
    const fs::path parent = folder("cards" + n, c.cards_mode);
    const fs::path cards = c.cards_made ? parent : parent / "new" / "cards";
    StartupState st;
    st.memcard_dir = cards;
    if (c.card1_elsewhere) st.card_path[0] = own / "mine.mcd";
    const std::string got = run([&] {
      const UnkeptFiles u = startup_unkept_files(st, exe);
      return u.line + "|" + u.osd;
    });
    std::string line = c.line;
    const std::pair<std::string, fs::path> names[] = {{"<exe>", exe}, {"<cards>", cards}, {"<own>", own}};
    for (const auto &[mark, path] : names)
      for (size_t at; (at = line.find(mark)) != std::string::npos;) line.replace(at, mark.size(), path.string());
    EXPECT_EQ(got, line + "|" + c.osd);
  }
}

// The whole program folder read-only, as a shared install of root's is for
// its users: one line at start-up, kept for the launcher's dashboard, and
// one message in the game's window, once in the run.
TEST_F(StartupUnkept, AProgramFolderThatCannotBeWrittenIsSaidOnTheTerminalForTheLauncherAndOnceInTheWindow) {
  const fs::path exe = folder("dist", 0555);
  const std::string expected = exe.string() + " cannot be written: the memory cards, the settings and the save-state "
                                              "slots will not be kept";
  const std::string got = run([&] {
    StartupState st;
    st.memcard_dir = exe;
    startup_note_unkept(st, exe);
    std::string seen = st.unkept + "|";
    startup_show_unkept_once(st, exe);
    seen += osd_shows("Folder read-only: cards, settings, slots not kept") ? "shown" : "not shown";
    host_osd_push("Something else", 10000);
    startup_show_unkept_once(st, exe);
    seen += osd_shows("Something else") ? " once" : " again";
    return seen;
  });
  EXPECT_EQ(got, expected + "|shown once");
  EXPECT_EQ(said_, "vantrelix: " + expected + "\n");
}

} // namespace
