#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"

namespace hv {

class Camera;
class Material;
class Mesh;
class Scene;
class SceneObject;
class Texture;

// The 3D part of a game scene: a root of its own beside the scene's interface, whose first
// child "World" the scene loader shows and hides with the rest, seen by the scene's main
// camera.
class GameWorldElements {
 public:
  // "<scene> World/World", hidden at first when other scenes are loaded, as the interface is.
  static SceneObject* World(Scene& scene, const std::string& scene_name);
  // The main camera at `position`, looking along `forward`.
  static Camera* MainCamera(SceneObject& world, Vector3 position, Vector3 forward);
  // Sideways, `camera` draws below the header in the `view_width` units at the left of the
  // game's screen (wider with the canvas), as near as fits the box of `half_extent` around
  // `target` in it; upright it is as placed.
  static void FrameSideways(SceneObject& screen, Camera* camera, Vector3 target,
                            Vector2 half_extent, float view_width);
  // A thing drawn as `mesh` (one of Mesh's shapes, or a scaled one) with its own material of
  // `texture` and `color`, at `position` in its parent.
  static SceneObject* Solid(SceneObject& parent, const std::string& name, Vector3 position,
                            const Mesh& mesh, const Texture* texture, Color color);
};

}  // namespace hv
