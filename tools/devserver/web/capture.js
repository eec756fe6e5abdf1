import { tellApp } from './bridge.js';

// Both outlive the editor: a capture must reach its spot even if the page was closed in the meantime.
let targetSpotId;
const captures = new Map();

export const captureEvents = new EventTarget();

/** The captures announced for a spot: `{ contentId, objectType, previewUri }`. */
export const capturesOf = (spotId) => captures.get(spotId) ?? [];

export function expectCaptureFor(spotId) {
  targetSpotId = spotId;
}

export function onMediaPreview({ objectType, uri }) {
  if (!targetSpotId) return;
  const contentId = crypto.randomUUID();
  const previewUri = uri?.startsWith('data:image/') ? uri : undefined;
  captures.set(targetSpotId, [...capturesOf(targetSpotId), { contentId, objectType, previewUri }]);
  tellApp('setUploadEntityReference', { type: 'spot', entityId: targetSpotId, contentId });
  captureEvents.dispatchEvent(new Event('preview'));
}
