// The published visit in a real browser, served by nginx on loopback.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import path from "node:path";
import { openVisit, script, startSite, state, unavailable, within } from "./site.mjs";

const demoPoints = JSON.parse(
  readFileSync(new URL("../../demo/visit.json", import.meta.url), "utf8")).interest_points.length;

const missing = unavailable();

let site;

// A phone held upright with a gyroscope, the visit open on it with every file of its bundle, as
// the headless run's phone is: a script runs many frames to an animation frame, so it would
// otherwise reach a game before the first orientation reading, or a sound before it arrives,
// long before a visitor could.
// Keeps the last heading the page was given in `window.heading`, from the page's start: a listener
// added once the visit runs may not hear the reading the page already had.
function followHeading(page) {
  return page.evaluateOnNewDocument(() =>
    addEventListener("deviceorientation", (event) => { window.heading = event.alpha; }));
}

async function openUpright(page) {
  // Upright, with a phone's shape: a landscape window lays the screens out sideways.
  await page.setViewport({ width: 390, height: 844 });
  const devtools = await page.createCDPSession();
  await devtools.send("DeviceOrientation.setDeviceOrientationOverride", { alpha: 0, beta: 90, gamma: 0 });
  await followHeading(page);
  await openVisit(site, page);
  await within(page.waitForFunction(() => window.heading !== undefined, { timeout: 0 }), 10000,
               "the page had no orientation reading");
  const { start, later } = JSON.parse(readFileSync(path.join(site.root, "bundle/files.json"), "utf8"));
  const files = [...start, ...later].map(decodeURIComponent);
  await page.waitForFunction((names) => names.every((file) => FS.analyzePath("/bundle/" + file).exists),
                             { timeout: 60000 }, files);
}
before(async () => { if (!missing) site = await startSite(); });
after(async () => { await site?.close(); });

test("the page starts the visit and a finger on a map button opens its interest point", { skip: missing }, async () => {
  const page = await site.browser.newPage();
  // A phone: 9:19.5, touch only.
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await openVisit(site, page);
  const first = await state(page);
  assert.equal(first.map_shown, true);
  assert.equal(first.interest_point, null);
  await script(page, "wait 2.5");
  // The map is drawn: its colours, not one flat fill.
  const colours = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const probe = document.createElement("canvas");
    probe.width = 64;
    probe.height = 64;
    const context = probe.getContext("2d");
    context.drawImage(canvas, 0, 0, 64, 64);
    const pixels = context.getImageData(0, 0, 64, 64).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) seen.add(`${pixels[i] >> 4},${pixels[i + 1] >> 4},${pixels[i + 2] >> 4}`);
    return seen.size;
  });
  assert.ok(colours > 8, `the canvas shows ${colours} colours`);
  const box = await page.evaluate(() => window.visitElementBox("Main:Map/Point 1"));
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForFunction(() => window.visitState().interest_point === 1, { timeout: 5000 });
  const opened = await state(page);
  assert.equal(opened.interest_point, 1);
  assert.equal(opened.content, "Introduction");
  assert.equal(opened.interest_points[0].introduction, true);
  await page.close();
});

test("the progress and the chosen language survive a reload", { skip: missing }, async () => {
  const page = await openVisit(site);
  await script(page, [
    "wait 2.5", "tap \"2\"", "frames 2", "tap 'Header:Header/Bar/Settings'", "frames 2",
    "tap 'Settings:Settings/Screen/French'", "frames 2",
  ].join("\n"));
  assert.equal((await state(page)).language, "french");
  // Stored in IndexedDB as soon as written; the reload reads it back.
  await new Promise((resolve) => setTimeout(resolve, 500));
  await openVisit(site, page);
  const reloaded = await state(page);
  assert.equal(reloaded.language, "french");
  assert.equal(reloaded.interest_points[1].introduction, true);
  await page.close();
});

test("after its first load the visit starts offline", { skip: missing }, async () => {
  const page = await openVisit(site);
  await page.evaluate(() => navigator.serviceWorker.ready);
  // Controlled from the next load on; that load fills nothing new, it is all in the cache.
  await openVisit(site, page);
  await page.setOfflineMode(true);
  await openVisit(site, page);
  const offline = await state(page);
  assert.equal(offline.map_shown, true);
  // Every point of the demo, however many it has.
  assert.equal(offline.interest_points.length, demoPoints);
  await page.setOfflineMode(false);
  await page.close();
});

