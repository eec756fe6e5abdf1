import { checkText, optionalText, Refusal } from '../errors.js';
import { createUser, findUser } from './users.js';

const METHODS = {
  apple: 'users:nativeSignInWithApple',
  facebook: 'users:nativeSignInWithFacebook',
  google: 'users:nativeSignInWithGoogle',
};

/** The accounts are made up, so a provider's id is taken on trust and its tokens are thrown away. */
export function registerProviders(app) {
  const { store } = app;

  function createFrom(profile) {
    const email = optionalText(profile?.email);
    const names = profile?.name ?? profile;
    return createUser(store, {
      email: email && !findUser(store, 'email', email) ? email : undefined,
      profile: { firstName: optionalText(names?.firstName), lastName: optionalText(names?.lastName) },
    });
  }

  for (const [provider, method] of Object.entries(METHODS)) {
    app.method(method, (session, request) => {
      const id = checkText(request?.serviceData?.id, 'provider id');
      const owner = store.all('users').find((user) => user.providers[provider] === id);
      // On a signed-in connection the call links the provider to that account.
      const current = store.users.get(session.userId);
      if (owner && current && owner !== current) throw new Refusal(403, 'That account belongs to another user.');

      const user = owner ?? current ?? createFrom(request.options?.profile);
      user.providers[provider] = id;
      store.commit('users');
      return { userId: user._id, token: app.tokens.issue('resume', user._id) };
    });
  }
}
