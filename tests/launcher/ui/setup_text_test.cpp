/*
 * Covers two text rules of the setup screens: turning a free-form platform name into a console
 * kind with its ROM prompt, and spotting a picked track image so the user can be pointed to its
 * cue sheet. Both take null or empty input as no match.
 */
#include <gtest/gtest.h>

#include <string>

#include "launcher/ui/setup/setup_text.h"

TEST(SetupText, PlatformNamesGiveTheirKindInTableOrder) {
  // Matching ignores case and finds a name inside longer text. "snes and gba" contains two names,
  // and the Game Boy Advance wins because its entry comes first.
  const struct {
    const char *name;
    LauncherSetupKind kind;
  } cases[] = {
      {"Sony PlayStation", kSetupKindPlayStation},
      {"pLaYsTaTiOn", kSetupKindPlayStation},
      {"psx", kSetupKindPlayStation},
      {"Game Boy Advance", kSetupKindGameBoyAdvance},
      {"snes and gba", kSetupKindGameBoyAdvance},
      {"Super Nintendo", kSetupKindSuperNintendo},
      {"N64", kSetupKindOther},
      {"", kSetupKindOther},
      {nullptr, kSetupKindOther},
  };
  for (const auto &c : cases)
    EXPECT_EQ(launcher_setup_kind(c.name), c.kind) << (c.name ? c.name : "(null)");
  EXPECT_STREQ(launcher_setup_rom_prompt(kSetupKindOther), "Select your game ROM file.");
}

TEST(SetupText, TrackImagesAskForTheCue) {
  char hint[256];
  ASSERT_TRUE(launcher_setup_track_hint("/games/Disc (Track 1).BIN", hint, sizeof hint));
  // rfind with position 0 can match only at the start, so this is a prefix check. The extension is
  // quoted as the user's file spells it.
  EXPECT_EQ(std::string(hint).rfind("You picked a track image (.BIN). Prefer the matching .cue", 0),
            0u);
  EXPECT_TRUE(launcher_setup_track_hint("a.img", hint, sizeof hint));
  EXPECT_TRUE(launcher_setup_track_hint("a.Car", hint, sizeof hint));
  // The last extension decides, so "a.bin.cue" is already a cue sheet, and "bin" without a dot has
  // no extension.
  for (const char *path : {"a.cue", "a.iso", "a.bin.cue", "bin", "", static_cast<const char *>(nullptr)})
    EXPECT_FALSE(launcher_setup_track_hint(path, hint, sizeof hint)) << (path ? path : "(null)");
}
