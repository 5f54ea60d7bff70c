#include "platform/render/font_file_check.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace hv {
namespace {

struct Table {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  bool found = false;
};

// Big-endian reads that answer 0 outside the file; every caller has checked its range first,
// this only keeps a mistake in that check from reading past the buffer.
class Bytes {
 public:
  explicit Bytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  std::uint64_t size() const { return bytes_.size(); }
  bool Holds(std::uint64_t offset, std::uint64_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  std::uint32_t U8(std::uint64_t at) const { return Holds(at, 1) ? bytes_[at] : 0; }
  std::uint32_t U16(std::uint64_t at) const { return U8(at) << 8 | U8(at + 1); }
  std::int32_t S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(std::uint64_t at) const { return U16(at) << 16 | U16(at + 2); }
  bool TagAt(std::uint64_t at, const char* tag) const {
    return Holds(at, 4) && std::memcmp(bytes_.data() + at, tag, 4) == 0;
  }

 private:
  std::span<const unsigned char> bytes_;
};

// The first entry of the table directory with this tag, as stb_truetype finds it.
Table Find(const Bytes& b, std::uint64_t font_start, const char* tag) {
  const std::uint32_t count = b.U16(font_start + 4);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t entry = font_start + 12 + 16 * std::uint64_t{i};
    if (b.TagAt(entry, tag)) return {b.U32(entry + 8), b.U32(entry + 12), true};
  }
  return {};
}

std::optional<std::string> CheckCharacterMap(const Bytes& b, const Table& cmap) {
  const std::uint64_t end = cmap.offset + cmap.length;
  if (cmap.length < 4) return "is damaged: its character map is cut short";
  const std::uint32_t records = b.U16(cmap.offset + 2);
  if (4 + 8 * std::uint64_t{records} > cmap.length) {
    return "is damaged: its character map lists more maps than it holds";
  }
  // The one stb_truetype uses: the last Unicode map listed.
  std::uint64_t map = 0;
  for (std::uint32_t i = 0; i < records; ++i) {
    const std::uint64_t record = cmap.offset + 4 + 8 * std::uint64_t{i};
    const std::uint32_t platform = b.U16(record);
    const std::uint32_t encoding = b.U16(record + 2);
    if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
      map = cmap.offset + b.U32(record + 4);
    }
  }
  if (map == 0) return "has no Unicode character map";
  auto inside = [&](std::uint64_t at, std::uint64_t length) {
    return at >= cmap.offset && at <= end && length <= end - at;
  };
  const std::string damaged = "is damaged: its Unicode character map runs past its table";
  if (!inside(map, 4)) return damaged;
  const std::uint32_t format = b.U16(map);
  switch (format) {
    case 0: {
      const std::uint32_t length = b.U16(map + 2);
      if (length > 6 && !inside(map, length)) return damaged;
      return std::nullopt;
    }
    case 6: {
      if (!inside(map, 10)) return damaged;
      if (!inside(map, 10 + 2 * std::uint64_t{b.U16(map + 8)})) return damaged;
      return std::nullopt;
    }
    case 4: {
      if (!inside(map, 14)) return damaged;
      const std::uint64_t segments = b.U16(map + 6) / 2;
      if (segments == 0 || !inside(map, 16 + 8 * segments)) return damaged;
      // The binary search trusts these three; with other values it reads outside the segments.
      std::uint64_t power = 1;
      std::uint32_t log = 0;
      while (power * 2 <= segments) power *= 2, ++log;
      if (b.U16(map + 8) != 2 * power || b.U16(map + 10) != log ||
          b.U16(map + 12) != 2 * segments - 2 * power) {
        return "is damaged: the search fields of its character map do not match its segments";
      }
      const std::uint64_t ends = map + 14;
      const std::uint64_t starts = ends + 2 * segments + 2;
      const std::uint64_t range_offsets = starts + 4 * segments;
      for (std::uint64_t i = 0; i < segments; ++i) {
        const std::uint32_t first = b.U16(starts + 2 * i);
        const std::uint32_t last = b.U16(ends + 2 * i);
        const std::uint32_t offset = b.U16(range_offsets + 2 * i);
        if (offset == 0 || first > last) continue;
        const std::uint64_t lookup =
            range_offsets + 2 * i + offset + 2 * std::uint64_t{last - first};
        if (!inside(lookup, 2)) return damaged;
      }
      return std::nullopt;
    }
    case 12:
    case 13: {
      if (!inside(map, 16)) return damaged;
      if (!inside(map, 16 + 12 * std::uint64_t{b.U32(map + 12)})) return damaged;
      return std::nullopt;
    }
    default:
      return "has a Unicode character map of a form (" + std::to_string(format) +
             ") that this app does not read";
  }
}

