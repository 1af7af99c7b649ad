"""The web build in a real browser as a phone: headless Chromium at 390 x 844 CSS pixels, device
scale 3, touch, driven through the DevTools protocol with the browser's own touch events.

    /usr/bin/python3 tests/web/test_web_page.py [--page build/web] [--shots DIR]

Case 1: the page reaches the home screen, a touch answers the first-run question, the first stage
is played to a clear by touch strokes, and after a reload the clear, the gold and the answered
question are all still there; turned sideways, the canvas follows and the design stays centred.
Case 2: a tab closed in the middle of a play is opened again and
the play resumes with its marks. --shots also saves the page as a phone in English, Korean and
Japanese (home, a play), and --figures measures the 20 x 20 play screen. Prints figures (download size, time to the home screen, frame times)
and closes with 'web: N passed, N failed'."""

import argparse
import functools
import gzip
import http.server
import json
import os
import sys
import threading
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, DevToolsError  # noqa: E402

# Design points (720 x 1280, y up) of the first stage's way, as the desktop tests tap them.
NO_BUTTON = (194, 571)
YES_BUTTON = (527, 570)
START_BUTTON = (360, 516)
FIRST_WORLD = (140, 800)
FIRST_STAGE = (103, 880)
BIG_WORLDS = (657, 1046)  # the world selection's big-world mode: every stage 20 x 20
CELL_X = [183, 302, 420, 538, 657]
CELL_Y = [970, 851, 733, 615, 496]
# The first stage's picture, row by row, as strokes of (row, first column, last column).
STROKES = [(0, 0, 0), (0, 2, 2), (0, 4, 4), (1, 0, 4), (2, 0, 4), (3, 0, 1), (3, 3, 4), (4, 0, 1), (4, 3, 4)]


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **{".wasm": "application/wasm"})
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass


class Game:
    """The game in one tab: its tree and store through window.quiltopia, touches at design points."""

    def __init__(self, page):
        self.page = page

    def run(self, line):
        return self.page.evaluate("window.quiltopia.run(%s)" % json.dumps(line))

    def store(self):
        return json.loads(self.run("store"))

    def wait_started(self):
        self.page.wait_for("window.quiltopia && window.quiltopia.started()", 60, "the game to start")

    def wait_scene(self, scene, also=None, timeout_s=60):
        """Waits until the running scene (no transition) is `scene`, holding a node of type `also`."""
        condition = "(() => { const t = JSON.parse(window.quiltopia.run('tree')); const top = t.children || [];" \
                    " const has = (n, ty) => n.type === ty || (n.children || []).some(c => has(c, ty));" \
                    " return top.length > 0 && top[0].type === %s && %s; })()" % (
                        json.dumps(scene), "has(t, %s)" % json.dumps(also) if also else "true")
        self.page.wait_for(condition, timeout_s, "%s%s" % (scene, " with " + also if also else ""))

    def wait_no_visible(self, texture):
        condition = "(() => { const t = JSON.parse(window.quiltopia.run('tree'));" \
                    " const shown = n => (n.visible && n.texture === %s) || (n.children || []).some(shown);" \
                    " return !shown(t); })()" % json.dumps(texture)
        self.page.wait_for(condition, 30, "%s to go" % texture)

    def to_page(self, x, y):
        return self.page.evaluate("window.quiltopia.toPage(%d, %d)" % (x, y))

    def tap(self, point):
        x, y = self.to_page(*point)
        self.page.touch("touchStart", x, y)
        self.page.frames(2)
        self.page.touch("touchEnd")
        self.page.frames(2)

    def stroke(self, points):
        first = self.to_page(*points[0])
        self.page.touch("touchStart", *first)
        self.page.frames(2)
        for point in points[1:]:
            self.page.touch("touchMove", *self.to_page(*point))
            self.page.frames(2)
        self.page.touch("touchEnd")
        self.page.frames(2)

    def row_stroke(self, row, first, last):
        self.stroke([(CELL_X[c], CELL_Y[row]) for c in range(first, last + 1)])

    def wait_store_synced(self):
        self.page.wait_for("window.quiltopia.storeSynced()", 30, "the store to reach IndexedDB")

    def open_first_stage(self):
        self.tap(START_BUTTON)
        self.wait_scene("WorldScene")
        self.tap(FIRST_WORLD)
        self.wait_scene("StageScene")
        self.tap(FIRST_STAGE)  # the stage's bests
        self.page.frames(10)
        self.tap(FIRST_STAGE)  # plays it (or asks whether to go on with the play left)


