import { ownSpot, saveSpot } from '../content/spots.js';
import { check, checkText, found, Refusal } from '../errors.js';
import { picturePath } from '../world/catalogue.js';

/** Media objects, and how they become a spot's contents. */
export function registerContents(app) {
  const { store } = app;

  app.userMethod('mediaStore:addMediaObject', (user, object) => {
    const _id = checkText(object?._id, 'media id');
    check(['image', 'video', 'audio'].includes(object.objectType), 'Invalid object type');
    const upload = found(store.uploads.get(checkText(object.uri, 'address').split('/').pop()), 'Uploaded file');
    if (upload.userId !== user._id || (store.media.get(_id)?.creatorId ?? user._id) !== user._id) {
      throw new Refusal(403, 'This file is not yours.');
    }
    store.put('media', {
      _id,
      objectType: object.objectType,
      fileType: upload.type,
      key: upload._id,
      creatorId: user._id,
    });
    return _id;
  });

  function readPart(user, part) {
    const media = found(store.media.get(part?.reference?._id), 'Media object');
    if (media.creatorId !== user._id) throw new Refusal(403, 'This file is not yours.');
    return { type: media.objectType, uri: `/media/${media.key}`, mediaId: media._id };
  }

  // A video's preview and its main file arrive in separate calls under one content id.
  app.userMethod('spots:updateContent', (user, request) => {
    const spot = ownSpot(store, user, request?.spotId);
    const _id = checkText(request.content?._id, 'content id');
    const { preview } = request.content;
    const part = readPart(user, preview ?? request.content);

    if (!spot.contents.some((content) => content._id === _id)) spot.contents.push({ _id });
    Object.assign(
      spot.contents.find((content) => content._id === _id),
      preview ? { preview: part } : part,
    );
    if (!preview) spot.uri = part.uri;
    if (part.type === 'image') spot.previewUri = part.uri;
    if (part.type === 'audio') spot.previewUri ??= picturePath('sound-165');
    saveSpot(store, spot);
  });

  app.userMethod('spots:addTeaser', (user, request) => {
    const spot = ownSpot(store, user, request?.spotId);
    spot.teaser = readPart(user, request.content);
    saveSpot(store, spot);
  });
}
