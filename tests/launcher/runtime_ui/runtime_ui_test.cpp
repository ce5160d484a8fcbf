// The in-game settings menu: navigation, value changes, the standard items
// and both renderers.
#include <gtest/gtest.h>

#include <imgui.h>

#include <map>
#include <string>
#include <vector>

#include "launcher/runtime_ui/runtime_ui_internal.h"
#include "launcher/runtime_ui/runtime_ui.h"

namespace {

// The host: values by key, and what the menu told it.
struct Host {
  std::map<std::string, int32_t> values;
  int changed = 0, activated = 0;
  std::vector<int> opens;
};

// Returns 0 for a key the host does not hold and leaves *out alone. The user pointer in these
// callbacks is the fixture's Host.
int get_value(void *u, const VorlinRuntimeUiItem *it, int32_t *out) {
  auto &v = static_cast<Host *>(u)->values;
  auto f = v.find(it->key);
  if (f == v.end()) return 0;
  *out = f->second;
  return 1;
}
int set_value(void *u, const VorlinRuntimeUiItem *it, int32_t value) {
  static_cast<Host *>(u)->values[it->key] = value;
  return 1;
}
// Returns the new count, which is never 0 here, so each activation also reports success to the
// menu.
int activate(void *u, const VorlinRuntimeUiItem *) { return ++static_cast<Host *>(u)->activated; }
void changed(void *u) { ++static_cast<Host *>(u)->changed; }
// Records each call in order, so a test can see both the sequence and any doubled notice.
void open_changed(void *u, int open) { static_cast<Host *>(u)->opens.push_back(open); }
int get_text(void *, const VorlinRuntimeUiItem *, char *buf, size_t size) {
  std::snprintf(buf, size, "Player");
  return 1;
}

const char *const kLabels[] = {"A", "B", "C"};
// Values that match kLabels by position: "B" stands for 2 and "C" for 5.
const int32_t kValues[] = {0, 2, 5};

// A fixture with a menu over seven items and a host that keeps their values. Tests press inputs
// and then look at the host and at the menu's own fields.
class RuntimeUi : public ::testing::Test {
 protected:
  void SetUp() override {
    // The numbers after the kind are minimum, maximum and step. A choice without a value list
    // counts from its minimum, so "Plain" runs from 1 to 3. The action has a null section and the
    // text item an empty one, which are the two ways to be unnamed.
    items_ = {
        {"c.plain", "Video", "Plain", nullptr, VORLIN_RUNTIME_UI_CHOICE, 1, 3, 1, kLabels, 3, nullptr},
        {"c.values", "Video", "Values", nullptr, VORLIN_RUNTIME_UI_CHOICE, 0, 0, 1, kLabels, 3, kValues},
        {"r.step0", "Video", "Step0", nullptr, VORLIN_RUNTIME_UI_RANGE, 0, 10, 0, nullptr, 0, nullptr},
        {"r.volume", "Audio", "Volume", nullptr, VORLIN_RUNTIME_UI_RANGE, 0, 100, 5, nullptr, 0, nullptr},
        {"t.toggle", "Audio", "Toggle", nullptr, VORLIN_RUNTIME_UI_TOGGLE, 0, 1, 1, nullptr, 0, nullptr},
        {"a.action", nullptr, "Action", nullptr, VORLIN_RUNTIME_UI_ACTION, 0, 0, 0, nullptr, 0, nullptr},
        {"x.text", "", "Name", nullptr, VORLIN_RUNTIME_UI_TEXT, 0, 0, 0, nullptr, 0, nullptr},
    };
    // The start values sit on edges: "c.plain" is at its last choice, "c.values" holds 3, which
    // kValues does not list, and "r.volume" is at its maximum.
    host_.values = {{"c.plain", 3}, {"c.values", 3}, {"r.step0", 4}, {"r.volume", 100},
                    {"t.toggle", 0}};
    VorlinRuntimeUiDesc d{};
    // The description points into items_ and host_. Both are members, so they stay alive until
    // TearDown has destroyed the menu.
    d.items = items_.data();
    d.item_count = items_.size();
    d.user_data = &host_;
    d.get_value = get_value, d.set_value = set_value, d.activate = activate;
    d.changed = changed, d.open_changed = open_changed, d.get_text = get_text;
    d.platform = "psx";
    ui_ = vorlin_runtime_ui_create(&d);
    ASSERT_NE(ui_, nullptr);
  }
  void TearDown() override { vorlin_runtime_ui_destroy(ui_); }
  // Moves the cursor to item `n` of section `s`.
  void at(uint64_t s, uint64_t n) {
    vorlin_runtime_ui_open(ui_);
    vorlin_runtime_ui_enter_section(ui_, s);
    // The cursor is written directly, so a test reaches any item without depending on the
    // navigation that other tests check.
    ui_->item_index = n;
  }
  // Sends a press, not a release, and expects the menu to take it. Inputs that should be refused
  // have to call the handler themselves. A repeat of 1 stands for a key held down.
  void press(int code, int repeat = 0) { EXPECT_TRUE(vorlin_runtime_ui_handle_input(ui_, code, 1, repeat)); }
  std::vector<VorlinRuntimeUiItem> items_;
  Host host_;
  VorlinRuntimeUi *ui_ = nullptr;
};

TEST_F(RuntimeUi, SectionsInFirstAppearanceOrderAndUnnamedUnderSettings) {
  ASSERT_EQ(ui_->section_count, 3u);
  EXPECT_STREQ(ui_->sections[0], "Video");
  EXPECT_STREQ(ui_->sections[1], "Audio");
  EXPECT_STREQ(ui_->sections[2], "Settings");
  EXPECT_EQ(vorlin_runtime_ui_section_item_count(ui_, 2), 2u);
  EXPECT_STREQ(vorlin_runtime_ui_section_item(ui_, 2, 1)->key, "x.text");
  // A section number past the end gives null, not the last section.
  EXPECT_EQ(vorlin_runtime_ui_section_item(ui_, 9, 0), nullptr);
}

TEST_F(RuntimeUi, ChoicesWrapAndUnlistedValuesStartFromTheFirst) {
  at(0, 0);
  press(VORLIN_RUNTIME_UI_RIGHT);
  EXPECT_EQ(host_.values["c.plain"], 1);
  press(VORLIN_RUNTIME_UI_LEFT);
  // Left undoes the wrap: from the first choice, 1, it goes back to the last, 3.
  EXPECT_EQ(host_.values["c.plain"], 3);
  ui_->item_index = 1;
  press(VORLIN_RUNTIME_UI_RIGHT);
  // The stored 3 is not listed, so it counts as the first value, 0, and one step right gives 2.
  EXPECT_EQ(host_.values["c.values"], 2);
  press(VORLIN_RUNTIME_UI_RIGHT, 1); // repeats still change choices
  EXPECT_EQ(host_.values["c.values"], 5);
}

TEST_F(RuntimeUi, RangesStepAndClampWithoutToastAtTheLimit) {
  at(0, 2);
  press(VORLIN_RUNTIME_UI_RIGHT, 1);
  // A step of 0 counts as 1, otherwise the range could never move: 4 becomes 5.
  EXPECT_EQ(host_.values["r.step0"], 5);
  at(1, 0);
  // The change made just above has already counted and shown a toast, so both are cleared before
  // the press at the limit.
  host_.changed = 0;
  ui_->toast_frames = 0;
  press(VORLIN_RUNTIME_UI_RIGHT);
  EXPECT_EQ(host_.values["r.volume"], 100);
  EXPECT_EQ(ui_->toast_frames, 0);
  EXPECT_EQ(host_.changed, 0);
  press(VORLIN_RUNTIME_UI_LEFT);
  EXPECT_EQ(host_.values["r.volume"], 95);
  EXPECT_STREQ(ui_->toast, "Saved");
  EXPECT_EQ(ui_->toast_frames, 90);
}

TEST_F(RuntimeUi, HeldConfirmNeitherTogglesActivatesNorEdits) {
  at(1, 1);
  // A held confirm is taken by the menu but has no effect. Otherwise holding the key would flip
  // the toggle again with every repeat.
  press(VORLIN_RUNTIME_UI_CONFIRM, 1);
  EXPECT_EQ(host_.values["t.toggle"], 0);
  press(VORLIN_RUNTIME_UI_CONFIRM);
  EXPECT_EQ(host_.values["t.toggle"], 1);
  at(2, 0);
  press(VORLIN_RUNTIME_UI_CONFIRM, 1);
  EXPECT_EQ(host_.activated, 0);
  press(VORLIN_RUNTIME_UI_CONFIRM);
  EXPECT_EQ(host_.activated, 1);
  EXPECT_STREQ(ui_->toast, "Done");
  ui_->item_index = 1;
  press(VORLIN_RUNTIME_UI_CONFIRM, 1);
  EXPECT_FALSE(vorlin_runtime_ui_wants_text_input(ui_));
  press(VORLIN_RUNTIME_UI_CONFIRM);
  EXPECT_TRUE(vorlin_runtime_ui_wants_text_input(ui_));
  // Starting an edit fills the buffer from the host's get_text, so the player edits the present
  // name and not an empty line.
  EXPECT_STREQ(ui_->text, "Player");
}

TEST_F(RuntimeUi, MenuBackAndCursorWrap) {
  // A closed menu takes nothing but a fresh menu press. It returns false for other inputs and for
  // a held menu key, so the caller can tell that they were not used.
  EXPECT_FALSE(vorlin_runtime_ui_handle_input(ui_, VORLIN_RUNTIME_UI_DOWN, 1, 0));
  EXPECT_FALSE(vorlin_runtime_ui_handle_input(ui_, VORLIN_RUNTIME_UI_MENU, 1, 1));
  press(VORLIN_RUNTIME_UI_MENU);
  ASSERT_TRUE(vorlin_runtime_ui_is_open(ui_));
  press(VORLIN_RUNTIME_UI_UP);
  EXPECT_EQ(ui_->section_index, 2u);
  press(VORLIN_RUNTIME_UI_DOWN);
  EXPECT_EQ(ui_->section_index, 0u);
  press(VORLIN_RUNTIME_UI_CONFIRM);
  EXPECT_TRUE(ui_->in_section);
  // An open menu takes releases too, but they change nothing, so letting go of the key does not
  // leave the section.
  EXPECT_TRUE(vorlin_runtime_ui_handle_input(ui_, VORLIN_RUNTIME_UI_BACK, 0, 0)); // release
  EXPECT_TRUE(ui_->in_section);
  press(VORLIN_RUNTIME_UI_BACK);
  EXPECT_FALSE(ui_->in_section);
  // Back goes up one level per press: the first leaves the section, the second closes the menu.
  press(VORLIN_RUNTIME_UI_BACK);
  EXPECT_FALSE(vorlin_runtime_ui_is_open(ui_));
  // One notice for opening and one for closing; moving between sections sends none.
  EXPECT_EQ(host_.opens, (std::vector<int>{1, 0}));
}

TEST(RuntimeUiStandard, MaskPicksItemsAndViewModes) {
  VorlinRuntimeUiStandardDesc d{};
  // Four bits are set, so four standard items come first and the extra item follows at index 4,
  // five in all.
  d.standard_items = 0x1 | 0x4 | 0x800 | 0x8000;
  d.view_modes = 4; // adaptive only
  VorlinRuntimeUiItem extra{"input.gyro", "Input", "Gyro", nullptr, VORLIN_RUNTIME_UI_RANGE,
                            0, 200, 10, nullptr, 0, nullptr};
  d.extra_items = &extra;
  d.extra_item_count = 1;
  VorlinRuntimeUi *ui = vorlin_runtime_ui_create_standard(&d);
  ASSERT_NE(ui, nullptr);
  ASSERT_EQ(ui->desc.item_count, 5u);
  const VorlinRuntimeUiItem &view = ui->desc.items[1];
  EXPECT_STREQ(view.key, "display.view_mode");
  ASSERT_EQ(view.choice_count, 2u);
  EXPECT_STREQ(view.choice_labels[1], "Adaptive");
  // The choice value is not its index: the second of the two choices carries 2, because the modes
  // between them are not offered.
  EXPECT_EQ(view.choice_values[1], 2);
  EXPECT_STREQ(ui->desc.items[4].key, "input.gyro");
  EXPECT_EQ(ui->section_count, 4u);
  vorlin_runtime_ui_destroy(ui);
  // With an empty mask and no extra array there is nothing to show, so creation fails. The extra
  // count is still 1 here, so a null array must count as no items.
  d.standard_items = 0;
  d.extra_items = nullptr;
  EXPECT_EQ(vorlin_runtime_ui_create_standard(&d), nullptr);
}

// Pixels of the software renderer.
struct Frame {
  int w, h;
  std::vector<uint32_t> px;
  // Rows are packed without gaps, so the pitch passed to the drawing code is w * 4 bytes.
  Frame(int w_, int h_, uint32_t fill = 0) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}
  bool lit(int x, int y, uint32_t c) const { return px[size_t(y) * w + x] == (c | 0xFF000000u); }
};

