#include "platform/backends/gl/gl_graphics_device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/render/texture_atlas.h"

namespace hv {
namespace {

constexpr const char* kInterfaceVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec4 a_shape;
attribute vec2 a_round;
uniform vec2 u_screen;
varying vec2 v_uv;
varying vec4 v_color;
varying vec4 v_shape;
varying vec2 v_round;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_shape = a_shape;
  v_round = a_round;
  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Rounded rectangles and rings by their distance from the edge, a pixel of soft edge wide, so
// that buttons, panels and markers stay in the one draw call of their batch.
constexpr const char* kInterfaceFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
varying vec4 v_shape;
varying vec2 v_round;
void main() {
  vec4 colour = texture2D(u_texture, v_uv) * v_color;
  if (v_round.x >= 0.0) {
    vec2 q = abs(v_shape.xy) - (v_shape.zw - v_round.x);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - v_round.x;
    float cover = clamp(0.5 - d, 0.0, 1.0);
    if (v_round.y > 0.0) cover *= clamp(0.5 + d + v_round.y, 0.0, 1.0);
    colour.a *= cover;
  }
  gl_FragColor = colour;
}
)";

// The normal may leave here with any length; the fragment shader normalizes it after
// interpolation. The world position is passed on for the direction to the eye.
constexpr const char* kMeshVertex = R"(
attribute vec3 a_position;
attribute vec3 a_normal;
attribute vec2 a_uv;
uniform mat4 u_view_projection;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
varying vec3 v_normal;
varying vec3 v_world;
varying vec2 v_uv;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  v_uv = a_uv;
  gl_Position = u_view_projection * world;
}
)";

// One light from above and behind the viewer; _Metallic trades diffuse light for a tighter,
// tinted highlight.
constexpr const char* kMeshFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform float u_metallic;
uniform float u_lit;
uniform vec3 u_eye;
uniform vec3 u_light;
varying vec3 v_normal;
varying vec3 v_world;
varying vec2 v_uv;
void main() {
  vec4 base = texture2D(u_texture, v_uv) * u_color;
  if (u_lit < 0.5) { gl_FragColor = base; return; }
  vec3 n = normalize(v_normal);
  vec3 v = normalize(u_eye - v_world);
  // Seen from its back (inside a shape, or through a mirroring scale), a face is lit as a
  // face towards the viewer.
  if (dot(n, v) < 0.0) n = -n;
  vec3 h = normalize(u_light + v);
  float diffuse = max(dot(n, u_light), 0.0);
  float shininess = mix(16.0, 96.0, u_metallic);
  float highlight = pow(max(dot(n, h), 0.0), shininess);
  vec3 specular = mix(vec3(0.04), base.rgb, u_metallic) * highlight * (0.5 + 1.5 * u_metallic);
  vec3 colour = base.rgb * (0.35 + 0.65 * diffuse * (1.0 - 0.7 * u_metallic)) + specular;
  gl_FragColor = vec4(colour, base.a);
}
)";

