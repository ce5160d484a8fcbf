// The Mods view over a fake provider: its pages, search, order, option
// editors, author links, removal and Enable all.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "mods/runtime/mod_launcher_records.h"
#include "launcher/theme/theme.h"
#include "launcher/ui/mods/mod_rules.h"
#include "launcher/ui/mods/mod_widgets.h"
#include "launcher/ui/page/page.h"
#include "launcher/ui/play_button.h"
#include "tests/launcher/fake_services.h"
#include "tests/launcher/imgui_headless.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

// Runs the Mods view and its helpers against FakeMods, whose table of callbacks stands where the
// real provider would. view() points the model at a fake and draws one frame; other tests set
// model_->mods themselves and call the list, removal or PLAY code directly. The model holds only a
// pointer to the table, so a fake must outlive its use. Results are read from the frame's text,
// the model's selection and status fields, and the calls the fake recorded.
class ModsViewTest : public LauncherModelTest {
 protected:
  void SetUp() override {
    LauncherModelTest::SetUp();
    build(psx_host(), psx_settings(), "");
  }
  std::string view(FakeMods &fake) {
    model_->mods = &fake.table;
    return ui_.frame([&] { draw_mods(model_.get(), &theme_); });
  }
  static size_t occurrences(const std::string &text, const std::string &word) {
    size_t n = 0;
    // The search resumes one character after each hit, so overlapping matches would be counted
    // too.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  }
  HeadlessImGui ui_;
  LauncherTheme theme_ = launcher_theme_for_platform("psx");
};

TEST_F(ModsViewTest, WithoutFeatureCallbacksOnlyThePackagesPageShows) {
  FakeMods fake(false);
  fake.package("pkg.on", "Widescreen", 1);
  // The options hang on the second package, so they must not appear until that one is selected.
  fake.package("pkg.off", "Subtitles", 0).option_count = 1;
  VorlinLauncherCModOption o{};
  put(o.id, "size");
  put(o.label, "Subtitle size");
  fake.options.push_back(o);
  // Asks for the Features page, which this provider cannot serve. Drawing the view is expected to
  // set the field back to 1.
  model_->mod_show_packages = 0;
  std::string text = view(fake);
  EXPECT_EQ(model_->mod_show_packages, 1);
  EXPECT_EQ(text.find("Features"), std::string::npos) << text;
  EXPECT_NE(text.find("[enabled]"), std::string::npos);
  EXPECT_NE(text.find("[disabled]"), std::string::npos);
  EXPECT_NE(text.find("Enabled"), std::string::npos);
  model_->mod_package_selected = 1;
  text = view(fake);
  EXPECT_NE(text.find("Subtitle size"), std::string::npos) << "the package's options";

  // With feature callbacks present, the packages page no longer offers switches or options, even
  // for a selected package that has one.
  FakeMods with(true);
  with.package("pkg.on", "Widescreen", 1).option_count = 1;
  with.options = fake.options;
  model_->mod_show_packages = 1;
  model_->mod_package_selected = 0;
  text = view(with);
  EXPECT_NE(text.find("Features"), std::string::npos);
  for (const char *absent : {"[enabled]", "[disabled]", "Enabled", "Subtitle size"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_F(ModsViewTest, VersionComboOnlyWithTwoVersions) {
  FakeMods fake(false);
  fake.package("pkg.one", "Widescreen", 1);
  put(fake.packages[0].version, "2.5.1");
  fake.versions = {"2.5.1"};
  // The list entry and the heading show the version; the combo adds one.
  EXPECT_EQ(occurrences(view(fake), "2.5.1"), 2u);
  fake.versions = {"2.5.1", "2.4.0"};
  // One more occurrence than before: with a second version to choose from, the combo shows the
  // current one as well.
  EXPECT_EQ(occurrences(view(fake), "2.5.1"), 3u);
}

TEST_F(ModsViewTest, SearchLooksThroughDescriptionsAndDiagnostics) {
  FakeMods fake(true);
  put(fake.feature("free.cam", "Free look", "View").description, "Moves the camera freely");
  // The match is placed in the diagnostic alone, and in capitals, so finding it proves both that
  // this field is searched and that case is ignored.
  put(fake.feature("hud", "Clean HUD", "View").diagnostic, "Conflicts with the CAMERA overlay");
  fake.feature("music", "Remix", "Audio");
  model_->mods = &fake.table;
  std::snprintf(model_->mod_search, sizeof model_->mod_search, "CAM");
  int count = 0;
  const std::vector<ModFeatureListItem> rows = mod_feature_list(model_.get(), &count);
  // count is the number of features before the search, so it stays 3 while two rows remain.
  EXPECT_EQ(count, 3);
  ASSERT_EQ(rows.size(), 2u);
  // Clean HUD comes before Free look although it was added second: rows follow the names within a
  // group, not the provider's order.
  EXPECT_STREQ(rows[0].feature.id, "hud");
  EXPECT_STREQ(rows[1].feature.id, "free.cam");

  VorlinLauncherCModPackage pk{};
  put(pk.description, "Adds a CAMERA");
  EXPECT_TRUE(mod_text_matches("camera", &pk));
  // An empty search matches every package, so clearing the box brings the full list back.
  EXPECT_TRUE(mod_text_matches("", &pk));
  EXPECT_FALSE(mod_text_matches("audio", &pk));
}

TEST_F(ModsViewTest, EmptyGroupSortsFirstAsGeneral) {
  FakeMods fake(true);
  fake.feature("b2", "Zeta", "B");
  fake.feature("b1", "Alpha", "B");
  fake.feature("g", "Plain", "");
  model_->mods = &fake.table;
  // Far past the three features; building the list pulls it back to the last valid index, 2.
  model_->mod_feature_selected = 9;
  int count = 0;
  const std::vector<ModFeatureListItem> rows = mod_feature_list(model_.get(), &count);
  ASSERT_EQ(rows.size(), 3u);
  // The empty group comes before "B", and inside B the names decide, so Alpha precedes Zeta.
  EXPECT_STREQ(rows[0].feature.id, "g");
  EXPECT_STREQ(rows[1].feature.id, "b1");
  EXPECT_STREQ(rows[2].feature.id, "b2");
  EXPECT_EQ(model_->mod_feature_selected, 2) << "kept below the count";
  const std::string text = view(fake);
  // The group without a name gets the heading General, drawn above the other group's rows.
  EXPECT_LT(text.find("General"), text.find("Alpha")) << text;
  EXPECT_LT(text.find("Install .psxmod"), text.find("General"));
}

// Values are held to the range first and then rounded down to the grid that starts at min. With
// min 10 and step 25 the grid is 10, 35, 60, 85, so 77 becomes 60 and 400 becomes 100 and then 85.
// Steps 0 and 1 accept any integer in range.
TEST(ModOptions, IntegerEditorKeepsToRangeAndStep) {
  VorlinLauncherCModOption o{};
  o.type = VORLIN_MOD_OPTION_INT;
  o.min = 10;
  o.max = 100;
  const struct {
    int64_t step, typed;
    const char *committed;
  } commits[] = {
      {25, 77, "60"}, {25, 5, "10"}, {25, 100, "85"}, {25, 400, "85"},
      {0, 77, "77"},  {1, 77, "77"}, {1, 101, "100"},
  };
  for (const auto &c : commits) {
    o.step = c.step;
    ModIntegerEditState st;
    st.value = c.typed;
    char out[128] = "";
    mod_integer_commit(st, o, out, sizeof out);
    EXPECT_STREQ(out, c.committed) << c.step << " " << c.typed;
    // The edit state remembers the text it committed, in the same form as the output.
    EXPECT_EQ(st.source, c.committed);
  }
  const struct {
    const char *text;
    int64_t shown;
  } loads[] = {{"42", 42}, {"abc", 10}, {"12a", 10}, {"", 10}, {"500", 100},
               {"99999999999999999999", 10}, {"-5", 10}};
  // Text that is not wholly a number, or does not fit 64 bits, loads as min. A readable number
  // outside the range goes to the nearer limit, so "500" becomes 100.
  for (const auto &l : loads) {
    put(o.value, l.text);
    ModIntegerEditState st;
    mod_integer_load(st, o);
    EXPECT_EQ(st.value, l.shown) << l.text;
  }
  EXPECT_EQ(mod_integer_parse("", 10), 0) << "an empty text reads as 0";
  // Wide ranges: the step grid from a very low min without overflow.
  o.min = INT64_MIN;
  o.max = INT64_MAX;
  o.step = 3;
  ModIntegerEditState st;
  st.value = INT64_MAX;
  char out[128];
  mod_integer_commit(st, o, out, sizeof out);
  // Subtracting as unsigned avoids signed overflow, since the distance can reach 2^64 - 1. That
  // number is a multiple of 3, so the highest value already lies on the grid.
  EXPECT_EQ((uint64_t(st.value) - uint64_t(INT64_MIN)) % 3, 0u);
}

TEST(ModOptions, OnlyTrueTicksABoolean) {
  // The comparison is exact: another case or "1" leaves the box unticked.
  const struct {
    const char *value;
    bool ticked;
  } cases[] = {{"true", true}, {"True", false}, {"1", false}, {"", false}, {"false", false}};
  for (const auto &c : cases) EXPECT_EQ(mod_bool_ticked(c.value), c.ticked) << c.value;
}

TEST(ModAuthor, NamesBecomeLinksInTextOrder) {
  // The links are listed as B then A, the reverse of the text, so the result shows that pieces
  // follow the text.
  VorlinLauncherCModAuthorLink links[8]{}; // as in a package record
  put(links[0].name, "B");
  put(links[0].url, "https://b.example/");
  put(links[1].name, "A");
  put(links[1].url, "https://a.example/");
  put(links[2].name, "and");  // no url: stays text
  std::vector<ModAuthorPiece> p = mod_author_pieces("A and B", links, 3);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].text, "A");
  EXPECT_STREQ(p[0].url, links[1].url);
  // The plain text between two links is one piece, blanks included, and its null url marks it as
  // not clickable.
  EXPECT_EQ(p[1].text, " and ");
  EXPECT_EQ(p[1].url, nullptr);
  EXPECT_EQ(p[2].text, "B");
  EXPECT_STREQ(p[2].url, links[0].url);
  // Without links the whole text comes back as a single plain piece.
  p = mod_author_pieces("A and B", links, 0);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].url, nullptr);
  p = mod_author_pieces("A and B", links, 99);  // a count past the array is capped
  EXPECT_EQ(p.size(), 3u);

