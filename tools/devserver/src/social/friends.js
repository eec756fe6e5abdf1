import { randomUUID } from 'node:crypto';
import { describeUser } from '../accounts/users.js';
import { checkText, found } from '../errors.js';
import { FRIEND_INVITATIONS } from '../world/catalogue.js';

export const friendOf = (store, user, id) => found(user.friends.includes(id) && store.users.get(id), 'Friend');

export function postMessage(store, senderId, recipientId, text) {
  store.put('messages', { _id: randomUUID(), senderId, recipientId, text, createdAt: Date.now() });
}

export function registerFriends(app) {
  const { store } = app;

  const inviter = (token) => found(store.users.get(FRIEND_INVITATIONS.get(token)), 'Invitation');

  function conversation(user, friendId) {
    const pair = [user._id, friendId];
    return store
      .all('messages')
      .filter(({ senderId, recipientId }) => pair.includes(senderId) && pair.includes(recipientId))
      .map(({ senderId, text, createdAt }) => ({ own: senderId === user._id, text, createdAt }));
  }

  app.pageCall('friendInvitation', (user, { token }) => {
    const friend = inviter(token);
    return { ...describeUser(friend), accepted: user.friends.includes(friend._id) };
  });

  app.pageCall('befriend', (user, { token }) => {
    user.friends = [...new Set([...user.friends, inviter(token)._id])];
    store.commit('users');
  });

  app.pageCall('chats', (user) =>
    user.friends.map((id) => ({ ...describeUser(store.users.get(id)), messages: conversation(user, id) })),
  );

  app.pageCall('sendMessage', (user, { userId, text }) => {
    postMessage(store, user._id, friendOf(store, user, userId)._id, checkText(text, 'message', 2000));
  });
}
