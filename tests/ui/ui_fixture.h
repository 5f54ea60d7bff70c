#pragma once

#include "platform/core/scene_object.h"
#include "platform/toolkit/element_group.h"
#include "support/world_test.h"

namespace hv::test {

// A component that only hosts the tasks a test starts.
class TaskHost : public Component {
  HV_KIND(TaskHost)
};

// One scene with a host object and a panel carrying an element group; a first frame has run.
class UiTest : public WorldTest {
 protected:
  UiTest() {
    Register("S", [this](Scene& s) {
      host = s.CreateRoot("Host")->AddComponent<TaskHost>();
      panel = s.CreateRoot("Panel");
      group = panel->AddComponent<ElementGroup>();
    });
    Load("S");
    Step();
  }

  TaskHost* host = nullptr;
  SceneObject* panel = nullptr;
  ElementGroup* group = nullptr;
};

}  // namespace hv::test