  HeadlessImGui ui;
  const LauncherTheme th = launcher_theme_for_platform("psx");
  std::string text = ui.frame([&] { draw_linkified_mod_author("A and B", links, 2, &th); });
  // The log puts a blank between items on one line.
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  // With the blanks removed, the label and the pieces must read as one unbroken line.
  EXPECT_EQ(text.substr(0, 8), "by:AandB") << text;
}

TEST_F(ModsViewTest, RemovingKeepsTheSelectionInRange) {
  FakeMods fake(false);
  model_->mods = &fake.table;
  VorlinLauncherCModPackage pk{};
  const struct {
    int selected, after;
    // Removing at index 0 must not give -1, index 2 moves to 1, and a failed removal leaves the
    // selection alone.
    bool ok;
  } cases[] = {{0, 0, true}, {2, 1, true}, {2, 2, false}};
  for (const auto &c : cases) {
    fake.remove_ok = c.ok;
    model_->mod_package_selected = c.selected;
    // Cleared for each case, so that a message seen afterwards comes from this removal.
    model_->mod_status[0] = 0;
    mod_remove_package(model_.get(), pk);
    EXPECT_EQ(model_->mod_package_selected, c.after) << c.selected;
    EXPECT_STREQ(model_->mod_status, c.ok ? "" : "Package store is read-only.");
  }
}

