// HomeScene: the title screen. The breathing title picture, START and TUTORIAL, the settings and
// game-services buttons and the main music; it offers the tutorial to a player who has never
// played and asks before the back key ends the game.
#pragma once

#include "framework/core/scene.h"
#include "screens/common_ui_scene.h"

class HomeScene : public CommonUIScene {
 public:
  static constexpr const char* kMainMusic = "sounds/BGM/QuiltWorld_BGM_Main.mp3";
  static constexpr const char* kSettingImage = "btn_option.png";
  static constexpr const char* kGameServicesImage = "btn_google.png";
  static constexpr float kTitleY = 907;
  static constexpr float kTitleRestScale = 0.97f;
  static constexpr float kTitleFullScale = 1.05f;
  static constexpr float kBreathSeconds = 1.5f;
  static constexpr float kNoticeY = 150;
  static constexpr float kNoticeFontSize = 22;
  static constexpr float kStartY = 516;
  static constexpr float kTutorialY = 358;
  static constexpr float kTopButtonY = 1220;
  static constexpr float kSettingOffsetX = 303;
  static constexpr float kGameServicesOffsetX = 187;
  static constexpr float kSlideSeconds = 0.2f;

  // A new scene holding one home screen.
  static fw::Scene* scene();
  static HomeScene* create();

  bool init() override;
  bool initUI(fw::Ref* target) override;
  void onEnter() override;
  void onExit() override;

  void menuCallbackStart(fw::Ref* sender);
  void menuCallbackTutorial(fw::Ref* sender);
  void menuCallbackShowGameCenterBox(fw::Ref* sender);
  // Reached by the back key only: the home screen has no back button.
  void menuCallbackGoBack(fw::Ref* sender) override;

  void popupCallbackQuestionTutorial(fw::Ref* sender);
  void popupCallbackQuestion(fw::Ref* sender);
  void popupCallbackShowGameCenterBox(fw::Ref* sender);
  void popupCallbackSetAsideProgress(fw::Ref* sender);

  const char* typeName() const override { return "HomeScene"; }

 private:
  void addTitlePicture();
  void addMakerNotice();
  void startMainMusic();
  void askFirstRunQuestion();
  bool tellSetAsideProgress();
  // The tutorial screen, sliding in from the right; false when there is none.
  bool openTutorial();
  void showQuestion(const char* text, void (HomeScene::*selector)(fw::Ref*));
};
