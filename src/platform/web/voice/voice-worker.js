// The voice worker's side of the conversation: a line comes in as text, its samples go back
// (16-bit mono, moved rather than copied) with their rate. Lines asked for before the voice has
// loaded wait for it.
var snackboxWaiting = [];
var snackboxLoaded = false;

function snackboxSay(line) {
  var n = 0;
  try { n = Module.ccall('snackbox_voice_say', 'number', ['string'], [String(line)]); } catch (e) { n = 0; }
  var samples = new Int16Array(n);
  if (n > 0) {
    var at = Module.ccall('snackbox_voice_samples', 'number', [], []) >> 1;
    samples.set(HEAP16.subarray(at, at + n));
  }
  var rate = n > 0 ? Module.ccall('snackbox_voice_rate', 'number', [], []) : 0;
  postMessage({ line: line, rate: rate, samples: samples }, [samples.buffer]);
}

Module['onRuntimeInitialized'] = function () {
  snackboxLoaded = true;
  snackboxWaiting.splice(0).forEach(snackboxSay);
};

self.onmessage = function (e) {
  if (typeof e.data !== 'string') return;
  if (snackboxLoaded) snackboxSay(e.data); else snackboxWaiting.push(e.data);
};
