import { api } from '../api.js';
import { tellApp } from '../bridge.js';
import { redraw } from '../router.js';
import { avatar, button, hero, primary } from '../widgets.js';

export async function joinLayer({ query }) {
  const token = query.get('token');
  const { layerId, name, admin, joined } = await api('groupInvitation', { token });
  async function join() {
    await api('joinGroup', { token });
    tellApp('updateGroupLayers');
    await redraw();
  }
  // A step of its own: the app can only show a layer once it has fetched the user's new groups.
  function show() {
    tellApp('confirmLayerJoin', { layerId });
    tellApp('close');
  }
  return {
    name: 'layers-join',
    title: 'Invitation',
    body: joined
      ? [hero('check', name, 'You are a member of this group.'), primary('show-layer', 'Show its spots', show)]
      : [hero('people', name, `${admin} invites you to this group.`), primary('join', 'Join the group', join)],
  };
}

export async function befriend({ query }) {
  const token = query.get('token');
  const { _id, name, accepted } = await api('friendInvitation', { token });
  const openChat = () => tellApp('switchRoute', { path: `/chats/${_id}` });
  return {
    name: 'befriend',
    title: 'Friend request',
    body: accepted
      ? [hero('check', name, 'You are friends now.'), button('open-chat', 'Say hello', openChat)]
      : [
          hero(avatar(name), name, 'would like to be your friend.'),
          primary('befriend', 'Accept', () => api('befriend', { token }).then(redraw)),
        ],
  };
}
