// The web build in headless Chromium, as a phone would run it: the page loads
// and shows door 1; taps on the page, sent as touches, open it; "maxLevel" 1
// is in the saved prefs, in the browser's storage, after a reload and after
// the browser restarts; the history going back (the Android back gesture) is
// the back key. Writes door 1's screenshot and the figures (download,
// time to the first gameplay frame, frame times) to OUT.
//   node tests/web/page_test.mjs SITE GAME OUT
// SITE: the built page (build/web); GAME: the desktop binary, which says where
// door 1's controls are (door1_locations.zs).
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from './cdp.mjs';
import { serve } from '../../web/serve.mjs';

const [site, game, out] = process.argv.slice(2);
if (!site || !game || !out) {
  console.error('usage: node tests/web/page_test.mjs SITE GAME OUT');
  process.exit(2);
}
mkdirSync(out, { recursive: true });
const here = dirname(fileURLToPath(import.meta.url));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A phone: 412 x 915 CSS pixels at 2.625 device pixels each, with touch.
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, mobile: true };
const CANVAS = { width: 1080, height: 1920 };

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok' : 'FAIL'}: ${what}${detail ? ` (${detail})` : ''}`);
}

// Where the desktop game, headless, would tap door 1's controls, in screen
// units from the bottom left; the page has the same layout.
function doorOneControls() {
  const data = mkdtempSync(join(tmpdir(), 'zv-web-locate-'));
  try {
    const text = execFileSync(game, ['--headless', '--data-dir', data, '--log-level', 'off',
                                     '--script', join(here, 'door1_locations.zs')], { encoding: 'utf8' });
    const at = {};
    for (const [, path, x, y] of text.matchAll(/^at (\S+) (\S+) (\S+)$/gm)) at[path] = { x: +x, y: +y };
    return at;
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

// Screen units to the page's CSS pixels: the canvas fills the page and the
// game is letterboxed into it.
function toPage({ x, y }) {
  const scale = Math.min(PHONE.width / CANVAS.width, PHONE.height / CANVAS.height);
  const left = (PHONE.width - CANVAS.width * scale) / 2;
  const top = (PHONE.height - CANVAS.height * scale) / 2;
  return { x: left + x * scale, y: top + (CANVAS.height - y) * scale };
}

async function openPage(browser, url, downloads) {
  const page = await browser.newPage();
  await page.send('Runtime.enable');
  await page.send('Page.enable');
  await page.send('Network.enable');
  await page.send('Emulation.setDeviceMetricsOverride', PHONE);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  if (downloads) {
    browser.on((m) => {
      if (m.sessionId === page.sessionId && m.method === 'Network.loadingFinished')
        downloads.push(m.params.encodedDataLength);
    });
  }
  await page.navigate(url);
  return page;
}

const shownGameplay = "Module.zvPage && Module.zvPage.shownAt['Gameplay0']";
// Every write so far is in IndexedDB.
const savesStored = 'Module.zvPage && !Module.zvPage.saves.syncing && ' +
  'Module.zvPage.saves.synced === Module.zvPage.saves.writes && Module.zvPage.saves.writes > 0';

// "maxLevel" as the saved prefs file in the page's data folder holds it, read
// with SQLite on this side: the same file the desktop keeps.
async function storedMaxLevel(page, name) {
  const base64 = await page.evaluate(
    "(() => { try { const b = FS.readFile('/data/prefs.sqlite'); let s = ''; " +
    "for (let i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192)); " +
    'return btoa(s); } catch (e) { return ""; } })()');
  if (!base64) return 'no prefs.sqlite';
  const file = join(out, `${name}.sqlite`);
  writeFileSync(file, Buffer.from(base64, 'base64'));
  return execFileSync('python3', ['-c',
    'import sqlite3,sys; r=sqlite3.connect(sys.argv[1]).execute("select value from prefs where key=\'maxLevel\'").fetchone(); print(r[0] if r else "absent")',
    file], { encoding: 'utf8' }).trim();
}

// Chromium's helper processes can still be writing into the profile for a
// moment after the browser has exited (seen on a two-core machine): retried,
// and a profile left behind in the temporary folder is said, not a failure.
function removeProfile(dir) {
  try {
    rmSync(dir, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  } catch (e) {
    console.log(`note: the browser profile ${dir} was left behind (${e.code ?? e.message})`);
  }
}

function stats(values) {
  const v = [...values].sort((a, b) => a - b);
  const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))];
  return { frames: v.length, median: at(0.5), p95: at(0.95), max: v[v.length - 1] };
}

