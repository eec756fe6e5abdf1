import fs from 'node:fs';
import { pipeline } from 'node:stream/promises';
import { found } from '../errors.js';
import { mediaFile } from './uploads.js';

/** The inclusive bounds of a single byte range; anything else asks for the whole file. */
function readRange(header, size) {
  const [, first, last] = /^bytes=(\d*)-(\d*)$/.exec(header ?? '') ?? [];
  if (!first && !last) return undefined;
  if (!first) return { start: Math.max(0, size - Number(last)), end: size - 1 };
  return { start: Number(first), end: Math.min(last ? Number(last) : size, size - 1) };
}

export function registerDownloads(app) {
  app.router.add('GET', /^\/media\/([\w.-]+)$/, async (request, response, { groups: [key] }) => {
    const { type, size } = found(app.store.uploads.get(key), 'File');
    const range = readRange(request.headers.range, size);
    if (range && range.start > range.end) {
      response.writeHead(416, { 'Content-Range': `bytes */${size}` }).end();
      return;
    }
    response.writeHead(range ? 206 : 200, {
      'Content-Type': type,
      'Content-Length': range ? range.end - range.start + 1 : size,
      'Accept-Ranges': 'bytes',
      'X-Content-Type-Options': 'nosniff',
      ...(range && { 'Content-Range': `bytes ${range.start}-${range.end}/${size}` }),
    });
    if (request.method === 'HEAD') response.end();
    else await pipeline(fs.createReadStream(mediaFile(app, key), range), response);
  });
}
