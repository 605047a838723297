/*
 * Holds one mesh in GPU buffers and draws many copies of it in a single call. The constructor
 * records the vertex layout once, and Upload refills the same buffers whenever the geometry
 * changes. Per-instance data lives in a buffer the caller owns; Bind points the vertex array at
 * it. Draw uses whatever array is bound, so the order is Upload, Bind, Draw, with the GL context
 * current throughout.
 */
#include "app/render/GpuMesh.h"

#include "app/render/DriverAllocations.h"
#include "app/render/MeshInstance.h"
#include "platform/render.h"

namespace app {
namespace {

// Three for position, three for normal, two for texture coordinate: 32 bytes a vertex.
constexpr GLsizei kVertexFloats = 8;

// Area-weighted smooth normals, for meshes built without any.
void MakeNormals(const fw::Mesh& mesh, std::vector<fw::Vector3>& normals) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  normals.assign(v.size(), fw::Vector3::Zero());
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const auto a = static_cast<size_t>(t[i]), b = static_cast<size_t>(t[i + 1]),
               c = static_cast<size_t>(t[i + 2]);
    // The cross product is twice the triangle's area long, so larger triangles pull harder: legs
    // of 2 and 3 at a right angle add a length of 6. Its direction follows the winding.
    const fw::Vector3 n = fw::Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (fw::Vector3& n : normals) n = n.Normalized();
}

}  // namespace

GpuMesh::GpuMesh() {
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &vertexBuffer_);
  gl::GenBuffers(1, &indexBuffer_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const GLsizei stride = kVertexFloats * sizeof(float);
  // Each pointer call stores the buffer bound at that moment, so Upload can replace the contents
  // without describing the layout again.
  gl::EnableVertexAttribArray(attrib::kPosition);
  gl::VertexAttribPointer(attrib::kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl::EnableVertexAttribArray(attrib::kNormal);
  gl::VertexAttribPointer(attrib::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
  gl::EnableVertexAttribArray(attrib::kUv);
  gl::VertexAttribPointer(attrib::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
  // The index buffer binding belongs to the vertex array, so it must be made while vao_ is bound.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // Locations 3 to 10, the instance attributes, advance once per instance instead of per vertex.
  // Their pointers are set in Bind.
  for (GLuint a = attrib::kModel; a <= attrib::kColor; ++a) {
    gl::EnableVertexAttribArray(a);
    gl::VertexAttribDivisor(a, 1);
  }
  gl::BindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  gl::DeleteBuffers(1, &indexBuffer_);
  gl::DeleteBuffers(1, &vertexBuffer_);
  gl::DeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const fw::Mesh& mesh) {
  const auto& vertices = mesh.vertices();
  const auto& uv = mesh.uv();
  std::vector<fw::Vector3> madeNormals;
  const std::vector<fw::Vector3>* normals = &mesh.normals();
  // A normal count that differs from the vertex count is treated as having none, and all are
  // rebuilt.
  if (normals->size() != vertices.size()) {
    MakeNormals(mesh, madeNormals);
    normals = &madeNormals;
  }
  scratch_.resize(vertices.size() * kVertexFloats);
  float* out = scratch_.data();
  for (size_t i = 0; i < vertices.size(); ++i) {
    const fw::Vector3& p = vertices[i];
    const fw::Vector3& n = (*normals)[i];
    // Vertices beyond the end of the uv list get zero coordinates.
    const fw::Vector2 t = i < uv.size() ? uv[i] : fw::Vector2::Zero();
    *out++ = p.x, *out++ = p.y, *out++ = p.z;
    *out++ = n.x, *out++ = n.y, *out++ = n.z;
    *out++ = t.x, *out++ = t.y;
  }
  // Unbound first, or the index buffer calls below would change the binding of whichever vertex
  // array was last in use.
  gl::BindVertexArray(0);
  gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)),
                 scratch_.data(), GL_STATIC_DRAW);
  const auto& triangles = mesh.triangles();
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(triangles.size() * sizeof(int32_t)), triangles.data(),
                 GL_STATIC_DRAW);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  indexCount_ = static_cast<GLsizei>(triangles.size());
  // MeshCache compares this with the mesh's own version to decide whether to upload again.
  version_ = mesh.version();
}

// OpenGL ES 3.0 has no draw call with a first instance, so the start is put into the pointers: a
// group beginning at instance 10 passes 10 * sizeof(MeshInstance).
void GpuMesh::Bind(GLuint instanceBuffer, size_t firstInstanceByte) const {
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const GLsizei stride = sizeof(MeshInstance);
  auto at = [firstInstanceByte](size_t offset) {
    return reinterpret_cast<const void*>(firstInstanceByte + offset);
  };
  // A matrix attribute takes one location per column; column 2 of the model matrix starts 32 bytes
  // into it.
  for (GLuint c = 0; c < 4; ++c) {
    gl::VertexAttribPointer(attrib::kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                            at(offsetof(MeshInstance, model) + c * 4 * sizeof(float)));
  }
  // These columns are packed as three floats, so they lie 12 bytes apart, not 16.
  for (GLuint c = 0; c < 3; ++c) {
    gl::VertexAttribPointer(attrib::kNormalMatrix + c, 3, GL_FLOAT, GL_FALSE, stride,
                            at(offsetof(MeshInstance, normalMatrix) + c * 3 * sizeof(float)));
  }
  gl::VertexAttribPointer(attrib::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(MeshInstance, color)));
}

void GpuMesh::Draw(GLsizei count) const {
  // Must be a named local: it has to live until the draw call has returned.
  const DriverAllocations unchecked;
  // The null pointer is an offset: indices are read from the start of the bound array's index
  // buffer.
  gl::DrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace app
