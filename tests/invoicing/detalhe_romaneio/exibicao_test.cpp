// The load-list detail form as a whole: what its show enables and hides by the load list, the
// company and the user, the save's transport checks, the storage-expedition and lot-forming tabs.
#include "invoicing/detalhe_romaneio/f_faturamento_remessa_formacao_lote.h"
#include "detalhe_romaneio_fixture.h"
#include "frame/search/pesquisa_global5.h"

namespace korva::test {
namespace {

class ExibicaoTest : public DetalheRomaneioFixture {
 protected:
  void Brasil() {
    Execute("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)");
    Execute("UPDATE korva_fis.empresa SET sequencial_pais = 1 WHERE codigo_empresa = 1");
  }
};

TEST_F(ExibicaoTest, ALoadListWithNotesIssuedOpensWithItsHeaderLocked) {
  AbreFechamento([&](Detalhe& d) {
    for (TPanel* painel : {d.Panel1, d.Panel2, d.Panel5}) EXPECT_TRUE(painel->Enabled) << painel->Name();
    EXPECT_EQ(d.DBEdit7->Color, clWindow);
    EXPECT_TRUE(d.b_veiculo->Enabled);
  });
  Nota(1, 100, "A");
  AbreFechamento([&](Detalhe& d) {
    for (TPanel* painel : {d.Panel1, d.Panel2, d.Panel5}) EXPECT_FALSE(painel->Enabled) << painel->Name();
    for (TDBEdit* edit : {d.DBEdit7, d.DBEdit2, d.DBEditGanchos}) EXPECT_EQ(edit->Color, clMenu) << edit->Name();
    EXPECT_FALSE(d.b_veiculo->Enabled);
    EXPECT_FALSE(d.btnEncerrar->Enabled);  // invoiced already
  });
}

TEST_F(ExibicaoTest, PlateMasksFollowTheStateUnlessTheLoadIsForExport) {
  Brasil();
  Execute("UPDATE korva_ven.romaneio SET uf_placa = 'SP'");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_FALSE(d.v_pedido_exportacao);
    EXPECT_EQ(d.Romaneio().FieldByName("PLACA_VEICULO").EditMask, "lll 9a99");
    EXPECT_FALSE(d.cxGridItensNR_LOTE->Editing);
  });
  // The mask belongs to the invoicing screen's field only while the form is open.
  EXPECT_EQ(form_->Q_Romaneio.FieldByName("PLACA_VEICULO").EditMask, "");

  // One foreign customer among domestic ones.
  Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, ativa, tipo_entidade) VALUES (90, 'Importer', 1, 'E')");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (90, 90, 'Importer')");
  Execute("UPDATE korva_ven.pedido SET codigo_cliente = 90 WHERE sequencial_pedido = 101");
  Execute("UPDATE korva_ven.parametros SET inf_numero_lote_produto = 1 WHERE codigo_empresa = 1");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_TRUE(d.v_pedido_exportacao);
    EXPECT_EQ(d.Romaneio().FieldByName("PLACA_VEICULO").EditMask, "");
    EXPECT_TRUE(d.cxGridItensNR_LOTE->Visible);
    EXPECT_TRUE(d.cxGridItensNR_LOTE->Editing);
  });
  // A company outside Brazil.
  Execute("UPDATE korva_fis.pais SET codigo_pais = 595");
  // The order names a customer that is not registered (a customer others use cannot be deleted).
  Execute("UPDATE korva_ven.pedido SET codigo_cliente = 91 WHERE sequencial_pedido = 101");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_TRUE(d.v_pedido_exportacao);
    EXPECT_EQ(d.Romaneio().FieldByName("PLACA_VEICULO").EditMask, "");
    EXPECT_FALSE(d.cxGridItensNR_LOTE->Editing);
  });
}

TEST_F(ExibicaoTest, TheIssuersFreightNeedsDriverVehicleAndCarrierAsReadOnShow) {
  constexpr const char* kEmitente =
      "Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, os campos, Motorista, Veículo e "
      "Transportadora são Obrigatórios. Verifique!";
  Execute("UPDATE korva_ven.parametros SET validar_tipo_frete_romaneio = 1 WHERE codigo_empresa = 1");
  Execute("UPDATE korva_ven.romaneio SET codigo_modalidade_frete = 3");
  AbreFechamento([&](Detalhe& d) {
    driver_.ExpectMessage(kEmitente, mrOk);
    d.B_Grava->Click();
    EXPECT_TRUE(d.Visible);
    // Changing the modality in the form changes nothing: the check reads the modality of the show.
    d.Romaneio().FieldByName("CODIGO_MODALIDADE_FRETE").SetAsInteger(1);
    driver_.ExpectMessage(kEmitente, mrOk);
    d.B_Grava->Click();
    SaiSemGravar(d);
  });
  Execute("UPDATE korva_ven.romaneio SET codigo_modalidade_frete = 1");
  AbreFechamento([&](Detalhe& d) { d.B_Grava->Click(); });  // no such check
  EXPECT_EQ(Romaneio10("codigo_modalidade_frete").AsInteger(), 1);
}