const controls = doorOneControls();
const { server, port } = await serve(site, { port: 0, host: '127.0.0.1' });
const url = `http://127.0.0.1:${port}/`;
const profile = mkdtempSync(join(tmpdir(), 'zv-web-profile-'));
const figures = {};
let browser = await Browser.launch({ profile });
try {
  // --- first visit: door 1, opened with taps ---
  const downloads = [];
  let page = await openPage(browser, url, downloads);
  const gameplayAt = await page.waitFor(shownGameplay, 60, 'the first gameplay frame');
  const timing = await page.evaluate('JSON.stringify(Module.zvPage.shownAt)');
  figures.shownAtMs = JSON.parse(timing);
  figures.firstGameplayFrameMs = Math.round(gameplayAt);
  // The intro waits 1.5 s of game time before it loads the first door; the
  // rest is start-up work.
  figures.startupWorkMs = Math.round(gameplayAt - 1500);
  figures.runtimeReadyMs = Math.round(await page.evaluate('Module.zvPage.runtimeAt'));
  figures.loadedMs = JSON.parse(await page.evaluate(
    "JSON.stringify(Object.fromEntries(performance.getEntriesByType('resource')" +
    ".filter((e) => /index\\.(wasm|data|js)$/.test(e.name))" +
    ".map((e) => [e.name.replace(/.*\\//, ''), Math.round(e.responseEnd)])))"));
  figures.downloadBytes = downloads.reduce((a, b) => a + b, 0);
  check(true, 'the page reaches door 1', `first gameplay frame ${Math.round(gameplayAt)} ms after navigation`);

  await sleep(1500);  // the door of the scene change opens
  writeFileSync(join(out, 'door1.png'), await page.screenshot());

  // A door's frame time: every frame drawn in full, then as the game draws it.
  await page.evaluate('Module.zvPage.frameTimes = []; Module.zvPage.redraw = true');
  await sleep(2000);
  figures.drawnFrameMs = stats(await page.evaluate('Module.zvPage.frameTimes'));
  await page.evaluate('Module.zvPage.frameTimes = []; Module.zvPage.redraw = false');
  await sleep(1000);
  figures.stillFrameMs = stats(await page.evaluate('Module.zvPage.frameTimes'));

  const missing = ['Canvas/Panels/Level1/Letter/Envelope', '**/EnterCode',
    ...[4, 2, 7, 1].map((d) => `Canvas/Keypad/Tray/Keys/${d}`)].filter((p) => !controls[p]);
  check(missing.length === 0, 'door 1 controls located by the desktop game', missing.join(', '));
  check(await storedMaxLevel(page, 'before_taps') === 'absent', 'no "maxLevel" before door 1 opens');
  const tap = async (path, wait) => {
    const { x, y } = toPage(controls[path]);
    await page.tap(x, y);
    await sleep(wait);
  };
  // The page runs on the real clock, and a slow frame counts as at most 0.1 s
  // of game time: the pauses leave room for a loaded machine.
  await tap('Canvas/Panels/Level1/Letter/Envelope', 1200);
  await tap('**/EnterCode', 1500);
  for (const d of [4, 2, 7, 1]) await tap(`Canvas/Keypad/Tray/Keys/${d}`, 400);
  // The door opens and "maxLevel" is written 1.5 s of game time after the code.
  let level = 'absent';
  for (let end = Date.now() + 20000; level !== '1' && Date.now() < end;) {
    await sleep(500);
    level = await storedMaxLevel(page, 'after_taps');
  }
  check(level === '1', 'taps open door 1: "maxLevel" 1 saved', `maxLevel ${level}`);
  check(await page.waitFor(savesStored, 10, 'the saves stored in IndexedDB').catch(() => false),
        'every write copied to IndexedDB');

  // --- a reload ---
  await page.reload();
  await page.waitFor(shownGameplay, 60, 'the first gameplay frame after the reload');
  check(await storedMaxLevel(page, 'after_reload') === '1', '"maxLevel" 1 after a reload');
  await sleep(1500);
  writeFileSync(join(out, 'after_reload.png'), await page.screenshot());
  const errors = page.errors.slice();
  await browser.close();

  // --- the browser closed and started again on the same profile ---
  browser = await Browser.launch({ profile });
  page = await openPage(browser, url);
  await page.waitFor(shownGameplay, 60, 'the first gameplay frame after a browser restart');
  check(await storedMaxLevel(page, 'after_restart') === '1', '"maxLevel" 1 after the browser restarts');

  // The Android back gesture walks the history back: the back key, which
  // leaves the level screen for the level menu.
  await sleep(1500);
  await page.evaluate('history.back()');
  check(await page.waitFor("Module.zvPage.scene === 'Level Menu'", 10, 'the level menu').catch(() => false),
        'the history going back is the back key');
  errors.push(...page.errors);
  check(errors.length === 0, 'no script errors on the page', errors.join(' | '));
} catch (e) {
  check(false, 'the browser test ran to its end', e.message);
} finally {
  await browser.close();
  server.close();
  removeProfile(profile);
}
writeFileSync(join(out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
console.log('figures:', JSON.stringify(figures));
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
