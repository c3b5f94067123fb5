// The page's side of the game, run before main() (emcc --pre-js).
//
// The address's query picks the options: ?seed=N, ?maker-page=URL, and
// ?driver for a page driven through Module.driver(line) (game time runs only
// through the driver's commands, in exact frames, as in a headless run).
// Anyone can send a player a link to the game, so each option is checked here
// and a bad value is refused with a line on the console, never passed on: a
// seed is a whole number from 0 to 4294967295, the maker's page an absolute
// http or https address (the game checks it again, see src/app/web_address.h),
// ?driver takes no value, and no option may be given twice.
// The documents live on IDBFS at /documents: copied in from IndexedDB before
// main() starts, copied back after every write the game reports.

(function () {
  var query = new URLSearchParams(location.search);
  var args = ['--resources', '/resources', '--documents', '/documents'];
  // The option's one value, or null (after a line on the console) when it is
  // given twice or `valid` says why its value is refused.
  function option(name, valid) {
    var values = query.getAll(name);
    var why = values.length > 1 ? 'given ' + values.length + ' times' : valid(values[0]);
    if (!why) return values[0];
    console.warn('Refused the address option ' + name + '=' + JSON.stringify(values.join(',')) + ': ' + why);
    return null;
  }
  function webPage(text) {
    if (!/^https?:\/\//i.test(text)) return null;
    try {
      var url = new URL(text);
      return (url.protocol === 'http:' || url.protocol === 'https:') && url.hostname ? url.href : null;
    } catch (e) {
      return null;
    }
  }
  if (query.has('seed')) {
    var seed = option('seed', function (v) {
      return /^[0-9]{1,10}$/.test(v) && Number(v) <= 4294967295 ? '' : 'not a whole number from 0 to 4294967295';
    });
    if (seed !== null) args.push('--seed', seed);
  }
  if (query.has('maker-page')) {
    var page = option('maker-page', function (v) {
      return webPage(v) ? '' : 'not an absolute http or https address';
    });
    if (page !== null) args.push('--maker-page', webPage(page));
  }
  Module['arguments'] = args;
  Module['driven'] = query.has('driver') && option('driver', function (v) {
    return v === '' ? '' : 'takes no value';
  }) !== null;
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
