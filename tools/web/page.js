// The page as a phone or tablet holds it, run before main() (emcc --pre-js,
// after pre.js): fingers stay in the game, sound starts after any gesture the
// browser accepts, a hidden page or a portrait screen holds the game, the
// "Full screen" button stays off the picture, and a service worker keeps the
// game for offline play.

// ---- Touches stay in the game ----
// The canvas has touch-action: none (shell.html); these stop what CSS cannot:
// Safari's pinch gestures, a double tap's zoom, long-press menus and text
// selection, and pull-to-refresh or overscroll from a move anywhere on the page.
(function () {
  function stop(event) { event.preventDefault(); }
  var active = {passive: false};
  document.addEventListener('touchmove', stop, active);
  document.addEventListener('gesturestart', stop, active);
  document.addEventListener('dblclick', stop, active);
  document.addEventListener('selectstart', stop, active);
  document.addEventListener('contextmenu', function (event) {
    if (event.target === Module.canvas) event.preventDefault();
  }, active);
})();

// ---- Sound after a gesture ----
// SDL's audio context starts suspended; Emscripten asks it to resume once, on
// the first touchstart, mousedown or keydown. Some browsers refuse a touchstart
// as a gesture that may start sound, and the one try is then spent: so every
// gesture a browser does accept asks again while the context is not running.
Module['resumeAudio'] = function () {
  var context = Module['SDL2'] && Module['SDL2'].audioContext;
  if (context && context.state !== 'running' && !document.hidden) context.resume().catch(function () {});
};
['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
  document.addEventListener(type, Module['resumeAudio'], true);
});

// ---- The page's life ----
// A hidden page (another tab, the home screen, a locked phone) and a portrait
// screen asking to turn the device hold the game's clock; a hidden page also
// silences it and puts the saves in IndexedDB at once, since a page in the
// background may be closed without another word.
(function () {
  var portrait = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  var wasHeld = null;
  function update() {
    var hidden = document.visibilityState === 'hidden';
    var held = hidden || portrait.matches;
    if (Module['calledRun'] && held !== wasHeld) {
      Module['ccall']('quillmarsh_page_held', null, ['number'], [held ? 1 : 0]);
      wasHeld = held;
    }
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (context && hidden && context.state === 'running') context.suspend();
    else if (!hidden) Module['resumeAudio']();
    if (hidden && Module['syncDocuments']) Module['syncDocuments']();
  }
  document.addEventListener('visibilitychange', update);
  window.addEventListener('pagehide', function () {
    if (Module['syncDocuments']) Module['syncDocuments']();
  });
  if (portrait.addEventListener) portrait.addEventListener('change', update);
  Module['postRun'] = [].concat(Module['postRun'] || [], update);
})();

// ---- The portrait screen, in the browser's language ----
(function () {
  var texts = {
    en: 'Turn your device sideways to play.',
    es: 'Gira el dispositivo en horizontal para jugar.',
    ja: '端末を横向きにしてプレイしてください。',
  };
  var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
  var language = String(languages[0] || 'en').slice(0, 2).toLowerCase();
  if (!texts[language]) language = 'en';
  var turn = document.getElementById('turn-text');
  if (turn) {
    turn.textContent = texts[language];
    turn.lang = language;
  }
})();

// ---- Full screen ----
// Entering full screen, by the button or otherwise, locks landscape where the
// browser allows it (most phone browsers, and only in full screen).
document.addEventListener('fullscreenchange', function () {
  if (document.fullscreenElement && screen.orientation && screen.orientation.lock)
    screen.orientation.lock('landscape').catch(function () {});
});

// The button sits in a black bar beside or below the picture, never on it: on
// one line where the bar is wide enough, else as two short lines (a phone held
// sideways has 93 CSS pixels of bar each side); with no bar that holds it, it is
// hidden (F11 and the browser's own menu remain). The game letterboxes its
// 1724 x 1024 picture in the middle of the canvas.
Module['placeFullscreenButton'] = function () {
  var button = document.getElementById('fullscreen');
  if (!button) return;
  if (!document.documentElement.requestFullscreen) {
    button.style.display = 'none';  // the browser cannot (an iPhone): nothing to offer
    return;
  }
  var width = window.innerWidth, height = window.innerHeight, gap = 8;
  var scale = Math.min(width / 1724, height / 1024);
  var sideBar = (width - 1724 * scale) / 2, bottomBar = (height - 1024 * scale) / 2;
  button.style.visibility = 'hidden';
  var box, side, fits;
  [false, true].some(function (narrow) {
    button.style.whiteSpace = narrow ? 'normal' : 'nowrap';
    button.style.width = narrow ? 'min-content' : '';
    box = button.getBoundingClientRect();
    side = sideBar >= box.width + 2 * gap;
    fits = side || bottomBar >= box.height + 2 * gap;
    return fits;
  });
  button.style.right = (side ? (sideBar - box.width) / 2 : gap) + 'px';
  button.style.bottom = (side ? gap : (bottomBar - box.height) / 2) + 'px';
  button.style.visibility = fits ? 'visible' : 'hidden';
};
window.addEventListener('resize', Module['placeFullscreenButton']);
Module['placeFullscreenButton']();

// ---- Offline ----
// Registered once the game runs, so that the worker's first fill finds the
// page's own downloads in the browser's cache and only revalidates them.
// Browsers allow workers only on secure pages (HTTPS, or this machine).
Module['postRun'] = [].concat(Module['postRun'] || [], function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('service-worker.js', {updateViaCache: 'none'}).catch(function (error) {
    console.warn('The game cannot be kept for offline play: ' + error);
  });
});
