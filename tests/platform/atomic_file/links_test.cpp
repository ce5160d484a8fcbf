/*
 * Sets up folders, links and files of another user in a shared program folder, runs one of the
 * platform's writers on a path there and checks where the bytes end up. Each case gets a new
 * Scene, plants its trap, notes what stands at the path and then calls run. A refused write must
 * return -1, leave the path as it was and print one line naming the culprit; an accepted one must
 * land at the stated place. Either way our file outside keeps its bytes and the other user's
 * folder stays empty.
 */
#include "platform/atomic_file/atomic_file.h"
#include "platform/paths/paths.h"
#include "tests/support/test_env.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Needs no account, since lchown takes a bare number. It just has to differ from 0, the user the
// test runs as.
constexpr uid_t kOther = 12345;

// A shared program folder (root's, 1777, as a shared install has it), a
// file of the running user's outside it that must never change, and a
// folder of another user's that must never get anything.
struct Scene {
  // Declared before the paths because members are initialised in this order and those are built
  // from it.
  psx_test::TempDir root;
  fs::path game = root / "game", victim = root / "victim", theirs = root / "theirs";
  Scene() {
    fs::create_directory(game);
    // chmod is not cut by the umask, unlike the mode of a new folder. Owned by root and sticky,
    // this folder is accepted for writing although everyone may add names to it; the cases below
    // show that 0777 without the sticky bit is not.
    chmod(game.c_str(), 01777);
    psx_test::write_file(victim, "precious");
    fs::create_directory(theirs);
    own(theirs);
  }
  // lchown changes a link itself. chown would follow it and give away our victim file, so the case
  // would no longer test what it says.
  void own(const fs::path &p) const { EXPECT_EQ(lchown(p.c_str(), kOther, kOther), 0) << p; }
  // A folder `name` in the program folder, made by the other user.
  fs::path their_folder(const std::string &name, mode_t mode = 0755) const {
    const fs::path f = game / name;
    fs::create_directories(f);
    // Just the last folder of the name changes hands; a parent made on the way stays ours.
    own(f);
    chmod(f.c_str(), mode);
    return f;
  }
  // A link `at` to `to`, made by the other user.
  void their_link(const fs::path &to, const fs::path &at) const {
    fs::create_symlink(to, at);
    own(at);
  }
};

enum Writer { kFile, kDiag, kDiagFolder, kFolders, kStream, kAppend };

// Brings the different writers to one result: 0 when the text was written or the folders made, -1
// when that failed or was refused.
int run(Writer w, const fs::path &p) {
  char err[512];
  switch (w) {
  case kFile: return plat_write_file_atomic(p.c_str(), "new", 3, err, sizeof err);
  case kDiag: return plat_write_diag_file(p.c_str(), "new", 3);
  case kFolders: return plat_make_folders(p.c_str(), err, sizeof err);
  case kStream: {
    FILE *f = plat_fopen_for_write(p.c_str(), 0);
    // The text may sit in the stream's buffer until it is closed, so a failed fclose counts as a
    // failed write.
    return f && fputs("new", f) >= 0 && fclose(f) == 0 ? 0 : -1;
  }
  case kAppend: {
    const int fd = plat_open_for_write(p.c_str(), 1, err, sizeof err);
    // A short write counts as a failure too.
    const bool ok = fd >= 0 && ::write(fd, "new", 3) == 3;
    if (fd >= 0) close(fd);
    return ok ? 0 : -1;
  }
  case kDiagFolder: {
    // The diagnostics folder is made on first use, then the note written.
    EXPECT_EQ(plat_diag_dir_set(p.c_str()), 0);
    char path[4096];
    const int rc = plat_diag_path("psx_crash.txt", path, sizeof path) ? plat_write_diag_file(path, "new", 3) : -1;
    // The setting outlives this call, so it is replaced before the next case runs.
    plat_diag_dir_set("");
    return rc;
  }
  }
  return -1;
}

