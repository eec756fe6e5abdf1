import { checkText } from './errors.js';

function isAtLeast(version, minimum) {
  const [have, need] = [version, minimum].map((text) => text.split('.').map((part) => parseInt(part, 10) || 0));
  for (let i = 0; i < need.length; i++) {
    if ((have[i] ?? 0) !== need[i]) return (have[i] ?? 0) > need[i];
  }
  return true;
}

export function registerVersion(app) {
  app.method('application:checkVersion', (session, signature) => ({
    minVersion: app.minVersion,
    passed: isAtLeast(checkText(signature?.version, 'version'), app.minVersion),
  }));
}
