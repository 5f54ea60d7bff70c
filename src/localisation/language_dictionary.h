#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

// The texts of one language by key. A language file has tens of thousands of entries and is
// reloaded on every language change, so a map of strings would spend most of a load in malloc:
// here keys and texts are views into a few blocks the dictionary owns, and the index is one
// flat array. Views handed out stay valid until the dictionary is cleared or destroyed.
//
// Its member names are the standard containers' so that range-for, structured bindings and the
// test library's printers work on it as on a map. Entries iterate in insertion order.
class LanguageDictionary {
 public:
  using key_type = std::string_view;
  using mapped_type = std::string_view;
  using value_type = std::pair<std::string_view, std::string_view>;
  using size_type = std::size_t;
  using const_iterator = std::vector<value_type>::const_iterator;
  using iterator = const_iterator;  // entries are read-only: a text is changed only by a reload

  LanguageDictionary() = default;
  LanguageDictionary(std::initializer_list<value_type> entries);
  // A copy owns copies of the texts: views into the source would not outlive it.
  LanguageDictionary(const LanguageDictionary& other);
  LanguageDictionary& operator=(const LanguageDictionary& other);
  // Moving hands the blocks over, so views into them stay valid; the source is left empty.
  LanguageDictionary(LanguageDictionary&& other) noexcept;
  LanguageDictionary& operator=(LanguageDictionary&& other) noexcept;

  // Copies key and text in. A key already present keeps its text; returns whether it was added.
  bool insert(std::string_view key, std::string_view text);

  // The bulk path of a loader: `Keep` takes a whole file's text and returns its bytes, which
  // stay where they are and may be rewritten, and `InsertOwned` adds an entry whose key and
  // text already lie in memory the dictionary owns. A file is then stored once, not entry by
  // entry.
  char* Keep(std::string&& text);
  bool InsertOwned(std::string_view key, std::string_view text);

  // Makes room for `count` entries without growing the index again.
  void reserve(size_type count);
  // Drops every entry and frees the texts; the index keeps its size for the next load.
  void clear();

  const_iterator find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != end(); }
  // Throws std::out_of_range for a missing key, like the standard maps.
  std::string_view at(std::string_view key) const;

  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // Same keys with the same texts, in any order.
  friend bool operator==(const LanguageDictionary& a, const LanguageDictionary& b);

 private:
  // Open addressing with linear probing over a power-of-two array at most half full, so probe
  // runs stay short. The slot keeps its key's hash: a probe compares keys only when the hashes
  // match, and growing never hashes a key again.
  struct Slot {
    std::uint32_t hash;
    std::uint32_t entry;  // index in entries_ + 1; 0 for an empty slot
  };

  static std::uint32_t Hash(std::string_view key);
  // The slot holding `key`, or the empty slot where it would go.
  std::size_t SlotOf(std::string_view key, std::uint32_t hash) const;
  void Rehash(std::size_t slot_count);
  // Room for `size` bytes that lives as long as the entries.
  char* Allocate(std::size_t size);

  std::vector<value_type> entries_;
  std::vector<Slot> slots_;

  // What the views point into: kept files, and blocks shared by keys and texts inserted one by
  // one. A deque never moves its elements, so even a short string's inline bytes stay put.
  std::deque<std::string> storage_;
  char* free_ = nullptr;  // the unused tail of the last block
  std::size_t free_size_ = 0;
};

}  // namespace hv
