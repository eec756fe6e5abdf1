import { svg } from './dom.js';

const circle = (x, y, r) => `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0`;

const PATHS = {
  beam: `${circle(12, 12, 2)}M7.5 7.5a6.5 6.5 0 0 0 0 9M16.5 7.5a6.5 6.5 0 0 1 0 9M4.5 4.5a10.5 10.5 0 0 0 0 15M19.5 4.5a10.5 10.5 0 0 1 0 15`,
  bell: 'M4.5 17h15l-1.5-2.5V10a6 6 0 0 0-12 0v4.5zM10.5 20.5h3',
  camera: `M3.5 8h4L9 5.5h6L16.5 8h4v11h-17z${circle(12, 13, 3)}`,
  chat: 'M4 5h16v11H10l-4 4v-4H4z',
  check: 'M5 12.5l4.5 4.5L19 7.5',
  close: 'M6 6l12 12M18 6L6 18',
  hash: 'M10 4L8 20M16 4l-2 16M5 9h15M4 15h15',
  info: `${circle(12, 12, 9)}M12 11v5.5M12 7.5v.1`,
  lock: 'M5.5 11h13v9h-13zM8.5 11V7.5a3.5 3.5 0 0 1 7 0V11',
  microphone: 'M9 6a3 3 0 0 1 6 0v5a3 3 0 0 1-6 0zM5.5 11a6.5 6.5 0 0 0 13 0M12 17.5V21',
  next: 'M9.5 6l6 6-6 6',
  people: `${circle(9, 8, 3)}M3 19a6 5.5 0 0 1 12 0M16 5.2a3 3 0 0 1 0 5.6M18 14.5a5.5 5.5 0 0 1 3 4.5`,
  person: `${circle(12, 8, 3.5)}M5 20a7 6 0 0 1 14 0`,
  pin: `M12 21c-4-4-7-7.5-7-11a7 7 0 0 1 14 0c0 3.5-3 7-7 11z${circle(12, 10, 2.5)}`,
  send: 'M12 19V5M6 11l6-6 6 6',
  star: 'M12 3.5l2.6 5.6 6.1.7-4.5 4.2 1.2 6-5.4-3-5.4 3 1.2-6-4.5-4.2 6.1-.7z',
  video: 'M3 6.5h12.5v11H3zM15.5 10.5L21 8v8l-5.5-2.5',
};

export const icon = (name) =>
  svg('svg', { class: 'icon', viewBox: '0 0 24 24', 'aria-hidden': 'true' }, svg('path', { d: PATHS[name] }));
