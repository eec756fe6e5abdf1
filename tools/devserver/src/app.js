import { once } from 'node:events';
import http from 'node:http';
import { Tokens } from './accounts/tokens.js';
import { Hub } from './ddp/hub.js';
import { signInRequired } from './errors.js';
import { features } from './features.js';
import { readJson, sendJson } from './http/messages.js';
import { Router } from './http/router.js';
import { Store } from './store.js';

/** What the features share, and where they register their methods, publications and addresses. */
class App {
  origin = '';
  minVersion = '0.0.0';
  uploadFaults = {};
  uploadsInProgress = 0;
  router = new Router();

  constructor(options) {
    this.options = options;
    this.store = new Store(options.dataDir);
    this.tokens = new Tokens(this.store);
    this.hub = new Hub(options.pingIntervalMs);
    this.store.on('change', (collections) => this.hub.refresh(collections));
  }

  /** A DDP method that anyone may call: `run(session, ...params)`. */
  method(name, run) {
    this.hub.methods.set(name, run);
  }

  /** A DDP method that acts for the signed-in user: `run(user, ...params)`. */
  userMethod(name, run) {
    this.method(name, (session, ...params) => run(this.signedIn(session.userId), ...params));
  }

  /**
   * `open(...params)` checks the parameters and returns the query `(user or undefined) => documents`,
   * which runs again whenever one of the collections in `reads` changes.
   */
  publish(name, { collection, reads }, open) {
    this.hub.publications.set(name, {
      collection,
      reads,
      open: (...params) => {
        const query = open(...params);
        return (userId) => query(this.store.users.get(userId));
      },
    });
  }

  /** A call of the web pages, which show their web token: `run(user, body, token)`. */
  pageCall(name, run) {
    this.router.add('POST', `/api/page/${name}`, async (request, response) => {
      const token = request.headers.authorization?.replace(/^Bearer /, '');
      const user = this.signedIn(this.tokens.find('web', token)?.userId);
      sendJson(response, 200, run(user, await readJson(request), token) ?? {});
    });
  }

  signedIn(userId) {
    const user = this.store.users.get(userId);
    if (!user) throw signInRequired();
    return user;
  }

  /** Own addresses are stored as paths, because the port may differ after a restart. */
  absolute(uri) {
    return uri?.startsWith('/') ? this.origin + uri : uri;
  }
}

export async function startServer(options) {
  const app = new App(options);
  for (const register of features) register(app);

  const server = http.createServer({ requestTimeout: 0 }, (request, response) => app.router.handle(request, response));
  server.on('upgrade', (request, socket, head) => app.hub.upgrade(request, socket, head));
  await once(server.listen(options.port, '127.0.0.1'), 'listening');
  const { port } = server.address();
  app.origin = `http://127.0.0.1:${port}`;

  return {
    port,
    stop() {
      app.hub.drop();
      const closed = new Promise((resolve) => server.close(resolve));
      server.closeAllConnections();
      return closed;
    },
  };
}
