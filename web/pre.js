// The page's side of the web build: the game's arguments, its saves in the
// browser's storage (IndexedDB), the pictures decoded by the browser, and what
// the browser tells a game that a phone would: back, the first touch, frames.
(function () {
  var SAVES = '/data';
  var status = Module.statusElement;

  function say(text) { if (status) status.textContent = text; }

  // The device language as the game's --lang wants it ("fr_FR").
  function language() {
    var lang = (navigator.language || 'en').replace('-', '_');
    return /^[A-Za-z]{2,3}(_[A-Za-z0-9]{2,4})?$/.test(lang) ? lang : 'en';
  }

  Module.arguments = ['--assets', '/assets', '--data-dir', SAVES, '--lang', language(),
                      '--window-size', innerWidth + 'x' + innerHeight];

  Module.setStatus = function (text) {
    if (text) say(text.replace(/\(.*\)/, '').trim() || 'Zorvane');
  };

  // --- saves ---------------------------------------------------------------
  // The data folder lives in memory and is copied to IndexedDB whenever a
  // file in it is written, renamed or removed: every preference write is one
  // SQLite commit, and the level order is replaced by a rename.
  var saves = { syncing: false, again: false, writes: 0, synced: 0, failed: 0 };

  function underSaves(path) { return typeof path === 'string' && path.indexOf(SAVES + '/') === 0; }

  function sync() {
    if (saves.syncing) { saves.again = true; return; }
    saves.syncing = true;
    var writes = saves.writes;
    FS.syncfs(false, function (err) {
      saves.syncing = false;
      if (err) { saves.failed++; console.warn('zorvane: saves not stored in the browser', err); }
      else saves.synced = writes;
      if (saves.again) { saves.again = false; sync(); }
    });
  }

  function changed() {
    saves.writes++;
    if (!saves.scheduled) {
      saves.scheduled = true;
      // After the write returns, so that a commit's several writes go together.
      setTimeout(function () { saves.scheduled = false; sync(); }, 0);
    }
  }

  function watchWrites() {
    var write = FS.write, rename = FS.rename, unlink = FS.unlink, ftruncate = FS.ftruncate;
    FS.write = function (stream) {
      var n = write.apply(FS, arguments);
      if (stream && underSaves(stream.path)) changed();
      return n;
    };
    FS.rename = function (from, to) {
      rename.apply(FS, arguments);
      if (underSaves(from) || underSaves(to)) changed();
    };
    FS.unlink = function (path) {
      unlink.apply(FS, arguments);
      if (underSaves(path)) changed();
    };
    FS.ftruncate = function (fd) {
      ftruncate.apply(FS, arguments);
      var stream = FS.getStream(fd);
      if (stream && underSaves(stream.path)) changed();
    };
  }

  // When the runtime is up and main() about to run, for the start-up figures.
  Module.onRuntimeInitialized = function () { page.runtimeAt = performance.now(); };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // Asks the browser not to clear the saves when it runs short of space; an
    // installed app is granted it.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    addRunDependency('zorvane-saves');
    FS.syncfs(true, function (err) {
      // Storage refused (a private window, a full disk): the game starts from
      // its defaults, as with a missing file.
      if (err) console.warn('zorvane: no saves from the browser', err);
      watchWrites();
      removeRunDependency('zorvane-saves');
    });
  });

  // --- the page around the game -------------------------------------------
  var page = Module.zvPage = {
    backPresses: 0,
    runtimeAt: 0,
    scene: '',
    shownAt: {},
    frameTimes: [],
    redraw: false,
    saves: saves,
    takeBackPresses: function () { var n = this.backPresses; this.backPresses = 0; return n; },
    shown: function (scene) {
      if (!this.scene && status) status.style.display = 'none';
      this.scene = scene;
      if (!(scene in this.shownAt)) this.shownAt[scene] = performance.now();
      console.log('zorvane: showing ' + scene);
    },
    frameTook: function (ms) {
      this.frameTimes.push(ms);
      if (this.frameTimes.length > 600) this.frameTimes.shift();
    },
    wantsRedraw: function () { return this.redraw; },
    saveNow: function () { sync(); },
    closed: function () {
      sync();
      if (!status) return;
      status.style.display = 'block';
      status.className = 'closed';
      status.textContent = 'Zorvane has closed. Tap to play again.';
      status.onclick = function () { location.reload(); };
    },
  };

  // The Android back gesture and the browser's back button walk the history:
  // one entry of our own is kept on top, and leaving it is the back key.
  history.pushState({ zorvane: true }, '');
  addEventListener('popstate', function () {
    page.backPresses++;
    history.pushState({ zorvane: true }, '');
  });

  // Browsers start sound only from a player's gesture, and iOS asks for the
  // motion sensors on one.
  var askedForMotion = false;
  function gesture() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
    if (!askedForMotion && typeof DeviceMotionEvent !== 'undefined' &&
        typeof DeviceMotionEvent.requestPermission === 'function') {
      askedForMotion = true;
      DeviceMotionEvent.requestPermission().catch(function () {});
    }
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
    addEventListener(type, gesture, { capture: true });
  });
  addEventListener('pagehide', function () { sync(); });
})();
