// The manager form: entry methods, the current list, selection and the progress log.
#include "edoc/lifecycle/manager_fixture.h"
#include "frame/korva_clausula_in.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

class EDocFormTest : public ManagerFixture {
 protected:
  // The ticks of the load-list page, in note order.
  std::vector<int> Marcadas(TF_eDoc& form) {
    std::vector<int> marcadas;
    data::Query& lista = form.Q_Romaneio;
    for (lista.First(); !lista.Eof(); lista.Next())
      if (lista.FieldByName("SEL").AsInteger() == 1) marcadas.push_back(lista.FieldByName("ID_NOTA_FISCAL").AsInteger());
    return marcadas;
  }

  void ComRomaneio(const std::function<void(TF_eDoc&)>& acao) {
    ManagerFixture::NoGerenciador({10}, acao);
  }
};

TEST_F(EDocFormTest, RomaneioVazioNaoMostraOFormularioEEsvaziaALista) {
  Romaneios({99});

  form_->gerenciarRomaneio();

  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 14").AsInteger(), 0);
}

TEST_F(EDocFormTest, NotaInexistenteAvisaERespondeNFeVazia) {
  driver_.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado", mrOk);

  const edoc::TNFe nfe = form_->gerenciarNFe(404);

  EXPECT_EQ(nfe.id_nota, 0);
  EXPECT_TRUE(nfe.situacao.empty());
}

TEST_F(EDocFormTest, NotaMostradaSozinhaERespondidaAoFechar) {
  NotaRomaneio(7, 10);
  bool paginaUnica = false;
  data::Query* selecionada = nullptr;
  int notasSelecionadas = 0;
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    paginaUnica = form.TabSheetNFe->TabVisible && !form.TabSheetRomaneio->TabVisible && !form.Panel4->Visible &&
                  form.PageControl1->ActivePage() == form.TabSheetNFe;
    selecionada = &form.selecionarNFe();
    notasSelecionadas = selecionada->RecordCount();
    EXPECT_EQ(selecionada->FieldByName("ID_NOTA_FISCAL").AsInteger(), 7);
    EXPECT_EQ(form.DBTextValor->DisplayText(), "700,00");
    form.Close();
  });

  const edoc::TNFe nfe = form_->gerenciarNFe(7);

  EXPECT_TRUE(paginaUnica);
  EXPECT_EQ(notasSelecionadas, 1);
  EXPECT_EQ(nfe.id_nota, 7);
  EXPECT_EQ(nfe.situacao, "D");
  EXPECT_EQ(nfe.descricao_situacao, "Digitação");
}

TEST_F(EDocFormTest, DocumentoRecebidoMostraSoPreviewImprimeEExportacao) {
  Execute("INSERT INTO korva_nfe.nota_destinada VALUES (70, 1, 1, 'cte', '3526')");
  Execute("INSERT INTO korva.empresas_permitidas VALUES (1)");
  form_->vIdentificador = edoc::kIdentificadorNotaEntrada;
  std::vector<std::string> visiveis;
  std::string rotulo, pagina;
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    for (TControl* control : form.Panel1->ControlList())
      if (dynamic_cast<TButton*>(control) != nullptr && control->Visible) visiveis.push_back(control->Name());
    rotulo = form.LblDanfeDacte->Caption;
    pagina = form.PageControl1->ActivePage()->Caption;
    EXPECT_FALSE(form.GroupBoxEdoc->Visible);
    EXPECT_FALSE(form.comboModo->Enabled);
    form.Close();
  });

  form_->gerenciarNFe(70);

  EXPECT_EQ(visiveis, (std::vector<std::string>{"btnImprime", "btnPreview", "btnExporta"}));
  EXPECT_EQ(rotulo, "DACTE");
  EXPECT_EQ(pagina, " CTe ");
  EXPECT_EQ(form_->Height, 531);
}