def home_after_first_start(game, audio_state=None):
    """A fresh profile: the home screen with its first-run question, answered NO by touch. With
    audio_state (an expression), also checks that sound waits for that first touch."""
    game.wait_started()
    game.wait_scene("HomeScene", also="QuestionPopupBox")
    home_ms = game.page.evaluate("performance.now()")
    if audio_state:
        state = game.page.evaluate(audio_state)
        check(state == "suspended", "before any touch the page's sound is %s, not suspended" % state)
    game.tap(NO_BUTTON)
    if audio_state:
        game.page.wait_for("(%s) === 'running'" % audio_state, 10, "sound to start at the first touch")
    game.page.wait_for(
        "JSON.parse(window.quiltopia.run('store'))._set_showFirstTutorialQuestion === false", 10,
        "the answer to be stored")
    return home_ms


def case_clear_survives_reload(browser, url, figures):
    page = browser.open_phone_page(url)
    game = Game(page)
    audio_state = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    figures["time to home screen, first start (ms)"] = round(home_after_first_start(game, audio_state))
    figures["time to the game's first frame, first start (ms)"] = round(page.evaluate("window.quiltopia.startedAt"))
    gold_before = game.store().get("_gg", 0)
    game.open_first_stage()
    game.wait_scene("GameScene")
    game.wait_no_visible("txt_GO.png")
    for row, first, last in STROKES:
        game.row_stroke(row, first, last)
    game.wait_scene("GameScene", also="ResultPopupBox")
    figures["play frame, 5x5 (browser)"] = page.evaluate("window.quiltopia.frameStats()")
    store = game.store()
    check(store.get("_wm00gc", 0) >= 1, "the clear was not counted: %s" % store.get("_wm00gc"))
    check(store.get("_gg", 0) > gold_before, "no gold paid: %s -> %s" % (gold_before, store.get("_gg")))
    game.wait_store_synced()

    page.reload()
    game.wait_started()
    game.wait_scene("HomeScene")
    figures["time to home screen, reload (ms)"] = round(page.evaluate("performance.now()"))
    kept = game.store()
    check(kept.get("_wm00gc", 0) == store["_wm00gc"], "the clear was lost: %s" % kept.get("_wm00gc"))
    check(kept.get("_gg") == store["_gg"], "the gold was lost: %s, not %s" % (kept.get("_gg"), store["_gg"]))
    check(kept.get("_set_showFirstTutorialQuestion") is False, "the first-run answer was lost")
    tree = game.run("tree")
    check('"QuestionPopupBox"' not in tree, "the first-run question came back after the reload")

    # Turned sideways: the canvas follows, and the design stays whole and centred.
    page.call("Emulation.setDeviceMetricsOverride",
              {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True,
               "screenOrientation": {"type": "landscapePrimary", "angle": 90}})
    page.wait_for("document.getElementById('canvas').width === 844 * 3", 20, "the canvas to follow the rotation")
    page.frames(2)
    centre = game.to_page(360, 640)
    check(abs(centre[0] - 422) < 1 and abs(centre[1] - 195) < 1, "design centre at %s, not the page's" % centre)
    page.close()


def case_play_resumes_after_tab_closed(browser, url, figures):
    page = browser.open_phone_page(url)
    game = Game(page)
    home_after_first_start(game)
    game.open_first_stage()
    game.wait_scene("GameScene")
    game.wait_no_visible("txt_GO.png")
    game.row_stroke(1, 0, 4)
    game.row_stroke(2, 0, 4)
    page.wait_for("JSON.parse(window.quiltopia.run('store'))._cwmbp === true", 10, "the play to be stored")
    marks = game.store()["_cwmcs"]
    game.wait_store_synced()
    page.close()

    page = browser.open_phone_page(url)
    game = Game(page)
    game.wait_started()
    game.wait_scene("HomeScene")
    kept = game.store()
    check(kept.get("_cwmbp") is True, "the play in progress was lost")
    check(kept.get("_cwmcs") == marks, "the play's marks changed")
    game.open_first_stage()
    game.wait_scene("StageScene", also="QuestionPopupBox")  # go on with the play left?
    game.tap(YES_BUTTON)
    game.wait_scene("GameScene")
    tree = json.loads(game.run("tree"))
    tags = set()

    def collect(node):
        tags.add(node.get("tag"))
        for child in node.get("children", []):
            collect(child)

    collect(tree)
    filled = [200 + row * 5 + column for row in (1, 2) for column in range(5)]
    check(all(tag in tags for tag in filled), "the resumed board lacks the marks of rows 1 and 2")
    page.close()


