// Menu: a layer of menu items that turns touches into presses. A touch that begins on an enabled,
// visible item selects it (the top item wins) and is swallowed; moving onto another item selects
// that one, moving off unselects; lifting over the selected item unselects and activates it.
// A disabled menu, or one inside an invisible parent, ignores touches.
#pragma once

#include <vector>

#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "framework/input/event_listener.h"
#include "framework/widgets/menu_item.h"

namespace fw {

class Menu : public Layer {
 public:
  static Menu* create();
  template <class... Items>
  static Menu* create(Items*... items) {
    return createWithArray({static_cast<MenuItem*>(items)...});
  }
  // Null entries are skipped.
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  bool init() override;
  virtual bool initWithArray(const std::vector<MenuItem*>& items);
  const char* typeName() const override { return "Menu"; }

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The item being pressed, or null.
  MenuItem* getSelectedItem() const { return selected_.get(); }

  // Stack the items centred on the menu's origin, first item at the top (left), with padding
  // between them (5 points by default).
  void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
  void alignItemsHorizontallyWithPadding(float padding);

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

  // A press in progress is dropped (unselected, no activation) when the menu leaves the stage.
  void onExit() override;

 protected:
  // The topmost enabled, visible item under the touch, or null.
  MenuItem* itemForTouch(const Touch* touch) const;
  bool isShownOnScreen() const;

 private:
  void endPress(bool activate);

  RefPtr<EventListenerTouchOneByOne> listener_;
  RefPtr<MenuItem> selected_;
  RefPtr<Touch> trackedTouch_;
  bool enabled_ = true;
};

}  // namespace fw
