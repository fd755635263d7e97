// Plays the browser build in Debian's Chromium, headless, as a child on a tablet would: the page
// loads, the splash gives way to the menu, play reaches the gameplay scene, the first lunch box is
// packed with a finger (touch events), and after a reload the stored level and the privacy answer
// are still there. Screenshots go to the folder given by --shots.
//
//   node tests/web/play.mjs [--web build/web] [--shots build/web-shots] [--chromium /usr/bin/chromium]
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve } from './serve.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const webDir = arg('--web', 'build/web');
const shots = arg('--shots', 'build/web-shots');
const browserPath = arg('--chromium', '/usr/bin/chromium');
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
const page = context.pages()[0] || (await context.newPage());
const problems = [];
page.on('pageerror', (e) => problems.push('page error: ' + e.message));
page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
const touch = await context.newCDPSession(page);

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

const started = Date.now();
await page.goto(server.url);
await waitFor('the page loads and the splash shows', () => scene('01Splash'), 60);
console.log(JSON.stringify({ loadedInSeconds: (Date.now() - started) / 1000 }));
await page.screenshot({ path: path.join(shots, '1-splash.png') });
await waitFor('the splash gives way to the menu', () => scene('02MainMenu'), 15);
await page.waitForTimeout(800);
await page.screenshot({ path: path.join(shots, '2-menu.png') });

const privacy = 'Canvas/Dialogs/PrivacyDialog/PrivacyPanel';
await waitFor('a first visit asks about privacy', () => shown(privacy), 5);
await tap(privacy + '/AcceptButton');
await waitFor('the answer is kept', async () => (await setting('Privacy'))?.value === 1, 5);
await waitFor('the privacy card goes', () => hidden(privacy), 5);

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
await tap(L + '/LevelCanvas/TickButton');
await waitFor('the level is won', () => shown('PopUpCanvas/Dialogs/CompleteDialog'), 8);
await waitFor('the next level is stored', async () => (await setting('Level_Number'))?.value === 2, 5);
await page.waitForTimeout(1500);
await page.screenshot({ path: path.join(shots, '5-won.png') });
// The page writes saved data back within half a second of a change.
await page.waitForTimeout(1500);

await page.reload();
await waitFor('after a reload the game starts again', () => scene('02MainMenu'), 60);
await page.waitForTimeout(800);
await waitFor('the stored level survived the reload', async () => (await setting('Level_Number'))?.value === 2, 3);
await waitFor('the privacy answer survived the reload', async () => !(await shown(privacy)), 3);
await tap('Canvas/PlayButton');
await waitFor('play opens the stored level', async () => (await scene('04Gameplay')) && shown('Levels/Level1'), 30);
await page.waitForTimeout(600);
await page.screenshot({ path: path.join(shots, '6-after-reload.png') });

check(problems.length === 0, 'no page errors' + (problems.length ? ': ' + problems.join(' | ') : ''));
await context.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
console.log(JSON.stringify({ failed, seconds: (Date.now() - started) / 1000 }));
process.exit(failed ? 1 : 0);
