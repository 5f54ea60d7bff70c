#include "authoring/script/visit_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace hv {
namespace {

struct Token {
  std::string value;
  char quote = 0;  // 0 for a bare token
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits a line into tokens; an error message when a quote is left open or badly escaped.
std::optional<std::string> Tokenize(std::string_view line, std::vector<Token>& tokens) {
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return std::nullopt;
    Token token;
    char c = line[i];
    if (c != '"' && c != '\'') {
      std::size_t end = i;
      while (end < line.size() && !IsBlank(line[end])) ++end;
      token.value = line.substr(i, end - i);
      tokens.push_back(std::move(token));
      i = end;
      continue;
    }
    token.quote = c;
    std::size_t start = i++;
    bool closed = false;
    while (i < line.size()) {
      char d = line[i++];
      if (d == c) {
        closed = true;
        break;
      }
      if (d != '\\') {
        token.value += d;
        continue;
      }
      if (i == line.size()) break;
      char e = line[i++];
      switch (e) {
        case '\\':
        case '"':
        case '\'':
          token.value += e;
          break;
        case 'n':
          token.value += '\n';
          break;
        case 't':
          token.value += '\t';
          break;
        case 'r':
          token.value += '\r';
          break;
        default:
          return "unknown escape \\" + std::string(1, e) + " in " + std::string(1, c) + "..." +
                 std::string(1, c) + " (use \\\\ \\\" \\' \\n \\r or \\t)";
      }
    }
    if (!closed) return "unterminated quote starting at " + std::string(line.substr(start));
    if (i < line.size() && !IsBlank(line[i])) {
      return "expected a space after the closing quote of " +
             std::string(line.substr(start, i - start));
    }
    tokens.push_back(std::move(token));
  }
}

std::optional<int> ParseFrameCount(const std::string& s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (value < 0 || value > VisitScript::kMaxFrames) return std::nullopt;
  return value;
}

// A plain decimal number, as from_chars reads it: no sign "+", no spaces, no hexadecimal.
std::optional<double> ParseDecimal(const std::string& s) {
#if defined(__EMSCRIPTEN__)
  // The browser toolchain's library has no floating-point from_chars.
  if (s.empty() || s.find_first_not_of("0123456789.-eE") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return std::nullopt;
  return value;
#else
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
#endif
}

std::optional<double> ParseSeconds(const std::string& s) {
  const std::optional<double> read = ParseDecimal(s);
  if (!read) return std::nullopt;
  const double value = *read;
  if (!std::isfinite(value) || value < 0 || value > VisitScript::kMaxWaitSeconds) {
    return std::nullopt;
  }
  return value == 0 ? 0.0 : value;  // no negative zero
}

// A screen position or an angle: any finite decimal within a sane range.
std::optional<double> ParseCoordinate(const std::string& s) {
  const std::optional<double> value = ParseDecimal(s);
  if (!value || !std::isfinite(*value) || std::fabs(*value) > 100000) return std::nullopt;
  return *value == 0 ? 0.0 : *value;
}

std::optional<std::string> MakeTarget(const Token& token, VisitScript::Target& target) {
  if (token.quote == '"') {
    target.kind = VisitScript::Target::Kind::kText;
    if (token.value.empty()) return std::string("empty text \"\": a target needs some text");
  } else {
    target.kind = VisitScript::Target::Kind::kPath;
    if (token.value.empty()) return std::string("empty path ''");
  }
  target.value = token.value;
  return std::nullopt;
}

std::string ArgumentCountError(const std::string& name, std::size_t expected, std::size_t got,
                               const char* usage) {
  std::string message = name + ": ";
  message += got < expected ? "missing argument" : "too many arguments";
  message += " (usage: ";
  message += usage;
  message += ")";
  return message;
}

// The command of one line, or the error message.
std::optional<std::string> ParseCommand(const std::vector<Token>& tokens,
                                        VisitScript::Command& command) {
  using Kind = VisitScript::Command::Kind;
  struct Spec {
    const char* name;
    Kind kind;
    std::size_t arguments;
    std::size_t max_arguments;
    const char* usage;
  };
  constexpr std::size_t kAny = static_cast<std::size_t>(-1);
  static constexpr Spec kSpecs[] = {
      {"frames", Kind::kFrames, 1, 1, "frames N"},
      {"wait", Kind::kWait, 1, 1, "wait SECONDS"},
      {"tap", Kind::kTap, 1, 1, "tap TARGET or tap X Y"},
      {"tap", Kind::kTapAt, 2, 2, "tap TARGET or tap X Y"},
      {"drag", Kind::kDrag, 2, kAny, "drag TARGET TARGET [TARGET...]"},
      {"swipe", Kind::kSwipe, 4, 4, "swipe X1 Y1 X2 Y2"},
      {"turn", Kind::kTurn, 3, 3, "turn YAW PITCH ROLL"},
      {"orient", Kind::kOrient, 1, 1, "orient 0|90|180|270"},
      {"key", Kind::kKey, 1, 1, "key tab|shift+tab|enter|space|escape|left|right|up|down"},
      {"show", Kind::kShow, 0, 0, "show"},
      {"a11y", Kind::kA11y, 0, 0, "a11y"},
      {"state", Kind::kState, 0, 0, "state"},
      {"screenshot", Kind::kScreenshot, 1, 1, "screenshot FILE.png"},
      {"quit", Kind::kQuit, 0, 0, "quit"},
  };
  const Token& name = tokens.front();
  const Spec* spec = nullptr;
  if (!name.quote) {
    // A name may take more than one form, told apart by the number of arguments.
    for (const Spec& s : kSpecs) {
      const std::size_t given = tokens.size() - 1;
      if (name.value == s.name && (!spec || (given >= s.arguments && given <= s.max_arguments))) {
        spec = &s;
      }
    }
  }
  if (!spec) {
    return "unknown command " + VisitScript::QuoteText(name.value) +
           " (commands: frames, wait, tap, drag, swipe, turn, orient, key, show, a11y, state, "
           "screenshot, quit)";
  }
  command.kind = spec->kind;
  std::size_t got = tokens.size() - 1;
  if (got < spec->arguments || got > spec->max_arguments)
    return ArgumentCountError(name.value, spec->arguments, got, spec->usage);

  switch (spec->kind) {
    case Kind::kFrames: {
      auto frames = tokens[1].quote ? std::nullopt : ParseFrameCount(tokens[1].value);
      if (!frames) {
        return "frames: bad frame count " + VisitScript::QuoteText(tokens[1].value) +
               " (a whole number from 0 to " + std::to_string(VisitScript::kMaxFrames) + ")";
      }
      command.frames = *frames;
      return std::nullopt;
    }
    case Kind::kWait: {
      auto seconds = tokens[1].quote ? std::nullopt : ParseSeconds(tokens[1].value);
      if (!seconds) {
        return "wait: bad number of seconds " + VisitScript::QuoteText(tokens[1].value) +
               " (a decimal number from 0 to 3600)";
      }
      command.seconds = *seconds;
      return std::nullopt;
    }
    case Kind::kTap:
      if (auto error = MakeTarget(tokens[1], command.target)) return "tap: " + *error;
      return std::nullopt;
    case Kind::kDrag:
      if (auto error = MakeTarget(tokens[1], command.target)) return "drag: " + *error;
      for (std::size_t i = 2; i < tokens.size(); ++i) {
        VisitScript::Target& to = command.through.emplace_back();
        if (auto error = MakeTarget(tokens[i], to)) return "drag: " + *error;
      }
      return std::nullopt;
    case Kind::kTapAt:
    case Kind::kSwipe:
    case Kind::kTurn: {
      const char* what = spec->kind == Kind::kTurn ? "angle in degrees" : "pixel position";
      for (std::size_t i = 1; i < tokens.size(); ++i) {
        auto value = tokens[i].quote ? std::nullopt : ParseCoordinate(tokens[i].value);
        if (!value) {
          return name.value + ": bad " + what + " " + VisitScript::QuoteText(tokens[i].value) +
                 " (a decimal number from -100000 to 100000)";
        }
        command.numbers[i - 1] = *value;
      }
      return std::nullopt;
    }
    case Kind::kOrient: {
      const std::string& angle = tokens[1].value;
      if (tokens[1].quote || (angle != "0" && angle != "90" && angle != "180" && angle != "270")) {
        return "orient: bad screen angle " + VisitScript::QuoteText(angle) +
               " (0, 90, 180 or 270 degrees)";
      }
      command.numbers[0] = std::stoi(angle);
      return std::nullopt;
    }
    case Kind::kKey: {
      const std::string& key = tokens[1].value;
      const auto& keys = VisitScript::kKeys;
      if (tokens[1].quote || std::find(keys.begin(), keys.end(), key) == keys.end()) {
        return "key: unknown key " + VisitScript::QuoteText(key) +
               " (tab, shift+tab, enter, space, escape, left, right, up or down)";
      }
      command.key = key;
      return std::nullopt;
    }
    case Kind::kScreenshot:
      command.file = tokens[1].value;
      if (command.file.empty()) return std::string("screenshot: empty file name");
      if (command.file.size() < 4 ||
          command.file.compare(command.file.size() - 4, 4, ".png") != 0) {
        return "screenshot: " + VisitScript::QuoteText(command.file) + " is not a .png file name";
      }
      return std::nullopt;
    case Kind::kShow:
    case Kind::kA11y:
    case Kind::kState:
    case Kind::kQuit:
      return std::nullopt;
  }
  return std::nullopt;
}

std::string Quote(std::string_view s, char quote) {
  std::string out(1, quote);
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c == quote) out += '\\';
        out += c;
    }
  }
  out += quote;
  return out;
}

}  // namespace