// How many bytes the points of a simple glyph take; nothing when its flags run out, or (with
// `lone_end` set) when its last contour is one point off the curve.
std::optional<std::uint64_t> CheckSimpleGlyph(const Bytes& b, std::uint64_t start,
                                              std::uint64_t length, std::uint32_t contours,
                                              std::uint64_t& points, bool& lone_end) {
  const std::uint64_t header = 10 + 2 * std::uint64_t{contours};
  if (header + 2 > length) return std::nullopt;
  std::int64_t previous = -1;
  std::int64_t last_contour_start = 0;
  for (std::uint32_t c = 0; c < contours; ++c) {
    const std::int64_t last = b.U16(start + 10 + 2 * std::uint64_t{c});
    if (last <= previous) return std::nullopt;
    last_contour_start = previous + 1;
    previous = last;
  }
  points = static_cast<std::uint64_t>(previous) + 1;
  // stb_truetype reads one point past the glyph's end when its last contour is a single point
  // off the curve.
  const bool single_last = static_cast<std::uint64_t>(last_contour_start) + 1 == points;
  std::uint64_t at = header + 2 + b.U16(start + header);
  std::uint64_t coordinates = 0;
  for (std::uint64_t i = 0; i < points;) {
    if (at >= length) return std::nullopt;
    const std::uint32_t flags = b.U8(start + at++);
    std::uint64_t repeat = 1;
    if (flags & 8) {
      if (at >= length) return std::nullopt;
      repeat += b.U8(start + at++);
    }
    repeat = std::min(repeat, points - i);
    if (single_last && i + repeat == points && !(flags & 1)) {
      lone_end = true;
      return std::nullopt;
    }
    const std::uint64_t x = (flags & 2) ? 1 : (flags & 16) ? 0 : 2;
    const std::uint64_t y = (flags & 4) ? 1 : (flags & 32) ? 0 : 2;
    coordinates += repeat * (x + y);
    i += repeat;
  }
  if (at + coordinates > length) return std::nullopt;
  return at + coordinates;
}

}  // namespace

