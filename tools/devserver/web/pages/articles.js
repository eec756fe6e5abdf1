import { tellApp } from '../bridge.js';
import { h } from '../dom.js';
import { cover, hero, primary, section } from '../widgets.js';

const article = (name, title, paragraphs) => () => ({
  name,
  title,
  body: Object.entries(paragraphs).map(([heading, text]) => section(heading, h('p', {}, text))),
});

export const terms = article('terms', 'Terms of use', {
  'A server for development':
    'This server exists to run and test the app on your own computer. It is not a service, and these are not real terms.',
  'Made-up content': 'Its people, places and offers are invented.',
});

export const privacy = article('privacy', 'Privacy', {
  'What is kept':
    'Your account, spots, messages and uploads stay in the data folder that this server was started with.',
  'What is not': 'Passwords and tokens are kept only as hashes. Nothing leaves this computer.',
  'Starting afresh': 'Stop the server and delete its data folder.',
});

export const ad = () => ({
  name: 'ad',
  title: 'Café Aurora',
  body: [
    cover('cup-345'),
    hero(undefined, 'Two coffees for the price of one', 'Show this page at the counter, any day before noon.'),
    primary('open-link', 'Visit the website', () => tellApp('openUrl', { url: 'https://example.org/cafe-aurora' })),
  ],
});
