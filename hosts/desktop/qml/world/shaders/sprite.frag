// Paints a body that spans -1 to 1 on its patch. Colours leave premultiplied.
VARYING vec2 onBody;
VARYING vec4 cell;
VARYING vec4 tint;
VARYING vec2 styleAndFlash;
VARYING vec3 parameters;

const int FLAT = 0, CARD = 1, GLOBE = 2, DISSOLVE = 3, GLASS = 4, GLOW = 5, STAR = 6;
const vec3 HIGHLIGHT = vec3(-0.42, 0.56, 0.714);

// How much of a pixel lies inside an edge, given how far outside it is.
float inside(float distance, float pixel) {
    return clamp(-distance / pixel, 0.0, 1.0);
}

float shine(vec3 normal) {
    float facing = smoothstep(0.9, 1.0, dot(normal, HIGHLIGHT));
    return facing * facing * facing;
}

float noise(vec2 point) {
    vec2 corner = floor(point), within = smoothstep(0.0, 1.0, point - corner);
    vec4 values = fract((dot(corner, vec2(7.0, 113.0)) + vec4(0.0, 7.0, 113.0, 120.0)) * 0.1031);
    values = fract(values * (values + 33.33) * values * 2.0);
    return mix(mix(values.x, values.y, within.x), mix(values.z, values.w, within.x), within.y);
}

vec4 card(vec3 picture, float pixel) {
    float edge = length(max(abs(onBody) - 0.84, 0.0)) - 0.16;
    return vec4(mix(vec3(1.0), picture, inside(edge + 0.055, pixel)), 1.0) * inside(edge, pixel);
}

// The amount eats holes. The delay keeps the burning edge narrow, and the ramp-up makes it brighter.
vec4 dissolve(vec4 body, vec3 normal) {
    float amount = parameters.x, delay = parameters.y, rampUp = parameters.z;
    vec2 onSurface = onBody / (1.0 + normal.z) + 9.0;
    float grain = 0.65 * noise(onSurface * 6.0) + 0.35 * noise(onSurface * 15.0);
    float width = mix(0.16, 0.05, clamp(delay, 0.0, 1.0));
    float margin = grain - mix(-0.05, 1.0, amount);
    float burning = (1.0 - smoothstep(0.0, width, margin)) * min(amount * 8.0, 1.0);
    vec3 ember = mix(vec3(0.37, 0.88, 0.75), vec3(0.85, 1.0, 0.95), clamp(rampUp, 0.0, 1.0) * burning);
    float rim = 1.0 - normal.z;
    vec3 lit = body.rgb + (0.6 * rim * rim * rim + 0.5 * shine(normal)) * body.a;
    return vec4(mix(lit, ember * body.a, burning), body.a) * smoothstep(0.0, 0.012, margin);
}

// The tint is the light that it gives off.
vec4 glass(vec3 normal, float radius, float pixel) {
    float milkiness = parameters.x, core = parameters.y;
    // Even a dark picture's colour has to glow.
    vec3 light = mix(tint.rgb / max(max(tint.r, tint.g), max(tint.b, 0.05)), vec3(1.0), 0.15);
    float rim = (1.0 - normal.z) * (1.0 - normal.z);
    float density = min(milkiness * mix(0.45, 1.0, core) + 0.95 * rim, 1.0);
    vec3 shell = mix(light, vec3(1.0), 0.55 * rim * rim + core * normal.z * normal.z * normal.z * 0.85);
    vec4 body = mix(vec4(shell, 1.0) * density, vec4(1.0), 0.8 * shine(normal));
    float halo = max((1.4 - radius) / 0.4, 0.0);
    return mix(vec4(light, 0.7) * (0.45 * halo * halo * halo), body, inside(radius - 1.0, pixel));
}

void MAIN() {
    int style = int(styleAndFlash.x + 0.5);
    float pixel = max(length(dFdx(onBody)), 1e-5);
    float radius = length(onBody);
    vec3 normal = vec3(onBody, sqrt(max(1.0 - radius * radius, 0.0)));

    vec4 color;
    if (style <= DISSOLVE) {
        // A globe magnifies its middle, as a lens does.
        vec2 inPicture = style >= GLOBE ? onBody * (1.0 - 0.2 * normal.z) : onBody;
        color = textureLod(atlas, cell.xy + cell.zw * inPicture, 0.0) * vec4(tint.rgb, 1.0);
        if (style == CARD) color = card(color.rgb, pixel);
        if (style >= GLOBE) color = vec4(color.rgb * (0.72 + 0.28 * normal.z), 1.0) * inside(radius - 1.0, pixel);
        if (style == DISSOLVE) color = dissolve(color, normal);
    } else if (style == GLASS) {
        color = glass(normal, radius, pixel);
    } else {
        float falloff = max(1.0 - radius, 0.0);
        float rays = max(1.0 - 16.0 * abs(onBody.x * onBody.y), 0.0);
        color = vec4(tint.rgb, 1.0) * (style == STAR ? min(falloff * (1.6 * rays + falloff), 1.0) : falloff);
    }
    FRAGCOLOR = vec4(mix(color.rgb, vec3(color.a), styleAndFlash.y), color.a) * tint.a;
}
