import { displayName } from '../accounts/users.js';
import { distance, isReading, readPoint, toPoint, towards } from '../geo.js';
import { MIRA, picturePath } from '../world/catalogue.js';
import { seedWorldAt, worldOrigin } from '../world/seed.js';

const STEP_MS = 1000;
const LAP_MS = 30 * 1000;
const FORGET_AFTER_MS = 5 * 60 * 1000;

/** Mira walks a circle to the north-east, clear of the spots straight ahead. */
function walkerPosition(origin) {
  const step = Math.floor(Date.now() / STEP_MS) * STEP_MS;
  return towards(towards(origin, 42, 24), (360 * (step % LAP_MS)) / LAP_MS, 6);
}

export function registerTracking(app) {
  const { store } = app;
  const reports = new Map();

  function targets() {
    const origin = worldOrigin(store);
    const recent = [...reports.values()].filter((report) => Date.now() - report.at < FORGET_AFTER_MS);
    return origin ? [{ userId: MIRA._id, position: walkerPosition(origin) }, ...recent] : recent;
  }

  const targetDocument = ({ userId, position }) => ({
    _id: `target-${userId}`,
    type: 'user',
    target: { type: 'user', _id: userId },
    geometry: toPoint(position),
    properties: { name: displayName(store.users.get(userId)) },
    appearance: { preview: { uri: app.absolute(picturePath(userId === MIRA._id ? 'person-330' : 'person-215')) } },
  });

  app.userMethod('tracking:setCurrentPosition', (user, request) => {
    const position = readPoint(request?.position);
    seedWorldAt(store, position);
    if (isReading(position)) reports.set(user._id, { userId: user._id, position, at: Date.now() });
  });

  app.publish('tracking:targetsNearby', { collection: 'tracking', reads: ['clock'] }, (request) => {
    const position = readPoint(request?.position);
    const metres = Number.isFinite(request.maxDistance) ? request.maxDistance : 500;
    seedWorldAt(store, position);
    return (user) =>
      targets()
        .filter((target) => user && target.userId !== user._id && distance(position, target.position) <= metres)
        .map(targetDocument);
  });

  setInterval(() => app.hub.refresh(['clock']), STEP_MS).unref();
}
