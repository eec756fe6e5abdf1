import { randomUUID } from 'node:crypto';
import { displayName } from '../accounts/users.js';
import { checkText, found } from '../errors.js';
import { moved, offset, readPoint, toPoint } from '../geo.js';
import { layerName, maySee } from './layers.js';
import { checkLayersForDrop, isVisible, newSpot, ownSpot, saveSpot, spotsAround } from './spots.js';

const FEED_LENGTH = 40;

/** What the feed, the map and the editor ask for. */
export function registerSpotPages(app) {
  const { store } = app;

  const describe = (user, spot) => ({
    _id: spot._id,
    name: spot.name,
    previewUri: spot.previewUri,
    createdAt: spot.createdAt,
    creator: displayName(store.users.get(spot.creatorId)),
    own: spot.creatorId === user._id,
    point: toPoint(spot.position),
    layers: spot.layerIds.filter((id) => maySee(user, id)).map((id) => ({ _id: id, name: layerName(id) })),
    contents: spot.contents,
  });

  app.pageCall('spotsAround', (user, request) => {
    const position = readPoint(request.position);
    const newest = spotsAround(store, user, position).sort((a, b) => b.createdAt - a.createdAt);
    return newest
      .slice(0, FEED_LENGTH)
      .map((spot) => ({ ...describe(user, spot), ...offset(position, spot.position) }));
  });

  app.pageCall('spot', (user, { id }) => {
    const spot = store.spots.get(id);
    return describe(user, found(spot && isVisible(user, spot) && spot, 'Spot'));
  });

  app.pageCall('addSpot', (user, { name, layerIds, position }) => {
    const spot = newSpot({
      _id: randomUUID(),
      name: checkText(name, 'name'),
      position: moved(readPoint(position), 0, 5),
      layerIds: checkLayersForDrop(user, layerIds),
      creatorId: user._id,
    });
    store.put('spots', spot);
    return { id: spot._id };
  });

  app.pageCall('renameSpot', (user, { id, name }) => {
    saveSpot(store, Object.assign(ownSpot(store, user, id), { name: checkText(name, 'name') }));
  });

  app.pageCall('setSpotLayers', (user, { id, layerIds }) => {
    saveSpot(store, Object.assign(ownSpot(store, user, id), { layerIds: checkLayersForDrop(user, layerIds) }));
  });

  app.pageCall('removeSpot', (user, { id }) => {
    const spot = ownSpot(store, user, id);
    store.remove('spots', (each) => each === spot);
  });
}
