#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace hv {

// Draws its object's mesh with a material. The authored material is shared with other
// renderers; material() gives this renderer its own instance, so that changing it changes
// this object alone.
class Renderer : public Component {
  HV_KIND(Renderer)

 public:
  // The authored material (not owned); nullptr when none is set or it is gone.
  Material* shared_material() const;
  // Draws with `material` again, dropping any instance of this renderer.
  void SetSharedMaterial(Material* material);

  // This renderer's own instance: made on first use as a copy of the shared material, named
  // after it with " (Instance)" as an authored copy would be. nullptr without any material.
  Material* material();
  // Takes `material` as this renderer's instance.
  void SetMaterial(std::unique_ptr<Material> material);

  // What is drawn: the instance when there is one, else the shared material.
  const Material* drawn_material() const;

  // The shape drawn (not owned: built-in shapes live for the run); nothing is drawn without one.
  const Mesh* mesh() const { return mesh_; }
  void SetMesh(const Mesh* mesh) { mesh_ = mesh; }

 private:
  Ref<Material> shared_;
  std::unique_ptr<Material> instance_;
  const Mesh* mesh_ = nullptr;
};

}  // namespace hv