// The received-document page shows the received note: its species, number and key, and the
// inbound invoice written from it with its supplier, date and value.
TEST_F(EDocFormTest, DocumentoRecebidoMostraANotaRecebidaEOFornecedor) {
  const std::string chave = "35261211222333000181550010000045211000000701";
  Execute("INSERT INTO korva_nfe.nota_destinada VALUES (70, 1, 1, 'nfe', '" + chave + "')");
  Execute("INSERT INTO korva.empresas_permitidas VALUES (1)");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (8, 'Frigorífico Boi Gordo')");
  Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
          "nota_entrada, serie, data_emissao, valor_total, id_nota_fiscal) VALUES (900, 1, 8, 4521, '1', "
          "TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1234.5, 70)");
  form_->vIdentificador = edoc::kIdentificadorNotaEntrada;
  std::vector<std::pair<std::string, std::string>> campos;
  bool naPagina = true;
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    for (TDBText* campo : {form.DBTextDFeEspecie, form.DBTextDFeDocumento, form.DBTextDFeSerie, form.DBTextDFeChave,
                           form.DBTextDFeRazaoSocial, form.DBTextDFeDataEmissao, form.DBTextDFeValor}) {
      campos.emplace_back(campo->Name(), campo->DisplayText());
      naPagina = naPagina && campo->Parent() == form.TabSheetDFe;
    }
    form.Close();
  });

  form_->gerenciarNFe(70);

  EXPECT_TRUE(naPagina);
  EXPECT_EQ(campos, (std::vector<std::pair<std::string, std::string>>{{"DBTextDFeEspecie", "nfe"},
                                                                      {"DBTextDFeDocumento", "4521"},
                                                                      {"DBTextDFeSerie", "1"},
                                                                      {"DBTextDFeChave", chave},
                                                                      {"DBTextDFeRazaoSocial", "Frigorífico Boi Gordo"},
                                                                      {"DBTextDFeDataEmissao", "20/12/2026"},
                                                                      {"DBTextDFeValor", "1.234,50"}}));
}

TEST_F(EDocFormTest, NotaOcultaSoAparaceParaOPais5860) {
  NotaRomaneio(7, 10);
  Execute("UPDATE korva_nfe.nota_fiscal SET visualizar = 0");
  driver_.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado", mrOk);
  EXPECT_EQ(form_->gerenciarNFe(7).id_nota, 0);

  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
  driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) { form.Close(); });
  EXPECT_EQ(form_->gerenciarNFe(7).id_nota, 7);
}

TEST_F(EDocFormTest, SelecionarTodosComMaisDeCinquentaNotasPergunta) {
  for (int id = 1; id <= 60; ++id) NotaRomaneio(id, 10, id % 2 == 0 ? "A" : "D");
  struct Caso {
    TModalResult resposta;
    size_t marcadas;
  };
  for (const Caso& caso : {Caso{mrYes, 50}, Caso{mrNo, 60}}) {
    driver_.ExpectMessage("Deseja selecionar apenas as 50 primeiras NFe´s ?", caso.resposta);
    std::vector<int> marcadas;
    ComRomaneio([&](TF_eDoc& form) {
      form.b_SelecionarTodos->Click();
      marcadas = Marcadas(form);
    });
    ASSERT_EQ(marcadas.size(), caso.marcadas);
    EXPECT_EQ(marcadas.front(), 1);
    EXPECT_EQ(marcadas.back(), static_cast<int>(caso.marcadas));
  }
}

TEST_F(EDocFormTest, DesmarcarEInverterSoAlcancamAsLinhasFiltradas) {
  for (int id = 1; id <= 10; ++id) NotaRomaneio(id, 10);
  std::vector<int> desmarcadas, invertidas;
  ComRomaneio([&](TF_eDoc& form) {
    TGridColumn* coluna = form.DBTVRomaneio->ColumnByFieldName("ID_NOTA_FISCAL");
    form.DBTVRomaneio->SetColumnFilter(coluna, {Variant(2), Variant(5), Variant(9)});
    form.b_DesmarcarTodos->Click();
    desmarcadas = Marcadas(form);
    form.DBTVRomaneio->SetColumnFilter(coluna, {Variant(2), Variant(3)});
    form.b_InverterSelecao->Click();
    invertidas = Marcadas(form);
  });
  EXPECT_EQ(desmarcadas, (std::vector<int>{1, 3, 4, 6, 7, 8, 10}));
  EXPECT_EQ(invertidas, (std::vector<int>{1, 2, 4, 6, 7, 8, 10}));
}

TEST_F(EDocFormTest, SelecaoDoRomaneioContaAsReentregasMarcadas) {
  for (int id = 1; id <= 3; ++id) NotaRomaneio(id, 10);
  Execute("UPDATE korva_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 2");
  Execute("INSERT INTO korva_ven.controle_pedido_entregas (sequencial_pedido, sequencial_romaneio_reentrega, situacao) VALUES (2, 10, 'F')");
  int selecionadas = 0;
  ComRomaneio([&](TF_eDoc& form) { selecionadas = form.selecionarNFe().RecordCount(); });
  EXPECT_EQ(selecionadas, 3);
  EXPECT_EQ(form_->V_QtdeReentradaSelecionado, 1);
}

