import assert from 'node:assert/strict';
import test from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { point, Server } from './support.js';

const kinds = (messages) => messages.map(({ msg }) => msg);
const ids = (messages, kind) => messages.filter(({ msg }) => msg === kind).map(({ id }) => id);

test('the program prints one line, hides its controls, and ends with its input or on SIGTERM', async (t) => {
  const server = await Server.start(t, []);
  assert.equal((await server.post('/dev/drop')).status, 404);
  assert.equal((await fetch(`${server.origin}/dev/state`)).status, 404);
  server.process.stdin.end();
  assert.deepEqual(await server.exited, [0, null]);
  assert.equal(server.output, `listening on 127.0.0.1:${server.port}\n`);

  await server.launch();
  await server.connect();
  assert.deepEqual(await server.stop(), [0, null]);
});

test('bad and early messages get "error" and the connection goes on', async (t) => {
  const client = await (await Server.start(t)).open();
  assert.equal((await client.until({ msg: 'ping' }, 'error')).at(-1).reason, 'Must connect first');
  assert.deepEqual(client.received[0], { server_id: '0' });
  const [connected] = await client.until({ msg: 'connect', session: 'old', version: '1' }, 'connected');
  assert.notEqual(connected.session, 'old');
  for (const text of ['{"msg":', 'null', '{"msg":"method","id":1}', '{"msg":"sub","id":"1","name":"x","params":3}']) {
    assert.deepEqual(kinds(await client.until(text, 'error')), ['error']);
  }
  assert.deepEqual(await client.until({ msg: 'ping', id: 'p' }, 'pong'), [{ msg: 'pong', id: 'p' }]);
  assert.equal((await client.until({ msg: 'sub', id: 's', name: 'nothing' }, 'nosub'))[0].error.error, 404);
});

test('every call gets "updated" and "result"; acting for a user needs a sign-in on that connection', async (t) => {
  const server = await Server.start(t);
  const ana = await server.signUp('ana');
  assert.deepEqual(await ana.trace('notifications:setMuteState', { muted: true }), [
    { msg: 'updated', methods: ['1'] },
    { msg: 'result', id: '1' },
  ]);
  const stranger = await server.connect();
  for (const [method, code] of [
    ['constructor', 404],
    ['spots:createSpot', 401],
    ['users:requestTokens', 401],
    ['login', 400],
  ]) {
    assert.equal((await stranger.call(method)).error.error, code, method);
  }
});

test('overlapping subscriptions merge, and a 50 m walk changes the set', async (t) => {
  const client = await (await Server.start(t)).connect();
  const first = ids(await client.subscribe('a', 'spots:spotsNearby', { position: point() }), 'added');
  assert.ok(first.includes('seed-sunrise') && first.includes('seed-near-south'));
  const second = await client.subscribe('b', 'spots:spotsNearby', { position: point(50) });
  assert.deepEqual(ids(second, 'added'), ['seed-far-north']);
  assert.deepEqual(await client.until({ msg: 'unsub', id: 'a' }, 'nosub'), [
    { msg: 'removed', collection: 'spots', id: 'seed-near-south' },
    { msg: 'nosub', id: 'a' },
  ]);
});

test('sign-in and sign-out run the subscriptions again, and a change sends only its fields', async (t) => {
  const server = await Server.start(t);
  const { account } = await server.signUp('ana');
  const client = await server.connect();
  assert.deepEqual(kinds(await client.subscribe('u', 'users:ownUser')), ['ready']);
  await client.subscribe('s', 'spots:spotsNearby', { position: point(), allGroups: true });
  assert.deepEqual(ids(await client.trace('login', { resume: account.token }), 'added'), [account.id, 'seed-exhibit']);

  const layerReference = { _id: '#art', type: 'public', usage: 'favorite' };
  const [changed] = await client.trace('users:addLayer', { layerReference });
  assert.deepEqual(Object.keys(changed.fields), ['layers']);
  assert.deepEqual(changed.fields.layers[0], layerReference);
  assert.deepEqual(ids(await client.trace('logout'), 'removed'), [account.id, 'seed-exhibit']);
});

test('the controls stall, drop, close and refuse the link', async (t) => {
  const server = await Server.start(t);
  const client = await server.connect();
  await server.post('/dev/stall');
  const pong = client.until({ msg: 'ping' }, 'pong');
  assert.equal(await Promise.race([pong, sleep(200, 'silent')]), 'silent');
  await server.post('/dev/unstall');
  await pong;

  for (const [control, body, code] of [
    ['drop', {}, 1006],
    ['drop', { reset: true }, 1006],
    ['close', {}, 1000],
  ]) {
    const { socket } = await server.connect();
    const closed = new Promise((resolve) => socket.on('close', resolve));
    await server.post(`/dev/${control}`, body);
    assert.equal(await closed, code);
  }
  await server.post('/dev/refuse');
  await assert.rejects(server.open());
  await server.post('/dev/accept');
  await server.connect();
});
