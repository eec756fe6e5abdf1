import { check, checkText } from '../errors.js';
import { sha256 } from './tokens.js';

export function registerPush(app) {
  app.userMethod('notifications:addPushToken', (user, request) => {
    const hash = sha256(checkText(request?.token, 'push token', 4096));
    const entry = { hash, type: checkText(request.type, 'provider'), app: checkText(request.app, 'app') };
    user.pushTokens = [...user.pushTokens.filter((each) => each.hash !== hash), entry];
    app.store.commit('users');
  });

  function setMuteState(user, request) {
    check(typeof request?.muted === 'boolean', 'Invalid mute state');
    user.muted = request.muted;
    app.store.commit('users');
  }
  app.userMethod('notifications:setMuteState', setMuteState);
  app.pageCall('setMuteState', setMuteState);
}