TEST_F(EDocFormTest, PedidoDeReentregaSemEntregaFinalizadaNaoAparece) {
  for (int id = 1; id <= 2; ++id) NotaRomaneio(id, 10);
  Execute("UPDATE korva_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 2");
  int linhas = 0;
  ComRomaneio([&](TF_eDoc& form) { linhas = form.Q_Romaneio.RecordCount(); });
  EXPECT_EQ(linhas, 1);
}

TEST_F(EDocFormTest, LogPintaPassosResultadosEErros) {
  form_->exibirLog("Montando lote de envio NFe...", clBlack);
  form_->exibirLog("NFe: 1 : Autorizado", clGreen);
  form_->exibirLog("Falhou", clRed);
  ASSERT_EQ(Log().size(), 3u);
  EXPECT_EQ(form_->RichProgresso->ParagraphAttributes(0).Color, clBlack);
  EXPECT_FALSE(form_->RichProgresso->ParagraphAttributes(0).Style.Contains(fsBold));
  EXPECT_EQ(form_->RichProgresso->ParagraphAttributes(1).Color, clGreen);
  EXPECT_TRUE(form_->RichProgresso->ParagraphAttributes(1).Style.Contains(fsBold));
  EXPECT_TRUE(form_->RichProgresso->ParagraphAttributes(2).Style.Contains(fsBold));

  // Abroad every line with text is also shown in a message box (the country is read as an
  // operation begins: with its log cleared).
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
  form_->limparLog();
  driver_.ExpectMessage(
      "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\rFalhou de novo", mrOk);
  form_->exibirLog("Falhou de novo", clRed);
  form_->exibirLog("", clRed);
}

TEST_F(EDocFormTest, ParametrosSemHostAvisamEAbremOFormularioMesmoAssim) {
  NotaRomaneio(1, 10);
  Execute("UPDATE korva_nfe.parametros SET edoc_host = NULL");
  driver_.ExpectMessage(
      "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\rAtenção! Host não "
      "configurado!",
      mrOk);
  // Without an address the certificate's expiry cannot be asked either: told, and the form opens.
  driver_.ExpectMessageContaining(
      "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!", mrOk);
  bool mostrado = false;
  ComRomaneio([&](TF_eDoc&) { mostrado = true; });
  EXPECT_TRUE(mostrado);
}

TEST_F(EDocFormTest, BotoesDesabilitadosMantendoOsExtras) {
  form_->habilitaBotoesEdoc(false, true);
  EXPECT_FALSE(form_->btnEnvia->Enabled);
  EXPECT_FALSE(form_->btnAtualizaStatus->Enabled);
  EXPECT_TRUE(form_->btnDocumentos->Enabled);
  EXPECT_TRUE(form_->btnObservacoesRomaneio->Enabled);
  form_->habilitaBotoesEdoc(true, false);
  EXPECT_TRUE(form_->btnEnvia->Enabled);
}

TEST_F(EDocFormTest, StatusDoServicoPreencheRotulosEModo) {
  NotaRomaneio(1, 10);
  service_.SetModo("SVCAN");
  std::string ambiente, modo;
  bool motivoVisivel = false;
  std::vector<std::string> motivos;
  ComRomaneio([&](TF_eDoc& form) {
    form.btnAtualizaStatus->Click();
    ambiente = form.lblAmbiente->Caption;
    modo = form.comboModo->Text();
    motivoVisivel = form.GroupBoxMotivoContingencia->Visible;
    for (int i = 0; i < form.ComboBoxMotivoContingencia->Items.Count(); ++i)
      motivos.push_back(form.ComboBoxMotivoContingencia->Items[i]);
  });
  EXPECT_EQ(ambiente, "Homologação");
  EXPECT_EQ(modo, "SVC-AN");
  EXPECT_TRUE(motivoVisivel);
  EXPECT_EQ(motivos, (std::vector<std::string>{"Falha de internet", "Sefaz fora"}));
}

TEST_F(EDocFormTest, MudancaDeModoConfirmadaPedeAoServico) {
  NotaRomaneio(1, 10);
  driver_.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?", mrYes);
  driver_.ExpectMessage(
      "Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da Contingência.", mrOk);
  ComRomaneio([&](TF_eDoc& form) { form.comboModo->SelectIndex(edoc::kModoSVC); });
  EXPECT_EQ(service_.ModosPedidos(), std::vector<std::string>{"SVCAN"});
}

}  // namespace
}  // namespace korva::test
