// The attributes are filled in view/world/sprite_geometry.cpp.
VARYING vec2 onBody;
VARYING vec4 cell;
VARYING vec4 tint;
VARYING vec2 styleAndFlash;
VARYING vec3 parameters;

void MAIN() {
    onBody = UV0;
    cell = vec4(UV1, TANGENT.xy * vec2(0.5, -0.5));
    tint = COLOR;
    styleAndFlash = NORMAL.xy;
    parameters = BINORMAL;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
