import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { pipeline } from 'node:stream/promises';
import { setTimeout as sleep } from 'node:timers/promises';
import { check, Refusal } from '../errors.js';
import { MultipartReader } from './multipart.js';
import { Signer } from './signing.js';

const MAX_BYTES = 1 << 30;
const MAX_FIELDS = 16;
const EXTENSIONS = new Map([
  ['image/png', 'png'],
  ['image/jpeg', 'jpg'],
  ['image/gif', 'gif'],
  ['video/mp4', 'mp4'],
  ['audio/wav', 'wav'],
]);

export const mediaFile = (app, key) => path.join(app.options.dataDir, 'media', key);

/** The request's body, at the pace that the test controls allow at each moment. */
async function* paced(app, request) {
  for await (let chunk of request) {
    while (chunk.length > 0 && app.uploadFaults.bytesPerSecond) {
      const { bytesPerSecond } = app.uploadFaults;
      const piece = chunk.subarray(0, Math.ceil(bytesPerSecond / 20));
      await sleep((1000 * piece.length) / bytesPerSecond);
      check(!request.socket.destroyed, 'The sender has gone');
      yield piece;
      chunk = chunk.subarray(piece.length);
    }
    yield chunk;
  }
}

async function* exactly(size, pieces) {
  let received = 0;
  for await (const piece of pieces) {
    received += piece.length;
    if (received > size) break;
    yield piece;
  }
  if (received !== size) throw new Refusal(403, 'The size differs from what was signed');
}

async function readFields(form) {
  const fields = new Map();
  for (let name = await form.nextPart(); name !== 'file'; name = await form.nextPart()) {
    check(name !== null && fields.size < MAX_FIELDS, 'The form has no file');
    fields.set(name, await form.text());
  }
  return fields;
}

export function registerUploads(app) {
  const signer = new Signer(app.store);
  const incoming = path.join(app.options.dataDir, 'incoming');
  fs.rmSync(incoming, { recursive: true, force: true });
  for (const folder of [incoming, mediaFile(app, '')]) fs.mkdirSync(folder, { recursive: true });

  app.userMethod('slingshot/uploadRequest', (user, directive, file) => {
    check(directive === 'media', 'Unknown upload directive');
    check(EXTENSIONS.has(file?.type), 'This type of file is not allowed');
    check(Number.isInteger(file.size) && file.size > 0 && file.size <= MAX_BYTES, 'This size of file is not allowed');
    const key = `${randomUUID()}.${EXTENSIONS.get(file.type)}`;
    return {
      upload: app.absolute('/media/upload'),
      download: app.absolute(`/media/${key}`),
      ...signer.sign({ key, type: file.type, size: file.size, userId: user._id }),
    };
  });

  function failIfAskedTo() {
    const faults = app.uploadFaults;
    if (!faults.status || faults.count <= 0) return;
    faults.count -= 1;
    throw new Refusal(faults.status, 'Uploads are set to fail');
  }

  async function store(headers, chunks) {
    const form = new MultipartReader(headers['content-type'], chunks);
    const { key, type, size, userId } = signer.verify(headers, await readFields(form));
    const partial = path.join(incoming, randomUUID());
    try {
      const file = fs.createWriteStream(partial, { fd: fs.openSync(partial, 'w'), highWaterMark: 4 << 20 });
      await pipeline(exactly(size, form.bytes()), file);
      check((await form.nextPart()) === null, 'The file must be the last part');
      fs.renameSync(partial, mediaFile(app, key));
    } finally {
      fs.rmSync(partial, { force: true });
    }
    app.store.put('uploads', { _id: key, type, size, userId });
  }

  app.router.add('POST', '/media/upload', async (request, response) => {
    const chunks = paced(app, request);
    app.uploadsInProgress += 1;
    try {
      failIfAskedTo();
      await store(request.headers, chunks);
    } finally {
      app.uploadsInProgress -= 1;
      // A sender that is still writing would see a broken connection instead of the status.
      while (!(await chunks.next()).done);
    }
    response.writeHead(204).end();
  });
}
