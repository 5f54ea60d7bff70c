#include "authoring/script/visit_script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Scripts come from users: any text parses into commands and line-numbered errors, and every
// target a command holds reads back as the same target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const hv::VisitScript script = hv::VisitScript::Parse(text);
  for (const auto& error : script.errors()) {
    if (error.line < 1 || error.message.empty()) std::abort();
  }
  for (const auto& command : script.commands()) {
    if (command.kind != hv::VisitScript::Command::Kind::kTap) continue;
    const hv::VisitScript again = hv::VisitScript::Parse("tap " + command.target.ToString());
    if (!again.ok() || again.commands().size() != 1 ||
        !(again.commands()[0].target == command.target))
      std::abort();
  }
  return 0;
}
