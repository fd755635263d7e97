// Saved data between the game's folder in memory and the page's storage: the reasons are in
// WebStorage.h. Run before the game's runtime; FS and IDBFS are the runtime's file system.
Module.snackboxSavedData = (function () {
  var MIRROR = 'snackbox-saved-data';  // the local-storage copy, one key written in one go
  var LOCK = 'snackbox-saved-data';    // held by the one tab that reads and writes
  var MAX_FILE = 512 * 1024;           // a settings file is a few hundred bytes
  var syncing = false;
  var again = false;

  // Names come back from storage the page does not control alone: only plain relative names
  // below the folder are written.
  function safeName(rel) {
    if (typeof rel !== 'string' || !/^[A-Za-z0-9._-]+(\/[A-Za-z0-9._-]+)*$/.test(rel)) return false;
    return rel.split('/').every(function (part) { return part !== '.' && part !== '..'; });
  }

  function filesBelow(folder) {
    var out = [];
    (function walk(dir, rel) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var full = dir + '/' + name;
        var r = rel ? rel + '/' + name : name;
        var st = FS.stat(full);
        if (FS.isDir(st.mode)) walk(full, r);
        else if (FS.isFile(st.mode)) out.push({ rel: r, full: full, stat: st });
      });
    })(folder, '');
    return out;
  }

  function toText(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i += 0x8000) {
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(s);
  }

  function fromText(text) {
    var s = atob(text);
    var bytes = new Uint8Array(s.length);
    for (var i = 0; i < s.length; i++) bytes[i] = s.charCodeAt(i);
    return bytes;
  }

  // The copy wins over IndexedDB's unless IndexedDB holds a later version of the file.
  function restoreCopy(folder) {
    var stored = null;
    try { stored = JSON.parse(localStorage.getItem(MIRROR) || 'null'); } catch (e) { stored = null; }
    if (!stored || typeof stored.files !== 'object' || stored.files === null) return;
    Object.keys(stored.files).forEach(function (rel) {
      var f = stored.files[rel];
      if (!safeName(rel) || !f || typeof f.data !== 'string' || typeof f.mtime !== 'number') return;
      var full = folder + '/' + rel;
      try {
        var found = FS.analyzePath(full);
        if (found.exists && FS.stat(full).mtime.getTime() > f.mtime) return;
        var dir = full.substring(0, full.lastIndexOf('/'));
        FS.mkdirTree(dir);
        FS.writeFile(full, fromText(f.data));
        FS.utime(full, f.mtime, f.mtime);
      } catch (e) {
        console.warn('snackbox: a stored file could not be restored', rel, e);
      }
    });
  }

  function writeCopy(folder) {
    var files = {};
    filesBelow(folder).forEach(function (f) {
      if (f.stat.size <= MAX_FILE) {
        files[f.rel] = { mtime: f.stat.mtime.getTime(), data: toText(FS.readFile(f.full)) };
      }
    });
    try {
      localStorage.setItem(MIRROR, JSON.stringify({ files: files }));
    } catch (e) {
      console.warn('snackbox: saved data could not be copied to local storage', e);
    }
  }

  function syncToDatabase() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('snackbox: saved data could not be stored', err);
      if (again) { again = false; syncToDatabase(); }
    });
  }

  function load(folder, ready) {
    function begin() {
      try { FS.mkdir(folder); } catch (e) { /* already there */ }
      FS.mount(IDBFS, {}, folder);
      FS.syncfs(true, function (err) {
        if (err) console.warn('snackbox: saved data could not be read, starting afresh', err);
        restoreCopy(folder);
        ready();
        // Changes reach storage within a quarter of a second, frames or no frames.
        setInterval(function () { Module._snackbox_persist_saved_data(); }, 250);
      });
    }
    var held = function () { return new Promise(function () {}); };  // until the page goes
    if (!navigator.locks) { begin(); return; }
    navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
      if (lock) { begin(); return held(); }
      if (Module.snackboxOpenElsewhere) Module.snackboxOpenElsewhere(true);
      return navigator.locks.request(LOCK, function () {
        if (Module.snackboxOpenElsewhere) Module.snackboxOpenElsewhere(false);
        begin();
        return held();
      });
    });
  }

  return {
    load: load,
    write: function (folder) { writeCopy(folder); syncToDatabase(); },
  };
})();
