// The common screen frame: background crop, navigation bar, title, second line and clock, the
// single menu, the UI cover and its counting, the settings popup, the back key and the timer.
#include <algorithm>

#include "framework/render/sprite.h"
#include "framework/runtime/director.h"
#include "framework/widgets/nine_slice_sprite.h"
#include "records/setting_data.h"
#include "screens/common_ui_scene.h"
#include "screens_fixture.h"
#include "ui/pxl_layers.h"
#include "ui/question_popup_box.h"
#include "ui/setting_box.h"
#include "ui/ui_helper.h"

namespace {

using screenstest::ScreensTest;

// A screen with the bar, counting what reaches it.
class TestScreen : public CommonUIScene {
 public:
  static TestScreen* create() {
    auto* screen = new TestScreen();
    if (!screen->init()) {
      delete screen;
      return nullptr;
    }
    return static_cast<TestScreen*>(screen->autorelease());
  }
  void menuCallbackGoBack(fw::Ref* sender) override {
    CommonUIScene::menuCallbackGoBack(sender);
    ++backs;
  }
  void gameTimer(float) override { ++ticks; }
  void popupTarget(fw::Ref*) { ++targetCalls; }
  // What the item box does when it asks its sell question.
  void openSellQuestion(int slot) {
    showUICover(true);
    QuestionPopupBox* question = QuestionPopupBox::create("Sell?");
    question->setTag(slot);
    question->show(this);
    selectedSellSlot_ = slot;
    sellQuestionOpen_ = true;
    sellQuestion_ = question;
  }
  const char* typeName() const override { return "TestScreen"; }

  int backs = 0;
  int ticks = 0;
  int targetCalls = 0;
};

class CommonUISceneTest : public ScreensTest {
 protected:
  // A running scene holding one new test screen.
  TestScreen* runScreen() {
    pxl::GScene* scene = pxl::GScene::create();
    TestScreen* screen = TestScreen::create();
    scene->addChild(screen);
    fw::Director::getInstance()->runWithScene(scene);
    step();
    return screen;
  }

  QuestionPopupBox* openQuestion(TestScreen* screen) {
    screen->showUICover(true);
    QuestionPopupBox* question = QuestionPopupBox::create("Really?");
    question->setBackgroundVisible(false);
    question->setMenuTarget(screen, &TestScreen::popupTarget);
    question->show(screen);
    step();
    return question;
  }

  static int countTag(const fw::Node* screen, int tag) {
    const auto& children = screen->getChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(),
                                          [tag](const fw::Node* n) { return n->getTag() == tag; }));
  }
  static bool coverUp(const CommonUIScene* screen) {
    return countTag(screen, CommonUIScene::kCoverLayerTag) == 1 &&
           countTag(screen, CommonUIScene::kCoverBoxTag) == 1;
  }
  static bool coverDown(const CommonUIScene* screen) {
    return countTag(screen, CommonUIScene::kCoverLayerTag) == 0 &&
           countTag(screen, CommonUIScene::kCoverBoxTag) == 0;
  }
};

TEST_F(CommonUISceneTest, BackgroundIsCutFromThePictureCentreAtFullHeight) {
  struct Case {
    int frameWidth, frameHeight;
    float cropX, cropWidth;
  };
  // The pictures are 960 x 1280.
  const Case cases[] = {
      {720, 1280, 120, 720}, {1080, 2340, 120, 720}, {1536, 2048, 0, 960}, {1440, 1440, 0, 960}};
  for (const Case& c : cases) {
    fw::Director::getInstance()->setDesignResolution(c.frameWidth, c.frameHeight);
    TestScreen* screen = runScreen();
    screen->addBackground(BACKGROUND_TYPE_HOME);
    auto* background = dynamic_cast<fw::Sprite*>(screen->getChildren().front());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), 0);
    EXPECT_EQ(background->getTexture()->getPath().substr(background->getTexture()->getPath().rfind('/') + 1),
              "bg_03.jpg");
    const fw::Rect rect = background->getTextureRect();
    EXPECT_FLOAT_EQ(rect.origin.x, c.cropX) << c.frameWidth;
    EXPECT_FLOAT_EQ(rect.origin.y, 0);
    EXPECT_FLOAT_EQ(rect.size.width, c.cropWidth) << c.frameWidth;
    EXPECT_FLOAT_EQ(rect.size.height, 1280);
    EXPECT_EQ(background->getPosition(), screen->getCenterPosition());
  }
}

