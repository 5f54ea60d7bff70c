#pragma once

#include <functional>
#include <string>

namespace hv {

// The browser's persistent storage: a folder of Emscripten's file system kept in IndexedDB.
// The folder is filled from IndexedDB once at start (asynchronously) and written back after
// each change, so that progress survives a reload and a closed tab.
class WebStorage {
 public:
  // Mounts `folder` and reads it back from IndexedDB; `ready` runs once the files are there
  // (also when IndexedDB cannot be read: the folder then starts empty).
  static void Mount(const std::string& folder, std::function<void()> ready);
  // Writes the folder's changes back to IndexedDB. Writes that come while one is going on are
  // gathered into one more.
  static void Flush();
};

}  // namespace hv
