import { check, checkText, found, Refusal } from '../errors.js';
import { readPoint } from '../geo.js';
import { GROUPS, POI_KINDS, TARROWMERE_LAYER } from '../world/catalogue.js';
import { seedWorldAt } from '../world/seed.js';
import { spotsAround } from './spots.js';

export const findGroup = (id) => GROUPS.find((group) => group._id === id);
export const isPublic = (id) => id.startsWith('#');
export const layerReference = (id) => ({ _id: id, type: isPublic(id) ? 'public' : 'group' });
export const layerName = (id) => findGroup(id)?.name ?? id;

export const maySee = (user, id) => isPublic(id) || Boolean(user?.groups.includes(id));
export const mayDrop = (user, id) =>
  isPublic(id) || (maySee(user, id) && findGroup(id).memberRights.includes('spot.drop'));

/** The "layers" of a user's document. A favourite group appears once, as a favourite. */
export function layerReferences(user) {
  const withUsage = (usage) => (id) => ({ ...layerReference(id), usage });
  return [
    ...user.favorites.map(withUsage('favorite')),
    ...user.groups.filter((id) => !user.favorites.includes(id)).map(withUsage('group')),
    ...user.disabledPois.map((id) => ({ _id: id, type: 'public', usage: 'disabledPoi' })),
  ];
}

function layerDocument(id) {
  const group = findGroup(id);
  if (!group) return layerReference(id);
  return {
    ...layerReference(id),
    properties: { name: group.name },
    admins: [{ _id: group.admin._id, username: group.admin.username }],
    permissions: { member: group.memberRights },
  };
}

export function layersAround(store, user, position, client) {
  const ids = new Set(spotsAround(store, user, position).flatMap((spot) => spot.layerIds));
  return [...ids].filter((id) => maySee(user, id) && (id !== TARROWMERE_LAYER || client === 'tarrowmere'));
}

export function registerLayers(app) {
  const { store } = app;

  function setListed(user, list, id, listed) {
    if (user[list].includes(id) === listed) return;
    user[list] = listed ? [...user[list], id] : user[list].filter((each) => each !== id);
    store.commit('users');
  }

  function setFavorite(user, id, favorite) {
    checkText(id, 'layer');
    if (favorite && !maySee(user, id)) throw new Refusal(403, 'You are not a member of this group.');
    setListed(user, 'favorites', id, favorite);
  }

  const invitedGroup = (token) =>
    found(
      GROUPS.find((group) => token && group.invitation === token),
      'Invitation',
    );

  app.publish('layers:layersNearby', { collection: 'layers-nearby', reads: ['spots', 'users'] }, (request) => {
    const position = readPoint(request?.position);
    seedWorldAt(store, position);
    return (user) => layersAround(store, user, position, request.client).map(layerDocument);
  });

  app.userMethod('layers:getLayers', (user, request) => {
    check(Array.isArray(request?.types), 'Invalid types');
    const layers = [...new Set([...user.groups, ...user.favorites])].map(layerDocument);
    return layers.filter((layer) => request.types.includes(layer.type));
  });

  app.userMethod('users:addLayer', (user, request) => {
    check(request?.layerReference?.usage === 'favorite', 'Invalid usage');
    setFavorite(user, request.layerReference._id, true);
  });

  app.userMethod('users:removeLayer', (user, request) => setFavorite(user, request?.layerId, false));

  app.pageCall('layers', (user, { position, client }) => {
    const ids = new Set([...layersAround(store, user, readPoint(position), client), ...user.favorites, ...user.groups]);
    return {
      layers: [...ids].sort().map((id) => ({
        ...layerReference(id),
        name: layerName(id),
        favorite: user.favorites.includes(id),
        mayDrop: mayDrop(user, id),
      })),
      poiKinds: [...POI_KINDS].map(([id, name]) => ({ id, name, enabled: !user.disabledPois.includes(id) })),
    };
  });

  app.pageCall('setFavorite', (user, { layerId, favorite }) => setFavorite(user, layerId, Boolean(favorite)));

  app.pageCall('setPoiKind', (user, { kind, enabled }) => {
    check(POI_KINDS.has(kind), 'Invalid kind');
    setListed(user, 'disabledPois', kind, !enabled);
  });

  app.pageCall('groupInvitation', (user, { token }) => {
    const group = invitedGroup(token);
    return {
      layerId: group._id,
      name: group.name,
      admin: group.admin.profile.firstName,
      joined: maySee(user, group._id),
    };
  });

  app.pageCall('joinGroup', (user, { token }) => setListed(user, 'groups', invitedGroup(token)._id, true));
}