TEST_F(CommonUISceneTest, EachBackgroundTypeShowsItsPicture) {
  const std::pair<_e_backgroundType, const char*> cases[] = {{BACKGROUND_TYPE_HOME, "bg_03.jpg"},
                                                             {BACKGROUND_TYPE_WORLD, "bg_01.jpg"},
                                                             {BACKGROUND_TYPE_STAGE, "bg_02.jpg"},
                                                             {BACKGROUND_TYPE_PLAY, "bg_04.jpg"}};
  for (const auto& [type, file] : cases) {
    TestScreen* screen = runScreen();
    screen->addBackground(type);
    auto* background = dynamic_cast<fw::Sprite*>(screen->getChildren().front());
    ASSERT_NE(background, nullptr);
    const std::string& path = background->getTexture()->getPath();
    EXPECT_EQ(path.substr(path.rfind('/') + 1), file);
  }
}

TEST_F(CommonUISceneTest, NavigationBarPlacesBarButtonsAndTitle) {
  fw::Director::getInstance()->setDesignResolution(1536, 2048);  // a 960-wide window
  TestScreen* screen = runScreen();
  screen->addNavigationBar("Worlds");
  EXPECT_EQ(screen->getCenterPosition(), fw::Vec2(480, 640));

  auto* bar = find<fw::Scale9Sprite>("Scale9Sprite");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getParent(), screen);
  EXPECT_EQ(bar->getLocalZOrder(), CommonUIScene::kNavigationBarZOrder);
  EXPECT_EQ(bar->getContentSize(), fw::Size(720, 118));
  EXPECT_EQ(bar->getPosition(), fw::Vec2(480, 1280 - 59));
  ASSERT_NE(screen->getNavigationInfo(), nullptr);
  EXPECT_EQ(screen->getNavigationInfo()->getParent(), bar);
  EXPECT_EQ(screen->getNavigationInfo()->getPosition(), fw::Vec2(360, 59));

  fw::Menu* menu = screen->getMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getParent(), screen->getUILayer());
  EXPECT_EQ(screen->getUILayer()->getLocalZOrder(), CommonUIScene::kUILayerZOrder);
  ASSERT_EQ(menu->getChildrenCount(), 2u);
  EXPECT_EQ(menu->getChildren()[0]->getPosition(), fw::Vec2(480 - 301, 1221));
  EXPECT_EQ(menu->getChildren()[1]->getPosition(), fw::Vec2(480 + 301, 1221));
  EXPECT_EQ(menu->getChildren()[1], screen->getSettingButton());

  QzLabelTTFStroke* title = screen->getNavigationTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "Worlds");
  EXPECT_EQ(title->getParent(), screen->getNavigationInfo());
  EXPECT_EQ(title->getPosition(), fw::Vec2(200, 48));  // the centre of the 400 x 96 plate
  EXPECT_FLOAT_EQ(title->getTextLabel()->getSystemFontSize(), 40);
  EXPECT_FLOAT_EQ(title->getStrokeSize(), 2.5f);
  EXPECT_EQ(title->getOutlineLabel(0)->getColor(), fw::Color3B(116, 89, 120));

  screen->setNavigationTitle("Stages");
  EXPECT_EQ(title->getString(), "Stages");
}

// The bar and the copies continuing it (drawn under it), in design points.
fw::Rect drawnBar(const fw::Node* bar) {
  auto box = [](const fw::Node* node) {
    const fw::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().apply(fw::Rect(0, 0, size.width, size.height));
  };
  fw::Rect out = box(bar);
  for (const fw::Node* child : bar->getChildren()) {
    if (!dynamic_cast<const fw::Sprite*>(child) || child->getLocalZOrder() >= 0) continue;
    const fw::Rect r = box(child);
    const float minX = std::min(out.getMinX(), r.getMinX()), maxX = std::max(out.getMaxX(), r.getMaxX());
    const float minY = std::min(out.getMinY(), r.getMinY()), maxY = std::max(out.getMaxY(), r.getMaxY());
    out = fw::Rect(minX, minY, maxX - minX, maxY - minY);
  }
  return out;
}

