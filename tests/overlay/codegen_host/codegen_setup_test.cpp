// The code-generation host's set-up flow: finding the project, recording
// the player's choices, choosing the BIOS, the generate job and the offer
// the launcher gets.
#include "tests/overlay/codegen_fixture.h"

namespace cg_test {
namespace {

using psx_test::read_file;

struct Report {
  float fraction;
  std::string text;
};

void record(void *user, float fraction, const char *text) {
  // The text is copied so that a report outlives the callback, and a null pointer becomes "(null)"
  // to keep it apart from an empty string.
  static_cast<std::vector<Report> *>(user)->push_back({fraction, text ? text : "(null)"});
}

TEST_F(CodegenHostTest, DiscoveryIgnoresAnIncompleteEnvironmentRoot) {
  make_project();
  fs::create_directories(cwd / "a/b");
  // The project is in tmp/project, beside this folder's parents and not among them, so walking up
  // from here does not meet it.
  fs::current_path(cwd / "a/b");
  const fs::path only_marker = tmp / "only_marker";
  put(only_marker / "game.toml", "");
  env("CGTEST_PROJECT_ROOT", only_marker.string());
  // Nothing to find from the working folder: the environment's root lacks the tool.
  ASSERT_TRUE(apply());
  // apply still succeeds without a project; ready is what tells the two states apart.
  EXPECT_FALSE(g_cg.ready);
  EXPECT_EQ(g_cg.project_root, "");

  // From a folder below the project the walk up finds it instead.
  fs::create_directories(root / "build-release/frontend");
  // The environment still names the incomplete root, so the project must come from the walk, two
  // levels up.
  fs::current_path(root / "build-release/frontend");
  ASSERT_TRUE(apply());
  EXPECT_EQ(g_cg.project_root, root.string());
  EXPECT_TRUE(g_cg.ready);
}

TEST_F(CodegenHostTest, ReleasesRuleFindsSrcCurrent) {
  const fs::path hub = tmp / "hub";
  root = hub / "src/current";
  fs::create_directories(root);
  make_project();
  // One start is a version folder below releases, the other is the folder itself with a capital
  // letter. The project in src/current is a parent of neither.
  for (const fs::path &start : {hub / "releases/1.2.0", hub / "Releases"}) {
    SCOPED_TRACE(start.string());
    fs::create_directories(start);
    fs::current_path(start);
    // Forget the first pass's answer, so the second has to search for itself.
    g_cg.project_root.clear();
    ASSERT_TRUE(cg_discover_project_root());
    EXPECT_EQ(g_cg.project_root, root.string());
  }
}

TEST_F(CodegenHostTest, PersistSetupWritesAndDeletesSideFiles) {
  make_project();
  env("CGTEST_BUILD_DIR", (root / "out").string());
  ASSERT_TRUE(apply());
  const fs::path exe_dir = root / "out/frontend";
  fs::create_directories(exe_dir);
  // The choices go to four folders: the project, the working folder, the program's folder and the
  // build folder.
  const std::vector<fs::path> places{root, cwd, exe_dir, root / "out"};
  const fs::path bios = tmp / "my bios.bin";
  // One byte is enough, since a BIOS the player names has to exist but is not held to the retail
  // checksum here.
  put(bios, "x");

  host_persist_setup(nullptr, "/discs/game one.cue", bios.c_str());
  for (const fs::path &p : places) {
    SCOPED_TRACE(p.string());
    EXPECT_EQ(read_file(p / "bios.cfg"), bios.string() + "\n");
    EXPECT_EQ(read_file(p / "disc.cfg"), "/discs/game one.cue\n");
  }

  // An empty BIOS and one naming no file both mean the built-in BIOS; an
  // empty disc path leaves every disc.cfg as it was.
  for (const char *choice : {"", "/no/such/bios.bin"}) {
    // Each pass first writes both files again, so there is a bios.cfg to delete and a disc.cfg to
    // keep.
    host_persist_setup(nullptr, "/discs/game one.cue", bios.c_str());
    host_persist_setup(nullptr, "", choice);
    // The flag with an empty path records that the built-in BIOS was chosen, which differs from no
    // choice at all.
    EXPECT_TRUE(g_cg.wizard_bios_explicit);
    EXPECT_EQ(g_cg.wizard_bios, "");
    for (const fs::path &p : places) {
      SCOPED_TRACE(p.string() + " choice '" + choice + "'");
      EXPECT_FALSE(fs::exists(p / "bios.cfg"));
      EXPECT_EQ(read_file(p / "disc.cfg"), "/discs/game one.cue\n");
    }
  }
}

TEST_F(CodegenHostTest, RetailBiosFoundInBiosFolderIsAdoptedAndPassed) {
  make_project();
  ASSERT_TRUE(apply());
  // The forged checksum equals the one SetUp gives the host as retail, so no real BIOS image is
  // needed.
  const std::vector<uint8_t> image = bios_image_with_crc(kRetailCrc);
  put(root / "bios/scph1001.bin", std::string(image.begin(), image.end()));
  std::vector<uint8_t> wrong = image;
  // A single changed bit always alters a CRC-32, so this file has a fitting name and size but must
  // be passed over. The two names differ just in case, so the test needs a case-sensitive file
  // system.
  wrong[100] ^= 1;
  put(root / "bios/SCPH1001.BIN", std::string(wrong.begin(), wrong.end()));
  tool_will(0);
  char out[512] = {}, msg[256] = {};
  ASSERT_EQ(host_prepare_generate("/d/disc.cue", out, sizeof out, msg, sizeof msg, nullptr, nullptr), 1) << msg;
  const std::string adopted = (root / "bios/scph1001.bin").string();
  // The whole argument list is compared, so order counts as well as content.
  const std::vector<std::string> want{"generate", "--project-root", root.string(), "--config",
                                      (root / "game.toml").string(), "--disc", "/d/disc.cue",
                                      "--bios", adopted, "--json-progress"};
  EXPECT_EQ(tool_args(), want);
  // The adopted image is also recorded, in the project and in the working folder.
  EXPECT_EQ(read_file(root / "bios.cfg"), adopted + "\n");
  EXPECT_EQ(read_file(cwd / "bios.cfg"), adopted + "\n");
  EXPECT_EQ(std::string(out), "/d/disc.cue");
}

// A pipe where the search looks for a BIOS image or reads bios.cfg is
// passed over at once, never waited on.
TEST_F(CodegenHostTest, RetailBiosSearchNeverWaitsOnAPipe) {
  make_project();
  ASSERT_TRUE(apply());
  const std::vector<uint8_t> image = bios_image_with_crc(kRetailCrc);
  put(root / "bios/scph1001.bin", std::string(image.begin(), image.end()));
  // The good image has the lower-case name, so the search has to get past the pipe and still find
  // it.
  const fs::path pipe = root / "bios/SCPH1001.BIN";
  psx_test::make_not_a_file(pipe, psx_test::kNotAFile[0]);
  tool_will(0);
  // Kept outside the lambda so that the result can be checked after the timed call.
  int prepared = 0;
  const auto prepare = [&] {
    char out[512] = {}, msg[256] = {};
    prepared = host_prepare_generate("/d/disc.cue", out, sizeof out, msg, sizeof msg, nullptr, nullptr);
  };
  ASSERT_TRUE(psx_test::returns_within(5, prepare, {pipe}));
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(read_file(root / "bios.cfg"), (root / "bios/scph1001.bin").string() + "\n");

  // bios.cfg itself a pipe: read as naming nothing.
  fs::remove(root / "bios.cfg");
  psx_test::make_not_a_file(root / "bios.cfg", psx_test::kNotAFile[0]);
  // Drop any BIOS kept from the first run, so that the second has to consult bios.cfg again.
  g_cg.wizard_bios.clear();
  EXPECT_TRUE(psx_test::returns_within(5, prepare, {pipe, root / "bios.cfg"}));
  EXPECT_EQ(prepared, 1);
}

TEST_F(CodegenHostTest, NoBiosSearchForAnExplicitOrRecordedChoice) {
  make_project();
  const std::vector<uint8_t> image = bios_image_with_crc(kRetailCrc);
  // A matching image lies where the search would find it, so a missing --bios shows that no search
  // took place.
  put(root / "bios/SCPH1001.BIN", std::string(image.begin(), image.end()));
  tool_will(0);
  const auto generate_args = [this] {
    char out[512] = {}, msg[256] = {};
    EXPECT_EQ(host_prepare_generate("/d/disc.cue", out, sizeof out, msg, sizeof msg, nullptr, nullptr), 1) << msg;
    return tool_args();
  };
  // The player chose the built-in BIOS.
  ASSERT_TRUE(apply());
  host_persist_setup(nullptr, "", "");
  std::vector<std::string> args = generate_args();
  EXPECT_EQ(std::find(args.begin(), args.end(), "--bios"), args.end());

  // No choice, but a bios.cfg naming a missing file.
  g_cg.wizard_bios_explicit = false;
  put(root / "bios.cfg", "/gone/scph1001.bin\n");
  args = generate_args();
  EXPECT_EQ(std::find(args.begin(), args.end(), "--bios"), args.end());
}

TEST_F(CodegenHostTest, ProgressLines) {
  // A missing pct gives -1, and a message wins over the phase name; with neither, the text is
  // null. The event key is matched as plain text, so a blank after its colon hides the event,
  // while a blank before the pct number is accepted. An escape just loses its backslash, so \n
  // becomes the letter n.
  struct Case {
    const char *line;
    std::vector<Report> want;
  } cases[] = {
      {R"({"event":"phase","phase":"lifting","pct":0.5})", {{0.5f, "lifting"}}},
      {R"({"event":"phase","phase":"lifting","message":"Lifting BIOS","pct": 0.25})", {{0.25f, "Lifting BIOS"}}},
      {R"({"event":"phase","phase":"x"})", {{-1.0f, "x"}}},
      {R"({"event":"phase"})", {{-1.0f, "(null)"}}},
      {R"({"event": "phase","phase":"blank after the colon"})", {}},
      {R"({"event":"log","message":"say \"hi\"\n"})", {{-1.0f, "say \"hi\"n"}}},
      {R"({"event":"error","message":""})", {}},
      {R"({"event":"other","message":"m"})", {}},
      {R"(not json {"event":"log","message":"m"})", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<Report> got;
    cg_handle_progress_line(c.line, record, &got);
    // The counts must agree before the loop indexes both lists.
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_FLOAT_EQ(got[i].fraction, c.want[i].fraction);
      EXPECT_EQ(got[i].text, c.want[i].text);
    }
  }
  // A result names the tool's toolchain only when the folder exists, and
  // hands it to children, not to this process.
  fs::create_directories(tmp / "tc/bin");
  // The user pointer is null here, so a result line must not produce a report: record would append
  // to a null list.
  cg_handle_progress_line(R"({"event":"result","toolchain_bin":"/no/such/bin"})", record, nullptr);
  EXPECT_EQ(g_cg.cli_toolchain_bin, "");
  cg_handle_progress_line(R"({"event":"result","toolchain_bin":")" + (tmp / "tc/bin").string() + "\"}", record, nullptr);
  EXPECT_EQ(g_cg.cli_toolchain_bin, (tmp / "tc/bin").string());
  // The variable names the folder above bin, so tc/bin is handed on as tc.
  EXPECT_EQ(std::string(cg_env("VANTRELIX_TOOLCHAIN_DIR")), (tmp / "tc").string());
  EXPECT_EQ(std::getenv("VANTRELIX_TOOLCHAIN_DIR"), nullptr);
}

