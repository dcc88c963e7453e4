// A clerk at the desktop by real input through the X server: a correction letter typed key by key
// with every printable ASCII character and the Portuguese letters is registered and stored as
// typed; on the manual note's header, a customer whose company keeps no rural property hides that
// row and leaves every other control where it was.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "desktop_fixture.h"
#include "desktop_input.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

using namespace std::chrono_literals;

class ClerkTypingTest : public DesktopTest {};

// Gives the virtual keyboard a key for each Portuguese letter (lower case, and upper case with
// Shift), as a Brazilian keyboard has them: xdotool types a letter its keymap lacks by remapping a
// spare key for each one, faster than the programs on the display read the new map.
void AddPortugueseKeys(const TempDir& dir) {
  const char* display = std::getenv("DISPLAY");
  ASSERT_NE(display, nullptr);
  const std::string keymap = dir.File("teclado.xkb");
  const ProcessResult dumped = RunProcess({"/usr/bin/xkbcomp", display, keymap});
  ASSERT_EQ(dumped.exitCode, 0) << dumped.output;
  std::ifstream in(keymap);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t symbols = text.find("xkb_symbols");
  ASSERT_NE(symbols, std::string::npos);
  const size_t end = text.find("\n};", symbols);
  ASSERT_NE(end, std::string::npos);
  const std::pair<const char*, const char*> keys[] = {
      {"AB11", "ccedilla, Ccedilla"}, {"JPCM", "atilde, Atilde"},       {"I120", "otilde, Otilde"},
      {"AE13", "aacute, Aacute"},     {"I149", "eacute, Eacute"},       {"I154", "iacute, Iacute"},
      {"I168", "oacute, Oacute"},     {"I178", "uacute, Uacute"},       {"I183", "acircumflex, Acircumflex"},
      {"I184", "ecircumflex, Ecircumflex"}, {"I217", "ocircumflex, Ocircumflex"}};
  std::string added;
  for (const auto& [key, letters] : keys) added += std::string("\n    key <") + key + "> { [ " + letters + " ] };";
  text.insert(end, added);
  std::ofstream(keymap) << text;
  const ProcessResult loaded = RunProcess({"/usr/bin/xkbcomp", keymap, display});
  ASSERT_EQ(loaded.exitCode, 0) << loaded.output;
}

// Every printable ASCII character, then the letters of Portuguese words.
std::string EveryCharacter() {
  std::string text;
  for (char c = 0x20; c <= 0x7E; ++c) text += c;
  return text + "çãõáéíóúâêô ÇÃÉ";
}