TEST_F(CommonUISceneTest, NavigationBarReachesTheSidesOfWideScreensAndTheTopOfTallOnes) {
  struct Case {
    int frameWidth, frameHeight;
    std::size_t copies;  // pictures added to continue the bar
  };
  const Case cases[] = {{720, 1280, 0}, {1536, 2048, 2}, {2048, 1536, 2}, {1080, 2340, 2}};
  for (const Case& c : cases) {
    fw::Director::getInstance()->setDesignResolution(c.frameWidth, c.frameHeight);
    TestScreen* screen = runScreen();
    screen->addNavigationBar("Worlds");
    auto* bar = find<fw::Scale9Sprite>("Scale9Sprite");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), fw::Size(720, 118)) << "the bar itself is never stretched";
    std::size_t copies = 0;
    for (const fw::Node* child : bar->getChildren()) copies += child != screen->getNavigationInfo();
    EXPECT_EQ(copies, c.copies) << c.frameWidth << "x" << c.frameHeight;
    const fw::Rect visible = fw::Director::getInstance()->getVisibleRect();
    const fw::Rect drawn = drawnBar(bar);
    EXPECT_LE(drawn.getMinX(), visible.getMinX() + 0.5f) << c.frameWidth << "x" << c.frameHeight;
    EXPECT_GE(drawn.getMaxX(), visible.getMaxX() - 0.5f) << c.frameWidth << "x" << c.frameHeight;
    EXPECT_GE(drawn.getMaxY(), visible.getMaxY() - 0.5f) << c.frameWidth << "x" << c.frameHeight;
    EXPECT_FLOAT_EQ(drawn.getMinY(), 1280 - 118) << "nothing below the bar";
  }
}

TEST_F(CommonUISceneTest, BarButtonsJoinAMenuTheScreenAlreadyHas) {
  TestScreen* screen = runScreen();
  fw::Menu* own = fw::Menu::create(UIHelper::makeButton("A"));
  screen->setMenu(own);
  screen->addNavigationBar("T");
  EXPECT_EQ(screen->getMenu(), own);
  EXPECT_EQ(own->getChildrenCount(), 3u);
  EXPECT_EQ(findAll("Menu").size(), 1u);
}

TEST_F(CommonUISceneTest, SetMenuReplacesTheEarlierMenu) {
  TestScreen* screen = runScreen();
  fw::RefPtr<fw::Menu> first(fw::Menu::create());
  screen->setMenu(first.get());
  fw::Menu* second = fw::Menu::create();
  screen->setMenu(second);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(second->getParent(), screen->getUILayer());
  EXPECT_EQ(screen->getUILayer()->getChildrenCount(), 1u);
}

TEST_F(CommonUISceneTest, SecondLineAndClockLayOutInsideTheTitlePlate) {
  TestScreen* screen = runScreen();
  screen->addNavigationBar("World 1");
  screen->addNavigationWorldInfo("3 / 20");
  QzLabelTTFStroke* title = screen->getNavigationTitle();
  EXPECT_EQ(title->getPosition(), fw::Vec2(200, 58));
  fw::Node* line = screen->getNavigationInfo()->getChildren().back();
  auto* label = dynamic_cast<fw::Label*>(line);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "3 / 20");
  EXPECT_FLOAT_EQ(label->getSystemFontSize(), 25);
  EXPECT_EQ(label->getColor(), fw::Color3B(0, 0, 0));
  EXPECT_EQ(label->getPosition(), fw::Vec2(200, 23));

  TestScreen* play = runScreen();
  play->addNavigationBar("Stage 7");
  play->updateNavigationTimer("12:34");  // no clock yet: ignored
  play->addNavigationTimer();
  title = play->getNavigationTitle();
  // The title starts right of the back button and its box ends before the clock.
  EXPECT_LT(title->getPositionX(), 200 - 136);
  EXPECT_EQ(title->getPositionY(), 48);
  EXPECT_EQ(title->getTextLabel()->getAnchorPoint(), fw::Vec2(0, 0.5f));
  QzLabelTTFStroke* clock = play->getNavigationTimer();
  ASSERT_NE(clock, nullptr);
  const float clockLeft = 200 + 136 - clock->getTextLabel()->getContentSize().width - clock->getStrokeSize();
  EXPECT_LE(title->getPositionX() + title->getFitBox().width, clockLeft);
  EXPECT_GT(title->getFitBox().width, 180);
  EXPECT_EQ(clock->getString(), "30:00");
  EXPECT_EQ(clock->getPosition(), fw::Vec2(200 + 136, 48));
  EXPECT_EQ(clock->getTextLabel()->getAnchorPoint(), fw::Vec2(1, 0.5f));
  EXPECT_FLOAT_EQ(clock->getTextLabel()->getSystemFontSize(), 35);
  EXPECT_EQ(clock->getOutlineLabel(3)->getColor(), fw::Color3B(236, 88, 30));
  play->updateNavigationTimer("29:59");
  EXPECT_EQ(clock->getString(), "29:59");
}

