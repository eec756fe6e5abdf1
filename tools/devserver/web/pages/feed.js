import { api } from '../api.js';
import { tellApp } from '../bridge.js';
import { appState } from '../router.js';
import { ago, card, hero, row, thumbnail } from '../widgets.js';

export const spotRow = (spot, onclick) =>
  row({
    id: `spot-${spot._id}`,
    lead: thumbnail(spot.previewUri),
    title: spot.name,
    detail: `${spot.creator} · ${Math.round(Math.hypot(spot.east, spot.north))} m · ${ago(spot.createdAt)}`,
    onclick: () => onclick(`/spots/edit/${encodeURIComponent(spot._id)}`),
  });

export async function feed() {
  const spots = await api('spotsAround', { position: appState.position });
  const open = (path) => tellApp('switchRoute', { path });
  return {
    name: 'feed',
    title: 'Around you',
    body:
      spots.length > 0
        ? card(spots.map((spot) => spotRow(spot, open)))
        : hero('pin', 'No spots yet', 'Be the first to drop one.'),
  };
}
