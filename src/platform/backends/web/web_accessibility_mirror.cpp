#include "platform/backends/web/web_accessibility_mirror.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/render/screen.h"
#include "platform/toolkit/announcements.h"

namespace hv {
namespace {

// clang-format off
EM_JS(void, hv_mirror_update, (const char* json), {
  if (Module.hvMirror) Module.hvMirror.update(JSON.parse(UTF8ToString(json)));
});
EM_JS(void, hv_mirror_announce, (const char* text), {
  if (Module.hvMirror) Module.hvMirror.announce(UTF8ToString(text));
});
// clang-format on

}  // namespace

void WebAccessibilityMirror::Update(const SceneManager& scenes) {
  if (tree_.Update(scenes)) hv_mirror_update(ToJson(tree_).c_str());
  std::string said;
  for (const std::string& text : Announcements::Take()) said += (said.empty() ? "" : ". ") + text;
  if (!said.empty()) hv_mirror_announce(said.c_str());
}

bool WebAccessibilityMirror::Activate(std::uint64_t version, std::size_t index) {
  return version == tree_.version() && tree_.Activate(index, pointer_);
}

bool WebAccessibilityMirror::Focus(std::uint64_t version, std::size_t index) {
  return version == tree_.version() && tree_.ScrollIntoView(index);
}

std::string WebAccessibilityMirror::ToJson(const AccessibilityTree& tree) {
  const auto width = static_cast<float>(Screen::width());
  const auto height = static_cast<float>(Screen::height());
  nlohmann::json nodes = nlohmann::json::array();
  for (const AccessibilityTree::Node& node : tree.nodes()) {
    nodes.push_back({{"role", AccessibilityTree::RoleName(node.role)},
                     {"name", node.name},
                     {"pressed", node.pressed},
                     {"selected", node.selected},
                     {"disabled", node.disabled},
                     {"parent", node.parent},
                     {"described_by", node.described_by},
                     {"left", node.box.x / width},
                     {"top", 1 - (node.box.y + node.box.height) / height},
                     {"width", node.box.width / width},
                     {"height", node.box.height / height}});
  }
  // Texts come from bundles: a byte that is not UTF-8 is replaced rather than thrown on.
  return nlohmann::json{{"version", tree.version()}, {"nodes", std::move(nodes)}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace hv
