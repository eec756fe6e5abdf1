import { api } from '../api.js';
import { tellApp } from '../bridge.js';
import { h } from '../dom.js';
import { avatar, badge, card, hero, note, row, section } from '../widgets.js';

function waitingList(waiting) {
  if (waiting.length === 0) return note('No beam is waiting for you.');
  const receive = (beam) =>
    tellApp('receiveBeam', { contextType: 'spot', contextRef: beam._id, contextName: beam.name });
  return card(
    waiting.map((beam, index) =>
      row({
        id: `receive-beam-${index}`,
        lead: badge('beam'),
        title: beam.name,
        end: h('span.action', {}, 'Receive'),
        onclick: () => receive(beam),
      }),
    ),
  );
}

export async function sendBeam() {
  const { friends, waiting } = await api('beams');
  const send = (friend) => api('sendBeam', { userId: friend._id }).then(() => tellApp('sendBeam'));
  const rows = friends.map((friend, index) =>
    row({
      id: `send-beam-${index}`,
      lead: avatar(friend.name),
      title: friend.name,
      end: h('span.action', {}, 'Send'),
      onclick: () => send(friend),
    }),
  );
  return {
    name: 'beam-send',
    title: 'Beams',
    body: [
      hero('beam', 'Send a beam', 'A greeting that flies from you to a friend.'),
      section('Friends', card(rows)),
      section('Waiting for you', waitingList(waiting)),
    ],
  };
}

export async function receiveBeam() {
  const { waiting } = await api('beams');
  return {
    name: 'beam-receive',
    title: 'Beams',
    body: [hero('beam', 'Receive a beam', 'It lands right in front of you.'), waitingList(waiting)],
  };
}
