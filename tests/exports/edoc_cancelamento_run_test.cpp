// The electronic-document manager played through the shipped libfaturel.so with korva-host run on
// the demo database, against the document service's stand-in: the invoiced load list's notes are
// sent from the invoicing screen's "eDoc", their XML exported into a folder, their e-mail re-sent
// to the customers' billing addresses and the notes cancelled with a justification; a manual
// invoice of the manual-invoice list is handled the same way from its own "eDoc"; and a note
// cancelled for a new invoice moves its expedited boxes to the new order on the transfer screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr const char* kJustificativa = "Cancelamento por erro de digitação do pedido";

class EdocCancelamentoRunTest : public testing::Test {
 protected:
  EdocCancelamentoRunTest() : db_(true) {
    pasta_ = (std::filesystem::path(db_.Path()).parent_path() / "xml").string();
    std::filesystem::create_directories(pasta_);
    db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_.Port()) +
            " WHERE codigo_empresa = 1");
    db_.Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
  }

  // The invoicing clerk invoices the first ready load list and sends its notes from "eDoc";
  // `noGerenciador` is played on the manager before it is closed.
  test::ProcessResult Faturamento(const std::string& noGerenciador) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   test::FaturaPrimeiroRomaneioNoGerenciador() +
                   "click btnEnvia\n"
                   "expect RichProgresso ~ Autorizado o uso da NF-e\n" +
                       noGerenciador +
                       "close\n"
                       "form TF_Faturamento\n"
                       "close\n");
  }

  // Export, e-mail and cancellation, as the clerk plays them on a shown manager.
  std::string ExportaReenviaCancela() const {
    return "click btnExporta\n"
           "message Yes Deseja realmente Exportar o XML?\n"
           "folder " + pasta_ + "\n"
           "expect RichProgresso ~ Xml gerado com Sucesso no caminho: " + pasta_ + "\n"
           "click btnReenvia\n"
           "message Yes Deseja reenviar o email da nota Fiscal eletrônica?\n"
           "expect RichProgresso ~ ! Nota: \n"
           "click btnCancela\n"
           "message Yes Deseja realmente Cancelar esta(s) NFe(s)?\n"
           "form TF_eDocCancelamento\n"
           "type MemoJustificativaCancelamento = " + kJustificativa + "\n"
           "click B_OK\n"
           "form TF_eDoc\n"
           "expect RichProgresso ~ homologado\n";
  }

  std::string Arquivo(const std::string& caminho) const {
    std::ifstream arquivo(caminho);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
  }

  // The keys of the demo company's notes (the agricultural branch has its own), in order.
  std::vector<std::string> Chaves() {
    return db_.Valores("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 ORDER BY id_nota_fiscal");
  }

  services::DocumentService service_;
  test::HostDatabase db_;
  std::string pasta_;
};

TEST_F(EdocCancelamentoRunTest, FromTheInvoicingScreenTheSentNotesAreExportedMailedAndCancelled) {
  auto run = Faturamento(ExportaReenviaCancela());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const std::vector<std::string> chaves = Chaves();
  ASSERT_EQ(chaves.size(), 3u);
  for (const std::string& chave : chaves) {
    EXPECT_EQ(Arquivo(pasta_ + "/" + chave + ".xml"), service_.Resposta(chave).xml) << chave;
    EXPECT_EQ(service_.Resposta(chave).situacao, "CANCELADA") << chave;
  }
  EXPECT_EQ(service_.EmailsEnviados(), (std::vector<std::string>{"compras@bompreco.com.br", "fiscal@frigosul.com.br",
                                                                 "maria.silva@exemplo.com.br"}));
  const std::string notas = db_.Sql(
      "SELECT n.situacao, NVL2(n.numero_protocolo_cancelamento, 'protocolo', '-'), "
      "NVL2(n.xml_cancelamento, 'xml', '-'), n.justificativa_cancelamento, ns.situacao "
      "FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns WHERE ns.id_nota_fiscal = n.id_nota_fiscal "
      "ORDER BY n.id_nota_fiscal");
  const std::string cancelada = std::string("C\tprotocolo\txml\t") + kJustificativa + "\tC\n";
  EXPECT_NE(notas.find(cancelada + cancelada + cancelada), std::string::npos) << notas;
  // The service's password never reaches the transcript.
  EXPECT_EQ(run.output.find("senha=demonstracao"), std::string::npos);
}

