// How the page fetches the published bundle when its pack of start files cannot be had: by
// address, a few files at a time, each failure costing only its own file.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openVisit, startSite, unavailable, within } from "./site.mjs";

const missing = unavailable();
// A name that, fetched as it stands, would ask for "ip1 " with a query and a fragment.
const oddName = "pictures/documents/ip1 #1?50%.jpg";
// A start file lost from the server after publishing.
const lost = "pictures/documents/ip2.jpg";

let site;
before(async () => {
  if (missing) return;
  site = await startSite({
    editBundle(bundle, visit) {
      fs.renameSync(path.join(bundle, "pictures/documents/ip1.jpg"), path.join(bundle, oddName));
      visit.interest_points[0].document.picture = oddName;
    },
    // With its gzip copy, which the server would hand out in its place; and the pack of the
    // start files is lost too, so that the page fetches them one by one.
    editSite(root) {
      for (const file of [`bundle/${lost}`, `bundle/${lost}.gz`, "bundle.pack", "bundle.pack.gz"])
        fs.rmSync(path.join(root, file), { force: true });
    },
  });
});
after(async () => { await site?.close(); });

const startList = () => JSON.parse(fs.readFileSync(path.join(site.root, "bundle/files.json"), "utf8")).start;

test("a file named with #, ? and % arrives under its name, and a lost file costs only itself", { skip: missing }, async () => {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  const said = [];
  page.on("console", (message) => said.push(message.text()));
  await openVisit(site, page);
  const names = startList().map(decodeURIComponent);
  assert.ok(names.includes(oddName), "the list names the file");
  const absent = await page.evaluate((paths) => paths.filter((file) => !FS.analyzePath("/bundle/" + file).exists), names);
  assert.deepEqual(absent, [lost]);
  const size = await page.evaluate((file) => FS.stat("/bundle/" + file).size, oddName);
  assert.equal(size, fs.statSync(path.join(site.root, "bundle", oddName)).size);
  assert.ok(said.some((text) => text.includes(`bundle/${lost}: HTTP 404`)), said.join("\n"));
  // The offline copy is made all the same, under the addresses the page asks for.
  await within(page.evaluate(() => navigator.serviceWorker.ready), 30000, "the service worker was never installed");
  const address = startList().find((url) => decodeURIComponent(url) === oddName);
  const kept = await page.evaluate(async (url) => {
    const answer = await caches.match("bundle/" + url);
    return answer ? (await answer.arrayBuffer()).byteLength : 0;
  }, address);
  assert.equal(kept, size);
  await context.close();
});

test("the page fetches the bundle a few files at a time", { skip: missing }, async () => {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setRequestInterception(true);
  // Each bundle request is held a moment before it goes on to the server: those held at once
  // are never more than the page has in flight.
  let held = 0, asked = 0, most = 0, counting = true;
  page.on("request", (request) => {
    const { pathname } = new URL(request.url());
    // The loading screen's splash is a picture of the page, not one of its fetches.
    if (!counting || !pathname.startsWith("/bundle/") || pathname === "/bundle/files.json" ||
        request.resourceType() === "image") {
      request.continue();
      return;
    }
    ++asked;
    most = Math.max(most, ++held);
    setTimeout(() => { --held; request.continue(); }, 20);
  });
  await openVisit(site, page);
  counting = false;
  assert.ok(asked >= startList().length, `${asked} of ${startList().length} start files were asked for`);
  assert.ok(most <= 6, `${most} requests were in flight at once`);
  assert.ok(most >= 2, "more than one file at a time keeps the connections busy");
  await context.close();
});