// Returns 0 with the compiler's log in `error` on failure, having deleted the shader; otherwise
// the caller owns the result.
unsigned Compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("a shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// The attributes get locations 0, 1, 2 in list order. The glVertexAttribPointer calls use these
// numbers directly, so reordering a list means changing the matching draw code too.
unsigned Link(const char* vertex, const char* fragment,
              std::initializer_list<const char*> attributes, std::string& error) {
  const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, error);
  // Skipping the second compile keeps the first shader's message in `error`.
  const unsigned fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  GLuint location = 0;
  // A binding takes effect only at the next link, so this has to come before glLinkProgram.
  for (const char* name : attributes) glBindAttribLocation(program, location++, name);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion and go away together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("a shader program does not link: ") + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// Leaves the new texture bound. ES 2 samples sizes that are not powers of two only with clamped
// edges and no mipmaps; the default minifying filter expects mipmaps, and the texture would read
// as black.
GLuint NewTexture(int width, int height, const std::uint8_t* rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return id;
}

// Replaces the whole image under the same name, so the size may change and the filter and wrap
// settings stay.
void Upload(GLuint id, int width, int height, const std::uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace

GlGraphicsDevice::GlGraphicsDevice() {
  ok_ = BuildPrograms();
  // error_ already holds the reason, which ReadPixels hands on later.
  if (!ok_) return;
  glGenBuffers(1, &interface_vertices_);
  glGenBuffers(1, &interface_indices_);
  // Multiplying by white changes nothing, so one shader serves textured and plain surfaces alike.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_texture_ = NewTexture(1, 1, white);
}

GlGraphicsDevice::~GlGraphicsDevice() {
  if (!ok_) return;
  for (auto& [key, texture] : pages_) glDeleteTextures(1, &texture.id);
  for (auto& [key, texture] : pictures_) glDeleteTextures(1, &texture.id);
  for (auto& [key, mesh] : meshes_) {
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteTextures(1, &white_texture_);
  glDeleteBuffers(1, &interface_vertices_);
  glDeleteBuffers(1, &interface_indices_);
  glDeleteProgram(interface_program_);
  glDeleteProgram(mesh_program_);
}

bool GlGraphicsDevice::BuildPrograms() {
  interface_program_ = Link(kInterfaceVertex, kInterfaceFragment,
                            {"a_position", "a_uv", "a_color", "a_shape", "a_round"}, error_);
  if (!interface_program_) return false;
  mesh_program_ = Link(kMeshVertex, kMeshFragment, {"a_position", "a_normal", "a_uv"}, error_);
  return mesh_program_ != 0;
}

unsigned GlGraphicsDevice::PictureTexture(const hv::Texture& texture, FrameStats& stats) {
  if (texture.empty()) return white_texture_;
  auto found = pictures_.find(texture.liveness().get());
  if (found != pictures_.end() && found->second.revision == texture.revision()) {
    return found->second.id;
  }
  // Made here, at the first frame that shows it, for a picture decoded at need.
  const std::vector<std::uint8_t>& pixels = texture.pixels();
  if (pixels.empty()) return white_texture_;
  CachedTexture& cached = pictures_[texture.liveness().get()];
  if (!cached.id) {
    cached.alive = texture.liveness();
    cached.id = NewTexture(texture.width(), texture.height(), pixels.data());
  } else {
    Upload(cached.id, texture.width(), texture.height(), pixels.data());
  }
  cached.revision = texture.revision();
  ++stats.texture_uploads;
  // The GPU holds a copy now.
  texture.ReleasePixels();
  return cached.id;
}

// A negative atlas page means a picture of its own, or white when there is none. Pages are cached
// by index and compared by revision like pictures; an index past the last page falls back to
// white.
unsigned GlGraphicsDevice::Texture(const RenderFrame::Source& source, const TextureAtlas& atlas,
                                   FrameStats& stats) {
  if (source.atlas_page < 0) {
    return source.texture ? PictureTexture(*source.texture, stats) : white_texture_;
  }
  const auto index = static_cast<std::size_t>(source.atlas_page);
  if (index >= atlas.pages().size()) return white_texture_;
  const TextureAtlas::Page& page = atlas.pages()[index];
  CachedTexture& cached = pages_[source.atlas_page];
  if (!cached.id) {
    cached.id = NewTexture(TextureAtlas::kPageSize, TextureAtlas::kPageSize, page.rgba.data());
    cached.revision = page.revision;
    ++stats.texture_uploads;
  } else if (cached.revision != page.revision) {
    // The whole page is sent again, however small the change in it.
    Upload(cached.id, TextureAtlas::kPageSize, TextureAtlas::kPageSize, page.rgba.data());
    cached.revision = page.revision;
    ++stats.texture_uploads;
  }
  return cached.id;
}

// Fills the buffers at the mesh's first draw and reuses them from then on. Only that first call
// leaves them bound, so DrawView binds them itself.
const GlGraphicsDevice::CachedMesh& GlGraphicsDevice::MeshBuffers(const Mesh& mesh) {
  CachedMesh& cached = meshes_[&mesh];
  if (cached.vertices) return cached;
  glGenBuffers(1, &cached.vertices);
  glGenBuffers(1, &cached.indices);
  glBindBuffer(GL_ARRAY_BUFFER, cached.vertices);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Mesh::Vertex)),
               mesh.vertices().data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cached.indices);
  // Indices are 16 bits wide, so a mesh can address at most 65536 vertices.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint16_t)),
               mesh.indices().data(), GL_STATIC_DRAW);
  cached.index_count = static_cast<int>(mesh.indices().size());
  return cached;
}

