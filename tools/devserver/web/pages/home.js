import { api, signIn } from '../api.js';
import { tellApp } from '../bridge.js';
import { h } from '../dom.js';
import { navigate, redraw } from '../router.js';
import { badge, card, field, hero, note, primary, row } from '../widgets.js';
import { reportCounts } from './notifications.js';

export async function autoLogin({ id: token }) {
  const accepted = await signIn(token).then(
    () => true,
    () => false,
  );
  return {
    name: 'auto-login',
    title: 'Vantle',
    body: accepted ? hero('check', 'Signed in') : hero('lock', 'Sign-in failed', 'The app will try again.'),
    onDrawn: () => tellApp(accepted ? 'autoLoginSuccess' : 'autoLoginError'),
  };
}

function chooseUsername() {
  const input = field('username', 'User name');
  const problem = h('p.problem', { id: 'error', role: 'alert' });
  const save = () =>
    api('setUsername', { username: input.value.trim() }).then(redraw, (error) => (problem.textContent = error.message));
  return {
    name: 'username',
    title: 'Almost there',
    body: [
      hero('person', 'Choose a user name', 'It appears on the spots you drop.'),
      h('form', { onsubmit: save }, input, problem, primary('save-username', 'Continue')),
      note('Closing this page signs you out.'),
    ],
    // The app waits for a name and shows nothing else, so a plain close would strand the user.
    onClose: () => tellApp('logout'),
  };
}

export async function home() {
  const [me, notifications] = await Promise.all([api('me'), api('notifications')]);
  const onDrawn = () => reportCounts(notifications);
  if (!me.username) return { ...chooseUsername(), onDrawn };

  const link = (id, picture, title, route) => row({ id, lead: badge(picture), title, onclick: () => navigate(route) });
  return {
    name: 'home',
    title: 'Vantle',
    body: [
      hero('pin', `Hello, ${me.name}`, 'The world around you is full of spots.'),
      card(
        link('open-add', 'pin', 'Add a spot', '/spots/add'),
        link('open-chats', 'chat', 'Chats', '/chats'),
        link('open-beams', 'beam', 'Beams', '/beam/send'),
      ),
    ],
    onDrawn,
  };
}