test("a content server that is down leaves the built-in texts", { skip: missing }, async () => {
  const down = await startSite({ serverDown: true });
  try {
    const page = await openVisit(down);
    await script(page, "wait 2.5");
    assert.equal((await state(page)).title, "Orvelanne");
  } finally {
    await down.close();
  }
});

test("turning the phone turns the 360 view and its hotspots follow", { skip: missing }, async () => {
  const page = await site.browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const devtools = await page.createCDPSession();
  // Upright in portrait, facing the panorama's centre.
  await devtools.send("DeviceOrientation.setDeviceOrientationOverride", { alpha: 0, beta: 90, gamma: 0 });
  // A script's frames outrun the sensor's events: each turn is read before the script goes on.
  await followHeading(page);
  await openVisit(site, page);
  const heading = (alpha) => page.waitForFunction((a) => window.heading === a, { timeout: 10000 }, alpha);
  await heading(0);
  await script(page, "wait 2.5\ntap \"1\"\nframes 2\ntap 'InterestPoint:InterestPoint/Screen/360'\nwait 1");
  const spot = "360:360/Screen/Panorama 1/Hotspots/Spot 1";
  const ahead = await page.evaluate((path) => window.visitElementBox(path), spot);
  await devtools.send("DeviceOrientation.setDeviceOrientationOverride", { alpha: 20, beta: 90, gamma: 0 });
  await heading(20);
  await script(page, "wait 2");
  const turned = await page.evaluate((path) => window.visitElementBox(path), spot);
  assert.ok(ahead && turned, "the hotspot is on the screen");
  // Turning to the left moves what is ahead to the right of the screen.
  assert.ok(Math.abs(turned.x - ahead.x) > 20, `the hotspot moved from ${ahead.x} to ${turned.x}`);
  await page.close();
});

test("a selfie is taken through the phone's camera and kept as selfie.jpg", { skip: missing }, async () => {
  const page = await site.browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const downloads = await page.createCDPSession();
  await downloads.send("Browser.setDownloadBehavior", { behavior: "deny" });
  await openVisit(site, page);
  const game = "Selfie Belfry Square:Selfie Belfry Square/Screen";
  // By paths: an earlier test left the visit in French.
  await script(page, ["wait 2.5", 'tap "6"', "frames 2", "tap 'InterestPoint:InterestPoint/Screen/Game'",
                      "frames 4", `tap '${game}/Introduction/Start'`, "wait 1",
                      `tap '${game}/Overlays/Overlay 2'`, "frames 2"].join("\n"));
  // The feed is the browser's test camera: its frames are in the picture.
  const feed = await page.evaluate(() => Module.hvCameras && Object.keys(Module.hvCameras.open).length);
  assert.ok(feed >= 1, "a camera stream is open");
  await script(page, `tap '${game}/Shutter'\nframes 2`);
  const photo = await page.evaluate(() => {
    const bytes = FS.readFile("/data/selfie.jpg");
    return { size: bytes.length, jpeg: bytes[0] === 0xff && bytes[1] === 0xd8 };
  });
  assert.ok(photo.jpeg && photo.size > 1000, `selfie.jpg is a JPEG of ${photo.size} bytes`);
  const won = await state(page);
  assert.equal(won.interest_points[5].game_completed, true);
  await page.close();
});

test("a commentary plays its decoded sound through Web Audio", { skip: missing }, async () => {
  // Sounds come after the map; a script taps long before a visitor could.
  const page = await site.browser.newPage();
  await openUpright(page);
  await script(page, "wait 2.5\ntap \"1\"\nframes 2\ntap 'Introduction:Introduction/Screen/Commentary'\nframes 2");
  const voice = await page.evaluate(() => {
    const voices = [...Module.hvAudio.voices.values()];
    return voices.length === 1 && voices[0].buffer
      ? { seconds: voices[0].buffer.duration, channels: voices[0].buffer.numberOfChannels } : null;
  });
  assert.ok(voice && voice.seconds > 0.5, `one voice plays a decoded clip: ${JSON.stringify(voice)}`);
  // Leaving the screen stops it.
  await script(page, "tap 'Header:Header/Bar/Back'\nframes 2");
  assert.equal(await page.evaluate(() => Module.hvAudio.voices.size), 0);
  await page.close();
});

