// Frame time of the browser build in headless Chromium (software GL): for each scene given, the
// mean time of the game's own frame work (and of its step alone) over ten seconds of play once
// the scene has settled.
// Prints one JSON line per scene.   node tests/web/frame-time.mjs WEB_DIR CHROMIUM SCENE...
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const [webDir, browserPath, ...scenes] = process.argv.slice(2);
const server = await serve(webDir);
const browser = await chromium.launch({
  executablePath: browserPath, headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});
const times = (page) => page.evaluate(() =>
  (typeof Module !== 'undefined' && Module.calledRun
    ? JSON.parse(Module.ccall('snackbox_frame_times', 'string', [], [])) : null));
for (const scene of scenes) {
  const page = await browser.newPage({ viewport: { width: 540, height: 960 } });
  await page.goto(`${server.url}?scene=${scene}`);
  for (let i = 0; i < 300 && !(await times(page)); i++) await page.waitForTimeout(100);
  await page.waitForTimeout(3000);
  const a = await times(page);
  await page.waitForTimeout(10000);
  const b = await times(page);
  const frames = b.frames - a.frames;
  console.log(JSON.stringify({ scene, frames, meanMs: (b.totalMs - a.totalMs) / frames,
    stepMs: (b.stepMs - a.stepMs) / frames }));
  await page.close();
}
await browser.close();
server.close();
