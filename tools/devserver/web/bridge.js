/** Sends a page message. The app catches the navigation; nothing is loaded. */
export function tellApp(name, args = {}) {
  const query = Object.entries(args).map(([key, value]) => `${key}=${encodeURIComponent(value)}`);
  location.href = `vantle-bridge://${name}${query.length > 0 ? '?' : ''}${query.join('&')}`;
}
