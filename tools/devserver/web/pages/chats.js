import { api } from '../api.js';
import { h } from '../dom.js';
import { icon } from '../icons.js';
import { navigate, redraw } from '../router.js';
import { avatar, card, field, row } from '../widgets.js';

export async function chats() {
  const rows = (await api('chats')).map((friend) =>
    row({
      id: `chat-${friend._id}`,
      lead: avatar(friend.name),
      title: friend.name,
      detail: friend.messages.at(-1)?.text ?? 'Say hello',
      onclick: () => navigate(`/chats/${friend._id}`),
    }),
  );
  return { name: 'chats', title: 'Chats', body: card(rows) };
}

export async function chat({ id }) {
  const friend = (await api('chats')).find((each) => each._id === id);
  if (!friend) return chats();
  const input = field('message', 'Message');
  const send = () => input.value.trim() && api('sendMessage', { userId: id, text: input.value }).then(redraw);
  const bubbles = friend.messages.map(({ own, text }) => h(own ? 'p.bubble.own' : 'p.bubble', {}, text));
  return {
    name: 'chat',
    title: friend.name,
    body: bubbles,
    footer: h(
      'form.composer',
      { onsubmit: send },
      input,
      h('button.round.primary', { id: 'send', 'aria-label': 'Send' }, icon('send')),
    ),
    onDrawn() {
      bubbles.at(-1)?.scrollIntoView();
      input.focus();
    },
  };
}
