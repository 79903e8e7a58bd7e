/*
 * Turns the meshes of a frame's scenes into instanced draw calls. Collect flattens the renderers
 * into items_, one entry per submesh and material pair; each Draw filters those into visible_,
 * sorts them, writes one instance record per entry and hands runs of equal items to DrawBatch. An
 * entry's position in visible_ is also its record number in the instance buffer, so nothing may
 * reorder visible_ once the records are written. Items hold plain mesh pointers and texture names
 * from the cache, so these must stay valid until the last Draw that follows a Collect.
 */
#include "engine/render/gl/MeshPass.hpp"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/gl/GpuCache.hpp"
#include "engine/render/gl/ShaderProgram.hpp"

namespace engine::gl {
namespace {

// The instance record is 80 bytes. Its layout is repeated by the fill loop in Draw, the offsets in
// DrawBatch and the mesh vertex shader's inputs; change them together.
constexpr std::size_t kFloatsPerInstance = 20;  // model matrix 16, tint 4
constexpr std::size_t kInstanceBytes = kFloatsPerInstance * sizeof(float);
constexpr std::size_t kExpectedItems = 1024;

using Planes = std::array<Vec4, 6>;

// The six planes of the view volume, pointing inward.
Planes FrustumPlanes(const Mat4& m) {
  // glm indexes as m[column][row], so these gather the rows of the matrix. For a world point p,
  // dot(r0, p) is clip x and dot(r3, p) is clip w, so the test x >= -w becomes dot(r3 + r0, p) >=
  // 0.
  const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  Planes p = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (Vec4& plane : p) {
    // Dividing by the length of the normal makes the plane's dot product a distance in world
    // units, which SphereVisible compares with a radius. A plane without a normal is left as it
    // is, to avoid dividing by zero.
    const float length = glm::length(Vec3(plane));
    if (length > 0.0f) plane /= length;
  }
  return p;
}

// Rejects a sphere only when it lies wholly behind one plane: with radius 2, a signed distance of
// -1.5 stays and -2.5 goes. A sphere near a corner can pass although it is outside, which costs a
// draw but never drops a visible mesh.
bool SphereVisible(const Planes& planes, const Vec3& center, float radius) {
  for (const Vec4& plane : planes) {
    if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
  }
  return true;
}

const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// The program must be linked by now, because the uniform locations are looked up here once and
// reused by each Draw.
MeshPass::MeshPass(const GlApi& gl, GpuCache& cache, const ShaderProgram& program, GLuint white, GLuint clear)
    : gl_(gl), cache_(cache), program_(program), white_(white), clear_(clear) {
  gl_.GenBuffers(1, &instances_);
  u_.view = program_.Uniform("u_view");
  u_.projection = program_.Uniform("u_projection");
  u_.main = program_.Uniform("u_main");
  u_.decal = program_.Uniform("u_decal");
  u_.light_direction = program_.Uniform("u_light_direction");
  u_.light_color = program_.Uniform("u_light_color");
  u_.ambient = program_.Uniform("u_ambient");
  u_.fog_color = program_.Uniform("u_fog_color");
  u_.fog = program_.Uniform("u_fog");
  u_.camera_position = program_.Uniform("u_camera_position");
  u_.unlit = program_.Uniform("u_unlit");
  items_.reserve(kExpectedItems);
  visible_.reserve(kExpectedItems);
  instance_data_.reserve(kExpectedItems * kFloatsPerInstance);
  renderers_.reserve(kExpectedItems);
}

MeshPass::~MeshPass() { gl_.DeleteBuffers(1, &instances_); }

// Rebuilds the list from nothing, keeping the vectors' memory from frame to frame. What does not
// depend on a camera is worked out here, so that several Draw calls can share it.
void MeshPass::Collect(std::span<Scene* const> scenes) {
  items_.clear();
  for (Scene* scene : scenes) {
    renderers_.clear();
    scene->FindComponents(renderers_);
    for (MeshRenderer* r : renderers_) {
      const GpuMesh* gpu = cache_.Mesh(r->mesh);
      if (!gpu || !gpu->valid) continue;
      const Mat4 model = r->transform().localToWorld();
      // The columns of the model matrix are its scaled axes. The longest one scales the radius, so
      // uneven scaling still leaves the mesh inside its sphere: scale (1, 3, 2) and a mesh radius
      // of 2 give 6.
      const float scale =
          std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
      const Vec3 center = Vec3(model * Vec4(gpu->center, 1.0f));
      // Material s belongs to submesh s, and a surplus on either side is not drawn: three
      // materials on two submeshes give two items.
      const std::size_t slots = std::min(r->materials.size(), gpu->submeshes.size());
      for (std::size_t s = 0; s < slots; ++s) {
        const Material* material = r->materials[s].get();
        const SubMesh range = gpu->submeshes[s];
        if (!material || range.index_count == 0) continue;
        Item item{};
        item.mesh = gpu;
        item.index_start = range.index_start;
        item.index_count = range.index_count;
        // The fragment shader multiplies by the main texture and mixes in the decal by its alpha,
        // so a plain white main and a fully transparent decal leave the tint unchanged.
        item.main = cache_.Texture(material->mainTexture(), white_);
        item.decal = cache_.Texture(material->GetTexture(kDecalTexture), clear_);
        item.model = model;
        item.tint = material->color();
        item.center = center;
        item.radius = gpu->radius * scale;
        item.layer = r->layer();
        item.transparent = material->transparent();
        item.unlit = material->unlit();
        items_.push_back(item);
      }
    }
  }
}

// Draws count copies of first, reading their records from instance_offset on. GL 3.3 has no base
// instance for draws, so the attribute pointers are moved instead: offset 5 starts at byte 400.
// Only pointers are set here; the mesh's vertex array must already have these attributes enabled
// and advancing once per instance.
void MeshPass::DrawBatch(const Item& first, std::size_t instance_offset, std::size_t count, DrawCounter& counter) {
  gl_.BindVertexArray(first.mesh->vao);
  // VertexAttribPointer records whichever buffer is bound at the time, so this must come before
  // the pointers are set.
  gl_.BindBuffer(GL_ARRAY_BUFFER, instances_);
  const auto stride = static_cast<GLsizei>(kInstanceBytes);
  const std::size_t base = instance_offset * kInstanceBytes;
  // A mat4 input takes four locations in a row, one vec4 column each; column 2 starts 32 bytes
  // into the record.
  for (GLuint column = 0; column < 4; ++column) {
    gl_.VertexAttribPointer(kAttribModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                            ByteOffset(base + column * 4 * sizeof(float)));
  }
  gl_.VertexAttribPointer(kAttribTint, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(base + 16 * sizeof(float)));
  gl_.Uniform1f(u_.unlit, first.unlit ? 1.0f : 0.0f);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, first.main);
  gl_.ActiveTexture(GL_TEXTURE1);
  gl_.BindTexture(GL_TEXTURE_2D, first.decal);
  // index_start counts indices while GL wants bytes: a start of 300 becomes 1200.
  gl_.DrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(first.index_count), GL_UNSIGNED_INT,
                            ByteOffset(first.index_start * sizeof(std::uint32_t)), static_cast<GLsizei>(count));
  ++counter.calls;
}

