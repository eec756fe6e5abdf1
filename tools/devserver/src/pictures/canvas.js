/** Hue in degrees, saturation and lightness in percent; gives [red, green, blue] of 0 to 255. */
export function hsl(hue, saturation, lightness) {
  const light = lightness / 100;
  const reach = (saturation / 100) * Math.min(light, 1 - light);
  return [0, 8, 4].map((shift) => {
    const k = (((shift + hue / 30) % 12) + 12) % 12;
    return 255 * (light - reach * Math.max(-1, Math.min(k - 3, 9 - k, 1)));
  });
}

/** Paints smooth-edged shapes on a square whose coordinates run from 0 to 100, y downwards. */
export class Canvas {
  constructor(size) {
    this.size = size;
    this.pixels = new Uint8ClampedArray(size * size * 3);
  }

  /** `edge(x, y)` is the distance to the shape's outline, negative inside. */
  fill([left, top, right, bottom], edge, colour, opacity = 1) {
    const { size, pixels } = this;
    const scale = size / 100;
    const toPixel = (value, margin) => Math.max(0, Math.min(size, Math.round(value * scale) + margin));
    const [firstColumn, endColumn, endRow] = [toPixel(left, -2), toPixel(right, 2), toPixel(bottom, 2)];
    for (let row = toPixel(top, -2); row < endRow; row++) {
      for (let column = firstColumn; column < endColumn; column++) {
        const cover = Math.min(1, 0.5 - edge((column + 0.5) / scale, (row + 0.5) / scale) * scale) * opacity;
        if (cover <= 0) continue;
        const at = (row * size + column) * 3;
        for (let channel = 0; channel < 3; channel++)
          pixels[at + channel] += (colour[channel] - pixels[at + channel]) * cover;
      }
    }
  }

  sky(top, bottom) {
    for (let at = 0; at < this.pixels.length; at++) {
      const share = Math.floor(at / (3 * this.size)) / this.size;
      this.pixels[at] = top[at % 3] + (bottom[at % 3] - top[at % 3]) * share;
    }
  }

  ellipse(cx, cy, rx, ry, colour, opacity) {
    const edge = (x, y) => (Math.sqrt(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2) - 1) * Math.min(rx, ry);
    this.fill([cx - rx, cy - ry, cx + rx, cy + ry], edge, colour, opacity);
  }

  disc(cx, cy, radius, colour, opacity) {
    this.ellipse(cx, cy, radius, radius, colour, opacity);
  }

  ring(cx, cy, radius, width, colour, opacity) {
    const outer = radius + width;
    const edge = (x, y) => Math.abs(Math.sqrt((x - cx) ** 2 + (y - cy) ** 2) - radius) - width / 2;
    this.fill([cx - outer, cy - outer, cx + outer, cy + outer], edge, colour, opacity);
  }

  box(left, top, width, height, corner, colour, opacity) {
    const edge = (x, y) => {
      const dx = Math.abs(x - left - width / 2) - width / 2 + corner;
      const dy = Math.abs(y - top - height / 2) - height / 2 + corner;
      return Math.sqrt(Math.max(dx, 0) ** 2 + Math.max(dy, 0) ** 2) + Math.min(Math.max(dx, dy), 0) - corner;
    };
    this.fill([left, top, left + width, top + height], edge, colour, opacity);
  }

  /** Convex, with its corners given clockwise. */
  polygon(corners, colour, opacity) {
    const sides = corners.map(([x, y], index) => {
      const [nextX, nextY] = corners[(index + 1) % corners.length];
      const length = Math.hypot(nextX - x, nextY - y);
      return { x, y, outX: (nextY - y) / length, outY: (x - nextX) / length };
    });
    const edge = (x, y) =>
      sides.reduce((most, s) => Math.max(most, (x - s.x) * s.outX + (y - s.y) * s.outY), -Infinity);
    const [xs, ys] = [0, 1].map((axis) => corners.map((corner) => corner[axis]));
    this.fill([Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)], edge, colour, opacity);
  }

  /** Everything below a sine wave. */
  wave(level, height, length, phase, colour) {
    this.fill([0, level - height, 100, 100], (x, y) => level + height * Math.sin(x / length + phase) - y, colour);
  }
}
