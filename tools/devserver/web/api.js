const TOKEN_KEY = 'vantle.webToken';

export const isSignedIn = () => sessionStorage.getItem(TOKEN_KEY) !== null;

export async function api(name, body = {}, token = sessionStorage.getItem(TOKEN_KEY)) {
  const options = { method: 'POST', headers: { Authorization: `Bearer ${token}` }, body: JSON.stringify(body) };
  const response = await fetch(`/api/page/${name}`, options).catch(() => {
    throw new Error("Can't reach the server.");
  });
  const answer = await response.json();
  if (!response.ok) throw Object.assign(new Error(answer.reason), { status: response.status });
  return answer;
}

export async function signIn(token) {
  await api('me', {}, token);
  sessionStorage.setItem(TOKEN_KEY, token);
}

export async function forgetToken() {
  const token = sessionStorage.getItem(TOKEN_KEY);
  sessionStorage.removeItem(TOKEN_KEY);
  // The app's own sign-out has usually revoked it already.
  if (token) await api('signOut', {}, token).catch(() => {});
}
