import { found } from '../errors.js';
import { send } from '../http/messages.js';
import { Canvas } from './canvas.js';
import { MOTIFS } from './motifs.js';
import { encodePng } from './png.js';

const SIZE = 384;

function paint(motif, hue) {
  const canvas = new Canvas(SIZE);
  found(Object.hasOwn(MOTIFS, motif) && MOTIFS[motif], 'Picture')(canvas, hue);
  return encodePng(SIZE, canvas.pixels);
}

/** Serves /pictures/MOTIF-HUE.png, painted when first asked for. */
export function registerPictures(app) {
  const painted = new Map();
  app.router.add(
    'GET',
    /^\/pictures\/(([a-z]+)-(\d{1,3}))\.png$/,
    (request, response, { groups: [name, motif, hue] }) => {
      if (!painted.has(name)) painted.set(name, paint(motif, Number(hue)));
      send(response, 200, 'image/png', painted.get(name));
    },
  );
}
