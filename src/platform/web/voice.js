// The game's side of the voice worker (snackbox-voice.js, built from src/platform/web/voice/):
// SpeechVoice asks for a line with say(); the samples come back into the game's memory and the
// game hears of them through snackbox_voice_made. Run before the game's runtime.
Module.snackboxVoice = (function () {
  var worker = null;
  function made(e) {
    var d = e.data;
    if (!d || typeof d.line !== 'string' || !(d.samples instanceof Int16Array)) return;
    var at = Module.ccall('snackbox_voice_buffer', 'number', ['number'], [d.samples.length]) >> 1;
    HEAP16.set(d.samples, at);
    Module.ccall('snackbox_voice_made', null, ['string', 'number'], [d.line, d.rate | 0]);
  }
  return {
    start: function () {
      if (worker) return true;
      if (typeof Worker !== 'function') return false;
      try {
        worker = new Worker('snackbox-voice.js');
      } catch (e) {
        console.warn('snackbox: no voice worker', e);
        return false;
      }
      worker.onmessage = made;
      worker.onerror = function (e) { console.warn('snackbox: the voice worker failed', e.message); };
      return true;
    },
    say: function (line) { if (worker) worker.postMessage(line); },
  };
})();
