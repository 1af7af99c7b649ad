// The result popup: its contents after a clear or a time-out, and its buttons.
#include "play/result_popup_box.h"

#include <string>

#include "catalogue/catalogue_types.h"
#include "framework/audio/audio_engine.h"
#include "framework/core/actions.h"
#include "framework/runtime/application.h"
#include "framework/runtime/config.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "framework/widgets/render_texture.h"
#include "play/game_scene.h"
#include "play/logic/result_rules.h"
#include "play/play_navigation.h"
#include "records/game_data.h"
#include "records/pxl_sound.h"
#include "records/setting_data.h"
#include "screens/screen_widgets.h"
#include "screens/select_widgets.h"
#include "services/hxactivity_service.h"
#include "services/hxgame_center.h"
#include "texts/play_texts.h"
#include "ui/popup_layout.h"
#include "ui/rate_popup_box.h"
#include "ui/ui_helper.h"
#include "ui/ui_text.h"

namespace {
constexpr const char* kBoxImage = "clear_bg.png";
constexpr const char* kButtonSound = "sounds/FX/Button_01.mp3";
constexpr const char* kMainMusic = "sounds/BGM/QuiltWorld_BGM_Main.mp3";
constexpr const char* kStoreUrlKey = "store.url";
constexpr float kBoxRaise = 114;
constexpr uint8_t kDimOpacity = 160;
constexpr float kButtonY = -201;
constexpr float kShareY = -65;
constexpr fw::Color3B kNameColor{116, 89, 120};
constexpr fw::Color3B kStrokeColor{111, 91, 118};
constexpr fw::Color3B kClearColor{255, 210, 38};
constexpr fw::Color3B kTimeOutTitleColor{255, 90, 0};
constexpr fw::Color3B kTimeOutTimeColor{241, 0, 0};
// Darker than kStrokeColor: the orange title needs 3:1 against its outline.
constexpr fw::Color3B kTimeOutStrokeColor{72, 46, 70};
constexpr fw::Color3B kFillColor{31, 31, 31};
constexpr int kReviewAfterClears = 10;
// The name plate ("top_info.png") is 400 wide.
constexpr float kTitleMaxWidth = 370;

QzLabelTTFStroke* strokeLabel(const std::string& text, float size, float stroke, const fw::Color3B& outline,
                              const fw::Vec2& anchor) {
  QzLabelTTFStroke* label = UIHelper::makeStrokeLabel(text.c_str(), size, stroke, outline);
  if (label) label->setAnchorPoint(anchor);
  return label;
}

fw::Color4F toColor4F(const fw::Color3B& c) {
  return fw::Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
}
}  // namespace

ResultPopupBox* ResultPopupBox::create() {
  return fw::createAutoreleased<ResultPopupBox>();
}

bool ResultPopupBox::init() {
  if (!PopupBox::init()) return false;
  const fw::Size win = fw::Director::getInstance()->getWinSize();
  setBoxSprite(ui::makeBoxNode(kBoxImage, fw::Size(kBoxWidth, kBoxHeight)),
               fw::Vec2(win.width / 2, win.height / 2 + kBoxRaise));
  setBackgroundVisible(true);
  setBackgroundColor(fw::Color3B(255, 255, 255), 0);
  setBackgroundOpacityShow(kDimOpacity);
  setMenuItemAlignEnabled(false);
  QzMenuItemSpriteZoom* retry = QzMenuItemSpriteZoom::create(screens::makePicture("btn_re_try.png"));
  retry->setPosition(fw::Vec2(80, kButtonY));
  addMenuItem(retry);
  retryItem_ = retry;
  QzMenuItemSpriteZoom* next = QzMenuItemSpriteZoom::create(screens::makePicture("btn_next.png"));
  next->setPosition(fw::Vec2(460, kButtonY));
  addMenuItem(next);
  return true;
}

void ResultPopupBox::setTutorial(bool tutorial) {
  tutorial_ = tutorial;
  if (retryItem_) retryItem_->setVisible(!tutorial);
}

fw::Node* ResultPopupBox::addContent(fw::Node* node, const fw::Vec2& position) {
  if (!node) return nullptr;
  node->setPosition(position);
  addBoxContent(node);
  return node;
}

void ResultPopupBox::makeResultContents() {
  if (!play_) return;
  GameData* data = GameData::getInstance();
  const QuiltStage* stage = data->getSelectedStage();
  const _s_quiltStageUser* record = data->getSelectedStageUserData();
  const int score = play_->stage.score;
  if (score > 0) addClearButtons();
  addStars(play_->stage.rank);
  addContent(screens::makePicture("top_info.png"), fw::Vec2(270, 631));
  addTitle(score, stage);
  addPicture(stage);
  addScoreLines(score, record);
  addBestLines(record);
}

