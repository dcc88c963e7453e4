// The CT-e of the demo's first load list played through the shipped libfaturel.so with korva-host
// run, against the document service's stand-in: the load list is invoiced, its NF-e sent from the
// invoicing screen's "eDoc", and on the manager's "Viagem" page its trip CT-e is written as TX2,
// sent, authorised, printed and cancelled with a justification.
#include <gtest/gtest.h>

#include <string>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr const char* kJustificativa = "Frete cancelado: pedido devolvido pelo cliente";

class EdocCTeRunTest : public testing::Test {
 protected:
  EdocCTeRunTest() : db_(true) {
    db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_.Port()) +
            " WHERE codigo_empresa = 1");
    db_.Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
  }

  // The invoicing clerk invoices the first ready load list, sends its NF-e from "eDoc" and plays
  // `naViagem` on the manager's trip page.
  test::ProcessResult Faturamento(const std::string& naViagem) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   test::FaturaPrimeiroRomaneioNoGerenciador() +
                   "click btnEnvia\n"
                   "expect RichProgresso ~ Autorizado o uso da NF-e\n"
                   "page PageControl1 = Viagem\n"
                   "expect cxGridDBTViagem = 1\n"
                   "grid cxGridDBTViagem mark 1\n" +
                       naViagem +
                       "close\n"
                       "form TF_Faturamento\n"
                       "close\n");
  }

  services::DocumentService service_;
  test::HostDatabase db_;
};

TEST_F(EdocCTeRunTest, TheTripCTeOfTheInvoicedLoadListIsSentPrintedAndCancelled) {
  auto run = Faturamento(
      "click btnEnvia\n"
      "expect RichProgresso ~ Autorizado o uso do CT-e\n"
      "click btnImprime\n"
      "message OK Documentos impressos na impressora padrão!\n"
      "click btnCancela\n"
      "message Yes Deseja realmente Cancelar esta(s) CTe(s)?\n"
      "form TF_eDocCancelamento\n"
      "type MemoJustificativaCancelamento = " +
      std::string(kJustificativa) +
      "\n"
      "click B_OK\n"
      "form TF_eDoc\n"
      "expect RichProgresso ~ Evento registrado e vinculado a CT-e\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The CT-e went as a TX2 of layout 4.00 with its key, and the service authorised it.
  std::vector<services::Lote> ctes;
  for (const services::Lote& lote : service_.Lotes())
    if (lote.kind == "cte") ctes.push_back(lote);
  ASSERT_EQ(ctes.size(), 1u);
  ASSERT_EQ(ctes[0].documentos.size(), 1u);
  const services::LoteDocumento& documento = ctes[0].documentos[0];
  EXPECT_EQ(documento.Campo("VERSAO_2"), "4.00");
  EXPECT_EQ(documento.Campo("MOD_10"), "57");
  EXPECT_EQ(documento.Campo("XNOME_202"), "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  EXPECT_EQ(documento.linhas.back(), "emaildestinatario=expedicao@korva.example");
  const std::string chave = documento.chave;
  const services::DocumentAnswer resposta = service_.Resposta(chave);
  EXPECT_EQ(resposta.situacao, "CANCELADA");
  EXPECT_FALSE(resposta.protocolo.empty());

  // The CT-e row: authorised with protocol and XML, then cancelled with its event.
  const std::string cte = db_.Sql(
      "SELECT situacao, chave_acesso, numero_protocolo, NVL2(arquivo_cte, 'xml', '-'), "
      "NVL2(numero_protocolo_cancelamento, 'protocolo', '-'), NVL2(xml_cancelamento, 'evento', '-'), "
      "justificativa_cancelamento FROM korva_fis.cte WHERE id_cte = 101");
  EXPECT_NE(cte.find("C\t" + chave + "\t" + resposta.protocolo + "\txml\tprotocolo\tevento\t" + kJustificativa),
            std::string::npos)
      << cte;

  // The DACTE was printed by the service.
  bool impresso = false;
  for (const services::RecordedRequest& pedido : service_.Requests())
    impresso = impresso || (pedido.path == "/ManagerAPIWeb/cte/imprime" && pedido.QueryParam("ChaveNota") == chave);
  EXPECT_TRUE(impresso);
  EXPECT_EQ(run.output.find("senha=demonstracao"), std::string::npos);
}

// On the trip page the carrier's clerk voids a range of the company's CT-e series: a range with
// the number the service authorised for the trip's CT-e is refused as the authority refuses it;
// a free range is granted, recorded with its protocol, and kept by the service as the CT-e's
// voiding (procInutCTe).
TEST_F(EdocCTeRunTest, ARangeOfTheCTeSeriesIsVoidedButNotTheNumberTheTripsCTeTook) {
  auto envio = Faturamento("click btnEnvia\nexpect RichProgresso ~ Autorizado o uso do CT-e\n");
  ASSERT_EQ(envio.exitCode, 0) << envio.output;
  const std::string serie = db_.Valor("SELECT serie FROM korva_fis.cte WHERE id_cte = 101");
  const std::string numero = db_.Valor("SELECT numero_documento FROM korva_fis.cte WHERE id_cte = 101");
  ASSERT_FALSE(numero.empty());
  const std::string livre = std::to_string(std::stoll(numero) + 50);
  // The issuer the clerk names: the company's own fleet, the carrier registered under the CNPJ
  // that issued the CT-e.
  const std::string emitente = db_.Valor(
      "SELECT e.codigo_entidade FROM korva_ven.entidade e, korva_ven.transportadora t, korva_fis.cte c "
      "WHERE c.id_cte = 101 AND t.id_entidade = e.id_entidade AND korva.so_numero(e.cpf_cnpj) = c.emitente_cnpj");
  // The dialog stays open after a refusal: the clerk types another range there.
  const auto inutiliza = [&](const std::string& inicial, const std::string& final) {
    return "form TF_Inutilizacao_CTe\n"
           "type edtEmitente = " + emitente + "\n"
           "type edtSerie = " + serie + "\n"
           "type edtFaixaInicial = " + inicial + "\n"
           "type edtFaixaFinal = " + final + "\n"
           "type edtMotivo = Numeração pulada na emissão\n"
           "click B_Grava\n"
           "message Yes Deseja realmente Inutilizar essa faixa de numeração?\n";
  };
  auto run = db_.Run(test::FaturelLibrary(), "executa_faturamento",
                     test::RomaneioAutorizadoMarcadoNoGerenciador("1") +
                         "page PageControl1 = Viagem\n"
                         "click btnInutiliza\n" +
                         inutiliza(numero, numero) +
                         "message-containing OK Um número da faixa já foi utilizado\n" + inutiliza(livre, livre) +
                         "message OK Inutilização de número homologado\n"
                         "close\n"
                         "form TF_eDoc\n"
                         "close\n"
                         "form TF_Faturamento\n"
                         "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(service_.Inutilizacoes().size(), 1u);
  EXPECT_EQ(db_.Valor("SELECT serie || '/' || numero_inicial || '/' || numero_final || '/' || numero_protocolo "
                      "FROM korva_fis.cte_inutilizacao"),
            serie + "/" + livre + "/" + livre + "/" + service_.Inutilizacoes()[0].protocolo);
}

}  // namespace
}  // namespace korva
