// Parsing and running script lines.
#include "framework/headless/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "framework/core/json.h"
#include "framework/headless/headless_driver.h"
#include "framework/input/key_names.h"
#include "framework/runtime/director.h"
#include "framework/store/settings_store.h"

namespace fw {
namespace {

std::vector<std::string> splitWords(const std::string& line) {
  std::string code = line.substr(0, line.find('#'));
  std::istringstream stream(code);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// A whole word as a finite number (no trailing characters, no NaN or infinity).
bool parseNumber(const std::string& word, double* value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, *value);
  return ec == std::errc() && ptr == end && std::isfinite(*value);
}

bool parseInt(const std::string& word, int* value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, *value);
  return ec == std::errc() && ptr == end;
}

bool fail(std::string* reason, const std::string& text) {
  if (reason) *reason = text;
  return false;
}

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The built-in commands, in the order the usage lists them.
constexpr const char* kCommands[] = {
    "wait",  "tap", "down",  "move",   "up",         "cancel",     "key",  "keydown", "keyup", "rdown",
    "rmove", "rup", "wheel", "button", "background", "foreground", "shot", "tree",    "store", "quit"};

// Editors may begin a UTF-8 file with it; it is no part of the first command.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// The next line of in, without its '\n'; false at the end of the input. A line longer than
// ScriptRunner::kMaxLineBytes stops there with *tooLong set and the rest unread, so an endless
// line (a device read by mistake) never fills memory.
bool readBoundedLine(std::istream& in, std::string& line, bool* tooLong) {
  line.clear();
  *tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  for (bool any = false;; any = true) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any;
    }
    if (c == '\n') return true;
    if (line.size() == ScriptRunner::kMaxLineBytes) return *tooLong = true;
    line.push_back(static_cast<char>(c));
  }
}

JsonValue storeValueJson(const StoreValue& value) {
  return std::visit([](const auto& v) { return JsonValue(v); }, value);
}

}  // namespace

std::string settingsStoreJson(int indent) {
  JsonValue out = JsonValue::object();
  for (const auto& [key, value] : SettingsStore::getInstance()->all()) out.set(key, storeValueJson(value));
  return out.dump(indent);
}

void ScriptRunner::addJsonCommand(const std::string& name, JsonCommand command) {
  jsonCommands_[name] = std::move(command);
}

int ScriptRunner::run(std::istream& in) {
  // The game ending itself (a quit question answered YES) ends the script as `quit` would.
  bool tooLong = false;
  for (std::string line;
       !quit_ && !Director::getInstance()->isEnded() && readBoundedLine(in, line, &tooLong);) {
    ++lineNumber_;
    if (lineNumber_ == 1 && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, std::strlen(kByteOrderMark));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string reason;
    if (tooLong) reason = "longer than " + std::to_string(kMaxLineBytes) + " bytes";
    if (tooLong || !runLine(line, &reason)) {
      error_ = "line " + std::to_string(lineNumber_) + ": " + reason;
      return kExitBadLine;
    }
  }
  return kExitOk;
}

bool ScriptRunner::runLine(const std::string& line, std::string* reason) {
  std::vector<std::string> words = splitWords(line);
  if (words.empty()) return true;
  return runCommand(words, reason);
}

bool ScriptRunner::runCommand(const std::vector<std::string>& words, std::string* reason) {
  const std::string& command = words[0];
  std::size_t args = words.size() - 1;
  auto noArgs = [&]() { return args == 0 || fail(reason, command + " takes no arguments"); };

  if (command == "wait") {
    double seconds = 0;
    if (args != 1 || !parseNumber(words[1], &seconds)) return fail(reason, "wait needs a number of seconds");
    if (seconds < 0 || seconds > kMaxWaitSeconds)
      return fail(reason, "wait must be between 0 and 86400 seconds");
    driver_.advance(seconds);
    return true;
  }
  if (command == "tap" || command == "down" || command == "move" || command == "up" || command == "cancel")
    return runTouch(words, reason);
  if (command == "key" || command == "keydown" || command == "keyup") return runKey(words, reason);
  if (command == "rdown" || command == "rmove" || command == "rup") return runRightButton(words, reason);
  if (command == "wheel") return runWheel(words, reason);
  if (command == "button") return runButton(words, reason);
  if (command == "background" || command == "foreground") {
    if (!noArgs()) return false;
    command == "background" ? driver_.background() : driver_.foreground();
    return true;
  }
  if (command == "shot") {
    if (args != 1 || !endsWith(words[1], ".png")) return fail(reason, "shot needs one FILE.png");
    Director* director = Director::getInstance();
    if (!director->hasScreenshotHandler()) return fail(reason, "screenshots need a renderer");
    if (!director->saveScreenshot(words[1])) return fail(reason, "cannot save the screenshot " + words[1]);
    return true;
  }
  if (command == "tree") {
    if (args > 1) return fail(reason, "tree takes at most one file name");
    return writeJson(driver_.treeJson(2), words, reason);
  }
  if (command == "store") {
    if (args > 1) return fail(reason, "store takes at most one file name");
    return writeJson(settingsStoreJson(2), words, reason);
  }
  if (command == "quit") {
    if (!noArgs()) return false;
    quit_ = true;
    return true;
  }
  if (auto own = jsonCommands_.find(command); own != jsonCommands_.end()) {
    if (args > 1) return fail(reason, command + " takes at most one file name");
    return writeJson(own->second(), words, reason);
  }
  return fail(reason, "unknown command '" + command + "' (commands: " + commandList() + ")");
}

