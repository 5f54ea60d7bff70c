#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/render/graphics_device.h"

namespace hv {

class Mesh;

// The OpenGL ES 2 renderer, keeping to what WebGL 1 offers: 16-bit indices, no vertex array
// objects, power-of-two-free textures without mipmaps. It draws into the framebuffer bound in
// the current context, which the caller makes (a window's, or an offscreen one) before the
// device is built and keeps current while it is used. Each picture and atlas page is uploaded
// once per revision; meshes once.
class GlGraphicsDevice : public GraphicsDevice {
 public:
  GlGraphicsDevice();
  ~GlGraphicsDevice() override;
  GlGraphicsDevice(const GlGraphicsDevice&) = delete;
  GlGraphicsDevice& operator=(const GlGraphicsDevice&) = delete;

  // False, with the reason, when the shaders could not be built.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  FrameStats Draw(const RenderFrame& frame, const TextureAtlas& atlas) override;
  void Finish() override;
  bool ReadPixels(PixelImage& out, std::string& error) override;

 private:
  struct CachedTexture {
    unsigned id = 0;
    std::uint64_t revision = 0;
    std::shared_ptr<const bool> alive;  // for pictures; atlas pages have none
  };
  struct CachedMesh {
    unsigned vertices = 0;
    unsigned indices = 0;
    int index_count = 0;
  };

  bool BuildPrograms();
  unsigned Texture(const RenderFrame::Source& source, const TextureAtlas& atlas,
                   FrameStats& stats);
  unsigned PictureTexture(const hv::Texture& texture, FrameStats& stats);
  const CachedMesh& MeshBuffers(const Mesh& mesh);
  void DrawView(const RenderFrame::View& view, FrameStats& stats);
  void UploadInterface(const RenderFrame& frame);
  void DrawBatches(const RenderFrame& frame, const TextureAtlas& atlas, std::size_t first,
                   std::size_t end, FrameStats& stats);
  void ForgetDeadTextures();

  bool ok_ = false;
  std::string error_;
  unsigned interface_program_ = 0;
  unsigned mesh_program_ = 0;
  unsigned interface_vertices_ = 0;
  unsigned interface_indices_ = 0;
  unsigned white_texture_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::map<int, CachedTexture> pages_;
  std::map<const bool*, CachedTexture> pictures_;
  std::map<const Mesh*, CachedMesh> meshes_;
};

}  // namespace hv
