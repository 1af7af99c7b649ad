// SwaplineBox: the popup that lists the partner games of the cross-promotion service. A tap on a
// partner reports it to the service and opens the link the service returns (the partner's store
// page); when the player comes back, the reward check (sent by the application on every return to
// the foreground) pays 500 gold per installed partner, and the box then refreshes its list.
//
// While the list is on its way the box says so; when the service cannot be reached (or answers
// with nothing usable) the box says that instead, and its close button always works. Taps count
// only while a list is shown and no list or tap request is waiting, so a tap can never name a
// partner of a list that is being replaced.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ref.h"
#include "framework/input/event_listener.h"
#include "framework/render/label.h"
#include "framework/widgets/scroll_view.h"
#include "ui/popup_box.h"
#include "ui/pxl_layers.h"

namespace fw {
class HttpRequest;
}

class SwaplineBox : public PopupBox, public pxlFunc, public fw::ScrollViewDelegate {
 public:
  enum State { kIdle = 0, kWaitingForList = 1, kWaitingForTap = 2, kWaitingForReward = 3 };
  enum ButtonTag { kClose = 0 };
  static constexpr float kItemHeight = 128;
  // The node tag of an item's icon sprite.
  static constexpr int kIconTag = 1;
  // A touch whose list moved this far (points) is a scroll, not a tap.
  static constexpr float kScrollSlop = 16;

  static SwaplineBox* create();
  ~SwaplineBox() override;

  bool init() override;
  void update(float dt) override;
  void popupCallbackButtonSelected(int tag) override;
  void playButtonEffect();

  void scrollViewDidScroll(fw::ScrollView* view) override;
  bool onItemTouchBegan(fw::Touch* touch, fw::Event* event);
  void onItemTouchEnded(fw::Touch* touch, fw::Event* event);
  // The item under a touch (in design coordinates), or -1.
  int itemIndexForTouch(const fw::Vec2& location) const;

  int getState() const { return state_; }
  bool isScrolling() const { return scrolling_; }
  const std::vector<fw::RefPtr<fw::Node>>& getItems() const { return items_; }
  fw::ScrollView* getScrollView() const { return scrollView_.get(); }
  // The line shown in place of the list ("" while the list shows).
  std::string getStatusText() const;
  const std::string& getIconFolder() const { return iconFolder_; }

  const char* typeName() const override { return "SwaplineBox"; }

 private:
  void addScrollView();
  void addNote();
  void askForList();
  void waitForList();
  void waitForTapReply();
  void waitForReward();
  void stopWaiting();
  void showStatus(const char* text);
  void showUnreachable();

  void makeContents();
  // The item's background, name, description and "500" badge; its icon comes from addIcon once
  // the item is in the list (icon replies find it there by index).
  fw::Node* makeAdItem(const std::string& name, const std::string& description);
  void addIcon(int itemIndex, const std::string& iconFile);
  void placeIcon(fw::Node* item, const std::string& path);
  void downloadImage(int itemIndex, const std::string& iconFile);
  void onImageDownLoaded(int itemIndex, int generation, const std::string& path);
  void dropIconDownloads();

  State state_ = kIdle;
  bool scrolling_ = false;
  float touchStartOffset_ = 0;
  std::vector<fw::RefPtr<fw::Node>> items_;
  fw::RefPtr<fw::ScrollView> scrollView_;
  fw::RefPtr<fw::Layer> content_;
  fw::RefPtr<fw::Label> status_;
  fw::RefPtr<fw::EventListenerTouchOneByOne> itemListener_;
  std::string iconFolder_;
  // Icon replies find the box through this token (gone with the box) and the list generation
  // they were asked for (a rebuilt list has another), never through a pointer to an item.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  int generation_ = 0;
  std::vector<fw::RefPtr<fw::HttpRequest>> iconRequests_;
};
