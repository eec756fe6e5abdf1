const SECRET_KEY = /password|digest|token|resume|authCode|secret|signature/i;
const MAX_ENTRIES = 5000;

/** The latest methods and subscriptions, in memory, for tests to look at. */
export class CallLog {
  entries = [];

  add(kind, name, params, userId, refusal) {
    const visible = JSON.stringify(params, (key, value) => (SECRET_KEY.test(key) ? '[hidden]' : value));
    this.entries.push({ kind, name, params: JSON.parse(visible), userId: userId ?? null, error: refusal?.code });
    if (this.entries.length > MAX_ENTRIES) this.entries.shift();
  }
}