// Changes run in list order and are undone in reverse. f1 goes on, f2 is skipped, f3 goes on and
// f4 fails, so f3 and then f1 are switched off again. f2 was on beforehand and has to stay on.
TEST_F(ModsViewTest, EnableAllRollsBackWhenAChangeFails) {
  FakeMods fake(true);
  for (const char *id : {"f1", "f2", "f3", "f4"}) fake.feature(id, id, "");
  fake.features[1].enabled = 1; // already on: not touched
  fake.fail_enable_at = 3;      // the third change
  model_->mods = &fake.table;
  set_all_mod_features(model_.get(), true);
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"f1+", "f3+", "f3-", "f1-"}));
  for (size_t i = 0; i < fake.features.size(); ++i)
    EXPECT_EQ(fake.features[i].enabled, i == 1 ? 1 : 0) << i;
  EXPECT_STREQ(model_->mod_status, "Package store is read-only.");

  // Turns the forced failure off; the log is cleared too, so it holds only the second run.
  fake.fail_enable_at = 0;
  fake.calls.clear();
  set_all_mod_features(model_.get(), false);
  // After the rollback only f2 is on, so it is the only feature that needs a call.
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"f2-"}));
  EXPECT_STREQ(model_->mod_status, "All mod features disabled. Changes apply on PLAY.");
  fake.error.clear();
  // With neither a provider nor an error text to quote, the general message is used.
  model_->mods = nullptr;
  mod_note_error(model_.get());
  EXPECT_STREQ(model_->mod_status, "The mod operation failed.");
}

TEST_F(ModsViewTest, PlayCommitsThroughTheProvider) {
  const std::string disc = make_file("game.cue", 4096);
  // SetUp built a model without a disc; this build supplies the path that the commit must receive.
  build(psx_host(), psx_settings(), disc);
  model_->bios_ok = 1;
  FakeMods fake(true);
  model_->mods = &fake.table;
  auto play = [&] { draw_play_button(model_.get(), &theme_, false); };
  // The button is drawn at the window's content corner, so the padding plus 20 pixels lands inside
  // it.
  const ImVec2 inside(ImGui::GetStyle().WindowPadding.x + 20.0f, ImGui::GetStyle().WindowPadding.y + 20.0f);
  fake.commit_ok = 0;
  ui_.click(inside, play);
  ASSERT_EQ(fake.commits.size(), 1u);
  EXPECT_EQ(fake.commits[0], disc);
  // A refused commit stops PLAY: the launcher stays open and shows the provider's error.
  EXPECT_EQ(model_->exit_request, 0);
  EXPECT_STREQ(model_->mod_status, "Package store is read-only.");
  fake.commit_ok = 1;
  ui_.click(inside, play);
  // The same click goes through once the commit succeeds, so the earlier refusal leaves nothing
  // behind that blocks a retry.
  EXPECT_EQ(model_->exit_request, 1);
}

} // namespace
} // namespace launcher_test
