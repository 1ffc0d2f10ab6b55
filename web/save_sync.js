// Writes the save folder back to IndexedDB a moment after each change, and when the page is hidden
// or closed. One sync at a time; a failure (storage blocked or full) is told once on screen and the
// game goes on.
Module.ironhaulWatchSave = function () {
  var syncing = false, pending = false, failed = false;
  function sync() {
    if (syncing) { pending = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error && !failed) {
        failed = true;
        var text = 'Progress cannot be saved in this browser (' + (error.message || error) + ')';
        Module.ccall('IronhaulSaveFailed', null, ['string'], [text]);
      } else if (!error && failed) {
        failed = false;
        console.log('ironhaul: progress is saved again');
      }
      if (pending) { pending = false; sync(); }
    });
  }
  var lastStamp = '';
  function stamp() {
    var text = '';
    try {
      var walk = function (dir) {
        FS.readdir(dir).forEach(function (name) {
          if (name === '.' || name === '..') return;
          var path = dir + '/' + name, st = FS.stat(path);
          if (FS.isDir(st.mode)) walk(path); else text += path + ':' + st.mtime.getTime() + ':' + st.size + ';';
        });
      };
      walk('/libsdl');
    } catch (e) {}
    return text;
  }
  setInterval(function () {
    var now = stamp();
    if (now !== lastStamp) { lastStamp = now; sync(); }
  }, 250);
  document.addEventListener('visibilitychange', function () { if (document.hidden) sync(); });
  window.addEventListener('pagehide', sync);
  Module.ironhaulSyncNow = sync;
  Module.ironhaulSaveFiles = stamp;
};
