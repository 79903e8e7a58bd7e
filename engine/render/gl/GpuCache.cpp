/*
 * Keeps one GPU copy per texture and mesh, looked up by the asset's address. Texture and Mesh
 * upload when the entry is new, its owner has died or the version differs, and otherwise return
 * what is stored. Entries hold only weak references, so the cache keeps no asset alive; EndFrame
 * periodically deletes the GL objects of those that expired. Uploading and deleting both need the
 * GL context to be current.
 */
#include "engine/render/gl/GpuCache.hpp"

#include <algorithm>

namespace engine::gl {
namespace {

constexpr std::size_t kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4
constexpr std::size_t kExpectedAssets = 256;

// GL takes a byte offset into the bound buffer in the form of a pointer: Offset(6) is 24 bytes,
// where the uv starts.
const void* Offset(std::size_t floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); }

}  // namespace

// Only a reference to the function table is kept, so it must outlive the cache, whose destructor
// still calls through it.
GpuCache::GpuCache(const GlApi& gl) : gl_(gl) {
  textures_.reserve(kExpectedAssets);
  meshes_.reserve(kExpectedAssets);
}

GpuCache::~GpuCache() {
  for (auto& [key, entry] : textures_) gl_.DeleteTextures(1, &entry.id);
  for (auto& [key, entry] : meshes_) Release(entry);
}

void GpuCache::Upload(const engine::Texture& texture, TextureEntry& entry) {
  // A repeated upload keeps the same name and replaces only the storage.
  if (!entry.id) gl_.GenTextures(1, &entry.id);
  gl_.BindTexture(GL_TEXTURE_2D, entry.id);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A 64 x 32 picture needs 8192 bytes. With fewer, GL gets a null pointer and only allocates the
  // storage, instead of reading past the end of the vector.
  const bool complete =
      texture.rgba.size() >= static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 complete ? texture.rgba.data() : nullptr);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // The minifying filter reads the smaller levels, so they are rebuilt after each upload of level
  // 0.
  gl_.GenerateMipmap(GL_TEXTURE_2D);
  entry.version = texture.version;
  ++uploads_;
}

// A miss leaves the texture bound to the active unit, so callers should bind what they need after
// this call.
GLuint GpuCache::Texture(const std::shared_ptr<engine::Texture>& texture, GLuint fallback) {
  if (!texture || texture->empty()) return fallback;
  texture->EnsurePixels();
  auto [it, inserted] = textures_.try_emplace(texture.get());
  TextureEntry& entry = it->second;
  // An expired owner means a new picture now lives at a freed one's address.
  if (inserted || entry.owner.expired() || entry.version != texture->version) {
    entry.owner = texture;
    Upload(*texture, entry);
  }
  return entry.id;
}

// Resetting to an empty GpuMesh zeroes the names, so a second call deletes nothing and a later
// upload would create new objects.
void GpuCache::Release(MeshEntry& entry) {
  GpuMesh& g = entry.gpu;
  if (g.vao) gl_.DeleteVertexArrays(1, &g.vao);
  if (g.vertices) gl_.DeleteBuffers(1, &g.vertices);
  if (g.indices) gl_.DeleteBuffers(1, &g.indices);
  g = GpuMesh{};
}

void GpuCache::Upload(const engine::Mesh& mesh, MeshEntry& entry) {
  // Recorded before the validity check, so a mesh that fails it is not tried again until its
  // version changes.
  entry.version = mesh.version;
  ++uploads_;
  GpuMesh& g = entry.gpu;
  g.valid = mesh.IsValid() && !mesh.positions.empty() && !mesh.indices.empty();
  if (!g.valid) return;

  // A model without normals is shaded with smooth ones worked out here.
  engine::Mesh with_normals;
  // Points either into the mesh or into with_normals, which is declared outside the branch so that
  // it lives through the loop below.
  const std::vector<Vec3>* normals = &mesh.normals;
  if (mesh.normals.empty()) {
    with_normals.positions = mesh.positions;
    with_normals.indices = mesh.indices;
    with_normals.RecalculateNormals();
    normals = &with_normals.normals;
  }
  const std::size_t n = mesh.positions.size();
  staging_.resize(n * kFloatsPerVertex);
  Vec3 lo = mesh.positions.front(), hi = mesh.positions.front();
  for (std::size_t i = 0; i < n; ++i) {
    float* v = staging_.data() + i * kFloatsPerVertex;
    const Vec3& p = mesh.positions[i];
    const Vec3& nm = (*normals)[i];
    const Vec2 uv = mesh.uvs.empty() ? Vec2(0.0f) : mesh.uvs[i];
    const Color c = mesh.colors.empty() ? Color::White() : mesh.colors[i];
    const float values[kFloatsPerVertex] = {p.x, p.y, p.z, nm.x, nm.y, nm.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
    std::copy(values, values + kFloatsPerVertex, v);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Corners (0,0,0) and (2,4,4) give the centre (1,2,2) and half the diagonal of 6, a radius of 3,
  // which encloses the whole box.
  g.center = (lo + hi) * 0.5f;
  g.radius = glm::length(hi - lo) * 0.5f;
  g.index_count = mesh.indices.size();
  g.submeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) g.submeshes.push_back(mesh.GetSubMesh(s));

  // The names are made once and reused by later uploads, which only refill the buffers.
  if (!g.vao) {
    gl_.GenVertexArrays(1, &g.vao);
    gl_.GenBuffers(1, &g.vertices);
    gl_.GenBuffers(1, &g.indices);
  }
  gl_.BindVertexArray(g.vao);
  gl_.BindBuffer(GL_ARRAY_BUFFER, g.vertices);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)), staging_.data(),
                 GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be made while g.vao is bound.
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
  gl_.EnableVertexAttribArray(kAttribPosition);
  gl_.VertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
  gl_.EnableVertexAttribArray(kAttribNormal);
  gl_.VertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(3));
  gl_.EnableVertexAttribArray(kAttribUv);
  gl_.VertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(6));
  gl_.EnableVertexAttribArray(kAttribColor);
  gl_.VertexAttribPointer(kAttribColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(8));
  // The per-instance slots; their buffer and offset are set by each batch that draws the mesh.
  for (GLuint a = kAttribModel; a <= kAttribTint; ++a) {
    // A divisor of 1 advances the slot once per instance instead of once per vertex. The loop
    // covers slots 4 to 8: four matrix columns, then the tint.
    gl_.EnableVertexAttribArray(a);
    gl_.VertexAttribDivisor(a, 1);
  }
  // Unbound so that an index buffer bound later does not replace the one recorded in this mesh's
  // vertex array.
  gl_.BindVertexArray(0);
}

// The result is non-null even for a mesh that failed its checks, so callers must test valid before
// drawing. The pointer holds until a sweep in EndFrame erases the entry.
const GpuMesh* GpuCache::Mesh(const std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh) return nullptr;
  auto [it, inserted] = meshes_.try_emplace(mesh.get());
  MeshEntry& entry = it->second;
  if (inserted || entry.owner.expired() || entry.version != mesh->version) {
    entry.owner = mesh;
    Upload(*mesh, entry);
  }
  return &entry.gpu;
}

void GpuCache::EndFrame() {
  uploads_last_frame_ = uploads_;
  uploads_ = 0;
  // Sweeps on every 300th call, about every 5 seconds at 60 drawn frames a second; the upload
  // count above still rolls over on each call.
  if (++frames_since_sweep_ < kSweepEveryFrames) return;
  frames_since_sweep_ = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      gl_.DeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      Release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
