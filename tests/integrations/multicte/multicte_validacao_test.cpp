// The pre-send checks of the Multi CTe screen and its registration data sets' events.
#include "multicte_fixture.h"

namespace korva::test {
namespace {

using MultiCTeValidacaoTest = MultiCTeFixture;

// Runs one step and returns the text of the korva Exception it throws, or an empty string when it
// throws none, so comparing with "" asserts that the step passed. Other exception types are not
// caught here and fail the test in gtest.
std::string Erro(const std::function<void()>& passo) {
  try {
    passo();
  } catch (const Exception& e) {
    return e.what();
  }
  return "";
}

TEST_F(MultiCTeValidacaoTest, ConfiguredApiPassesAndLogsBothLines) {
  Mostra();
  EXPECT_EQ(Erro([&] { form_->ValidaConfiguracaoAPI(); }), "");
  EXPECT_EQ(Progresso(), (std::vector<std::string>{"Iniciando Validação das configurações da API.",
                                                   "Validação das configurações da API concluído."}));
  EXPECT_EQ(form_->RichProgresso->ParagraphAttributes(1).Color, clGreen);
}

TEST_F(MultiCTeValidacaoTest, MissingApiSettingsAbortTheSend) {
  struct Caso {
    std::string ajuste;
    std::string erro;
  };
  // The cases follow the order of the checks. The last one points the company at id 99, which
  // names no API row, so the description in the message stays blank and the text ends in "na API
  // ."; the case before it still finds the name MultiCTe.
  const std::vector<Caso> casos = {
      {"UPDATE korva_ven.parametros SET id_integracao_api_multi_cte = NULL",
       "Processo abortado! É necessário configurar a API de Integração Multi CTe."},
      {"UPDATE korva_ven.parametros SET codigo_filial_integ_multi_cte = 0",
       "Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."},
      {"UPDATE korva_mat.integracao_api SET token = NULL",
       "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MultiCTe."},
      {"UPDATE korva_ven.parametros SET id_integracao_api_multi_cte = 99",
       "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API ."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.ajuste);
    // Both tables go back to complete settings before each case. Otherwise the NULL id left by the
    // first case would still raise the first message in the second one.
    Execute("UPDATE korva_ven.parametros SET id_integracao_api_multi_cte = 5, codigo_filial_integ_multi_cte = 33");
    Execute("UPDATE korva_mat.integracao_api SET token = 'tk-1'");
    Execute(caso.ajuste);
    // The search is run again so that the check sees the settings just written.
    form_->B_LocalizaClick(nullptr);
    EXPECT_EQ(Erro([&] { form_->ValidaConfiguracaoAPI(); }), caso.erro);
    // An aborted check leaves its starting line as the last one, with no closing line after it.
    EXPECT_EQ(Progresso().back(), "Iniciando Validação das configurações da API.");
  }
}

TEST_F(MultiCTeValidacaoTest, LoadWithoutRowChecksAnEmptyCompany) {
  Registro(1, 4000, "Cancelada", "C");
  Mostra();
  // The settings are the ones that pass in the first test; it is the missing row on screen that
  // brings the first check's message.
  EXPECT_EQ(Erro([&] { form_->ValidaConfiguracaoAPI(); }),
            "Processo abortado! É necessário configurar a API de Integração Multi CTe.");
}

TEST_F(MultiCTeValidacaoTest, NotesStillInProcessBlockTheSend) {
  for (const std::string situacao : {"P", "V", "I", "D"}) {
    SCOPED_TRACE(situacao);
    // Without clearing both tables, the note left by the previous situation would still block and
    // could be the one named in the message.
    Execute("DELETE korva_mat.nota_saida");
    Execute("DELETE korva_nfe.nota_fiscal");
    // The authorised note beside the blocked one shows that a single note is enough to stop the
    // send.
    Nota(1, "A");
    Nota(2, situacao);
    form_->B_LocalizaClick(nullptr);
    // The expected description comes from the database function, so the test does not repeat its
    // wording.
    const std::string descricao =
        Scalar("SELECT SUBSTR(korva_nfe.descricao_situacao('" + situacao + "'), 1, 100) FROM dual").AsString();
    EXPECT_EQ(Erro([&] { form_->ValidaSituacaoNotas(); }),
              "Existe(m) Nota(s) com a situação \"" + descricao +
                  "\". Para o envio do Multi CTe todas as notas deverão estar com a situação \"Autorizada\".");
  }
}

TEST_F(MultiCTeValidacaoTest, AuthorisedAndOtherNotesPass) {
  Nota(1, "A");
  // T and C pass beside A, so a note need not be in situation A to be let through.
  Nota(2, "T");
  Nota(3, "C");
  Mostra();
  EXPECT_EQ(Erro([&] { form_->ValidaSituacaoNotas(); }), "");
  EXPECT_EQ(Progresso(), (std::vector<std::string>{"Realizando validação da situação das NFe(s).",
                                                   "Validação da situação das NFe(s) concluída."}));
}

TEST_F(MultiCTeValidacaoTest, EditingEmptyRegistrationsInsertsRowsWithTheirKeys) {
  const int pedido = Nota(1, "A");
  Mostra();
  data::Query& registro = form_->Q_RomaneioMultiCTe;
  registro.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(10);
  registro.Open();
  // The query opened without a row, yet Edit and Post insert one. Its id 1 and load list 10 are
  // not assigned here; the data set's events supply them, the latter matching the parameter.
  registro.Edit();
  registro.FieldByName("PROTOCOLO_INTEGRACAO").SetAsInteger(4000);
  registro.Post();
  EXPECT_EQ(Scalar("SELECT id_romaneio_multicte || '/' || sequencial_romaneio || '/' || protocolo_integracao "
                   "FROM korva_ven.romaneio_multicte").AsString(),
            "1/10/4000");

  data::Query& item = form_->Q_ItemMultiCTe;
  item.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(10);
  item.ParamByName("SEQUENCIAL_PEDIDO").SetAsInteger(pedido);
  item.Open();
  item.Edit();
  // The order is assigned by hand, while the id, the load list and the 0 in INTEGRADO arrive
  // without an assignment.
  item.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(pedido);
  item.FieldByName("PROTOCOLO_INTEGRACAO_CARGA").SetAsInteger(4000);
  item.Post();
  EXPECT_EQ(Scalar("SELECT id_item_multicte || '/' || sequencial_romaneio || '/' || integrado "
                   "FROM korva_ven.item_multicte").AsString(),
            "1/10/0");

  // A later change updates the same row by its key.
  item.Edit();
  item.FieldByName("INTEGRADO").SetAsInteger(1);
  item.FieldByName("TOKEN_NF").SetAsString("tok");
  item.Post();
  // A count of 1 shows that the second Post changed the row instead of adding another.
  EXPECT_EQ(Scalar("SELECT COUNT(*) || '/' || MAX(integrado) || '/' || MAX(token_nf) FROM korva_ven.item_multicte")
                .AsString(),
            "1/1/tok");
  // After a new search the notes list shows the stored 1 as SIM.
  form_->B_LocalizaClick(nullptr);
  EXPECT_EQ(form_->Q_NotasFiscais.FieldByName("CTE_INTEGRADO").AsString(), "SIM");
}

}  // namespace
}  // namespace korva::test
