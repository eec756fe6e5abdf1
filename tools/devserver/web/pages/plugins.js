import { tellApp } from '../bridge.js';
import { card, cover, note, primary, row } from '../widgets.js';

/** `facts` names the query parameters to show; `link` is the one that holds the service's address. */
const PLUGINS = {
  bandsintown: {
    service: 'Bandsintown',
    picture: 'sound-180',
    facts: { latitude: 'Latitude', longitude: 'Longitude' },
  },
  deutschebahn: { service: 'Deutsche Bahn', picture: 'train-355', facts: { uri: 'Station page' }, link: 'uri' },
  googletransit: {
    service: 'Google Transit',
    picture: 'train-135',
    facts: { agencyName: 'Operator', agencyId: 'Operator id', stopId: 'Stop' },
  },
  wikipedia: { service: 'Wikipedia', picture: 'city-335', facts: { uri: 'Article' }, link: 'uri' },
  zillow: { service: 'Zillow', picture: 'house-205', facts: { detailsUri: 'Listing' }, link: 'detailsUri' },
};

export function plugin({ id, query }) {
  const { service, picture, facts, link } = PLUGINS[id];
  const url = query.get(link) ?? '';
  return {
    name: `plugin-${id}`,
    title: query.get('title') ?? service,
    body: [
      cover(picture),
      card(
        Object.entries(facts).map(([key, title]) =>
          row({ id: `fact-${key}`, title, detail: query.get(key) ?? 'Unknown' }),
        ),
      ),
      /^https?:\/\//.test(url) && primary('open-link', 'Open in the browser', () => tellApp('openUrl', { url })),
      note(`A made-up entry in place of one from ${service}.`),
    ],
  };
}
