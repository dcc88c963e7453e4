// Every form class the code of both libraries registers (the statements check finds every class of
// the code registered) that no clerk's way of the desktop tests opens (support/clerk_paths.h),
// opened on the demo company by its class and drawn by the renderer: its window reads as a clerk
// needs (support/screen_record_file.h: ClerkFaults). A form that cannot open without what its
// caller gives it is to be given a clerk's way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "form_class_desktop.h"
#include "support/clerk_paths.h"
#include "support/screen_record_file.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

namespace fs = std::filesystem;

// The library and the desktop stay open for the whole program, and end before it does.
class FormClassEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { FormClassDesktop::Shutdown(); }
};
[[maybe_unused]] ::testing::Environment* const kFormClasses = ::testing::AddGlobalTestEnvironment(new FormClassEnvironment);

// The forms that read their caller's rows as they are built or shown (the caller's data set, or
// the form it is built on, set before it opens), and so cannot open by their class alone, that no
// clerk's way opens yet: each is left unchecked, and said so, until it is given one.
const std::set<std::string>& AwaitingAClerksWay() {
  static const std::set<std::string> forms = {
      "TF_Faturamento_Detalhe_RomaneioPagamentoFrete", "TF_Faturamento_Nota_Saida_Item",
      "TF_Frete_CTRC_Nota", "TF_NotaAvulsaDetalheItemExportacaoRemessa", "TF_NotasFiscaisAvulsasItensDetalhe",
      "TF_NotasFiscaisDevolucaoItensDetalhe", "TF_NotasFiscaisFaturamentoItensDetalhe",
      "TF_NotasFiscaisTributacaoDetalhe", "TF_Nota_Avulsa_Detalhe_Documentos_Referenciados",
      "TF_Nota_Entrada_Detalhe_Custo_Novo", "TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo",
      "TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo", "TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo",
      "TF_Nota_Entrada_Detalhe_Tributacao_Novo", "TF_Nota_Entrada_DE_PARA_Produtos",
      "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", "TF_Nota_Fiscal_Cancela", "TF_PesquisaGlobal",
      "TF_PesquisaGlobal5Report",  "TF_Recebimento_Titulo_Cheque_Detalhe",
      "TF_Recebimento_Titulo_Conversao_Detalhe", "TF_Rel_Nota_Avulsa_Certificado_Inspecao",
      "TF_Solicita_Alteracao_Limite_Credito_Detalhe", 
       
      "TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", 
      "TF_Titulo_Receber_Novo_Observacao_Instrucao"};
  return forms;
}

class EveryFormClassTest : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override { FormClassDesktop::Instance().CloseAll(); }
};

TEST_P(EveryFormClassTest, OpensReadable) {
  const std::string& className = GetParam();
  if (AwaitingAClerksWay().count(className))
    GTEST_SKIP() << className << " opens only on its caller's rows: give it a clerk's way in support/clerk_paths.cpp";
  FormClassDesktop& desktop = FormClassDesktop::Instance();
  TForm* form = desktop.Open(className);
  ASSERT_NE(form, nullptr) << className << " cannot be opened by its class (" << desktop.Failure()
                           << "): give it a clerk's way in support/clerk_paths.cpp";
  const fs::path folder = fs::path(BinaryDir()) / "ui-screens" / "classes" / className;
  fs::remove_all(folder);
  ASSERT_TRUE(desktop.Record(*form, folder.string()));
  const auto record = ReadScreenRecord(folder.string(), form->ClassName());
  ASSERT_TRUE(record.has_value());
  for (const std::string& fault : ClerkFaults(*record, true)) ADD_FAILURE() << className << ": " << fault;
}

// A clerk's way names a window of the code: a form renamed or gone is no longer checked there.
TEST(EveryFormClass, EveryClerksWayOpensAWindowOfTheCode) {
  const std::vector<std::string> classes = WindowFormClasses();
  for (const FormCase& path : ClerkPaths()) {
    std::vector<std::string> forms = path.also;
    forms.push_back(path.form);
    for (const std::string& form : forms)
      EXPECT_NE(std::find(classes.begin(), classes.end(), form), classes.end()) << form << " is no form class the code registers";
  }
}

// A form given a clerk's way, renamed or gone leaves the list of those still waiting for one.
TEST(EveryFormClass, EveryFormAwaitingAClerksWayIsStillOpenedByItsClass) {
  const std::vector<std::string> byClass = FormClassesOpenedByClass();
  for (const std::string& form : AwaitingAClerksWay())
    EXPECT_NE(std::find(byClass.begin(), byClass.end(), form), byClass.end())
        << form << " is on a clerk's way or no longer a form class: take it off the forms awaiting one";
}

INSTANTIATE_TEST_SUITE_P(EveryFormClass, EveryFormClassTest, ::testing::ValuesIn(FormClassesOpenedByClass()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace korva::test
