#include "print/print_settings.h"

#include "base/ini_file.h"

namespace lumora {
namespace {

constexpr char kSection[] = "Option";

// A stored index or switch outside its range leaves the control as it is.
int ReadChoice(const TIniFile& ini, const char* key, int current, int high) {
  const long value = ini.ReadInteger(kSection, key, current);
  return value >= 0 && value <= high ? int(value) : current;
}

// Check boxes take any number but 0 as checked.
int ReadSwitch(const TIniFile& ini, const char* key, int current) {
  return ini.ReadInteger(kSection, key, current) != 0 ? 1 : 0;
}

}  // namespace

TPrintSettings ReadPrintSettings(const std::string& fileName, const TPrintSettings& current) {
  const TIniFile ini(fileName);
  TPrintSettings s;
  s.Head = ReadSwitch(ini, "Head", current.Head);
  s.Tail = ReadSwitch(ini, "Tail", current.Tail);
  s.TailType = ReadSwitch(ini, "TailType", current.TailType);
  s.FontSize = ReadChoice(ini, "FontSize", current.FontSize, 3);
  s.Left = ini.ReadString(kSection, "Left", current.Left);
  s.Top = ini.ReadString(kSection, "Top", current.Top);
  s.Split = ReadChoice(ini, "Split", current.Split, 3);
  s.SplitLine = ReadSwitch(ini, "SplitLine", current.SplitLine);
  // Only the colour bits of a TColor; system colour numbers have none of their own.
  s.FontColor = ini.ReadInteger(kSection, "FontColor", current.FontColor) & 0xFFFFFF;
  return s;
}

bool WritePrintSettings(const std::string& fileName, const TPrintSettings& settings) {
  TIniFile ini(fileName);
  ini.WriteInteger(kSection, "Head", settings.Head);
  ini.WriteInteger(kSection, "Tail", settings.Tail);
  ini.WriteInteger(kSection, "TailType", settings.TailType);
  ini.WriteInteger(kSection, "FontSize", settings.FontSize);
  ini.WriteString(kSection, "Left", settings.Left);
  ini.WriteString(kSection, "Top", settings.Top);
  ini.WriteInteger(kSection, "Split", settings.Split);
  ini.WriteInteger(kSection, "SplitLine", settings.SplitLine);
  ini.WriteInteger(kSection, "FontColor", settings.FontColor);
  return ini.UpdateFile();
}

}  // namespace lumora
