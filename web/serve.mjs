// Serves the built web game as a web server would: the right types, gzip for
// browsers that take it (compressed once at start), no caching of the game's
// files so that a rebuild is seen on the next reload.
//   node web/serve.mjs DIR [--port P] [--host H]
import { createServer } from 'node:http';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { extname, join } from 'node:path';
import { gzipSync, constants } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json',
};

export function loadSite(dir) {
  const files = new Map();
  for (const name of readdirSync(dir)) {
    const type = TYPES[extname(name)];
    if (!type || !statSync(join(dir, name)).isFile()) continue;
    const body = readFileSync(join(dir, name));
    const gzip = gzipSync(body, { level: constants.Z_BEST_COMPRESSION });
    files.set('/' + name, { type, body, gzip: gzip.length < body.length ? gzip : null });
  }
  return files;
}

export function serve(dir, { port = 8080, host = '0.0.0.0' } = {}) {
  const files = loadSite(dir);
  const server = createServer((req, res) => {
    let path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (path === '/') path = '/index.html';
    // Only the files of the folder itself, looked up by name: no path reaches elsewhere.
    const file = files.get(path);
    if (!file || (req.method !== 'GET' && req.method !== 'HEAD')) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found\n');
      return;
    }
    const gzip = file.gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    const body = gzip ? file.gzip : file.body;
    res.writeHead(200, {
      'Content-Type': file.type, 'Content-Length': body.length, 'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff', ...(gzip ? { 'Content-Encoding': 'gzip' } : {}),
    });
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve({ server, files, port: server.address().port }));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const dir = args[0];
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  if (!dir) {
    console.error('usage: node web/serve.mjs DIR [--port P] [--host H]');
    process.exit(2);
  }
  const { port } = await serve(dir, { port: Number(option('--port', 8080)), host: option('--host', '0.0.0.0') });
  console.log(`Zorvane is served at http://localhost:${port}/`);
}
