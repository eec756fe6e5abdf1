import { distance, readPoint } from '../geo.js';
import { AD } from '../world/catalogue.js';
import { seedWorldAt, worldOrigin } from '../world/seed.js';

export function registerAds(app) {
  const path = `/ads/${AD.id}`;

  app.publish('ads:adsIntersecting', { collection: 'ads', reads: ['meta'] }, (request) => {
    const position = readPoint(request?.position);
    seedWorldAt(app.store, position);
    return () => {
      const origin = worldOrigin(app.store);
      if (!origin || distance(origin, position) > AD.radius) return [];
      const context = { type: 'ad', ref: AD.id, name: AD.name, uri: app.absolute(path), path };
      return [{ _id: AD.id, properties: { name: AD.name }, context }];
    };
  });
}
