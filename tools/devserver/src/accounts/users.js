import { randomUUID } from 'node:crypto';
import { checkText, Refusal } from '../errors.js';
import { welcome } from '../world/seed.js';
import { protect } from './passwords.js';

const INVALID_EMAIL = 'Address must be a valid email address (emails.0.address) in users insert';

/** `key` is "username" or "email"; letter case does not count. */
export function findUser(store, key, text) {
  return store.all('users').find((user) => user[key]?.toLowerCase() === text.toLowerCase());
}

export function checkFreeUsername(store, username) {
  checkText(username, 'user name', 64);
  if (findUser(store, 'username', username)) throw new Refusal(403, 'Username already exists.');
}

function checkFreeEmail(store, email) {
  if (typeof email !== 'string' || email.length > 254 || !/^[^@\s]+@[^@\s]+\.[^@\s]+$/.test(email)) {
    throw new Refusal(400, INVALID_EMAIL);
  }
  if (findUser(store, 'email', email)) throw new Refusal(403, 'Email already exists.');
}

export function createUser(store, { username, email, digest, profile = {}, roles = ['user'], language }) {
  if (username !== undefined) checkFreeUsername(store, username);
  if (email !== undefined) checkFreeEmail(store, email);
  const user = {
    _id: randomUUID(),
    username,
    email,
    password: digest && protect(digest),
    profile,
    roles,
    language,
    providers: {},
    favorites: [],
    groups: [],
    disabledPois: [],
    friends: [],
    pushTokens: [],
    muted: false,
    notificationsSince: 0,
  };
  welcome(store, user);
  store.put('users', user);
  return user;
}

export const displayName = (user) => user.profile.firstName || user.username || 'Someone';

/** What others may know of a user. */
export const describeUser = (user) => ({ _id: user._id, name: displayName(user), username: user.username });
