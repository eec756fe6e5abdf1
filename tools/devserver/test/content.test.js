import assert from 'node:assert/strict';
import test from 'node:test';
import { point, Server } from './support.js';

const spot = (_id, layer, type = 'spot') => ({ _id, type, geometry: point(5), layers: [{ _id: layer }] });
const added = (messages) => messages.filter(({ msg }) => msg === 'added');

test('the world grows around the first real position, with every kind of thing', async (t) => {
  const server = await Server.start(t);
  const ana = await server.signUp('ana');
  await ana.call('tracking:setCurrentPosition', { position: { type: 'Point', coordinates: ['0', '0'] } });
  const position = point();
  const [sunrise] = await ana.subscribe('s', 'spots:spotsNearby', { position, layerIds: ['#general'] });
  assert.ok(Math.abs(sunrise.fields.geometry.coordinates[1] - Number(point(12).coordinates[1])) < 1e-7);
  const picture = await fetch(sunrise.fields.appearance.preview.uri);
  assert.equal(Buffer.from(await picture.arrayBuffer()).toString('latin1', 1, 4), 'PNG');

  const layers = added(await ana.subscribe('l', 'layers:layersNearby', { client: 'vantle', position }));
  assert.ok(layers.filter(({ fields }) => fields.type === 'public').length >= 6);
  assert.equal(added(await ana.subscribe('a', 'ads:adsIntersecting', { position })).length, 1);
  const pois = (query) => server.get(`/api/poisNearby?lat=52.52&lon=13.405${query}`);
  assert.equal(new Set((await pois('')).results.map(({ type }) => type)).size, 5);
  assert.equal((await pois('&disabled=poi:zillow&disabled=poi:wikipedia')).results.length, 3);

  const { serverApiToken } = (await ana.call('users:requestTokens')).result;
  const nearby = (token) => server.get(`/api/spotsNearby?user=${ana.account.id}&token=${token}&lat=52.52&lon=13.405`);
  assert.ok((await nearby(serverApiToken)).results.length > 12);
  assert.equal((await nearby('wrong')).error, 401);

  const walk = await ana.until(
    { msg: 'sub', id: 't', name: 'tracking:targetsNearby', params: [{ position }] },
    'changed',
  );
  assert.deepEqual(Object.keys(walk.at(-1).fields), ['geometry']);
});

test('dropping needs the right to, and the invitation grants it', async (t) => {
  const server = await Server.start(t);
  const ana = await server.signUp('ana');
  const drop = async (...args) => (await ana.call('spots:createSpot', { spot: spot(...args) })).error?.error;
  assert.deepEqual([await drop('1', 'group-museum'), await drop('2', 'group-explorers')], [403, 403]);

  const { httpAuthToken } = (await ana.call('users:requestTokens')).result;
  assert.equal((await server.pageCall(httpAuthToken, 'joinGroup', {})).status, 404);
  await server.pageCall(httpAuthToken, 'joinGroup', { token: 'j0inNow' });
  assert.equal(await drop('2', 'group-explorers'), undefined);
  const groups = (await ana.call('layers:getLayers', { types: ['group'] })).result;
  assert.deepEqual(
    groups.map(({ permissions }) => permissions.member.includes('spot.drop')),
    [false, true],
  );
});

test('practice spots and beams are placed once, for their user alone', async (t) => {
  const server = await Server.start(t);
  const [ana, bob] = [await server.signUp('ana'), await server.signUp('bob')];
  const { spots } = (await ana.call('spots:getTutorialPlaceholders', { position: point() })).result;
  const { httpAuthToken } = (await ana.call('users:requestTokens')).result;
  const { waiting } = await (await server.pageCall(httpAuthToken, 'beams')).json();
  const beam = { spot: spot(waiting[0]._id, '#general', 'beam') };
  assert.equal((await bob.call('beams:placeBeam', beam)).error.error, 403);
  for (let resend = 0; resend < 2; resend++) {
    assert.equal((await ana.call('spots:dropTutorialSpots', { spots })).error, undefined);
    assert.equal((await ana.call('beams:placeBeam', beam)).error, undefined);
  }
  const count = async (client) =>
    added(await client.subscribe('s', 'spots:spotsNearby', { position: point(), includeBeams: true })).length;
  assert.equal((await count(ana)) - (await count(bob)), spots.length + 1);
});
