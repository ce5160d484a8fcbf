// config.ini's [KeyMap]: reading the bindings, matching keys and labels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frontend/input/keymap/keymap.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/test_env.h"

namespace {

// Each load replaces the program-wide bindings, so a test begins with its own load and does not
// rely on what an earlier one left.
class Keymap : public ::testing::Test {
 protected:
  void load(const std::string &text) {
    const auto path = dir_ / "config.ini";
    psx_test::write_file(path, text);
    host_keymap_load(path.string().c_str());
  }
  int count(int action) { return host_keymap_action(action)->count; }
  const HostKeyBinding &binding(int action, int i) {
    return host_keymap_action(action)->bindings[i];
  }
  // size is passed on unchanged so that truncation can be tested; it must not exceed the 64 bytes
  // of buf.
  std::string label(int action, int size = 64) {
    char buf[64];
    return host_keymap_label(action, buf, size);
  }
  psx_test::TempDir dir_;
};

// A null path and a path with no file behind it must both end in the built-in bindings. Each
// binding keeps a key code and a scancode, because events are matched by the one and held keys by
// the other.
TEST_F(Keymap, DefaultsWithoutAFile) {
  host_keymap_load(nullptr);
  EXPECT_EQ(count(HOSTKEY_FULLSCREEN), 2);
  EXPECT_EQ(binding(HOSTKEY_FULLSCREEN, 0).key, SDLK_RETURN);
  EXPECT_EQ(binding(HOSTKEY_FULLSCREEN, 0).scancode, SDL_SCANCODE_RETURN);
  EXPECT_EQ(binding(HOSTKEY_FULLSCREEN, 0).mods, HOSTKEY_MOD_ALT);
  EXPECT_EQ(binding(HOSTKEY_VOLUME_UP, 0).key, SDLK_KP_PLUS);
  EXPECT_EQ(binding(HOSTKEY_REWIND, 0).key, SDLK_F8);
  EXPECT_EQ(binding(HOSTKEY_SAVE_STATE_MENU, 0).scancode, SDL_SCANCODE_F7);
  EXPECT_EQ(label(HOSTKEY_FULLSCREEN), "Alt+RETURN");
  EXPECT_EQ(label(HOSTKEY_REWIND), "F8");
  EXPECT_EQ(label(HOSTKEY_VOLUME_UP), "KEYPAD +");
  host_keymap_load((dir_ / "absent.ini").string().c_str());
  EXPECT_EQ(count(HOSTKEY_TURBO), 1);
}

// The section name ignores case but must match as a whole, so neither [Other] nor [KeyMap extra]
// reaches VolumeDown. A line without an equals sign leaves its action alone, which keeps both
// Fullscreen defaults.
TEST_F(Keymap, SectionLinesAndValues) {
  load("Rewind = F1\n"                 // outside the section
       "[keymap]\n"
       "  rewind = F6, F9\n"
       "Turbo = a, b, c, d, e\n"         // four kept
       "DisplayPerf = none\n"            // back to the default
       "VolumeUp = Ctrl+Shift+Q, nosuchkey, (unbound)\n"
       "SaveStateMenu = F2\n"
       "SaveStateMenu = F3\n"            // a later line replaces
       "Fullscreen\n"
       "[Other]\n"
       "VolumeDown = F4\n"
       "[KeyMap extra]\n"
       "VolumeDown = F5\n");
  ASSERT_EQ(count(HOSTKEY_REWIND), 2);
  EXPECT_EQ(binding(HOSTKEY_REWIND, 0).key, SDLK_F6);
  EXPECT_EQ(binding(HOSTKEY_REWIND, 1).key, SDLK_F9);
  ASSERT_EQ(count(HOSTKEY_TURBO), 4);
  EXPECT_EQ(binding(HOSTKEY_TURBO, 3).key, SDLK_d);
  EXPECT_EQ(binding(HOSTKEY_DISPLAY_PERF, 0).key, SDLK_f);
  // The unknown name and "(unbound)" are skipped one by one, so the valid binding in the same list
  // survives.
  ASSERT_EQ(count(HOSTKEY_VOLUME_UP), 1);
  EXPECT_EQ(binding(HOSTKEY_VOLUME_UP, 0).mods, HOSTKEY_MOD_CTRL | HOSTKEY_MOD_SHIFT);
  EXPECT_EQ(binding(HOSTKEY_VOLUME_UP, 0).scancode, SDL_SCANCODE_Q);
  ASSERT_EQ(count(HOSTKEY_SAVE_STATE_MENU), 1);
  EXPECT_EQ(binding(HOSTKEY_SAVE_STATE_MENU, 0).key, SDLK_F3);
  EXPECT_EQ(count(HOSTKEY_FULLSCREEN), 2);
  EXPECT_EQ(binding(HOSTKEY_VOLUME_DOWN, 0).key, SDLK_KP_MINUS);
}

// The hash, the blank and 509 letters make exactly 511 bytes, so the next chunk starts at
// "Rewind". With one letter fewer the first chunk would swallow the R, and the action would keep
// its default F8.
TEST_F(Keymap, LongLinesAreReadInChunks) {
  // The tail after 511 bytes is read as a line of its own.
  load("[KeyMap]\n# " + std::string(509, 'x') + "Rewind = F6\n");
  EXPECT_EQ(binding(HOSTKEY_REWIND, 0).key, SDLK_F6);
}

// Left and right modifiers count as the same and the lock keys are ignored, but the set must
// otherwise be exact. F with Ctrl is therefore fullscreen and not the performance display, and
// plain F is the reverse. Actions 7 and -1 match nothing.
TEST_F(Keymap, Matching) {
  host_keymap_load(nullptr);
  const struct {
    int action, key, mods, want;
  } events[] = {
      {HOSTKEY_FULLSCREEN, SDLK_RETURN, KMOD_LALT, 1},
      {HOSTKEY_FULLSCREEN, SDLK_RETURN, KMOD_RALT | KMOD_NUM, 1},
      {HOSTKEY_FULLSCREEN, SDLK_RETURN, KMOD_LALT | KMOD_LCTRL, 0},
      {HOSTKEY_FULLSCREEN, SDLK_f, KMOD_RCTRL, 1},
      {HOSTKEY_DISPLAY_PERF, SDLK_f, KMOD_NONE, 1},
      {HOSTKEY_DISPLAY_PERF, SDLK_f, KMOD_LCTRL, 0},
      {HOSTKEY_FULLSCREEN, SDLK_f, KMOD_NONE, 0},
      {7, SDLK_f, KMOD_NONE, 0},
      {-1, SDLK_f, KMOD_NONE, 0},
  };
  for (const auto &e : events)
    EXPECT_EQ(host_keymap_match(e.action, e.key, e.mods), e.want) << e.action << " " << e.mods;

  // This array is indexed by scancode, as SDL's keyboard state is, and not by key code. 512
  // entries cover SDL's whole scancode range.
  u8 keys[512] = {};
  keys[SDL_SCANCODE_TAB] = 1;
  EXPECT_EQ(host_keymap_down(HOSTKEY_TURBO, keys, KMOD_NUM | KMOD_CAPS), 1);
  // A held Shift blocks a binding that has no modifier, while Num Lock and Caps Lock above did
  // not.
  EXPECT_EQ(host_keymap_down(HOSTKEY_TURBO, keys, KMOD_LSHIFT), 0);
  EXPECT_EQ(host_keymap_down(HOSTKEY_TURBO, nullptr, 0), 0);
  keys[SDL_SCANCODE_TAB] = 0;
  EXPECT_EQ(host_keymap_down(HOSTKEY_TURBO, keys, 0), 0);
}

// Keys written as signs come back as words, so "-" reads MINUS. The size includes the terminator:
// 4 leaves "Ctr" and 1 leaves nothing. Even a null buffer yields an empty string and not a null
// pointer, so callers can print the result directly.
TEST_F(Keymap, Labels) {
  load("[KeyMap]\nFullscreen = Ctrl+Shift+F\nTurbo = -\nVolumeUp = Shift+/\nVolumeDown = Ctrl+F\n");
  EXPECT_EQ(label(HOSTKEY_FULLSCREEN), "Ctrl+Shift+F");
  EXPECT_EQ(label(HOSTKEY_TURBO), "MINUS");
  EXPECT_EQ(label(HOSTKEY_VOLUME_UP), "Shift+SLASH");
  EXPECT_EQ(label(HOSTKEY_VOLUME_DOWN, 4), "Ctr");
  EXPECT_EQ(label(HOSTKEY_VOLUME_DOWN, 1), "");
  EXPECT_EQ(label(9), "");
  EXPECT_STREQ(host_keymap_label(HOSTKEY_TURBO, nullptr, 8), "");
}

// Where config.ini is looked for: beside the program, else in the working
// folder, but only when no one but the user can have put it there: a
// shared folder's config.ini must not change the player's keys.
TEST_F(Keymap, TheWorkingFoldersFileIsReadOnlyWhenItIsTheUsersAlone) {
  constexpr uid_t kOther = 12345;
  // The two modes are checked apart: a folder open to others is enough for refusal even if the
  // file is the user's own, and so is an open file in a closed folder. The sticky row adds a file
  // with another owner.
  const struct {
    const char *name;
    mode_t folder_mode, file_mode;
    bool theirs;    // the file belongs to another user (needs root)
    bool beside;    // the file is beside the program instead
    bool read;
  } cases[] = {
      {"beside the program", 0755, 0644, false, true, true},
      {"the user's own in the working folder", 0755, 0644, false, false, true},
      {"in a working folder others can write in", 0777, 0644, false, false, false},
      {"the user's own that others can write", 0755, 0666, false, false, false},
      {"another user's in a shared sticky folder", 01777, 0644, true, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Giving a file to another user takes root rights, so this row is skipped in an ordinary run
    // and the other rows still count.
    if (c.theirs && geteuid() != 0) continue; // another user's file needs root
    psx_test::TempDir root;
    const std::filesystem::path exe = root / "dist", work = root / "work";
    std::filesystem::create_directory(exe);
    std::filesystem::create_directory(work);
    const std::filesystem::path file = (c.beside ? exe : work) / "config.ini";
    psx_test::write_file(file, "[KeyMap]\nRewind = F1\n");
    // The modes are set by chmod after creation, because the umask would otherwise strip the write
    // bits that these rows depend on.
    chmod(file.c_str(), c.file_mode);
    if (c.theirs) {
      ASSERT_EQ(lchown(file.c_str(), kOther, kOther), 0);
    }
    chmod(work.c_str(), c.folder_mode);
    testing::internal::CaptureStderr();
    {
      // The inner block restores the old working folder before the temporary one is removed at the
      // end of the pass.
      const fe_test::ScopedCwd in(work);
      host_keymap_load_found(exe.c_str());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // F8 is the built-in key. Since an earlier row has already loaded F1, a refused file must also
    // bring the defaults back and not just leave the bindings as they were.
    EXPECT_EQ(binding(HOSTKEY_REWIND, 0).key, c.read ? SDLK_F1 : SDLK_F8);
    const std::string refused = "vantrelix: " + work.string() +
                                "/config.ini is not read: it, or its folder, is not yours alone (another user "
                                "could have put it there); the default hotkeys are used.\n";
    // The whole output is compared, so a file that is read must cause no message at all, and a
    // refusal must name the full path exactly once.
    EXPECT_EQ(said, c.read ? "" : refused);
  }
}

} // namespace