// Runs at the start of each Draw, so a destroyed picture's GL texture lives on until the next
// frame, when it is deleted and its cache entry goes with it.
void GlGraphicsDevice::ForgetDeadTextures() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (it->second.alive && !*it->second.alive) {
      glDeleteTextures(1, &it->second.id);
      // erase returns the following entry, so the loop advances only in the other branch.
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Clears the screen, uploads the interface once, then walks the views and draws the batches that
// lie beneath each one before it. Returns empty statistics when the programs were not built.
FrameStats GlGraphicsDevice::Draw(const RenderFrame& frame, const TextureAtlas& atlas) {
  FrameStats stats;
  if (!ok_) return stats;
  ForgetDeadTextures();
  // DrawView restores the viewport to this size and ReadPixels reads back this much.
  width_ = frame.width;
  height_ = frame.height;
  glViewport(0, 0, frame.width, frame.height);
  // glClear obeys the scissor box and the depth mask, so both are reset before clearing.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // A view drawn first clears to its camera's background.
  const Color clear = !frame.views.empty() && frame.views.front().first_batch == 0
                          ? frame.views.front().background
                          : frame.clear;
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_BLEND);
  // Colour blends by source alpha, but alpha adds up in full. Half-transparent over opaque gives
  // 0.5 + 1 × 0.5 = 1, where plain blending would give 0.75 and leave a hole in the captured
  // picture's alpha.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Both sides of a face are drawn; the mesh shader turns normals that face away.
  glDisable(GL_CULL_FACE);
  UploadInterface(frame);
  std::size_t next = 0;
  // With eight batches and views whose first_batch is 3 and 5, the order is batches 0 to 2, first
  // view, batches 3 and 4, second view, batches 5 to 7.
  for (const RenderFrame::View& view : frame.views) {
    DrawBatches(frame, atlas, next, view.first_batch, stats);
    // Never moves back, so a view with a smaller first_batch does not cause batches to be drawn
    // twice.
    next = std::max(next, view.first_batch);
    DrawView(view, stats);
  }
  DrawBatches(frame, atlas, next, frame.batches.size(), stats);
  return stats;
}

