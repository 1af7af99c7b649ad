// The script runner: every command, comments and blank lines, and bad lines stopping the run with
// their number and a reason.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/core/layer.h"
#include "framework/headless/headless_driver.h"
#include "framework/headless/script_runner.h"
#include "framework/input/event_dispatcher.h"
#include "framework/input/key_names.h"
#include "framework/runtime/director.h"
#include "framework/store/settings_store.h"
#include "framework/widgets/menu.h"
#include "support/scene_test_fixture.h"
#include "support/temp_dir.h"

namespace fw {
namespace {

// What an unknown command's message lists.
const std::string kBuiltIns =
    "wait, tap, down, move, up, cancel, key, keydown, keyup, rdown, rmove, rup, wheel, button, background, "
    "foreground, shot, tree, store, quit";

class ScriptTest : public ::testing::Test, protected fwtest::SceneTestFixture {
 protected:
  void SetUp() override {
    setUpFramework();
    runScene();
  }
  void TearDown() override { tearDownFramework(); }
  int run(const std::string& script) {
    std::istringstream in(script);
    return runner_.run(in);
  }
  std::ostringstream out_;
  ScriptRunner runner_{driver_, out_};
};

TEST_F(ScriptTest, WaitTapAndTreeDriveTheScene) {
  int presses = 0;
  auto* item = MenuItem::create([&](Ref*) { ++presses; });
  item->setContentSize(Size(100, 100));
  item->setPosition(360, 640);
  Menu* menu = Menu::create(item);
  menu->setPosition(0, 0);
  scene_->addChild(menu);
  unsigned long long before = driver_.framesRun();
  EXPECT_EQ(run("# comment only\n\nwait 0.5   # half a second\r\ntap 360 640\ntree\n"),
            ScriptRunner::kExitOk);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(driver_.framesRun() - before, 32u);  // 30 of waiting, 2 of the tap
  EXPECT_EQ(out_.str().rfind("{\n  \"type\": \"Scene\"", 0), 0u);
}

TEST_F(ScriptTest, TheGameEndingItselfEndsTheScript) {
  // A button that ends the application, as the quit question's YES does.
  auto* item = MenuItem::create([](Ref*) { Director::getInstance()->end(); });
  item->setContentSize(Size(100, 100));
  item->setPosition(360, 640);
  Menu* menu = Menu::create(item);
  menu->setPosition(0, 0);
  scene_->addChild(menu);
  EXPECT_EQ(run("tap 360 640\ntree\nbogus line\n"), ScriptRunner::kExitOk);
  EXPECT_EQ(out_.str(), "");  // neither the tree nor the bad line ran
}

TEST_F(ScriptTest, TouchCommandsWithIdsFollowOneFingerEach) {
  int began = 0, ended = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) { return ++began > 0; };
  listener->onTouchEnded = [&](Touch*, Event*) { ++ended; };
  EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, scene_);
  EXPECT_EQ(run("down 10 10 1\ndown 20 20 2\nmove 30 30 1\nup 30 30 1\ncancel 20 20 2\nup 5 5 7\n"),
            ScriptRunner::kExitOk);
  EXPECT_EQ(began, 2);
  EXPECT_EQ(ended, 1);
}

// Every input command, logged by listeners on the scene, with the frames each one runs.
TEST_F(ScriptTest, KeyMouseWheelAndControllerCommandsReachTheirListeners) {
  std::vector<std::string> log;
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyPressed = [&](EventKeyboard::KeyCode k, Event*) {
    log.push_back(std::string("+") + keyName(k));
  };
  keys->onKeyReleased = [&](EventKeyboard::KeyCode k, Event*) {
    log.push_back(std::string("-") + keyName(k));
  };
  auto* mouse = EventListenerMouse::create();
  auto where = [](EventMouse* e) {
    return std::to_string(int(e->getLocation().x)) + "," + std::to_string(int(e->getLocation().y));
  };
  mouse->onMouseDown = [&](EventMouse* e) { log.push_back("rdown " + where(e)); };
  mouse->onMouseMove = [&](EventMouse* e) { log.push_back("rmove " + where(e)); };
  mouse->onMouseUp = [&](EventMouse* e) { log.push_back("rup " + where(e)); };
  mouse->onMouseScroll = [&](EventMouse* e) {
    log.push_back("wheel " + std::to_string(int(e->getScrollY())) + " " + where(e));
  };
  auto* pad = EventListenerController::create();
  pad->onButtonPressed = [&](int, EventController::Button b, Event*) {
    log.push_back(std::string("+pad ") + controllerButtonName(b));
  };
  pad->onButtonReleased = [&](int, EventController::Button b, Event*) {
    log.push_back(std::string("-pad ") + controllerButtonName(b));
  };
  auto* dispatcher = EventDispatcher::getInstance();
  dispatcher->addEventListenerWithSceneGraphPriority(keys, scene_);
  dispatcher->addEventListenerWithSceneGraphPriority(mouse, scene_);
  dispatcher->addEventListenerWithSceneGraphPriority(pad, scene_);
  const unsigned long long before = driver_.framesRun();
  EXPECT_EQ(run("key left\nkey escape\nkeydown z\nkeydown z\nkeyup z\nkeyup x\n"
                "rdown 10 20\nrmove 30 20\nrup 30 25\nwheel -2\nwheel 1 5 6\n"
                "button a\nbutton dpad_up down\nbutton dpad_up up\nbutton back\n"),
            ScriptRunner::kExitOk);
  EXPECT_EQ(log,
            (std::vector<std::string>{"+left", "-left", "+back", "-back", "+z", "-z", "rdown 10,20",
                                      "rmove 30,20", "rup 30,25", "wheel -2 360,640", "wheel 1 5,6", "+pad a",
                                      "-pad a", "+pad dpad_up", "-pad dpad_up", "+back", "-back"}));
  // key: 2 frames (back: 1); keydown/keyup, rdown/rmove/rup, wheel and button edges: 1; button: 2.
  EXPECT_EQ(driver_.framesRun() - before, 2u + 1 + 4 + 3 + 2 + 2 + 2 + 2);
}

