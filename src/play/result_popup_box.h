// ResultPopupBox: the popup over the play screen when a play ends. The stage's size and name, the
// finished picture, stars, score, time and the stored bests, with retry, next, the leaderboard
// and share; after the tenth clear, "next" asks once for a store review.
#pragma once

#include "catalogue/quilt_stage.h"
#include "framework/core/geometry.h"
#include "framework/core/node.h"
#include "framework/render/draw_node.h"
#include "records/records_types.h"
#include "ui/popup_box.h"
#include "ui/pxl_layers.h"

class ResultPopupBox : public PopupBox, public pxlFunc {
 public:
  enum ButtonTag { kRetry = 0, kNext = 1, kLeaderboard = 2, kShare = 3 };
  // The review question goes on the play screen beside the result, under this tag.
  static constexpr int kReviewTag = kPopupTag + 1;
  static constexpr float kBoxWidth = 540;
  static constexpr float kBoxHeight = 690;
  static constexpr float kPictureSize = 342;
  static constexpr const char* kScreenshotFile = "screenshot.png";

  static ResultPopupBox* create();
  bool init() override;

  void setResultPlayUserData(const _s_quiltPlayDataUser* play) { play_ = play; }
  void setBest(bool best) { best_ = best; }
  // The tutorial play shows no retry, leaderboard or share and scores from its own record.
  void setTutorial(bool tutorial);
  void makeResultContents();

  void popupCallbackButtonSelected(int tag) override;
  void popupCallbackRate(fw::Ref* sender);
  void popupBoxDidShow() override;

  void goStageScene();
  void replaceStageScene();
  void shareResult();
  void makeScreenshot(float dt);
  void drawStageSymbol(fw::DrawNode* node, const QuiltStage* stage, const fw::Vec2& origin, float size,
                       int unused);

  bool isScreenshotMade() const { return screenshotMade_; }
  const char* typeName() const override { return "ResultPopupBox"; }

 private:
  void addClearButtons();
  void addStars(int rank);
  void addTitle(int score, const QuiltStage* stage);
  void addTurningEffect();
  void addPicture(const QuiltStage* stage);
  void addScoreLines(int score, const _s_quiltStageUser* record);
  void addBestLines(const _s_quiltStageUser* record);
  void retry();
  fw::Node* addContent(fw::Node* node, const fw::Vec2& position);

  const _s_quiltPlayDataUser* play_ = nullptr;
  bool best_ = false;
  bool tutorial_ = false;
  bool screenshotMade_ = false;
  bool leaving_ = false;
  fw::RefPtr<fw::MenuItem> retryItem_;
};
