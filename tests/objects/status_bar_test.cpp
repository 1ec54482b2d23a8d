// The status bar: limits, the rolling currency counter, the hearts in
// quarter steps over two rows, and the layout of the whole bar.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "core/Links.h"
#include "platform/Graphics.h"
#include "world/Camera.h"

namespace {

// Adds Counter to the items fixture, whose status_ and drawing records the tests read.
class StatusBarTest : public itemstest::ItemsTest {
 protected:
  // The counter as drawn: the glyphs queued by DrawGlimms.
  std::string Counter() {
    // Clearing first keeps only this call's glyphs.
    ClearLayers();
    status_->DrawGlimms();
    std::string text;
    for (const auto& r : RecordsOf(2, gResources->_sprites[kSprInvNum])) {
      // Frame plus 33 turns each glyph into a character, so the counter compares as a string.
      text.push_back(static_cast<char>(r->frame + 33));
    }
    return text;
  }
};

TEST_F(StatusBarTest, TheCounterRollsHalfAGlimmPerFrameTowardTheCount) {
  AddStatusGlimms(*status_, 5);
  std::vector<std::string> shown;
  for (int i = 0; i < 11; ++i) {
    status_->Update();
    shown.push_back(Counter());
  }
  // Each Update moves the drawn count 0.5 toward the count, shown rounded down: 0.5 shows 000, 1.0
  // and 1.5 show 001, and from 5.0 it stands.
  EXPECT_EQ(shown, (std::vector<std::string>{"000", "001", "001", "002", "002", "003", "003",
                                              "004", "004", "005", "005"}));
  // Taking the count down rolls it back the same way.
  AddStatusGlimms(*status_, -2);
  status_->Update();
  EXPECT_EQ(status_->_drawnglimms, 4.5f);
  status_->Update();
  status_->Update();
  status_->Update();
  // From 5.0 the four Updates give 4.5, 4.0, 3.5 and 3.0.
  EXPECT_EQ(Counter(), "003");
  // Four digits are never reached: the count stops at 999.
  status_->_drawnglimms = 998.0f;
  AddStatusGlimms(*status_, 1200);
  status_->Update();
  // The count is held at 999 after the Update, yet the drawn count still moves only 0.5.
  EXPECT_EQ(status_->_glimms, 999);
  EXPECT_EQ(status_->_drawnglimms, 998.5f);
}

TEST_F(StatusBarTest, LimitsOnHeartsAndContainers) {
  struct Case {
    const char* name;
    int maxhearts;
    float hearts;
    int maxAfterOne;
    float heartsAfterOne;
    float heartsAfterTwo;
  } cases[] = {
      {"more hearts than containers", 3, 5.5f, 3, 3.0f, 3.0f},
      {"more than 16 containers: hearts follow a frame later", 20, 20.0f, 16, 20.0f, 16.0f},
      {"no lower bound", 3, -1.0f, 3, -1.0f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both fields are set for each case, so what the shared status_ held before does not matter.
    status_->_maxhearts = c.maxhearts;
    status_->_hearts = c.hearts;
    status_->Update();
    EXPECT_EQ(status_->_maxhearts, c.maxAfterOne);
    EXPECT_EQ(status_->_hearts, c.heartsAfterOne);
    status_->Update();
    // In the second case hearts are held to the containers as they stood, 20, before the
    // containers drop to 16, so the hearts follow on the next Update.
    EXPECT_EQ(status_->_hearts, c.heartsAfterTwo);
  }
  // A container more refills the hearts.
  status_->_maxhearts = 3;
  status_->_hearts = 1.25f;
  AddStatusMaxHeart(*status_);
  EXPECT_EQ(status_->_maxhearts, 4);
  EXPECT_EQ(status_->_hearts, 4.0f);
  // With no Update between, the hearts may pass the containers: 4.0 plus 1.0 is 5.0 against 4.
  AddStatusHearts(*status_, 1.0f);
  EXPECT_EQ(status_->_hearts, 5.0f);
}

// Each container shows its filled quarters, rounded down: 0.6 of a heart is 2.4 quarters, so frame
// 2; the ninth container wraps to the second row.
TEST_F(StatusBarTest, HeartsInQuarterStepsEightToARow) {
  struct Case {
    int maxhearts;
    float hearts;
    std::vector<int> frames;
  } cases[] = {
      {3, 2.6f, {4, 4, 2}},
      {3, 3.0f, {4, 4, 4}},
      {4, 0.25f, {1, 0, 0, 0}},
      {9, 8.75f, {4, 4, 4, 4, 4, 4, 4, 4, 3}},
  };
  // With _ypos at 0 the rows land at y 0 and y 8.
  status_->_ypos = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hearts);
    status_->_maxhearts = c.maxhearts;
    status_->_hearts = c.hearts;
    ClearLayers();
    status_->DrawHearts();
    const auto records = RecordsOf(2, gResources->_sprites[kSprHudHearts]);
    ASSERT_EQ(records.size(), c.frames.size());
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i]->frame, c.frames[i]);
      EXPECT_EQ(records[i]->x, 96.0f + 8.0f * static_cast<float>(i % 8));
      EXPECT_EQ(records[i]->y, i < 8 ? 0.0f : 8.0f);
    }
  }
}

