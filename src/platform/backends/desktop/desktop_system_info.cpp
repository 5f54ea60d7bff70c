/*
 * Fixes the language at construction, so later changes to the locale variables have no effect.
 */
#include "platform/backends/desktop/desktop_system_info.h"

#include "platform/system/locale_language.h"

namespace hv {

DesktopSystemInfo::DesktopSystemInfo(bool development_build)
    : language_(LocaleLanguage::FromEnvironment()), development_build_(development_build) {}

}  // namespace hv
