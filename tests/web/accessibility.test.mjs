// What a screen reader and a keyboard reach of the visit in a real browser: the mirror of the
// accessibility tree that the page lays over its canvas.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { openVisit, script, startSite, state, unavailable, within } from "./site.mjs";

const demo = JSON.parse(readFileSync(new URL("../../demo/visit.json", import.meta.url), "utf8"));
const english = Object.fromEntries(
  readFileSync(new URL("../../demo/resources/Languages/english.txt", import.meta.url), "utf8")
    .split("\n").filter((line) => line.includes("=")).map((line) => [line.slice(0, line.indexOf("=")), line.slice(line.indexOf("=") + 1)]));

const missing = unavailable();
let site;
// Its own site: the other tests leave their visit in French.
before(async () => { if (!missing) site = await startSite(); });
after(async () => { await site?.close(); });

// Every node of the browser's accessibility tree, depth first.
function flatten(node, out = []) {
  if (!node) return out;
  out.push(node);
  for (const child of node.children || []) flatten(child, out);
  return out;
}

const snapshot = async (page) => flatten(await page.accessibility.snapshot({ interestingOnly: true }));

// A visitor on a phone's shape, every pointer, mouse or touch event the page gets recorded from
// its start, with the visit open.
async function keyboardVisitor() {
  const page = await site.browser.newPage();
  await page.setViewport({ width: 390, height: 844 });
  await page.evaluateOnNewDocument(() => {
    window.pointerEvents = [];
    for (const type of ["pointerdown", "pointerup", "mousedown", "mouseup", "touchstart", "touchend"]) {
      addEventListener(type, (event) => window.pointerEvents.push(type), true);
    }
  });
  await openVisit(site, page);
  await script(page, "wait 2.5");
  return page;
}

// The text of the mirrored button that has the focus, if any.
const focusedName = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return element && element.closest("#a11y") ? element.textContent : null;
});

