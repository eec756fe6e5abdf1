import { api } from '../api.js';
import { tellApp } from '../bridge.js';
import { captureEvents, expectCaptureFor } from '../capture.js';
import { h } from '../dom.js';
import { icon } from '../icons.js';
import { redraw } from '../router.js';
import { ago, avatar, button, card, field, hero, row, section } from '../widgets.js';
import { droppableLayers, layerChips } from './spot_add.js';
import { MediaView } from './spot_media.js';

const POLL_MS = 500;
const CAPTURE_MODES = [
  ['photo', 'camera', 'Photo'],
  ['video', 'video', 'Video'],
  ['audio', 'microphone', 'Sound'],
];

/** A spot that the app has just made may not have reached the server yet. */
async function fetchSpot(id) {
  try {
    return await api('spot', { id });
  } catch (error) {
    if (error.status !== 404) throw error;
  }
}

async function ownerControls(spot, media) {
  const id = spot._id;
  const tiles = CAPTURE_MODES.map(([mode, picture, label]) =>
    h(
      'button.tile',
      { id: `capture-${mode}`, onclick: () => tellApp('enableMediaCaptureMode', { mode }) },
      icon(picture),
      label,
    ),
  );
  const name = field('name', 'Name of the spot', spot.name);
  async function rename() {
    await api('renameSpot', { id, name: name.value });
    document.getElementById('title').textContent = name.value;
  }
  // The app has to hear of the move before the changed spot reaches it.
  function move({ _id, type }) {
    tellApp('changeSpotLayers', { spotId: id, active: JSON.stringify([{ _id, type }]) });
    return api('setSpotLayers', { id, layerIds: [_id] });
  }
  async function remove() {
    if (media.isUploading) throw new Error('Wait until the upload has finished.');
    await api('removeSpot', { id });
    tellApp('close');
  }
  const save = h('button.round.primary', { id: 'save-name', 'aria-label': 'Save the name' }, icon('check'));
  return [
    h('div.tiles', {}, tiles),
    section('Name', h('form.inline', { onsubmit: rename }, name, save)),
    section('Layer', layerChips(await droppableLayers(), spot.layers[0]?._id, move)),
    shareButton(spot),
    h('button.wide.danger', { id: 'delete', onclick: remove }, 'Delete the spot'),
  ];
}

function shareButton(spot) {
  const [lon, lat] = spot.point.coordinates;
  const args = { subject: spot.name, text: `${spot.name}: `, path: `/share/location?lat=${lat}&lon=${lon}` };
  return button('share', 'Share', () => tellApp('shareLocationViaApp', args));
}

function byline(spot) {
  const detail = `${ago(spot.createdAt)} · ${spot.layers[0].name}`;
  return card(row({ id: 'creator', lead: avatar(spot.creator), title: spot.creator, detail }));
}

export async function editSpot({ id, signal }) {
  let spot = await fetchSpot(id);
  const media = new MediaView(id);
  media.update(spot);

  async function refresh() {
    const fresh = await fetchSpot(id).catch(() => spot);
    if (signal.aborted) return;
    if (fresh && !spot) return redraw();
    spot = fresh ?? spot;
    media.update(spot);
    setTimeout(refresh, POLL_MS);
  }

  function onDrawn() {
    captureEvents.addEventListener('preview', () => media.update(spot), { signal });
    setTimeout(refresh, POLL_MS);
    if (spot && !spot.own) return;
    expectCaptureFor(id);
    tellApp('contentEditorReady', { spotId: id });
  }

  if (!spot) {
    const body = hero('pin', 'Looking for this spot', 'It is still on its way, or it has been removed.');
    return { name: 'spot-pending', title: 'Spot', body, onDrawn };
  }
  const body = [media.element, spot.own ? await ownerControls(spot, media) : [byline(spot), shareButton(spot)]];
  return { name: 'spot-edit', title: spot.name, body, onDrawn };
}
