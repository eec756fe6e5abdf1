import { tellApp } from './bridge.js';
import { h } from './dom.js';
import { icon } from './icons.js';

export function frame({ title, body, footer, onClose = () => tellApp('close') }) {
  const close = h('button.round', { id: 'close', 'aria-label': 'Close', onclick: onClose }, icon('close'));
  return h('div.frame', {}, h('header', {}, h('h1', { id: 'title' }, title), close), h('main', {}, body), footer);
}

export const button = (id, label, onclick) => h('button.wide', { id, type: 'button', onclick }, label);
export const primary = (id, label, onclick) => h('button.wide.primary', { id, onclick }, label);
export const note = (text, id) => h('p.muted', { id }, text);
export const card = (...rows) => h('div.card', {}, rows);
export const section = (title, ...children) => h('section', {}, h('h2', {}, title), children);

export const badge = (name) => h('span.badge', {}, icon(name));
export const avatar = (name) => h('span.badge.avatar', {}, [...name][0].toUpperCase());
export const thumbnail = (uri) => (uri ? h('img.badge', { src: uri, alt: '' }) : badge('pin'));
export const cover = (picture) => h('img.cover', { src: `/pictures/${picture}.png`, alt: '' });

/** `picture` is an icon's name or an element. */
export function hero(picture, title, text) {
  return h(
    'div.hero',
    {},
    typeof picture === 'string' ? badge(picture) : picture,
    h('h3', {}, title),
    text && note(text),
  );
}

const captions = (title, detail) => h('span.captions', {}, h('b', {}, title), detail && h('small', {}, detail));

/** A line of a card; with `onclick` it is a button. */
export function row({ id, lead, title, detail, end, onclick }) {
  return h(
    onclick ? 'button.row' : 'div.row',
    { id, onclick },
    lead,
    captions(title, detail),
    end ?? (onclick && icon('next')),
  );
}

export function toggle({ id, title, detail, on, onchange }) {
  const input = h('input.switch', { id, type: 'checkbox', checked: on, onchange: () => onchange(input.checked) });
  return h('label.row', {}, captions(title, detail), input);
}

export const field = (id, placeholder, value) =>
  h('input.field', { id, placeholder, value, 'aria-label': placeholder, autocomplete: 'off', spellcheck: 'false' });

export const chip = (id, label, pressed, onclick) =>
  h('button.chip', { id, type: 'button', 'aria-pressed': String(pressed), onclick }, label);

/** A layer id as the end of an element id: "#art" gives "art". */
export const slug = (id) => id.replace(/^#|^poi:/, '');

export function ago(time) {
  const minutes = Math.floor((Date.now() - time) / 60000);
  if (minutes < 1) return 'just now';
  if (minutes < 60) return `${minutes} min ago`;
  return minutes < 48 * 60 ? `${Math.floor(minutes / 60)} h ago` : `${Math.floor(minutes / (24 * 60))} days ago`;
}
