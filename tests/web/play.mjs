// Plays the browser build in Debian's Chromium, headless, as a child on a tablet would: the page
// loads, the splash gives way to the menu (its icons placed as on the desktop's screenshot of the
// same scene), back asks to leave and the exit dialog's tick keeps the game, play reaches the
// gameplay scene, the first lunch box is packed with a finger (touch events); a second tab waits
// while the first is open, the first is closed right after the win and the second starts with the
// win kept; a hidden page pauses and falls silent, the browser's back pauses a level, the machine
// level's number question and code card show their digits; a missing file and a page opened from
// disk say what is wrong; offline, French chosen in the parents' corner is heard on the next
// story card and code card; the whole download stays within 15 MB. Screenshots go to the folder
// given by --shots; times to the menu (cold, from a waiting tab, warm and offline) are printed.
//
//   node tests/web/play.mjs [--web build/web] [--shots build/web-shots] [--chromium /usr/bin/chromium]
//                           [--desktop-menu desktop-menu.png]
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import zlib from 'node:zlib';
import os from 'node:os';
import path from 'node:path';
import { differenceIn, drawnIn } from './pixels.mjs';
import { serve } from './serve.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const webDir = arg('--web', 'build/web');
const shots = arg('--shots', 'build/web-shots');
const browserPath = arg('--chromium', '/usr/bin/chromium');
const desktopMenu = arg('--desktop-menu', null);
fs.mkdirSync(shots, { recursive: true });

const server = await serve(webDir);

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'snackbox-browser-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: browserPath,
  headless: true,
  viewport: { width: 540, height: 960 },
  hasTouch: true,
  isMobile: false,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
    '--autoplay-policy=no-user-gesture-required'],
});
// What the page sends to its speakers: the loudest sample of every twentieth of a second.
await context.addInitScript(() => {
  window.snackboxLoudness = [];
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode && !this.snackboxMetered) {
      this.snackboxMetered = true;
      const meter = this.context.createAnalyser();
      const mute = this.context.createGain();
      mute.gain.value = 0;
      meter.fftSize = 2048;
      connect.call(this, meter);
      connect.call(meter, mute);
      connect.call(mute, target);
      const samples = new Float32Array(meter.fftSize);
      setInterval(() => {
        meter.getFloatTimeDomainData(samples);
        let peak = 0;
        for (const v of samples) peak = Math.max(peak, Math.abs(v));
        window.snackboxLoudness.push(peak);
      }, 50);
    }
    return connect.call(this, target, ...rest);
  };
});
const problems = [];
let page, touch;
// The page every helper below talks to; every game page is watched for errors and for art the
// game could not draw.
async function usePage(p) {
  page = p;
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push('console: ' + m.text());
    if (/neither an emoji nor a shape/.test(m.text())) problems.push('art: ' + m.text());
  });
  touch = await context.newCDPSession(page);
}
const opener = context.pages()[0] || (await context.newPage());

let failed = 0;
function check(ok, what) {
  console.log(JSON.stringify({ check: what, ok }));
  if (!ok) failed++;
  return ok;
}

async function ask(fn, ...args) {
  return page.evaluate(([fn, args]) => {
    if (typeof Module === 'undefined' || !Module.calledRun) return null;
    const types = args.map((a) => (typeof a === 'number' ? 'number' : 'string'));
    return JSON.parse(Module.ccall(fn, 'string', types, args));
  }, [fn, args]);
}
const probe = (p = '') => ask('snackbox_probe', p);
const setting = (key) => ask('snackbox_setting', key);

async function waitFor(what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    let value = null;
    try { value = await test(); } catch (e) { value = null; }
    if (value) return check(true, what);
    if (Date.now() > end) return check(false, what);
    await page.waitForTimeout(100);
  }
}

