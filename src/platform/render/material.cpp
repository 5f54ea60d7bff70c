/*
 * Copies materials and stores their named float properties.
 */
#include "platform/render/material.h"

namespace hv {

Material::Material(std::string name) : Object(std::move(name)) {}

// Fields are copied one by one, so a field added to the class must be added here too. Both
// materials then refer to the same texture.
std::unique_ptr<Material> Material::Copy(const Material& source) {
  auto copy = std::make_unique<Material>(source.name());
  copy->color_ = source.color_;
  copy->main_texture_ = source.main_texture_;
  copy->floats_ = source.floats_;
  copy->lit_ = source.lit_;
  return copy;
}

bool Material::HasFloat(std::string_view property) const { return floats_.contains(property); }

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it == floats_.end()) {
    // The name becomes a string only when a property is new; lookups compare the view directly.
    floats_.emplace(std::string(property), value);
  } else {
    it->second = value;
  }
}

}  // namespace hv
