import { autoLogin, home } from './pages/home.js';
import { ad, privacy, terms } from './pages/articles.js';
import { receiveBeam, sendBeam } from './pages/beams.js';
import { chat, chats } from './pages/chats.js';
import { developer } from './pages/developer.js';
import { feed } from './pages/feed.js';
import { befriend, joinLayer } from './pages/invitations.js';
import { manageLayers } from './pages/layers.js';
import { map } from './pages/map.js';
import { notification, notifications } from './pages/notifications.js';
import { plugin } from './pages/plugins.js';
import { profile } from './pages/profile.js';
import { addSpot } from './pages/spot_add.js';
import { editSpot } from './pages/spot_edit.js';

function notFound() {
  throw Object.assign(new Error('This page does not exist.'), { status: 404 });
}

const opaque = (pattern, page) => ({ pattern, page });
/** The app shows these over the world, so their body is transparent. */
const sheet = (pattern, page) => ({ pattern, page, sheet: true });

export const routes = [
  opaque(/^\/$/, home),
  opaque(/^\/auto-login\/(.*)$/, autoLogin),
  sheet(/^\/feed$/, feed),
  sheet(/^\/notifications$/, notifications),
  sheet(/^\/notification\/(.+)$/, notification),
  sheet(/^\/layers\/manage$/, manageLayers),
  sheet(/^\/layers\/join$/, joinLayer),
  sheet(/^\/users\/befriend$/, befriend),
  opaque(/^\/chats$/, chats),
  opaque(/^\/chats\/(.+)$/, chat),
  opaque(/^\/share\/location$/, map),
  opaque(/^\/beam\/send$/, sendBeam),
  opaque(/^\/beam\/receive$/, receiveBeam),
  opaque(/^\/user(?:\/.*)?$/, profile),
  opaque(/^\/spots\/add$/, addSpot),
  opaque(/^\/spots\/edit\/(.+)$/, editSpot),
  opaque(/^\/plugins\/(bandsintown|deutschebahn|googletransit|wikipedia|zillow)\/edit$/, plugin),
  opaque(/^\/ads\/(.+)$/, ad),
  opaque(/^\/terms$/, terms),
  opaque(/^\/privacy$/, privacy),
  opaque(/^\/developer$/, developer),
  opaque(/^/, notFound),
];
