// The manager's "Imprime" and "Preview" on the NF-e of a load list, against the document
// service: the service prints authorised notes on its printer or hands out their DANFE PDF, which
// the manager merges and prints or opens; the notes the service cannot render go to the
// conference DANFE.
#include "edoc/lifecycle/manager_fixture.h"
#include "frame/print_forms/preview.h"
#include "platform/os/shell.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

DocumentAnswer Autorizada() {
  DocumentAnswer resposta;
  resposta.protocolo = "135260000000001";
  resposta.cstat = "100";
  resposta.xmotivo = "Autorizado o uso da NF-e";
  resposta.situacao = "AUTORIZADA";
  resposta.dtAutorizacao = "20/03/2026 10:15:30";
  return resposta;
}

class NFeImpressaoTest : public ManagerFixture {
 protected:
  // A note of load list 10 with its number and key; authorised notes are known to the service.
  void Nota(int id, const std::string& situacao) {
    NotaRomaneio(id, 10, situacao);
    Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = " + std::to_string(id) + ", serie = 1, chave_acesso = '" +
            Chave(id, id) + "' WHERE id_nota_fiscal = " + std::to_string(id));
    if (situacao == "A") service_.Responder(Chave(id, id), Autorizada());
  }
  void ImprimePdf(int valor) {
    Execute("UPDATE korva_nfe.parametros SET imprime_documento_pdf = " + std::to_string(valor));
  }
  // Shows the load list's notes, ticks them all and runs `acao` on the shown manager.
  void NoGerenciador(const std::function<void(TF_eDoc&)>& acao) {
    Romaneios({10});
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      form.b_SelecionarTodos->Click();
      acao(form);
      form.Close();
    });
    form_->gerenciarRomaneio();
  }
  std::vector<RecordedRequest> Pedidos(const std::string& caminho) const {
    std::vector<RecordedRequest> pedidos;
    for (const RecordedRequest& pedido : service_.Requests())
      if (pedido.path == caminho) pedidos.push_back(pedido);
    return pedidos;
  }
  // The taxable-unit options the manager set before printing.
  std::vector<std::string> UnidadesTributadas() const {
    std::vector<std::string> valores;
    for (const RecordedRequest& pedido : Pedidos("/ManagerAPIWeb/nfe/modo"))
      if (pedido.query.rfind("ImprimirUnidadeTributada=", 0) == 0) valores.push_back(pedido.QueryParam("ImprimirUnidadeTributada"));
    return valores;
  }

  os::ScopedShellRecorder shell_;
};

TEST_F(NFeImpressaoTest, WithPdfPrintingTheDanfeOfEachNoteIsFetchedMergedAndPrintedHere) {
  Nota(1, "A");
  Nota(2, "A");
  ImprimePdf(1);
  driver_.ExpectMessage("Documentos impressos na impressora padrão!", mrOk);
  NoGerenciador([](TF_eDoc& form) { form.btnImprime->Click(); });

  EXPECT_EQ(UnidadesTributadas(), std::vector<std::string>{"0"});
  const std::vector<RecordedRequest> impressoes = Pedidos("/ManagerAPIWeb/nfe/imprime");
  ASSERT_EQ(impressoes.size(), 2u);
  EXPECT_EQ(impressoes[0].query, "ChaveNota=" + Chave(1, 1) + "&url=1&ModoImpressao=PDF");
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/pdf/" + Chave(2, 2) + ".pdf").size(), 1u);
  const std::vector<os::ShellRecorder::Call> chamadas = shell_.Calls();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].verb, "print");
  EXPECT_NE(chamadas[0].path.find("/Danfe"), std::string::npos) << chamadas[0].path;
  EXPECT_TRUE(std::filesystem::exists(chamadas[0].path));
}

TEST_F(NFeImpressaoTest, TheServicePrintsWhatIsAuthorisedAndTheOthersAreNamed) {
  Nota(1, "A");
  Nota(2, "A");
  Nota(3, "D");
  Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, unidade_medida, "
          "unidade_tributavel) VALUES (1, 2, 1, 'CX', 'KG')");
  ImprimePdf(0);
  driver_.ExpectMessage("Os Documentos 3 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                        "Denegados!\nOS outros Documentos Selecionados foram impressos!",
                        mrOk);
  NoGerenciador([](TF_eDoc& form) { form.btnImprime->Click(); });

  EXPECT_EQ(UnidadesTributadas(), std::vector<std::string>{"1"});
  const std::vector<RecordedRequest> impressoes = Pedidos("/ManagerAPIWeb/nfe/imprime");
  ASSERT_EQ(impressoes.size(), 2u);
  EXPECT_EQ(impressoes[1].query,
            "ChaveNota=" + Chave(2, 2) + "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
  EXPECT_TRUE(shell_.Calls().empty());
}

TEST_F(NFeImpressaoTest, NothingSelectedIsSaidAndNothingAsked) {
  Nota(1, "A");
  ImprimePdf(1);
  driver_.ExpectMessage("Nenhum Documento Selecionado para ser Impresso!", mrOk);
  NoGerenciador([](TF_eDoc& form) {
    form.b_DesmarcarTodos->Click();
    form.btnImprime->Click();
    EXPECT_TRUE(form.btnImprime->Enabled);
  });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/imprime").empty());
}

TEST_F(NFeImpressaoTest, PreviewOpensTheServicesDanfeAndTheConferenceOfTheRest) {
  Nota(1, "A");
  Nota(2, "D");
  ImprimePdf(1);
  int conferencias = 0;
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    ++conferencias;
    const TF_eDoc& gerenciador = *form_;
    EXPECT_EQ(gerenciador.danfeConferencia.Q_DanfeConferencia.RecordCount(), 1);
    EXPECT_EQ(gerenciador.danfeConferencia.Q_DanfeConferencia.FieldByName("ID_NOTA_FISCAL").AsInteger(), 2);
    preview.Close();
  });
  NoGerenciador([](TF_eDoc& form) { form.btnPreview->Click(); });

  EXPECT_EQ(conferencias, 1);
  const std::vector<os::ShellRecorder::Call> chamadas = shell_.Calls();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].verb, "open");
  EXPECT_TRUE(LogContem("Realizando download da NF-e 1 ..."));
  EXPECT_TRUE(LogContem("Donwload realizado com sucesso, abrindo arquivo ..."));
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/imprime").size(), 1u);
}

}  // namespace
}  // namespace korva::test
