import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import { ownDocument } from './accounts/own_user.js';
import { sha256 } from './accounts/tokens.js';
import { createUser } from './accounts/users.js';
import { newSpot, spotDocument } from './content/spots.js';
import { check, checkText, found } from './errors.js';
import { moved, readPosition } from './geo.js';
import { readJson, sendJson } from './http/messages.js';
import { mediaFile } from './media/uploads.js';
import { MIRA, picturePath } from './world/catalogue.js';
import { worldOrigin } from './world/seed.js';

const DEFAULT_ORIGIN = { lat: 52.52, lon: 13.405 };

function makeSpot(store, request) {
  const { id = randomUUID(), name = 'Test spot', type = 'spot', layers = ['#general'], east = 0, north = 0 } = request;
  check(Number.isFinite(east) && Number.isFinite(north), 'Invalid offset');
  check(Array.isArray(layers), 'Invalid layers');
  const base =
    request.lat === undefined ? (worldOrigin(store) ?? DEFAULT_ORIGIN) : readPosition(request.lat, request.lon);
  return newSpot({
    _id: checkText(id, 'id'),
    name,
    type,
    position: moved(base, east, north),
    layerIds: layers.map((layer) => checkText(layer, 'layer')),
    look: request.representation,
    range: request.range,
    previewUri:
      request.previewUri === null ? undefined : checkText(request.previewUri ?? picturePath('gem-200'), 'preview'),
    creatorId: found(store.users.get(request.creatorId ?? MIRA._id), 'Creator')._id,
  });
}

async function describeMedia(app, { key, ...media }) {
  const hash = createHash('sha256');
  let size = 0;
  for await (const chunk of fs.createReadStream(mediaFile(app, key))) {
    hash.update(chunk);
    size += chunk.length;
  }
  return { ...media, uri: app.absolute(`/media/${key}`), size, sha256: hash.digest('hex') };
}

async function describeState(app) {
  const { store, hub } = app;
  const accounts = store.all('users').filter((user) => !user.resident);
  return {
    origin: worldOrigin(store) ?? null,
    connections: [...hub.sessions].map((session) => ({ userId: session.userId ?? null })),
    users: accounts.map((user) => ({
      ...ownDocument(user),
      email: user.email,
      providers: Object.keys(user.providers),
      friends: user.friends,
      muted: user.muted,
      pushTokens: user.pushTokens.map((entry) => ({ type: entry.type, app: entry.app })),
      resumeTokenCount: store.all('tokens').filter(({ kind, userId }) => kind === 'resume' && userId === user._id)
        .length,
    })),
    spots: store
      .all('spots')
      .map((spot) => ({ ...spotDocument(app, spot), contents: spot.contents, teaser: spot.teaser })),
    log: [...hub.log.entries],
    uploadsInProgress: app.uploadsInProgress,
    mediaObjects: await Promise.all(store.all('media').map((media) => describeMedia(app, media))),
  };
}

/** Lets a test break the link, set the stage and look behind it. */
export function registerControls(app) {
  if (!app.options.testControls) return;
  const { store, hub } = app;

  const controls = {
    drop: ({ reset }) => hub.drop({ reset }),
    close: () => hub.closeNormally(),
    stall: () => hub.setStalled(true),
    unstall: () => hub.setStalled(false),
    refuse() {
      hub.refusing = true;
    },
    accept() {
      hub.refusing = false;
    },
    'min-version'({ version }) {
      app.minVersion = checkText(version, 'version');
    },
    'expire-tokens': ({ kind = 'resume' }) => app.tokens.expireAll(kind),
    uploads({ status, count = Infinity, bytesPerSecond }) {
      check(status === undefined || (Number.isInteger(status) && status >= 300 && status <= 599), 'Invalid status');
      check(bytesPerSecond === undefined || bytesPerSecond > 0, 'Invalid pace');
      app.uploadFaults = { status, count, bytesPerSecond };
    },
    'create-account'({ username, email, password, profile, roles, language }) {
      const digest = password === undefined ? undefined : sha256(checkText(password, 'password'));
      const { _id } = createUser(store, { username, email, digest, profile, roles, language });
      return { id: _id, token: app.tokens.issue('resume', _id) };
    },
    'insert-spot'(request) {
      const spot = makeSpot(store, request);
      store.put('spots', spot);
      return { id: spot._id };
    },
    'insert-spots'(request) {
      check(Array.isArray(request.spots), 'Invalid spots');
      const spots = request.spots.map((each) => makeSpot(store, each));
      store.put('spots', ...spots);
      return { ids: spots.map((spot) => spot._id) };
    },
    'remove-spot'({ id }) {
      found(store.spots.get(id), 'Spot');
      store.remove('spots', (spot) => spot._id === id);
    },
  };

  for (const [name, control] of Object.entries(controls)) {
    app.router.add('POST', `/dev/${name}`, async (request, response) => {
      sendJson(response, 200, control(await readJson(request)) ?? {});
    });
  }
  app.router.add('GET', '/dev/state', async (request, response) => sendJson(response, 200, await describeState(app)));
}
