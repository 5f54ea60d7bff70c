// The browser build against the native one, in the same run: the program's compressed size,
// the time from navigation to the first drawn map, and the frame time of the map.
//   HV_VISIT=... HV_WEB_APP=... HV_NATIVE_BENCH=build/release/bench node bench/web/web_bench.mjs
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

const site = await startSite();
try {
  // A visitor's very first load at the gate, on a mobile network: 12 Mbit/s down, 150 ms away.
  const cold = await site.browser.createBrowserContext();
  const gate = await cold.newPage();
  const network = await gate.createCDPSession();
  await network.send("Network.enable");
  await network.send("Network.emulateNetworkConditions", {
    offline: false, latency: 150, downloadThroughput: 1.5e6, uploadThroughput: 0.75e6 });
  await gate.goto(site.url, { waitUntil: "domcontentloaded" });
  const firstVisitMap = await firstDrawnMap(gate);
  await cold.close();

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
    ["first visit's first drawn map, on a 12 Mbit/s network 150 ms away (nothing cached)",
     `${firstVisitMap.toFixed(0)} ms`, "n/a"],
    ["frame of the map (run and drawn)", `${browserFrame.toFixed(2)} ms at 780 × 1688`,
     Object.entries(native).filter(([name]) => name.includes("Map")).map(([n, t]) => `${t.toFixed(2)} ms (${n})`).join(", ") || "n/a"],
    ["frame of the bell game, swinging (run, stepped and drawn)", `${bellFrame.toFixed(2)} ms at 780 × 1688`,
     Object.entries(native).filter(([name]) => name.includes("Bell")).map(([n, t]) => `${(t * 1000).toFixed(2)} µs (${n}, the physics step alone)`).join(", ") || "n/a"],
  ];
  console.log("| measure | browser (headless Chromium, software WebGL) | native |");
  console.log("|---|---|---|");
  for (const row of rows) console.log(`| ${row.join(" | ")} |`);
} finally {
  await site.close();
}