TEST_F(CommonUISceneTest, LabelsAreIgnoredWithoutABar) {
  TestScreen* screen = runScreen();
  screen->setNavigationTitle("x");
  screen->updateNavigationTimer("x");
  screen->addNavigationWorldInfo("x");
  screen->addNavigationTimer();
  screen->setMenuEnabled(false);
  EXPECT_EQ(screen->getNavigationTitle(), nullptr);
  EXPECT_EQ(screen->getNavigationTimer(), nullptr);
  EXPECT_EQ(screen->getMenu(), nullptr);
}

TEST_F(CommonUISceneTest, CoverCallsAreNotCounted) {
  TestScreen* screen = runScreen();
  screen->addNavigationBar("T");
  screen->showUICover(true);
  EXPECT_TRUE(coverUp(screen));
  EXPECT_FALSE(screen->getMenu()->isEnabled());
  screen->showUICover(true);
  EXPECT_EQ(countTag(screen, CommonUIScene::kCoverLayerTag), 2);
  EXPECT_EQ(countTag(screen, CommonUIScene::kCoverBoxTag), 2);
  screen->showUICover(false);
  EXPECT_TRUE(coverUp(screen));  // one pair left
  EXPECT_TRUE(screen->getMenu()->isEnabled());
  screen->showUICover(false);
  EXPECT_TRUE(coverDown(screen));
  screen->showUICover(false);  // nothing left to remove
  EXPECT_TRUE(coverDown(screen));
}

TEST_F(CommonUISceneTest, CoverBlocksTouchesAndDimsTheWholeScreen) {
  TestScreen* screen = runScreen();
  screen->addNavigationBar("T");
  screen->showUICover(true);
  wait(0.5);
  auto* dimming = dynamic_cast<GPopupBox*>(screen->getChildByTag(CommonUIScene::kCoverBoxTag));
  ASSERT_NE(dimming, nullptr);
  EXPECT_TRUE(dimming->getBackground()->isVisible());
  EXPECT_EQ(dimming->getBackground()->getOpacity(), 69);
  // The dimming covers the screen and reaches into the margins of a frame of another shape.
  const fw::Rect dimmed = dimming->getBackground()->getBoundingBox();
  EXPECT_LE(dimmed.getMinX(), -720);
  EXPECT_LE(dimmed.getMinY(), -1280);
  EXPECT_GE(dimmed.getMaxX(), 2 * 720);
  EXPECT_GE(dimmed.getMaxY(), 2 * 1280);
  // The back button lies above the cover, but its menu is off: the press reaches nothing.
  tapNode(screen->getMenu()->getChildren()[0]);
  EXPECT_EQ(screen->backs, 0);
  screen->showUICover(false);
  tapNode(screen->getMenu()->getChildren()[0]);
  EXPECT_EQ(screen->backs, 1);
}

TEST_F(CommonUISceneTest, BackKeyClosesAnOpenPopupWithoutTellingItsTarget) {
  TestScreen* screen = runScreen();
  screen->addNavigationBar("T");
  fw::RefPtr<QuestionPopupBox> question(openQuestion(screen));
  clearAudioLog();
  keyBack();
  EXPECT_EQ(question->getParent(), nullptr);
  EXPECT_EQ(screen->getChildByTag(CommonUIScene::kPopupTag), nullptr);
  EXPECT_TRUE(coverDown(screen));
  EXPECT_TRUE(screen->getMenu()->isEnabled());
  EXPECT_EQ(screen->targetCalls, 0);
  EXPECT_EQ(screen->backs, 0);
  EXPECT_EQ(audioLogCount("effect.play sounds/FX/Button_01.mp3"), 1);
}