void ResultPopupBox::addClearButtons() {
  QzMenuItemSpriteZoom* leader = QzMenuItemSpriteZoom::create(screens::makePicture("btn_leader.png"));
  leader->setPosition(fw::Vec2(270, kButtonY));
  addMenuItem(leader);
  QzMenuItemSpriteZoom* share =
      UIHelper::makeIconButton("btn_share_logo.png", ui::localize(play::kShareText));
  share->setPosition(fw::Vec2(270, kShareY));
  addMenuItem(share);
  leader->setVisible(!tutorial_);
  share->setVisible(!tutorial_);
}

void ResultPopupBox::addStars(int rank) {
  const auto images = play::starImages(rank);
  const fw::Vec2 positions[3] = {fw::Vec2(109, 744), fw::Vec2(270, 760), fw::Vec2(431, 744)};
  for (int i = 0; i < 3; ++i) addContent(screens::makePicture(images[i]), positions[i]);
}

void ResultPopupBox::addTitle(int score, const QuiltStage* stage) {
  std::string title = play::kUnknownTitle;
  fw::Vec2 titlePosition(270, 631);
  if (score > 0 && stage) {
    const int n = stage->getCellType();
    addContent(
        strokeLabel(std::to_string(n) + "x" + std::to_string(n), 23, 2, kNameColor, fw::Vec2(0.5f, 0.5f)),
        fw::Vec2(270, 656));
    const auto language = static_cast<_e_langType>(SettingData::getInstance()->getLanguageType());
    // UTF-8 straight from the catalogue: no locale-dependent conversion of the wide name.
    const char* name = stage->getNameUtf8(language);
    title = name ? name : "";
    titlePosition = fw::Vec2(270, 621);
    addTurningEffect();
  }
  QzLabelTTFStroke* label = strokeLabel(title, 36, 2, kNameColor, fw::Vec2(0.5f, 0.5f));
  screens::fitStrokeLabel(label, kTitleMaxWidth);
  addContent(label, titlePosition);
}

void ResultPopupBox::addTurningEffect() {
  fw::Sprite* effect = fw::Sprite::create("effect_a.png");
  if (!effect) return;
  effect->setScale(1.2f);
  addContent(effect, fw::Vec2(270, 410));
  auto* fadeTurn = fw::Spawn::create(fw::RotateBy::create(0.25f, 45), fw::FadeOut::create(0.25f));
  effect->runAction(fw::Sequence::create(fw::RotateBy::create(2, 360), fw::RotateBy::create(1, 180), fadeTurn,
                                         fw::RemoveSelf::create()));
}

void ResultPopupBox::addPicture(const QuiltStage* stage) {
  fw::DrawNode* picture = fw::DrawNode::create();
  drawStageSymbol(picture, stage, fw::Vec2(0, 0), kPictureSize, 0);
  addContent(picture, fw::Vec2(99, 581));
}

void ResultPopupBox::drawStageSymbol(fw::DrawNode* node, const QuiltStage* stage, const fw::Vec2& origin,
                                     float size, int) {
  if (!node || !stage || !play_ || !catalogue::isValidSide(stage->getCellType())) return;
  const int n = stage->getCellType();
  const float w = size / static_cast<float>(n);
  const bool cleared = play_->stage.score > 0;
  const _s_quiltStageUser* record = GameData::getInstance()->getSelectedStageUserData();
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      fw::Color3B color(255, 255, 255);
      if (play_->cellStatus[i * n + j] == CELL_STATUS_FILLED) {
        color = kFillColor;
        if (cleared && record) {
          const unsigned char* rgb = record->colorList[i * records::kColorStride + j];
          color = fw::Color3B(rgb[0], rgb[1], rgb[2]);
        }
      }
      const float x = origin.x + static_cast<float>(j) * w;
      const float y = origin.y - static_cast<float>(i) * w;
      node->drawSolidRect(fw::Vec2(x, y), fw::Vec2(x + w, y - w), toColor4F(color));
    }
  }
}

void ResultPopupBox::addScoreLines(int score, const _s_quiltStageUser* record) {
  const bool cleared = score > 0;
  if (!cleared) {
    QzLabelTTFStroke* timeOut =
        strokeLabel(ui::localize(play::kTimeOutText), 43, 3, kTimeOutStrokeColor, fw::Vec2(0.5f, 0));
    if (timeOut) timeOut->setFontColor(kTimeOutTitleColor);
    addContent(timeOut, fw::Vec2(270, 165));
  } else {
    if (best_) addContent(screens::makePicture("new_score.png"), fw::Vec2(300, 215));
    addContent(strokeLabel(ui::localize(play::kScoreText), 35, 3, kStrokeColor, fw::Vec2(0, 0)),
               fw::Vec2(119, 157));
    // The stage's last score includes a painting bonus; the tutorial records nothing.
    const int shown = tutorial_ || !record ? score : record->score;
    QzLabelTTFStroke* value = strokeLabel(std::to_string(shown), 40, 3, kStrokeColor, fw::Vec2(1, 0));
    if (value) value->setFontColor(kClearColor);
    addContent(value, fw::Vec2(400, 157));
  }
  addContent(strokeLabel(ui::localize(play::kTimeText), 35, 3, kStrokeColor, fw::Vec2(0, 0)),
             fw::Vec2(119, 109));
  QzLabelTTFStroke* time =
      strokeLabel(play::secondsText(play_->stage.time), 35, 3, kStrokeColor, fw::Vec2(1, 0));
  if (time) time->setFontColor(cleared ? kClearColor : kTimeOutTimeColor);
  addContent(time, fw::Vec2(400, 109));
}

