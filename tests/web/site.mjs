// A published visit served by nginx on loopback, and the system's Chromium to open it: the
// fixture of the browser tests.
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const repository = path.resolve(import.meta.dirname, "../..");

// Programs are looked for on PATH and in the folders Debian puts them in.
export function findProgram(name, extra = []) {
  const folders = [...(process.env.PATH || "").split(":"), "/usr/sbin", "/usr/bin", ...extra];
  for (const folder of folders) {
    const candidate = path.join(folder, name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {}
  }
  return null;
}

export function browserPath() {
  return process.env.HV_CHROMIUM || findProgram("chromium") || findProgram("chromium-browser");
}

// Why the browser tests cannot run here, or false.
export function unavailable() {
  return !browserPath() ? "Chromium is not installed (Debian package chromium; ./run setup)"
    : !findProgram("nginx") ? "nginx is not installed (Debian package nginx-light; ./run setup)"
    : !process.env.HV_VISIT || !process.env.HV_WEB_APP ? "HV_VISIT and HV_WEB_APP are not set (./run test web sets them)"
    : false;
}

// Rejects with `what` when `promise` has not settled within `ms`: a page whose main loop has
// stopped never answers.
export function within(promise, ms, what) {
  let timer;
  const late = new Promise((resolve, reject) => { timer = setTimeout(() => reject(new Error(what)), ms); });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

async function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on("error", reject);
  });
}

// The demo bundle with its content server moved to `address`, published with the web app.
// `editBundle(folder, visit)` may change the bundle's copy and its visit.json before.
function publish(folder, address, editBundle, webApp = process.env.HV_WEB_APP) {
  const bundle = path.join(folder, "bundle");
  fs.cpSync(path.join(repository, "demo"), bundle, { recursive: true });
  const visitFile = path.join(bundle, "visit.json");
  const visit = JSON.parse(fs.readFileSync(visitFile, "utf8"));
  visit.server.address = address;
  editBundle?.(bundle, visit);
  fs.writeFileSync(visitFile, JSON.stringify(visit, null, 2));
  const out = path.join(folder, "www");
  execFileSync(process.env.HV_VISIT, ["publish", bundle, out, "--web-app", webApp],
               { stdio: "pipe" });
  return out;
}

function nginxConfig(root, port) {
  return `daemon off;
master_process off;
pid nginx.pid;
error_log error.log;
events { worker_connections 64; }
http {
  access_log access.log;
  client_body_temp_path temp/body;
  proxy_temp_path temp/proxy;
  fastcgi_temp_path temp/fastcgi;
  uwsgi_temp_path temp/uwsgi;
  scgi_temp_path temp/scgi;
  include /etc/nginx/mime.types;
  types { application/wasm wasm; application/manifest+json webmanifest; }
  # As docs/server.md serves it: the gzip copies visit publish writes, as they stand.
  gzip_static on;
  gzip on;
  gzip_types application/wasm application/javascript application/json text/plain;
  server {
    listen 127.0.0.1:${port};
    root ${root};
    location /Languages/getAllEnabled/ { index index.json; default_type application/json; types { } }
    location /Sentences/get/ { default_type "text/plain; charset=utf-8"; types { } }
  }
}
`;
}

// `serverDown`: the bundle names a content server where nothing listens. `camera: false`: a
// browser with no camera at all. `editBundle(folder, visit)` changes the bundle before it is
// published, `editSite(root)` the published site before it is served. `webApp`: the browser
// build's folder, HV_WEB_APP unless given.
export async function startSite({ serverDown = false, camera = true, editBundle, editSite, webApp } = {}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "hv-web-"));
  const port = await freePort();
  const address = serverDown ? `http://127.0.0.1:${await freePort()}/` : `http://127.0.0.1:${port}/`;
  const root = publish(folder, address, editBundle, webApp);
  editSite?.(root);
  const prefix = path.join(folder, "nginx");
  fs.mkdirSync(path.join(prefix, "temp"), { recursive: true });
  fs.writeFileSync(path.join(prefix, "nginx.conf"), nginxConfig(root, port));
  const nginx = spawn(findProgram("nginx"), ["-p", prefix, "-c", "nginx.conf", "-e", "error.log"],
                      { stdio: "ignore" });
  for (let i = 0; i < 100; ++i) {
    try {
      await fetch(`http://127.0.0.1:${port}/index.html`);
      break;
    } catch {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  const browser = await puppeteer.launch({
    executablePath: browserPath(),
    headless: true,
    userDataDir: path.join(folder, "profile"),
    // WebGL drawn in software, as on a machine without a GPU.
    // The browser's own test camera, opened without asking.
    args: ["--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           ...(camera ? ["--use-fake-device-for-media-stream", "--use-fake-ui-for-media-stream"] : []),
           "--autoplay-policy=no-user-gesture-required", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync",
           ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
  });
  // A browser's first page in a new profile sets up its fonts and storage, which on a busy
  // machine takes longer than a visit's start.
  const warm = await browser.newPage();
  await warm.setContent("<p>warm</p>");
  await warm.close();
  return {
    url: `http://127.0.0.1:${port}/`,
    root,
    folder,
    browser,
    async close() {
      await browser.close();
      nginx.kill();
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
}

// A page of the site, once the visit has started.
export async function openVisit(site, page) {
  page ??= await site.browser.newPage();
  // What the page said, for the failure message of a visit that does not start.
  const said = [];
  const listen = (message) => said.push(message.text());
  page.on("console", listen);
  try {
    await page.goto(site.url, { waitUntil: "load" });
    await page.waitForFunction(() => window.visitState && window.visitState() !== null,
                               { timeout: 60000 });
  } catch (error) {
    error.message += "\nthe page said:\n" + said.join("\n");
    throw error;
  } finally {
    page.off("console", listen);
  }
  return page;
}

export async function script(page, lines) {
  const result = await page.evaluate((text) => window.visitScript(text), lines);
  if (!result.ok) throw new Error("the script failed:\n" + result.output);
  return result.output;
}

export const state = (page) => page.evaluate(() => window.visitState());
