import { tellApp } from '../bridge.js';
import { capturesOf } from '../capture.js';
import { fill, h } from '../dom.js';
import { hero } from '../widgets.js';

function stored({ type, uri, preview }) {
  if (type === 'video')
    return h('video.cover', { id: 'media', src: uri, poster: preview?.uri, controls: true, playsinline: true });
  if (type === 'audio')
    return h(
      'div.card.sound',
      {},
      hero('microphone', 'Sound clip'),
      h('audio', { id: 'media', src: uri, controls: true }),
    );
  return h('img.cover.whole', { id: 'media', src: uri, alt: '' });
}

function uploading({ previewUri }) {
  const retry = h('button.action', { id: 'retry-upload', onclick: () => tellApp('retryMediaUpload') }, 'Retry');
  return h(
    'div.upload',
    {},
    previewUri
      ? h('img.cover.whole', { id: 'preview', src: previewUri, alt: '' })
      : h('div.card', { id: 'preview' }, hero('microphone', 'Sound clip')),
    h('div.progress', { id: 'uploading' }, h('span.spinner'), h('b', {}, 'Uploading'), retry),
  );
}

const placeholder = (uri) =>
  uri ? h('img.cover', { id: 'picture', src: uri, alt: '' }) : h('div.card', {}, hero('camera', 'Nothing here yet'));

/** A spot's media, newest first, so the first `#media` or `#preview` is the latest. */
export class MediaView {
  element = h('div.stack', { id: 'contents' });
  isUploading = false;
  #shown;

  constructor(spotId) {
    this.spotId = spotId;
  }

  /** Touches the elements only when something has changed, so that playback goes on. */
  update(spot) {
    const complete = (spot?.contents ?? []).filter((content) => content.uri).reverse();
    const pending = capturesOf(this.spotId)
      .filter(({ contentId }) => !complete.some(({ _id }) => _id === contentId))
      .reverse();
    const state = JSON.stringify([complete, pending.map(({ contentId }) => contentId), spot?.previewUri]);
    if (state === this.#shown) return;
    this.#shown = state;
    this.isUploading = pending.length > 0;
    const items = [...pending.map(uploading), ...complete.map(stored)];
    fill(this.element, items.length > 0 ? items : placeholder(spot?.previewUri));
  }
}