TEST(RuntimeUiFont, HighBytesSkippedAndBraceIsTheSecondQuestionMark) {
  // Row 2 of '?' lights column 4, of the second shape column 3.
  Frame f(40, 10);
  // The two high bytes draw nothing and take no space, so the brace lands at x = 0 and the
  // question mark one cell further, at x = 6.
  runtime_ui::draw_text(f.px.data(), f.w, f.h, f.w * 4, 0, 0, 1, 0xFFFFFF, "\xC3\xA9{?", 40);
  EXPECT_TRUE(f.lit(3, 2, 0xFFFFFF));
  EXPECT_FALSE(f.lit(4, 2, 0xFFFFFF));
  EXPECT_TRUE(f.lit(6 + 4, 2, 0xFFFFFF));
  EXPECT_FALSE(f.lit(6 + 3, 2, 0xFFFFFF));
  // 'A' then 'a': the same glyph; nothing past the limit.
  Frame g(40, 10);
  runtime_ui::draw_text(g.px.data(), g.w, g.h, g.w * 4, 0, 0, 1, 0x00FF00, "Aa", 40);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(g.lit(x, y, 0x00FF00), g.lit(6 + x, y, 0x00FF00));
  // The comparison above would also hold for two blank cells, so these two pixels show that an "A"
  // was really drawn.
  EXPECT_TRUE(g.lit(0, 3, 0x00FF00));
  EXPECT_FALSE(g.lit(0, 0, 0x00FF00));
  // Only "x" counts: one 6-pixel cell at scale 2 is 12.
  EXPECT_EQ(runtime_ui::text_width("\xC3\xA9x", 2), 12);
}

