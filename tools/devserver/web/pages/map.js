import { api } from '../api.js';
import { tellApp } from '../bridge.js';
import { svg } from '../dom.js';
import { appState, navigate } from '../router.js';
import { card, primary, section } from '../widgets.js';
import { spotRow } from './feed.js';

const EDGE_METRES = 250;
const metresTo = (spot) => Math.hypot(spot.east, spot.north);

/** The square root spreads out the near spots, which are the many. */
const toRadius = (metres) => 92 * Math.sqrt(metres / EDGE_METRES);

function plan(spots) {
  const rings = [50, 125, EDGE_METRES].map((metres) => [
    svg('circle', { class: 'ring', r: toRadius(metres) }),
    svg('text', { y: toRadius(metres) - 2.5 }, `${metres} m`),
  ]);
  const pins = spots.map((spot) => {
    const scale = toRadius(metresTo(spot)) / (metresTo(spot) || 1);
    const [x, y] = [spot.east * scale, -spot.north * scale];
    return [
      svg('circle', { class: 'pin', cx: x, cy: y, r: 5.2 }),
      spot.previewUri &&
        svg('image', {
          href: spot.previewUri,
          x: x - 4.6,
          y: y - 4.6,
          width: 9.2,
          height: 9.2,
          preserveAspectRatio: 'xMidYMid slice',
        }),
    ];
  });
  const north = svg('text', { y: -94 }, 'N');
  return svg(
    'svg',
    { id: 'map', viewBox: '-100 -102 200 200' },
    rings,
    north,
    pins,
    svg('circle', { class: 'you', r: 3 }),
  );
}

export async function map() {
  const spots = (await api('spotsAround', { position: appState.position })).sort((a, b) => metresTo(a) - metresTo(b));
  const [lon, lat] = appState.position.coordinates;
  const path = `/share/location?${new URLSearchParams({ lat, lon })}`;
  const share = () => tellApp('shareLocationViaApp', { subject: 'My location', text: 'Meet me here: ', path });
  return {
    name: 'map',
    title: 'Map',
    body: [
      plan(spots),
      primary('share-location', 'Share my location', share),
      spots.length > 0 && section('Nearest first', card(spots.map((spot) => spotRow(spot, navigate)))),
    ],
  };
}
