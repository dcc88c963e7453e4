// The manager's printed documents: the delivery receipts and stub list of the selected notes, the
// fuelling sheet of a trip, the inbound invoices of freight letters, and the endorsement
// cancellations still pending with the insurer.
#include <cstdlib>

#include "edoc/cte/cte_fixture.h"
#include "edoc/impressao/f_edoc_impressao_comprovantes.h"
#include "frame/print_forms/preview.h"
#include "support/fakes/averbacao_fake.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TF_eDoc_Impressao_Comprovantes;
using edoc::TGerenciadorCTe;

class CTeDocumentosTest : public CTeFixture {
 protected:
  // Note 1 of load list 10 with `itens` item lines.
  void Nota(const std::string& situacao, int itens) {
    NotaRomaneio(1, 10, situacao);
    Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = 1");
    Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = 77, serie = 1");
    for (int i = 1; i <= itens; ++i)
      Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, unidade_medida, "
              "quantidade, valor_unitario) VALUES (" + std::to_string(i) + ", 1, " + std::to_string(i) +
              ", 'Item', 'KG', 2, 10)");
    Romaneios({10});
  }
  void NoRomaneio(const std::function<void(TF_eDoc&)>& acao) {
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      acao(form);
      form.Close();
    });
    form_->gerenciarRomaneio();
  }
};

TEST_F(CTeDocumentosTest, ANoteOf27LinesPrintsThreeReceiptPagesTwiceAndItsStubList) {
  Nota("A", 27);
  int previews = 0;
  TGerenciadorCTe* paginas = nullptr;
  std::vector<int> linhas;
  driver_.OnShowModal<TF_eDoc_Impressao_Comprovantes>([](TF_eDoc_Impressao_Comprovantes& escolha) {
    escolha.B_VisualizaClick(nullptr);
  });
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    ++previews;
    if (previews == 1) {
      data::Query& quebra = paginas->relatorios.Q_ComprovanteQuebra;
      for (quebra.First(); !quebra.Eof(); quebra.Next()) linhas.push_back(quebra.FieldByName("FIM").AsInteger());
    }
    preview.Close();
  });
  NoRomaneio([&](TF_eDoc& form) {
    paginas = &TGerenciadorCTe::De(form);
    form.b_DesmarcarTodos->Click();
    form.b_InverterSelecao->Click();  // the authorised note ticked
    form.btnComprovante->Click();
  });
  EXPECT_EQ(previews, 2);  // the receipts, then the stub list
  // Three pages of 13 lines, first copy then second.
  EXPECT_EQ(linhas, (std::vector<int>{13, 26, 39, 13, 26, 39}));
}

TEST_F(CTeDocumentosTest, ANoteNotAuthorisedKeepsEveryReceiptFromPrinting) {
  Nota("D", 2);
  driver_.ExpectMessage("Os Documentos 77 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                        "Denegados!\rOS outros Documentos Selecionados foram impressos!",
                        mrOk);
  NoRomaneio([](TF_eDoc& form) { form.btnComprovante->Click(); });
}

TEST_F(CTeDocumentosTest, TheFuellingSheetListsTheTripsOpenOrdersAndSaysWhenThereIsNone) {
  CTe(1, 101, "A", "id_cte_viagem = 30");
  Execute("INSERT INTO korva_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente) VALUES (30, 1, 500)");
  Listar({1});
  driver_.ExpectMessage("Não foi Encontrado Dados para a Impressão!", mrOk);
  NaPaginaCTe([&](TF_eDoc&, TGerenciadorCTe& cte) {
    Marcar(cte, 1);
    cte.previewAbastecimentoViagem(false);
  });
  Execute("INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, "
          "codigo_ordem_abastecimento, codigo_fornecedor, completar_tanque, combustivel) VALUES (1, 30, 5, 502, 1, 'DIESEL')");
  Execute("INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, "
          "codigo_ordem_abastecimento, codigo_fornecedor, quantidade, data_cancelamento) VALUES (2, 30, 6, 502, 300, SYSDATE)");
  std::vector<std::string> quantidades;
  TGerenciadorCTe* paginas = nullptr;
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    data::Query& ordens = paginas->relatorios.Q_CTE_Viagem_Abastecimento;
    for (ordens.First(); !ordens.Eof(); ordens.Next()) quantidades.push_back(ordens.FieldByName("QUANTIDADE").AsString());
    preview.Close();
  });
  NaPaginaCTe([&](TF_eDoc&, TGerenciadorCTe& cte) {
    paginas = &cte;
    Marcar(cte, 1);
    cte.previewAbastecimentoViagem(false);
  });
  EXPECT_EQ(quantidades, (std::vector<std::string>{"COMPLETAR O TANQUE"}));
}

TEST_F(CTeDocumentosTest, FreightLettersGetOneInboundInvoiceEach) {
  CTe(1, 101, "A");
  Execute("INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, "
          "total_subcontratacao) VALUES (40, 1, 502, 900)");
  Listar({1});
  driver_.OnShowModal<TF_Preview>([](TF_Preview& preview) { preview.Close(); });
  NaPaginaCTe([&](TF_eDoc&, TGerenciadorCTe& cte) {
    Marcar(cte, 1);
    cte.imprimeCartaFrete(false);
    cte.geraNotaEntradaCartaFrete();
    cte.geraNotaEntradaCartaFrete();  // the letter already has its invoice
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) || '/' || MAX(valor_total) FROM korva_mat.nota_entrada WHERE sequencial_carta_frete = 40")
                .AsString(),
            "1/900");
}

TEST_F(CTeDocumentosTest, APendingEndorsementCancellationIsSentAgainWhileTheInsurerAllowsIt) {
  AverbacaoFake seguradora;
  setenv("KORVA_AVERBACAO_HOST", seguradora.BaseUrl().c_str(), 1);
  seguradora.SetResposta(AverbacaoFake::Averbado("101", "06513201000000100009"));
  CTe(1, 101, "C", "xml_cancelamento = '<procEventoCTe/>'");
  CTe(2, 102, "A");
  Execute("INSERT INTO korva_fis.seguradora (id_seguradora, descricao, utiliza_web_service, bo_enviar_averbacao_pendente, "
          "numero_dia_envio) VALUES (1, 'Seguradora', 1, 1, 5)");
  Execute("INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao, "
          "xml_retorno_averbacao) VALUES (1, 1, 1, 4, 'P', '<AVERBADO/>')");
  Listar({2});
  NaPaginaCTe([&](TF_eDoc&, TGerenciadorCTe& cte) {
    Marcar(cte, 2);  // a CT-e without insurance: nothing to endorse
    cte.btnAverbarSeguro->Click();
  });
  unsetenv("KORVA_AVERBACAO_HOST");
  EXPECT_EQ(seguradora.Chamadas(), 1u);
  EXPECT_EQ(Scalar("SELECT situacao_averbacao FROM korva_fis.cte_seguro WHERE id_cte = 1").AsString(), "C");
  EXPECT_TRUE(LogContem("Averbação Seguro. CTe 101 Cancelamento Averbação com Sucesso!"));
}

}  // namespace
}  // namespace korva::test
