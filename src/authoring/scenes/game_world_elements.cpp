#include "authoring/scenes/game_world_elements.h"

#include <memory>

#include "authoring/scenes/scene_elements.h"
#include "platform/core/color.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/oriented_camera_framing.h"

namespace hv {

SceneObject* GameWorldElements::World(Scene& scene, const std::string& scene_name) {
  SceneObject* root = scene.CreateRoot(scene_name + " World");
  // Like the interface's root: a scene loaded beside others starts hidden.
  const bool alone = Engine::Current().scenes().scene_count() < 2;
  return root->CreateChild("World", alone);
}

Camera* GameWorldElements::MainCamera(SceneObject& world, Vector3 position, Vector3 forward) {
  SceneObject* object = world.CreateChild("Camera");
  object->transform().SetPosition(position);
  object->transform().SetRotation(Quaternion::LookRotation(forward));
  auto* camera = object->AddComponent<Camera>();
  camera->SetMainCamera(true);
  return camera;
}

void GameWorldElements::FrameSideways(SceneObject& screen, Camera* camera, Vector3 target,
                                      Vector2 half_extent, float view_width) {
  using E = SceneElements;
  // The screen covers the canvas: the view keeps clear of the header and of what lies right of
  // it, which keeps its width.
  screen.AddComponent<OrientedCameraFraming>()->SetCamera(
      camera, target, half_extent, {0, 0, E::kLandscapeWidth - view_width, E::kHeaderHeight});
}

SceneObject* GameWorldElements::Solid(SceneObject& parent, const std::string& name,
                                      Vector3 position, const Mesh& mesh, const Texture* texture,
                                      Color color) {
  SceneObject* object = parent.CreateChild(name);
  object->transform().SetLocalPosition(position);
  auto material = std::make_unique<Material>(name);
  material->SetMainTexture(texture);
  material->SetColor(color);
  auto* renderer = object->AddComponent<Renderer>();
  renderer->SetMaterial(std::move(material));
  renderer->SetMesh(&mesh);
  return object;
}

}  // namespace hv