TEST_F(CodegenHostTest, GenerateJobOutcomes) {
  make_project();
  ASSERT_TRUE(apply());
  // Exit code 3 has a message of its own; code 2 takes the general one, which quotes the number.
  struct Case {
    int code;
    int ok;
    const char *message;
  } cases[] = {{0, 1, ""}, {3, 0, "Disc verification failed (wrong dump)."}, {2, 0, "vantrelix generate failed (exit 2)."}};
  // Quotes, a dollar word and backticks would all be changed by an unquoted shell command; the
  // path must reach the tool exactly as given.
  const std::string disc = (tmp / "it's a \"disc\" $HOME `x`.cue").string();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    tool_will(c.code, {"plain text goes to the console", R"({"event":"phase","phase":"verify","pct":0.5})"});
    std::vector<Report> got;
    char out[512] = {}, msg[256] = {};
    EXPECT_EQ(host_prepare_generate(disc.c_str(), out, sizeof out, msg, sizeof msg, record, &got), c.ok);
    EXPECT_EQ(std::string(msg), c.message);
    const std::vector<std::string> args = tool_args();
    ASSERT_GE(args.size(), 7u);
    // Index 6 follows generate, --project-root, its value, --config, its value and --disc.
    EXPECT_EQ(args[6], disc);
    ASSERT_GE(got.size(), 2u);
    // The plain line makes no report, so "verify" comes directly after the host's own first one. A
    // failed run adds nothing after it, while a good one ends with "Generate complete".
    EXPECT_EQ(got[1].text, "verify");
    EXPECT_EQ(got.back().text, c.ok ? "Generate complete" : "verify");
  }
  char msg[256] = {};
  // A null output buffer of size 0 is accepted on these failing calls.
  EXPECT_EQ(host_prepare_generate("", nullptr, 0, msg, sizeof msg, nullptr, nullptr), 0);
  EXPECT_STREQ(msg, "No disc selected.");
  // No interpreter and nothing to install one from: the install's reason.
  env("DUNMORO_PYTHON", std::nullopt);
  // PATH holds nothing but bin_dir, so with this file gone and the variable unset no interpreter
  // can be found.
  fs::remove(bin_dir / "python3");
  EXPECT_EQ(host_prepare_generate("/d.cue", nullptr, 0, msg, sizeof msg, nullptr, nullptr), 0);
  EXPECT_NE(std::string(msg).find("download is off"), std::string::npos) << msg;
  g_cg.ready = false;
  // The interpreter is still missing, yet the message is about the tools, so readiness is checked
  // first.
  EXPECT_EQ(host_prepare_generate("/d.cue", nullptr, 0, msg, sizeof msg, nullptr, nullptr), 0);
  EXPECT_STREQ(msg, "Local codegen tools are not available.");
}