test("the tour wins the 3D games in the browser too: its physics and ray casts run there", { skip: missing }, async () => {
  const page = await site.browser.newPage();
  // A phone held upright: it has a gyroscope, so the bell's world takes the phone's gravity
  // until swipe mode is chosen, as on the tour's road.
  await openUpright(page);
  // The tour's own lines for the memory cards, the bell and the blazons.
  const tour = readFileSync(new URL("../../demo/tour.script", import.meta.url), "utf8");
  const games = tour.slice(tour.indexOf("# The 3D games."), tour.indexOf("# Interest point 10"));
  assert.ok(games.includes('tap "9"'), "the tour still plays the 3D games in one stretch");
  // Its taps are by English labels; an earlier test may have left the visit in French.
  const output = await script(page, [
    "wait 2.5", "tap 'Header:Header/Bar/Settings'", "frames 2", "tap 'Settings:Settings/Screen/English'",
    "frames 2", "tap 'Settings:Settings/Screen/Close'", "wait 1", games].join("\n"));
  const won = (await state(page)).interest_points.slice(6, 9).map((point) => point.game_completed);
  assert.deepEqual(won, [true, true, true], "memory, bell and blazons are won");
  // Their pictures and sounds, the bell's WAV among them, all load in the browser.
  assert.doesNotMatch(output, /\[(error|warning)\]/);
  await page.close();
});

test("the map comes up before the commentaries have arrived, and they play once they have", { skip: missing }, async () => {
  // A visitor's first load, its sounds held back on the way.
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  // A phone held upright: sideways the map scrolls, and point 1 starts out of view.
  await page.setViewport({ width: 390, height: 844 });
  await page.setRequestInterception(true);
  const held = [];
  let released = false;
  page.on("request", (request) => {
    if (!released && request.url().includes("/bundle/sounds/")) held.push(request);
    else request.continue();
  });
  await openVisit(site, page);
  assert.equal((await state(page)).map_shown, true);
  // The sounds are asked for once the map is drawn.
  for (let i = 0; i < 100 && held.length === 0; ++i) await new Promise((resolve) => setTimeout(resolve, 50));
  assert.ok(held.length > 0, "the page asked for the sounds");
  const commentary = "tap \"1\"\nframes 2\ntap 'Introduction:Introduction/Screen/Commentary'\nframes 2";
  const playing = () => page.evaluate(() => [...Module.hvAudio.voices.values()]
    .map((voice) => (voice.buffer ? voice.buffer.duration : 0)));
  // Asked for too soon, the commentary is silent...
  const soon = await script(page, `wait 2.5\n${commentary}`);
  assert.deepEqual((await playing()).filter((seconds) => seconds > 0), []);
  assert.match(soon, /ip1_introduction_english\.ogg: the sound is not there/);
  await script(page, "tap 'Header:Header/Bar/Back'\nframes 2");
  // ...and speaks once its file has come.
  released = true;
  for (const request of held.splice(0)) await request.continue();
  await page.waitForFunction(() => FS.analyzePath("/bundle/sounds/ip1_introduction_english.ogg").exists,
                             { timeout: 10000 });
  await script(page, commentary);
  const voices = await playing();
  assert.equal(voices.length, 1);
  assert.ok(voices[0] > 0.5, `the commentary plays ${voices[0]} s`);
  await context.close();
});

