// The launcher platform layer's pieces that need no window: asset paths,
// colour keys, picker filters through a stand-in zenity, and gamepad slots
// over SDL's virtual joysticks.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/ui/launcher_assets.h"
#include "launcher/ui/launcher_textures.h"
#include "launcher/window/window.h"
#include "tests/support/test_env.h"
#include "tests/support/virtual_gamepad.h"

namespace {

TEST(LauncherAsset, SlashesAndAbsoluteNames) {
  struct Case {
    const char *base, *rel, *want;
  } cases[] = {
      {"/opt/game/", "img\\x.tga", "/opt/game/img/x.tga"},
      {"C:\\game", "img\\x.tga", "C:/game/img/x.tga"},
      {"/opt/game/", "C:\\a", "C:/a"},
      {"/opt/game/", "/a\\b", "/a/b"},
      {"", "img/x.tga", "img/x.tga"},
      {"/opt/game", nullptr, "/opt/game/"},
      {"/opt/game/", "C:", "/opt/game/C:"},
  };
  for (const Case &c : cases) EXPECT_EQ(asset_under(c.base, c.rel), c.want) << c.rel;
  // SDL allocates this string, may return null, and expects it back through SDL_free.
  char *base = SDL_GetBasePath();
  const std::string dir = base ? base : "";
  SDL_free(base);
  EXPECT_EQ(asset("img\\x.tga"), dir + "img/x.tga");
}

TEST(LauncherColorKey, ClearsOnlyColoursWithinTolerance) {
  // Key (10,20,30); pixels at distances 0, 1 and 24/25 on one channel.
  std::vector<uint8_t> px = {10, 20, 30, 255, 11, 20, 30, 255, 10, 44, 30, 255, 10, 20, 55, 255};
  // The key is applied in place, so the exact match works on a copy and leaves px fresh for the
  // second run.
  std::vector<uint8_t> exact = px;
  launcher_image_colorkey(exact.data(), 4, 1, 0);
  EXPECT_EQ(exact[3], 0);
  EXPECT_EQ(exact[7], 255);
  // The first pixel is the key. Green 44 is 24 away from 20 and is cleared; blue 55 is 25 away
  // from 30 and stays opaque.
  launcher_image_colorkey(px.data(), 4, 1, 24);
  EXPECT_EQ(px[3], 0);
  EXPECT_EQ(px[7], 0);
  EXPECT_EQ(px[11], 0);
  EXPECT_EQ(px[15], 255);
  std::vector<uint8_t> neg = {1, 1, 1, 255, 2, 1, 1, 255};
  // A negative tolerance acts like 0: the key pixel is cleared and its neighbour, one step away,
  // is kept.
  launcher_image_colorkey(neg.data(), 2, 1, -5);
  EXPECT_EQ(neg[3], 0);
  EXPECT_EQ(neg[7], 255);
}

TEST(LauncherPadImage, TgaDepthDecidesTheColourKey) {
  psx_test::TempDir dir;
  // Writes the first `bytes` bytes of an 18-byte TGA header and returns the path. There is no
  // pixel data, so the answer has to come from the header alone.
  auto tga = [&](const char *name, int depth, size_t bytes) {
    std::string header(18, '\0');
    header[2] = 2; // uncompressed true colour
    header[16] = static_cast<char>(depth);
    std::ofstream((dir.path() / name).string(), std::ios::binary) << header.substr(0, bytes);
    return (dir.path() / name).string();
  };
  EXPECT_TRUE(pad_image_has_alpha(tga("a.tga", 32, 18).c_str()));
  EXPECT_FALSE(pad_image_has_alpha(tga("b.tga", 24, 18).c_str()));
  // At 17 bytes the depth field at offset 16 is present and says 32, but the header is one byte
  // short and is not believed. A file that cannot be opened also counts as having no alpha.
  EXPECT_FALSE(pad_image_has_alpha(tga("c.tga", 32, 17).c_str()));
  EXPECT_FALSE(pad_image_has_alpha((dir.path() / "missing.tga").c_str()));
}

TEST(LauncherPickerFilter, ExtensionsIgnoreCase) {
  const char *cue[] = {"*.cue"};
  const char *any[] = {"*.bin", "*.*"};
  const char *star[] = {"*"};
  EXPECT_TRUE(launcher_picker_accepts("/d/GAME.CUE", cue, 1));
  EXPECT_FALSE(launcher_picker_accepts("/d/game.bin", cue, 1));
  // The pattern must match the end of the file name, so neither ".cue.bak" nor a folder called
  // "d.cue" passes.
  EXPECT_FALSE(launcher_picker_accepts("/d/game.cue.bak", cue, 1));
  EXPECT_FALSE(launcher_picker_accepts("/d.cue/README", cue, 1));
  // "*.*" accepts a name without any dot, as "*" does. No filters at all accept everything.
  EXPECT_TRUE(launcher_picker_accepts("/d/README", any, 2));
  EXPECT_TRUE(launcher_picker_accepts("/d/README", star, 1));
  EXPECT_TRUE(launcher_picker_accepts("/d/x.iso", nullptr, 0));
}

// A zenity stand-in first on PATH that prints `answer` and exits `status`.
class StandInZenity : public ::testing::Test {
 protected:
  // Replaces the script, so a test can change the answer midway. The calls log is appended to and
  // survives a new install.
  void install(const std::string &answer, int status) {
    const std::string script = (dir_.path() / "zenity").string();
    std::ofstream(script) << "#!/bin/sh\n"
                          << "echo \"$@\" >> '" << (dir_.path() / "calls").string() << "'\n"
                          << "case \"$1\" in --warning) exit 0;; esac\n"
                          << "printf '%s\\n' '" << answer << "'\nexit " << status << "\n";
    // The script needs its execute bit before a PATH search will run it.
    chmod(script.c_str(), 0755);
  }
  std::string calls() {
    std::ifstream f(dir_.path() / "calls");
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // Must stay above path_, whose initialiser reads it; members are built in the order they are
  // declared.
  psx_test::TempDir dir_;
  psx_test::ScopedEnv display_{"DISPLAY", std::string(":99")};
  psx_test::ScopedEnv path_{"PATH", dir_.path().string() + ":/usr/bin:/bin"};
};

TEST_F(StandInZenity, AnswerAcceptedOrRefusedByFilter) {
  const char *cue[] = {"*.cue"};
  // The old contents make it visible whether a call really wrote the buffer.
  char buf[256] = "stale";
  install("/games/GAME.CUE", 0);
  ASSERT_TRUE(launcher_native_file_picker_available());
  EXPECT_EQ(launcher_try_pick_file("Pick", cue, 1, "Discs", buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "/games/GAME.CUE");
  EXPECT_NE(calls().find("--file-filter=Discs | *.cue"), std::string::npos);
  install("/games/game.bin", 0);
  EXPECT_FALSE(launcher_pick_file("Pick", cue, 1, "Discs", buf, sizeof buf));
  EXPECT_STREQ(buf, "");
  EXPECT_NE(calls().find("--warning"), std::string::npos);
}

// A cue-only disc picker's refusal names the way other images play; other
// pickers' refusals do not.
TEST_F(StandInZenity, ACueOnlyRefusalNamesTheCommandLine) {
  // The two filter sets differ in that the first accepts cue sheets alone, which is what brings
  // the extra advice.
  const char *cue[] = {"*.cue"}, *bios[] = {"*.bin", "*.rom"};
  char buf[256];
  install("/games/game.iso", 0);
  EXPECT_FALSE(launcher_pick_file("Select disc (.cue)", cue, 1, "PlayStation disc (.cue)", buf,
                                  sizeof buf));
  EXPECT_NE(calls().find("That file type is not allowed for this picker."), std::string::npos);
  EXPECT_NE(calls().find("started with --disc <path>, or with --no-launcher."), std::string::npos);
  // Without clearing the log, the "--disc" from the first refusal would still be there and fail
  // the last check.
  std::filesystem::remove(dir_.path() / "calls");
  install("/games/bios.txt", 0);
  EXPECT_FALSE(launcher_pick_file("BIOS", bios, 2, "BIOS image", buf, sizeof buf));
  EXPECT_NE(calls().find("That file type is not allowed"), std::string::npos);
  EXPECT_EQ(calls().find("--disc"), std::string::npos);
}

TEST_F(StandInZenity, CancelEmptiesTheBuffer) {
  char buf[64] = "stale";
  // An exit status of 1 is a cancel. The result is 0 and the stale text must be gone.
  install("", 1);
  EXPECT_EQ(launcher_try_pick_file(nullptr, nullptr, 0, nullptr, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_FALSE(launcher_pick_folder(nullptr, buf, sizeof buf));
  // A null buffer gives -1 whatever size is claimed, apart from 0 for a cancel and 1 for a pick.
  EXPECT_EQ(launcher_try_pick_file("x", nullptr, 0, nullptr, nullptr, 4), -1);
  install("/out/save.cfg", 0);
  EXPECT_TRUE(launcher_pick_save_file(nullptr, nullptr, 0, nullptr, buf, sizeof buf));
  // Saving goes through the same program with flags that ask before overwriting. The null title
  // becomes "Save file".
  EXPECT_NE(calls().find("--save --confirm-overwrite"), std::string::npos);
  EXPECT_NE(calls().find("--title=Save file"), std::string::npos);
}

TEST(LauncherPickerFilter, NoZenityMeansNoNativePicker) {
  psx_test::TempDir empty;
  // PATH holds just an empty folder, so an installed zenity cannot be found. DISPLAY is still set,
  // which leaves the missing program as the reason for the refusal.
  psx_test::ScopedEnv path("PATH", empty.path().string());
  psx_test::ScopedEnv display("DISPLAY", std::string(":99"));
  char buf[16] = "x";
  EXPECT_FALSE(launcher_native_file_picker_available());
  // -2 tells a caller that there is no native picker, as opposed to a cancel, so it can turn to
  // something else.
  EXPECT_EQ(launcher_try_pick_file("t", nullptr, 0, nullptr, buf, sizeof buf), -2);
}

// Virtual gamepads stand in for devices.
class LauncherGamepads : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal check, since a test body has nothing to poll if SDL did not start.
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  // The order matters: the launcher lets go of its input while SDL still runs, and the virtual
  // devices are detached before SDL_Quit ends the joystick subsystem.
  void TearDown() override {
    launcher_input_shutdown();
    detach_all();
    SDL_Quit();
  }
  // Adds n identical pads and remembers their device indices for detach_all.
  void attach(int n) {
    for (int i = 0; i < n; ++i) {
      SDL_VirtualJoystickDesc d = psx_test::virtual_gamepad_desc("Stand-in pad");
      attached_.push_back(SDL_JoystickAttachVirtualEx(&d));
    }
  }
  // SDL detaches by device index: the last attached first keeps the others'.
  void detach_all() {
    for (auto it = attached_.rbegin(); it != attached_.rend(); ++it) SDL_JoystickDetachVirtual(*it);
    attached_.clear();
  }
  // These are device indices, which shift when a device goes, not the lasting instance ids found
  // in the poll's entries.
  std::vector<int> attached_;
};

// Counts the entries whose controller is open: SDL finds a controller by instance id only after it
// has been opened.
int open_count(const LauncherGamepadEntry *list, int n) {
  int open = 0;
  for (int i = 0; i < n; ++i) open += SDL_GameControllerFromInstanceID(list[i].instance) != nullptr;
  return open;
}

TEST_F(LauncherGamepads, NinePadsListEightAndOpenThem) {
  attach(9);
  LauncherGamepadEntry list[9] = {};
  // The array has room for nine, so the limit of eight comes from the launcher and not from the
  // caller's size.
  ASSERT_EQ(launcher_input_poll(list, 9, 0), 8);
  EXPECT_EQ(open_count(list, 8), 8);
  EXPECT_STREQ(list[0].name, "Stand-in pad");
  // The ninth entry keeps the zero from its initialiser, showing that nothing was written past the
  // count returned.
  EXPECT_EQ(list[8].instance, 0);
  EXPECT_TRUE(launcher_input_gamepad_at_rest(list[0].instance));
}

TEST_F(LauncherGamepads, StaleSlotsFreeOnTheNextPoll) {
  attach(8);
  LauncherGamepadEntry list[8] = {};
  ASSERT_EQ(launcher_input_poll(list, 8, 0), 8);
  detach_all();
  attach(1);
  // The eight slots are still held by pads that are gone. This poll lists the new pad but cannot
  // open it yet; it frees the slots, and the next poll opens the pad.
  ASSERT_EQ(launcher_input_poll(list, 8, 0), 1);
  EXPECT_EQ(SDL_GameControllerFromInstanceID(list[0].instance), nullptr);
  ASSERT_EQ(launcher_input_poll(list, 8, 0), 1);
  EXPECT_NE(SDL_GameControllerFromInstanceID(list[0].instance), nullptr);
}

TEST_F(LauncherGamepads, ButtonMaskAndRest) {
  attach(1);
  LauncherGamepadEntry list[1] = {};
  ASSERT_EQ(launcher_input_poll(list, 1, 1), 1);
  // SDL returns a joystick here only if it is open, so the poll above must come first.
  SDL_Joystick *js = SDL_JoystickFromInstanceID(list[0].instance);
  ASSERT_NE(js, nullptr);
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_BACK, 1);
  // Virtual input becomes readable after an update, so each change below is followed by one.
  SDL_JoystickUpdate();
  // Each button sets the bit of its SDL number: A is 0 and Back is 4, giving 0x11.
  EXPECT_EQ(launcher_input_gamepad_button_mask(list[0].instance),
            (1u << SDL_CONTROLLER_BUTTON_A) | (1u << SDL_CONTROLLER_BUTTON_BACK));
  EXPECT_FALSE(launcher_input_gamepad_at_rest(list[0].instance));
  // Both buttons are released so that the stick alone decides the next answers.
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, 0);
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_BACK, 0);
  // The rest limit lies between these two values: 7999 still counts as at rest, 8000 does not.
  SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTX, 7999);
  SDL_JoystickUpdate();
  EXPECT_TRUE(launcher_input_gamepad_at_rest(list[0].instance));
  SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTX, 8000);
  SDL_JoystickUpdate();
  EXPECT_FALSE(launcher_input_gamepad_at_rest(list[0].instance));
  // An id that matches no open pad reads as no buttons and at rest, so waiting for a pad that has
  // gone cannot hang.
  EXPECT_EQ(launcher_input_gamepad_button_mask(12345), 0u);
  EXPECT_TRUE(launcher_input_gamepad_at_rest(12345));
}

} // namespace