std::string ScriptRunner::commandList() const {
  std::string list;
  for (const char* name : kCommands) list += list.empty() ? name : std::string(", ") + name;
  // An own command named as a built-in one is never reached, so it is not listed twice.
  for (const auto& [name, command] : jsonCommands_) {
    if (std::find(std::begin(kCommands), std::end(kCommands), name) == std::end(kCommands))
      list += ", " + name;
  }
  return list;
}

bool ScriptRunner::runTouch(const std::vector<std::string>& words, std::string* reason) {
  const std::string& command = words[0];
  double x = 0, y = 0;
  int id = 0;
  if (words.size() < 3 || words.size() > 4) return fail(reason, command + " needs X Y [ID]");
  if (!parseNumber(words[1], &x) || !parseNumber(words[2], &y))
    return fail(reason, command + ": X and Y must be numbers");
  if (words.size() == 4 && !parseInt(words[3], &id)) return fail(reason, command + ": ID must be an integer");
  Vec2 point(static_cast<float>(x), static_cast<float>(y));
  if (command == "tap") {
    driver_.tap(point, id);
    return true;
  }
  if (command == "down") driver_.touchDown(point, id);
  if (command == "move") driver_.touchMove(point, id);
  if (command == "up") driver_.touchUp(point, id);
  if (command == "cancel") driver_.touchCancel(point, id);
  driver_.step(1);
  return true;
}

bool ScriptRunner::runKey(const std::vector<std::string>& words, std::string* reason) {
  const std::string& command = words[0];
  const EventKeyboard::KeyCode key =
      words.size() == 2 ? keyCodeFromName(words[1]) : EventKeyboard::KeyCode::KEY_NONE;
  if (key == EventKeyboard::KeyCode::KEY_NONE)
    return fail(reason, command + " takes one key name: " + keyNameList());
  if (command == "key") {
    driver_.keyPress(key);
    return true;
  }
  command == "keydown" ? driver_.keyDown(key) : driver_.keyUp(key);
  driver_.step(1);
  return true;
}

bool ScriptRunner::runRightButton(const std::vector<std::string>& words, std::string* reason) {
  const std::string& command = words[0];
  double x = 0, y = 0;
  if (words.size() != 3 || !parseNumber(words[1], &x) || !parseNumber(words[2], &y))
    return fail(reason, command + " needs X Y (numbers)");
  const Vec2 point(static_cast<float>(x), static_cast<float>(y));
  const auto right = EventMouse::Button::RIGHT;
  if (command == "rdown") driver_.mouseDown(right, point);
  if (command == "rmove") driver_.mouseMove(right, point);
  if (command == "rup") driver_.mouseUp(right, point);
  driver_.step(1);
  return true;
}

bool ScriptRunner::runWheel(const std::vector<std::string>& words, std::string* reason) {
  int notches = 0;
  double x = 0, y = 0;
  const bool placed = words.size() == 4;
  if ((words.size() != 2 && !placed) || !parseInt(words[1], &notches) ||
      (placed && (!parseNumber(words[2], &x) || !parseNumber(words[3], &y))))
    return fail(reason, "wheel needs DY (whole notches, up positive) and optionally X Y");
  const Size win = Director::getInstance()->getWinSize();
  const Vec2 point =
      placed ? Vec2(static_cast<float>(x), static_cast<float>(y)) : Vec2(win.width * 0.5f, win.height * 0.5f);
  driver_.wheel(static_cast<float>(notches), point);
  driver_.step(1);
  return true;
}

bool ScriptRunner::runButton(const std::vector<std::string>& words, std::string* reason) {
  EventController::Button button{};
  const bool edge = words.size() == 3 && (words[2] == "down" || words[2] == "up");
  if ((words.size() != 2 && !edge) || !controllerButtonFromName(words[1], &button))
    return fail(reason, "button takes a controller button (" + controllerButtonNameList() +
                            ") and optionally down or up");
  if (!edge) {
    driver_.controllerPress(button);
    return true;
  }
  driver_.controllerButton(button, words[2] == "down");
  driver_.step(1);
  return true;
}

bool ScriptRunner::writeJson(const std::string& json, const std::vector<std::string>& words,
                             std::string* reason) {
  if (words.size() == 1) {
    out_ << json << '\n';
    out_.flush();
    return true;
  }
  std::ofstream file(words[1], std::ios::binary | std::ios::trunc);
  file << json << '\n';
  file.close();
  if (!file) return fail(reason, "cannot write " + words[1]);
  return true;
}

}  // namespace fw