// Design units (1080 x 1920, y up) to page pixels, through the same letterbox as the game's.
async function toPage([x, y]) {
  const { w, h } = await page.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  const scale = Math.min(w / 1080, h / 1920);
  return { x: (w - 1080 * scale) / 2 + x * scale, y: (h - 1920 * scale) / 2 + (1920 - y) * scale };
}

async function fingers(type, points) {
  await touch.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i, radiusX: 8, radiusY: 8 })),
  });
}

async function tap(objectPath) {
  const o = await probe(objectPath);
  if (!check(o && o.found && o.shown, `${objectPath} is on the screen to be tapped`)) return;
  const p = await toPage(o.screen);
  await fingers('touchStart', [p]);
  await page.waitForTimeout(60);
  await fingers('touchEnd', []);
  await page.waitForTimeout(120);
}

async function drag(objectPath, worldX, worldY) {
  const o = await probe(objectPath);
  if (!check(o && o.found && o.shown, `${objectPath} is there to be dragged`)) return;
  const from = await toPage(o.screen);
  const to = await toPage(await ask('snackbox_world_to_screen', worldX, worldY));
  await fingers('touchStart', [from]);
  for (let i = 1; i <= 20; i++) {
    const t = i / 20;
    await fingers('touchMove', [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }]);
    await page.waitForTimeout(25);
  }
  await fingers('touchEnd', []);
  await page.waitForTimeout(150);
}

const shown = async (p) => { const o = await probe(p); return o && o.found && o.shown; };
const hidden = async (p) => { const o = await probe(p); return o && o.found && !o.shown; };
const toPlace = async (what) =>
  (await ask('snackbox_field', '@LevelHandler', 'LevelHandler', what))?.value;
const scene = async (name) => { const o = await probe(); return o && o.scene === name; };

const visible = async (selector) => page.evaluate((sel) => {
  const e = document.querySelector(sel);
  return e && getComputedStyle(e).display !== 'none' ? e.textContent : null;
}, selector);
const audioState = () => page.evaluate(() =>
  (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : null));
