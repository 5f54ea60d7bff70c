// A bundle's own fonts reach the browser: fetched before the program starts, so that the visit
// is measured and drawn with them from its first screen.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openVisit, startSite, unavailable } from "./site.mjs";

const missing = unavailable();
const font = path.resolve(import.meta.dirname, "../platform/render/castle_letters.ttf");

let site;
before(async () => {
  if (missing) return;
  site = await startSite({
    editBundle(bundle, visit) {
      fs.mkdirSync(path.join(bundle, "fonts"), { recursive: true });
      fs.copyFileSync(font, path.join(bundle, "fonts/castle letters.ttf"));
      visit.theme = { ...visit.theme, fonts: ["fonts/castle letters.ttf"] };
      for (const language of ["french", "english"]) {
        const file = path.join(bundle, `resources/Languages/${language}.txt`);
        const text = fs.readFileSync(file, "utf8").replace(/^ip1_name=.*$/m, "ip1_name=城堡");
        fs.writeFileSync(file, text);
      }
    },
  });
});
after(async () => { await site?.close(); });

test("the bundle's font is there when the visit starts, and the run reads it", { skip: missing }, async () => {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  const said = [];
  page.on("console", (message) => said.push(message.text()));
  await openVisit(site, page);
  const size = await page.evaluate(() => FS.stat("/bundle/fonts/castle letters.ttf").size);
  assert.equal(size, fs.statSync(font).size);
  // A font that came after the start would have been reported missing by the run.
  assert.ok(!said.some((text) => text.includes("theme.fonts")), said.join("\n"));
  await context.close();
});