// Leaves items_ untouched, so it can run for camera after camera on one Collect. With nothing
// visible it returns before touching any GL state.
void MeshPass::Draw(const CameraView& view, const Lighting& lighting, DrawCounter& counter) {
  const Planes planes = FrustumPlanes(view.view_projection);
  visible_.clear();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (!view.camera->SeesLayer(item.layer)) continue;
    if (!SphereVisible(planes, item.center, item.radius)) continue;
    // See-through surfaces are drawn farthest first. Seen through a flat (orthographic) view, such
    // as a map from above, what is farther is what lies deeper along the view, however far aside.
    const float distance = view.camera->orthographic ? glm::dot(item.center - view.position, view.forward)
                                                     : glm::length(item.center - view.position);
    // Sorting moves these small entries instead of whole items with their matrices.
    visible_.push_back({static_cast<std::uint32_t>(i), distance});
  }
  if (visible_.empty()) return;

  // Opaque batches first, grouped by what they share; then see-through ones, farthest first.
  std::sort(visible_.begin(), visible_.end(), [this](const Visible& a, const Visible& b) {
    const Item& x = items_[a.item];
    const Item& y = items_[b.item];
    if (x.transparent != y.transparent) return !x.transparent;
    if (x.transparent) return a.distance > b.distance;
    // Opaque items that share mesh, range start, textures and lighting mode become neighbours. The
    // batching loop depends on this, since it compares an item just with those right after it.
    return std::tie(x.mesh, x.index_start, x.main, x.decal, x.unlit) <
           std::tie(y.mesh, y.index_start, y.main, y.decal, y.unlit);
  });
  instance_data_.clear();
  for (const Visible& v : visible_) {
    const Item& item = items_[v.item];
    // glm keeps the 16 floats together, column after column, which is the order the attribute
    // pointers expect.
    const float* m = &item.model[0][0];
    instance_data_.insert(instance_data_.end(), m, m + 16);
    instance_data_.insert(instance_data_.end(), {item.tint.r, item.tint.g, item.tint.b, item.tint.a});
  }
  gl_.BindBuffer(GL_ARRAY_BUFFER, instances_);
  const std::size_t bytes = instance_data_.size() * sizeof(float);
  // Growth at least doubles the store, so a slowly rising count seldom enlarges it: 8080 bytes
  // needed with 8000 held gives 16000. It never shrinks.
  if (bytes > instance_capacity_) instance_capacity_ = std::max(bytes, instance_capacity_ * 2);
  // A fresh store each camera, so the driver need not wait for the last camera's draws.
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_capacity_), nullptr, GL_STREAM_DRAW);
  gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instance_data_.data());

  // Uniform calls write to the program in use, so this has to precede them.
  program_.Use();
  gl_.UniformMatrix4fv(u_.view, 1, GL_FALSE, &view.view[0][0]);
  gl_.UniformMatrix4fv(u_.projection, 1, GL_FALSE, &view.projection[0][0]);
  // Samplers take texture unit numbers; 0 and 1 match the units DrawBatch binds.
  gl_.Uniform1i(u_.main, 0);
  gl_.Uniform1i(u_.decal, 1);
  const Lighting& l = lighting;
  gl_.Uniform3f(u_.light_direction, l.light_direction.x, l.light_direction.y, l.light_direction.z);
  gl_.Uniform3f(u_.light_color, l.light_color.x, l.light_color.y, l.light_color.z);
  gl_.Uniform3f(u_.ambient, l.ambient.x, l.ambient.y, l.ambient.z);
  gl_.Uniform3f(u_.fog_color, l.fog_color.x, l.fog_color.y, l.fog_color.z);
  gl_.Uniform4f(u_.fog, l.fog.x, l.fog.y, l.fog.z, l.fog.w);
  gl_.Uniform3f(u_.camera_position, view.position.x, view.position.y, view.position.z);

  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_BLEND);
  std::size_t i = 0;
  // Each round draws the run that starts at i. Sorted opaque items A A A B followed by see-through
  // T T give runs of 3, 1, 1 and 1, at record offsets 0, 3, 4 and 5.
  while (i < visible_.size()) {
    const Item& first = items_[visible_[i].item];
    std::size_t end = i + 1;
    if (!first.transparent) {
      while (end < visible_.size()) {
        const Item& next = items_[visible_[end].item];
        if (next.transparent || next.mesh != first.mesh || next.index_start != first.index_start ||
            next.index_count != first.index_count || next.main != first.main || next.decal != first.decal ||
            next.unlit != first.unlit)
          break;
        ++end;
      }
    } else {
      // See-through items are still hidden by opaque ones but do not hide each other. They sort
      // last, so the state need not switch back within the loop. The blend function is not set
      // here; the context's current one applies.
      gl_.Enable(GL_BLEND);
      gl_.DepthMask(GL_FALSE);
    }
    DrawBatch(first, i, end - i, counter);
    i = end;
  }
  // Clearing the depth buffer obeys this mask, so leaving it off would make a later depth clear do
  // nothing.
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_BLEND);
  gl_.BindVertexArray(0);
}

}  // namespace engine::gl
