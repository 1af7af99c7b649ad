// The paged screens on the desktop: the mouse wheel and the left and right keys turn the pages of
// the world selection, the stage selection and the shop, the dots follow, the ends hold, and a
// popup over the pages keeps them still.
#include "catalogue/manager/tool_manager.h"
#include "framework/input/event.h"
#include "records/user_data.h"
#include "screens/shop_scene.h"
#include "screens/stage_scene.h"
#include "screens/world_scene.h"
#include "select_fixture.h"
#include "ui/setting_box.h"

namespace {

using Key = fw::EventKeyboard::KeyCode;
using screenstest::SelectTest;

class PageTurningTest : public SelectTest {
 protected:
  void wheel(int notches) {
    driver_.wheel(static_cast<float>(notches), fw::Vec2(360, 640));
    wait(1.0);
  }
  void press(Key key) {
    driver_.keyPress(key);
    wait(1.0);
  }
};

TEST_F(PageTurningTest, WorldPagesTurnByWheelAndKeysAndTheDotsFollow) {
  for (int slot = 0; slot < 13; ++slot) addWorld(slot, 1);
  WorldScene* screen = open<WorldScene>("WorldScene");
  ASSERT_NE(screen, nullptr);
  QzPageView* view = screen->getPageView();
  struct Turn {
    const char* name;
    int notches;  // 0: a key
    Key key;
    int page;
  } turns[] = {
      {"wheel down", -1, Key::KEY_NONE, 2},
      {"right", 0, Key::KEY_RIGHT_ARROW, 3},
      {"right at the end", 0, Key::KEY_RIGHT_ARROW, 3},
      {"wheel up", 1, Key::KEY_NONE, 2},
      {"left", 0, Key::KEY_LEFT_ARROW, 1},
  };
  for (const Turn& t : turns) {
    if (t.notches != 0)
      wheel(t.notches);
    else
      press(t.key);
    EXPECT_EQ(view->getCurPage(), t.page) << t.name;
    EXPECT_EQ(screen->getPageControl()->getCurrentPage(), t.page) << t.name;
    EXPECT_FLOAT_EQ(view->getContainLayerPos().x, -720.0f * (t.page - 1)) << t.name;
  }
  EXPECT_TRUE(screen->getPages().isBuilt(2)) << "pages reached by the wheel are built";
  // Under the settings box the pages stay where they are.
  tapNode(screen->getSettingButton());
  wait(0.5);
  ASSERT_NE(find<SettingBox>("SettingBox"), nullptr);
  wheel(-1);
  press(Key::KEY_RIGHT_ARROW);
  EXPECT_EQ(view->getCurPage(), 1);
}

TEST_F(PageTurningTest, StagePagesAndShopPagesTurnToo) {
  addWorld(0, 30);  // three pages of twelve
  CToolManager::getInstance()->getQuiltData()->selectWorld(SELECT_TYPE_WORLD, 0);
  StageScene* stages = open<StageScene>("StageScene");
  ASSERT_NE(stages, nullptr);
  wheel(-1);
  EXPECT_EQ(stages->getPageView()->getCurPage(), 2);
  press(Key::KEY_RIGHT_ARROW);
  EXPECT_EQ(stages->getPageView()->getCurPage(), 3);

  UserData::getInstance()->reload();
  ShopScene* shop = open<ShopScene>("ShopScene");
  ASSERT_NE(shop, nullptr);
  ASSERT_GE(shop->getPageView()->getPageCount(), 2);
  press(Key::KEY_RIGHT_ARROW);
  EXPECT_EQ(shop->getPageView()->getCurPage(), 2);
  wheel(1);
  EXPECT_EQ(shop->getPageView()->getCurPage(), 1);
}

}  // namespace
