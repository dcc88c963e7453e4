#include "platform/os/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace korva::os {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(IniFile, ReadsAsTheOriginalDoes) {
  IniFile ini;
  ini.SetText(
      "; localizer\r\n"
      "[Geral]\r\n"
      "  Caminho = C:\\Notas \r\n"
      "Titulo=\"  com aspas  \"\r\n"
      "Inteiro=42\r\n"
      "Hexa=$1F\r\n"
      "Hexa2=0x10\r\n"
      "Texto=abc\r\n"
      "Ligado=1\r\n"
      "Desligado=0\r\n"
      "Valor=a=b\r\n");
  EXPECT_EQ(ini.ReadString("geral", "CAMINHO"), "C:\\Notas");
  EXPECT_EQ(ini.ReadString("Geral", "Titulo"), "  com aspas  ");
  EXPECT_EQ(ini.ReadString("Geral", "Valor"), "a=b");
  EXPECT_EQ(ini.ReadString("Geral", "Falta", "padrão"), "padrão");
  EXPECT_EQ(ini.ReadString("Outra", "Caminho", "x"), "x");
  EXPECT_EQ(ini.ReadInteger("Geral", "Inteiro", 0), 42);
  EXPECT_EQ(ini.ReadInteger("Geral", "Hexa", 0), 31);
  EXPECT_EQ(ini.ReadInteger("Geral", "Hexa2", 0), 16);
  EXPECT_EQ(ini.ReadInteger("Geral", "Texto", 7), 7);
  EXPECT_TRUE(ini.ReadBool("Geral", "Ligado", false));
  EXPECT_FALSE(ini.ReadBool("Geral", "Desligado", true));
  EXPECT_TRUE(ini.ReadBool("Geral", "Texto", true));
  EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"Geral"});
  EXPECT_EQ(ini.ReadSection("Geral").size(), 9u);
}

TEST(IniFile, WritesThroughToTheFileKeepingComments) {
  korva::test::TempDir temp;
  const std::string path = temp.File("pref.ini");
  std::ofstream(path) << "; comentário\n[A]\nx=1\n\n[B]\ny=2\n";
  {
    IniFile ini(path);
    ini.WriteString("a", "X", "10");  // same key, other case: replaced in place
    ini.WriteString("A", "z", "linha1\r\nlinha2");
    ini.WriteBool("C", "Checked", true);
    ini.DeleteKey("B", "y");
  }
  EXPECT_EQ(ReadAll(path), "; comentário\r\n[A]\r\nx=10\r\nz=linha1  linha2\r\n\r\n[B]\r\n[C]\r\nChecked=1\r\n");
  IniFile again(path);
  EXPECT_TRUE(again.ReadBool("C", "Checked"));
  again.EraseSection("A");
  EXPECT_FALSE(IniFile(path).SectionExists("A"));
  // Names that would not read back as themselves from the file.
  for (const auto& [section, key] : std::vector<std::pair<std::string, std::string>>{
           {"S", "k=v"}, {"S]", "k"}, {"S", "[k"}, {"S", ";k"}, {"S", " k"}, {"S", "k\x02"}, {" S", "k"}, {"S", ""}})
    EXPECT_THROW(again.WriteString(section, key, "x]"), Exception) << "[" << section << "] " << key;
}

TEST(IniFile, Windows1252FilesAreReadAndWrittenBackInTheirEncoding) {
  korva::test::TempDir temp;
  const std::string path = temp.File("traducaodevexpress.ini");
  std::ofstream(path, std::ios::binary) << "[Botoes]\r\nSalvar=Gravar altera\xE7\xF5\x65s\r\n";
  IniFile ini(path);
  EXPECT_EQ(ini.ReadString("Botoes", "Salvar"), "Gravar alterações");
  ini.WriteString("Botoes", "Sair", "Saída");
  EXPECT_EQ(ReadAll(path), "[Botoes]\r\nSalvar=Gravar altera\xE7\xF5\x65s\r\nSair=Sa\xED\x64\x61\r\n");

  const std::string utf8 = temp.File("utf8.ini");
  std::ofstream(utf8, std::ios::binary) << "\xEF\xBB\xBF[S]\nk=ação\n";
  EXPECT_EQ(IniFile(utf8).ReadString("S", "k"), "ação");
}

// A file written past the process's file-size limit keeps the one before, leaves no partial file
// and is told as a full disk, the system's words to the technical log.
TEST(IniFile, AWritePastTheFileSizeLimitIsToldAsAFullDiskAndKeepsTheFileBefore) {
  test::TempDir dir;
  const std::string path = dir.File("korva.ini");
  WriteFileAtomically(path, "[Geral]\r\nCaminho=C:\\Notas\r\n");
  const test::FileSizeLimit limit(4096);
  testing::internal::CaptureStderr();
  try {
    WriteFileAtomically(path, std::string(8192, 'x'));
    ADD_FAILURE() << "written";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), DiskFullFileMessage(path));
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadAll(path), "[Geral]\r\nCaminho=C:\\Notas\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace korva::os
