import { h } from './dom.js';
import { frame, hero } from './widgets.js';

let routes = [];
let current = new AbortController();

/** What the app last said about itself; routes that pages open among themselves do not repeat it. */
export const appState = { client: 'vantle', position: { type: 'Point', coordinates: [0, 0] } };

export function setRoutes(table) {
  routes = table;
}

export function navigate(route, { replace = false } = {}) {
  history[replace ? 'replaceState' : 'pushState'](null, '', route);
  draw();
}

function problemPage(error) {
  if (error.status === 401) {
    return {
      name: 'signed-out',
      title: 'Vantle',
      body: hero('person', 'Signed out', 'Sign in to the app to see this page.'),
    };
  }
  return {
    name: 'error',
    title: 'Vantle',
    body: hero('info', error.status === 404 ? 'Nothing here' : 'Sorry', error.message),
  };
}

/**
 * A page is `({ id, query, signal }) => { name, title, body, onClose?, onDrawn? }`; `signal` is
 * aborted when the page is left. With `keep`, the old drawing stays until the new one is ready.
 */
export async function draw({ keep = false } = {}) {
  current.abort();
  current = new AbortController();
  const { signal } = current;
  const query = new URLSearchParams(location.search);
  if (query.has('lat')) appState.position = { type: 'Point', coordinates: [query.get('lon'), query.get('lat')] };
  if (query.has('appClient')) appState.client = query.get('appClient');

  const path = location.pathname.replace(/(.)\/$/, '$1');
  const { pattern, page, sheet } = routes.find((route) => route.pattern.test(path));
  document.body.className = sheet ? 'sheet' : 'opaque';
  if (!keep) {
    delete document.body.dataset.page;
    document.body.replaceChildren();
  }

  let view;
  try {
    view = await page({ id: decodeURIComponent(pattern.exec(path)[1] ?? ''), query, signal });
  } catch (error) {
    view = problemPage(error);
  }
  if (signal.aborted) return;
  document.body.replaceChildren(frame(view), h('div', { id: 'toast', role: 'alert', hidden: true }));
  document.body.dataset.page = view.name;
  view.onDrawn?.();
}

export const redraw = () => draw({ keep: true });
