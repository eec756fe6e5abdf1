import { randomUUID } from 'node:crypto';
import { check } from '../errors.js';
import { readPoint, towards } from '../geo.js';
import { MIRA, picturePath, TARROWMERE_LAYER, TUTORIAL } from '../world/catalogue.js';
import { newSpot, readSpot, spotDocument } from './spots.js';

const RING_METRES = 7;

export function registerTutorial(app) {
  const { store } = app;

  // The same ring as the app lays out, clockwise from north, so the spots are still there next time.
  app.userMethod('spots:getTutorialPlaceholders', (user, request) => {
    const centre = readPoint(request?.position);
    const spots = TUTORIAL.map(({ name, picture }, index) =>
      newSpot({
        _id: randomUUID(),
        name,
        position: towards(centre, (360 * index) / TUTORIAL.length, RING_METRES),
        layerIds: ['#general', TARROWMERE_LAYER],
        look: 'sphere',
        previewUri: picturePath(picture),
        creatorId: MIRA._id,
      }),
    );
    return { spots: spots.map((spot) => spotDocument(app, spot)), spreadDistance: RING_METRES };
  });

  app.userMethod('spots:dropTutorialSpots', (user, request) => {
    check(Array.isArray(request?.spots), 'Invalid spots');
    const spots = request.spots.map((doc) => readSpot(user, doc)).filter((spot) => !store.spots.has(spot._id));
    for (const spot of spots) {
      Object.assign(spot, {
        previewUri: spot.previewUri?.replace(app.origin, ''),
        creatorId: MIRA._id,
        onlyFor: user._id,
      });
    }
    store.put('spots', ...spots);
  });
}