TEST_F(ClerkTypingTest, ACorrectionLetterTypedKeyByKeyIsStoredWhole) {
  AddPortugueseKeys(dir_);
  StartDocumentService();
  const std::string folder = ScreensFolder("clerk_letter");
  const ProcessResult invoiced = RunProcess(
      ShowCommand("faturel", "executa_faturamento", folder,
                  {"--modal", "--script", SourceDir() + "/scripts/roteiros/faturamento.txt"}),
      "", dir_.Path().string());
  ASSERT_EQ(invoiced.exitCode, 0) << invoiced.output;

  ChildProcess host(ShowCommand("notarel", "Ex_F_NotasFiscais", folder, {"--modal"}));
  auto notas = WaitRecord(folder, "TF_NotasFiscais", host);
  ASSERT_TRUE(notas.has_value()) << host.Output();
  for (const char* box : {"CkbEmEmissao", "CkbEmitidas"}) {
    const RecordedControl* control = notas->Find(box);
    ASSERT_NE(control, nullptr) << box;
    if (control->model.find("[off]") != std::string::npos) ClickControl(*control);
  }
  ClickControl(*notas->Find("B_Localiza"));
  auto listed = WaitRecord(folder, "TF_NotasFiscais", host,
                           [](const ScreenRecord& record) { return !record.rows.empty(); });
  ASSERT_TRUE(listed.has_value()) << host.Output();
  const RecordedRow& first = listed->rows.front();
  ClickAt(first.screenX + first.width / 2, first.screenY + first.height / 2);
  ClickControl(*listed->Find("btnCartaCorrecao"));
  auto cartas = WaitRecord(folder, "TF_CartaCorrecaoEletronica", host);
  ASSERT_TRUE(cartas.has_value()) << host.Output();
  ClickControl(*cartas->Find("B_Novo"));
  auto detalhe = WaitRecord(folder, "TF_CartaCorrecaoEletronicaDetalhe", host);
  ASSERT_TRUE(detalhe.has_value()) << host.Output();
  ClickControl(*detalhe->Find("cxMemoTextoCorrecao"));
  Type(EveryCharacter());
  // The record writes a backslash as two.
  std::string recorded;
  for (char c : EveryCharacter()) recorded += c == '\\' ? std::string("\\\\") : std::string(1, c);
  ASSERT_TRUE(WaitRecord(folder, "TF_CartaCorrecaoEletronicaDetalhe", host, [&](const ScreenRecord& record) {
    const RecordedControl* memo = record.Find("cxMemoTextoCorrecao");
    return memo != nullptr && memo->model == recorded;
  })) << ReadScreenRecord(folder, "TF_CartaCorrecaoEletronicaDetalhe")->Find("cxMemoTextoCorrecao")->model;
  ClickControl(*detalhe->Find("B_Grava"));
  Answer(folder, "Carta de Correção enviada com sucesso! ", "OK", host);
  auto registrada = WaitRecord(folder, "TF_CartaCorrecaoEletronica", host,
                               [](const ScreenRecord& record) { return !record.rows.empty(); });
  ASSERT_TRUE(registrada.has_value()) << host.Output();
  // The letter's detail closes after its message; until it is gone it covers the list.
  ASSERT_TRUE(WaitGone("^Carta de Correcao Eletrônica Detalhe$", host)) << host.Output();
  ClickControl(*registrada->Find("B_Sair"));
  ASSERT_TRUE(WaitGone("^Carta de Correção Eletrônica", host)) << host.Output();
  auto volta = WaitRecord(folder, "TF_NotasFiscais", host);
  ASSERT_TRUE(volta.has_value()) << host.Output();
  ClickControl(*volta->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();

  EXPECT_EQ(Sql("SELECT texto_correcao FROM korva_nfe.nota_fiscal_cce"), EveryCharacter() + "\n");
}

// Where each control shown stands in the window.
std::map<std::string, std::pair<int, int>> Places(const ScreenRecord& record) {
  std::map<std::string, std::pair<int, int>> places;
  for (const RecordedControl& control : record.controls) places[control.name] = {control.left, control.top};
  return places;
}

TEST_F(ClerkTypingTest, HidingTheRuralPropertyRowMovesNoOtherControlOfTheManualNote) {
  const std::string folder = ScreensFolder("clerk_rural_property");
  ChildProcess host(ShowCommand("faturel", "ex_nota_avulsa", folder, {"--modal"}));
  auto lista = WaitRecord(folder, "TF_Nota_Avulsa", host);
  ASSERT_TRUE(lista.has_value()) << host.Output();
  ClickControl(*lista->Find("B_Novo"));
  auto antes = WaitRecord(folder, "TF_Nota_Avulsa_Detalhe", host,
                          [](const ScreenRecord& record) { return record.Find("DBEdit13") != nullptr; });
  ASSERT_TRUE(antes.has_value()) << host.Output();
  ClickControl(*antes->Find("DBEdit1"));
  Type("11");
  PressKeys({"Tab"});
  auto depois = WaitRecord(folder, "TF_Nota_Avulsa_Detalhe", host, [](const ScreenRecord& record) {
    return record.Find("DBEdit13") == nullptr && record.Find("DBEditRazaoSocial")->model == "Mercado Bom Preço Ltda";
  });
  ASSERT_TRUE(depois.has_value()) << ReadScreenRecord(folder, "TF_Nota_Avulsa_Detalhe")->Find("DBEditRazaoSocial")->model;
  EXPECT_EQ(depois->Find("LabelPropriedade"), nullptr);
  const auto before = Places(*antes);
  for (const auto& [name, place] : Places(*depois)) {
    auto was = before.find(name);
    if (was == before.end()) continue;
    EXPECT_EQ(place, was->second) << name << " moved";
  }
  // The clerk leaves without keeping the note, once its window is gone.
  ClickControl(*depois->Find("B_Sair"));
  Answer(folder, "Dados alterados. Deseja gravar o registro?", "&Não", host);
  ASSERT_TRUE(WaitGone("^Detalhes da Nota Fiscal de Saída Manual$", host));
  auto volta = WaitRecord(folder, "TF_Nota_Avulsa", host);
  ASSERT_TRUE(volta.has_value()) << host.Output();
  ClickControl(*volta->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();
}

}  // namespace
}  // namespace korva::test
