// PopupBox: the buttons of a popup and its callback protocol. Buttons carry tags 0, 1, 2, ... in
// the order added; a press stores the tag, runs the popup's own popupCallbackButtonSelected(tag),
// then calls the target's selector with the popup as sender.
#pragma once

#include <vector>

#include "framework/core/ref.h"
#include "framework/widgets/menu.h"
#include "ui/gpopup_box.h"
#include "ui/sender_callback.h"

class PopupBox : public GPopupBox {
 public:
  static constexpr int kPopupTag = 9000;
  // Button tags of the ready-made popups: OK alone, or NO then YES.
  static constexpr int kOkTag = 0;
  static constexpr int kNoTag = 0;
  static constexpr int kYesTag = 1;

  ~PopupBox() override;

  bool init() override;
  // The popup's own reaction to a press; nothing here.
  virtual void popupCallbackButtonSelected(int tag);

  // Tags the item with its index, routes its presses to menuCallback (dropping whatever callback
  // it was made with) and keeps it.
  void addMenuItem(fw::MenuItem* item);
  const std::vector<fw::RefPtr<fw::MenuItem>>& getMenuItems() const { return items_; }

  // The target's selector is called with the popup as sender after each press.
  template <class T, class C>
  void setMenuTarget(T* target, void (C::*selector)(fw::Ref*)) {
    setMenuTarget(target, ui::bindSelector(target, selector));
  }
  void setMenuTarget(fw::Ref* target, ui::SenderCallback selector);

  void setMenuItemAlignEnabled(bool enabled) { itemAlignEnabled_ = enabled; }
  void setMenuEnabled(bool enabled);
  fw::Menu* getMenu() const { return menu_.get(); }

  // Builds the menu inside the box and shows the popup; nothing when already shown or hidden.
  void show(fw::Node* parent);
  void hide() override;
  bool isShown() const { return shown_; }

  int getSelectedItemTag() const { return selectedItemTag_; }
  // The callback of every button.
  void menuCallback(fw::Ref* sender);

  const char* typeName() const override { return "PopupBox"; }

 private:
  void alignItems();
  void buildMenu();

  std::vector<fw::RefPtr<fw::MenuItem>> items_;
  fw::RefPtr<fw::Menu> menu_;
  fw::Ref* target_ = nullptr;
  ui::SenderCallback selector_;
  int selectedItemTag_ = -1;
  bool itemAlignEnabled_ = true;
  bool shown_ = false;
  bool hidden_ = false;
};
