#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "authoring/bundle/bundle_problem.h"

namespace hv::test {

// A temporary folder, removed with everything in it when the object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` at `relative`, making its folders.
  void Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// The smallest bundle that passes every check: one interest point with a quiz, both language
// files with every key, real PNG pictures. Tests break one thing and look for its problem.
class SmallBundle {
 public:
  SmallBundle();

  nlohmann::json& visit() { return visit_; }
  std::string& french() { return french_; }
  std::string& english() { return english_; }
  // Declares a further language (version 1) with a file that gives every key, each text being
  // `word`, a space and the English text; every file gets "settings_" + `name` = `word`.
  void AddLanguage(const std::string& name, const std::string& word);
  // A further file of the bundle (a sound, say), written with the others.
  void AddFile(const std::string& relative, std::string bytes) { files_[relative] = bytes; }
  // The file of a language added above.
  std::string& language(const std::string& name) { return more_languages_.at(name); }

  // Writes visit.json, the language files and the pictures into `folder`.
  void WriteTo(const TemporaryFolder& folder) const;

  // A PNG of the given size, one flat opaque colour.
  static std::string Png(int width, int height);
  // A WAV file of `format` (1 PCM, 6 A-law) holding one mono frame at 8 kHz.
  static std::string Wave(std::uint16_t format);
  // The same with every other pixel transparent, as a guide character is drawn.
  static std::string TransparentPng(int width, int height);

 private:
  nlohmann::json visit_;
  std::string french_;
  std::string english_;
  std::map<std::string, std::string> more_languages_;
  std::map<std::string, std::string> files_;
};

// The problems one a line, as `visit check` prints them: for a failing expectation's message.
std::string Describe(const BundleProblems& problems);

}  // namespace hv::test