test("Save hands the selfie over in a browser with no camera, and a refused file does not stop the visit", { skip: missing }, async () => {
  const bare = await startSite({ camera: false });
  const game = "Selfie Belfry Square:Selfie Belfry Square/Screen";
  const cases = [
    { what: "the browser downloads it", refuse: false },
    { what: "the browser refuses it", refuse: true },
  ];
  try {
    for (const c of cases) {
      const page = await bare.browser.newPage();
      await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
      const devtools = await page.createCDPSession();
      const begun = [];
      devtools.on("Browser.downloadWillBegin", (event) => begun.push(event.suggestedFilename));
      await devtools.send("Browser.setDownloadBehavior",
                          { behavior: "allowAndName", downloadPath: path.join(bare.folder, "downloads"), eventsEnabled: true });
      await openVisit(bare, page);
      assert.deepEqual(await page.evaluate(async () => (await navigator.mediaDevices.enumerateDevices())
        .filter((device) => device.kind === "videoinput").length), 0, `${c.what}: the browser has no camera`);
      if (c.refuse) {
        await page.evaluate(() => { URL.createObjectURL = () => { throw new Error("no object URLs here"); }; });
      }
      await script(page, ["wait 2.5", 'tap "6"', "frames 2", "tap 'InterestPoint:InterestPoint/Screen/Game'",
                          "frames 4", `tap '${game}/Introduction/Start'`, "wait 1", `tap '${game}/Shutter'`,
                          "frames 2"].join("\n"));
      const saved = await within(script(page, `tap '${game}/Preview/Save'\nframes 2`), 15000,
                                 `${c.what}: Save never returned`);
      if (c.refuse) {
        assert.match(saved, /Gallery: selfie\.jpg cannot be handed to the browser: no object URLs here/, c.what);
      } else {
        assert.doesNotMatch(saved, /\[error\]/, c.what);
        for (let i = 0; i < 50 && begun.length === 0; ++i) await new Promise((resolve) => setTimeout(resolve, 100));
        assert.deepEqual(begun, ["selfie.jpg"], c.what);
      }
      // The visit still answers: the preview closes and the header goes back to the map.
      await within(script(page, `tap '${game}/Preview/Close'\nframes 2\ntap 'Header:Header/Bar/Back'\nframes 2`),
                   15000, `${c.what}: the visit stopped after Save`);
      assert.equal((await state(page)).map_shown, true, c.what);
      await page.close();
    }
  } finally {
    await bare.close();
  }
});

test("a commentary's position follows the visit's clock, whether the browser plays sound yet or not", { skip: missing }, async () => {
  for (const held of [false, true]) {
    // Upright: in the default landscape window the map scrolls, and point 1 starts out of view.
    const page = await site.browser.newPage();
    await page.setViewport({ width: 390, height: 844 });
    await openVisit(site, page);
    // A browser that has not let the page play sound yet keeps its audio clock still.
    if (held) await page.evaluate(() => Module.hvAudio.context.suspend());
    await page.waitForFunction(() => ["english", "french"].every(
      (language) => FS.analyzePath(`/bundle/sounds/ip1_introduction_${language}.ogg`).exists), { timeout: 20000 });
    const output = await script(page, "wait 2.5\ntap \"1\"\nframes 2\ntap 'Introduction:Introduction/Screen/Commentary'\nwait 1\nstate");
    const line = output.split("\n").find((text) => text.startsWith("{"));
    const { commentary } = JSON.parse(line);
    assert.equal(commentary.playing, true, `held back: ${held}`);
    // As `visit run` prints it after the same lines.
    assert.equal(commentary.seconds, 1, `held back: ${held}`);
    await page.close();
  }
});

test("the browser replays the demo's whole tour through the same script stepper as visit tour", { skip: missing }, async () => {
  // A first visit (no progress, English).
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  // The native tour's screen, 1080 × 1920: its swipes and taps are in its pixels.
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await openUpright(page);
  const tour = readFileSync(new URL("../../demo/tour.script", import.meta.url), "utf8");
  const output = await page.evaluate((text) => window.visitScript(text), tour);
  assert.equal(output.ok, true, `the tour failed in the browser:\n${output.output.slice(-3000)}`);
  assert.doesNotMatch(output.output, /\[(error|warning)\]/);
  // Its state lines say what the native tour's say: the same road, the same progress.
  const states = (text) => text.split("\n").filter((line) => line.startsWith("{"))
    .map((line) => JSON.parse(line))
    .map(({ interest_point, content, map_shown, language, interest_points }) =>
      ({ interest_point, content, map_shown, language, interest_points }));
  const native = execFileSync(process.env.HV_VISIT, ["tour"], { encoding: "utf8", maxBuffer: 64 << 20 });
  assert.ok(states(native).length > 10, "the native tour prints its states");
  assert.deepEqual(states(output.output), states(native));
  await context.close();
});
