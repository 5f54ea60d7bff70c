#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

namespace hv {

// How a surface is drawn: a colour, a main texture and named float properties ("_Metallic").
// Authored materials are shared; a renderer that changes one works on its own copy.
class Material : public Object {
  HV_KIND(Material)

 public:
  explicit Material(std::string name = {});
  // A new material with the source's name, colour, texture and properties.
  static std::unique_ptr<Material> Copy(const Material& source);

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // The texture when it is still alive, else nullptr.
  const Texture* main_texture() const { return main_texture_.get(); }
  void SetMainTexture(const Texture* texture) { main_texture_ = texture; }

  // Lit surfaces take a light from above the viewer; unlit ones show their colour and texture
  // as they are, as a panorama seen from inside must.
  bool lit() const { return lit_; }
  void SetLit(bool lit) { lit_ = lit; }

  bool HasFloat(std::string_view property) const;
  // 0 for a property the material does not have.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);

 private:
  Color color_ = Color::White();
  Ref<const Texture> main_texture_;
  bool lit_ = true;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace hv
