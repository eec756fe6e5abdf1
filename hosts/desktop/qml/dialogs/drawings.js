.pragma library

// The welcome pictures. Each draws a round scene on a square of SIZE units.
const SIZE = 300;

const INK = "#141a33", WHITE = "#ffffff", CORAL = "#ff7a6b", GOLD = "#ffcf5c", MINT = "#4fe0b5", VIOLET = "#9b83ff",
      SKY = "#5cb8ff";

function fill(ctx, style, path) {
    ctx.fillStyle = style;
    ctx.path = path;
    ctx.fill();
}

function stroke(ctx, style, width, path) {
    ctx.strokeStyle = style;
    ctx.lineWidth = width;
    ctx.lineCap = ctx.lineJoin = "round";
    ctx.path = path;
    ctx.stroke();
}

function oval(ctx, style, x, y, radiusX, radiusY = radiusX) {
    ctx.fillStyle = style;
    ctx.beginPath();
    ctx.ellipse(x - radiusX, y - radiusY, 2 * radiusX, 2 * radiusY);
    ctx.fill();
}

function box(ctx, style, x, y, width, height, radius) {
    ctx.fillStyle = style;
    ctx.beginPath();
    ctx.roundedRect(x, y, width, height, radius, radius);
    ctx.fill();
}

function fade(ctx, top, bottom, fromY, toY) {
    const gradient = ctx.createLinearGradient(0, fromY, 0, toY);
    gradient.addColorStop(0, top);
    gradient.addColorStop(1, bottom);
    return gradient;
}

function spot(ctx, colour, x, y, radius) {
    oval(ctx, Qt.alpha(colour, 0.22), x, y, radius * 1.5);
    oval(ctx, fade(ctx, Qt.lighter(colour, 1.25), Qt.darker(colour, 1.15), y - radius, y + radius), x, y, radius);
    oval(ctx, Qt.alpha(WHITE, 0.7), x - radius * 0.35, y - radius * 0.4, radius * 0.24);
}

function sky(ctx, top, bottom) {
    box(ctx, fade(ctx, top, bottom, 0, 240), 0, 0, SIZE, SIZE, 0);
    for (const [x, y] of [[62, 66], [104, 30], [196, 26], [246, 70], [30, 124], [274, 118]])
        oval(ctx, Qt.alpha(WHITE, 0.55), x, y, 1.5);
}

function town(ctx, colour, ground) {
    let x = -6;
    for (const [width, height] of [[34, 58], [28, 88], [38, 46], [30, 70], [44, 38], [32, 78], [36, 52], [30, 96], [44, 62]]) {
        box(ctx, colour, x, ground - height, width - 3, height + 4, 3);
        for (let y = ground - height + 10; y < ground - 12; y += 18)
            box(ctx, Qt.alpha(GOLD, 0.55), x + 6 + (y % 3) * 5, y, 5, 7, 1);
        x += width;
    }
    box(ctx, INK, 0, ground, SIZE, SIZE - ground, 0);
}

function person(ctx, colour, x, y) {
    fill(ctx, colour, `M${x - 24} ${y} v-26 a24 24 0 0 1 48 0 v26 z`);
    oval(ctx, "#ffe2cf", x, y - 68, 15);
    fill(ctx, INK, `M${x - 16} ${y - 69} a16 16 0 0 1 32 0 q-14 -2 -22 -8 q-3 6 -10 8 z`);
}

