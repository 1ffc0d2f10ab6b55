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

const [pageArg, outDir] = process.argv.slice(2);
const pageDir = pageArg && path.resolve(pageArg);
if (!pageArg || !outDir) {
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
  if (!file.startsWith(pageDir + path.sep)) { res.writeHead(403); res.end(); return; }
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
// Walks towards the tutorial's floating arrow, steering the joystick as a player does (from where the
// player is on screen towards the arrow), until `match` is seen.
async function walkToArrow(match, seconds, what) {
  const x0 = WIDTH / 2, y0 = HEIGHT * 0.75;
  const deadline = Date.now() + seconds * 1000;
  await touch('touchStart', [[x0, y0]]);
  while (!find(match) && Date.now() < deadline) {
    const a = events.filter(e => e.type === 'arrow_shown').pop();
    if (a) {
      const dx = a.x - a.player_x, dy = a.y - a.player_y, d = Math.hypot(dx, dy) || 1;
      await touch('touchMove', [[x0 + 80 * dx / d, y0 + 80 * dy / d]]);
    }
    await sleep(60);
  }
  await touch('touchEnd', []);
  if (!find(match)) return fail(`walking to the arrow did not reach ${what} in ${seconds} s`);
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

// Follow the tutorial's arrow to each zone and tap what it offers: the second carriage, the
// locomotive's gun, then the start zone and START.
await walkToArrow(shown('Wagon_2/Button'), 15, 'the Wagon_2 purchase zone');
await sleep(1500);
await tapButton('Wagon_2/Button');
await waitFor(e => e.type === 'sound' && e.name === 'purchase', 5, 'the purchase sound');
await waitFor(e => e.type === 'tutorial' && e.step === 'BuyWeapon', 5, 'the tutorial asking for a gun');
await walkToArrow(shown('Container_Wagon_1/BuyGatling'), 15, "the locomotive's gun zone");
await sleep(1500);
await tapButton('Container_Wagon_1/BuyGatling');
await waitFor(e => e.type === 'tutorial' && e.step === 'StartTrain', 5, 'the tutorial asking to start');
await walkToArrow(shown('StartTrain'), 15, 'the start zone');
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

// The pause: while the tab is hidden the game stands still (no game events), and goes on after.
const setHidden = hidden => page.evaluate(h => {
  Object.defineProperty(document, 'hidden', { value: h, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);
await setHidden(true);
await sleep(300);
const hiddenFrom = events.length;
await sleep(2000);
const eventsWhileHidden = events.slice(hiddenFrom).filter(e => e.type !== 'log').length;
await setHidden(false);
if (eventsWhileHidden > 0) await fail(`the game went on while the tab was hidden (${eventsWhileHidden} events)`);

// Take the turret (its button is where the tutorial's hand points), then aim by dragging and fire.
await waitFor(e => e.type === 'tutorial' && e.step === 'TakeTurret', 10, 'the tutorial asking to take the turret');
const interact = e => e.type === 'button_shown' && e.name.endsWith('/Interact');
await walkToArrow(interact, 15, 'the turret button');
await sleep(300);
await tapButton(events.filter(interact).pop().name);
await waitFor(e => e.type === 'tutorial' && e.step === 'Done', 10, 'the tutorial done');
await waitFor(e => e.type === 'spawn', 40, 'the first zombie');
await sleep(3000);
await shot('web-turret.png');
// Aim by dragging the crosshair over where the zombies come from and hold to fire, until the level ends.
const ended = () => find(e => e.type === 'level_end');
for (let round = 0; !ended() && round < 60; ++round) {
  await touch('touchStart', [[WIDTH / 2, HEIGHT / 2]]);
  for (let i = 0; i < 60 && !ended(); ++i) {
    await touch('touchMove', [[WIDTH / 2 + 100 * Math.sin((round * 60 + i) / 15), HEIGHT * 0.6 + 60 * Math.cos((round * 60 + i) / 11)]]);
    await sleep(50);
  }
  await touch('touchEnd', []);
}
const end = await waitFor(e => e.type === 'level_end', 10, 'the end of level 1');
const kills = events.filter(e => e.type === 'death').length;
await sleep(2000);
await shot(end.result === 'win' ? 'web-win.png' : 'web-lose.png');

// Progress kept across a reload: the money committed at the level's end is what the game starts from.
const committed = events.filter(e => e.type === 'pref' && e.key === 'PlayerMoney').pop();
if (!committed) await fail('no money was committed at the end of the level');
await page.evaluate(() => Module.ironhaulSyncNow && Module.ironhaulSyncNow());
await sleep(1500);
events = [];
await page.reload();
await waitFor(e => e.type === 'scene_load' && /^Level_/.test(e.name), 60, 'a level after the reload');
const firstMoney = await waitFor(e => e.type === 'money', 20, 'the money after the reload');
await sleep(2000);
await shot('web-after-reload.png');
if (firstMoney.value !== committed.value) await fail(`money after the reload is ${firstMoney.value}, the save held ${committed.value}`);

// The page follows the browser window: turned to landscape, the game draws the whole new size.
await page.setViewportSize({ width: HEIGHT, height: WIDTH });
await sleep(1500);
const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
await shot('web-landscape.png');
if (canvas[0] !== HEIGHT || canvas[1] !== WIDTH) await fail(`turned to landscape, the canvas is ${canvas.join('x')}`);

// A browser that keeps no storage (blocked, or a private window): the game says so on screen and goes on.
const blocked = await browser.newContext({ viewport: { width: WIDTH, height: HEIGHT }, hasTouch: true, isMobile: true });
await blocked.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
await page.close();
const blockedPage = await blocked.newPage();
events = [];
log = [];
blockedPage.on('console', m => { try { events.push(JSON.parse(m.text())); } catch { log.push(m.text()); } });
blockedPage.on('pageerror', e => log.push('page error: ' + e.message));
await blockedPage.goto(url);
const notice = await waitFor(e => e.type === 'notice', 60, 'a notice that progress cannot be kept');
await waitFor(phase('Intro'), 30, 'the level going on without storage');
await blockedPage.screenshot({ path: path.join(outDir, 'web-no-storage.png') });

const report = { frameMs, audioAfterFirstTouch: audioState, level1: end.result, kills, moneyKept: committed.value,
                 landscape: canvas.join('x'), noStorageNotice: notice.text };
fs.writeFileSync(path.join(outDir, 'browser_test.json'), JSON.stringify(report, null, 2) + '\n');
console.log(`browser_test: played the level 1 tutorial by touch, progress kept over a reload; median frame ${frameMs.toFixed(1)} ms`);
await browser.close();
server.close();