def take_shots(browser, url, folder, figures):
    os.makedirs(folder, exist_ok=True)
    for lang in ("en", "ko", "ja"):
        page = browser.open_phone_page(url + "?lang=" + lang)
        game = Game(page)
        game.wait_started()
        game.wait_scene("HomeScene")
        page.frames(30)
        page.screenshot(os.path.join(folder, "home-%s.png" % lang))
        if game.run("tree").count('"QuestionPopupBox"'):
            game.tap(NO_BUTTON)
        game.open_first_stage()
        game.page.wait_for("(() => { const t = window.quiltopia.run('tree');"
                           " return t.includes('\"GameScene\"') || t.includes('\"QuestionPopupBox\"'); })()", 30)
        if '"QuestionPopupBox"' in game.run("tree"):
            game.tap(NO_BUTTON)
        game.wait_scene("GameScene")
        game.wait_no_visible("txt_GO.png")
        game.row_stroke(1, 0, 4)
        page.frames(30)
        page.screenshot(os.path.join(folder, "play-%s.png" % lang))
        page.close()


def measure_play_20x20(browser, url, figures):
    """Frame figures of the 20 x 20 play screen with a row of marks: the game's own work per
    frame (input, update, drawing, handing the frame to WebGL) and the page's frame interval."""
    page = browser.open_phone_page(url)
    game = Game(page)
    home_after_first_start(game)
    game.tap(START_BUTTON)
    game.wait_scene("WorldScene")
    game.tap(BIG_WORLDS)
    page.frames(10)
    game.tap(FIRST_WORLD)
    game.wait_scene("StageScene")
    game.tap(FIRST_STAGE)
    page.frames(10)
    game.tap(FIRST_STAGE)
    game.wait_scene("GameScene")
    game.wait_no_visible("txt_GO.png")
    check('"Puzzle/20_size.png"' in game.run("tree"), "the big world's first stage is not 20 x 20")
    page.frames(150)  # the stats cover the last 120 frames: none of them the screen's opening
    figures["play frame, 20x20 (browser, game's work)"] = page.evaluate("window.quiltopia.frameStats()")
    figures["play frame, 20x20 (browser, frame interval ms)"] = page.evaluate(
        """new Promise(r => { const t = []; const f = now => { t.push(now);
           if (t.length < 121) requestAnimationFrame(f);
           else { const d = t.slice(1).map((v, i) => v - t[i]).sort((a, b) => a - b);
                  r({median: +d[60].toFixed(2), p90: +d[108].toFixed(2), max: +d[119].toFixed(2)}); } };
           requestAnimationFrame(f); })""")
    page.close()


def download_size(folder):
    total = gzipped = 0
    for name in sorted(os.listdir(folder)):
        data = open(os.path.join(folder, name), "rb").read()
        total += len(data)
        gzipped += len(gzip.compress(data, 9))
    return {"bytes": total, "gzip -9": gzipped}


def main():
    parser = argparse.ArgumentParser()
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--page", default=os.path.join(root, "build", "web"))
    parser.add_argument("--shots", help="save the page as a phone in three languages into this folder")
    parser.add_argument("--figures", action="store_true", help="also measure the 20 x 20 play screen")
    parser.add_argument("--chromium", default="chromium")
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.page, "index.html")):
        print("web: no page in %s (bash scripts/web builds it)" % args.page)
        return 1
    server = serve(args.page)
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    figures = {"download": download_size(args.page)}
    cases = [case_clear_survives_reload, case_play_resumes_after_tab_closed]
    passed = failed = 0
    for case in cases:
        browser = Browser(args.chromium)  # a fresh profile: a first start
        try:
            case(browser, url, figures)
            passed += 1
            print("web: PASS %s" % case.__name__)
        except (Failure, DevToolsError) as error:
            failed += 1
            print("web: FAIL %s: %s" % (case.__name__, error))
            traceback.print_exc()
        finally:
            browser.close()
    extras = [(args.figures, lambda b: measure_play_20x20(b, url, figures)),
              (args.shots, lambda b: take_shots(b, url, args.shots, figures))]
    for wanted, extra in extras:
        if not wanted:
            continue
        browser = Browser(args.chromium)
        try:
            extra(browser)
        finally:
            browser.close()
    for name, value in figures.items():
        print("web: %s: %s" % (name, value))
    server.shutdown()
    print("web: %d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
