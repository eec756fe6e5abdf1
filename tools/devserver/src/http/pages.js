import fs from 'node:fs/promises';
import { found } from '../errors.js';
import { send } from './messages.js';

const WEB = new URL('../../web/', import.meta.url);
const TYPES = { js: 'text/javascript; charset=utf-8', css: 'text/css; charset=utf-8' };

export function registerPages(app) {
  app.router.add('GET', /^\/web\/((?:\w+\/)?\w+\.(js|css))$/, async (request, response, { groups: [file, type] }) => {
    const text = await fs.readFile(new URL(file, WEB)).catch(() => undefined);
    send(response, 200, TYPES[type], found(text, 'File'));
  });

  // Every route gets the same document; its script draws the page.
  app.router.add('GET', /^\/(?!(?:api|dev|media|pictures|web)\/)/, async (request, response) => {
    send(response, 200, 'text/html; charset=utf-8', await fs.readFile(new URL('index.html', WEB)));
  });
}
