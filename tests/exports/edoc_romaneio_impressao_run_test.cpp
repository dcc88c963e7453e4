// The document manager's load-list page played through the shipped libfaturel.so with korva-host
// run on the demo database, from the invoicing screen's "eDoc": a company that prints its notes on
// pre-printed paper forms prints them with its order category's layout and cancels them; the
// commitment term of the ticked notes' load list is printed from its document model; and the
// carrier that asks for it is told by e-mail of the notes sent to the document service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/edoc/document_service.h"
#include "support/child_process.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class EdocRomaneioImpressaoRunTest : public testing::Test {
 protected:
  EdocRomaneioImpressaoRunTest() : db_(true) {
    db_.Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
  }

  // The invoicing clerk invoices the first ready load list (its three notes) and opens its notes
  // in the manager, where `noGerenciador` is played.
  test::ProcessResult Faturamento(const std::string& noGerenciador) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   test::FaturaPrimeiroRomaneioNoGerenciador() +
                       noGerenciador +
                       "close\n"
                       "form TF_Faturamento\n"
                       "close\n");
  }

  size_t Pdfs(const std::string& prefixo) const {
    size_t pdfs = 0;
    const std::filesystem::path saida = std::filesystem::path(db_.Path()).parent_path() / "saida";
    if (!std::filesystem::exists(saida)) return 0;
    for (const auto& arquivo : std::filesystem::directory_iterator(saida))
      if (arquivo.path().filename().string().rfind(prefixo, 0) == 0) ++pdfs;
    return pdfs;
  }

  test::HostDatabase db_;
};

// The demo company turned to paper notes, its categories printing with the demo's layout of the
// continuous form: each note is printed on its own page with its recipient, items and totals.
TEST_F(EdocRomaneioImpressaoRunTest, APaperFormCompanyPrintsItsNotesWithTheCategorysLayoutAndCancelsThem) {
  db_.Sql("UPDATE korva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1");
  db_.Sql("UPDATE korva_ven.categoria_pedido SET id_layout_nota_fiscal = (SELECT id_layout_nota_fiscal "
          "FROM korva_fis.layout_nota_fiscal WHERE descricao = 'FORMULARIO CONTINUO 18X18')");

  auto run = Faturamento(
      "expect btnImprimeNota = Imprime\n"
      "click b_SelecionarTodos\n"
      "click btnImprimeNota\n"
      "form TF_eDocValidaNumeroNota\n"
      // The clerk types the number of the form in the printer: it must be the first note's.
      "type edtNumero = 2\n"
      "click SpeedButton2\n"
      "message-containing OK não corresponde com a Sequencia correta de Numeração das Notas (1)\n"
      "type edtNumero = 1\n"
      "click SpeedButton2\n"
      "form TF_eDoc\n"
      "click BtnCancelaIntegral\n"
      "message Yes Deseja realmente Cancelar esta(s) Nota(s)?\n"
      "form TF_eDocCancelamento\n"
      "type MemoJustificativaCancelamento = Formulário impresso com o cliente errado\n"
      "click B_OK\n"
      "form TF_eDoc\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Pdfs("FORMULARIO_CONTINUO_18X18"), 3u) << run.output;
  // The first note as the form printed it.
  std::string impresso;
  const std::filesystem::path saida = std::filesystem::path(db_.Path()).parent_path() / "saida";
  for (const auto& arquivo : std::filesystem::directory_iterator(saida)) {
    const std::string texto = test::RunProcess({"/usr/bin/pdftotext", "-layout", arquivo.path().string(), "-"}).output;
    if (texto.find("NOTA FISCAL Nº") != std::string::npos && texto.find("000001") != std::string::npos) impresso = texto;
  }
  for (const char* trecho : {"Korva Demonstração Ltda", "Natureza da operação:", "Destinatário:", "Código",
                             "Valor total da nota:", "Página 1 de 1"})
    EXPECT_NE(impresso.find(trecho), std::string::npos) << trecho << "\n" << impresso;
  // Numbered as they were written, printed, then cancelled with the justification.
  EXPECT_EQ(db_.Sql("SELECT n.numero_documento, n.situacao, n.justificativa_cancelamento, ns.situacao "
                    "FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns "
                    "WHERE ns.id_nota_fiscal = n.id_nota_fiscal AND n.codigo_empresa = 1 ORDER BY 1"),
            "NUMERO_DOCUMENTO\tSITUACAO\tJUSTIFICATIVA_CANCELAMENTO\tSITUACAO\n"
            "1\tC\tFormulário impresso com o cliente errado\tC\n"
            "2\tC\tFormulário impresso com o cliente errado\tC\n"
            "3\tC\tFormulário impresso com o cliente errado\tC\n");
}

TEST_F(EdocRomaneioImpressaoRunTest, TheCommitmentTermIsPrintedForTheLoadListOfTheTickedNotes) {
  services::DocumentService service;
  db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service.Port()) +
          " WHERE codigo_empresa = 1");
  // The demo company's sales parameters choose the demo's term.
  auto run = Faturamento(
      "click b_SelecionarTodos\n"
      "click btnTermoCompromisso\n"
      "message OK Processo Concluído!\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Three notes of one load list: one term.
  EXPECT_EQ(Pdfs("termo_compromisso"), 1u) << run.output;

  // Without the model in the sales parameters the button says where to choose it.
  db_.Sql("UPDATE korva_ven.parametros SET id_documento_termo_compromisso = NULL WHERE codigo_empresa = 1");
  auto semModelo = db_.Run(test::FaturelLibrary(), "executa_faturamento",
                           "form TF_Faturamento\n"
                           "check cbFaturados on\n"
                           "click B_Localiza\n"
                           "grid cxGrid1DBTableView1 mark 1\n"
                           "click b_eDoc\n"
                           "form TF_eDoc\n"
                           "click b_SelecionarTodos\n"
                           "click btnTermoCompromisso\n"
                           "message OK É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                           "Parâmetros Comerciais aba Faturamento. Verifique!\n"
                           "close\n"
                           "form TF_Faturamento\n"
                           "close\n");
  ASSERT_EQ(semModelo.exitCode, 0) << semModelo.output;
  EXPECT_EQ(Pdfs("termo_compromisso"), 1u);
}