TEST_F(ExibicaoTest, ARouteMonitoredByTrafegusIsSavedOnlyWithCarrierAndDriver) {
  Execute("UPDATE korva_ven.parametros SET layout_integracao = 'T'");
  Execute("UPDATE korva_ven.romaneio SET polyline_roteirizador = 'abc', sequencial_transportadora = NULL, "
          "codigo_motorista = NULL, numero_lacre_agencia = 'antes'");
  AbreFechamento([&](Detalhe& d) {
    d.Romaneio().FieldByName("NUMERO_LACRE_AGENCIA").SetAsString("depois");
    driver_.ExpectMessage(
        "Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de Viagens Trafegus!", mrOk);
    d.B_Grava->Click();
    d.TypeText(d.DBEdit2, "5");
    driver_.ExpectMessage(
        "Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!", mrOk);
    d.B_Grava->Click();
    EXPECT_TRUE(d.Visible);
    SaiSemGravar(d);
  });
  EXPECT_EQ(Romaneio10("numero_lacre_agencia").AsString(), "antes");
  // Without a route there is nothing to monitor.
  Execute("UPDATE korva_ven.romaneio SET polyline_roteirizador = NULL, sequencial_transportadora = 5");
  AbreFechamento([&](Detalhe& d) {
    d.Romaneio().FieldByName("NUMERO_LACRE_AGENCIA").SetAsString("depois");
    d.B_Grava->Click();
  });
  EXPECT_EQ(Romaneio10("numero_lacre_agencia").AsString(), "depois");
}

TEST_F(ExibicaoTest, TheContainerPanelShowsTheOrdersContainerOrForTheCountryThatAsksForIt) {
  Execute("UPDATE korva_ven.romaneio SET numero_container = 'VELHO'");
  AbreFechamento([&](Detalhe& d) { EXPECT_FALSE(d.Panel5->Visible); });
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = '5860'");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_TRUE(d.Panel5->Visible);
    EXPECT_TRUE(d.Romaneio().FieldByName("NUMERO_CONTAINER").IsNull());
    SaiSemGravar(d);
  });
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = NULL");
  Execute("INSERT INTO korva_ven.container (id_container, sequencial_pedido, numero_container) VALUES (1, 100, 'MSCU1234565')");
  Execute("INSERT INTO korva_ven.parametro_exportacao (codigo_empresa, mascara_numero_container) VALUES (1, 'llll9999999')");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_TRUE(d.Panel5->Visible);
    EXPECT_EQ(d.Romaneio().FieldByName("NUMERO_CONTAINER").AsString(), "MSCU1234565");
    EXPECT_EQ(d.Romaneio().FieldByName("NUMERO_CONTAINER").EditMask, "llll9999999");
    d.B_Grava->Click();
  });
  EXPECT_EQ(Romaneio10("numero_container").AsString(), "MSCU1234565");
}

TEST_F(ExibicaoTest, FiscalSealHooksAndPalletsFollowTheCompanyAndTheUser) {
  AbreFechamento([&](Detalhe& d) {
    EXPECT_FALSE(d.lblSeloFiscal->Visible);
    EXPECT_FALSE(d.DBEditSeloSerie->Visible);
    EXPECT_FALSE(d.DBEditGanchos->Enabled);
    // The header's colouring by the notes issued comes after the rights and paints it again.
    EXPECT_EQ(d.DBEditGanchos->Color, clWindow);
    EXPECT_TRUE(d.GroupBox4->Visible);
    EXPECT_EQ(d.Height, 770);  // the lower pages are shown
  });
  Execute("UPDATE korva_ven.parametros SET utiliza_selo_fiscal = 1 WHERE codigo_empresa = 1");
  Execute("UPDATE korva_rh.funcionario SET permite_inf_qtde_ganchos_roman = 1 WHERE username = 'KORVA'");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_TRUE(d.DBEditSeloNumero->Visible);
    EXPECT_TRUE(d.DBEditGanchos->Enabled);
    EXPECT_FALSE(d.DBEditPallets->Enabled);
  });
}

