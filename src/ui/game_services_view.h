// GameServicesView: the frame of the in-game views of the local game services (achievements,
// leaderboards): a popup box with a title, a scrolling list, and a close button, over a cover
// that swallows touches so the box or screen below (the game-services box, a result) stays
// untouched while it is open. The back key closes the view first, and only the view.
#pragma once

#include "framework/core/ref.h"
#include "framework/input/event_listener.h"
#include "framework/widgets/scroll_view.h"
#include "ui/popup_box.h"
#include "ui/pxl_layers.h"
#include "ui/ui_text.h"

class GameServicesView : public PopupBox, public pxlFunc {
 public:
  enum ButtonTag { kClose = 0 };

  ~GameServicesView() override;
  void popupCallbackButtonSelected(int tag) override;
  fw::ScrollView* getList() const { return list_.get(); }
  fw::Node* getListContent() const { return content_.get(); }
  const char* typeName() const override { return "GameServicesView"; }

 protected:
  // The box of `boxSize` centred on the window with `title` near its top, a list of `listSize`
  // centred at `listCentre` (box coordinates) whose content is `contentHeight` tall (at least the
  // list's height, so a short list starts at the top), and the close button.
  bool initFrame(const ui::LocalText& title, const fw::Size& boxSize, const fw::Size& listSize,
                 const fw::Vec2& listCentre, float contentHeight);
  // A line of text under the title.
  void addSubtitle(const std::string& text);
  // Shows the top of the list (after the rows were added).
  void scrollListToTop();
  float contentHeight() const;

 private:
  void onKeyReleased(fw::EventKeyboard::KeyCode key, fw::Event* event);

  fw::RefPtr<fw::EventListenerKeyboard> keys_;
  fw::RefPtr<fw::ScrollView> list_;
  fw::RefPtr<fw::Layer> content_;
};
