#include "support/elf_exports.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace korva::test {
namespace {

template <typename T>
T At(const std::vector<char>& bytes, std::size_t offset) {
  if (offset + sizeof(T) > bytes.size()) throw std::runtime_error("ELF truncado");
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

}  // namespace

std::set<std::string> ExportedFunctions(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("não foi possível abrir " + path);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto header = At<Elf64_Ehdr>(bytes, 0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    throw std::runtime_error(path + " não é um ELF de 64 bits");

  std::set<std::string> names;
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    const auto section = At<Elf64_Shdr>(bytes, header.e_shoff + i * header.e_shentsize);
    if (section.sh_type != SHT_DYNSYM) continue;
    const auto strings = At<Elf64_Shdr>(bytes, header.e_shoff + section.sh_link * header.e_shentsize);
    for (std::size_t s = 0; s < section.sh_size / sizeof(Elf64_Sym); ++s) {
      const auto symbol = At<Elf64_Sym>(bytes, section.sh_offset + s * sizeof(Elf64_Sym));
      const bool defined = symbol.st_shndx != SHN_UNDEF;
      const bool global = ELF64_ST_BIND(symbol.st_info) != STB_LOCAL;
      const bool visible = ELF64_ST_VISIBILITY(symbol.st_other) == STV_DEFAULT;
      if (!defined || !global || !visible || ELF64_ST_TYPE(symbol.st_info) != STT_FUNC) continue;
      const std::size_t at = strings.sh_offset + symbol.st_name;
      if (at >= bytes.size()) throw std::runtime_error("ELF truncado");
      names.insert(std::string(bytes.data() + at, strnlen(bytes.data() + at, bytes.size() - at)));
    }
  }
  return names;
}

}  // namespace korva::test
