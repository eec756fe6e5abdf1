import { check, checkText, found, optionalText, Refusal, signInRequired } from '../errors.js';
import { distance, readPoint, readPosition, toPoint } from '../geo.js';
import { sendJson } from '../http/messages.js';
import { seedWorldAt } from '../world/seed.js';
import { layerReference, mayDrop, maySee } from './layers.js';

const NEARBY_METRES = 250;

/** A spot with `onlyFor` (a beam, a practice spot) is shown to that user alone. */
export function isVisible(user, spot) {
  return spot.onlyFor ? spot.onlyFor === user?._id : spot.layerIds.some((id) => maySee(user, id));
}

export function spotsAround(store, user, position, metres = NEARBY_METRES) {
  return store.all('spots').filter((spot) => isVisible(user, spot) && distance(position, spot.position) <= metres);
}

export function ownSpot(store, user, id) {
  const spot = found(store.spots.get(id), 'Spot');
  if (spot.creatorId !== user._id) throw new Refusal(403, 'This spot is not yours.');
  return spot;
}

export function saveSpot(store, spot) {
  store.put('spots', Object.assign(spot, { updatedAt: Date.now() }));
}

export function checkLayersForDrop(user, layerIds) {
  check(Array.isArray(layerIds) && layerIds.length > 0, 'A spot needs a layer.');
  if (!layerIds.every((id) => mayDrop(user, checkText(id, 'layer')))) {
    throw new Refusal(403, 'You may not drop spots in this layer.');
  }
  return layerIds;
}

export function newSpot(fields) {
  return { type: 'spot', contents: [], createdAt: Date.now(), updatedAt: Date.now(), ...fields };
}

/** A stored spot from the document that the app sends. */
export function readSpot(user, doc) {
  check(Array.isArray(doc?.layers), 'Invalid spot');
  return newSpot({
    _id: checkText(doc._id, 'spot id'),
    type: checkText(doc.type, 'spot type'),
    position: readPoint(doc.geometry),
    name: optionalText(doc.properties?.name) ?? 'Vantle',
    layerIds: checkLayersForDrop(
      user,
      doc.layers.map((layer) => layer?._id),
    ),
    look: optionalText(doc.appearance?.representation),
    previewUri: optionalText(doc.appearance?.preview?.uri),
    range: Number.isFinite(doc.range) ? doc.range : undefined,
    showOnMaps: typeof doc.showOnMaps === 'boolean' ? doc.showOnMaps : undefined,
    creatorId: user._id,
  });
}

/** The document that the app receives. */
export function spotDocument(app, spot) {
  const preview = spot.previewUri && { uri: app.absolute(spot.previewUri) };
  return {
    _id: spot._id,
    type: spot.type,
    createdAt: { $date: spot.createdAt },
    updatedAt: { $date: spot.updatedAt },
    geometry: toPoint(spot.position),
    range: spot.range,
    showOnMaps: spot.showOnMaps,
    properties: { name: spot.name, uri: app.absolute(spot.uri) },
    layers: spot.layerIds.map(layerReference),
    appearance: preview || spot.look ? { preview, representation: spot.look } : undefined,
    creator: { _id: spot.creatorId, username: app.store.users.get(spot.creatorId)?.username },
  };
}

export function registerSpots(app) {
  const { store } = app;

  app.publish('spots:spotsNearby', { collection: 'spots', reads: ['spots', 'users'] }, (request) => {
    const position = readPoint(request?.position);
    const { type, maxDistance, layerIds, allGroups, includeBeams } = request;
    check(layerIds === undefined || Array.isArray(layerIds), 'Invalid layers');
    check(maxDistance === undefined || Number.isFinite(maxDistance), 'Invalid distance');
    seedWorldAt(store, position);

    const isWanted = (user, id) => !layerIds || layerIds.includes(id) || (allGroups && user?.groups.includes(id));
    return (user) =>
      spotsAround(store, user, position, maxDistance)
        .filter((spot) => (!type || spot.type === type) && (includeBeams || spot.type !== 'beam'))
        .filter((spot) => spot.layerIds.some((id) => isWanted(user, id)))
        .map((spot) => spotDocument(app, spot));
  });

  app.userMethod('spots:createSpot', (user, request) => {
    const spot = readSpot(user, request?.spot);
    // A resent call must not wipe what has been attached since.
    if (store.spots.has(spot._id)) return ownSpot(store, user, spot._id)._id;
    store.put('spots', spot);
    return spot._id;
  });

  app.router.add('GET', '/api/spotsNearby', (request, response, { query }) => {
    const user = app.signedIn(app.tokens.find('api', query.get('token'))?.userId);
    if (user._id !== query.get('user')) throw signInRequired();
    const position = readPosition(query.get('lat'), query.get('lon'));
    seedWorldAt(store, position);
    app.hub.log.add('http', '/api/spotsNearby', [Object.fromEntries(query)], user._id);
    sendJson(response, 200, { results: spotsAround(store, user, position).map((spot) => spotDocument(app, spot)) });
  });
}
