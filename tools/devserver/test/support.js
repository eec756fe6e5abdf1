import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import WebSocket from 'ws';

export const sha256 = (data) => createHash('sha256').update(data).digest('hex');
export const password = (text) => ({ digest: sha256(text), algorithm: 'sha-256' });

/** A position as the app writes it, some metres north of its default one. */
export const point = (north = 0) => ({ type: 'Point', coordinates: ['13.405', String(52.52 + north / 111277)] });

class Client {
  received = [];
  #nextId = 0;

  constructor(port) {
    this.socket = new WebSocket(`ws://127.0.0.1:${port}/websocket`);
    this.socket.on('message', (data) => this.received.push(JSON.parse(data))).on('error', () => {});
  }

  send(message) {
    this.socket.send(typeof message === 'string' ? message : JSON.stringify(message));
  }

  /** Sends a message and returns all that arrives until `isComplete` holds. */
  async exchange(message, isComplete) {
    const start = this.received.length;
    this.send(message);
    while (!isComplete(this.received.slice(start)))
      await once(this.socket, 'message', { signal: AbortSignal.timeout(5000) });
    return this.received.slice(start);
  }

  until(message, ...kinds) {
    return this.exchange(message, (messages) => kinds.every((kind) => messages.some(({ msg }) => msg === kind)));
  }

  /** All messages that a call brings. */
  trace(method, ...params) {
    return this.until({ msg: 'method', method, params, id: String(this.#nextId++) }, 'result', 'updated');
  }

  async call(method, ...params) {
    return (await this.trace(method, ...params)).find(({ msg }) => msg === 'result');
  }

  subscribe(id, name, ...params) {
    return this.until({ msg: 'sub', id, name, params }, 'ready');
  }
}

/** The real program on a free port, with a data folder that lasts as long as the test. */
export class Server {
  dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'vantle-devserver-'));
  output = '';

  static async start(t, flags = ['--test-controls']) {
    const server = new Server();
    t.after(async () => {
      await server.stop();
      fs.rmSync(server.dataDir, { recursive: true });
    });
    await server.launch(flags);
    return server;
  }

  async launch(flags = ['--test-controls']) {
    const script = fileURLToPath(new URL('../server.js', import.meta.url));
    this.process = spawn(process.execPath, [
      script,
      '--port',
      '0',
      '--data-dir',
      this.dataDir,
      '--exit-with-stdin',
      ...flags,
    ]);
    this.exited = once(this.process, 'close');
    for (const stream of [this.process.stdout, this.process.stderr]) stream.on('data', (data) => (this.output += data));
    const [line] = await once(this.process.stdout, 'data', { signal: AbortSignal.timeout(20000) });
    this.port = Number(/:(\d+)\n$/.exec(line)[1]);
    this.origin = `http://127.0.0.1:${this.port}`;
  }

  stop(signal = 'SIGTERM') {
    this.process.kill(signal);
    return this.exited;
  }

  async open() {
    const client = new Client(this.port);
    await once(client.socket, 'open');
    return client;
  }

  async connect() {
    const client = await this.open();
    await client.until({ msg: 'connect', version: '1', support: ['1'] }, 'connected');
    return client;
  }

  async signUp(username) {
    const client = await this.connect();
    const request = { username, email: `${username}@example.org`, password: password('secret1') };
    client.account = (await client.call('createUser', request)).result;
    return client;
  }

  post(address, body = {}, headers = {}) {
    return fetch(this.origin + address, { method: 'POST', body: JSON.stringify(body), headers });
  }

  pageCall(token, name, body) {
    return this.post(`/api/page/${name}`, body, { Authorization: `Bearer ${token}` });
  }

  async get(address) {
    return (await fetch(this.origin + address)).json();
  }
}