TEST_F(ScriptTest, QuitStopsTheScript) {
  EXPECT_EQ(run("quit\nthis line would be an error\n"), ScriptRunner::kExitOk);
  EXPECT_TRUE(runner_.quitRequested());
}

TEST_F(ScriptTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  EXPECT_EQ(run("\xEF\xBB\xBFwait 0.1\r\nquit\n"), ScriptRunner::kExitOk) << runner_.error();
  EXPECT_TRUE(runner_.quitRequested());
  // Anywhere else it is part of the line.
  ScriptRunner again(driver_, out_);
  std::istringstream in("wait 0\n\xEF\xBB\xBFquit\n");
  EXPECT_EQ(again.run(in), ScriptRunner::kExitBadLine);
  EXPECT_EQ(again.error().rfind("line 2: unknown command '\xEF\xBB\xBFquit'", 0), 0u) << again.error();
}

// An endless line (a device read by mistake) stops at the bound with its number, and reads no
// further than the bound.
TEST_F(ScriptTest, ALineLongerThanTheBoundIsABadLine) {
  const std::size_t bound = ScriptRunner::kMaxLineBytes;
  EXPECT_EQ(run("wait " + std::string(bound - 5, '0') + "\nquit\n"), ScriptRunner::kExitOk)
      << runner_.error();
  ScriptRunner again(driver_, out_);
  std::istringstream in("wait 0\n" + std::string(bound + 1, '\0') + "rest");
  EXPECT_EQ(again.run(in), ScriptRunner::kExitBadLine);
  EXPECT_EQ(again.error(), "line 2: longer than 4096 bytes");
  EXPECT_EQ(static_cast<std::size_t>(in.tellg()), 7 + bound + 1);
}

TEST_F(ScriptTest, StoreDumpsEverySettingAsJson) {
  auto* store = SettingsStore::getInstance();
  store->setInt("_gg", 120);
  store->setBool("_set_sound", true);
  store->setString("_name", "a\"b");
  EXPECT_EQ(run("store\n"), ScriptRunner::kExitOk);
  const std::string json = out_.str();
  EXPECT_NE(json.find("\"_gg\": 120"), std::string::npos) << json;
  EXPECT_NE(json.find("\"_set_sound\": true"), std::string::npos) << json;
  EXPECT_NE(json.find("\"_name\": \"a\\\"b\""), std::string::npos) << json;
}

TEST_F(ScriptTest, AProgramsOwnJsonCommandPrintsOrWritesAndTakesOneFileAtMost) {
  int calls = 0;
  runner_.addJsonCommand("opened", [&] { return "{\"n\": " + std::to_string(++calls) + "}"; });
  fwtest::TempDir folder("script");
  std::string path = folder.file("opened.json");
  EXPECT_EQ(run("opened\nopened " + path + "\n"), ScriptRunner::kExitOk);
  EXPECT_EQ(out_.str(), "{\"n\": 1}\n");
  std::ifstream file(path);
  std::string written;
  std::getline(file, written);
  EXPECT_EQ(written, "{\"n\": 2}");
  EXPECT_EQ(run("opened a.json b.json\n"), ScriptRunner::kExitBadLine);
  EXPECT_EQ(runner_.error(), "line 3: opened takes at most one file name");
  // Built-in commands stay what they are, and the list of commands names each once.
  runner_.addJsonCommand("quit", [] { return "{}"; });
  EXPECT_EQ(run("opend\n"), ScriptRunner::kExitBadLine);
  EXPECT_EQ(runner_.error(), "line 4: unknown command 'opend' (commands: " + kBuiltIns + ", opened)");
  EXPECT_EQ(run("quit\n"), ScriptRunner::kExitOk);
  EXPECT_TRUE(runner_.quitRequested());
}

