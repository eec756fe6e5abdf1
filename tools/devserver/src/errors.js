/** An error meant for the caller. A numeric code doubles as the HTTP status. */
export class Refusal extends Error {
  constructor(code, reason) {
    super(`${reason} [${code}]`);
    this.code = code;
    this.reason = reason;
  }

  toJSON() {
    return { error: this.code, reason: this.reason, message: this.message, errorType: 'Refusal' };
  }
}

export const signInRequired = () => new Refusal(401, 'You must be signed in.');

/** Anything but a refusal is a fault of the server: it is logged, and the caller learns no details. */
export function asRefusal(error) {
  if (error instanceof Refusal) return error;
  console.error(error);
  return new Refusal(500, 'Internal server error');
}

export function check(condition, reason) {
  if (!condition) throw new Refusal(400, reason);
}

export function found(value, what) {
  if (!value) throw new Refusal(404, `${what} not found`);
  return value;
}

export function checkText(value, name, maxLength = 200) {
  check(typeof value === 'string' && value.trim() !== '' && value.length <= maxLength, `Invalid ${name}`);
  return value;
}

export const optionalText = (value) => (typeof value === 'string' && value !== '' ? value : undefined);
