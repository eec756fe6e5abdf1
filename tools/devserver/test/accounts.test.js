import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { password, Server } from './support.js';

const LOGGED_OUT = "You've been logged out by the server. Please log in again.";

test('accounts and tokens survive a crash, and no secret is stored or logged', async (t) => {
  const server = await Server.start(t);
  const ana = await server.signUp('ana');
  const { serverApiToken, httpAuthToken } = (await ana.call('users:requestTokens')).result;
  await ana.call('notifications:addPushToken', { type: 'apn', token: 'push-secret', app: 'app' });
  await ana.call('users:nativeSignInWithGoogle', {
    serviceData: { id: 'g', idToken: 'id-secret', authCode: 'code-secret' },
  });
  let exposed = JSON.stringify(await server.get('/dev/state'));
  await server.stop('SIGKILL');
  await server.launch();

  const client = await server.connect();
  assert.deepEqual((await client.call('login', { resume: ana.account.token })).result, ana.account);
  const byEmail = await client.call('login', { user: { email: 'ANA@example.org' }, password: password('secret1') });
  assert.equal(byEmail.result.id, ana.account.id);
  assert.deepEqual((await (await server.pageCall(httpAuthToken, 'me')).json()).providers, ['google']);

  exposed += JSON.stringify(await server.get('/dev/state')) + server.output;
  exposed += fs.readFileSync(path.join(server.dataDir, 'state.json'));
  const secrets = [password('secret1').digest, ana.account.token, serverApiToken, httpAuthToken, '-secret'];
  assert.deepEqual(
    secrets.filter((secret) => exposed.includes(secret)),
    [],
  );
});

test('refusals carry the codes and reasons that the app acts on', async (t) => {
  const server = await Server.start(t);
  await server.signUp('ana');
  await server.post('/dev/create-account', { username: 'social' });
  const client = await server.connect();
  const secret = password('secret1');
  const cases = [
    ['createUser', { username: 'ANA', email: 'b@example.org', password: secret }, 403, 'Username already exists.'],
    ['createUser', { username: 'bob', email: 'ana@example.org', password: secret }, 403, 'Email already exists.'],
    [
      'createUser',
      { username: 'bob', email: 'bob', password: secret },
      400,
      'Address must be a valid email address (emails.0.address) in users insert',
    ],
    [
      'login',
      { user: { username: 'ana' }, password: password('wrong') },
      'Login Forbidden',
      'Wrong user name or password',
    ],
    ['login', { user: { username: 'nobody' }, password: secret }, 'Login Forbidden', 'Wrong user name or password'],
    ['login', { user: { username: 'social' }, password: secret }, 403, 'User has no password set'],
    ['login', { resume: 'unknown' }, 403, LOGGED_OUT],
    ['forgotPassword', { email: 'nobody@example.org' }, 403, 'User not found'],
  ];
  for (const [method, request, code, reason] of cases) {
    const { error } = await client.call(method, request);
    assert.deepEqual([error.error, error.reason], [code, reason]);
  }
});

test('an expired resume token leaves the pages signed in; a sign-out does not', async (t) => {
  const server = await Server.start(t);
  const ana = await server.signUp('ana');
  const first = (await ana.call('users:requestTokens')).result;
  await server.post('/dev/expire-tokens');
  assert.equal((await ana.call('login', { resume: ana.account.token })).error.reason, LOGGED_OUT);
  assert.equal((await server.pageCall(first.httpAuthToken, 'me')).status, 200);
  assert.equal((await server.pageCall(first.serverApiToken, 'me')).status, 401);

  const { token } = (await ana.call('login', { user: { username: 'ana' }, password: password('secret1') })).result;
  const second = (await ana.call('users:requestTokens')).result;
  await ana.call('logout');
  assert.equal((await ana.call('login', { resume: token })).error.reason, LOGGED_OUT);
  assert.equal((await server.pageCall(second.httpAuthToken, 'me')).status, 401);
});

test('a provider account arrives without a user name and gets one from the page', async (t) => {
  const server = await Server.start(t);
  const client = await server.connect();
  const request = { serviceData: { id: 'a1' }, options: { profile: { name: { firstName: 'Ada', lastName: 'L' } } } };
  const { userId, token } = (await client.call('users:nativeSignInWithApple', request)).result;
  assert.equal((await client.call('users:nativeSignInWithApple', request)).result.userId, userId);
  await client.call('login', { resume: token });
  const [{ fields }] = await client.subscribe('u', 'users:ownUser');
  assert.deepEqual([fields.username, fields.profile.firstName], [undefined, 'Ada']);

  await server.pageCall((await client.call('users:requestTokens')).result.httpAuthToken, 'setUsername', {
    username: 'ada',
  });
  await client.until({ msg: 'ping' }, 'pong');
  assert.deepEqual(client.received.find(({ msg }) => msg === 'changed').fields, { username: 'ada' });
});

test('versions compare by number', async (t) => {
  const server = await Server.start(t);
  await server.post('/dev/min-version', { version: '1.10' });
  const client = await server.connect();
  for (const [version, passed] of [
    ['1.9.9', false],
    ['1', false],
    ['1.10.0', true],
    ['2.0', true],
  ]) {
    assert.deepEqual((await client.call('application:checkVersion', { version })).result, {
      minVersion: '1.10',
      passed,
    });
  }
});
