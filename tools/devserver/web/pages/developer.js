import { tellApp } from '../bridge.js';
import { card, note, row, section, toggle } from '../widgets.js';

const PATTERN = '/privacy\\?external';

/** The page messages that no other page has a use for. */
export function developer() {
  const mode = (name, title, on) =>
    toggle({
      id: `view-${name}`,
      title,
      on,
      onchange(value) {
        if (name === 'transparent') document.body.className = value ? 'sheet' : 'opaque';
        tellApp('setViewMode', { [name]: value });
      },
    });
  const message = (id, title, name, args) => row({ id, title, onclick: () => tellApp(name, args) });
  return {
    name: 'developer',
    title: 'Developer',
    body: [
      section(
        'View mode',
        card(
          mode('fullscreen', 'Full screen', true),
          mode('transparent', 'Transparent', false),
          mode('frosted', 'Frosted', false),
        ),
      ),
      section(
        'System browser',
        card(
          message('add-pattern', 'Add the pattern', 'addExternalBrowserPattern', { pattern: PATTERN }),
          message('remove-pattern', 'Remove the pattern', 'removeExternalBrowserPattern', { pattern: PATTERN }),
          row({
            id: 'load-external',
            title: 'Load a matching address',
            onclick: () => location.assign('/privacy?external'),
          }),
        ),
        note(`Addresses that match ${PATTERN} open outside the app.`),
      ),
      section('Other', card(message('return-from-photo', 'Return from a photo', 'returnFromPhotoShot'))),
    ],
  };
}
