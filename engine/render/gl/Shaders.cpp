/*
 * Holds the GLSL 3.30 sources of four vertex and fragment pairs, for meshes, sky, particles and
 * interface. Attribute locations and uniform names are a contract with the C++ side, which sets
 * the former by number and looks up the latter by string. A uniform renamed on one side alone gets
 * location -1, which GL ignores without an error. Within a pair, the outputs of the vertex stage
 * must match the fragment inputs by name and type.
 */
#include "engine/render/gl/Shaders.hpp"

namespace engine::gl::shaders {

// i_model takes locations 4 to 7, which is why i_tint sits at 8. Normals go through the inverse
// transpose so that they stay perpendicular to the surface under uneven scale; their length is
// restored in the fragment stage.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 i_model;
layout(location = 8) in vec4 i_tint;
uniform mat4 u_view;
uniform mat4 u_projection;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_view_position;
out vec3 v_world_position;
void main() {
  vec4 world = i_model * vec4(a_position, 1.0);
  v_world_position = world.xyz;
  v_normal = transpose(inverse(mat3(i_model))) * a_normal;
  v_uv = a_uv;
  v_color = a_color * i_tint;
  vec4 view = u_view * world;
  v_view_position = view.xyz;
  gl_Position = u_projection * view;
}
)";

// The decal is laid over after tinting, so it keeps its own colours, while alpha comes from tint
// and main texture alone. u_light_direction points the way the light travels, hence the minus, and
// must have unit length. The fog mode is a float, so it is compared halfway between whole numbers.
// Linear fog from 50 to 250 leaves (250 - 100) / 200 = 0.75 of the surface colour at distance 100;
// if the end is not beyond the start, fog begins abruptly at the start.
const char* const kMeshFragment = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_view_position;
in vec3 v_world_position;
uniform vec3 u_camera_position;
uniform sampler2D u_main;
uniform sampler2D u_decal;
uniform vec3 u_light_direction;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform vec3 u_fog_color;
uniform vec4 u_fog;  // x mode (0 none, 1 linear, 2 exponential, 3 squared), y start, z end, w density
uniform float u_unlit;  // 1: the surface shows its own colour, without light or fog
out vec4 frag_color;
void main() {
  vec4 albedo = v_color * texture(u_main, v_uv);
  vec4 decal = texture(u_decal, v_uv);
  albedo.rgb = mix(albedo.rgb, decal.rgb, decal.a);
  if (u_unlit > 0.5) {
    frag_color = albedo;
    return;
  }
  vec3 n = normalize(v_normal);
  // Surfaces are seen from both sides: the side facing the camera is the one lit.
  if (dot(n, u_camera_position - v_world_position) < 0.0) n = -n;
  float diffuse = max(dot(n, -u_light_direction), 0.0);
  vec3 lit = albedo.rgb * (u_ambient + u_light_color * diffuse);
  // The distance per pixel: interpolated between corners it would fog a big road wrongly.
  float v_distance = length(v_view_position);
  float visibility = 1.0;
  if (u_fog.x > 2.5) {
    float x = u_fog.w * v_distance;
    visibility = exp(-x * x);
  } else if (u_fog.x > 1.5) {
    visibility = exp(-u_fog.w * v_distance);
  } else if (u_fog.x > 0.5) {
    float span = u_fog.z - u_fog.y;
    visibility = span > 0.0 ? clamp((u_fog.z - v_distance) / span, 0.0, 1.0) : (v_distance < u_fog.y ? 1.0 : 0.0);
  }
  frag_color = vec4(mix(u_fog_color, lit, visibility), albedo.a);
}
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the whole screen, so the draw must ask for three vertices.
const char* const kSkyVertex = R"(#version 330 core
out vec2 v_ndc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ndc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Each pixel is taken back to the world on the near and far planes, and the difference is its view
// direction, which works for orthographic views too. Powers below 1 leave the horizon colour
// quickly: at a height of 0.25 the sky is already about 47% u_top. Negating h below the horizon
// keeps the base of pow from being negative. The power of 900 draws a small sun disc, the power of
// 12 a wide glow.
const char* const kSkyFragment = R"(#version 330 core
in vec2 v_ndc;
uniform mat4 u_inverse_view_projection;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
out vec4 frag_color;
void main() {
  vec4 near_point = u_inverse_view_projection * vec4(v_ndc, -1.0, 1.0);
  vec4 far_point = u_inverse_view_projection * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(far_point.xyz / far_point.w - near_point.xyz / near_point.w);
  float h = dir.y;
  vec3 c = h >= 0.0 ? mix(u_horizon, u_top, pow(h, 0.55)) : mix(u_horizon, u_ground, pow(-h, 0.35));
  float facing = max(dot(dir, -u_sun_direction), 0.0);
  c += u_sun_color * (pow(facing, 900.0) * 1.5 + pow(facing, 12.0) * 0.18);
  frag_color = vec4(c, 1.0);
}
)";

// Corners arrive in world space, already turned to the camera by ParticlePass, so there is no
// model matrix. The colour's alpha carries the particle's fade.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_main;
out vec4 frag_color;
void main() {
  frag_color = v_color * texture(u_main, v_uv);
}
)";

// Positions are in pixels from the top left with y downward, so y is flipped: on an 800 by 600
// screen, (400, 150) becomes (0, 0.5). The kind arrives as a float, is rounded to the nearest
// whole number and passed on flat, since integers cannot be interpolated.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_kind;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
flat out int v_kind;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_kind = int(a_kind + 0.5);
  vec2 ndc = a_position / u_screen * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Kind 1 multiplies the colour by the sprite. Kind 2 takes the glyph texture's red channel as
// coverage and scales alpha alone, so text keeps its vertex colour. Other kinds show the plain
// colour.
const char* const kUiFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
flat in int v_kind;
uniform sampler2D u_sprite;
uniform sampler2D u_glyphs;
out vec4 frag_color;
void main() {
  vec4 c = v_color;
  if (v_kind == 1) {
    c *= texture(u_sprite, v_uv);
  } else if (v_kind == 2) {
    c.a *= texture(u_glyphs, v_uv).r;
  }
  frag_color = c;
}
)";

}  // namespace engine::gl::shaders
