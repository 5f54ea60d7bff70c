/*
 * Checks that a copied material is independent of its source, and that a renderer draws its shared
 * material until it is asked for one of its own. The material tests work on plain objects, while
 * the renderer tests go through a fixture that builds a scene for each renderer and hands back the
 * component. Textures and shared materials are passed as plain pointers, so the tests keep them
 * alive themselves.
 */
#include "platform/render/material.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/scene_object.h"
#include "platform/render/renderer.h"
#include "support/world_test.h"

namespace hv {
namespace {

TEST(MaterialTest, CopyTakesEverythingAndThenGoesItsOwnWay) {
  Texture panorama("Panorama", 4096, 2048);
  Texture other("Other", 8, 8);
  Material base("Sphere");
  base.SetColor({0.5f, 0.25f, 1, 1});
  base.SetMainTexture(&panorama);
  base.SetFloat("_Metallic", 0.75f);

  std::unique_ptr<Material> copy = Material::Copy(base);
  EXPECT_EQ(copy->name(), "Sphere");
  EXPECT_EQ(copy->color(), (Color{0.5f, 0.25f, 1, 1}));
  // The copy refers to the same texture object, so the picture is not duplicated.
  EXPECT_EQ(copy->main_texture(), &panorama);
  EXPECT_FLOAT_EQ(copy->GetFloat("_Metallic"), 0.75f);

  // Changes every property set above and adds one that base never had, so storage shared between
  // the two would show as a changed value or an extra key.
  copy->SetName("arMat");
  copy->SetColor(Color::Black());
  copy->SetMainTexture(&other);
  copy->SetFloat("_Metallic", 0.1f);
  copy->SetFloat("_Glossiness", 0.3f);
  EXPECT_EQ(base.name(), "Sphere");
  EXPECT_EQ(base.color(), (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(base.main_texture(), &panorama);
  EXPECT_FLOAT_EQ(base.GetFloat("_Metallic"), 0.75f);
  EXPECT_FALSE(base.HasFloat("_Glossiness"));
}

TEST(MaterialTest, MissingPropertyReadsZeroAndGoneTextureReadsNone) {
  Material m("Plain");
  EXPECT_FALSE(m.HasFloat("_Metallic"));
  EXPECT_EQ(m.GetFloat("_Metallic"), 0.0f);
  EXPECT_EQ(m.color(), Color::White());
  {
    auto texture = std::make_unique<Texture>("Feed", 16, 16);
    m.SetMainTexture(texture.get());
    EXPECT_EQ(m.main_texture(), texture.get());
  }
  // The texture died with the block while still set on the material, so the read must give null
  // and not a dangling pointer.
  EXPECT_EQ(m.main_texture(), nullptr);
}

class RendererTest : public test::WorldTest {
 protected:
  Renderer* AddRenderer(const std::string& name) {
    Register(name,
             [this, name](Scene& s) { renderer_ = s.CreateRoot(name)->AddComponent<Renderer>(); });
    // The build runs inside this call, so renderer_ already points to the new component when it is
    // returned.
    Load(name);
    return renderer_;
  }
  Renderer* renderer_ = nullptr;
};

TEST_F(RendererTest, InstanceIsMadeOnceFromTheSharedMaterialAndLeavesItUntouched) {
  Material shared("Blazon");
  shared.SetFloat("_Metallic", 0.8f);
  Renderer* a = AddRenderer("A");
  Renderer* b = AddRenderer("B");
  a->SetSharedMaterial(&shared);
  b->SetSharedMaterial(&shared);
  EXPECT_EQ(a->drawn_material(), &shared);

  // Calling material() is what makes the instance; drawn_material() above only looked and still
  // gave the shared one.
  Material* instance = a->material();
  ASSERT_NE(instance, nullptr);
  EXPECT_NE(instance, &shared);
  EXPECT_EQ(a->material(), instance);
  EXPECT_EQ(instance->name(), "Blazon (Instance)");
  instance->SetFloat("_Metallic", 0.1f);
  EXPECT_FLOAT_EQ(shared.GetFloat("_Metallic"), 0.8f);
  EXPECT_EQ(a->drawn_material(), instance);
  EXPECT_EQ(b->drawn_material(), &shared);

  // Choosing a shared material again drops the instance.
  a->SetSharedMaterial(&shared);
  EXPECT_EQ(a->drawn_material(), &shared);
  // Reading 0.8 and not 0.1 shows a fresh copy of the shared material, not the instance edited
  // earlier.
  EXPECT_FLOAT_EQ(a->material()->GetFloat("_Metallic"), 0.8f);
}

TEST_F(RendererTest, AssignedInstanceIsKeptAndNoMaterialGivesNone) {
  Renderer* r = AddRenderer("Sphere");
  EXPECT_EQ(r->material(), nullptr);
  EXPECT_EQ(r->drawn_material(), nullptr);

  Material base("Base");
  auto copy = Material::Copy(base);
  Material* raw = copy.get();
  r->SetMaterial(std::move(copy));
  EXPECT_EQ(r->material(), raw);
  EXPECT_EQ(r->drawn_material(), raw);
  EXPECT_EQ(r->shared_material(), nullptr);
}

}  // namespace
}  // namespace hv
