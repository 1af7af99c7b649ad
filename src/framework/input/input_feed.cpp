// The input queue and the touches that are down.
#include "framework/input/input_feed.h"

#include <map>
#include <vector>

#include "framework/input/event.h"
#include "framework/input/event_dispatcher.h"
#include "framework/input/touch.h"

namespace fw {
namespace {

enum class Kind { Down, Move, Up, Cancel, Back };

struct Report {
  Kind kind;
  int id;
  Vec2 location;
};

struct FeedState {
  std::vector<Report> queue;
  std::map<int, RefPtr<Touch>> down;
};

FeedState& state() {
  static FeedState* s = new FeedState();  // never destroyed; touches may outlive static teardown
  return *s;
}

void dispatchTouch(EventDispatcher* dispatcher, EventTouch::EventCode code, Touch* touch) {
  EventTouch event(code, {touch});
  dispatcher->dispatchTouchEvent(&event);
}

void endTouch(EventDispatcher* dispatcher, int id, EventTouch::EventCode code, const Vec2* location) {
  auto it = state().down.find(id);
  if (it == state().down.end()) return;
  RefPtr<Touch> touch = it->second;
  state().down.erase(it);
  if (location) touch->moveTo(*location);
  dispatchTouch(dispatcher, code, touch);
}

void deliverReport(EventDispatcher* dispatcher, const Report& r) {
  using Code = EventTouch::EventCode;
  switch (r.kind) {
    case Kind::Down: {
      endTouch(dispatcher, r.id, Code::CANCELLED, nullptr);
      RefPtr<Touch> touch(new Touch(r.id, r.location));
      touch->release();  // the handle holds the only reference
      state().down[r.id] = touch;
      dispatchTouch(dispatcher, Code::BEGAN, touch);
      break;
    }
    case Kind::Move: {
      auto it = state().down.find(r.id);
      if (it == state().down.end()) break;
      RefPtr<Touch> touch = it->second;
      touch->moveTo(r.location);
      dispatchTouch(dispatcher, Code::MOVED, touch);
      break;
    }
    case Kind::Up:
      endTouch(dispatcher, r.id, Code::ENDED, &r.location);
      break;
    case Kind::Cancel:
      endTouch(dispatcher, r.id, Code::CANCELLED, &r.location);
      break;
    case Kind::Back: {
      EventKeyboard pressed(EventKeyboard::KeyCode::KEY_BACK, true);
      dispatcher->dispatchKeyboardEvent(&pressed);
      EventKeyboard released(EventKeyboard::KeyCode::KEY_BACK, false);
      dispatcher->dispatchKeyboardEvent(&released);
      break;
    }
  }
}

void enqueue(Kind kind, int id, const Vec2& location) {
  state().queue.push_back({kind, id, location});
}

}  // namespace

void InputFeed::touchDown(int id, const Vec2& design) {
  enqueue(Kind::Down, id, design);
}
void InputFeed::touchMove(int id, const Vec2& design) {
  enqueue(Kind::Move, id, design);
}
void InputFeed::touchUp(int id, const Vec2& design) {
  enqueue(Kind::Up, id, design);
}
void InputFeed::touchCancel(int id, const Vec2& design) {
  enqueue(Kind::Cancel, id, design);
}
void InputFeed::keyBack() {
  enqueue(Kind::Back, 0, Vec2());
}

void InputFeed::deliver(EventDispatcher* dispatcher) {
  // Reports made by callbacks during delivery wait for the next frame.
  std::vector<Report> reports;
  reports.swap(state().queue);
  for (const Report& r : reports) deliverReport(dispatcher, r);
}

void InputFeed::cancelAll(EventDispatcher* dispatcher) {
  state().queue.clear();
  std::vector<int> ids;
  for (const auto& [id, touch] : state().down) ids.push_back(id);
  for (int id : ids) endTouch(dispatcher, id, EventTouch::EventCode::CANCELLED, nullptr);
}

void InputFeed::reset() {
  state().queue.clear();
  state().down.clear();
}

std::size_t InputFeed::pendingCount() {
  return state().queue.size();
}

std::size_t InputFeed::activeTouchCount() {
  return state().down.size();
}

}  // namespace fw
