import { randomUUID } from 'node:crypto';
import { findGroup } from '../content/layers.js';

/** `link` is `{ path }` or `{ groupId }`; the latter keeps the invitation token out of the state file. */
export function notify(store, user, title, text, link = {}) {
  store.put('notifications', { _id: randomUUID(), userId: user._id, title, text, link, createdAt: Date.now() });
}

export function registerNotifications(app) {
  const { store } = app;

  app.pageCall('notifications', (user) =>
    store
      .all('notifications')
      .filter(({ userId }) => userId === user._id)
      .reverse()
      .map(({ _id, title, text, link, createdAt }) => ({
        _id,
        title,
        text,
        createdAt,
        path: link.groupId ? `/layers/join?token=${findGroup(link.groupId).invitation}` : link.path,
        unread: createdAt > user.notificationsSince,
      })),
  );

  app.pageCall('markNotificationsRead', (user) => {
    user.notificationsSince = Date.now();
    store.commit('users');
  });
}