TEST_F(ScriptTest, TreeToAFileAndAFileThatCannotBeWritten) {
  fwtest::TempDir folder("script");
  std::string path = folder.file("tree.json");
  EXPECT_EQ(run("tree " + path + "\n"), ScriptRunner::kExitOk);
  std::ifstream file(path);
  std::string first;
  std::getline(file, first);
  EXPECT_EQ(first, "{");
  EXPECT_EQ(run("tree /proc/no/such/dir/tree.json\n"), ScriptRunner::kExitBadLine);
  EXPECT_EQ(runner_.error(), "line 2: cannot write /proc/no/such/dir/tree.json");
}

TEST_F(ScriptTest, ShotWithoutARendererIsAnErrorAndWithOneSavesTheFrame) {
  EXPECT_EQ(run("shot frame.png\n"), ScriptRunner::kExitBadLine);
  EXPECT_EQ(runner_.error(), "line 1: screenshots need a renderer");
  std::string saved;
  Director::getInstance()->setScreenshotHandler([&](const std::string& p) {
    saved = p;
    return true;
  });
  ScriptRunner again(driver_, out_);
  std::istringstream in("shot out/frame.png\n");
  EXPECT_EQ(again.run(in), ScriptRunner::kExitOk);
  EXPECT_EQ(saved, "out/frame.png");
  Director::getInstance()->setScreenshotHandler(nullptr);
}

struct BadLine {
  std::string line;
  std::string reason;
};

class BadLines : public ScriptTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadLines, StopTheRunWithTheLineNumberAndAReason) {
  bool ranAfter = false;
  scene_->schedule([&](float) { ranAfter = true; }, 5.0f, "late");
  EXPECT_EQ(run("# header\nwait 0\n" + GetParam().line + "\nwait 10\n"), ScriptRunner::kExitBadLine);
  EXPECT_EQ(runner_.error(), "line 3: " + GetParam().reason);
  EXPECT_FALSE(ranAfter);  // the wait after the bad line never ran
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLines,
    ::testing::Values(
        BadLine{"wait", "wait needs a number of seconds"},
        BadLine{"wait soon", "wait needs a number of seconds"},
        BadLine{"wait 1s", "wait needs a number of seconds"},
        BadLine{"wait nan", "wait needs a number of seconds"},
        BadLine{"wait -1", "wait must be between 0 and 86400 seconds"},
        BadLine{"wait 1e9", "wait must be between 0 and 86400 seconds"},
        BadLine{"tap 10", "tap needs X Y [ID]"}, BadLine{"tap 1 2 3 4", "tap needs X Y [ID]"},
        BadLine{"tap x 2", "tap: X and Y must be numbers"},
        BadLine{"down 1 2 one", "down: ID must be an integer"},
        BadLine{"move 1 inf", "move: X and Y must be numbers"},
        BadLine{"key f5",
                "key takes one key name: left, right, up, down, a to z, 0 to 9, back, escape, menu, return, "
                "enter, space, tab, backspace, pageup, pagedown, home, end, ctrl"},
        BadLine{"key",
                "key takes one key name: left, right, up, down, a to z, 0 to 9, back, escape, menu, return, "
                "enter, space, tab, backspace, pageup, pagedown, home, end, ctrl"},
        BadLine{"keydown a b",
                "keydown takes one key name: left, right, up, down, a to z, 0 to 9, back, escape, menu, "
                "return, enter, space, tab, backspace, pageup, pagedown, home, end, ctrl"},
        BadLine{"rdown 1", "rdown needs X Y (numbers)"}, BadLine{"rup 1 y", "rup needs X Y (numbers)"},
        BadLine{"wheel", "wheel needs DY (whole notches, up positive) and optionally X Y"},
        BadLine{"wheel 0.5", "wheel needs DY (whole notches, up positive) and optionally X Y"},
        BadLine{"wheel 1 2", "wheel needs DY (whole notches, up positive) and optionally X Y"},
        BadLine{"button z",
                "button takes a controller button (a, b, x, y, back, start, left_shoulder, right_shoulder, "
                "dpad_up, dpad_down, dpad_left, dpad_right) and optionally down or up"},
        BadLine{"button a held",
                "button takes a controller button (a, b, x, y, back, start, left_shoulder, right_shoulder, "
                "dpad_up, dpad_down, dpad_left, dpad_right) and optionally down or up"},
        BadLine{"background now", "background takes no arguments"},
        BadLine{"shot frame.jpg", "shot needs one FILE.png"},
        BadLine{"tree a b", "tree takes at most one file name"},
        BadLine{"store a b", "store takes at most one file name"},
        BadLine{"quit 0", "quit takes no arguments"},
        BadLine{"TAP 1 2", "unknown command 'TAP' (commands: " + kBuiltIns + ")"}));

}  // namespace
}  // namespace fw
