import { createHmac, randomBytes, timingSafeEqual } from 'node:crypto';
import { Refusal } from '../errors.js';

const VALID_MS = 60 * 60 * 1000;
const KEY_HEADER = 'X-Upload-Key';

/** Signs and checks upload policies: who may store how many bytes of which type under which key. */
export class Signer {
  #secret;

  constructor(store) {
    if (!store.meta.has('signing')) store.put('meta', { _id: 'signing', secret: randomBytes(32).toString('hex') });
    this.#secret = store.meta.get('signing').secret;
  }

  /** The headers and form fields that the upload has to carry. */
  sign({ key, type, size, userId }) {
    const policy = Buffer.from(JSON.stringify({ key, type, size, userId, expires: Date.now() + VALID_MS })).toString(
      'base64',
    );
    const fields = { key, 'Content-Type': type, policy, signature: this.#signature(policy) };
    return {
      headers: { [KEY_HEADER]: key },
      postData: Object.entries(fields).map(([name, value]) => ({ name, value })),
    };
  }

  /** Returns the policy that the request's headers and form fields prove. */
  verify(headers, fields) {
    const given = Buffer.from(fields.get('signature') ?? '');
    const expected = Buffer.from(this.#signature(fields.get('policy') ?? ''));
    if (given.length !== expected.length || !timingSafeEqual(given, expected)) {
      throw new Refusal(403, 'The signature does not match');
    }
    const policy = JSON.parse(Buffer.from(fields.get('policy'), 'base64').toString());
    if (policy.expires < Date.now()) throw new Refusal(403, 'The signed request has expired');
    const keys = [fields.get('key'), headers[KEY_HEADER.toLowerCase()]];
    if (keys.some((key) => key !== policy.key) || fields.get('Content-Type') !== policy.type) {
      throw new Refusal(403, 'The request differs from what was signed');
    }
    return policy;
  }

  #signature(policy) {
    return createHmac('sha256', this.#secret).update(policy).digest('hex');
  }
}
