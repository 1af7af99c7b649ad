// The cross-promotion box.
#include "ui/swapline_box.h"
#include "texts/popup_texts.h"
#include "texts/swapline_texts.h"

#include <cmath>
#include <filesystem>

#include "framework/input/event_dispatcher.h"
#include "framework/net/http_request.h"
#include "framework/render/sprite.h"
#include "framework/runtime/application.h"
#include "framework/runtime/director.h"
#include "records/pxl_sound.h"
#include "services/swapline.h"
#include "services/swapline_icon_name.h"
#include "ui/even_label.h"
#include "ui/popup_layout.h"
#include "ui/pxl_sprite.h"
#include "ui/swapline_icon_fetch.h"
#include "ui/ui_helper.h"
#include "ui/ui_text.h"

namespace {
// Dark on the badge's orange: white letters there fall under 3:1.
const fw::Color3B kBadgeTextColor(80, 44, 20);
constexpr const char* kBoxImage = "coin_add_bg_03.png";
constexpr const char* kItemImage = "coin_add_bg_01.png";
constexpr const char* kBadgeImage = "coin_add_bg_00.png";
constexpr const char* kClickEffect = "sounds/FX/Button_01.mp3";
const fw::Size kBoxSize(700, 886);
const fw::Size kViewSize(720, 746);
const fw::Vec2 kViewCentre(350, 493);
constexpr uint8_t kDimOpacity = 160;
constexpr float kBoxRaise = 60;
constexpr float kIconHeight = 104;
// Where the badge's "500" is centred, as a fraction of the badge's width (its coin takes the left
// third).
constexpr float kBadgeTextCentre = 0.66f;

fw::Label* makeWhiteLabel(const std::string& text, float fontSize, float width, fw::TextHAlignment align) {
  fw::Label* label = UIHelper::makeLabel("", fontSize);
  ui::setEvenText(label, text, width);
  label->setHorizontalAlignment(align);
  label->setColor(fw::Color3B(255, 255, 255));
  label->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  return label;
}
}  // namespace

SwaplineBox* SwaplineBox::create() {
  return fw::createAutoreleased<SwaplineBox>();
}

SwaplineBox::~SwaplineBox() {
  dropIconDownloads();
  if (itemListener_) fw::EventDispatcher::getInstance()->removeEventListener(itemListener_.get());
  if (scrollView_) scrollView_->setDelegate(nullptr);
}

bool SwaplineBox::init() {
  if (!PopupBox::init()) return false;
  const fw::Size win = fw::Director::getInstance()->getWinSize();
  setBoxSprite(ui::makeBoxNode(kBoxImage, kBoxSize), fw::Vec2(win.width / 2, win.height / 2 + kBoxRaise));
  setBackgroundColor(fw::Color3B(255, 255, 255), 0);
  setBackgroundOpacityShow(kDimOpacity);
  setMenuItemAlignEnabled(false);

  addScrollView();
  addNote();
  ui::addStandardButton(this, ui::kCloseText, fw::Vec2(350, 65));
  iconFolder_ = ui::swaplineIconFolder();

  itemListener_ = fw::EventListenerTouchOneByOne::create();
  itemListener_->setSwallowTouches(false);
  itemListener_->onTouchBegan = [this](fw::Touch* t, fw::Event* e) { return onItemTouchBegan(t, e); };
  itemListener_->onTouchEnded = [this](fw::Touch* t, fw::Event* e) { onItemTouchEnded(t, e); };
  fw::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(itemListener_.get(), this);

  askForList();
  return true;
}

void SwaplineBox::addScrollView() {
  content_ = fw::Layer::create();
  content_->setContentSize(kViewSize);
  scrollView_ = fw::ScrollView::create(kViewSize, content_.get());
  scrollView_->setDirection(fw::ScrollView::Direction::VERTICAL);
  scrollView_->setIgnoreAnchorPointForPosition(false);
  scrollView_->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  scrollView_->setPosition(kViewCentre);
  scrollView_->setDelegate(this);
  addBoxContent(scrollView_.get());

  status_ = makeWhiteLabel("", 28, 600, fw::TextHAlignment::Center);
  status_->setPosition(kViewCentre);
  addBoxContent(status_.get());
}

void SwaplineBox::addNote() {
  if (auto* bar = pxl::GSprite::create(kBoxImage, 1, 1, 0)) {
    bar->setPosition(fw::Vec2(350, -75));
    addBoxContent(bar);
  }
  fw::Label* note = makeWhiteLabel(ui::kPartnerGamesNote, 30, 600, fw::TextHAlignment::Center);
  note->setPosition(fw::Vec2(350, -70));
  addBoxContent(note);
}

