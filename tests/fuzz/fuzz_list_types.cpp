// "ListType.Ini" as arbitrary bytes: read as an INI file and as list types, every type
// written and read back the same, and the types applied to the same bytes as a document.
#include <stdlib.h>

#include <cstdint>
#include <string>

#include "base/ini_file.h"
#include "engine/lum_document.h"
#include "fuzz_in_memory.h"
#include "reading/list_types.h"
#include "reading/title_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static lumora::fuzz::TMemoryFile file;
  static const std::string path = file.Path("ListType.Ini");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  file.Set(data, size);

  static lumora::TListTables tables;
  lumora::TIniFile ini(path);
  lumora::ReadListTypes(ini, tables);
  for (const lumora::TListTable& table : tables) {
    for (int i = 0; i < table.Count; ++i) {
      const std::string written = lumora::FormatListType(table.Types[i]);
      lumora::TListType back;
      if (!lumora::ParseListType("2.3", written, back) || lumora::FormatListType(back) != written) abort();
    }
  }
  // The whole input as one value of each version, too.
  for (const char* version : {"1.0", "2.0", "2.3"}) {
    lumora::TListType type;
    if (lumora::ParseListType(version, bytes, type) && type.UseList) lumora::AddListType(tables[size % 3], type);
  }

  lumora::TLumDocument& document = lumora::fuzz::FreshDocument();
  document.ReplaceText(bytes, "fuzz.txt", int(size % 4));
  lumora::BuildTitleList(document, tables, size % 2 == 1);
  lumora::WriteListTypes(ini, tables);
  return 0;
}
