#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_scene_names.h"
#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/visit_bundle.h"
#include "content/interest_point.h"
#include "content/scriptable_list.h"
#include "localisation/language_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace hv {

class Engine;

// The data assets of one run, made from a loaded bundle before any scene is built: the language
// manager, the current-interest-point slot, one interest point per bundle entry in visit order
// with its four contents, and the list of them. They are created, and so activated, in that
// order: the language is loaded first, and every content's run-time flags are cleared before
// the progress file is read. Each picture is a texture and a sprite, which live as long as this
// object, sized from its header; its pixels are decoded when a screen first draws it, from the
// files, which outlive this object.
class VisitAssets {
 public:
  // The assets go into the engine's asset store and are activated before this returns. A
  // picture that is missing or whose header cannot be read is logged and left empty; one that
  // fails to decode later is logged then and drawn plain.
  static std::unique_ptr<VisitAssets> Make(const VisitBundle& bundle, const BundleFiles& files,
                                           Engine& engine);

  VisitAssets(const VisitAssets&) = delete;
  VisitAssets& operator=(const VisitAssets&) = delete;

  const VisitBundle& bundle() const { return bundle_; }
  LanguageManager* language_manager() const { return language_; }
  InterestPoint* current_interest_point() const { return slot_; }
  ScriptableList* interest_point_list() const { return list_; }
  // In visit order, matching bundle().interest_points.
  const std::vector<InterestPoint*>& interest_points() const { return points_; }

  // The picture of a bundle path; nullptr when it could not be read.
  Sprite* sprite(std::string_view path) const;
  Texture* texture(std::string_view path) const;
  // The sound of a bundle path; nullptr when it could not be read.
  AudioClip* sound(std::string_view path) const;
  // The template of the 360 view's sphere material.
  Material* panorama_material() const { return panorama_material_.get(); }

  // Scene names of the app's own screens.
  static constexpr const char* kInterestPointScene = AppSceneNames::kInterestPoint;
  static constexpr const char* kIntroductionScene = AppSceneNames::kIntroduction;
  static constexpr const char* kDocumentScene = AppSceneNames::kDocument;
  static constexpr const char* kViewScene = AppSceneNames::kView;

 private:
  explicit VisitAssets(const VisitBundle& bundle) : bundle_(bundle) {}
  void LoadPicture(const BundleFiles& files, const std::string& path);
  void LoadSound(const BundleFiles& files, const std::string& path);

  VisitBundle bundle_;
  LanguageManager* language_ = nullptr;
  InterestPoint* slot_ = nullptr;
  ScriptableList* list_ = nullptr;
  std::vector<InterestPoint*> points_;
  std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
  std::unique_ptr<Material> panorama_material_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> sounds_;
};

}  // namespace hv
