/*
 * Chooses between a shared material and an owned instance, which wins while it exists. material()
 * makes the instance from the shared one on demand, and it stays until either setter replaces or
 * drops it.
 */
#include "platform/render/renderer.h"

namespace hv {

Material* Renderer::shared_material() const { return shared_.get(); }

void Renderer::SetSharedMaterial(Material* material) {
  shared_ = material;
  instance_.reset();
}

Material* Renderer::material() {
  if (!instance_) {
    Material* shared = shared_.get();
    if (!shared) return nullptr;
    instance_ = Material::Copy(*shared);
    instance_->SetName(shared->name() + " (Instance)");
  }
  return instance_.get();
}

// A null `material` drops the instance, so the shared one is drawn again.
void Renderer::SetMaterial(std::unique_ptr<Material> material) { instance_ = std::move(material); }

const Material* Renderer::drawn_material() const {
  return instance_ ? instance_.get() : shared_.get();
}

}  // namespace hv