std::string VisitScript::Target::ToString() const {
  return kind == Kind::kText ? QuoteText(value) : QuotePath(value);
}

std::string VisitScript::Target::QuotingHint() const {
  if (kind != Kind::kText) return {};
  // "Scene:Root/Child": a scene name, a colon right against the path, and a slash after it;
  // prose puts a space after its colons.
  const std::size_t colon = value.find(':');
  if (colon == 0 || colon == std::string::npos || colon + 1 >= value.size() ||
      value[colon + 1] == ' ' || value.find('/', colon) == std::string::npos ||
      value.find('\n') != std::string::npos) {
    return {};
  }
  return " (an element path takes single quotes: " + QuotePath(value) + ")";
}

std::string VisitScript::Error::ToString() const {
  return "line " + std::to_string(line) + ": " + message;
}

VisitScript VisitScript::Parse(std::string_view text) {
  VisitScript script;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors' byte order mark
  int line_number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++line_number;

    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    std::vector<Token> tokens;
    Command command;
    command.line = line_number;
    command.text = line;
    std::optional<std::string> error = Tokenize(line, tokens);
    if (!error) error = ParseCommand(tokens, command);
    if (error) {
      script.errors_.push_back({line_number, std::move(*error)});
    } else {
      script.commands_.push_back(std::move(command));
    }
  }
  return script;
}

std::string VisitScript::QuotePath(std::string_view path) {
  bool bare = !path.empty() && path.front() != '"' && path.front() != '\'' && path.front() != '#';
  for (char c : path) {
    if (IsBlank(c) || c == '\n' || c == '\r') bare = false;
  }
  return bare ? std::string(path) : Quote(path, '\'');
}

std::string VisitScript::QuoteText(std::string_view text) { return Quote(text, '"'); }

}  // namespace hv
