#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/embedded_bundle_files.h"

namespace hv {

// The files of the demo visit as built into the binary (generated from demo/ at build time).
std::span<const EmbeddedFile> EmbeddedDemoFiles();

// The built-in demo as a bundle.
const BundleFiles& DemoBundleFiles();

// The bundle in `folder`, or the built-in demo when `folder` is empty.
std::unique_ptr<BundleFiles> OpenBundleFiles(std::string_view folder);

}  // namespace hv