TEST_F(StatusBarTest, TheBarInTheClearColourWithPiecesCounterHeartsAndItems) {
  gCamera = std::make_shared<Camera>();
  // A non-zero origin shows that the zero offsets checked on the background come from the bar
  // itself.
  platform::SetOrigin(12.0f, 34.0f);
  platform::SetClearColor(248, 208, 136);
  struct Case {
    int a, b;
    std::vector<int> icons;  // icon frames drawn, in order
  } cases[] = {{1, 12, {1, 12}}, {0, 12, {12}}, {0, 0, {}}, {1, 14, {1}}};
  // A slot of 0 draws no icon, and neither does 14, as the last case shows.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
    SetStatusInventory(*status_, c.a, c.b);
    EXPECT_EQ(StatusInventory(*status_, 0), c.a);
    EXPECT_EQ(StatusInventory(*status_, 1), c.b);
    ClearLayers();
    DrawHeroStatus(*status_);
    const auto records = Layer(2);
    // Nine records are needed to reach the first digit, which follows the background, three bar
    // pieces, the mark and the hearts.
    ASSERT_GE(records.size(), 9u);
    // The background rectangle, then white for the rest.
    EXPECT_EQ(records[0]->imgtype, 2);
    EXPECT_EQ(records[0]->x, 0.0f);
    EXPECT_EQ(records[0]->w, 160.0f);
    EXPECT_EQ(records[0]->h, 16.0f);
    EXPECT_EQ(records[0]->xoffset, 0.0f);  // the bar does not move with the view
    EXPECT_EQ(records[0]->yoffset, 0.0f);
    EXPECT_EQ(std::vector<int>({records[0]->rcol, records[0]->gcol, records[0]->bcol}),
              std::vector<int>({248, 208, 136}));
    EXPECT_EQ(std::vector<int>({records[1]->rcol, records[1]->gcol, records[1]->bcol}),
              std::vector<int>({255, 255, 255}));
    const auto bar = gResources->_sprites[kSprHudBar];
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(records[1 + i]->image, bar);
    EXPECT_EQ(records[1]->frame, 1);
    EXPECT_EQ(records[2]->frame, 0);
    EXPECT_EQ(records[2]->x, 32.0f);
    EXPECT_EQ(records[3]->frame, 2);
    EXPECT_EQ(records[3]->x, 64.0f);
    EXPECT_EQ(records[4]->image, gResources->_sprites[kSprHudMark]);
    EXPECT_EQ(records[4]->x, 72.0f);
    // Three hearts, three digits at (72, 8), then the icons at x 8 and 40.
    EXPECT_EQ(records[5]->image, gResources->_sprites[kSprHudHearts]);
    EXPECT_EQ(records[8]->image, gResources->_sprites[kSprInvNum]);
    EXPECT_EQ(records[8]->x, 72.0f);
    EXPECT_EQ(records[8]->y, 8.0f);
    std::vector<int> icons;
    std::vector<float> iconX;
    for (const auto& r : RecordsOf(2, gResources->_sprites[kSprItems])) {
      icons.push_back(r->frame);
      iconX.push_back(r->x);
    }
    EXPECT_EQ(icons, c.icons);
    if (!iconX.empty()) {
      // The first slot's icon sits at x 8 and the second's at 40, so the last icon's place shows
      // which slots drew.
      EXPECT_EQ(iconX.back(), c.b == 12 ? 40.0f : 8.0f);
    }
  }
  // Slots outside the two read as 0.
  EXPECT_EQ(StatusInventory(*status_, 18), 0);
  EXPECT_EQ(StatusInventory(*status_, -1), 0);
}

}  // namespace
