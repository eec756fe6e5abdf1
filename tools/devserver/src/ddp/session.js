import { randomUUID } from 'node:crypto';
import { asRefusal, found } from '../errors.js';
import { Subscriptions } from './subscriptions.js';

const VERSION = '1';

/** One DDP connection. Handlers are synchronous, so messages are handled strictly one after another. */
export class Session {
  userId;
  /** The id of the resume token that this connection signed in with. */
  loginId;
  subscriptions = new Subscriptions(this);
  #hub;
  #webSocket;
  #tcpSocket;
  #connected = false;
  #heldBack = [];

  constructor(hub, webSocket, tcpSocket) {
    this.#hub = hub;
    this.#webSocket = webSocket;
    this.#tcpSocket = tcpSocket;
    const pings = setInterval(() => this.#connected && this.send({ msg: 'ping' }), hub.pingIntervalMs);
    webSocket.on('message', (data) => this.#receive(data.toString()));
    webSocket.on('error', () => webSocket.terminate());
    webSocket.on('close', () => clearInterval(pings));
    this.applyStall();
    this.send({ server_id: '0' });
  }

  send(message) {
    const text = JSON.stringify(message);
    if (this.#hub.stalled) this.#heldBack.push(text);
    else this.#webSocket.send(text);
  }

  applyStall() {
    if (this.#hub.stalled) {
      this.#webSocket.pause();
      return;
    }
    for (const text of this.#heldBack.splice(0)) this.#webSocket.send(text);
    this.#webSocket.resume();
  }

  drop(reset) {
    if (reset) this.#tcpSocket.resetAndDestroy();
    this.#webSocket.terminate();
  }

  closeNormally() {
    this.#webSocket.close(1000);
  }

  #receive(text) {
    try {
      this.#dispatch(JSON.parse(text));
    } catch (error) {
      // The parser's own message quotes the text, which may hold a secret.
      this.#complain(error instanceof SyntaxError ? 'Bad request' : asRefusal(error).reason);
    }
  }

  #complain(reason, offendingMessage) {
    this.send({ msg: 'error', reason, offendingMessage });
  }

  #dispatch(message) {
    if (typeof message?.msg !== 'string') return this.#complain('Bad request', message);
    if (message.msg === 'connect') return this.#connect(message);
    if (!this.#connected) return this.#complain('Must connect first', message);

    const { id, params = [] } = message;
    const isCallOf = (name) => typeof name === 'string' && typeof id === 'string' && Array.isArray(params);
    if (message.msg === 'ping') return this.send({ msg: 'pong', id });
    if (message.msg === 'pong') return;
    if (message.msg === 'method' && isCallOf(message.method)) return this.#call(id, message.method, params);
    if (message.msg === 'sub' && isCallOf(message.name)) return this.#subscribe(id, message.name, params);
    if (message.msg === 'unsub' && typeof id === 'string') return this.#unsubscribe(id);
    this.#complain('Bad request', message);
  }

  #connect(message) {
    if (this.#connected) return this.#complain('Already connected', message);
    if (message.version !== VERSION) {
      this.send({ msg: 'failed', version: VERSION });
      return this.closeNormally();
    }
    this.#connected = true;
    this.send({ msg: 'connected', session: randomUUID() });
  }

  #call(id, name, params) {
    const userBefore = this.userId;
    const answer = { msg: 'result', id };
    try {
      answer.result = found(this.#hub.methods.get(name), `Method '${name}'`)(this, ...params);
    } catch (error) {
      answer.error = asRefusal(error);
    }
    this.#hub.log.add('method', name, params, userBefore, answer.error);

    const updated = { msg: 'updated', methods: [id] };
    if (this.userId === userBefore) {
      this.send(updated);
      this.send(answer);
    } else {
      this.send(answer);
      this.subscriptions.switchUser(this.userId);
      this.send(updated);
    }
  }

  #subscribe(id, name, params) {
    if (this.subscriptions.has(id)) return;
    let refusal;
    try {
      this.subscriptions.start(id, found(this.#hub.publications.get(name), `Subscription '${name}'`), params);
    } catch (error) {
      refusal = asRefusal(error);
    }
    this.#hub.log.add('sub', name, params, this.userId, refusal);
    this.send(refusal ? { msg: 'nosub', id, error: refusal } : { msg: 'ready', subs: [id] });
  }

  #unsubscribe(id) {
    this.subscriptions.stop(id);
    this.send({ msg: 'nosub', id });
  }
}
