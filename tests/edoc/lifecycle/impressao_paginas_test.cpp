// "Imprime" on the service-note and manifest pages: the NFS-e print request with the company's
// city and the note's RPS, and the MDF-e request for each printable manifest of the page's
// selection with the closing message naming the ones skipped.
#include <fstream>
#include <iterator>

#include "edoc/lifecycle/manager_fixture.h"
#include "frame/korva_clausula_in.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

class ImpressaoPaginasTest : public ManagerFixture {
 protected:
  ImpressaoPaginasTest() {
    NotaRomaneio(1, 10, "A");
    Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = 77, serie = 2, chave_acesso = 'ABCD-XYZW'");
    Execute("UPDATE korva_nfe.parametros SET imprime_documento_pdf = 0");
  }
  std::vector<RecordedRequest> Pedidos(const std::string& caminho) const {
    std::vector<RecordedRequest> pedidos;
    for (const RecordedRequest& pedido : service_.Requests())
      if (pedido.path == caminho) pedidos.push_back(pedido);
    return pedidos;
  }
  void NaPagina(TTabSheet* TF_eDoc::*pagina, const std::function<void(TF_eDoc&)>& acao) {
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      for (int i = 0; i < form.PageControl1->PageCount(); ++i) form.PageControl1->Pages(i)->TabVisible = false;
      (form.*pagina)->TabVisible = true;
      form.PageControl1->SetActivePage(form.*pagina);
      acao(form);
      form.Close();
    });
    form_->gerenciarNFe(1);
  }
};

TEST_F(ImpressaoPaginasTest, AServiceNoteIsPrintedWithItsCityAndRps) {
  driver_.ExpectMessage("Documentos impressos na impressora padrão!", mrOk);
  NaPagina(&TF_eDoc::TabSheetNFSe, [](TF_eDoc& form) {
    // The page's list as the service-note subsystem gives it.
    form.Q_NFSe.SQL.SetText("SELECT id_nota_fiscal, 5 sequencial_titulo_receber, codigo_empresa "
                            "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1");
    form.Q_NFSe.Open();
    form.btnImprime->Click();
  });
  const std::vector<RecordedRequest> impressoes = Pedidos("/ManagerAPIWeb/nfse/imprime");
  ASSERT_EQ(impressoes.size(), 1u);
  EXPECT_EQ(impressoes[0].query,
            "NomeCidade=Campinas&NumRPS=77&SerieRPS=2&ChaveNota=ABCD-XYZW&Impressora=&ModoImpressao=Impressora"
            "&quantidade=1&Url=0");
  EXPECT_EQ(Scalar("SELECT numero FROM korva.clausula_in WHERE chave = 10").AsInteger(), 5);
}

TEST_F(ImpressaoPaginasTest, PrintableManifestsArePrintedAndTheOthersNamed) {
  const std::string autorizado = Chave(21, 21), digitado = Chave(22, 22), encerrado = Chave(23, 23);
  DocumentAnswer resposta;
  resposta.situacao = "AUTORIZADA";
  service_.Responder(autorizado, resposta);
  service_.Responder(encerrado, resposta);
  data::Query manifestos;
  manifestos.SQL.SetText("SELECT 'A' situacao_mdfe, 1 forma_emissao, '" + autorizado + "' chave_acesso, 21 numero_mdfe "
                         "FROM dual UNION ALL SELECT 'D', 1, '" + digitado + "', 22 FROM dual "
                         "UNION ALL SELECT 'E', 1, '" + encerrado + "', 23 FROM dual");
  driver_.ExpectMessage("Os Documentos 22 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                        "Denegados!\nOS outros Documentos Selecionados foram impressos!",
                        mrOk);
  NaPagina(&TF_eDoc::TabSheetMDFe, [&](TF_eDoc& form) {
    // Without the manifests' selection the button says so.
    {
      ExceptionRecorder erros;
      form.btnImprime->Click();
      EXPECT_EQ(erros.messages, (std::vector<std::string>{"Impressão de MDF-e não disponível."}));
    }
    form.fluxosMDFe.selecionar = [&]() -> data::Query& {
      manifestos.Close();
      manifestos.Open();
      return manifestos;
    };
    form.btnImprime->Click();
    EXPECT_TRUE(form.btnImprime->Enabled);
  });
  const std::vector<RecordedRequest> impressoes = Pedidos("/ManagerAPIWeb/mdfe/imprime");
  ASSERT_EQ(impressoes.size(), 2u);
  EXPECT_EQ(impressoes[0].query,
            "ChaveNota=" + autorizado + "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
  EXPECT_EQ(impressoes[1].QueryParam("ChaveNota"), encerrado);
}

TEST_F(ImpressaoPaginasTest, TheReceivedDocumentOfTheInboundScreenIsExportedFromItsStoredXml) {
  const std::string chave = Chave(31, 31);
  Execute("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)");
  Execute("INSERT INTO korva_nfe.nota_destinada (id_nota_fiscal, codigo_empresa, importada, especie, chave_acesso) "
          "VALUES (1, 1, 1, 'NFe', '" + chave + "')");
  const std::string arquivo = dir_.File("recebida.xml");
  form_->vIdentificador = edoc::kIdentificadorNotaEntrada;
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    EXPECT_TRUE(form.btnExporta->Visible);
    form.btnExporta->Click();  // nothing stored yet
    EXPECT_TRUE(LogContem("Documento eletrônico ainda não disponibilizado pela Sefaz..."));
    Execute("INSERT INTO korva_fis.mde_xml_exportados (chave, codigo_empresa, arquivo_zip_nome, arquivo_xml) "
            "VALUES ('" + chave + "', 1, 'lote-3101', '<nfeProc>recebida</nfeProc>')");
    driver_.ExpectSaveFile(arquivo);
    form.btnExporta->Click();
    EXPECT_EQ(form.SalvarXMLDFe->FileName, arquivo);
    form.Close();
  });
  form_->gerenciarNFe(1);
  std::ifstream salvo(arquivo);
  std::string texto((std::istreambuf_iterator<char>(salvo)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texto, "<nfeProc>recebida</nfeProc>");
  EXPECT_TRUE(LogContem("Documento eletrônico salvo na pasta selecionada..."));
}

}  // namespace
}  // namespace korva::test
