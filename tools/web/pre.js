// The page's side of the game, run before main() (emcc --pre-js).
//
// The address's query picks the options: ?seed=N, ?maker-page=URL, and
// ?driver for a page driven through Module.driver(line) (game time runs only
// through the driver's commands, in exact frames, as in a headless run).
// The documents live on IDBFS at /documents: copied in from IndexedDB before
// main() starts, copied back after every write the game reports.

(function () {
  var query = new URLSearchParams(location.search);
  var args = ['--resources', '/resources', '--documents', '/documents'];
  if (query.has('seed')) args.push('--seed', query.get('seed'));
  if (query.has('maker-page')) args.push('--maker-page', query.get('maker-page'));
  Module['arguments'] = args;
  Module['driven'] = query.has('driver');
})();

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/documents');
  FS.mount(IDBFS, {}, '/documents');
  addRunDependency('documents');
  FS.syncfs(true, function (error) {
    if (error) console.error('The saved games could not be read: ' + error);
    removeRunDependency('documents');
  });
});

// One copy at a time (IDBFS refuses overlapping ones); a write during a copy
// asks for one more afterwards, so the last write always arrives.
(function () {
  var copying = false, again = false;
  Module['syncDocuments'] = function () {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('The game could not be kept in the browser: ' + error);
      copying = false;
      if (again) { again = false; Module['syncDocuments'](); }
    });
  };
  // True until every write so far is in IndexedDB (a test waits for it).
  Module['syncingDocuments'] = function () { return copying || again; };
})();

// The headless driver's commands: a command line in, its JSON answer out.
Module['driver'] = function (line) {
  return ccall('quillmarsh_driver', 'string', ['string'], [line]);
};

// When the first frame was drawn, in ms since the page's navigation began.
Module['postMainLoop'] = function () {
  if (Module['firstFrameMs'] === undefined) Module['firstFrameMs'] = performance.now();
};

// The game paints only what changed into the canvas, which WebGL clears after
// every frame unless its context is made to keep the drawing buffer; kept, a
// frame of the hunt costs its few changed rectangles instead of a copy of the
// whole picture (engine/backend/texture_presenter.h).
(function () {
  var canvas = Module['canvas'];
  if (!canvas) return;
  var getContext = canvas.getContext.bind(canvas);
  canvas.getContext = function (type, attributes) {
    if (type === 'webgl' || type === 'webgl2' || type === 'experimental-webgl')
      attributes = Object.assign({}, attributes, { preserveDrawingBuffer: true });
    return getContext(type, attributes);
  };
})();
