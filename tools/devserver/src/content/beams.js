import { randomUUID } from 'node:crypto';
import { describeUser, displayName } from '../accounts/users.js';
import { found, Refusal } from '../errors.js';
import { friendOf } from '../social/friends.js';
import { notify } from '../social/notifications.js';
import { picturePath } from '../world/catalogue.js';
import { readSpot } from './spots.js';

/** A beam waits until its recipient places it; it then becomes the spot with the same id. */
export function offerBeam(store, sender, recipient) {
  const name = `Beam from ${displayName(sender)}`;
  store.put('beams', { _id: randomUUID(), senderId: sender._id, recipientId: recipient._id, name });
  notify(store, recipient, name, 'Receive it to place it in front of you.', { path: '/beam/receive' });
}

export function registerBeams(app) {
  const { store } = app;

  app.userMethod('beams:placeBeam', (user, request) => {
    const spot = readSpot(user, request?.spot);
    const beam = store.beams.get(spot._id);
    const recipientId = store.spots.has(spot._id) ? store.spots.get(spot._id).onlyFor : found(beam, 'Beam').recipientId;
    if (recipientId !== user._id) throw new Refusal(403, 'This beam is not for you.');
    if (!beam) return spot._id;

    store.beams.delete(beam._id);
    const previewUri = picturePath('rings-300');
    store.put('spots', {
      ...spot,
      type: 'beam',
      name: beam.name,
      previewUri,
      creatorId: beam.senderId,
      onlyFor: user._id,
    });
    return spot._id;
  });

  app.pageCall('beams', (user) => ({
    friends: user.friends.map((id) => describeUser(store.users.get(id))),
    waiting: store.all('beams').filter((beam) => beam.recipientId === user._id),
  }));

  app.pageCall('sendBeam', (user, { userId }) => {
    const friend = friendOf(store, user, userId);
    // The residents beam straight back, so that one person can try both directions.
    if (friend.resident) offerBeam(store, friend, user);
    else offerBeam(store, user, friend);
  });
}