// Two clerks print the commitment term of one load list at the same moment, each in a session
// of their own on the same machine and user, and a third prints it once they are done: every
// merge of the one model works in a folder of its own, so each of the three is merged and shown.
TEST_F(EdocRomaneioImpressaoRunTest, TheSameTermIsMergedByTwoClerksAtOnceAndByAThirdAfterwards) {
  services::DocumentService service;
  db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service.Port()) +
          " WHERE codigo_empresa = 1");
  ASSERT_EQ(Faturamento("").exitCode, 0);
  const std::string termo =
      "form TF_Faturamento\n"
      "check cbFaturados on\n"
      "click B_Localiza\n"
      "grid cxGrid1DBTableView1 mark 1\n"
      "click b_eDoc\n"
      "form TF_eDoc\n"
      "click b_SelecionarTodos\n"
      "click btnTermoCompromisso\n"
      "message OK Processo Concluído!\n"
      "close\n"
      "form TF_Faturamento\n"
      "close\n";
  const std::filesystem::path pasta = std::filesystem::path(db_.Path()).parent_path();
  const std::string roteiro = (pasta / "termo.txt").string();
  std::ofstream(roteiro) << termo;
  const auto escrivao = [&](const std::string& saida) {
    return std::vector<std::string>{test::HostProgram(), "run",    db_.Path(), test::FaturelLibrary(),
                                    "executa_faturamento", "--modal", "--script", roteiro,
                                    "--out",              (pasta / saida).string()};
  };
  const auto termos = [&](const std::string& saida) {
    std::vector<std::string> textos;
    for (const auto& arquivo : std::filesystem::directory_iterator(pasta / saida))
      if (arquivo.path().filename().string().starts_with("termo_compromisso"))
        textos.push_back(test::RunProcess({"/usr/bin/pdftotext", "-layout", arquivo.path().string(), "-"}).output);
    return textos;
  };
  {
    test::ChildProcess primeiro(escrivao("primeiro"));
    test::ChildProcess segundo(escrivao("segundo"));
    EXPECT_EQ(primeiro.Wait(), 0) << primeiro.Output();
    EXPECT_EQ(segundo.Wait(), 0) << segundo.Output();
  }
  auto terceiro = test::RunProcess(escrivao("terceiro"));
  EXPECT_EQ(terceiro.exitCode, 0) << terceiro.output;
  for (const char* saida : {"primeiro", "segundo", "terceiro"}) {
    const std::vector<std::string> textos = termos(saida);
    ASSERT_EQ(textos.size(), 1u) << saida;
    EXPECT_NE(textos[0].find("Romaneio: 1"), std::string::npos) << saida << "\n" << textos[0];
  }
}

TEST_F(EdocRomaneioImpressaoRunTest, TheCarrierIsToldByEmailOfTheLoadListsSentNotes) {
  services::DocumentService service;
  db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service.Port()) +
          " WHERE codigo_empresa = 1");
  db_.Sql("INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES (71, 7, "
          "'Carga <sequencial_romaneio> placa <placa_veiculo>', "
          "'<razao_social_transportadora>, seguem as notas da <razao_social_empresa>:' || CHR(10) || "
          "'<lista_dados_notas>')");
  db_.Sql("UPDATE korva_ven.transportadora SET enviar_email_transportadora = 1, id_auto_texto = 71 "
          "WHERE sequencial_transportadora = 1");
  db_.Sql("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (21, 21, 'FA', 'expedicao@transportesrapidos.example')");

  auto run = Faturamento(
      "click btnEnvia\n"
      "expect RichProgresso ~ Autorizado o uso da NF-e\n"
      "expect RichProgresso ~ E-mail do Romaneio (1) enviado para Transportadora (1).\n"
      "expect RichProgresso ~ Envio de email para Transportadora finalizado.\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string notificacao =
      db_.Sql("SELECT destinatario, assunto, enviado, tabela FROM korva.notificacao WHERE assunto LIKE 'Carga%'");
  EXPECT_EQ(notificacao,
            "DESTINATARIO\tASSUNTO\tENVIADO\tTABELA\n"
            "expedicao@transportesrapidos.example\tCarga 1 placa ABC1D23\t0\tKORVA_NFE.NOTA_FISCAL\n");
  const std::string mensagem = db_.Sql("SELECT mensagem FROM korva.notificacao WHERE assunto LIKE 'Carga%'");
  EXPECT_NE(mensagem.find("Transportes Rápidos Ltda, seguem as notas da"), std::string::npos) << mensagem;
  EXPECT_NE(mensagem.find("Chave de Acesso: 35"), std::string::npos) << mensagem;
}

}  // namespace
}  // namespace korva