TEST_F(CodegenHostTest, WiringWithoutAProjectOffersOnlyTheFlags) {
  for (const char *force : {"", "0", "1"}) {
    SCOPED_TRACE(force);
    env("CGTEST_FORCE_SETUP", std::string(force));
    ASSERT_TRUE(apply());
    // An empty value and "0" both leave set-up optional. For the empty string, *force reads the
    // terminating zero, which gives 0.
    const int required = *force == '1';
    EXPECT_EQ(offer.codegen_available, 1);
    EXPECT_EQ(offer.bios_selectable, 0) << "nothing would use a BIOS chosen here";
    EXPECT_EQ(offer.setup_required, required);
    EXPECT_EQ(offer.rebuild_required, required);
    EXPECT_FALSE(offer.persist_setup || offer.generate || offer.rebuild || offer.pgo_optimize ||
                 offer.toolchain_is_ready || offer.toolchain_ensure || offer.toolchain_update_available ||
                 offer.toolchain_repair_note || offer.prepare_label || offer.prepare_step_title);
    // The flags are 0 or 1, so a zero sum means that none is set.
    EXPECT_EQ(offer.toolchain_step + offer.rebuild_after_generate + offer.relaunch_after_rebuild, 0);
  }
  // A configuration without a build target is refused outright.
  config.cmake_target = nullptr;
  EXPECT_FALSE(apply());
}

