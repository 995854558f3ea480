#include "browser/browser_place.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "record/whole_file.h"

namespace browser {

namespace {

// The place file holds four short lines; anything beyond this is not read.
constexpr size_t kMostBytesRead = 64 * 1024;

// By PlaceField, in its order.
constexpr std::array<float BrowserPlace::*, 4> kFieldMembers{
    &BrowserPlace::top, &BrowserPlace::left, &BrowserPlace::height, &BrowserPlace::width};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithIgnoringCase(std::string_view line, std::string_view key) {
  if (line.size() < key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    const auto a = static_cast<unsigned char>(line[i]);
    const auto b = static_cast<unsigned char>(key[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

// Returns the next line and moves past its end (CR LF, CR or LF).
std::string_view NextLine(std::string_view& text) {
  size_t end = 0;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
  const std::string_view line = text.substr(0, end);
  if (end < text.size()) {
    const bool cr = text[end] == '\r';
    ++end;
    if (cr && end < text.size() && text[end] == '\n') ++end;
  }
  text.remove_prefix(end);
  return line;
}

}  // namespace

float& PlaceFieldOf(BrowserPlace& place, PlaceField field) {
  return place.*kFieldMembers[static_cast<size_t>(field)];
}

float PlaceFieldOf(const BrowserPlace& place, PlaceField field) {
  return place.*kFieldMembers[static_cast<size_t>(field)];
}

std::string FormatPlaceNumber(float value) {
  if (value == 0) value = 0;  // no "-0"
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(value));
  std::string text = digits;
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return value < 0 ? text : " " + text;
}

std::string FormatBrowserPlace(const BrowserPlace& place) {
  std::string text;
  for (const PlaceKey& key : kPlaceKeys) {
    text += key.key;
    text += FormatPlaceNumber(PlaceFieldOf(place, key.field) / kPlaceFactor);
    text += "\r\n";
  }
  return text;
}

std::optional<float> ReadPlaceTwips(std::string_view value) {
  size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < value.size() && IsBlank(value[i])) ++i;
  };
  const auto takeDigits = [&](std::string& into) {
    const size_t start = i;
    while (i < value.size() && IsDigit(value[i])) into += value[i++];
    return i - start;
  };

  skipBlanks();
  std::string number;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
    if (value[i] == '-') number += '-';
    ++i;
  }
  size_t mantissaDigits = takeDigits(number);
  if (i < value.size() && value[i] == '.') {
    if (mantissaDigits == 0) number += '0';  // from_chars wants a digit first
    number += value[i++];
    mantissaDigits += takeDigits(number);
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < value.size() && std::strchr("EeDd", value[i]) != nullptr) {
    number += 'e';
    ++i;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) number += value[i++];
    if (takeDigits(number) == 0) return std::nullopt;
  }
  skipBlanks();
  if (i != value.size()) return std::nullopt;

  double parsed = 0;
  const char* last = number.data() + number.size();
  const auto [end, error] = std::from_chars(number.data(), last, parsed);
  if (error != std::errc() || end != last) return std::nullopt;
  const double twips = parsed * kPlaceFactor;
  if (!std::isfinite(twips) || std::fabs(twips) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(twips);
}

bool WindowAcceptsPlace(PlaceField field, float twips) {
  // Qt keeps a window within 16,777,215 pixels every way.
  constexpr float kReach = 16777215.0f * kPlaceFactor;
  if (!std::isfinite(twips) || std::fabs(twips) > kReach) return false;
  const bool isSize = field == PlaceField::Height || field == PlaceField::Width;
  return !isSize || twips >= 0;
}

void ApplyBrowserPlace(std::string_view text, const PlaceSetter& set) {
  while (!text.empty()) {
    const std::string_view line = NextLine(text);
    for (const PlaceKey& key : kPlaceKeys) {
      if (!StartsWithIgnoringCase(line, key.key)) continue;
      const std::optional<float> twips = ReadPlaceTwips(line.substr(key.key.size()));
      if (!twips || !set(key.field, *twips)) return;
      break;
    }
  }
}

std::string BrowserPlacePath(const std::string& settingsFolder) {
  return settingsFolder + "/ZOLV.ini";
}

void LoadBrowserPlaceFile(const std::string& path, const PlaceSetter& set) {
  const std::optional<std::string> text = record::ReadUpTo(path, kMostBytesRead);
  if (text) ApplyBrowserPlace(*text, set);
}

PlaceSaveResult SaveBrowserPlaceFile(const std::string& path, const BrowserPlace& place) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return {false, error.message()};
  }
  const record::WriteResult written = record::ReplaceFile(path, FormatBrowserPlace(place));
  return {written.ok, written.reason};
}

}  // namespace browser