// The page hidden or shown again, as switching tabs or apps does.
const setHidden = (hidden) => page.evaluate((hidden) => {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);
const framesRun = async () => (await ask('snackbox_frame_times'))?.frames ?? 0;
// Until the play button has popped in far enough to take a press.
const menuReady = async () => {
  const play = (await scene('02MainMenu')) && (await probe('Canvas/PlayButton'));
  return play && play.shown && play.scale > 0.95;
};
const timings = {};

// The whole download, as stored and as a compressing server sends it.
{
  const files = fs.readdirSync(webDir).filter((f) => fs.statSync(path.join(webDir, f)).isFile());
  let bytes = 0, compressed = 0;
  for (const f of files) {
    const body = fs.readFileSync(path.join(webDir, f));
    bytes += body.length;
    compressed += zlib.gzipSync(body, { level: 6 }).length;
  }
  console.log(JSON.stringify({ downloadBytes: bytes, compressedBytes: compressed }));
  check(bytes <= 15 * 1024 * 1024, 'the whole page is within 15 MB');
}

// A tab of its own, opened on the game: no page before it in the tab's history, so the exit
// dialog's tick has nowhere to go back to.
const started = Date.now();
const [own] = await Promise.all([context.waitForEvent('page'),
  opener.evaluate((url) => { window.open(url, '_blank', 'noopener'); }, server.url)]);
await usePage(own);
await opener.close();
await waitFor('the page loads and the splash shows', () => scene('01Splash'), 60);
timings.coldToSplashSeconds = (Date.now() - started) / 1000;
await page.screenshot({ path: path.join(shots, '1-splash.png') });
await waitFor('the splash gives way to the menu', menuReady, 15);
timings.coldToMenuSeconds = (Date.now() - started) / 1000;
await page.waitForTimeout(800);
await page.screenshot({ path: path.join(shots, '2-menu.png') });

const privacy = 'Canvas/Dialogs/PrivacyDialog/PrivacyPanel';
await waitFor('a first visit asks about privacy', () => shown(privacy), 5);
await tap(privacy + '/AcceptButton');
await waitFor('the answer is kept', async () => (await setting('Privacy'))?.value === 1, 5);
await waitFor('the privacy card goes', () => hidden(privacy), 5);

// The menu's icons (written with the emoji presentation selector) where the desktop draws them.
if (desktopMenu) {
  await page.waitForTimeout(2500);
  const web = await page.screenshot({ path: path.join(shots, '2-menu-icons.png') });
  const desk = fs.readFileSync(desktopMenu);
  for (const [icon, side] of [['Canvas/PlayButton/Icon', 250], ['Canvas/LevelsButton/Icon', 155],
    ['Canvas/BottomBar/SettingsButton/Icon', 111], ['Canvas/BottomBar/PrivacyButton/Icon', 111]]) {
    const o = await probe(icon);
    const [x, y] = o.screen;
    const a = await drawnIn(page, web, x, y, side * 0.52);
    const b = await drawnIn(page, desk, x, y, side * 0.52);
    const apart = await differenceIn(page, web, desk, x, y, side * 0.52);
    console.log(JSON.stringify({ icon, browser: a, desktop: b, apart }));
    const near = (u, v, tol) => u !== null && v !== null && Math.abs(u - v) <= tol;
    // The outline where it stands out from the button, and every pixel alike on the whole.
    check(near(a.cx, b.cx, 10) && near(a.cy, b.cy, 10) && apart < 12 &&
      (a.fill < 0.1 || (near(a.w, b.w, side * 0.12) && near(a.h, b.h, side * 0.12))),
      `${icon} has the desktop's size and place`);
  }
}

// Back in the menu asks before leaving; the tick keeps the game at its menu (nothing to quit to).
const exitPanel = 'Canvas/Dialogs/ExitDialog/ExitPanel';
await page.goBack();
await waitFor("the browser's back in the menu asks before leaving", () => shown(exitPanel), 5);
await page.waitForTimeout(900);
await tap(exitPanel + '/YesButton');
await waitFor('the exit dialog goes', () => hidden(exitPanel), 5);
const framesAtExit = await framesRun();
await waitFor("the exit's tick leaves the game running at its menu", async () =>
  (await framesRun()) > framesAtExit + 10 && (await menuReady()) && page.url().startsWith(server.url), 5);

await tap('Canvas/PlayButton');
await waitFor('play reaches the gameplay scene', () => scene('04Gameplay'), 30);
await waitFor('the story card opens the level', () => shown('PopUpCanvas/Story'), 10);
await page.waitForTimeout(600);
await page.screenshot({ path: path.join(shots, '3-story.png') });
await tap('PopUpCanvas/Story/Panel/Go');
await waitFor('go starts the level', () => hidden('PopUpCanvas/Story'), 5);

// The first lunch box, as the desktop's scripted run packs it.
const L = 'Levels/Level0';
const trays = L + '/Trays';
await waitFor('the first level is shown', () => shown(L), 5);
await waitFor('three donuts wait to be placed', async () => (await toPlace('DonutsToPlace')) === 3, 3);
await drag(trays + '/DonutTray/Donut1', -2.1, 3.6);
await waitFor('a dragged donut is placed in the box', async () => (await toPlace('DonutsToPlace')) === 2, 3);
await waitFor('the pointing hand goes once a piece is placed', () => hidden(L + '/Hand'), 3);
await page.screenshot({ path: path.join(shots, '4-gameplay.png') });
await drag(trays + '/DonutTray/Donut2', 0, 3.6);
await drag(trays + '/DonutTray/Donut3', 2.1, 3.6);
await page.waitForTimeout(3000);
for (const [i, x] of [[1, -2.1], [2, 0], [3, 2.1]]) {
  await waitFor(`strawberry ${i} is on its tray`, () => shown(`${trays}/StrawberryTray/Strawberry${i}`), 5);
  await drag(`${trays}/StrawberryTray/Strawberry${i}`, x, 0.8);
}
await waitFor('the lid slot shows on the full box', () => shown(L + '/LidSlot'), 6);
await page.waitForTimeout(800);
await drag(trays + '/LidTray', 0, 2.2);
await waitFor('the stickers come once the lid is on', () => shown(L + '/LevelCanvas/StickerPanel'), 5);
await page.waitForTimeout(900);
await tap(L + '/LevelCanvas/StickerPanel/Choice2');
await waitFor('the tick shows after a sticker', () => shown(L + '/LevelCanvas/TickButton'), 5);
await page.waitForTimeout(1100);

// A second tab of the game waits while this one plays: one tab writes the saved data.
const first = page;
const second = await context.newPage();
await second.goto(server.url);
const waiting = async () => second.evaluate(() => {
  const e = document.getElementById('elsewhere');
  return getComputedStyle(e).display !== 'none' && !(typeof Module !== 'undefined' && Module.calledRun &&
    JSON.parse(Module.ccall('snackbox_probe', 'string', ['string'], [''])).scene);
});
await waitFor('a second tab says the game is open elsewhere and does not start', waiting, 30);
await second.screenshot({ path: path.join(shots, '5-second-tab.png') });

// The win, and the tab closed at once.
await tap(L + '/LevelCanvas/TickButton');
await waitFor('the next level is stored', async () => (await setting('Level_Number'))?.value === 2, 8);
await first.close({ runBeforeUnload: true });
await usePage(second);
const secondStarted = Date.now();
await waitFor('the waiting tab starts once the first is closed', menuReady, 60);
timings.secondTabToMenuSeconds = (Date.now() - secondStarted) / 1000;
await waitFor('the win made just before the close was kept', async () => (await setting('Level_Number'))?.value === 2, 3);
await waitFor('the privacy answer was kept', async () => !(await shown(privacy)), 3);

// The music off, so that what is heard next is the voice.
await page.waitForTimeout(1000);
await tap('Canvas/BottomBar/SettingsButton');
await page.waitForTimeout(1500);
await tap('@SoundsManager.Settings/Card/Music');
await waitFor('the music switch is kept', async () => (await setting('Music'))?.value === 0, 3);
await tap('@SoundsManager.Settings/Card/Ok');
await waitFor('the settings close', async () => !(await shown('@SoundsManager.Settings')), 5);

await tap('Canvas/PlayButton');
await waitFor('play opens the stored level', async () => (await scene('04Gameplay')) && shown('Levels/Level1'), 30);
await waitFor('its story card shows', () => shown('PopUpCanvas/Story'), 10);
// The card reads its line aloud: the speakers carry it for a good while, more than a click.
const heardFrom = await page.evaluate(() => window.snackboxLoudness.length);
const loudFor = async () => page.evaluate((from) =>
  window.snackboxLoudness.slice(from).filter((peak) => peak > 0.02).length * 0.05, heardFrom);
await waitFor('the story card is read aloud', async () => (await loudFor()) >= 0.8, 10);
console.log(JSON.stringify({ voiceHeardSeconds: await loudFor(), worstFrameMs: (await ask('snackbox_frame_times')).worstMs }));
await page.screenshot({ path: path.join(shots, '6-after-close.png') });
await tap('PopUpCanvas/Story/Panel/Go');
await waitFor('go starts the machine level', () => hidden('PopUpCanvas/Story'), 5);
await page.waitForTimeout(500);

// Another tab or app in front: the level pauses and the sound stops; back in view the sound
// comes back and the pause dialog waits.
const pauseDialog = 'PopUpCanvas/Dialogs/PauseDialog';
const resume = pauseDialog + '/Panel/Buttons/Resume';
const status = async () => (await ask('snackbox_field', '@gameManager', 'gameManager', 'gameStatus'))?.value;
await waitFor('the sound is on while the level plays', async () => (await audioState()) === 'running', 5);
await setHidden(true);
await waitFor('a hidden page pauses the level', async () => (await status()) === 'Pause', 3);
await waitFor('a hidden page silences the sound', async () => (await audioState()) === 'suspended', 3);
await setHidden(false);
await waitFor('back in view the sound comes back', async () => (await audioState()) === 'running', 5);
await waitFor('back in view the pause dialog shows', () => shown(pauseDialog), 3);
await page.waitForTimeout(900);
await page.screenshot({ path: path.join(shots, '7-paused-on-return.png') });
await tap(resume);
await waitFor('resume carries on', async () => (await status()) === 'GamePlaying', 5);

// The browser's back (a phone's back gesture) is the game's back key: the level pauses, the
// page stays.
await page.goBack();
await waitFor("the browser's back pauses the level", async () => (await status()) === 'Pause' && shown(pauseDialog), 5);
check(page.url().startsWith(server.url), "the browser's back stays on the game's page");
await page.waitForTimeout(900);
await tap(resume);
await waitFor('resume carries on again', async () => (await status()) === 'GamePlaying', 5);

// The machine's number question and its code card draw their digits (keycap emoji): each
// fills most of its square, where a missing one would be a pale circle.
const M = 'Levels/Level1';
await tap(M + '/Machine/LockedKeypad');
await page.waitForTimeout(1200);
await tap(M + '/LevelCanvas/LockedPopupCanvas/Popup/Card/OK');
await waitFor('the number question shows', () => shown(M + '/LevelCanvas/MathQuestion'), 5);
await page.waitForTimeout(1200);
const keycapDrawn = async (png, objectPath, side, what) => {
  const o = await probe(objectPath);
  const d = await drawnIn(page, png, o.screen[0], o.screen[1], side / 2);
  console.log(JSON.stringify({ digit: objectPath, drawn: d }));
  check(d.fill > 0.5 && d.w > side * 0.75 && d.h > side * 0.75, what);
};
let shot = await page.screenshot({ path: path.join(shots, '8-number-question.png') });
for (const option of ['Option2', 'Option3', 'Option4'])
  await keycapDrawn(shot, `${M}/LevelCanvas/MathQuestion/${option}/Picture`, 210, `the answer ${option} shows its digit`);
await tap(M + '/LevelCanvas/MathQuestion/Option3');
const card = M + '/LevelCanvas/MathQuestion/CodePopup/Card';
await waitFor('the right answer shows the code card', () => shown(card), 5);
await page.waitForTimeout(2500);
shot = await page.screenshot({ path: path.join(shots, '9-code-card.png') });
for (let i = 0; i < 4; i++)
  await keycapDrawn(shot, `${card}/CodeBox/Digit${i}`, 180, `the code card shows digit ${i + 1}`);

// A reload comes back from the offline copy, with no network at all, and plays.
await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
await context.setOffline(true);
const reloaded = Date.now();
await page.reload();
await waitFor('offline, a reload brings the menu back', menuReady, 60);
timings.warmToMenuSeconds = (Date.now() - reloaded) / 1000;
await tap('Canvas/PlayButton');
await waitFor('offline, play opens the stored level', async () => (await scene('04Gameplay')) && shown('Levels/Level1'), 30);

// Still offline, a grown-up picks French in the parents' corner: the level's story card and its
// code card (the code's digits said from their own clips) are then heard in French.
const french = JSON.parse(fs.readFileSync(new URL('../../assets/lang/fr.json', import.meta.url))).lines;
await page.reload();
await waitFor('offline, the menu is back for the corner', menuReady, 60);
await tap('Canvas/ParentsButton');
await waitFor('the grown-ups\' gate asks its sum', () => shown('ParentalGate/Card'), 5);
const gateSum = (await ask('snackbox_field', '@ParentalGatePanel', 'ParentalGatePanel', 'first')).value +
  (await ask('snackbox_field', '@ParentalGatePanel', 'ParentalGatePanel', 'second')).value;
for (const digit of String(gateSum)) await tap('ParentalGate/Card/Key' + digit);
await tap('ParentalGate/Card/OK');
await waitFor('the sum opens the corner', () => scene('08ParentsCorner'), 10);
await page.waitForTimeout(800);
await tap('Canvas/Pages/MainPage/LanguageRow/Choices/Lang3');
await waitFor('French is stored', async () => (await setting('Language'))?.value === 3, 3);
await page.screenshot({ path: path.join(shots, '11-corner-french-chosen.png') });
await tap('Canvas/BackButton');
await waitFor('back to the menu', menuReady, 20);
const heardBefore = await page.evaluate(() => window.snackboxLoudness.length);
const heardSince = async (from) => page.evaluate((from) =>
  window.snackboxLoudness.slice(from).filter((peak) => peak > 0.02).length * 0.05, from);
await tap('Canvas/PlayButton');
await waitFor('play opens the level again', async () => (await scene('04Gameplay')) && shown('PopUpCanvas/Story'), 30);
const storyText = async () => (await ask('snackbox_field', 'PopUpCanvas/Story/Panel/StoryText', 'Text', 'text'))?.value;
await waitFor('the story card is written in French', async () => (await storyText()) === french['story.the_snack_machine_is'], 10);
await waitFor('the story card is read aloud in French', async () => (await heardSince(heardBefore)) >= 0.8, 10);
console.log(JSON.stringify({ frenchStoryHeardSeconds: await heardSince(heardBefore) }));
await page.screenshot({ path: path.join(shots, '12-story-french.png') });
await tap('PopUpCanvas/Story/Panel/Go');
await waitFor('go starts the machine level in French', () => hidden('PopUpCanvas/Story'), 5);
await page.waitForTimeout(500);
await tap(M + '/Machine/LockedKeypad');
await page.waitForTimeout(1200);
await tap(M + '/LevelCanvas/LockedPopupCanvas/Popup/Card/OK');
await waitFor('the number question shows again', () => shown(M + '/LevelCanvas/MathQuestion'), 5);
await page.waitForTimeout(4000);  // its own line said
const cardFrom = await page.evaluate(() => window.snackboxLoudness.length);
await tap(M + '/LevelCanvas/MathQuestion/Option3');
await waitFor('the code card shows again', () => shown(card), 5);
// "Ton code est" and four digits: well over two seconds of voice.
await waitFor('the code card reads the code in French', async () => (await heardSince(cardFrom)) >= 2.5, 15);
console.log(JSON.stringify({ frenchCodeHeardSeconds: await heardSince(cardFrom) }));
await context.setOffline(false);
check(problems.length === 0, 'no page errors and no art the game could not draw' +
  (problems.length ? ': ' + problems.join(' | ') : ''));

// Failures the page explains: a file missing from the server, and the page opened from disk.
const broken = await serve(webDir, { leaveOut: 'snackbox.data' });
const lone = await context.newPage();
await lone.goto(broken.url);
const said = async (p, pattern) => p.evaluate((src) => {
  const e = document.getElementById('problem');
  return getComputedStyle(e).display !== 'none' && new RegExp(src).test(e.textContent);
}, pattern.source);
{
  const end = Date.now() + 20000;
  let ok = false;
  while (!ok && Date.now() < end) { ok = await said(lone, /could not be loaded/); if (!ok) await lone.waitForTimeout(200); }
  check(ok, 'a missing data file says so');
}
await lone.screenshot({ path: path.join(shots, '10-missing-file.png') });
await lone.goto('file://' + path.resolve(webDir, 'index.html'));
check(await said(lone, /web server/), 'the page opened from disk asks for a web server');
await lone.close();
broken.close();

console.log(JSON.stringify(timings));
await context.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
console.log(JSON.stringify({ failed, seconds: (Date.now() - started) / 1000 }));
process.exit(failed ? 1 : 0);
