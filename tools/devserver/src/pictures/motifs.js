import { hsl } from './canvas.js';

const WHITE = [255, 255, 255];
const INK = [24, 22, 48];
const GOLD = hsl(46, 100, 72);

/** Repeatable noise between 0 and 1. */
const noise = (seed) => Math.abs(Math.sin(seed * 127.1 + 3) * 4375.85) % 1;

function stars(canvas) {
  for (let i = 0; i < 45; i++)
    canvas.disc(100 * noise(i), 100 * noise(i + 99), 0.25 + 0.45 * noise(i + 7), WHITE, 0.85);
}

function sun(canvas, x, y, radius) {
  for (const [scale, opacity] of [
    [1.9, 0.12],
    [1.4, 0.2],
    [1, 1],
  ])
    canvas.disc(x, y, radius * scale, hsl(48, 100, 86), opacity);
}

function backdrop(canvas, hue) {
  canvas.sky(hsl(hue - 12, 85, 64), hsl(hue + 22, 75, 42));
  canvas.disc(50, 50, 41, WHITE, 0.13);
}

/** Each motif paints a whole picture around one hue. */
export const MOTIFS = {
  mountains(canvas, hue) {
    canvas.sky(hsl(hue - 35, 80, 58), hsl(hue + 35, 100, 68));
    sun(canvas, 52, 42, 13);
    for (const [x, y, light] of [
      [20, 42, 46],
      [84, 38, 42],
      [48, 57, 32],
    ]) {
      canvas.polygon(
        [
          [x, y],
          [x + 52, 101],
          [x - 52, 101],
        ],
        hsl(hue - 30, 58, light),
      );
      canvas.polygon(
        [
          [x, y],
          [x + 52, 101],
          [x + 10, 101],
        ],
        INK,
        0.2,
      );
    }
    canvas.wave(88, 3, 13, 1, hsl(hue - 55, 55, 18));
  },
  sea(canvas, hue) {
    canvas.sky(hsl(hue, 90, 58), hsl(hue - 20, 100, 88));
    sun(canvas, 77, 27, 8);
    canvas.wave(64, 1.2, 4, 0, hsl(hue, 80, 52));
    canvas.polygon(
      [
        [48, 20],
        [70, 62],
        [48, 62],
      ],
      WHITE,
    );
    canvas.polygon(
      [
        [45, 30],
        [45, 62],
        [27, 62],
      ],
      hsl(hue + 170, 95, 62),
    );
    canvas.polygon(
      [
        [25, 65],
        [73, 65],
        [64, 76],
        [33, 76],
      ],
      INK,
    );
    for (let i = 0; i < 3; i++) canvas.wave(74 + 9 * i, 1.8, 4.5, 2 * i, hsl(hue + 8 * i, 82, 45 - 9 * i));
  },
  forest(canvas, hue) {
    canvas.sky(hsl(hue + 25, 65, 62), hsl(hue - 60, 85, 86));
    sun(canvas, 34, 30, 9);
    for (let row = 0; row < 3; row++) {
      const colour = hsl(hue + 6 * row, 55, 52 - 15 * row);
      const ground = 64 + 14 * row;
      canvas.wave(ground, 2, 14, row * 2, colour);
      for (let x = 5 * row; x < 108; x += 14 + 8 * row) {
        const height = 19 + 7 * row + 9 * noise(x + row);
        for (const [tip, base, half] of [
          [1, 0.4, 0.17],
          [0.72, -0.1, 0.26],
        ]) {
          const y = ground - height * base;
          canvas.polygon(
            [
              [x, ground - height * tip],
              [x + height * half, y],
              [x - height * half, y],
            ],
            colour,
          );
        }
      }
    }
  },
  city(canvas, hue) {
    canvas.sky(hsl(hue, 75, 30), hsl(hue + 60, 95, 68));
    stars(canvas);
    sun(canvas, 72, 24, 7);
    for (let x = -4; x < 100; x += 13) canvas.box(x, 44 + 18 * noise(x), 12, 60, 0.5, hsl(hue + 15, 55, 42));
    for (let x = 2; x < 100; x += 17) {
      const top = 42 + 32 * noise(x + 5);
      canvas.box(x, top, 14, 70, 0.8, hsl(hue, 55, 17));
      for (let i = 0; i < 30; i++) {
        if (noise(x * 31 + i) > 0.4)
          canvas.box(x + 2 + 3.8 * (i % 3), top + 3 + 5.5 * Math.floor(i / 3), 2.2, 3, 0.4, GOLD);
      }
    }
  },
  flower(canvas, hue) {
    canvas.sky(hsl(hue - 50, 70, 42), hsl(hue - 10, 80, 48));
    for (const [reach, radius, light, turn] of [
      [27, 13, 64, 0],
      [18, 10, 76, 0.5],
      [10, 7, 88, 0],
    ]) {
      for (let i = 0; i < 9; i++) {
        const angle = (2 * Math.PI * (i + turn)) / 9;
        canvas.disc(50 + reach * Math.cos(angle), 50 + reach * Math.sin(angle), radius, hsl(hue, 100, light), 0.85);
      }
    }
    canvas.disc(50, 50, 8.5, hsl(40, 100, 56));
  },
  balloon(canvas, hue) {
    canvas.sky(hsl(hue, 85, 55), hsl(hue + 15, 95, 84));
    for (const [x, y] of [
      [14, 68],
      [84, 26],
      [82, 82],
    ]) {
      canvas.box(x - 14, y, 28, 8, 4, WHITE);
      canvas.disc(x - 2, y + 1, 6.5, WHITE);
    }
    for (const x of [45, 54.2]) canvas.box(x, 68, 0.8, 12, 0, INK);
    canvas.polygon(
      [
        [31, 55],
        [69, 55],
        [56, 71],
        [44, 71],
      ],
      hsl(hue + 150, 85, 54),
    );
    [25, 19, 11, 4].forEach((width, i) => canvas.ellipse(50, 39, width, 26, i % 2 ? GOLD : hsl(hue + 150, 90, 60)));
    canvas.box(43.5, 78, 13, 9, 2, hsl(25, 55, 34));
  },
  planet(canvas, hue) {
    canvas.sky(hsl(hue, 75, 22), hsl(hue + 30, 70, 44));
    stars(canvas);
    const belt = (x, y) => (Math.abs(Math.hypot((x - 50) / 38, (y - 50 + (x - 50) * 0.3) / 10) - 1) - 0.13) * 12;
    canvas.fill([0, 25, 100, 75], belt, GOLD);
    canvas.disc(50, 50, 23, hsl(hue + 110, 80, 56));
    canvas.disc(47, 47, 18.5, hsl(hue + 130, 95, 68));
    canvas.fill([0, 25, 100, 75], (x, y) => Math.max(belt(x, y), 49.5 - y - (x - 50) * 0.3), GOLD);
    canvas.disc(22, 22, 4, hsl(hue - 60, 80, 82));
  },
  cup(canvas, hue) {
    backdrop(canvas, hue);
    canvas.ellipse(49, 76, 29, 5, hsl(hue, 70, 88));
    canvas.ring(69, 56, 8, 4, WHITE);
    canvas.box(28, 44, 40, 32, 14, WHITE);
    canvas.box(28, 44, 40, 16, 0, WHITE);
    canvas.ellipse(48, 44, 20, 5, WHITE);
    canvas.ellipse(48, 44, 17, 3.4, hsl(24, 60, 28));
    for (const at of [39, 48, 57]) {
      const steam = (x, y) => Math.max(Math.abs(x - at - 1.8 * Math.sin(y / 2.6)) - 1, Math.abs(y - 27) - 8);
      canvas.fill([at - 4, 18, at + 4, 36], steam, WHITE, 0.7);
    }
  },
  fox(canvas, hue) {
    backdrop(canvas, hue);
    const fur = hsl(22, 98, 56);
    canvas.polygon(
      [
        [24, 19],
        [46, 36],
        [23, 48],
      ],
      hsl(14, 85, 45),
    );
    canvas.polygon(
      [
        [76, 19],
        [77, 48],
        [54, 36],
      ],
      hsl(14, 85, 45),
    );
    canvas.polygon(
      [
        [17, 54],
        [83, 54],
        [50, 82],
      ],
      WHITE,
    );
    canvas.polygon(
      [
        [32, 34],
        [68, 34],
        [83, 54.3],
        [17, 54.3],
      ],
      fur,
    );
    canvas.polygon(
      [
        [36, 54],
        [64, 54],
        [50, 80],
      ],
      fur,
    );
    for (const [x, y, radius] of [
      [37, 52, 2.8],
      [63, 52, 2.8],
      [50, 79, 3.8],
    ])
      canvas.disc(x, y, radius, INK);
  },
  gem(canvas, hue) {
    backdrop(canvas, hue);
    const facet = (light, ...corners) => canvas.polygon(corners, hsl(hue + 140, 95, light));
    facet(72, [33, 26], [67, 26], [81, 44], [50, 82], [19, 44]);
    facet(88, [50, 26], [62, 44], [38, 44]);
    facet(80, [33, 26], [38, 44], [19, 44]);
    facet(62, [67, 26], [81, 44], [62, 44]);
    facet(58, [19, 44], [38, 44], [50, 82]);
    facet(45, [62, 44], [81, 44], [50, 82]);
  },
  rings(canvas, hue) {
    canvas.sky(hsl(hue + 40, 75, 26), hsl(hue, 80, 34));
    for (let i = 5; i > 0; i--)
      canvas.ring(50, 50, 6 + 9 * i, 5.5 - 0.7 * i, hsl(hue + 14 * i, 95, 66), 1.1 - 0.14 * i);
    canvas.disc(50, 50, 8, WHITE);
  },
  sound(canvas, hue) {
    canvas.sky(hsl(hue, 80, 46), hsl(hue + 35, 80, 24));
    [14, 30, 52, 36, 66, 44, 56, 26, 12].forEach((height, i) => {
      canvas.box(13 + 8.6 * i, 50 - height / 2, 5.4, height, 2.7, hsl(hue + 20 + 11 * i, 100, 78));
    });
  },
  person(canvas, hue) {
    backdrop(canvas, hue);
    canvas.ellipse(50, 97, 33, 30, hsl(hue + 170, 65, 42));
    canvas.disc(50, 41, 21, hsl(18, 45, 20));
    canvas.box(44, 56, 12, 17, 6, hsl(24, 65, 68));
    canvas.ellipse(50, 47, 15.5, 17, hsl(26, 80, 76));
    for (const x of [44, 56]) canvas.disc(x, 46, 1.7, INK);
    canvas.fill([42, 53, 58, 60], (x, y) => Math.max(Math.hypot(x - 50, y - 53) - 5.5, 54 - y), WHITE);
  },
  house(canvas, hue) {
    canvas.sky(hsl(hue, 85, 58), hsl(hue, 90, 86));
    sun(canvas, 80, 22, 7);
    canvas.wave(76, 2, 16, 0, hsl(130, 50, 46));
    canvas.box(28, 48, 44, 33, 1, WHITE);
    canvas.polygon(
      [
        [50, 22],
        [80, 50],
        [20, 50],
      ],
      hsl(8, 78, 56),
    );
    canvas.box(35, 60, 11, 21, 1, hsl(hue, 65, 34));
    canvas.box(54, 58, 12, 11, 1, GOLD);
  },
  train(canvas, hue) {
    backdrop(canvas, hue);
    canvas.polygon(
      [
        [37, 72],
        [43, 72],
        [34, 84],
        [28, 84],
      ],
      INK,
    );
    canvas.polygon(
      [
        [57, 72],
        [63, 72],
        [72, 84],
        [66, 84],
      ],
      INK,
    );
    canvas.box(29, 20, 42, 54, 10, WHITE);
    canvas.box(34, 30, 32, 20, 4, INK);
    for (const x of [39, 61]) canvas.disc(x, 62, 3.8, hsl(hue, 85, 48));
  },
};
