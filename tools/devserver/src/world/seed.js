import { offerBeam } from '../content/beams.js';
import { isReading, towards } from '../geo.js';
import { postMessage } from '../social/friends.js';
import { notify } from '../social/notifications.js';
import { EXPLORERS, JONAS, MIRA, MUSEUM, picturePath, SPOTS } from './catalogue.js';

const MINUTE_MS = 60 * 1000;

/** The two people who made the seeded spots. Nobody can sign in as them. */
export function seedResidents({ store }) {
  const missing = [MIRA, JONAS].filter(({ _id }) => !store.users.has(_id));
  const blank = () => ({
    roles: [],
    providers: {},
    favorites: [],
    groups: [],
    disabledPois: [],
    friends: [],
    pushTokens: [],
  });
  store.put('users', ...missing.map((resident) => ({ ...resident, ...blank(), resident: true })));
}

export const worldOrigin = (store) => store.meta.get('world')?.origin;

/** Builds the world around the first real position that the server hears of. */
export function seedWorldAt(store, origin) {
  if (worldOrigin(store) || !isReading(origin)) return;
  SPOTS.forEach((entry, index) => {
    const createdAt = Date.now() - (index + 1) * 37 * MINUTE_MS;
    const _id = `seed-${entry.id}`;
    store.spots.set(_id, {
      _id,
      type: entry.type ?? 'spot',
      position: towards(origin, ...entry.at),
      name: entry.name,
      layerIds: entry.layers,
      look: entry.look ?? 'sphere',
      range: entry.range,
      previewUri: picturePath(entry.picture),
      creatorId: (index % 3 === 1 ? JONAS : MIRA)._id,
      contents: [],
      createdAt,
      updatedAt: createdAt,
    });
  });
  store.meta.set('world', { _id: 'world', origin });
  store.commit('meta', 'spots');
}

/** Gives a new user something to find on every page. */
export function welcome(store, user) {
  user.groups.push(MUSEUM._id);
  user.friends.push(MIRA._id);
  notify(store, user, 'Welcome to Vantle', 'Look around: there are spots in every direction.');
  notify(store, user, `Join ${EXPLORERS.name}`, 'Mira has invited you to her group.', { groupId: EXPLORERS._id });
  offerBeam(store, MIRA, user);
  postMessage(store, MIRA._id, user._id, 'Hi! Have you seen the sunrise spot just north of you?');
}
