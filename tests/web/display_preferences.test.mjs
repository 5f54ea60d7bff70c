// The page's own text size and the system's reduced motion reach the visit, and so do their
// changes while it runs.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { openVisit, script, startSite, unavailable, within } from "./site.mjs";

const missing = unavailable();
let site;
before(async () => { if (!missing) site = await startSite(); });
after(async () => { await site?.close(); });

// The settings' text size and whether Reduce motion is on, as the accessibility tree reads them.
async function settingsRead(page) {
  const tree = await script(page, "a11y");
  const size = tree.match(/text "(\d+)\u202F%"/);
  const motion = tree.match(/button "Reduce motion"( pressed)?/);
  return { size: size && Number(size[1]), reduced: Boolean(motion && motion[1]), tree };
}

async function until(page, wanted, what) {
  let last;
  await within((async () => {
    for (;;) {
      last = await settingsRead(page);
      if (last.size === wanted.size && last.reduced === wanted.reduced) return;
      await script(page, "frames 5");
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  })(), 10000, what).catch((error) => {
    error.message += `\nlast read: ${last?.size} % reduced ${last?.reduced}\n${last?.tree}`;
    throw error;
  });
}

test("the page's root font size sets the text size and prefers-reduced-motion the motion, until the visitor chooses", { skip: missing }, async () => {
  const page = await site.browser.newPage();
  await page.setViewport({ width: 390, height: 844 });
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  // A visitor whose browser shows text at 24 pixels instead of 16.
  await page.evaluateOnNewDocument(() => {
    document.addEventListener("DOMContentLoaded", () => { document.documentElement.style.fontSize = "24px"; });
  });
  await openVisit(site, page);
  await script(page, "wait 4\ntap Header:Header/Bar/Settings\nframes 2");
  await until(page, { size: 150, reduced: true }, "the page's settings did not reach the visit");

  // Both change while the visit runs.
  await page.evaluate(() => { document.documentElement.style.fontSize = "32px"; });
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "no-preference" }]);
  await until(page, { size: 200, reduced: false }, "the page's changes did not reach the visit");

  // The visitor's own choice wins over the page's from then on.
  await script(page, "tap 'Settings:Settings/Screen/Text size/Smaller'\nframes 2");
  await page.evaluate(() => { document.documentElement.style.fontSize = "16px"; });
  await new Promise((resolve) => setTimeout(resolve, 700));
  await script(page, "frames 5");
  assert.equal((await settingsRead(page)).size, 175);
  await page.close();
});