void SwaplineBox::popupCallbackButtonSelected(int tag) {
  if (tag != kClose) return;
  playButtonEffect();
  hide();
}

void SwaplineBox::playButtonEffect() {
  pxlSound::getInstance()->playEffect(kClickEffect, 0);
}

// Requests and the per-frame wait for their replies.

void SwaplineBox::askForList() {
  state_ = kWaitingForList;
  // The shown list stays until the new one arrives, but taps wait (the state is not idle).
  if (items_.empty()) showStatus(ui::localize(ui::kPartnerGamesLoadingText));
  Swapline::getInstance()->getList();
  scheduleUpdate();
}

void SwaplineBox::update(float) {
  switch (state_) {
    case kWaitingForList:
      waitForList();
      break;
    case kWaitingForTap:
      waitForTapReply();
      break;
    case kWaitingForReward:
      waitForReward();
      break;
    default:
      unscheduleUpdate();
      break;
  }
}

void SwaplineBox::waitForList() {
  const Swapline::RequestState list = Swapline::getInstance()->getListState();
  if (list == Swapline::RequestState::Waiting) return;
  stopWaiting();
  if (list == Swapline::RequestState::Completed) {
    makeContents();
  } else {
    showUnreachable();
  }
}

void SwaplineBox::waitForTapReply() {
  Swapline* client = Swapline::getInstance();
  const Swapline::RequestState tap = client->getClickState();
  if (tap == Swapline::RequestState::Waiting) return;
  if (tap == Swapline::RequestState::Failed) {
    stopWaiting();
    showUnreachable();
    return;
  }
  const std::string link = client->getClickData();
  // Only a link from a successful reply is opened; without one there is no reward to wait for.
  if (link.empty() || !fw::Application::getInstance() || !fw::Application::getInstance()->openURL(link)) {
    stopWaiting();
    return;
  }
  state_ = kWaitingForReward;
}

void SwaplineBox::waitForReward() {
  const int status = Swapline::getInstance()->getRewardCheckStatus();
  if (status == Swapline::kRewarded) {
    askForList();
  } else if (status == Swapline::kNoReward) {
    stopWaiting();
  }
}

void SwaplineBox::stopWaiting() {
  state_ = kIdle;
  unscheduleUpdate();
}

void SwaplineBox::showStatus(const char* text) {
  ui::setEvenText(status_.get(), text ? text : "", status_->getDimensions().width);
  status_->setVisible(text && *text);
}

void SwaplineBox::showUnreachable() {
  // The message takes the list's place: after a failed request its entries are not tappable.
  content_->removeAllChildrenWithCleanup(true);
  items_.clear();
  showStatus(ui::localize(ui::kPartnerGamesUnreachableText));
}

std::string SwaplineBox::getStatusText() const {
  return status_ && status_->isVisible() ? status_->getString() : std::string();
}

// The list.

void SwaplineBox::makeContents() {
  dropIconDownloads();
  ++generation_;
  content_->removeAllChildrenWithCleanup(true);
  items_.clear();
  const std::vector<swapline::PartnerEntry> partners = Swapline::getInstance()->getData();
  const float n = static_cast<float>(partners.size());
  // At least the view's height, so a short list starts at the top and stays there.
  const float height = std::max(kItemHeight * n, kViewSize.height);
  content_->setContentSize(fw::Size(kViewSize.width, height));
  for (std::size_t i = 0; i < partners.size(); ++i) {
    fw::Node* item = makeAdItem(partners[i].name, partners[i].description);
    item->setPosition(fw::Vec2(kViewSize.width / 2, height - kItemHeight / 2 - kItemHeight * i));
    content_->addChild(item);
    items_.emplace_back(item);
    addIcon(static_cast<int>(i), partners[i].iconFile);
  }
  scrollView_->updateInset();
  scrollView_->setContentOffset(fw::Vec2(0, kViewSize.height - height));
  showStatus(partners.empty() ? ui::localize(ui::kNoPartnerGamesText) : "");
}

