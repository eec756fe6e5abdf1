import { randomBytes, scryptSync, timingSafeEqual } from 'node:crypto';
import { check } from '../errors.js';

// The digest signs in just as the password does, so it is stored salted and hashed again.
const stretch = (digest, salt) => scryptSync(digest, salt, 32, { N: 4096 });

export function readDigest(password) {
  const valid = password?.algorithm === 'sha-256' && typeof password.digest === 'string';
  check(valid && /^[0-9a-f]{64}$/.test(password.digest), 'Invalid password');
  return password.digest;
}

export function protect(digest) {
  const salt = randomBytes(16).toString('hex');
  return { salt, hash: stretch(digest, salt).toString('hex') };
}

export function matches({ salt, hash }, digest) {
  return timingSafeEqual(stretch(digest, salt), Buffer.from(hash, 'hex'));
}
