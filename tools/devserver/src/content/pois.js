import { distance, readPosition, toPoint, towards } from '../geo.js';
import { sendJson } from '../http/messages.js';
import { picturePath, POIS } from '../world/catalogue.js';
import { seedWorldAt, worldOrigin } from '../world/seed.js';

const NEARBY_METRES = 500;

export function registerPois(app) {
  const poiDocument = (poi, position) => ({
    _id: poi.id,
    type: poi.type,
    subType: poi.subType,
    geometry: toPoint(position),
    properties: {
      name: poi.name,
      uri: `https://example.org/${poi.id.replaceAll(':', '/')}`,
      agencyName: poi.agencyName,
    },
    appearance: { preview: { uri: app.absolute(picturePath(poi.picture)) } },
  });

  app.router.add('GET', '/api/poisNearby', (request, response, { query }) => {
    const position = readPosition(query.get('lat'), query.get('lon'));
    const disabled = query.getAll('disabled');
    seedWorldAt(app.store, position);
    app.hub.log.add('http', '/api/poisNearby', [{ ...Object.fromEntries(query), disabled }]);

    const origin = worldOrigin(app.store);
    const results = (origin ? POIS : [])
      .map((poi) => [poi, towards(origin, ...poi.at)])
      .filter(([poi, place]) => !disabled.includes(poi.type) && distance(position, place) <= NEARBY_METRES)
      .map(([poi, place]) => poiDocument(poi, place));
    sendJson(response, 200, { results });
  });
}