TEST_F(CodegenHostTest, WiringWithAProject) {
  make_project();
  // The folder does not exist yet; its path must still be taken over and the program's path built
  // below it.
  env("CGTEST_BUILD_DIR", (tmp / "not yet").string());
  ASSERT_TRUE(apply());
  EXPECT_EQ(g_cg.build_dir, (tmp / "not yet").string());
  EXPECT_EQ(g_cg.exe_path, (tmp / "not yet/frontend/gorbuzzle").string());
  EXPECT_EQ(offer.generate, host_prepare_generate);
  EXPECT_EQ(offer.rebuild, host_rebuild_game);
  EXPECT_EQ(offer.pgo_optimize, host_pgo_optimize);
  EXPECT_EQ(offer.persist_setup, host_persist_setup);
  EXPECT_TRUE(offer.toolchain_ensure && offer.toolchain_is_ready && offer.toolchain_update_available &&
              offer.toolchain_repair_note);
  // A sum of three means that all three flags are set.
  EXPECT_EQ(offer.rebuild_after_generate + offer.relaunch_after_rebuild + offer.toolchain_step, 3);
  // The bytes E2 80 A6 are the UTF-8 form of the ellipsis character.
  EXPECT_STREQ(offer.prepare_label, "Generate & rebuild\xE2\x80\xA6");
  // No generated sources in the fixture: set-up and rebuild are required.
  EXPECT_EQ(offer.setup_required, 1);
  EXPECT_EQ(offer.rebuild_required, 1);

  // Empty files will do, because presence is what counts.
  put(root / "translated/game/guest_game.h", "");
  put(root / "translated/bios/bios_dispatch.h", "");
  ASSERT_TRUE(apply());
  EXPECT_EQ(offer.setup_required, 0);
  EXPECT_FALSE(vantrelix_codegen_host_sources_missing(&config));
  // One missing header out of the two is enough for the sources to count as missing.
  fs::remove(root / "translated/bios/bios_dispatch.h");
  EXPECT_TRUE(vantrelix_codegen_host_sources_missing(&config));
}

} // namespace
} // namespace cg_test
