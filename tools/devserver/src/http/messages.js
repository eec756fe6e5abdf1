import { check, Refusal } from '../errors.js';

const MAX_JSON_BYTES = 16 << 20;

export function send(response, status, type, body) {
  response.writeHead(status, {
    'Content-Type': type,
    'Content-Length': Buffer.byteLength(body),
    'Cache-Control': 'no-store',
  });
  response.end(body);
}

export function sendJson(response, status, value) {
  send(response, status, 'application/json; charset=utf-8', JSON.stringify(value));
}

/** The request's JSON object; no body counts as an empty one. */
export async function readJson(request) {
  const chunks = [];
  let size = 0;
  for await (const chunk of request) {
    size += chunk.length;
    if (size <= MAX_JSON_BYTES) chunks.push(chunk);
  }
  if (size > MAX_JSON_BYTES) throw new Refusal(413, 'The body is too large');
  let body;
  try {
    body = JSON.parse(Buffer.concat(chunks).toString() || '{}');
  } catch {
    throw new Refusal(400, 'The body is not JSON');
  }
  check(typeof body === 'object' && body !== null, 'The body is not an object');
  return body;
}