TEST_F(ExibicaoTest, WithoutItemsWithoutReaderTheFormHasNoLowerPagesAndIsShorter) {
  Execute("UPDATE korva_ven.item_pedido SET modo_embarque = 'L'");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_FALSE(d.TabPedidoSemLeitor->TabVisible);
    EXPECT_FALSE(d.PageControl1->Visible);
    EXPECT_FALSE(d.CheckBox1->Visible);
    EXPECT_FALSE(d.b_ImportaPesos->Visible);
    // The carrier's last exit sets the height: 460 and the hooks panel.
    EXPECT_EQ(d.Height, 460 + d.Panel2->Height);
  });
}

TEST_F(ExibicaoTest, TheStorageTabShowsTheImportStateAndTheReturnNote) {
  Execute("UPDATE korva_ven.romaneio SET local_expedicao = 'A', id_armazem_exportacao = 3");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, ativa) VALUES (33, 'Armazém Porto', 1)");
  Execute("INSERT INTO korva_ven.armazem_exportacao (id_armazem_exportacao, nome, id_entidade) VALUES (3, 'Porto', 33)");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (33, 'Porto', 33)");
  Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, "
          "data_emissao) VALUES (700, 1, 33, 4321, TRUNC(SYSDATE))");
  Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada) "
          "VALUES (701, 1, 12, 999)");
  auto pesquisa = CreateForm<TF_PesquisaGlobal5>();
  F_PesquisaGlobal5 = pesquisa.get();
  AbreFechamento([&](Detalhe& d) {
    ASSERT_TRUE(d.TabExpedicaoArmazem->TabVisible);
    EXPECT_EQ(d.B_importar->Caption, "&Importar");
    EXPECT_TRUE(d.B_importar->Enabled);  // the invoicing screen lists its pending load lists
    EXPECT_FALSE(d.B_Detalhes->Enabled);
    EXPECT_FALSE(d.tbsInconsistencias->TabVisible);
    d.PageControl1->SelectPage(d.TabExpedicaoArmazem);
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
      ASSERT_EQ(f.Query.RecordCount(), 1);  // the warehouse's note only
      f.B_OK->Click();
    });
    d.SpeedButton1->Click();
    EXPECT_EQ(d.Romaneio().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 700);
    EXPECT_EQ(d.Romaneio().FieldByName("NOTA_ENTRADA").AsInteger(), 4321);
    // (the warehouse has no return-file layout)
    driver_.ExpectMessage(
        "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! ", mrOk);
    d.B_importar->Click();
    d.B_Grava->Click();
  });
  F_PesquisaGlobal5 = nullptr;
  EXPECT_EQ(Romaneio10("sequencial_nota_entrada").AsInteger(), 700);

  Execute("UPDATE korva_ven.romaneio SET arquivo_importado = 'x'");
  Execute("INSERT INTO korva_ven.romaneio_divergencia (id_romaneio_divergencia, sequencial_romaneio, tipo, descricao) "
          "VALUES (1, 10, 'O', 'Produto sem pedido')");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_EQ(d.B_importar->Caption, "Desfazer &Importar");
    EXPECT_TRUE(d.tbsInconsistencias->TabVisible);
    EXPECT_FALSE(d.B_Detalhes->Enabled);
    EXPECT_FALSE(d.DBEditNotaRetorno->Enabled);
    EXPECT_EQ(d.cxGridInconsistencias->RowCount(), 1);
  });
}

TEST_F(ExibicaoTest, TheLotFormingTabShowsForOrdersSoldForExportByLot) {
  AbreFechamento([&](Detalhe& d) { EXPECT_FALSE(d.tabRemessaFormacaoLote->TabVisible); });
  Execute("UPDATE korva_ven.categoria_pedido SET venda_exportacao_lote = 1");
  AbreFechamento([&](Detalhe& d) {
    ASSERT_TRUE(d.tabRemessaFormacaoLote->TabVisible);
    d.PageControl1->SelectPage(d.tabRemessaFormacaoLote);
    driver_.OnShowModal<invoicing::TF_FaturamentoRemessaFormacaoLote>(
        [](invoicing::TF_FaturamentoRemessaFormacaoLote& f) { f.B_Sair->Click(); });
    d.btnIncluiRemessaFormacaoLote->Click();
  });
}

}  // namespace
}  // namespace korva::test
