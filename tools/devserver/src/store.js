import { EventEmitter } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';

const COLLECTIONS = ['meta', 'users', 'tokens', 'spots', 'beams', 'uploads', 'media', 'notifications', 'messages'];

/** Each collection is a Map of documents by `_id`, kept together in one JSON file. */
export class Store extends EventEmitter {
  #file;

  constructor(dataDir) {
    super();
    fs.mkdirSync(dataDir, { recursive: true });
    this.#file = path.join(dataDir, 'state.json');
    const saved = fs.existsSync(this.#file) ? JSON.parse(fs.readFileSync(this.#file, 'utf8')) : {};
    for (const name of COLLECTIONS) this[name] = new Map((saved[name] ?? []).map((doc) => [doc._id, doc]));
  }

  all(name) {
    return [...this[name].values()];
  }

  put(name, ...docs) {
    for (const doc of docs) this[name].set(doc._id, doc);
    this.commit(name);
  }

  remove(name, matches) {
    for (const doc of this.all(name).filter(matches)) this[name].delete(doc._id);
    this.commit(name);
  }

  /** Synchronous, so that whatever a client has been told is already in the file. */
  commit(...changed) {
    const state = Object.fromEntries(COLLECTIONS.map((name) => [name, this.all(name)]));
    fs.writeFileSync(`${this.#file}.new`, JSON.stringify(state), { mode: 0o600 });
    fs.renameSync(`${this.#file}.new`, this.#file);
    this.emit('change', changed);
  }
}