// Draws one camera's meshes inside its own rectangle, over whatever is already there, then
// restores the state that the interface batches expect.
void GlGraphicsDevice::DrawView(const RenderFrame::View& view, FrameStats& stats) {
  glUseProgram(mesh_program_);
  glViewport(view.x, view.y, view.width, view.height);
  // The viewport does not limit glClear; the scissor box keeps the depth clear inside this view.
  glScissor(view.x, view.y, view.width, view.height);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Depth starts afresh so that earlier views cannot hide this one's meshes. Colour is left alone,
  // and the interface drawn beneath stays visible.
  glClear(GL_DEPTH_BUFFER_BIT);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(glGetUniformLocation(mesh_program_, "u_texture"), 0);
  const GLint view_projection = glGetUniformLocation(mesh_program_, "u_view_projection");
  const GLint model = glGetUniformLocation(mesh_program_, "u_model");
  const GLint normal_matrix = glGetUniformLocation(mesh_program_, "u_normal_matrix");
  const GLint color = glGetUniformLocation(mesh_program_, "u_color");
  const GLint metallic = glGetUniformLocation(mesh_program_, "u_metallic");
  const GLint lit = glGetUniformLocation(mesh_program_, "u_lit");
  const GLint eye = glGetUniformLocation(mesh_program_, "u_eye");
  const GLint light = glGetUniformLocation(mesh_program_, "u_light");
  // The view matrix applies to a world point first, then the projection.
  const Matrix4x4 vp = view.projection * view.view;
  // ES 2 accepts only GL_FALSE for transposing, so the matrices must be stored by columns.
  glUniformMatrix4fv(view_projection, 1, GL_FALSE, vp.m.data());
  glUniform3f(eye, view.eye.x, view.eye.y, view.eye.z);
  // From above, behind the viewer's right shoulder.
  const Vector3 l = Vector3{0.4f, 0.8f, -0.45f}.Normalized();
  glUniform3f(light, l.x, l.y, l.z);
  for (const RenderFrame::MeshDraw& draw : view.meshes) {
    const CachedMesh& buffers = MeshBuffers(*draw.mesh);
    glUniformMatrix4fv(model, 1, GL_FALSE, draw.model.m.data());
    // Each axis of the model matrix divided by its squared length gives the inverse transpose when
    // the axes are at right angles, which keeps normals upright under uneven scale. An axis (2, 0,
    // 0) becomes (0.5, 0, 0). An axis scaled to zero gives a zero column instead of a division by
    // zero.
    float normals[9];
    for (int c = 0; c < 3; ++c) {
      const Vector3 axis{draw.model.at(0, c), draw.model.at(1, c), draw.model.at(2, c)};
      const float squared = axis.SqrMagnitude();
      const Vector3 n = squared > 0 ? axis / squared : Vector3{};
      normals[c * 3 + 0] = n.x;
      normals[c * 3 + 1] = n.y;
      normals[c * 3 + 2] = n.z;
    }
    glUniformMatrix3fv(normal_matrix, 1, GL_FALSE, normals);
    glUniform4f(color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
    glUniform1f(metallic, draw.metallic);
    glUniform1f(lit, draw.lit ? 1.0f : 0.0f);
    // The lookup may bind textures while uploading, so the bind here settles which one is drawn.
    glBindTexture(GL_TEXTURE_2D,
                  draw.texture ? PictureTexture(*draw.texture, stats) : white_texture_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    const auto stride = static_cast<GLsizei>(sizeof(Mesh::Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Locations follow the mesh program's attribute list: position, normal, uv.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Mesh::Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Mesh::Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Mesh::Vertex, uv)));
    // With an index buffer bound, the last argument is a byte offset into it, here the start.
    glDrawElements(GL_TRIANGLES, buffers.index_count, GL_UNSIGNED_SHORT, nullptr);
    ++stats.draw_calls;
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width_, height_);
}

// All batches share one vertex and one index buffer, filled once a frame before any batch is
// drawn. The contents change each frame, hence the stream hint.
void GlGraphicsDevice::UploadInterface(const RenderFrame& frame) {
  if (frame.batches.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, interface_vertices_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(RenderFrame::Vertex)),
               frame.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, interface_indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(frame.indices.size() * sizeof(std::uint16_t)),
               frame.indices.data(), GL_STREAM_DRAW);
}

void GlGraphicsDevice::DrawBatches(const RenderFrame& frame, const TextureAtlas& atlas,
                                   std::size_t first, std::size_t end, FrameStats& stats) {
  end = std::min(end, frame.batches.size());
  if (first >= end) return;
  glUseProgram(interface_program_);
  glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(glGetUniformLocation(interface_program_, "u_texture"), 0);
  glUniform2f(glGetUniformLocation(interface_program_, "u_screen"), static_cast<float>(frame.width),
              static_cast<float>(frame.height));
  glBindBuffer(GL_ARRAY_BUFFER, interface_vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, interface_indices_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  glEnableVertexAttribArray(4);
  const auto stride = static_cast<GLsizei>(sizeof(RenderFrame::Vertex));
  for (std::size_t b = first; b < end; ++b) {
    const RenderFrame::Batch& batch = frame.batches[b];
    glBindTexture(GL_TEXTURE_2D, Texture(batch.source, atlas, stats));
    const std::size_t base = batch.first_vertex * sizeof(RenderFrame::Vertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(RenderFrame::Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(RenderFrame::Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(base + offsetof(RenderFrame::Vertex, r)));
    glVertexAttribPointer(
        3, 4, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(base + offsetof(RenderFrame::Vertex, shape_x)));
    glVertexAttribPointer(
        4, 2, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(base + offsetof(RenderFrame::Vertex, radius)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(batch.first_index * sizeof(std::uint16_t)));
    ++stats.draw_calls;
  }
  // The meshes' program reads three arrays; a browser refuses a draw with more enabled.
  glDisableVertexAttribArray(3);
  glDisableVertexAttribArray(4);
}

// Blocks until the GPU has carried out the commands issued so far, so that a timing around it
// includes the drawing itself.
void GlGraphicsDevice::Finish() {
  if (ok_) glFinish();
}

// Copies the last drawn frame out as RGBA, top row first. It reads the framebuffer bound at the
// time, so it belongs right after Draw, before anything else is drawn there.
bool GlGraphicsDevice::ReadPixels(PixelImage& out, std::string& error) {
  if (!ok_) {
    error = error_;
    return false;
  }
  if (width_ <= 0 || height_ <= 0) {
    error = "no frame has been drawn";
    return false;
  }
  out.width = width_;
  out.height = height_;
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> bottom_up(row * static_cast<std::size_t>(height_));
  // Empties errors left by earlier calls, so that the check after the read concerns the read
  // alone.
  while (glGetError() != GL_NO_ERROR) {
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  if (glGetError() != GL_NO_ERROR) {
    error = "the frame's pixels cannot be read";
    return false;
  }
  out.rgba.resize(bottom_up.size());
  // GL hands rows over from the bottom up. In a frame three rows high, output row 0 comes from row
  // 2 and row 2 from row 0.
  for (int y = 0; y < height_; ++y) {
    std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * row,
                bottom_up.data() + static_cast<std::size_t>(height_ - 1 - y) * row, row);
  }
  return true;
}

}  // namespace hv