std::optional<std::string> FontFileCheck::Problem(std::span<const unsigned char> bytes) {
  const Bytes b(bytes);
  if (b.size() > kMaxBytes) return "is larger than " + std::to_string(kMaxBytes >> 20) + " MB";
  if (b.size() < 12) return "is not a TrueType or OpenType font (too short)";
  std::uint64_t font_start = 0;
  if (b.TagAt(0, "ttcf")) {
    // A collection: its first face is the one used.
    if (!b.Holds(0, 16) || b.U32(8) == 0) return "is damaged: an empty font collection";
    font_start = b.U32(12);
  }
  const bool sfnt =
      b.Holds(font_start, 12) && (b.TagAt(font_start, "\0\1\0\0") || b.TagAt(font_start, "true") ||
                                  b.TagAt(font_start, "OTTO") || b.TagAt(font_start, "1\0\0\0"));
  if (!sfnt) return "is not a TrueType or OpenType font";
  const std::uint32_t table_count = b.U16(font_start + 4);
  if (!b.Holds(font_start + 12, 16 * std::uint64_t{table_count})) {
    return "is damaged: its table directory runs past the end of the file";
  }
  for (std::uint32_t i = 0; i < table_count; ++i) {
    const std::uint64_t entry = font_start + 12 + 16 * std::uint64_t{i};
    if (!b.Holds(b.U32(entry + 8), b.U32(entry + 12))) {
      return "is damaged: a table runs past the end of the file";
    }
  }

  const Table glyf = Find(b, font_start, "glyf");
  if (!glyf.found) {
    if (Find(b, font_start, "CFF ").found || Find(b, font_start, "CFF2").found) {
      return "has PostScript (CFF) outlines, which this app does not read: use a font with "
             "TrueType outlines (most .ttf files)";
    }
    return "has no glyph outlines";
  }
  const Table loca = Find(b, font_start, "loca");
  const Table head = Find(b, font_start, "head");
  const Table hhea = Find(b, font_start, "hhea");
  const Table hmtx = Find(b, font_start, "hmtx");
  const Table maxp = Find(b, font_start, "maxp");
  const Table cmap = Find(b, font_start, "cmap");
  for (const auto& [table, name] : {std::pair{&loca, "loca"},
                                    {&head, "head"},
                                    {&hhea, "hhea"},
                                    {&hmtx, "hmtx"},
                                    {&maxp, "maxp"},
                                    {&cmap, "cmap"}}) {
    if (!table->found) return std::string("is damaged: it has no \"") + name + "\" table";
  }
  if (head.length < 54 || hhea.length < 36 || maxp.length < 6) {
    return "is damaged: a table of its metrics is cut short";
  }
  const std::uint32_t units_per_em = b.U16(head.offset + 18);
  if (units_per_em < 16 || units_per_em > 16384) {
    return "is damaged: its em square of " + std::to_string(units_per_em) +
           " units is outside 16 to 16384";
  }
  const std::uint32_t loca_format = b.U16(head.offset + 50);
  if (loca_format > 1) return "is damaged: its glyph index has an unknown form";
  const std::uint32_t glyphs = b.U16(maxp.offset + 4);
  if (glyphs == 0) return "has no glyphs";
  const std::uint32_t long_metrics = b.U16(hhea.offset + 34);
  if (long_metrics == 0 || long_metrics > glyphs ||
      4 * std::uint64_t{long_metrics} + 2 * std::uint64_t{glyphs - long_metrics} > hmtx.length) {
    return "is damaged: its advance widths do not cover its glyphs";
  }
  const std::uint64_t entry_size = loca_format == 0 ? 2 : 4;
  if ((std::uint64_t{glyphs} + 1) * entry_size > loca.length) {
    return "is damaged: its glyph index is shorter than its glyphs";
  }
  if (std::optional<std::string> problem = CheckCharacterMap(b, cmap)) return problem;

  if (const Table kern = Find(b, font_start, "kern"); kern.found) {
    // What the kerning lookup reads of the first subtable.
    const bool short_kern =
        kern.length < 4 ||
        (b.U16(kern.offset + 2) >= 1 &&
         (kern.length < 10 ||
          (b.U16(kern.offset + 8) == 1 &&
           (kern.length < 12 || 18 + 6 * std::uint64_t{b.U16(kern.offset + 10)} > kern.length))));
    if (short_kern) return "is damaged: its kerning table is cut short";
  }

  // Every outline, read as the rasteriser will read it.
  auto glyph_range = [&](std::uint32_t g) {
    const std::uint64_t at = loca.offset + g * entry_size;
    return loca_format == 0
               ? std::pair<std::uint64_t, std::uint64_t>{2 * std::uint64_t{b.U16(at)},
                                                         2 * std::uint64_t{b.U16(at + 2)}}
               : std::pair<std::uint64_t, std::uint64_t>{b.U32(at), b.U32(at + 4)};
  };
  std::vector<std::uint64_t> points(glyphs, 0);
  std::vector<std::vector<std::uint32_t>> components(glyphs);
  for (std::uint32_t g = 0; g < glyphs; ++g) {
    const auto [from, to] = glyph_range(g);
    if (from > to || to > glyf.length) {
      return "is damaged: glyph " + std::to_string(g) + " lies outside its outline table";
    }
    if (from == to) continue;
    const std::uint64_t start = glyf.offset + from;
    const std::uint64_t length = to - from;
    const std::string damaged = "is damaged: the outline of glyph " + std::to_string(g);
    if (length < 10) return damaged + " is cut short";
    const std::int32_t contours = b.S16(start);
    if (contours > 0) {
      std::uint64_t count = 0;
      bool lone_end = false;
      if (!CheckSimpleGlyph(b, start, length, static_cast<std::uint32_t>(contours), count,
                            lone_end)) {
        return damaged + (lone_end ? " ends on a lone point off its curve" : " runs past its end");
      }
      points[g] = count + 2 * static_cast<std::uint64_t>(contours);
    } else if (contours < 0) {
      std::uint64_t at = 10;
      for (bool more = true; more;) {
        if (at + 4 > length) return damaged + " runs past its end";
        const std::uint32_t flags = b.U16(start + at);
        const std::uint32_t part = b.U16(start + at + 2);
        // Components placed by matching points are not read by the rasteriser.
        if (!(flags & 2)) return damaged + " places a part by its points, which is not read";
        at += 4 + ((flags & 1) ? 4 : 2);
        at += (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
        if (at > length) return damaged + " runs past its end";
        if (part < glyphs) components[g].push_back(part);
        more = (flags & 32) != 0;
      }
    }
  }

  // Composite glyphs are drawn by recursion: no cycle, and a bounded number of points.
  enum class State : std::uint8_t { kNew, kOpen, kDone };
  std::vector<State> state(glyphs, State::kNew);
  std::vector<std::uint64_t> total(glyphs, 0);
  for (std::uint32_t root = 0; root < glyphs; ++root) {
    if (state[root] != State::kNew) continue;
    // Depth first without recursion: a hostile chain of composites is as deep as it likes.
    std::vector<std::pair<std::uint32_t, std::size_t>> stack{{root, 0}};
    state[root] = State::kOpen;
    while (!stack.empty()) {
      auto& [g, next] = stack.back();
      if (next < components[g].size()) {
        const std::uint32_t part = components[g][next++];
        if (state[part] == State::kOpen) {
          return "is damaged: glyph " + std::to_string(part) + " is made of itself";
        }
        if (state[part] == State::kNew) {
          state[part] = State::kOpen;
          stack.emplace_back(part, 0);
        }
        continue;
      }
      std::uint64_t sum = points[g];
      for (std::uint32_t part : components[g]) sum += total[part];
      if (sum > kMaxGlyphPoints) {
        return "is damaged: glyph " + std::to_string(g) + " has more than " +
               std::to_string(kMaxGlyphPoints) + " points";
      }
      total[g] = sum;
      state[g] = State::kDone;
      stack.pop_back();
    }
  }
  return std::nullopt;
}

}  // namespace hv
