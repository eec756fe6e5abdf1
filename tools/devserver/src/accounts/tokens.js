import { createHash, randomBytes } from 'node:crypto';

const LIFETIME_MS = 90 * 24 * 3600 * 1000;

export const sha256 = (text) => createHash('sha256').update(text).digest('hex');

/** Tokens of the kinds "resume", "api" and "web". Only their hashes are kept, as their ids. */
export class Tokens {
  #store;

  constructor(store) {
    this.#store = store;
  }

  /** `loginId` ties a token to the resume token under which it was asked for. */
  issue(kind, userId, loginId) {
    const token = randomBytes(32).toString('base64url');
    this.#store.put('tokens', { _id: sha256(token), kind, userId, loginId, expires: Date.now() + LIFETIME_MS });
    return token;
  }

  find(kind, token) {
    const record = typeof token === 'string' ? this.#store.tokens.get(sha256(token)) : undefined;
    return record?.kind === kind && record.expires > Date.now() ? record : undefined;
  }

  /** Ends a token and all that are tied to it. */
  revoke(id) {
    this.#store.remove('tokens', (record) => record._id === id || record.loginId === id);
  }

  expireAll(kind) {
    this.#store.remove('tokens', (record) => record.kind === kind);
  }
}
