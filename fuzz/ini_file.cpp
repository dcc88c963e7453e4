// INI text as the preference files and the component localizer's file hold it: read, read back
// every key, written out and read again; and values written into it, which must stay one key of
// one section whatever they hold.
//
// Input: the INI text; after a NUL byte, optional "section", "key" and "value" (NUL-separated)
// to write into it.
#include <set>
#include <utility>

#include "fuzz/support/fuzz_support.h"
#include "platform/base/text.h"
#include "platform/os/ini_file.h"

using namespace korva;

namespace {

using Keys = std::set<std::pair<std::string, std::string>>;

// Every section and key, as the reader sees them (case kept: the reader compares without it).
Keys AllKeys(const os::IniFile& ini) {
  Keys keys;
  for (const std::string& section : ini.ReadSections()) {
    keys.insert({section, ""});
    for (const std::string& key : ini.ReadSection(section)) keys.insert({section, key});
  }
  return keys;
}

void ReadEverything(const os::IniFile& ini) {
  for (const std::string& section : ini.ReadSections()) {
    for (const auto& [key, value] : ini.ReadSectionValues(section)) {
      ini.ReadString(section, key);
      ini.ReadInteger(section, key, -1);
      ini.ReadBool(section, key);
      ini.ValueExists(section, key);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = fuzz::Parts(fuzz::Text(data, size), '\0');
  os::IniFile ini;
  ini.SetText(parts.empty() ? "" : parts[0]);
  ReadEverything(ini);

  // What is written out reads back as the same INI.
  const std::string text = ini.Text();
  os::IniFile again;
  again.SetText(text);
  if (again.Text() != text) fuzz::Finding("the INI text written out reads back differently");

  if (parts.size() >= 4) {
    const std::string& section = parts[1];
    const std::string& key = parts[2];
    const Keys before = AllKeys(ini);
    if (fuzz::Read([&] { ini.WriteString(section, key, parts[3]); })) {
      // One value written adds at most its own section and key, and the text still reads the same.
      Keys expected = before;
      Keys after = AllKeys(ini);
      for (const auto& entry : after)
        if (!expected.count(entry) && !(SameText(entry.first, section) && (entry.second.empty() || SameText(entry.second, key))))
          fuzz::Finding("writing [" + section + "] " + key + " added [" + entry.first + "] " + entry.second);
      os::IniFile reread;
      reread.SetText(ini.Text());
      if (AllKeys(reread) != after) fuzz::Finding("a written value changes the sections or keys read back");
      if (!reread.ValueExists(section, key)) fuzz::Finding("a written key is not found in the file written");
    }
  }
  return 0;
}