void ResultPopupBox::addBestLines(const _s_quiltStageUser* record) {
  const int bestScore = record ? record->bestScore : 0;
  const int bestTime = record ? record->bestTime : 0;
  const std::pair<std::string, fw::Vec2> lines[] = {
      {ui::localize(play::kBestText), fw::Vec2(119, 61)},
      {std::to_string(bestScore), fw::Vec2(400, 61)},
      {play::secondsText(bestTime), fw::Vec2(400, 21)},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    fw::Label* label = UIHelper::makeLabel(lines[i].first.c_str(), 30);
    label->setColor(fw::Color3B(0, 0, 0));
    label->setAnchorPoint(i == 0 ? fw::Vec2(0, 0) : fw::Vec2(1, 0));
    addContent(label, lines[i].second);
  }
}

void ResultPopupBox::popupCallbackButtonSelected(int tag) {
  if (leaving_) return;
  pxlSound* sound = pxlSound::getInstance();
  sound->playEffect(kButtonSound, 0);
  if (SettingData::getInstance()->getBgmEnabled()) {
    sound->stopBackground();
    sound->playBackground(kMainMusic, true);
  }
  switch (tag) {
    case kRetry:
      retry();
      break;
    case kNext:
      goStageScene();
      break;
    case kLeaderboard:
      if (const QuiltStage* stage = GameData::getInstance()->getSelectedStage()) {
        hxengine::hxgame_center::get_instance()->show_leaderboard(stage->getCellType());
      }
      break;
    case kShare:
      shareResult();
      break;
    default:
      break;
  }
}

void ResultPopupBox::retry() {
  // Always a fresh play of the same stage; a second press before the switch does nothing.
  leaving_ = true;
  setMenuEnabled(false);
  GameData::getInstance()->clearCurrentPlayUserData();
  fw::Director::getInstance()->replaceScene(GameScene::scene());
}

void ResultPopupBox::goStageScene() {
  SettingData* settings = SettingData::getInstance();
  if (settings->getReviewAsked() || GameData::getInstance()->getStageClearCount() < kReviewAfterClears) {
    replaceStageScene();
    return;
  }
  setMenuEnabled(false);
  settings->setReviewAsked(true);
  RatePopupBox* rate = RatePopupBox::create(ui::localize(play::kReviewQuestion));
  if (!rate) {
    replaceStageScene();
    return;
  }
  rate->setBackgroundVisible(true);
  rate->setMenuTarget(this, &ResultPopupBox::popupCallbackRate);
  rate->setTag(kReviewTag);
  rate->show(getParent() ? getParent() : this);
}

void ResultPopupBox::popupCallbackRate(fw::Ref* sender) {
  auto* popup = dynamic_cast<PopupBox*>(sender);
  const int tag = popup ? popup->getSelectedItemTag() : -1;
  if (tag == 1) {
    fw::Application* app = fw::Application::getInstance();
    const std::string url = fw::Config::getInstance()->get(kStoreUrlKey);
    if (app && !url.empty()) app->openURL(url);
    replaceStageScene();
  } else if (tag == 0) {
    replaceStageScene();
  }
}

void ResultPopupBox::replaceStageScene() {
  leaving_ = true;
  setMenuEnabled(false);
  if (fw::Scene* next = play::backToSelectionScene(false)) fw::Director::getInstance()->replaceScene(next);
}

void ResultPopupBox::shareResult() {
  if (!screenshotMade_) makeScreenshot(0);
  const std::string url = fw::Config::getInstance()->get(kStoreUrlKey);
  const std::string message = std::string(ui::localize(play::kShareMessage)) + " : " + url;
  // Without a saved capture the text goes alone rather than pointing at a missing file.
  const std::string image =
      screenshotMade_ ? fw::FileUtils::getInstance()->getWritablePath() + kScreenshotFile : std::string();
  hxengine::hxactivity_service::get_instance()->show_activity(message.c_str(), image.c_str());
}

void ResultPopupBox::makeScreenshot(float) {
  const fw::Size win = fw::Director::getInstance()->getWinSize();
  fw::RenderTexture* capture =
      fw::RenderTexture::create(static_cast<int>(win.width + 0.5f), static_cast<int>(win.height + 0.5f));
  if (!capture || !capture->renderRunningScene()) return;
  // Counted as made only once the file is really there, so a failed capture is tried again.
  screenshotMade_ = capture->saveToFile(kScreenshotFile);
}

void ResultPopupBox::popupBoxDidShow() {}
