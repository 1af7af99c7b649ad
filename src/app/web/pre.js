// The page's side of the game, run before the program starts: the store's folder comes from
// IndexedDB, the game's arguments from the page's address, and the page's back, visibility and
// first-touch events go to the game. window.quiltopia is what the page's tests call.
(function () {
  var STORE_DIR = "/data";
  var params = new URLSearchParams(window.location.search);
  var ratio = window.devicePixelRatio || 1;
  var frame = Math.round(window.innerWidth * ratio) + "x" + Math.round(window.innerHeight * ratio);
  Module.arguments = ["--data-dir", STORE_DIR, "--assets", "/assets", "--frame", frame];
  // Another value is ignored (the browser's language is used), as the game would refuse it.
  var lang = params.get("lang");
  if (["en", "ko", "ja"].indexOf(lang) >= 0) Module.arguments.push("--lang", lang);

  // The store's folder is read from IndexedDB before main runs.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(STORE_DIR);
    FS.mount(IDBFS, {}, STORE_DIR);
    addRunDependency("quiltopia-store");
    FS.syncfs(true, function (error) {
      if (error) console.warn("quiltopia: the saved store could not be read: " + error);
      removeRunDependency("quiltopia-store");
    });
  });

  var started = false;
  Module.quiltopiaStarted = function () {
    started = true;
    window.quiltopia.startedAt = performance.now();
    var loading = document.getElementById("loading");
    if (loading) loading.remove();
  };

  // Browsers let sound start only after a touch, click or key: the game's audio context is
  // resumed at each of them until it runs.
  function resumeAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== "running") sdl.audioContext.resume();
  }
  ["touchend", "mousedown", "keydown"].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });

  // The browser's back is the game's back key: the page keeps one history entry of its own
  // above the address it was opened at, and puts it back each time back takes it.
  history.pushState({ quiltopia: true }, "");
  window.addEventListener("popstate", function () {
    history.pushState({ quiltopia: true }, "");
    if (started) Module._quiltopia_back();
  });

  // Hidden (another tab, the phone's home screen) or closing: save and copy to IndexedDB now.
  function hidden() {
    if (Module.calledRun) Module._quiltopia_page_hidden();
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") hidden();
  });
  window.addEventListener("pagehide", hidden);

  window.quiltopia = {
    startedAt: null,
    // One line of the headless script language (tree, store, opened, shot, wait, tap...).
    run: function (line) {
      return Module.ccall("quiltopia_run_line", "string", ["string"], [String(line)]);
    },
    // A design point (y up) as page (CSS) pixels [x, y].
    toPage: function (x, y) {
      return JSON.parse(Module.ccall("quiltopia_to_page", "string", ["number", "number"], [x, y]));
    },
    frameStats: function () {
      return JSON.parse(Module.ccall("quiltopia_frame_stats", "string", [], []));
    },
    // True when everything the store wrote has been copied to IndexedDB.
    storeSynced: function () {
      return Module._quiltopia_store_synced() === 1;
    },
    started: function () {
      return started;
    },
  };
})();
