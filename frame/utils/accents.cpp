/*
 * Replaces characters through one of two fixed tables, working on whole UTF-8 characters because
 * an accented letter takes more than one byte. Both public functions share one lookup loop and
 * differ only in the table they pass. A character without an entry is copied unchanged.
 */
#include "frame/utils/accents.h"

#include <map>

#include "platform/base/text.h"

namespace korva {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Adds every character of `characters` (UTF-8) with `replacement`.
void Map(Table& table, std::string_view characters, const char* replacement) {
  // emplace keeps an existing entry, so a character listed in two groups would take the
  // replacement of the earlier one.
  for (std::string& ch : Characters(characters)) table.emplace(std::move(ch), replacement);
}

const Table& TransliterationTable() {
  // Built by the first call and kept until the program ends; the language makes concurrent first
  // calls wait for the finished table.
  static const Table table = [] {
    Table t;
    Map(t, "\"'£¤©¬±¶¼½¾¿Þ÷þ”†‡", " ");
    Map(t, "¡ÌÍÎÏ", "I");
    Map(t, "¢ç", "c");
    Map(t, "¥ýÿ", "y");
    Map(t, "¦ªàáâãäåæ", "a");
    Map(t, "§°ºòóôõöø", "o");
    Map(t, "²", "2");
    Map(t, "³", "3");
    Map(t, "µùúû", "u");
    Map(t, "ÀÁÂÃÄÅÆ", "A");
    Map(t, "Ç", "C");
    Map(t, "ÈÉÊË", "E");
    Map(t, "Ð", "D");
    Map(t, "Ñ", "N");
    Map(t, "ÒÓÔÕÖØ", "O");
    Map(t, "ÙÚÛ", "U");
    Map(t, "ÝŸ", "Y");
    Map(t, "ß", "b");
    Map(t, "èéêë", "e");
    Map(t, "ìíîï", "i");
    Map(t, "ñ", "n");
    Map(t, "Œ", "R");
    Map(t, "œŠ", "S");
    Map(t, "Ž", "Z");
    Map(t, "ž", "z");
    Map(t, "ƒ", "f");
    return t;
  }();
  return table;
}

const Table& AccentTable() {
  static const Table table = [] {
    Table t;
    Map(t, "ÀÁÂÃÄ", "A");
    Map(t, "Ç", "C");
    Map(t, "ÈÉÊË", "E");
    Map(t, "ÌÍÎÏ", "I");
    Map(t, "Ñ", "N");
    Map(t, "ÒÓÔÕÖ", "O");
    Map(t, "ÙÚÛÜ", "U");
    Map(t, "àáâãä", "a");
    Map(t, "ç", "c");
    Map(t, "èéêë", "e");
    Map(t, "ìíîï", "i");
    Map(t, "ñ", "n");
    Map(t, "òóôõö", "o");
    Map(t, "ùúûü", "u");
    return t;
  }();
  return table;
}

std::string Translate(std::string_view text, const Table& table) {
  std::string out;
  // Replacements are one byte long, so a replaced character never needs more room than before:
  // "ção" goes from five bytes to the three of "cao".
  out.reserve(text.size());
  for (const std::string& ch : Characters(text)) {
    const auto found = table.find(ch);
    out += found == table.end() ? ch : found->second;
  }
  return out;
}

}  // namespace

std::string RetiraAcentos(std::string_view text) { return Translate(text, TransliterationTable()); }

std::string TrocaAcentos(std::string_view text) { return Translate(text, AccentTable()); }

}  // namespace korva
