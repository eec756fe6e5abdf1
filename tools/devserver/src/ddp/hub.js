import { WebSocketServer } from 'ws';
import { CallLog } from './call_log.js';
import { Session } from './session.js';

/** All DDP connections, what they may call, and the faults that a test can impose on them. */
export class Hub {
  methods = new Map();
  publications = new Map();
  sessions = new Set();
  log = new CallLog();
  refusing = false;
  stalled = false;
  #sockets = new WebSocketServer({ noServer: true, maxPayload: 16 << 20 });

  constructor(pingIntervalMs = 15000) {
    this.pingIntervalMs = pingIntervalMs;
  }

  upgrade(request, socket, head) {
    if (this.refusing || request.url.split('?')[0] !== '/websocket') {
      socket.destroy();
      return;
    }
    this.#sockets.handleUpgrade(request, socket, head, (webSocket) => {
      const session = new Session(this, webSocket, socket);
      this.sessions.add(session);
      webSocket.on('close', () => this.sessions.delete(session));
    });
  }

  refresh(changed) {
    for (const session of this.sessions) session.subscriptions.refresh(changed);
  }

  setStalled(stalled) {
    this.stalled = stalled;
    for (const session of this.sessions) session.applyStall();
  }

  drop({ reset = false } = {}) {
    for (const session of this.sessions) session.drop(reset);
  }

  closeNormally() {
    for (const session of this.sessions) session.closeNormally();
  }
}
