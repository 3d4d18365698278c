// A server of the test's own for a folder of the site, which it can stop (the network gone) and
// start again on the same address with other files (a new version); the files named in
// `withhold` it does not have. As real servers do, it says when each file last changed and
// answers a request for a file unchanged since with 304, so the browser's HTTP cache keeps files.
// With `under`, the site is served from that folder of the server (the root then has nothing);
// with `hang`, it takes connections and never answers (a network that hangs). `asked` lists each
// file asked for, with the time it was asked (Date.now()).
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');

const types = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

function serve(dir, { port = 0, withhold = [], under = '', hang = false } = {}) {
  const asked = [];
  const server = http.createServer((request, response) => {
    if (hang) return;
    const pathname = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    asked.push({ pathname, at: Date.now() });
    if (!pathname.startsWith(`/${under}`)) return response.writeHead(404).end();
    const name = pathname.slice(under.length + 1) || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (withhold.includes(name) || !file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) return response.writeHead(404).end();
    const changed = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (since >= changed.getTime()) return response.writeHead(304).end();
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Last-Modified': changed.toUTCString() });
    response.end(fs.readFileSync(file));
  });
  const sockets = new Set();
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/${under}`,
    port: server.address().port,
    asked,
    stop: () => new Promise((done) => { server.close(done); sockets.forEach((s) => s.destroy()); }),
  })));
}

module.exports = { serve };
