/*
 * Keeps key and text views in insertion order and finds them through a separate hash index. insert
 * copies both strings into shared blocks, while Keep hands over a whole buffer for InsertOwned to
 * point into; both ways end in InsertOwned, which adds the entry and its slot. Entries are not
 * removed singly, so the first empty slot ends a probe. clear drops entries, slot contents and
 * storage together, because the views point into that storage.
 */
#include "localisation/language_dictionary.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

namespace hv {
namespace {

// Small insertions share blocks of this size rather than each taking its own.
constexpr std::size_t kBlockSize = 4096;
constexpr std::size_t kFirstSlotCount = 16;

}  // namespace

LanguageDictionary::LanguageDictionary(std::initializer_list<value_type> entries) {
  reserve(entries.size());
  for (const auto& [key, text] : entries) insert(key, text);
}

LanguageDictionary::LanguageDictionary(const LanguageDictionary& other) {
  reserve(other.size());
  for (const auto& [key, text] : other) insert(key, text);
}

LanguageDictionary& LanguageDictionary::operator=(const LanguageDictionary& other) {
  // The copy is complete before anything is replaced, so an allocation that throws leaves this
  // dictionary as it was.
  if (this != &other) *this = LanguageDictionary(other);
  return *this;
}

LanguageDictionary::LanguageDictionary(LanguageDictionary&& other) noexcept
    : entries_(std::move(other.entries_)),
      slots_(std::move(other.slots_)),
      storage_(std::move(other.storage_)),
      free_(std::exchange(other.free_, nullptr)),
      free_size_(std::exchange(other.free_size_, 0)) {
  // Moved-from containers are not all promised to be empty; clearing makes entries and index
  // agree, so the source can be filled again.
  other.clear();
}

LanguageDictionary& LanguageDictionary::operator=(LanguageDictionary&& other) noexcept {
  if (this != &other) {
    entries_ = std::move(other.entries_);
    slots_ = std::move(other.slots_);
    storage_ = std::move(other.storage_);
    free_ = std::exchange(other.free_, nullptr);
    free_size_ = std::exchange(other.free_size_, 0);
    other.clear();
  }
  return *this;
}

char* LanguageDictionary::Keep(std::string&& text) {
  return storage_.emplace_back(std::move(text)).data();
}

char* LanguageDictionary::Allocate(std::size_t size) {
  // A request that does not fit abandons the rest of the current block: with 100 bytes left, 200
  // bytes open a new block of 4096 and leave 3896 free, while 5000 bytes get a block of exactly
  // 5000.
  if (size > free_size_) {
    std::string& block = storage_.emplace_back(std::max(size, kBlockSize), '\0');
    free_ = block.data();
    free_size_ = block.size();
  }
  char* room = free_;
  free_ += size;
  free_size_ -= size;
  return room;
}

bool LanguageDictionary::insert(std::string_view key, std::string_view text) {
  // Checked before allocating, as a rejected duplicate would otherwise use up block space until
  // the next clear.
  if (contains(key)) return false;
  char* room = Allocate(key.size() + text.size());
  // An empty view may carry a null pointer, which memcpy must not be given.
  if (!key.empty()) std::memcpy(room, key.data(), key.size());
  if (!text.empty()) std::memcpy(room + key.size(), text.data(), text.size());
  return InsertOwned(std::string_view(room, key.size()),
                     std::string_view(room + key.size(), text.size()));
}

bool LanguageDictionary::InsertOwned(std::string_view key, std::string_view text) {
  // Growth comes before the slot is chosen, because a new array moves the slots. With 16 slots,
  // eight entries fit and the ninth insert doubles the array to 32.
  if (slots_.size() < 2 * (entries_.size() + 1)) {
    Rehash(std::max(kFirstSlotCount, 2 * slots_.size()));
  }
  const std::uint32_t hash = Hash(key);
  Slot& slot = slots_[SlotOf(key, hash)];
  if (slot.entry != 0) return false;
  entries_.emplace_back(key, text);
  // Written after the append, so the size is already the entry's index plus one, and an append
  // that throws leaves the slot empty.
  slot = {hash, static_cast<std::uint32_t>(entries_.size())};
  return true;
}

void LanguageDictionary::reserve(size_type count) {
  entries_.reserve(count);
  // The probe mask needs a power of two: 20 entries ask for 40 slots and get 64.
  if (slots_.size() < 2 * count) Rehash(std::bit_ceil(2 * count));
}

void LanguageDictionary::clear() {
  entries_.clear();
  std::fill(slots_.begin(), slots_.end(), Slot{0, 0});
  storage_.clear();
  // The block it pointed into is gone; a stale pointer would make the next insert write to freed
  // memory.
  free_ = nullptr;
  free_size_ = 0;
}

LanguageDictionary::const_iterator LanguageDictionary::find(std::string_view key) const {
  if (slots_.empty()) return end();
  const std::uint32_t entry = slots_[SlotOf(key, Hash(key))].entry;
  return entry == 0 ? end() : begin() + (entry - 1);
}

std::string_view LanguageDictionary::at(std::string_view key) const {
  const auto it = find(key);
  if (it == end()) throw std::out_of_range("no text for the key \"" + std::string(key) + "\"");
  return it->second;
}

bool operator==(const LanguageDictionary& a, const LanguageDictionary& b) {
  // Keys are unique within each dictionary, so with equal sizes one pass over a is enough.
  if (a.size() != b.size()) return false;
  return std::all_of(a.begin(), a.end(), [&b](const LanguageDictionary::value_type& entry) {
    const auto it = b.find(entry.first);
    return it != b.end() && it->second == entry.second;
  });
}

// Keys are short identifiers, for which the library's byte-wise hash was a fifth of a load.
// This takes 8 bytes at a time through a multiply and an xor-shift, the mixing step of the
// common fast hashes, and a last mix so that the low bits the slots use depend on every byte.
std::uint32_t LanguageDictionary::Hash(std::string_view key) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const auto mix = [](std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * kMultiplier;
    return hash ^ (hash >> 29);
  };
  const char* bytes = key.data();
  std::size_t left = key.size();
  std::uint64_t hash = key.size();
  for (; left >= 8; bytes += 8, left -= 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    hash = mix(hash, word);
  }
  // The last 1 to 7 bytes, read as two overlapping halves or byte by byte; the length, mixed
  // in first, tells apart tails that read alike.
  std::uint64_t tail = 0;
  // Six bytes left, for instance, are read as bytes 0 to 3 and 2 to 5.
  if (left >= 4) {
    std::uint32_t first;
    std::uint32_t last;
    std::memcpy(&first, bytes, 4);
    std::memcpy(&last, bytes + left - 4, 4);
    tail = (std::uint64_t{first} << 32) | last;
  } else if (left > 0) {
    const auto byte = [bytes](std::size_t i) {
      return std::uint64_t{static_cast<unsigned char>(bytes[i])};
    };
    tail = (byte(0) << 16) | (byte(left / 2) << 8) | byte(left - 1);
  }
  hash = mix(hash, tail);
  hash *= kMultiplier;
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

std::size_t LanguageDictionary::SlotOf(std::string_view key, std::uint32_t hash) const {
  // Needs a non-empty index, as zero slots would wrap the mask; find and InsertOwned see to that.
  // The loop ends because the array always has an empty slot.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.entry == 0) return i;
    if (slot.hash == hash && entries_[slot.entry - 1].first == key) return i;
  }
}

void LanguageDictionary::Rehash(std::size_t slot_count) {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slot_count, Slot{0, 0}));
  const std::size_t mask = slot_count - 1;
  for (const Slot& slot : old) {
    if (slot.entry == 0) continue;
    // The keys are known to differ, so the first empty slot will do without comparing them. A hash
    // of 21 starts at slot 5 of 16, but at slot 21 of 32.
    std::size_t i = slot.hash & mask;
    while (slots_[i].entry != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace hv
