/*
 * Drives a 360 view through a shared interest point slot: a test copies a point into the slot and
 * shows the view again, and the manager and activators read the slot on being shown. The manager
 * puts the point's panorama on the sphere and closes the pop-up, while each activator shows or
 * hides its hotspot container. Hotspots pass their description key on to the pop-up, whose text
 * comes from a French table supplied by the fixture. Camera facing is checked by stepping frames.
 */
#include "content/content_360.h"

#include <gtest/gtest.h>

#include <string>

#include "content/interest_point.h"
#include "localisation/localisation_fixture.h"
#include "localisation/text_translated.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/toolkit/text.h"
#include "viewers/button_360.h"
#include "viewers/content_360_activator.h"
#include "viewers/content_360_manager.h"

namespace hv {
namespace {

constexpr float kTol = 1e-4f;

// The resident "360" scene as authored: everything under "View", which the scene loader shows
// and hides. Two panoramas each have their activator and hotspots.
class Content360Test : public test::LocalisationTest {
 protected:
  Content360Test() {
    // The table has to be in place before LoadLanguage reads it.
    PutResource("french", "spot.bell=La cloche\nspot.door=La porte\nspot.well=Le puits\n");
    manager_.LoadLanguage(LanguageManager::Languages::french);
    // The placeholder lets a test tell whether the shared base material was written to.
    base_.SetMainTexture(&placeholder_);
    pano_a_._image360 = &texture_a_;
    pano_b_._image360 = &texture_b_;
    point_a_._content360 = &pano_a_;
    point_b_._content360 = &pano_b_;
  }

  // View is created inactive, and all references are set before ShowFor first activates it, so the
  // components meet a fully wired scene when they are enabled.
  void Build() {
    Register("360", [this](Scene& s) {
      view_ = s.CreateRoot("360 root")->CreateChild("View", false);
      manager360_ = view_->AddComponent<Content360Manager>();
      // Must stay the first child of View, because the camera-facing test fetches it as
      // `view_->child(0)`.
      SceneObject* camera = view_->CreateChild("Camera");
      camera->AddComponent<Camera>()->SetMainCamera(true);
      sphere_ = view_->CreateChild("Sphere");
      sphere_->AddComponent<Renderer>()->SetSharedMaterial(&base_);
      activator_a_ =
          AddPanorama("A", &pano_a_, {{"spot.bell", {3, 2, 4}}, {"spot.door", {-5, 0, 1}}});
      activator_b_ = AddPanorama("B", &pano_b_, {{"spot.well", {0, -3, -6}}});
      pop_up_ = view_->CreateChild("PopUp");
      pop_up_->AddComponent<Text>();
      auto* translated = pop_up_->AddComponent<TextTranslated>();
      translated->_languageManager = &manager_;
      manager360_->_invertedSphere = sphere_;
      manager360_->_baseMat = &base_;
      manager360_->_interestPoint = &slot_;
      manager360_->_popUp = pop_up_;
      manager360_->_popUpText = translated;
    });
    Load("360");
  }

  struct Spot {
    const char* key;
    Vector3 position;
  };
  // Hotspots become children in the order of `spots`, and Hotspot() relies on that order for its
  // index. The activator sits on the holder rather than on the container, so switching the
  // container off does not switch off the activator itself.
  Content360Activator* AddPanorama(const std::string& name, Content360* content,
                                   std::initializer_list<Spot> spots) {
    SceneObject* holder = view_->CreateChild("Activator " + name);
    SceneObject* container = holder->CreateChild("Hotspots " + name);
    for (const Spot& spot : spots) {
      SceneObject* o = container->CreateChild(spot.key);
      o->transform().SetPosition(spot.position);
      o->AddComponent<Button360>()->_descriptionKey = spot.key;
    }
    auto* activator = holder->AddComponent<Content360Activator>();
    activator->_content360 = content;
    activator->_interestPoint = &slot_;
    activator->_container = container;
    return activator;
  }

  // The visitor opens the 360 view of `point`.
  void ShowFor(const InterestPoint& point) {
    // The view is switched off first so that the last line is a real activation even if it was
    // already shown. The slot is filled in between, because the components read it on becoming
    // active.
    view_->SetActive(false);
    slot_.Copy(point);
    view_->SetActive(true);
  }
  Material* SphereMaterial() { return sphere_->GetComponent<Renderer>()->material(); }
  SceneObject* Container(Content360Activator* activator) { return activator->_container.get(); }
  Button360* Hotspot(Content360Activator* activator, std::size_t index) {
    return Container(activator)->child(index)->GetComponent<Button360>();
  }
  std::string PopUpText() { return pop_up_->GetComponent<Text>()->text(); }

  Texture placeholder_{"Placeholder", 4, 2};
  Texture texture_a_{"Castle yard", 4096, 2048};
  Texture texture_b_{"Chapel", 4096, 2048};
  Material base_{"Panorama"};
  Content360 pano_a_, pano_b_;
  // `point_without_view_` never gets a panorama, and `slot_` has none until ShowFor copies a point
  // into it.
  InterestPoint point_a_, point_b_, point_without_view_, slot_;