fw::Node* SwaplineBox::makeAdItem(const std::string& name, const std::string& description) {
  fw::Node* item = pxl::GSprite::create(kItemImage, 1, 1, 0);
  if (!item) {
    item = fw::Node::create();
    item->setContentSize(fw::Size(640, 120));
    item->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  }
  const fw::Size size = item->getContentSize();
  const float w = size.width, h = size.height;

  fw::Label* title = makeWhiteLabel(name, 24, 350, fw::TextHAlignment::Left);
  title->setPosition(fw::Vec2(w / 2 - 10, h / 2 + 25));
  item->addChild(title);
  fw::Label* text = makeWhiteLabel(description, 18, 350, fw::TextHAlignment::Left);
  text->setPosition(fw::Vec2(w / 2 - 10, h / 2 - 20));
  item->addChild(text);

  if (auto* badge = pxl::GSprite::create(kBadgeImage, 1, 1, 0)) {
    badge->setPosition(fw::Vec2(w / 2 + 250, h / 2));
    item->addChild(badge);
    fw::Label* gold = UIHelper::makeLabel("500", 32);
    gold->setColor(kBadgeTextColor);
    gold->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    // Centred in the badge's space right of its coin, which the label fits at any size.
    const fw::Size b = badge->getContentSize();
    gold->setPosition(fw::Vec2(b.width * kBadgeTextCentre, b.height / 2));
    badge->addChild(gold);
  }
  return item;
}

void SwaplineBox::addIcon(int itemIndex, const std::string& iconFile) {
  if (iconFile.empty()) return;
  const std::string path = swapline::iconFilePath(iconFolder_, iconFile);
  std::error_code ec;
  if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
    // Saved by an earlier visit: shown at once.
    placeIcon(items_[static_cast<std::size_t>(itemIndex)].get(), path);
  } else {
    downloadImage(itemIndex, iconFile);
  }
}

void SwaplineBox::placeIcon(fw::Node* item, const std::string& path) {
  if (item->getChildByTag(kIconTag)) return;
  fw::Sprite* icon = fw::Sprite::create(path);
  if (!icon || icon->getContentSize().height <= 0) return;
  const fw::Size size = item->getContentSize();
  icon->setPosition(fw::Vec2(size.width / 2 - 258, size.height / 2));
  icon->setScale(kIconHeight / icon->getContentSize().height);
  icon->setTag(kIconTag);
  item->addChild(icon);
}

void SwaplineBox::downloadImage(int itemIndex, const std::string& iconFile) {
  if (iconFolder_.empty()) return;
  std::weak_ptr<int> alive = alive_;
  const int generation = generation_;
  fw::HttpRequest* request = ui::fetchSwaplineIcon(
      iconFile, iconFolder_, [this, alive, itemIndex, generation](const std::string& path) {
        if (!alive.expired()) onImageDownLoaded(itemIndex, generation, path);
      });
  if (request) iconRequests_.emplace_back(request);
}

void SwaplineBox::onImageDownLoaded(int itemIndex, int generation, const std::string& path) {
  // A reply for a list that has been rebuilt (or a failed download) adds nothing.
  if (path.empty() || generation != generation_) return;
  if (itemIndex < 0 || itemIndex >= static_cast<int>(items_.size())) return;
  placeIcon(items_[static_cast<std::size_t>(itemIndex)].get(), path);
}

void SwaplineBox::dropIconDownloads() {
  for (const auto& request : iconRequests_) request->setCallback(nullptr);
  iconRequests_.clear();
}

// Touches.

int SwaplineBox::itemIndexForTouch(const fw::Vec2& location) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const fw::Node* item = items_[i].get();
    const fw::Vec2 local = item->convertToNodeSpace(location);
    const fw::Size size = item->getContentSize();
    if (local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height)
      return static_cast<int>(i);
  }
  return -1;
}

bool SwaplineBox::onItemTouchBegan(fw::Touch* touch, fw::Event*) {
  scrolling_ = false;
  touchStartOffset_ = scrollView_->getContentOffset().y;
  const fw::Vec2 at = touch->getLocation();
  return isVisible() && scrollView_->getViewRect().containsPoint(at) && itemIndexForTouch(at) >= 0;
}

void SwaplineBox::scrollViewDidScroll(fw::ScrollView* view) {
  if (scrolling_) return;
  // Measured from where the list was when the finger came down, so the rule does not depend on
  // where a list of any length rests.
  const float moved = std::fabs(view->getContentOffset().y - touchStartOffset_);
  if (moved >= kScrollSlop) scrolling_ = true;
}

void SwaplineBox::onItemTouchEnded(fw::Touch* touch, fw::Event*) {
  const fw::Vec2 at = touch->getLocation();
  // Taps count while a list is shown and nothing is on its way that would replace it.
  const bool tappable = state_ == kIdle || state_ == kWaitingForReward;
  if (!scrolling_ && tappable && scrollView_->getViewRect().containsPoint(at)) {
    const int index = itemIndexForTouch(at);
    if (index >= 0 && Swapline::getInstance()->clickApp(index)) {
      playButtonEffect();
      state_ = kWaitingForTap;
      scheduleUpdate();
    }
  }
  scrolling_ = false;
}
