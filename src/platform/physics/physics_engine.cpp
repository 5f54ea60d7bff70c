#include "platform/physics/physics_engine.h"

#include "platform/physics/bullet_physics_engine.h"
#include "platform/physics/null_physics_engine.h"

namespace hv {

std::unique_ptr<PhysicsEngine> PhysicsEngine::MakeDefault() {
#ifdef HV_WITH_BULLET
  return std::make_unique<BulletPhysicsEngine>();
#else
  return std::make_unique<NullPhysicsEngine>();
#endif
}

}  // namespace hv
