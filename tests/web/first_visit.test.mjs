// A visitor's first load: the page's own loading screen while the program comes, what is
// fetched before the map, and what comes only once the map is on screen.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openVisit, script, startSite, unavailable } from "./site.mjs";

const missing = unavailable();

let site;
before(async () => { if (!missing) site = await startSite(); });
after(async () => { await site?.close(); });

// A fresh visitor whose requests for `held(pathname)` wait until release() lets them go.
async function firstVisitor(held) {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setRequestInterception(true);
  const waiting = [];
  let releasing = false;
  const answers = new Map();  // pathname -> Content-Encoding of its answer
  const asked = [];  // the pathnames of the page's requests, pictures of its own left out
  page.on("request", (request) => {
    if (request.resourceType() !== "image") asked.push(new URL(request.url()).pathname);
    if (!releasing && held(new URL(request.url()).pathname)) waiting.push(request);
    else request.continue();
  });
  page.on("response", (response) => {
    answers.set(new URL(response.url()).pathname, response.headers()["content-encoding"] || "");
  });
  return {
    context, page, waiting, answers, asked,
    async release() {
      releasing = true;
      for (const request of waiting.splice(0)) await request.continue();
    },
  };
}

test("the page draws the splash and a progress bar before the program has come", { skip: missing }, async () => {
  const visitor = await firstVisitor((pathname) => pathname === "/visit.wasm");
  const { page } = visitor;
  await page.goto(site.url, { waitUntil: "domcontentloaded" });
  await page.waitForFunction(() => {
    const picture = document.getElementById("loading-picture");
    return picture.complete && picture.naturalWidth > 0;
  }, { timeout: 10000 });
  const shown = await page.evaluate(() => {
    const screen = document.getElementById("loading");
    return {
      visible: !screen.hidden && screen.getBoundingClientRect().height > 0,
      // A small splash is written into the page (its bytes, decoded), a larger one named.
      picture: (() => {
        const src = document.getElementById("loading-picture").src;
        return src.startsWith("data:") ? atob(src.split("base64,")[1]).length : new URL(src).pathname;
      })(),
      bar: getComputedStyle(document.getElementById("loading-bar")).backgroundColor,
      track: getComputedStyle(document.getElementById("loading-track")).backgroundColor,
    };
  });
  // The demo's splash and its active and default button colours.
  const splash = fs.statSync(path.join(site.root, "bundle/pictures/splash.jpg")).size;
  assert.deepEqual(shown, { visible: true, picture: splash <= 32 * 1024 ? splash : "/bundle/pictures/splash.jpg",
                            bar: "rgb(217, 164, 65)", track: "rgb(242, 235, 220)" });
  // The start files count towards the bar while the program is held back; it never reaches
  // the end before the visit runs.
  await page.waitForFunction(() => Number(document.getElementById("loading").getAttribute("aria-valuenow")) > 0,
                             { timeout: 10000 });
  const before = Number(await page.evaluate(() => document.getElementById("loading").getAttribute("aria-valuenow")));
  assert.ok(before < 95, `the bar shows ${before} % before the program has come`);
  await visitor.release();
  await page.waitForFunction(() => window.visitState && window.visitState() !== null, { timeout: 60000 });
  await page.waitForFunction(() => document.getElementById("loading").hidden, { timeout: 10000 });
  await visitor.context.close();
});

test("the map needs neither the physics nor the sounds, the start files come in one request, the program compressed", { skip: missing }, async () => {
  const later = (pathname) => pathname.startsWith("/ammo.") || pathname.startsWith("/bundle/sounds/");
  const visitor = await firstVisitor(later);
  const { page } = visitor;
  await openVisit(site, page);
  assert.equal((await page.evaluate(() => window.visitState())).map_shown, true);
  assert.equal(await page.evaluate(() => document.getElementById("loading").hidden), true);
  assert.equal(visitor.answers.get("/visit.wasm"), "gzip");
  // The start files came in one request, each whole.
  assert.deepEqual(visitor.asked.filter((pathname) => pathname.startsWith("/bundle") && !pathname.startsWith("/bundle/sounds/")).sort(),
                   ["/bundle.pack", "/bundle/files.json"]);
  const sizes = await page.evaluate(() => ["visit.json", "pictures/map.jpg", "resources/Languages/french.txt"]
    .map((file) => FS.stat("/bundle/" + file).size));
  assert.deepEqual(sizes, ["visit.json", "pictures/map.jpg", "resources/Languages/french.txt"]
    .map((file) => fs.statSync(path.join(site.root, "bundle", file)).size));
  // The bell game opened before the simulation has come: its pieces wait for it.
  const bell = "Bell Belfry:Bell Belfry/Screen";
  await script(page, ["wait 2.5", 'tap "8"', "frames 2", "tap 'InterestPoint:InterestPoint/Screen/Game'",
                      "frames 2", `tap '${bell}/Introduction/Start'`, "frames 2"].join("\n"));
  assert.ok(visitor.waiting.some((request) => request.url().endsWith("/ammo.wasm.js")),
            "the page asked for the physics once the map was drawn");
  assert.equal(await page.evaluate(() => Module.hvAmmo === undefined), true);
  await visitor.release();
  await page.waitForFunction(() => typeof Module.hvAmmo === "object", { timeout: 20000 });
  // From its arrival the bell is a Bullet body and swings at a swipe.
  const placement = () => page.evaluate(() => (Module.hvAmmoWorlds || []).filter((w) => w)
    .flatMap((w) => [...w.bodies.values()])
    .map((body) => { const q = body.object.getWorldTransform().getRotation(); return [q.x(), q.y(), q.z(), q.w()]; }));
  await script(page, "frames 2");
  const still = await placement();
  assert.ok(still.length > 0, "the waiting bodies entered the simulation");
  await script(page, "swipe 240 900 840 900\nframes 20");
  const swung = await placement();
  assert.notDeepEqual(swung, still, "something turned after the swipe");
  await visitor.context.close();
});