TEST_F(CommonUISceneTest, BackKeyWithoutPopupActsAsTheBackButton) {
  TestScreen* screen = runScreen();
  screen->addNavigationBar("T");
  keyBack();
  EXPECT_EQ(screen->backs, 1);
  EXPECT_EQ(audioLogCount("effect.play sounds/FX/Button_01.mp3"), 1);
  tapNode(screen->getMenu()->getChildren()[0]);
  EXPECT_EQ(screen->backs, 2);
  EXPECT_EQ(audioLogCount("effect.play sounds/FX/Button_01.mp3"), 2);
}

TEST_F(CommonUISceneTest, BackKeyClosesTheSellQuestionSilently) {
  TestScreen* screen = runScreen();
  screen->addNavigationBar("T");
  screen->openSellQuestion(2);
  step();
  clearAudioLog();
  keyBack();
  EXPECT_EQ(screen->getChildByTag(2), nullptr);
  EXPECT_FALSE(screen->isSellQuestionOpen());
  EXPECT_TRUE(coverDown(screen));
  EXPECT_TRUE(screen->getMenu()->isEnabled());
  EXPECT_EQ(screen->backs, 0);
  EXPECT_EQ(audioLogCount("effect.play sounds/FX/Button_01.mp3"), 0);
  keyBack();  // nothing open any more
  EXPECT_EQ(screen->backs, 1);
}

TEST_F(CommonUISceneTest, OtherKeysAreIgnored) {
  TestScreen* screen = runScreen();
  fw::EventKeyboard escape(fw::EventKeyboard::KeyCode::KEY_MENU, false);
  screen->onKeyReleased(fw::EventKeyboard::KeyCode::KEY_MENU, &escape);
  screen->onKeyReleased(fw::EventKeyboard::KeyCode::KEY_ENTER, &escape);
  EXPECT_EQ(screen->backs, 0);
  EXPECT_TRUE(audioLog().empty());
}

TEST_F(CommonUISceneTest, SettingsPopupOpensUnderTheCoverAndItsCloseButtonRemovesIt) {
  TestScreen* screen = runScreen();
  screen->addNavigationBar("T");
  tapNode(screen->getSettingButton());
  auto* box = find<SettingBox>("SettingBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getParent(), screen);
  EXPECT_FALSE(box->isBackgroundVisible());
  EXPECT_TRUE(coverUp(screen));
  EXPECT_FALSE(screen->getMenu()->isEnabled());
  EXPECT_EQ(audioLogCount("effect.play sounds/FX/Button_01.mp3"), 1);
  wait(0.5);

  // A toggle leaves the box and the cover as they are.
  const bool effects = SettingData::getInstance()->getEffectEnabled();
  tapNode(box->getMenuItems()[SettingBox::kEffect].get());
  EXPECT_NE(SettingData::getInstance()->getEffectEnabled(), effects);
  EXPECT_NE(find<SettingBox>("SettingBox"), nullptr);
  EXPECT_TRUE(coverUp(screen));

  tapNode(box->getMenuItems()[SettingBox::kClose].get());
  EXPECT_EQ(find<SettingBox>("SettingBox"), nullptr);
  EXPECT_TRUE(coverDown(screen));
  EXPECT_TRUE(screen->getMenu()->isEnabled());
}

TEST_F(CommonUISceneTest, BackKeyClosesTheSettingsPopup) {
  TestScreen* screen = runScreen();
  screen->addNavigationBar("T");
  tapNode(screen->getSettingButton());
  wait(0.5);
  keyBack();
  EXPECT_EQ(find<SettingBox>("SettingBox"), nullptr);
  EXPECT_TRUE(coverDown(screen));
  EXPECT_EQ(screen->backs, 0);
}

TEST_F(CommonUISceneTest, TimerTicksOnceASecondUntilStopped) {
  TestScreen* screen = runScreen();
  screen->startTimer();
  wait(0.99);
  EXPECT_EQ(screen->ticks, 0);
  wait(2.01);
  EXPECT_EQ(screen->ticks, 3);
  screen->stopTimer();
  wait(2);
  EXPECT_EQ(screen->ticks, 3);
}

TEST_F(CommonUISceneTest, LeavingTheStageTearsDownPopupsAndCover) {
  TestScreen* screen = runScreen();
  fw::RefPtr<TestScreen> keep(screen);
  screen->addNavigationBar("T");
  openQuestion(screen);
  fw::Director::getInstance()->replaceScene(pxl::GScene::create());
  step();
  EXPECT_EQ(screen->getChildrenCount(), 0u);
}

}  // namespace