// Tab (or Shift+Tab) until the button named `name` has the focus, as a visitor would.
async function tabTo(page, name, backwards = false) {
  await within((async () => {
    while ((await focusedName(page)) !== name) {
      if (backwards) await page.keyboard.down("Shift");
      await page.keyboard.press("Tab");
      if (backwards) await page.keyboard.up("Shift");
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  })(), 20000, `the keyboard never reached "${name}"`);
}

test("the map reads every point by its number and name and the header's buttons by their names", { skip: missing }, async () => {
  const page = await site.browser.newPage();
  await page.setViewport({ width: 390, height: 844 });
  await openVisit(site, page);
  await script(page, "wait 2.5");
  const expected = demo.interest_points.map((point, i) => `${i + 1}, ${english[point.name_key] ?? ""}`);
  assert.ok(expected.every((name) => !name.endsWith(", ")), "each point has an English name");
  let nodes = [];
  await within((async () => {
    for (;;) {
      nodes = await snapshot(page);
      const names = new Set(nodes.filter((n) => n.role === "button").map((n) => n.name));
      if (expected.every((name) => names.has(name))) return;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  })(), 10000, "the map's points are not all in the accessibility snapshot").catch((error) => {
    error.message += "\n" + JSON.stringify(nodes.map((n) => [n.role, n.name]));
    throw error;
  });
  const buttons = nodes.filter((n) => n.role === "button").map((n) => n.name);
  // In reading order: the header's buttons, then one button per point.
  const header = ["Back", "List of places", "Settings"];
  assert.deepEqual(buttons.slice(0, header.length), header);
  assert.deepEqual(buttons.slice(header.length).sort(), [...expected].sort());
  const names = nodes.map((n) => n.name);
  assert.ok(names.indexOf("Orvelanne") < names.indexOf(expected[0]), "the title before the map");
  assert.ok(nodes.some((n) => n.role === "heading" && n.name === "Orvelanne"), "the title is a heading");
  const back = nodes.find((n) => n.role === "button" && n.name === "Back");
  assert.equal(back.disabled, true, "nothing to go back to on the map");
  await page.close();
});

// Before the keyboard-only visit, which leaves the visit in French.
test("Tab down the list of places brings each focused row whole into the list's view", { skip: missing }, async () => {
  const page = await site.browser.newPage();
  await page.setViewport({ width: 390, height: 844 });
  await openVisit(site, page);
  await script(page, "wait 2.5");
  const viewport = "Header:Header/Bar/Menu/Viewport";
  const rowName = (i) => `${english[demo.interest_points[i].name_key]}, ${i + 1}`;
  const last = rowName(demo.interest_points.length - 1);
  const focused = () => page.evaluate(() => document.activeElement?.closest("#a11y") ? document.activeElement.textContent : null);
  await within((async () => {
    while ((await focused()) !== "List of places") {
      await page.keyboard.press("Tab");
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  })(), 20000, "the keyboard never reached the list of places");
  await page.keyboard.press("Enter");
  // Where the element of the row named `name`, or the focused one, lies against the list's view.
  const placed = (name) => page.evaluate((path, name) => {
    const element = name ? [...document.querySelectorAll("#a11y [role=list] button")].find((b) => b.textContent === name)
                         : document.activeElement;
    const view = window.visitElementBox(path);
    if (!element || !element.closest("[role=list]") || !view) return null;
    const box = element.getBoundingClientRect();
    return { name: element.textContent, inside: box.top >= view.y - 1 && box.bottom <= view.y + view.height + 1 };
  }, viewport, name);
  await within((async () => {
    while (!(await placed(last))) await new Promise((resolve) => setTimeout(resolve, 50));
  })(), 15000, "the list of places did not open");
  assert.equal((await placed(last)).inside, false, "the last row starts below the list's view");

  // The dialog takes the focus, on its first row.
  const reached = [];
  await within((async () => {
    for (;;) {
      const at = await placed();
      if (at) return reached.push(at.name);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  })(), 5000, "the list did not take the focus");
  await within((async () => {
    while (reached.at(-1) !== last) {
      await page.keyboard.press("Tab");
      // Until the focused row has been scrolled into view (a frame or two).
      let at = await placed();
      for (let tries = 0; at && !at.inside && tries < 100; ++tries) {
        await new Promise((resolve) => setTimeout(resolve, 20));
        at = await placed();
      }
      if (!at) continue;  // the dialog's own buttons
      assert.ok(at.inside, `"${at.name}" has the focus outside the list's view`);
      reached.push(at.name);
    }
  })(), 30000, "the keyboard never reached the last row");
  assert.deepEqual(reached, demo.interest_points.map((point, i) => rowName(i)), `every row, in order: ${JSON.stringify(reached)}`);
  await page.close();
});

test("a keyboard-only visitor opens point 1, reads its introduction, wins the quiz and the puzzle, and changes the language", { skip: missing }, async () => {
  const page = await keyboardVisitor();

  async function focus(name, backwards = false) {
    await tabTo(page, name, backwards);
    // The focus shows on the screen.
    const ring = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    assert.equal(ring, "solid", `a focus ring on "${name}"`);
  }
  const until = (predicate, what, arg) =>
    within(page.waitForFunction(predicate, { timeout: 15000 }, arg), 16000, what);

  await focus("1, The Orvèle Gate");
  await page.keyboard.press("Enter");
  await until(() => window.visitState().interest_point === 1, "point 1 did not open");
  assert.equal((await state(page)).content, "Introduction");
  // Its introduction, as a screen reader reads it.
  await until(() => [...document.querySelectorAll("#a11y p")].some((p) => p.textContent.startsWith("Halt, traveller!")),
              "the introduction's text is not read");
  const read = (await snapshot(page)).map((n) => n.name).join("\n");
  assert.match(read, /Halt, traveller! I am the gatekeeper/);
  // The commentary's player is described by that text, its transcript.
  const described = await page.evaluate(() => {
    const button = [...document.querySelectorAll("#a11y button")].find((b) => b.textContent === "Listen");
    const by = button && document.getElementById(button.getAttribute("aria-describedby"));
    return by ? by.textContent : null;
  });
  assert.match(described ?? "", /^Halt, traveller!/, "the player is described by its transcript");

  await focus("Game");
  await page.keyboard.press(" ");
  await focus("Start");
  await page.keyboard.press("Enter");
  await focus("At the sound of the curfew bell");
  await page.keyboard.press("Enter");
  await focus("Confirm", true);
  await page.keyboard.press("Enter");
  await until(() => window.visitState().interest_points[0].game_completed, "the quiz was not won");
  // The live region says so.
  await until(() => document.getElementById("a11y-live").textContent.startsWith("Well answered!"),
              "the won game was not announced");

  // Escape goes back to the map.
  await page.keyboard.press("Escape");
  await until(() => window.visitState().map_shown, "Escape did not go back to the map");

  // The puzzle of point 10, without dragging: each piece pressed, then its slot.
  await focus("10, The Chapel of Saint Aubin");
  await page.keyboard.press("Enter");
  await until(() => window.visitState().interest_point === 10, "point 10 did not open");
  await focus("Game");
  await page.keyboard.press("Enter");
  await focus("Start");
  await page.keyboard.press("Enter");
  for (let piece = 1; piece <= 6; ++piece) {
    await focus(`Piece ${piece}`);
    await page.keyboard.press("Enter");
    await until((name) => [...document.querySelectorAll("#a11y button[aria-current=true]")]
      .some((b) => b.textContent === name), `piece ${piece} was not picked up`, `Piece ${piece}`);
    await focus(`Slot ${piece}`);
    await page.keyboard.press("Enter");
    // Until it has glided into its slot, which it then covers.
    await until((name) => ![...document.querySelectorAll("#a11y button")].some((b) => b.textContent === name),
                `piece ${piece} did not reach its slot`, `Slot ${piece}`);
  }
  await focus("Confirm");
  await page.keyboard.press("Enter");
  await until(() => window.visitState().interest_points[9].game_completed, "the puzzle was not won");
  await page.keyboard.press("Escape");
  await until(() => window.visitState().map_shown, "Escape did not go back to the map");

  // The settings change the language.
  await focus("Settings");
  await page.keyboard.press("Enter");
  await focus("Français");
  await page.keyboard.press("Enter");
  await until(() => window.visitState().language === "french", "the language did not change");
  await until(() => [...document.querySelectorAll("#a11y button")].some((b) => b.textContent === "Réglages"),
              "the mirror is not in French");

  assert.deepEqual(await page.evaluate(() => window.pointerEvents), [], "no pointer event was sent");
  await page.close();
});

test("the arrow keys turn the 360 view where no gyroscope does, and keep their use elsewhere", { skip: missing }, async () => {
  const page = await site.browser.newPage();
  await page.setViewport({ width: 390, height: 844 });
  await openVisit(site, page);
  // Whether the page let the last arrow key through to its default.
  await page.evaluate(() => addEventListener("keydown", (event) => { window.arrowKept = !event.defaultPrevented; }));
  await script(page, "wait 2.5");
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.evaluate(() => window.arrowKept), true, "on the map an arrow is the page's");

  await script(page, "tap \"1\"\nframes 2\ntap 'InterestPoint:InterestPoint/Screen/360'\nwait 1");
  const spot = "360:360/Screen/Panorama 1/Hotspots/Spot 1";
  const ahead = await page.evaluate((path) => window.visitElementBox(path), spot);
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.evaluate(() => window.arrowKept), false, "the view took the arrow");
  await script(page, "frames 2");
  const right = await page.evaluate((path) => window.visitElementBox(path), spot);
  assert.ok(ahead && right, "the hotspot is on the screen");
  // Looking to the right moves what is ahead to the left of the screen.
  assert.ok(right.x < ahead.x - 10, `the hotspot moved from ${ahead.x} to ${right.x}`);
  await page.keyboard.press("ArrowLeft");
  await script(page, "frames 2");
  const back = await page.evaluate((path) => window.visitElementBox(path), spot);
  assert.ok(Math.abs(back.x - ahead.x) < 1, `back where it was: ${ahead.x}, now ${back.x}`);
  await page.close();
});

test("a keyboard-only visitor wins the word search, its letters read by their place", { skip: missing }, async () => {
  const page = await keyboardVisitor();
  // Read in the language shown: the test before leaves the visit in French.
  const language = (await state(page)).language;
  const texts = Object.fromEntries(
    readFileSync(new URL(`../../demo/resources/Languages/${language}.txt`, import.meta.url), "utf8")
      .split("\n").filter((line) => line.includes("=")).map((line) => [line.slice(0, line.indexOf("=")), line.slice(line.indexOf("=") + 1)]));
  async function press(name, backwards = false) {
    await tabTo(page, name, backwards);
    await page.keyboard.press("Enter");
  }
  const until = (predicate, what, arg) =>
    within(page.waitForFunction(predicate, { timeout: 15000 }, arg), 16000, what);

  const point = demo.interest_points.find((p) => p.number === 11);
  await press(`11, ${texts[point.name_key]}`);
  await until(() => window.visitState().interest_point === 11, "point 11 did not open");
  await press(texts.ip_button_game);
  await press(texts.game_start);
  // The grid's rows, to find each word's letters by their place as a screen reader reads them.
  const grid = point.game.parameters.grid.map((row) => [...row]);
  const letter = (row, column) =>
    `${grid[row - 1][column - 1]}, ${texts.word_search_row} ${row}, ${texts.word_search_column} ${column}`;
  const words = [
    ["LAINE", [[1, 1], [1, 2], [1, 3], [1, 4], [1, 5]]],
    ["SOIE", [[4, 1], [5, 1], [6, 1], [7, 1]]],
    ["FIL", [[5, 3], [6, 4], [7, 5]]],
    ["ÉTOFFE", [[3, 1], [3, 2], [3, 3], [3, 4], [3, 5], [3, 6]]],
  ];
  let last = [0, 0];
  for (const [word, cells] of words) {
    // The letters are reached row by row: back up with Shift+Tab to a word that starts earlier.
    const [row, column] = cells[0];
    await press(letter(row, column), row < last[0] || (row === last[0] && column < last[1]));
    last = cells[cells.length - 1];
    await until((name) => [...document.querySelectorAll("#a11y button[aria-current=true]")]
      .some((b) => b.textContent === name), `the first letter of ${word} is not read as selected`, letter(...cells[0]));
    for (const cell of cells.slice(1)) await press(letter(...cell));
    await until((name) => [...document.querySelectorAll("#a11y button")].some((b) => b.textContent === name),
                `${word} is not read as found`, `${letter(...cells[0])}, ${texts.word_search_found}`);
    await until((name) => document.getElementById("a11y-live").textContent.includes(name),
                `${word} was not announced`, word);
  }
  await until(() => window.visitState().interest_points[10].game_completed, "the word search was not won");
  const read = (await snapshot(page)).map((n) => n.name);
  assert.ok(read.includes(`LAINE, ${texts.word_search_found}`), "the found word is read as found in the list");
  assert.deepEqual(await page.evaluate(() => window.pointerEvents), [], "no pointer event was sent");
  await page.close();
});