TEST_F(RuntimeUi, SoftwareRendererScalesWithHeight) {
  EXPECT_FALSE(vorlin_runtime_ui_is_open(ui_));
  Frame closed(320, 160, 0xFF808080u);
  vorlin_runtime_ui_render_argb8888(ui_, closed.px.data(), 320, 160, 320 * 4);
  EXPECT_EQ(closed.px[0], 0xFF808080u);
  vorlin_runtime_ui_open(ui_);
  struct Case {
    int height, scale;
  } cases[] = {{160, 1}, {480, 2}};
  for (const Case &c : cases) {
    Frame f(320, c.height, 0xFF808080u);
    vorlin_runtime_ui_render_argb8888(ui_, f.px.data(), f.w, f.h, f.w * 4);
    // The panel is 244 wide at scale 1, so it starts at (320 - 244) / 2 = 38. At scale 2, 488 does
    // not fit, so it shrinks to 320 - 24 = 296 and starts at 12.
    const int W = std::min(244 * c.scale, f.w - 12 * c.scale);
    const int x0 = (f.w - W) / 2;
    // Dimmed outside the panel; the accent border exactly `scale` thick.
    EXPECT_EQ(f.px[0], 0xFF3E3E3Eu) << c.height;
    // The last border column, followed by the first one inside it. At scale 2 these are x = 13 and
    // x = 14.
    EXPECT_TRUE(f.lit(x0 + c.scale - 1, f.h / 2, 0x2D7CFF)) << c.height;
    EXPECT_FALSE(f.lit(x0 + c.scale, f.h / 2, 0x2D7CFF)) << c.height;
  }
  Frame tiny(320, 160);
  // The pitch is 4 bytes shorter than a row of 320 pixels. Nothing may be drawn then, as rows
  // would overlap.
  vorlin_runtime_ui_render_argb8888(ui_, tiny.px.data(), 320, 160, 320 * 4 - 4);
  EXPECT_EQ(tiny.px[0], 0u);
}

TEST_F(RuntimeUi, ImGuiRendererDrawsTheOpenMenu) {
  ImGui::CreateContext();
  ImGuiIO &io = ImGui::GetIO();
  io.DisplaySize = ImVec2(1024, 768);
  // Keeps ImGui from writing its settings file into the working directory.
  io.IniFilename = nullptr;
  unsigned char *pixels = nullptr;
  int w = 0, h = 0;
  // Asking for the pixels builds the font atlas. No rendering backend does it here, and a frame
  // needs it.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  at(0, 0);
  // ImGui can keep a window hidden in its first frame while it measures the contents, so the
  // vertices are counted after a second one.
  for (int frame = 0; frame < 2; ++frame) {
    ImGui::NewFrame();
    vorlin_runtime_ui_render_imgui(ui_);
    ImGui::Render();
  }
  EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0);
  ImGui::DestroyContext();
}

} // namespace