TEST_F(EdocCancelamentoRunTest, FromTheManualInvoiceListAnAuthorisedNoteIsExportedMailedAndCancelled) {
  ASSERT_EQ(Faturamento("").exitCode, 0);
  // The first note becomes an issued manual invoice of today, as the manual-invoice screen keeps one.
  db_.Sql("INSERT INTO korva_fin.indice (codigo_indice, descricao) SELECT 1, 'Real' FROM dual "
          "WHERE NOT EXISTS (SELECT 1 FROM korva_fin.indice WHERE codigo_indice = 1)");
  db_.Sql("UPDATE korva_mat.nota_saida SET origem = 'M', especie = 'NFe', situacao = 'I', codigo_indice = 1, "
          "data_emissao = TRUNC(SYSDATE) WHERE sequencial_nota_saida = 10000");

  auto run = db_.Run(test::FaturelLibrary(), "ex_nota_avulsa",
                     "form TF_Nota_Avulsa\n"
                     "check CkbEmitidas on\n"
                     "click B_Localiza\n"
                     "expect DBGrid1 = 1\n"
                     "grid DBGrid1 row 1\n"
                     "click b_eDoc\n"
                     "form TF_eDoc\n"
                     "expect DBTextSituacao = Autorizada\n" +
                         ExportaReenviaCancela() +
                         "expect DBTextSituacao = Cancelada\n"
                         "close\n"
                         "form TF_Nota_Avulsa\n"
                         "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const std::string chave = Chaves().at(0);
  EXPECT_EQ(Arquivo(pasta_ + "/" + chave + ".xml"), service_.Resposta(chave).xml);
  EXPECT_EQ(service_.Resposta(chave).situacao, "CANCELADA");
  EXPECT_EQ(service_.Resposta(Chaves().at(1)).situacao, "AUTORIZADA");
  EXPECT_EQ(service_.EmailsEnviados(), (std::vector<std::string>{"compras@bompreco.com.br"}));
  EXPECT_NE(db_.Sql("SELECT id_nota_fiscal, situacao FROM korva_nfe.nota_fiscal ORDER BY id_nota_fiscal")
                .find("10000\tC\n10001\tA\n10002\tA"),
            std::string::npos);
}

// A note whose order was shipped by reader is cancelled for a new invoice: in the cancellation the
// clerk names the order the goods go to and "Transferir Expedição" opens the expedited box
// transfer, which moves the note's boxes to that order as it shows; closed, the transfer is
// finished and the note is cancelled.
TEST_F(EdocCancelamentoRunTest, ANoteCancelledForANewInvoiceMovesItsBoxesToTheNewOrder) {
  // Maria da Silva's picanha (order 3, note 3) left in two boxes the expedition read.
  db_.Sql("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
          "numero_caixa, peso, quantidade) SELECT korva_ven.sq_item_pedido_lote.NEXTVAL, 5, 1, 'CX-MS-' || n, 2.1, 1 "
          "FROM (SELECT 1 n FROM dual UNION ALL SELECT 2 FROM dual)");
  auto run = Faturamento(std::string("grid DBTVRomaneio mark 1\n"
                                     "grid DBTVRomaneio mark 2\n"
                                     "click btnCancela\n"
                                     "message Yes Deseja realmente Cancelar esta(s) NFe(s)?\n"
                                     "form TF_eDocCancelamento\n"
                                     "click rdbNovoFaturamento\n"
                                     "type edtPedidoDestino = 5\n"
                                     "click btnTranferenciaExpedicao\n"
                                     "form TF_ExportacaoProdutosExpedidos\n"
                                     "expect lblPedidoOrigem = Maria da Silva\n"
                                     "expect lblPedidoDestino = Frigo Sul Distribuidora Ltda\n"
                                     "expect nedtPedOrigem = 3\n"
                                     "expect cxGridOrigem = 0\n"
                                     "expect cxGridDestino = 2\n"
                                     "close\n"
                                     "message OK Transferência Concluída\n"
                                     "form TF_eDocCancelamento\n"
                                     "expect ckbRealizaTransferencia = on\n"
                                     "type MemoJustificativaCancelamento = ") +
                         kJustificativa +
                         "\n"
                         "click B_OK\n"
                         "form TF_eDoc\n"
                         "expect RichProgresso ~ homologado\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The boxes are on order 5's picanha item, which is marked shipped and counts them; one control
  // record per box.
  EXPECT_EQ(db_.Sql("SELECT numero_caixa, sequencial_item_pedido FROM korva_ven.item_pedido_lote "
                    "WHERE numero_caixa LIKE 'CX-MS-%' ORDER BY 1"),
            "NUMERO_CAIXA\tSEQUENCIAL_ITEM_PEDIDO\nCX-MS-1\t7\nCX-MS-2\t7\n");
  EXPECT_EQ(db_.Sql("SELECT quantidade_expedido, quantidade_peso, expedido FROM korva_ven.item_pedido "
                    "WHERE sequencial_item_pedido = 7"),
            "QUANTIDADE_EXPEDIDO\tQUANTIDADE_PESO\tEXPEDIDO\n2\t4.2\t1\n");
  EXPECT_EQ(db_.Sql("SELECT numero_caixa, sequencial_pedido_origem, sequencial_pedido_destino, usuario_transferencia "
                    "FROM korva_ven.controle_etiqueta ORDER BY 1"),
            "NUMERO_CAIXA\tSEQUENCIAL_PEDIDO_ORIGEM\tSEQUENCIAL_PEDIDO_DESTINO\tUSUARIO_TRANSFERENCIA\n"
            "CX-MS-1\t3\t5\tKORVA\nCX-MS-2\t3\t5\tKORVA\n");
  EXPECT_EQ(db_.Sql("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 10002"), "SITUACAO\nC\n");
  EXPECT_EQ(service_.Resposta(Chaves().at(2)).situacao, "CANCELADA");
  EXPECT_EQ(service_.Resposta(Chaves().at(0)).situacao, "AUTORIZADA");
}

}  // namespace
}  // namespace korva