// What another user can set up in a shared program folder before the first
// run must not make a write land outside it, overwrite a file of ours, or
// put anything into a folder of theirs; a link we made in our own folder
// keeps working.
TEST(AtomicFileLinks, OnlyTheRunningUsersFoldersAndLinksAreWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "faking another user's folders and links needs root";
  // A case sets either refused or lands, never both; refused decides which set of checks is made
  // at the end.
  struct Case {
    const char *name;
    std::function<void(const Scene &)> plant;
    Writer writer;
    const char *path;    // written, from the program folder
    const char *refused; // the name the message gives, from the program folder; null: the write works
    const char *lands;   // where "new" ends up when it works
  } cases[] = {
      {"their card folder with a link to our card",
       [](const Scene &s) { s.their_link(s.victim, s.their_folder("cards") / "card1.mcd"); }, kFile,
       "cards/card1.mcd", "cards", nullptr},
      {"their slot folder nested in ours",
       [](const Scene &s) {
         // Made by us first, so that the refusal has to come from the nested folder and name that
         // one, not cards/.
         fs::create_directory(s.game / "cards");
         s.their_link(s.victim, s.their_folder("cards/reduzere") / "slot1.pst");
       },
       kFile, "cards/reduzere/slot1.pst", "cards/reduzere", nullptr},
      {"an empty folder of theirs", [](const Scene &s) { s.their_folder("mods"); }, kFile, "mods/state.json", "mods",
       nullptr},
      {"their sticky shared folder", [](const Scene &s) { s.their_folder("cards", 01777); }, kFile,
       "cards/card1.mcd", "cards", nullptr},
      {"our folder others can write in",
       [](const Scene &s) {
         fs::create_directory(s.game / "cards");
         // The folder is ours but anyone could swap a file in it, as there is no sticky bit, so
         // owning it is not enough.
         chmod((s.game / "cards").c_str(), 0777);
       },
       kFile, "cards/card1.mcd", "cards", nullptr},
      {"our folder their group can write in",
       [](const Scene &s) {
         fs::create_directory(s.game / "cards");
         // The mode is 0775 here and in the next case; the group alone decides. Group 12345 is the
         // other user's and is refused, while group 0, our own, is accepted.
         chown((s.game / "cards").c_str(), 0, kOther);
         chmod((s.game / "cards").c_str(), 0775);
       },
       kFile, "cards/card1.mcd", "cards", nullptr},
      {"our folder our own group alone can write in (umask 002)",
       [](const Scene &s) {
         fs::create_directory(s.game / "cards");
         chown((s.game / "cards").c_str(), 0, 0);
         chmod((s.game / "cards").c_str(), 0775);
       },
       kFile, "cards/card1.mcd", nullptr, "cards/card1.mcd"},
      {"their link to their folder in place of cards/", [](const Scene &s) { s.their_link(s.theirs, s.game / "cards"); },
       kFile, "cards/card1.mcd", "cards", nullptr},
      {"their link in place of logs/, a diagnostic file",
       [](const Scene &s) { s.their_link(s.theirs, s.game / "logs"); }, kDiag, "logs/psx_freeze_heartbeat.json",
       "logs", nullptr},
      {"their logs/ with a link to our file, a diagnostic file",
       [](const Scene &s) { s.their_link(s.victim, s.their_folder("logs") / "psx_crash.txt"); }, kDiag,
       "logs/psx_crash.txt", "logs", nullptr},
      {"their link in place of logs/, the folder made on first use",
       [](const Scene &s) { s.their_link(s.theirs, s.game / "logs"); }, kDiagFolder, "logs/run", "logs", nullptr},
      {"their link in place of mods/, folders made under it",
       [](const Scene &s) { s.their_link(s.theirs, s.game / "mods"); }, kFolders, "mods/.staging/pkg", "mods",
       nullptr},
      {"their folder inside our cards/, folders made under it",
       [](const Scene &s) {
         fs::create_directory(s.game / "cards");
         s.their_folder("cards/reduzere");
       },
       kFolders, "cards/reduzere/slots", "cards/reduzere", nullptr},
      {"our own folders are made, through our own link",
       [](const Scene &s) {
         fs::create_directory(s.game / "mine");
         // Both the link and its target belong to the running user, so the new folder appears
         // under mine/.
         fs::create_symlink(s.game / "mine", s.game / "cards");
       },
       kFolders, "cards/reduzere", nullptr, "mine/reduzere"},
      {"their folder, a streamed file", [](const Scene &s) { s.their_folder("logs"); }, kStream, "logs/trace.json",
       "logs", nullptr},
      {"their link planted in the shared folder, a streamed file",
       [](const Scene &s) { s.their_link(s.victim, s.game / "capture.json"); }, kStream, "capture.json",
       "capture.json", nullptr},
      {"their file in the shared folder, added to",
       [](const Scene &s) {
         // The file has content of its own, so the checks can tell that nothing was added to it.
         psx_test::write_file(s.game / "run.log", "theirs");
         s.own(s.game / "run.log");
       },
       kAppend, "run.log", "run.log", nullptr},
      {"our own link, a streamed file",
       [](const Scene &s) {
         fs::create_directory(s.game / "mine");
         // A relative target counts from the folder that holds the link, so this leads to
         // mine/trace.json in the program folder.
         fs::create_symlink("mine/trace.json", s.game / "trace.json");
       },
       kStream, "trace.json", nullptr, "mine/trace.json"},
      {"our own log, added to", [](const Scene &) {}, kAppend, "logs.txt", nullptr, "logs.txt"},
      {"our own link leading into their folder",
       [](const Scene &s) { fs::create_symlink("../theirs", s.game / "cards"); }, kFile, "cards/card1.mcd",
       "../theirs", nullptr},
      {"their link planted in the shared folder is replaced, not followed",
       [](const Scene &s) { s.their_link(s.victim, s.game / "card1.mcd"); }, kFile, "card1.mcd", nullptr,
       "card1.mcd"},
      {"our own link to our own card is followed",
       [](const Scene &s) {
         fs::create_directory(s.game / "saves");
         psx_test::write_file(s.game / "saves" / "card1.mcd", "old");
         fs::create_directory(s.game / "cards");
         // From cards/ this leads to saves/card1.mcd. The write must replace the "old" text there
         // instead of putting a new file in place of the link.
         fs::create_symlink("../saves/card1.mcd", s.game / "cards" / "card1.mcd");
       },
       kFile, "cards/card1.mcd", nullptr, "saves/card1.mcd"},
      {"our own link to our own folder in place of cards/ is followed",
       [](const Scene &s) {
         fs::create_directory(s.game / "mine");
         fs::create_symlink("mine", s.game / "cards");
       },
       kFile, "cards/card1.mcd", nullptr, "mine/card1.mcd"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    c.plant(s);
    // symlink_status does not follow the last name, so a planted link is noted as a link and not
    // as the file behind it.
    const fs::file_type before = fs::symlink_status(s.game / c.path).type();
    // Kept for regular files alone, since reading through a planted link would give the victim's
    // text.
    const std::string held = before == fs::file_type::regular ? psx_test::read_file(s.game / c.path) : "";
    testing::internal::CaptureStderr();
    const int rc = run(c.writer, s.game / c.path);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(psx_test::read_file(s.victim), "precious");
    EXPECT_TRUE(fs::is_empty(s.theirs)) << "nothing is made in another user's folder";
    if (c.refused) {
      EXPECT_EQ(rc, -1);
      // Normalising turns game/../theirs into the plain path of that folder, which is the form the
      // message uses.
      const std::string named = (s.game / c.refused).lexically_normal().string();
      // The space after the name matters: without it "cards" would also match a message about
      // cards/card1.mcd.
      EXPECT_NE(said.find("vantrelix: " + named + " "), std::string::npos) << said;
      EXPECT_NE(said.find("another user"), std::string::npos) << said;
      // One refusal gives one line, even where both a folder and a link inside it are at fault.
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      // Covers a missing path as well: it must still be missing, so no empty file or half-made
      // folder is left behind.
      EXPECT_EQ(fs::symlink_status(s.game / c.path).type(), before) << "nothing is written there";
      if (before == fs::file_type::regular) { EXPECT_EQ(psx_test::read_file(s.game / c.path), held); }
    } else {
      EXPECT_EQ(rc, 0);
      // Making folders writes no text, so the result is checked as a directory.
      if (c.writer == kFolders)
        EXPECT_TRUE(fs::is_directory(s.game / c.lands));
      else
        EXPECT_EQ(psx_test::read_file(s.game / c.lands), "new");
    }
  }
}

} // namespace
