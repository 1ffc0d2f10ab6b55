// Plays the browser build in headless Chromium with touch events only, as a phone's player would:
// tap to start, drag to walk (the joystick appears under the finger), tap the buy buttons of the
// level 1 tutorial, START, the turret button, then drag the crosshair and hold to fire. Takes
// screenshots on the way, measures the frame time, reloads the page and sees the progress kept.
// Where to tap comes from the game's event stream (button_shown tells where a button is on screen),
// which the page writes to the console with ?events=1.
//   node browser_test.mjs PAGE_DIR OUT_DIR      (PAGE_DIR holds ironhaul.html; CHROMIUM overrides the browser)
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const [pageDir, outDir] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error('usage: node browser_test.mjs PAGE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
const WIDTH = 540, HEIGHT = 960;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('which', [name]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// A static server for the page on loopback.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((req, res) => {
  const file = path.join(pageDir, path.normalize(new URL(req.url, 'http://localhost').pathname));
  if (!file.startsWith(path.resolve(pageDir))) { res.writeHead(403); res.end(); return; }
  fs.readFile(file, (err, data) => {
    if (err) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    res.end(data);
  });
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/ironhaul.html?events=1`;

const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
         '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
});
// One context for the whole test: its IndexedDB is the phone's storage that a reload must keep.
const context = await browser.newContext({ viewport: { width: WIDTH, height: HEIGHT }, deviceScaleFactor: 1,
                                           hasTouch: true, isMobile: true });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
let events = [], log = [];
page.on('console', m => {
  const text = m.text();
  if (text.startsWith('{')) { try { events.push(JSON.parse(text)); return; } catch { /* not an event */ } }
  log.push(text);
});
page.on('pageerror', e => log.push('page error: ' + e.message));

function fail(message) {
  console.error('browser_test: ' + message);
  fs.writeFileSync(path.join(outDir, 'events.jsonl'), events.map(e => JSON.stringify(e)).join('\n') + '\n');
  console.error('--- last events:\n' + events.filter(e => e.type !== 'log').slice(-15).map(e => JSON.stringify(e)).join('\n'));
  console.error('--- page log:\n' + log.slice(-20).join('\n'));
  page.screenshot({ path: path.join(outDir, 'failure.png') }).finally(() => process.exit(1));
  return new Promise(() => {});
}
const sleep = ms => new Promise(r => setTimeout(r, ms));
const find = match => events.find(match);
async function waitFor(match, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const e = find(match);
    if (e) return e;
    if (Date.now() > deadline) return fail(`no ${what} after ${seconds} s`);
    await sleep(50);
  }
}
const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y]) => ({ x, y })) });
async function tap(x, y) {
  await touch('touchStart', [[x, y]]);
  await sleep(60);
  await touch('touchEnd', []);
}
// Puts a finger down on the lower half, drags it by (dx, dy) and holds it there until `match` is seen.
async function dragUntil(dx, dy, match, seconds, what) {
  const x0 = WIDTH / 2, y0 = HEIGHT * 0.75;
  await touch('touchStart', [[x0, y0]]);
  for (let i = 1; i <= 6; ++i) {
    await touch('touchMove', [[x0 + dx * i / 6, y0 + dy * i / 6]]);
    await sleep(16);
  }
  const deadline = Date.now() + seconds * 1000;
  while (!find(match) && Date.now() < deadline) await sleep(40);
  await touch('touchEnd', []);
  if (!find(match)) return fail(`dragging (${dx}, ${dy}) did not reach ${what} in ${seconds} s`);
}
const shown = name => e => e.type === 'button_shown' && e.name === name;
async function tapButton(name) {
  const last = events.filter(shown(name)).pop();
  if (!last) return fail(`the ${name} button was never shown`);
  await tap(last.x, last.y);
}
const phase = name => e => e.type === 'phase_start' && e.phase === name;
const money = value => e => e.type === 'money' && e.value === value;
const shot = name => page.screenshot({ path: path.join(outDir, name) });

await page.goto(url);
await waitFor(e => e.type === 'scene_load' && e.name === 'Level_1', 60, 'level 1');
await sleep(1000);
await tap(WIDTH / 2, HEIGHT / 2);  // tap to start
await waitFor(phase('Upgrade'), 90, 'upgrade phase');
const audioState = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
await sleep(500);
await shot('web-station.png');

// The second carriage's zone is behind the player (screen down), then the locomotive's gun zone ahead
// and to the right, then the platform zone level with the bridge and left over the bridge to START.
await dragUntil(0, 90, shown('Wagon_2/Button'), 10, 'the Wagon_2 purchase zone');
await sleep(1500);
await tapButton('Wagon_2/Button');
await waitFor(e => e.type === 'sound' && e.name === 'purchase', 5, 'the purchase sound');
await dragUntil(70, -70, shown('Container_Wagon_1/BuyGatling'), 12, "the locomotive's gun zone");
await sleep(1500);
await tapButton('Container_Wagon_1/BuyGatling');
await waitFor(e => e.type === 'tutorial' && e.step === 'StartTrain', 5, 'the tutorial asking to start');
await dragUntil(-70, -70, shown('Wagon_1_FL/Button'), 8, 'the Wagon_1_FL purchase zone');
await dragUntil(-90, 0, shown('StartTrain'), 10, 'the start zone');
await sleep(300);
await tapButton('StartTrain');
await waitFor(phase('Defence'), 10, 'defence phase');
await shot('web-defence.png');

// Frame time over five seconds of the drive, from the browser's own animation frames.
const frameMs = await page.evaluate(() => new Promise(resolve => {
  const times = [];
  const step = t => { times.push(t); if (times.length < 301 && t - times[0] < 5000) requestAnimationFrame(step); else done(); };
  const done = () => {
    const d = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
    resolve(d[Math.floor(d.length / 2)]);
  };
  requestAnimationFrame(step);
}));

// The pause: a hidden tab stands still.
const hiddenBefore = events.length;
await page.evaluate(() => {
  Object.defineProperty(document, 'hidden', { value: true, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
});
await sleep(300);
await page.evaluate(() => {
  Object.defineProperty(document, 'hidden', { value: false, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
});
const paused = events.slice(hiddenBefore).some(e => e.type === 'pause' || e.type === 'paused' || (e.type === 'lifecycle'));

// Take the turret (its button is where the tutorial's hand points), then aim by dragging and fire.
await waitFor(e => e.type === 'tutorial' && e.step === 'TakeTurret', 10, 'the tutorial asking to take the turret');
const turretButton = () => events.filter(e => e.type === 'button_shown' && /Turret|Weapon|Seat/i.test(e.name)).pop();
await dragUntil(0, -60, e => e.type === 'button_shown' && /Turret|Weapon|Seat/i.test(e.name), 12, 'the turret button');
await sleep(300);
const tb = turretButton();
await tap(tb.x, tb.y);
await waitFor(e => e.type === 'tutorial' && e.step === 'Done', 10, 'the tutorial done');
await waitFor(e => e.type === 'spawn', 40, 'the first zombie');
await sleep(4000);
await touch('touchStart', [[WIDTH / 2, HEIGHT / 2]]);
for (let i = 0; i < 120; ++i) {
  await touch('touchMove', [[WIDTH / 2 + 80 * Math.sin(i / 12), HEIGHT / 2 + 120 + 40 * Math.cos(i / 9)]]);
  await sleep(50);
}
await touch('touchEnd', []);
await shot('web-turret.png');

// Progress kept across a reload: the money stored before it is what the game starts from after it.
const moneyBefore = events.filter(e => e.type === 'money').pop().value;
await page.evaluate(() => Module.ironhaulSyncNow && Module.ironhaulSyncNow());
await sleep(1500);
events = [];
await page.reload();
await waitFor(e => e.type === 'scene_load' && e.name === 'Level_1', 60, 'level 1 after the reload');
const firstMoney = await waitFor(e => e.type === 'money', 20, 'the money after the reload');
await sleep(2000);
await shot('web-after-reload.png');
if (firstMoney.value !== moneyBefore) await fail(`money after the reload is ${firstMoney.value}, before it ${moneyBefore}`);

const report = { frameMs, audioBeforeTouch: audioState, moneyKept: moneyBefore, pauseEventSeen: paused };
fs.writeFileSync(path.join(outDir, 'browser_test.json'), JSON.stringify(report, null, 2) + '\n');
console.log(`browser_test: played the level 1 tutorial by touch, progress kept over a reload; median frame ${frameMs.toFixed(1)} ms`);
await browser.close();
server.close();
