import { forgetToken } from './api.js';
import { onMediaPreview } from './capture.js';
import { draw, navigate, setRoutes } from './router.js';
import { routes } from './routes.js';

const EVENTS = new Map([
  ['logout', () => forgetToken().then(() => draw())],
  ['mediaPreviewAvailable', onMediaPreview],
]);

/** The app writes blanks as "%20". In an address that is what they should be. */
function restoreBlanks(parameters) {
  const restore = (key, value) => (typeof value === 'string' && key !== 'uri' ? value.replaceAll('%20', ' ') : value);
  return JSON.parse(JSON.stringify(parameters ?? {}), restore);
}

setRoutes(routes);

window.vantleBridge = {
  history: {
    push: (route) => navigate(route),
    replace: (route) => navigate(route, { replace: true }),
  },
  onEvent(name, parameters) {
    EVENTS.get(name)?.(restoreBlanks(parameters));
  },
};

addEventListener('popstate', () => draw());
// Not earlier: a page message is a navigation, and could cut the load short.
addEventListener('load', () => draw());