  SceneObject* view_ = nullptr;
  SceneObject* sphere_ = nullptr;
  SceneObject* pop_up_ = nullptr;
  Content360Manager* manager360_ = nullptr;
  Content360Activator* activator_a_ = nullptr;
  Content360Activator* activator_b_ = nullptr;
};

// The first showing gives the sphere a separate material, and the second must reuse that same
// pointer with only the texture changed. Writing to `base_` instead would replace its placeholder
// and alter the shared asset.
TEST_F(Content360Test, SphereGetsItsOwnMaterialOnceAndEachShowingSetsThePanorama) {
  Build();
  ShowFor(point_a_);
  Material* material = SphereMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_NE(material, &base_);
  EXPECT_EQ(material->name(), "arMat");
  EXPECT_EQ(material->main_texture(), &texture_a_);
  EXPECT_EQ(base_.main_texture(), &placeholder_);

  ShowFor(point_b_);
  EXPECT_EQ(SphereMaterial(), material);
  EXPECT_EQ(material->main_texture(), &texture_b_);
  EXPECT_EQ(Content360Manager::Instance(), manager360_);
}

TEST_F(Content360Test, WithoutAPanoramaTheSphereIsBlankAndTheHotspotsHidden) {
  Build();
  // A panorama is shown first so that there is a texture and a visible container to clear;
  // otherwise the checks could pass without any work being done.
  ShowFor(point_a_);
  ShowFor(point_without_view_);
  EXPECT_EQ(SphereMaterial()->main_texture(), nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "has no 360 content"));
  EXPECT_FALSE(Container(activator_a_)->active_self());
  EXPECT_FALSE(Container(activator_b_)->active_self());
}

struct ActivatorCase {
  const char* name;
  const InterestPoint* point;
  bool a_shown;
  bool b_shown;
};

TEST_F(Content360Test, OnlyTheCurrentPanoramasHotspotsAreShown) {
  // The order matters: each row starts from the state the previous one left. The last row proves
  // that hotspots hidden by a point without a view come back.
  const ActivatorCase cases[] = {
      {"A", &point_a_, true, false},
      {"B", &point_b_, false, true},
      {"no view", &point_without_view_, false, false},
      {"A again", &point_a_, true, false},
  };
  Build();
  for (const ActivatorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShowFor(*c.point);
    EXPECT_EQ(Container(activator_a_)->active_self(), c.a_shown);
    EXPECT_EQ(Container(activator_b_)->active_self(), c.b_shown);
  }
  // An activator without a panorama of its own never matches, even a slot without one.
  activator_b_->_content360 = nullptr;
  ShowFor(point_without_view_);
  EXPECT_FALSE(Container(activator_b_)->active_self());
}

TEST_F(Content360Test, PopUpShowsTheLastHotspotsTextAndClosesWhenTheViewIsShownAgain) {
  Build();
  ShowFor(point_a_);
  EXPECT_FALSE(pop_up_->active_self());

  Hotspot(activator_a_, 0)->OpenPopUp();
  EXPECT_TRUE(pop_up_->active_self());
  EXPECT_EQ(PopUpText(), "La cloche");
  // The second hotspot is opened while the pop-up is still up, so it must replace the text and key
  // without closing it.
  Hotspot(activator_a_, 1)->OpenPopUp();
  EXPECT_TRUE(pop_up_->active_self());
  EXPECT_EQ(PopUpText(), "La porte");
  EXPECT_EQ(manager360_->_popUpText->TextKey(), "spot.door");

  ShowFor(point_b_);
  EXPECT_FALSE(pop_up_->active_self());
  Hotspot(activator_b_, 0)->OpenPopUp();
  EXPECT_EQ(PopUpText(), "Le puits");
}

TEST_F(Content360Test, HotspotsFaceTheMainCameraEveryFrameWithoutRoll) {
  Build();
  ShowFor(point_a_);
  SceneObject* camera = view_->child(0);
  for (Vector3 camera_at : {Vector3{0, 0, 0}, Vector3{1, 4, -2}}) {
    camera->transform().SetPosition(camera_at);
    Step();
    for (std::size_t i = 0; i < 2; ++i) {
      const Transform& spot = Container(activator_a_)->child(i)->transform();
      // For the first spot at (3, 2, 4) and a camera at the origin this is (-3, -2, -4) divided by
      // its length of about 5.39. The second camera position lies above that spot, so both upward
      // and downward tilt are covered.
      Vector3 towards = (camera_at - spot.position()).Normalized();
      EXPECT_NEAR((spot.forward() - towards).Magnitude(), 0, kTol) << spot.forward().ToString();
      // A level right axis rules out roll, and the check on the up axis rules out a hotspot that
      // is level but upside down.
      EXPECT_NEAR(spot.right().y, 0, kTol);
      EXPECT_GT(spot.up().y, 0);
    }
  }
}

// Build() is not called, so the scene has neither a manager nor a camera. The rotation must stay
// at identity, and opening the pop-up must end in a warning.
TEST_F(Content360Test, HotspotWithoutTheViewOnlyWarns) {
  Register("Stray", [](Scene& s) {
    s.CreateRoot("Spot")->AddComponent<Button360>()->_descriptionKey = "spot.bell";
  });
  Scene* stray = Load("Stray");
  Step();  // no main camera: nothing to face, nothing logged
  EXPECT_EQ(stray->root_objects()[0]->transform().rotation(), Quaternion::Identity());
  stray->root_objects()[0]->GetComponent<Button360>()->OpenPopUp();
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "no Content360Manager"));
}

}  // namespace
}  // namespace hv