const scenes = {
    discover(ctx) {
        sky(ctx, "#2c2f7d", "#e8788a");
        town(ctx, "#262a5c", 222);
        box(ctx, WHITE, 88, 58, 124, 260, 22);
        box(ctx, fade(ctx, "#4f9dff", "#ffd9b8", 64, 222), 94, 64, 112, 250, 17);
        fill(ctx, "#5663b8", "M94 222 v-50 h26 v-18 h28 v40 h22 v-52 h36 v80 z");
        box(ctx, "#30397f", 94, 221, 112, 90, 0);
        box(ctx, INK, 134, 71, 32, 7, 3.5);
        oval(ctx, Qt.alpha(INK, 0.45), 146, 250, 24, 6);
        spot(ctx, CORAL, 146, 196, 24);
        spot(ctx, VIOLET, 120, 122, 11);
        spot(ctx, GOLD, 180, 112, 8);
        spot(ctx, MINT, 188, 160, 7);
    },

    drop(ctx) {
        sky(ctx, "#17407a", "#55c6c0");
        fill(ctx, "#1f6f7c", "M0 210 q60 -56 130 -14 q90 -52 170 8 v100 h-300 z");
        fill(ctx, "#14465c", "M0 236 q150 -44 300 0 v70 h-300 z");
        oval(ctx, Qt.alpha(WHITE, 0.12), 150, 250, 72, 19);
        oval(ctx, Qt.alpha(WHITE, 0.2), 150, 250, 40, 10);
        fill(ctx, fade(ctx, "#ff9a7b", "#f2566b", 60, 246),
             "M150 248 c-22 -40 -62 -76 -62 -124 a62 62 0 0 1 124 0 c0 48 -40 84 -62 124 z");
        oval(ctx, WHITE, 150, 124, 44);
        box(ctx, SKY, 122, 102, 56, 44, 8);
        oval(ctx, GOLD, 165, 114, 5);
        fill(ctx, "#27508f", "M125 142 l17 -24 l11 15 l7 -8 l15 17 z");
        oval(ctx, VIOLET, 52, 140, 21);
        fill(ctx, WHITE, "M46 130 l17 10 l-17 10 z");
        oval(ctx, GOLD, 248, 140, 21);
        stroke(ctx, INK, 3, "M238 137 v6 M245 131 v18 M252 134 v12 M259 138 v4");
    },

    layers(ctx) {
        sky(ctx, "#2a1f6b", "#6a4fd0");
        for (const [colour, y] of [[SKY, 208], [MINT, 166], [CORAL, 124]]) {
            const sheet = drop => `M150 ${y - 44 + drop} l96 44 l-96 44 l-96 -44 z`;
            for (const [style, drop] of [[Qt.darker(colour, 1.5), 7], [colour, 0]]) {
                fill(ctx, style, sheet(drop));
                stroke(ctx, style, 10, sheet(drop));
            }
        }
        stroke(ctx, WHITE, 6, "M112 116 l58 27 M130 106 l58 27 M170 106 l-58 27 M188 116 l-58 27");
        spot(ctx, GOLD, 150, 56, 14);
        spot(ctx, WHITE, 216, 168, 6);
        spot(ctx, WHITE, 96, 214, 6);
    },

    friends(ctx) {
        sky(ctx, "#1d2466", "#b765b5");
        town(ctx, "#2b2865", 236);
        for (let step = 1; step < 12; ++step) {
            const along = step / 16;
            oval(ctx, Qt.alpha(GOLD, 0.3 + along * 0.8), 84 + 136 * along, 150 - 360 * along * (1 - along), 1.5 + along * 4);
        }
        spot(ctx, GOLD, 200, 98, 17);
        oval(ctx, "#232b57", 150, 300, 170, 50);
        person(ctx, MINT, 80, 258);
        person(ctx, CORAL, 220, 258);
        box(ctx, WHITE, 100, 196, 15, 26, 4);
        box(ctx, WHITE, 185, 196, 15, 26, 4);
    }
};

function draw(ctx, name, pixels) {
    ctx.reset();
    ctx.scale(pixels / SIZE, pixels / SIZE);
    scenes[name](ctx);
    // A clip would leave the rim jagged.
    ctx.globalCompositeOperation = "destination-out";
    ctx.strokeStyle = "black";
    ctx.lineWidth = SIZE;
    ctx.beginPath();
    ctx.arc(SIZE / 2, SIZE / 2, SIZE - 1, 0, 2 * Math.PI);
    ctx.stroke();
}
