// Mesa's driver keeps allocations past eglTerminate and unloads its code, so the leak checker
// cannot tell them from ours: it is off in this program. The frame builder, the atlas and the
// text layout are leak-checked in hv_platform_tests, which draw without GL. Read only by the
// sanitizer runtime; without one it is an unused function.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
