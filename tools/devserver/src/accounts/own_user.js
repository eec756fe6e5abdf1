import { layerReferences } from '../content/layers.js';
import { check } from '../errors.js';
import { checkFreeUsername, displayName } from './users.js';

export function ownDocument(user) {
  return {
    _id: user._id,
    username: user.username,
    profile: user.profile,
    roles: user.roles,
    notifications: { since: { $date: user.notificationsSince } },
    layers: layerReferences(user),
    language: user.language,
  };
}

export function registerOwnUser(app) {
  const { store } = app;

  app.publish(
    'users:ownUser',
    { collection: 'users', reads: ['users'] },
    () => (user) => (user ? [ownDocument(user)] : []),
  );

  app.userMethod('users:getOwnRoles', (user) => user.roles);

  app.pageCall('me', (user) => ({
    ...ownDocument(user),
    name: displayName(user),
    email: user.email,
    providers: Object.keys(user.providers),
    muted: user.muted,
  }));

  app.pageCall('setUsername', (user, { username }) => {
    check(!user.username, 'You already have a user name.');
    check(typeof username === 'string' && /^[\w.-]{3,32}$/.test(username), 'Use 3 to 32 letters, digits or . _ -');
    checkFreeUsername(store, username);
    user.username = username;
    store.commit('users');
  });

  app.pageCall('setLanguage', (user, { language }) => {
    check(['en', 'de'].includes(language), 'Invalid language');
    user.language = language;
    store.commit('users');
  });
}
