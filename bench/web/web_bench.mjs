// The browser build against the native one, in the same run: the program's compressed size,
// the time from navigation to the first drawn map, and the frame time of the map; and a
// visitor's first visit on a phone network (Chromium's network emulation, nothing cached)
// against the least time the bytes it needs can take on that network.
//   HV_VISIT=... HV_WEB_APP=... HV_NATIVE_BENCH=build/release/bench node bench/web/web_bench.mjs
// HV_BASELINE_WEB_APP=another browser build's folder (index.html, visit.js, visit.wasm, ammo.*)
// measures its first visits in the same run, for a before and after; it is served without the
// gzip copies, as a site published before them.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { openVisit, script, startSite } from "../../tests/web/site.mjs";

const program = process.env.HV_WEB_APP;
const nativeBench = process.env.HV_NATIVE_BENCH;

function gzipSize(files) {
  return files.reduce((sum, file) => sum + zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length, 0);
}

// Google Benchmark's JSON for one program and filter: name -> real time in ms.
function nativeTimes(name, filter) {
  const output = execFileSync(path.join(nativeBench, name),
    [`--benchmark_filter=${filter}`, "--benchmark_format=json", "--benchmark_min_time=0.2"],
    { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
  const times = {};
  for (const run of JSON.parse(output).benchmarks) {
    const scale = { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 }[run.time_unit];
    times[run.name] = run.real_time * scale;
  }
  return times;
}

// Milliseconds from navigation to the first drawn map on `page`, as the page itself times it.
const firstDrawnMap = (page) => page.evaluate(() => new Promise((resolve) => {
  const drawn = () => {
    if (window.visitState && window.visitState() !== null) {
      const canvas = document.getElementById("screen");
      const probe = document.createElement("canvas");
      probe.width = probe.height = 16;
      const context = probe.getContext("2d");
      context.drawImage(canvas, 0, 0, 16, 16);
      const pixels = context.getImageData(0, 0, 16, 16).data;
      if (pixels.some((value, i) => i % 4 !== 3 && value > 0)) return resolve(performance.now());
    }
    requestAnimationFrame(drawn);
  };
  drawn();
}));

// Watches a page from its first script on, frame by frame: when its loading screen shows with
// its picture, the progress values it went through, and when the map is drawn and nothing
// covers it any more; then what had been transferred by then (Resource Timing's bytes on the
// wire, headers included).
function watchFirstVisit() {
  const seen = { screen: null, progress: new Set() };
  const tick = () => {
    const screen = document.getElementById("loading");
    const picture = document.getElementById("loading-picture");
    if (screen && !screen.hidden) {
      if (seen.screen === null && picture && picture.complete && picture.naturalWidth > 0) seen.screen = performance.now();
      seen.progress.add(screen.getAttribute("aria-valuenow"));
    }
    const canvas = document.getElementById("screen");
    if (canvas && window.visitState && window.visitState() !== null && (!screen || screen.hidden)) {
      const probe = document.createElement("canvas");
      probe.width = probe.height = 16;
      const context = probe.getContext("2d");
      context.drawImage(canvas, 0, 0, 16, 16);
      if (context.getImageData(0, 0, 16, 16).data.some((value, i) => i % 4 !== 3 && value > 0)) {
        const map = performance.now();
        const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
          .filter((entry) => entry.responseEnd > 0 && entry.responseEnd <= map);
        const paint = performance.getEntriesByType("paint").find((entry) => entry.name === "first-contentful-paint");
        window.hvFirstVisit = {
          map, screen: seen.screen, progress: [...seen.progress].filter((value) => Number(value) > 0).length,
          paint: paint ? paint.startTime : null,
          bytes: entries.reduce((sum, entry) => sum + entry.transferSize, 0), requests: entries.length,
        };
        return;
      }
    }
    requestAnimationFrame(tick);
  };
  // From the first frame on: the page paints while its program's script is still coming.
  requestAnimationFrame(tick);
}

// A visitor's very first load (nothing cached) at `bytesPerSecond` down, `latency` ms away.
async function firstVisit(site, bytesPerSecond, latency) {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const network = await page.createCDPSession();
  await network.send("Network.enable");
  await network.send("Network.emulateNetworkConditions", {
    offline: false, latency, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond / 2 });
  await page.evaluateOnNewDocument(watchFirstVisit);
  await page.goto(site.url, { waitUntil: "domcontentloaded" });
  await page.waitForFunction(() => window.hvFirstVisit, { timeout: 120000, polling: 100 });
  const result = await page.evaluate(() => window.hvFirstVisit);
  await context.close();
  // The least time those bytes take on that network: their transfer and one round trip.
  result.transfer = result.bytes / bytesPerSecond * 1000 + latency;
  return result;
}

// 12 Mbit/s and 1.5 Mbit/s, 150 ms away: a phone at the gate on a good and on a poor network.
const kFast = 1.5e6, kSlow = 187500, kLatency = 150;

async function firstVisits(site) {
  return { fast: await firstVisit(site, kFast, kLatency), slow: await firstVisit(site, kSlow, kLatency) };
}

// The baseline build first, its site closed before the other's opens, so the two never share
// the machine.
let baseline = null;
if (process.env.HV_BASELINE_WEB_APP) {
  const old = await startSite({
    webApp: process.env.HV_BASELINE_WEB_APP,
    editSite(root) {
      for (const file of fs.readdirSync(root, { recursive: true }))
        if (String(file).endsWith(".gz")) fs.rmSync(path.join(root, String(file)));
    },
  });
  try { baseline = await firstVisits(old); } finally { await old.close(); }
}

const site = await startSite();
try {
  const visits = await firstVisits(site);

  const page = await site.browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  // A first visit fills the browser's caches as a visitor's first load does; the second is
  // measured, as every later visit runs.
  await openVisit(site, page);
  await page.goto(site.url, { waitUntil: "load" });
  const firstMap = await firstDrawnMap(page);
  await script(page, "wait 2.5");
  // One frame at a time, each read back, so that each one's drawing is counted.
  let browserFrame = 0;
  for (let i = 0; i < 30; ++i) {
    browserFrame += await page.evaluate(() => Module.ccall("hv_measure_frames", "number", ["number"], [1]));
  }
  browserFrame /= 30;
  // The bell game while the bell swings: the physics steps through the page's Bullet too.
  const bell = "Bell Belfry:Bell Belfry/Screen";
  await script(page, ['tap "8"', "frames 2", "tap 'InterestPoint:InterestPoint/Screen/Game'", "frames 2",
                      `tap '${bell}/Introduction/Start'`, "frames 2", "swipe 240 900 840 900", "frames 10"].join("\n"));
  let bellFrame = 0;
  for (let i = 0; i < 30; ++i) {
    bellFrame += await page.evaluate(() => Module.ccall("hv_measure_frames", "number", ["number"], [1]));
  }
  bellFrame /= 30;

  const native = nativeBench ? {
    ...nativeTimes("bench_startup", "FirstLaunch"),
    ...nativeTimes("bench_render", "Map"),
    ...nativeTimes("bench_physics", "BellSceneStep"),
  } : {};
  const nativeProgram = path.join(path.dirname(process.env.HV_VISIT), "visit");
  const rows = [
    ["program, gzip (without the bundle's pictures)",
     `${(gzipSize(["visit.wasm", "visit.js", "ammo.wasm.wasm", "ammo.wasm.js"].map((name) => path.join(program, name))) / 1e6).toFixed(2)} MB` +
       ` (${(gzipSize(["ammo.wasm.wasm", "ammo.wasm.js"].map((name) => path.join(program, name))) / 1e6).toFixed(2)} MB of it physics)`,
     `${(gzipSize([nativeProgram]) / 1e6).toFixed(2)} MB (the visit command)`],
    ["navigation to the first drawn map", `${firstMap.toFixed(0)} ms`,
     Object.entries(native).filter(([name]) => name.includes("Launch")).map(([n, t]) => `${t.toFixed(1)} ms (${n})`).join(", ") || "n/a"],

    ["frame of the map (run and drawn)", `${browserFrame.toFixed(2)} ms at 780 × 1688`,
     Object.entries(native).filter(([name]) => name.includes("Map")).map(([n, t]) => `${t.toFixed(2)} ms (${n})`).join(", ") || "n/a"],
    ["frame of the bell game, swinging (run, stepped and drawn)", `${bellFrame.toFixed(2)} ms at 780 × 1688`,
     Object.entries(native).filter(([name]) => name.includes("Bell")).map(([n, t]) => `${(t * 1000).toFixed(2)} µs (${n}, the physics step alone)`).join(", ") || "n/a"],
  ];
  console.log("| measure | browser (headless Chromium, software WebGL) | native |");
  console.log("|---|---|---|");
  for (const row of rows) console.log(`| ${row.join(" | ")} |`);

  // A first visit, against the transfer time of the bytes it needed (and before and after).
  const ms = (value) => (value === null ? "none" : `${value.toFixed(0)} ms`);
  const visitRows = (v) => [
    [`first visit, 12 Mbit/s, ${kLatency} ms away, nothing cached: map drawn`, ms(v.fast.map),
     `${ms(v.fast.transfer)} (${(v.fast.map / v.fast.transfer).toFixed(2)} ×)`],
    ["bytes before the map is drawn (on the wire)", `${(v.fast.bytes / 1e6).toFixed(2)} MB in ${v.fast.requests} requests`, ""],
    ["1.5 Mbit/s first visit: loading screen with its picture / first paint", `${ms(v.slow.screen)} / ${ms(v.slow.paint)}`,
     `${v.slow.progress} progress values shown`],
    ["1.5 Mbit/s first visit: map drawn", ms(v.slow.map),
     `${ms(v.slow.transfer)} (${(v.slow.map / v.slow.transfer).toFixed(2)} ×)`],
  ];
  console.log("");
  console.log("| first visit (Chromium's network emulation) | this build | transfer time of its bytes (ratio) |");
  console.log("|---|---|---|");
  for (const row of visitRows(visits)) console.log(`| ${row.join(" | ")} |`);
  if (baseline) {
    console.log("");
    console.log("| first visit, baseline build (HV_BASELINE_WEB_APP, no gzip copies) | baseline | transfer time of its bytes (ratio) |");
    console.log("|---|---|---|");
    for (const row of visitRows(baseline)) console.log(`| ${row.join(" | ")} |`);
  }
} finally {
  await site.close();
}
