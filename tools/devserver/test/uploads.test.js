import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { MultipartReader } from '../src/media/multipart.js';
import { point, Server, sha256 } from './support.js';

function form(postData, bytes) {
  const head = (name) => `--edge\r\nContent-Disposition: form-data; name="${name}"\r\n\r\n`;
  const fields = postData.map(({ name, value }) => `${head(name)}${value}\r\n`).join('');
  return Buffer.concat([Buffer.from(fields + head('file')), bytes, Buffer.from('\r\n--edge--\r\n')]);
}

async function upload({ upload: address, headers, postData }, bytes) {
  const options = { method: 'POST', headers: { ...headers, 'Content-Type': 'multipart/form-data; boundary=edge' } };
  return (await fetch(address, { ...options, body: form(postData, bytes) })).status;
}

async function prepare(t) {
  const server = await Server.start(t);
  const ana = await server.signUp('ana');
  const bytes = randomBytes(300000);
  const signed = (await ana.call('slingshot/uploadRequest', 'media', { type: 'image/png', size: bytes.length })).result;
  return { server, ana, bytes, signed };
}

test('a signed upload is stored, attached to its spot and served in ranges', async (t) => {
  const { server, ana, bytes, signed } = await prepare(t);
  const spot = { _id: 'mine', type: 'spot', geometry: point(5), layers: [{ _id: '#general' }] };
  await ana.call('spots:createSpot', { spot });
  const reference = { _id: 'm1', objectType: 'image', fileType: 'image/png' };
  const register = () => ana.call('mediaStore:addMediaObject', { ...reference, uri: signed.download });
  assert.equal((await register()).error.error, 404);
  assert.equal(await upload(signed, bytes), 204);
  assert.equal((await register()).result, 'm1');

  const update = { spotId: 'mine', content: { type: 'image', uri: signed.download, reference, _id: 'c1' } };
  assert.equal((await (await server.signUp('bob')).call('spots:updateContent', update)).error.error, 403);
  await ana.call('spots:updateContent', update);
  await ana.call('spots:createSpot', { spot });
  const { spots, mediaObjects } = await server.get('/dev/state');
  assert.equal(spots[0].appearance.preview.uri, signed.download);
  assert.deepEqual([mediaObjects[0].size, mediaObjects[0].sha256], [bytes.length, sha256(bytes)]);

  for (const [range, status, expected] of [
    ['none', 200, bytes],
    ['bytes=10-19', 206, bytes.subarray(10, 20)],
    ['bytes=299990-', 206, bytes.subarray(-10)],
    ['bytes=-5', 206, bytes.subarray(-5)],
    ['bytes=300000-', 416, Buffer.alloc(0)],
  ]) {
    const response = await fetch(signed.download, { headers: { Range: range } });
    assert.equal(response.status, status, range);
    assert.ok(Buffer.from(await response.arrayBuffer()).equals(expected), range);
  }
});

test('whatever differs from the signed request is refused and leaves no file', async (t) => {
  const { server, ana, bytes, signed } = await prepare(t);
  const altered = (name, change) => ({
    ...signed,
    postData: signed.postData.map((field) => (field.name === name ? { name, value: change(field.value) } : field)),
  });
  const cases = {
    signature: [altered('signature', () => '0'.repeat(64)), bytes],
    policy: [altered('policy', (policy) => btoa(atob(policy).replace('300000', '300001'))), randomBytes(300001)],
    key: [altered('key', () => '../state.json'), bytes],
    type: [altered('Content-Type', () => 'text/html'), bytes],
    header: [{ ...signed, headers: {} }, bytes],
    short: [signed, bytes.subarray(1)],
    long: [signed, Buffer.concat([bytes, bytes])],
  };
  for (const [name, [request, body]] of Object.entries(cases)) assert.equal(await upload(request, body), 403, name);
  for (const folder of ['media', 'incoming']) assert.deepEqual(fs.readdirSync(path.join(server.dataDir, folder)), []);
  assert.equal((await ana.call('slingshot/uploadRequest', 'media', { type: 'text/html', size: 5 })).error.error, 400);
});

test('the controls make uploads fail or crawl', async (t) => {
  const { server, bytes, signed } = await prepare(t);
  await server.post('/dev/uploads', { status: 500, count: 1 });
  assert.deepEqual([await upload(signed, bytes), await upload(signed, bytes)], [500, 204]);
  await server.post('/dev/uploads', { bytesPerSecond: 1000000 });
  const start = performance.now();
  assert.equal(await upload(signed, bytes), 204);
  assert.ok(performance.now() - start > 250);
});

test('a form reads the same wherever its chunks break', async () => {
  const content = Buffer.from('\r\r\n--edg\r\n\r\n--\r');
  const body = form([{ name: 'key', value: 'k' }], content);
  for (let size = 1; size <= body.length; size++) {
    const chunks = (async function* () {
      for (let at = 0; at < body.length; at += size) yield body.subarray(at, at + size);
    })();
    const reader = new MultipartReader('multipart/form-data; boundary="edge"', chunks);
    const read = [await reader.nextPart(), await reader.text(), await reader.nextPart(), await reader.text()];
    assert.deepEqual([...read, await reader.nextPart()], ['key', 'k', 'file', content.toString(), null]);
  }
});
