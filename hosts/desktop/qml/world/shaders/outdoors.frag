// An evening sky over a plain with a grid, in the scene's axes: x east, y up, z north.
VARYING vec3 ray;
VARYING vec3 eye;

const vec3 ZENITH = vec3(0.07, 0.11, 0.28);
const vec3 LOW_SKY = vec3(0.27, 0.40, 0.66);
const vec3 COOL_HORIZON = vec3(0.62, 0.68, 0.84);
const vec3 WARM_HORIZON = vec3(1.0, 0.72, 0.56);
const vec3 GROUND = vec3(0.05, 0.09, 0.15);
const vec3 HAZE = vec3(0.19, 0.26, 0.42);
const vec3 LINES = vec3(0.37, 0.88, 0.75);
const float GRID_METRES = 2.0;

// A rounded zigzag from 0 to 1, much cheaper than a sine.
vec2 waves(vec2 phase) {
    vec2 zigzag = abs(fract(phase) * 2.0 - 1.0);
    return zigzag * zigzag * (3.0 - 2.0 * zigzag);
}

void MAIN() {
    vec3 direction = normalize(ray);
    float pixel = fwidth(direction.y) + 1e-6;
    vec2 onGround = (eye.xz + ray.xz * (eye.y / max(-ray.y, 1e-4))) / GRID_METRES;
    vec2 footprint = fwidth(onGround) + 1e-6;

    vec3 color;
    if (direction.y > 0.0) {
        float sunward = 0.5 + 0.5 * dot(direction.xz, vec2(-0.5, 0.866));
        float glow = max(1.0 - direction.y * 3.2, 0.0);
        vec3 horizon = mix(COOL_HORIZON, WARM_HORIZON, sunward);
        color = mix(mix(LOW_SKY, ZENITH, min(direction.y * 1.7, 1.0)), horizon, glow * glow);

        // Two ranges of hills, by which one sees oneself turn.
        vec2 heights = vec2(0.016, 0.004) +
                       vec2(0.030, 0.016) * waves(vec2(2.1, 1.7) * direction.x + vec2(1.3, -2.6) * direction.z) +
                       vec2(0.014, 0.008) * waves(vec2(-5.3, 6.1) * direction.x + vec2(4.7, 3.9) * direction.z);
        vec2 covered = clamp((heights - direction.y) / pixel + 0.5, 0.0, 1.0);
        color = mix(color, mix(horizon, LOW_SKY, 0.62), covered.x);
        color = mix(color, HAZE * 1.2, covered.y);
    } else {
        float far = max(1.0 + direction.y * 2.6, 0.0);
        vec2 fromLine = abs(fract(onGround + 0.5) - 0.5) / footprint;
        // Lines fade before they crowd into a shimmer.
        vec2 line = max(1.0 - fromLine, 0.0) * max(1.0 - footprint * 5.0, 0.0);
        color = mix(mix(GROUND, HAZE, far * far), LINES, 0.3 * max(line.x, line.y));
    }
    FRAGCOLOR = vec4(color, 1.0);
}
