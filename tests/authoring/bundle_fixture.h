#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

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
};

}  // namespace hv::test
