import { check, checkText, Refusal } from '../errors.js';
import { matches, readDigest } from './passwords.js';
import { createUser, findUser } from './users.js';

// The app acts on these exact codes and reasons.
const loggedOut = () => new Refusal(403, "You've been logged out by the server. Please log in again.");
const noPassword = () => new Refusal(403, 'User has no password set');
const wrongCredentials = () => new Refusal('Login Forbidden', 'Wrong user name or password');

export function registerSignIn(app) {
  const { store, tokens } = app;

  function resume(session, token) {
    const record = tokens.find('resume', token);
    if (!record) throw loggedOut();
    session.userId = record.userId;
    session.loginId = record._id;
    return { id: record.userId, token, tokenExpires: { $date: record.expires } };
  }

  function checkPassword({ user: selector, password }) {
    const key = selector?.email === undefined ? 'username' : 'email';
    const digest = readDigest(password);
    const user = findUser(store, key, checkText(selector?.[key], key, 254));
    if (user && !user.password) throw noPassword();
    if (!user || !matches(user.password, digest)) throw wrongCredentials();
    return user;
  }

  app.method('login', (session, request) => {
    check(request, 'Invalid sign-in request');
    return resume(session, request.resume ?? tokens.issue('resume', checkPassword(request)._id));
  });

  app.method('createUser', (session, request) => {
    const username = checkText(request?.username, 'user name');
    const user = createUser(store, { username, email: request.email, digest: readDigest(request.password) });
    return resume(session, tokens.issue('resume', user._id));
  });

  app.method('logout', (session) => {
    if (session.loginId) tokens.revoke(session.loginId);
    session.userId = session.loginId = undefined;
  });

  // No mail leaves a development server; the app only needs the answer.
  app.method('forgotPassword', (session, request) => {
    if (!findUser(store, 'email', checkText(request?.email, 'email', 254))) throw new Refusal(403, 'User not found');
  });

  app.method('users:requestTokens', (session) => {
    const { _id } = app.signedIn(session.userId);
    return {
      serverApiToken: tokens.issue('api', _id, session.loginId),
      httpAuthToken: tokens.issue('web', _id, session.loginId),
    };
  });

  app.pageCall('signOut', (user, body, token) => tokens.revoke(tokens.find('web', token)?._id ?? ''));
}
