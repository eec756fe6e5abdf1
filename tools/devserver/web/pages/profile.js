import { api } from '../api.js';
import { tellApp } from '../bridge.js';
import { h } from '../dom.js';
import { icon } from '../icons.js';
import { navigate, redraw } from '../router.js';
import { avatar, card, chip, hero, row, section, toggle } from '../widgets.js';

const PROVIDERS = ['Apple', 'Facebook', 'Google'];
const LANGUAGES = { en: 'English', de: 'Deutsch' };
const LINK_POLL_MS = 1000;

/** The app's settings arrive in the address, which is kept up to date for a reload or a redraw. */
function settings(me, query) {
  const setting = (id, parameter, title, detail, feature, args) =>
    toggle({
      id,
      title,
      detail,
      on: query.get(parameter) === 'true',
      onchange(on) {
        query.set(parameter, on);
        history.replaceState(null, '', `?${query}`);
        tellApp(`${on ? 'enable' : 'disable'}${feature}`, args);
      },
    });
  const setPush = (on) => {
    tellApp(on ? 'enableNotifications' : 'disableNotifications', { group: 'serverPushNotifications' });
    return api('setMuteState', { muted: !on });
  };
  return card(
    toggle({ id: 'push', title: 'Push notifications', on: !me.muted, onchange: setPush }),
    setting('spots-nearby', 'spotsnearbynotifications', 'Spots nearby', 'Tell me when I pass one', 'Notifications', {
      group: 'spotsNearby',
    }),
    setting('quick-photos', 'quickphotoshots', 'Quick photos', 'Tap for a photo, hold for a video', 'QuickPhotoShots'),
    setting('save-to-album', 'savetoalbum', 'Save to album', undefined, 'SaveToAlbum'),
    query.has('hdmode') &&
      setting('hd-mode', 'hdmode', 'High definition', 'Sharper, but uses more power', 'HighDefinitionMode'),
  );
}

function providerRow(me, name, signal) {
  const key = name.toLowerCase();
  const id = `link-${key}`;
  const linked = () => row({ id, title: name, detail: 'Linked', end: icon('check') });
  if (me.providers.includes(key)) return linked();

  // The app links over its own connection and does not tell the page.
  let poll;
  signal.addEventListener('abort', () => clearInterval(poll));
  async function showOnceLinked() {
    const now = await api('me').catch(() => me);
    if (!now.providers.includes(key)) return;
    clearInterval(poll);
    element.replaceWith(linked());
  }
  function link() {
    tellApp(`linkWith${name}`);
    poll ??= setInterval(showOnceLinked, LINK_POLL_MS);
  }
  const element = row({ id, title: name, end: h('span.action', {}, 'Link'), onclick: link });
  return element;
}

export async function profile({ query, signal }) {
  const me = await api('me');
  const languages = Object.entries(LANGUAGES).map(([language, name]) =>
    chip(`language-${language}`, name, me.language === language, () => api('setLanguage', { language }).then(redraw)),
  );
  const invite = () =>
    tellApp('shareTextViaApp', {
      subject: 'Vantle',
      title: 'Invite a friend',
      text: `Find me on Vantle: ${me.username}`,
    });
  const signOut = h('button.wide.danger', { id: 'logout', onclick: () => tellApp('logout') }, 'Sign out');
  return {
    name: 'profile',
    title: 'Profile',
    body: [
      hero(avatar(me.name), me.name, me.email),
      section('Settings', settings(me, query)),
      section('App language', h('div.chips', {}, languages)),
      section('Accounts', card(PROVIDERS.map((name) => providerRow(me, name, signal)))),
      section(
        'More',
        card(
          row({ id: 'invite', title: 'Invite a friend', onclick: invite }),
          row({ id: 'open-terms', title: 'Terms of use', onclick: () => navigate('/terms') }),
          row({ id: 'open-privacy', title: 'Privacy', onclick: () => navigate('/privacy') }),
          row({ id: 'open-developer', title: 'Developer', onclick: () => navigate('/developer') }),
        ),
      ),
    ],
    footer: h('footer', {}, signOut),
  };
}
