VARYING vec3 ray;
VARYING vec3 eye;

void MAIN() {
    // The built-in rectangle is stretched over the whole view.
    vec2 corner = sign(VERTEX.xy);
    vec2 halfView = 1.0 / abs(vec2(PROJECTION_MATRIX[0][0], PROJECTION_MATRIX[1][1]));
    ray = mat3(cameraPose) * vec3(corner * halfView, 1.0);
    eye = cameraPose[3].xyz;
    POSITION = PROJECTION_MATRIX * vec4(corner * halfView, -1.0, 1.0);
}
