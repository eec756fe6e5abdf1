import { check } from '../errors.js';

const CRLF = Buffer.from('\r\n');
const HEADERS_END = Buffer.from('\r\n\r\n');
const MAX_TEXT_BYTES = 16 * 1024;

/** Reads a multipart form part by part, never holding more than a chunk of it. */
export class MultipartReader {
  #chunks;
  #delimiter;
  // The first boundary has no line break before it; this one makes it look like the others.
  #pending = CRLF;
  #started = false;

  /** `chunks` is an async iterator of buffers. */
  constructor(contentType, chunks) {
    const match = /^multipart\/form-data\s*;.*\bboundary=(?:"([^"]+)"|([^;\s]+))/i.exec(contentType ?? '');
    check(match, 'Not a multipart form');
    this.#delimiter = Buffer.from(`\r\n--${match[1] ?? match[2]}`);
    this.#chunks = chunks;
  }

  /** The next part's name, or null after the last. Its content must be read before going on. */
  async nextPart() {
    if (!this.#started) await this.text();
    this.#started = true;
    while (this.#pending.length < 2) await this.#readMore();
    if (this.#pending.toString('latin1', 0, 2) === '--') return null;

    const name = /^content-disposition:.*?;\s*name="([^"]*)"/im.exec(await this.#textUntil(HEADERS_END));
    check(name, 'A part has no name');
    return name[1];
  }

  text() {
    return this.#textUntil(this.#delimiter);
  }

  bytes() {
    return this.#until(this.#delimiter);
  }

  async #textUntil(marker) {
    let text = Buffer.alloc(0);
    for await (const piece of this.#until(marker)) {
      text = Buffer.concat([text, piece]);
      check(text.length <= MAX_TEXT_BYTES, 'A form field is too long');
    }
    return text.toString();
  }

  async *#until(marker) {
    for (;;) {
      const data = this.#pending;
      const at = data.indexOf(marker);
      if (at >= 0) {
        this.#pending = data.subarray(at + marker.length);
        yield data.subarray(0, at);
        return;
      }
      // Only a tail that could begin the marker is held back, so most chunks pass without a copy.
      const suspect = data.indexOf(marker[0], Math.max(0, data.length - marker.length + 1));
      const safe = suspect < 0 ? data.length : suspect;
      this.#pending = data.subarray(safe);
      if (safe > 0) yield data.subarray(0, safe);
      await this.#readMore();
    }
  }

  async #readMore() {
    const { value, done } = await this.#chunks.next();
    check(!done, 'The form ends too early');
    this.#pending = this.#pending.length > 0 ? Buffer.concat([this.#pending, value]) : value;
  }
}
