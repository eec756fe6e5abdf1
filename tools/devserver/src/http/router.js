import { asRefusal, check, found } from '../errors.js';
import { sendJson } from './messages.js';

export class Router {
  #routes = [];

  /** `path` is an exact text or a pattern; `handle(request, response, { query, groups })`. */
  add(method, path, handle) {
    const match = typeof path === 'string' ? (text) => (text === path ? [text] : null) : (text) => path.exec(text);
    this.#routes.push({ method, match, handle });
  }

  async handle(request, response) {
    try {
      check(request.url.startsWith('/'), 'Invalid address');
      const { pathname, searchParams } = new URL(`http://localhost${request.url}`);
      const method = request.method === 'HEAD' ? 'GET' : request.method;
      const route = found(
        this.#routes.find((each) => each.method === method && each.match(pathname)),
        'Address',
      );
      await route.handle(request, response, { query: searchParams, groups: route.match(pathname).slice(1) });
    } catch (error) {
      if (response.headersSent || response.destroyed || error.code === 'ECONNRESET') {
        response.destroy();
        return;
      }
      const refusal = asRefusal(error);
      sendJson(response, Number.isInteger(refusal.code) ? refusal.code : 403, refusal);
    }
  }
}
