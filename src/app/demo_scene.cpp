// The demo scene and its application object.
#include "app/demo_scene.h"

#include "framework/core/actions.h"
#include "framework/input/event_dispatcher.h"
#include "framework/input/event_listener.h"
#include "framework/platform/director.h"
#include "framework/platform/file_utils.h"
#include "framework/widgets/menu.h"
#include "framework/widgets/menu_item.h"
#ifdef QUILTOPIA_HAVE_RENDER
#include "framework/render/label.h"
#include "framework/render/sprite.h"
#endif

namespace app {
namespace {

// Marks the mover's slide, so moveMover can stop it without stopping the endless rotation that
// runs on the same node.
constexpr int kMoveActionTag = 7;
const char* const kFont = "fonts/GodoB.ttf";

// One colour for each of the nine patches. addPatches indexes this table with 0 to 8, so a larger
// quilt needs more entries.
const fw::Color3B kPatchColors[] = {{236, 116, 61}, {116, 89, 120},  {64, 67, 208},
                                    {31, 160, 120}, {240, 200, 60},  {192, 23, 0},
                                    {58, 87, 123},  {230, 130, 170}, {120, 200, 230}};

// With the anchor in the middle and counted for positioning, setPosition places the patch's
// centre.
fw::LayerColor* centredPatch(const fw::Color3B& color, float side) {
  fw::LayerColor* patch = fw::LayerColor::create(fw::Color4B(color, 255), side, side);
  patch->setIgnoreAnchorPointForPosition(false);
  patch->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  return patch;
}

// Text when the renderer is built in; an empty node otherwise, so the layout stays the same.
fw::Node* makeText(const std::string& text, float size) {
#ifdef QUILTOPIA_HAVE_RENDER
  // A label that could not be created falls through to the empty node below, so callers get a node
  // they can position and tag without a null check of their own.
  if (fw::Node* label = fw::Label::createWithTTF(text, kFont, size)) return label;
#endif
  (void)text;
  (void)size;
  return fw::Node::create();
}

}  // namespace

fw::Scene* DemoLayer::scene() {
  fw::Scene* scene = fw::Scene::create();
  scene->addChild(DemoLayer::create());
  return scene;
}

// The base layer is set up first, and its failure stops init before any child is added. The
// background goes in at order -1 to lie behind the children added at 0 and above.
bool DemoLayer::init() {
  if (!fw::Layer::init()) return false;
  addChild(fw::LayerColor::create(fw::Color4B(40, 44, 68, 255)), -1);
  addPatches();
  addSprites();
  addTitle();
  addButton();
  addBackKey();
  return true;
}

void DemoLayer::addPatches() {
  // A 3 x 3 quilt in the middle, each patch breathing at its own pace.
  float cx = getContentSize().width / 2;
  for (int i = 0; i < 9; ++i) {
    fw::LayerColor* patch = centredPatch(kPatchColors[i], 120);
    // The remainder picks the column and the quotient the row. Patch 5 is in column 2 of row 1, so
    // it sits at cx + 130 and 760 - 130 = 630.
    patch->setPosition(cx + 130.0f * static_cast<float>(i % 3 - 1),
                       760.0f - 130.0f * static_cast<float>(i / 3));
    patch->setTag(kFirstPatchTag + i);
    // Runs from 1.2 for patch 0 to 2.4 for patch 8. It is the length of one half, so growing and
    // shrinking back takes twice that. At full size a patch is 120 * 1.06 = 127.2 wide, still
    // under the 130 spacing, so neighbours don't touch.
    float period = 1.2f + 0.15f * static_cast<float>(i);
    patch->runAction(fw::RepeatForever::create(
        fw::Sequence::create(fw::EaseSineInOut::create(fw::ScaleTo::create(period, 1.06f)),
                             fw::EaseSineInOut::create(fw::ScaleTo::create(period, 1.0f)))));
    addChild(patch);
  }
  mover_ = centredPatch(fw::Color3B(255, 255, 255), 90);
  // The left end of the slide, which matches moverOnRight_ starting as false. Move one without the
  // other and the first press would no longer cross the screen.
  mover_->setPosition(cx - 200, 400);
  mover_->setTag(kMoverTag);
  mover_->runAction(fw::RepeatForever::create(fw::RotateBy::create(4.0f, 360)));
  addChild(mover_, 1);
}

void DemoLayer::addSprites() {
#ifdef QUILTOPIA_HAVE_RENDER
  // Pictures from the generated assets, when they are there.
  const char* files[] = {"btn_C_a.png", "btn_X_a.png"};
  float x = getContentSize().width / 2 - 250;
  for (const char* file : files) {
    // A picture that can't be loaded is left out and the demo goes on.
    if (fw::Sprite* sprite = fw::Sprite::create(file)) {
      sprite->setPosition(x, 1000);
      addChild(sprite);
    }
    // Advances even when a sprite was skipped, so the second picture keeps its place 250 right of
    // the centre.
    x += 500;
  }
#endif
}

void DemoLayer::addTitle() {
  float cx = getContentSize().width / 2;
  fw::Node* title = makeText("Quiltopia", 72);
  title->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  title->setPosition(cx, 1140);
  title->setColor(fw::Color3B(255, 230, 180));
  title->setTag(kTitleTag);
  addChild(title);
  fw::Node* hint = makeText("Press MOVE. Escape quits.", 28);
  hint->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  hint->setPosition(cx, 1060);
  addChild(hint);
}

// The button is two plain patches, one for each state, and its callback captures this layer. The
// item hangs below the layer through the menu.
void DemoLayer::addButton() {
  auto* normal = fw::LayerColor::create(fw::Color4B(64, 67, 208, 255), 300, 96);
  auto* pressed = fw::LayerColor::create(fw::Color4B(110, 120, 240, 255), 300, 96);
  auto* item = fw::MenuItemSprite::create(normal, pressed, [this](fw::Ref* sender) { moveMover(sender); });
  item->setTag(kButtonTag);
  item->setPosition(getContentSize().width / 2, 200);
  fw::Node* text = makeText("MOVE", 40);
  text->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  // Half of the 300 by 96 button, so the text is centred on it. The text is a child of the item
  // and its position is relative to the item.
  text->setPosition(150, 48);
  item->addChild(text, 1);
  fw::Menu* menu = fw::Menu::create(item);
  // With the menu at the origin, the item's own position can be read as a position in this layer.
  menu->setPosition(0, 0);
  addChild(menu, 2);
}

// Ends the application when the back key is released, not when it is pressed. The listener is
// registered with this layer as its node.
void DemoLayer::addBackKey() {
  auto* keys = fw::EventListenerKeyboard::create();
  keys->onKeyReleased = [](fw::EventKeyboard::KeyCode key, fw::Event*) {
    if (key == fw::EventKeyboard::KeyCode::KEY_BACK) fw::Director::getInstance()->end();
  };
  fw::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Flips the side, then slides to a fixed spot 200 left or right of the centre. Because the target
// does not depend on where the mover is now, a press in the middle of a slide still ends at the
// right place.
void DemoLayer::moveMover(fw::Ref*) {
  moverOnRight_ = !moverOnRight_;
  float x = getContentSize().width / 2 + (moverOnRight_ ? 200.0f : -200.0f);
  // Stops a slide still under way, or two of them would set the mover's position at once.
  mover_->stopActionByTag(kMoveActionTag);
  fw::Action* move = fw::EaseElasticOut::create(fw::MoveTo::create(0.8f, fw::Vec2(x, 400)), 0.4f);
  // Without the tag the next press could not find this slide to stop it.
  move->setTag(kMoveActionTag);
  mover_->runAction(move);
}

bool DemoApplication::applicationDidFinishLaunching() {
  // The generated pictures live in these folders of the asset root.
  fw::FileUtils::getInstance()->setSearchPaths({"images/720x1280", "images/"});
  fw::Director::getInstance()->runWithScene(DemoLayer::scene());
  return true;
}

// Pairs with applicationWillEnterForeground, which starts the animation this stops.
void DemoApplication::applicationDidEnterBackground() {
  fw::Director::getInstance()->stopAnimation();
}

void DemoApplication::applicationWillEnterForeground() {
  fw::Director::getInstance()->startAnimation();
}

fw::Application* createApplication() {
  static std::unique_ptr<DemoApplication> application;
  application.reset();  // the old one first: only one application object exists at a time
  // Without the reset above, this assignment would build the new object while the old one was
  // still alive, and destroy the old one only afterwards.
  application = std::make_unique<DemoApplication>();
  return application.get();
}

}  // namespace app
