import { api } from '../api.js';
import { tellApp } from '../bridge.js';
import { h } from '../dom.js';
import { navigate } from '../router.js';
import { ago, badge, card, hero, primary, row } from '../widgets.js';

export function reportCounts(all) {
  tellApp('updateNotificationsCount', {
    activeCount: all.length,
    unreadCount: all.filter((each) => each.unread).length,
  });
}

function detail(entry) {
  // A page over the world can stay in this frame; any other needs the app to show it anew.
  const open = () =>
    entry.path.startsWith('/layers/') ? navigate(entry.path) : tellApp('switchRoute', { path: entry.path });
  return {
    name: 'notification',
    title: 'Notification',
    body: [hero('bell', entry.title, entry.text), entry.path && primary('open', 'Open', open)],
  };
}

export async function notification({ id }) {
  const entry = (await api('notifications')).find((each) => each._id === id);
  return detail(entry ?? { title: 'Gone', text: 'This notification no longer exists.' });
}

export async function notifications({ query }) {
  const all = await api('notifications');
  await api('markNotificationsRead');
  const onDrawn = () => reportCounts(all.map((entry) => ({ ...entry, unread: false })));
  const shown = all.find((entry) => entry._id === query.get('show'));
  if (shown) return { ...detail(shown), onDrawn };

  const rows = all.map((entry, index) =>
    row({
      id: `notification-${index}`,
      lead: badge('bell'),
      title: entry.title,
      detail: ago(entry.createdAt),
      end: entry.unread ? h('span.dot', { 'aria-label': 'Unread' }) : undefined,
      onclick: () => navigate(`/notification/${entry._id}`),
    }),
  );
  return { name: 'notifications', title: 'Notifications', body: card(rows), onDrawn };
}
