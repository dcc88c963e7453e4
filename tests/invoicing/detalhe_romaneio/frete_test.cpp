// The freight of a load list on its detail form: manual apportionment and ICMS retention, the
// container check, closing and reopening the freight, the automatic calculation from the
// carrier's price table, the buttons by mode and right, and the supervisor-confirmed values.
#include "detalhe_romaneio_fixture.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio_frete.h"
#include "invoicing/detalhe_romaneio/pedido_frete.h"
#include "frame/dialogs/login_confirmacao.h"
#include "server/accounts/database_accounts.h"

namespace korva::test {
namespace {

using invoicing::TF_Faturamento_Detalhe_Romaneio_Frete;

class FreteTest : public DetalheRomaneioFixture {
 protected:
  FreteTest() {
    Execute("UPDATE korva_ven.parametros SET fechamento_frete_faturamento = 1, calcula_frete_automatico = 0");
    Execute("UPDATE korva_ven.romaneio SET codigo_modalidade_frete = 0");
    Execute("UPDATE korva_ven.item_pedido SET quantidade_peso_bruto = 600 WHERE sequencial_item_pedido = 100");
    Execute("UPDATE korva_ven.item_pedido SET quantidade_peso_bruto = 900 WHERE sequencial_item_pedido = 101");
  }
  double Pedido(int pedido, const std::string& coluna) {
    return Scalar("SELECT NVL(" + coluna + ", -1) FROM korva_ven.pedido WHERE sequencial_pedido = " +
                  std::to_string(pedido))
        .AsDouble();
  }
  // Types the freight rate and leaves the edit.
  void Taxa(Detalhe& d, const std::string& taxa) {
    d.pgc_dados_gerais->SelectPage(d.TBS_frete);
    d.TypeText(d.edtValorFreteTabela, taxa);
    d.edtValorDescarga->SetFocus();
  }
  // The price table of carrier 5 for company 1: one item of kind `tipo` for every sector, value
  // 0.25 for the vehicle's fleet type, toll 40 and insurance 10 that the user may change.
  void TabelaAutomatica(const std::string& tipo = "P") {
    Execute("UPDATE korva_ven.parametros SET calcula_frete_automatico = 1");
    Execute("INSERT INTO korva_ven.calculo_frete (id_calculo_frete, descricao) VALUES (1, 'Tabela Sul')");
    Execute("INSERT INTO korva_ven.transportadora_frete_venda (codigo_empresa, sequencial_transportadora, "
            "id_calculo_frete, utiliza_despesas_pedagio, permite_alterar_pedagio, utiliza_despesas_seguro, "
            "permite_alterar_seguro, valor_pedagio, valor_seguro) VALUES (1, 5, 1, 1, 1, 1, 0, 40, 10)");
    Execute("INSERT INTO korva_ven.preco_frete_destino_item (id_preco_frete_destino_item, id_calculo_frete, "
            "tipo_valor) VALUES (1, 1, '" + tipo + "')");
    Execute("INSERT INTO korva_ven.preco_frete_destino_frota (id_preco_frete_destino_item, codigo_tipo, valor) "
            "VALUES (1, 3, 0.25)");
  }
};

TEST_F(FreteTest, RetainedIcmsRoundsHalfCentsToEven) {
  invoicing::TPedidoFrete pedido;
  pedido.FBase = 100;
  pedido.FAliquota = 12;
  EXPECT_DOUBLE_EQ(pedido.CalcularManualRetencaoICMSFrete(false).AsDouble(), 12.00);
  pedido.FBase = 1.25;
  pedido.FAliquota = 10;
  EXPECT_DOUBLE_EQ(pedido.CalcularManualRetencaoICMSFrete(false).AsDouble(), 0.12);
}

TEST_F(FreteTest, ManualRateIsApportionedByTheServer) {
  AbreFechamento([&](Detalhe& d) {
    ASSERT_TRUE(d.TBS_frete->TabVisible);
    EXPECT_TRUE(d.TabSheet2->TabVisible);
    EXPECT_FALSE(d.TabFreteAutomatico->TabVisible);
    EXPECT_FALSE(d.b_CalcularFrete->Visible);
    EXPECT_FALSE(d.b_AlterarFrete->Visible);
    EXPECT_TRUE(d.b_FecharFrete->Visible);
    EXPECT_EQ(d.b_FecharFrete->Caption, "Fechar Frete");
    Taxa(d, "0,5");
    // 1500 kg on a 1000 kg vehicle: each order pays the rate on its own weight.
    EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete_pagar"), 300);
    EXPECT_DOUBLE_EQ(Pedido(101, "valor_frete_pagar"), 450);
    EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete"), 0.5);
    ASSERT_TRUE(d.Q_PedidoFrete.Locate("SEQUENCIAL_PEDIDO", Variant(101)));
    EXPECT_DOUBLE_EQ(d.Q_PedidoFrete.FieldByName("FRETE_PEDIDO").AsFloat(), 450);
    EXPECT_DOUBLE_EQ(d.Q_ValorFrete.FieldByName("VALOR_FRETE").AsFloat(), 0.5);
    // The grid shows the freight payable as the load list's freight on screen (never saved).
    EXPECT_DOUBLE_EQ(d.Romaneio().FieldByName("VALOR_FRETE").AsFloat(), 750);
    SaiSemGravar(d);
  });
  EXPECT_DOUBLE_EQ(Romaneio10("valor_frete_tabela").AsDouble(), 0.5);
}

TEST_F(FreteTest, ManualFreightShareWithinTheVehicleCapacity) {
  Execute("UPDATE korva_ven.item_pedido SET quantidade_peso_bruto = 300 WHERE sequencial_item_pedido = 100");
  Execute("UPDATE korva_ven.item_pedido SET quantidade_peso_bruto = 0 WHERE sequencial_item_pedido = 101");
  Execute("UPDATE korva_ven.pedido SET despesa_adicional = 7 WHERE sequencial_pedido = 100");
  AbreFechamento([&](Detalhe& d) {
    Taxa(d, "0,2");
    // 300 kg of 1000: the whole vehicle's freight (0.2 x 1000) goes to the only weighing order.
    ASSERT_TRUE(d.Q_PedidoFrete.Locate("SEQUENCIAL_PEDIDO", Variant(100)));
    EXPECT_DOUBLE_EQ(d.Q_PedidoFrete.FieldByName("FRETE_PEDIDO").AsFloat(), 207);
    ASSERT_TRUE(d.Q_PedidoFrete.Locate("SEQUENCIAL_PEDIDO", Variant(101)));
    EXPECT_DOUBLE_EQ(d.Q_PedidoFrete.FieldByName("FRETE_PEDIDO").AsFloat(), 0);
    SaiSemGravar(d);
  });
  EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete_pagar"), 207);
}

TEST_F(FreteTest, ManualRateWithoutVehicleOrRate) {
  AbreFechamento([&](Detalhe& d) {
    Taxa(d, "0");
    EXPECT_DOUBLE_EQ(d.Romaneio().FieldByName("VALOR_FRETE").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete_pagar"), -1);  // the server was not called
    d.Romaneio().FieldByName("CODIGO_VEICULO").Clear();
    d.pgc_dados_gerais->SelectPage(d.TBS_frete);
    d.TypeText(d.edtValorFreteTabela, "0,5");
    driver_.ExpectMessage("ATENÇÃO! É necessário informar o veículo.", mrOk);
    d.edtValorDescarga->SetFocus();
    EXPECT_EQ(d.ActiveControl(), d.edtValorFreteTabela);
    SaiSemGravar(d);
  });
}

TEST_F(FreteTest, InterstateOrdersRetainIcmsOnTheirFreight) {
  Execute("UPDATE korva_ven.parametros SET retencao_icms_frete = 1, retencao_icms_frete_aliquota = 12, "
          "retencao_icms_frete_cfop = 5352");
  Execute("UPDATE korva_ven.romaneio SET frete = 'E'");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf) VALUES (81, 'Mercado Paraná', 'PR')");
  Execute("UPDATE korva_ven.pedido SET codigo_cliente = 81, frete_aliquota_icms_retencao = 7 WHERE sequencial_pedido = 101");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_TRUE(d.vReterICMSFrete);
    EXPECT_TRUE(d.cxGridFretePedidoVALOR_RETENCAO->Visible);
    Taxa(d, "0,5");
    SaiSemGravar(d);
  });
  // The order's own rate wins over the company's; the local order retains nothing.
  EXPECT_DOUBLE_EQ(Pedido(101, "frete_base_icms_retencao"), 450);
  EXPECT_DOUBLE_EQ(Pedido(101, "frete_valor_icms_retencao"), 31.5);
  EXPECT_DOUBLE_EQ(Pedido(101, "frete_cfop_retencao"), 5352);
  EXPECT_DOUBLE_EQ(Pedido(101, "frete_valor_servico_retencao"), 450);
  EXPECT_DOUBLE_EQ(Pedido(100, "frete_valor_icms_retencao"), -1);
}

TEST_F(FreteTest, ContainerFreightIsOfferedWhenItDiffers) {
  Execute("INSERT INTO korva_ven.container (id_container, sequencial_pedido, valor_frete) VALUES (1, 100, 0.3)");
  Execute("INSERT INTO korva_ven.container (id_container, sequencial_pedido, valor_frete) VALUES (2, 101, 0.4)");
  AbreFechamento([&](Detalhe& d) {
    d.pgc_dados_gerais->SelectPage(d.TBS_frete);
    d.TypeText(d.edtValorFreteTabela, "0,5");
    driver_.ExpectMessage(
        "O Valor do Frete informado no Container(0,4000) está diferente do valor informado no Fechamento dessa "
        "tela(0,0000).\nDeseja usar o valor informado no Container?",
        mrYes);
    d.validarFreteContainer();
    EXPECT_DOUBLE_EQ(d.Romaneio().FieldByName("VALOR_FRETE").AsFloat(), 0.4);
    d.validarFreteContainer();  // equal now: no question
    SaiSemGravar(d);
  });
}

TEST_F(FreteTest, ClosingAndReopeningTheFreight) {
  AbreFechamento([&](Detalhe& d) {
    driver_.ExpectMessage("Deseja fechar o cálculo do frete ?", mrYes);
    d.b_FecharFrete->Click();
    EXPECT_EQ(d.b_FecharFrete->Caption, "Reabrir Frete");
    EXPECT_FALSE(Romaneio10("data_fechamento_frete").IsNull());
    EXPECT_EQ(Romaneio10("usuario_fechamento_frete").AsString(), "KORVA");

    driver_.ExpectMessage("Deseja desfazer o fechamento do cálculo do frete ?", mrNo);
    d.b_FecharFrete->Click();
    EXPECT_FALSE(Romaneio10("data_fechamento_frete").IsNull());
    driver_.ExpectMessage("Deseja desfazer o fechamento do cálculo do frete ?", mrYes);
    d.b_FecharFrete->Click();
    EXPECT_EQ(d.b_FecharFrete->Caption, "Fechar Frete");

    d.Romaneio().FieldByName("SEQUENCIAL_TRANSPORTADORA").Clear();
    driver_.ExpectMessage("Atenção! É necessário informar a Transportadora. Por favor verifique.", mrOk);
    d.b_FecharFrete->Click();
    d.Romaneio().FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(5);
    d.Romaneio().FieldByName("CODIGO_VEICULO").Clear();
    driver_.ExpectMessage("Atenção! É necessário informar o Veículo. Por favor verifique.", mrOk);
    d.b_FecharFrete->Click();
    SaiSemGravar(d);
  });
  EXPECT_TRUE(Romaneio10("data_fechamento_frete").IsNull());
  EXPECT_TRUE(Romaneio10("usuario_fechamento_frete").IsNull());
}

TEST_F(FreteTest, AUserWithoutTheRightCannotCloseTheFreight) {
  Execute("UPDATE korva_rh.funcionario SET permite_fechamento_frete_venda = 0");
  AbreFechamento([&](Detalhe& d) { EXPECT_FALSE(d.b_FecharFrete->Enabled); });
  TabelaAutomatica();
  AbreFechamento([&](Detalhe& d) {
    EXPECT_FALSE(d.b_FecharFrete->Enabled);
    EXPECT_FALSE(d.b_CalcularFrete->Enabled);
    EXPECT_FALSE(d.b_AlterarFrete->Enabled);
    EXPECT_FALSE(d.TBS_frete->Enabled);
    SaiSemGravar(d);  // the carrier's values were copied in
  });
}

TEST_F(FreteTest, ButtonsOfTheAutomaticModeByModalityAndState) {
  TabelaAutomatica();
  AbreFechamento([&](Detalhe& d) {
    EXPECT_TRUE(d.TabFreteAutomatico->TabVisible);
    EXPECT_FALSE(d.TabSheet2->TabVisible);
    EXPECT_TRUE(d.b_CalcularFrete->Enabled);
    EXPECT_TRUE(d.b_AlterarFrete->Enabled);
    EXPECT_TRUE(d.edtValorFreteTabela->ReadOnly);
    EXPECT_TRUE(d.pnlPlacaVeiculo->Enabled);
    // The carrier's values are copied into the load list.
    EXPECT_DOUBLE_EQ(d.Romaneio().FieldByName("VALOR_FRETE_TABELA").AsFloat(), 0.25);
    EXPECT_DOUBLE_EQ(d.Romaneio().FieldByName("VALOR_PEDAGIO").AsFloat(), 40);
    EXPECT_TRUE(d.vPermiteAlterarPedagio);
    EXPECT_FALSE(d.vPermiteAlterarSeguro);
    EXPECT_EQ(d.lblValorFreteTabela->Caption, "Valor Frete (Kg)");

    driver_.ExpectMessage("Deseja fechar o cálculo do frete ?", mrYes);
    d.b_FecharFrete->Click();
    EXPECT_FALSE(d.b_CalcularFrete->Enabled);
    EXPECT_FALSE(d.b_AlterarFrete->Enabled);
    EXPECT_FALSE(d.pnlPlacaVeiculo->Enabled);
    EXPECT_TRUE(d.cxGridFreteAutomaticoRATEIO_FRETE->Properties.ReadOnly);
    // Closed: a recalculation is refused.
    d.b_CalcularFrete->Enabled = true;
    driver_.ExpectMessage("Deseja calcular o frete ?", mrYes);
    driver_.ExpectMessage("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
                          "operação deverá ser desfeito o fechamento do mesmo !",
                          mrOk);
    d.b_CalcularFrete->Click();
    SaiSemGravar(d);
  });
  // Modality 1 in freight mode (the freight button): nothing can be done.
  Execute("UPDATE korva_ven.romaneio SET codigo_modalidade_frete = 1, data_fechamento_frete = NULL");
  form_->B_Localiza->Click();
  Marca({10});
  driver_.OnShowModal<Detalhe>([&](Detalhe& d) {
    EXPECT_FALSE(d.b_FecharFrete->Enabled);
    EXPECT_FALSE(d.b_CalcularFrete->Enabled);
    EXPECT_FALSE(d.TBS_frete->Enabled);
    d.B_Sair->Click();
  });
  form_->Frete1->Click();
}

TEST_F(FreteTest, AutomaticCalculationFromTheCarriersTable) {
  TabelaAutomatica();
  Execute("UPDATE korva_ven.pedido SET cobrar_frete_venda = 1 WHERE sequencial_pedido = 100");
  AbreFechamento([&](Detalhe& d) {
    driver_.ExpectMessage("Deseja calcular o frete ?", mrNo);
    d.b_CalcularFrete->Click();
    EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete_pagar"), -1);

    driver_.ExpectMessage("Deseja calcular o frete ?", mrYes);
    driver_.ExpectMessage("Frete Calculado !", mrOk);
    d.b_CalcularFrete->Click();
    // 0.25 per kg on 1500 kg plus toll 40 and insurance 10 = 425, shared by weight.
    EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete_pagar"), 170);
    EXPECT_DOUBLE_EQ(Pedido(101, "valor_frete_pagar"), 255);
    EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete"), 170);  // charged to its customer
    EXPECT_DOUBLE_EQ(Pedido(101, "valor_frete"), 0);
    EXPECT_TRUE(d.cxGridFreteAutomaticoVALOR_FRETE->Visible);
    EXPECT_NEAR(d.Q_ValorFrete.FieldByName("VALOR_FRETE").AsFloat(), 425.0 / 1500, 0.0001);
    SaiSemGravar(d);
  });
}

TEST_F(FreteTest, AutomaticCalculationRefusals) {
  TabelaAutomatica("K");
  AbreFechamento([&](Detalhe& d) {
    driver_.ExpectMessage("Deseja calcular o frete ?", mrYes);
    driver_.ExpectMessage("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado "
                          "somente no programa de Fechamento Frete Venda.",
                          mrOk);
    d.b_CalcularFrete->Click();
  });
  Execute("UPDATE korva_ven.preco_frete_destino_item SET tipo_valor = 'P'");
  Execute("UPDATE korva_ven.preco_frete_destino_frota SET valor = 0");
  AbreFechamento([&](Detalhe& d) {
    driver_.ExpectMessage("Deseja calcular o frete ?", mrYes);
    driver_.ExpectMessage(
        "ATENÇÃO: Para calcular o frete é necessário informar o Valor Frete (Kg), existente no quadro \"Fretes\" !", mrOk);
    d.b_CalcularFrete->Click();
  });
}

TEST_F(FreteTest, ManualGridEditsReapportionOnlyForExpensesOrTheShare) {
  Execute("UPDATE korva_ven.pedido SET cobrar_frete_venda = 1 WHERE sequencial_pedido = 100");
  AbreFechamento([&](Detalhe& d) {
    Taxa(d, "0,5");
    d.pgc_dados_gerais->SelectPage(d.TBS_dados_gerais);
    d.PageControl1->SelectPage(d.TabSheet2);
    TGridView* grade = d.cxGridFretePedido;
    grade->SetFocus();
    // Additional expenses of an order: written, the load list's total follows and the freight is
    // apportioned again.
    grade->TypeCell(0, grade->ColumnByFieldName("DESPESA_ADICIONAL"), "10");
    grade->ClickRow(1);
    EXPECT_DOUBLE_EQ(Pedido(100, "despesa_adicional"), 10);
    EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete_pagar"), 310);
    EXPECT_DOUBLE_EQ(d.Romaneio().FieldByName("DESPESA_ADICIONAL_FRETE").AsFloat(), 10);
    // The customer's freight alone: written, nothing apportioned again.
    ASSERT_TRUE(d.cxGridFretePedidoVALOR_FRETE->Editing);
    grade->TypeCell(0, d.cxGridFretePedidoVALOR_FRETE, "0,7");
    grade->ClickRow(1);
    EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete"), 0.7);
    EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete_pagar"), 310);
    // Taking order 101 out of the apportionment: the whole vehicle goes to order 100.
    grade->ClickCheck(1, d.cxGridFretePedidoRATEIO_FRETE);
    EXPECT_DOUBLE_EQ(Pedido(101, "rateio_frete"), 0);
    EXPECT_DOUBLE_EQ(Pedido(101, "valor_frete_pagar"), 0);
    EXPECT_DOUBLE_EQ(Pedido(100, "valor_frete_pagar"), 510);
    SaiSemGravar(d);
  });
}

TEST_F(FreteTest, TheDeliverySectorChoosesTheCarriersPriceItem) {
  TabelaAutomatica();
  Execute("INSERT INTO korva_ven.setor_entrega (sequencial_setor_entrega, id_setor_entrega, codigo_setor_entrega) "
          "VALUES (1, 31, 'NORTE')");
  Execute("INSERT INTO korva_ven.preco_frete_destino_item (id_preco_frete_destino_item, id_calculo_frete, "
          "id_setor_entrega, tipo_valor) VALUES (2, 1, 31, 'F')");
  Execute("INSERT INTO korva_ven.preco_frete_destino_frota (id_preco_frete_destino_item, codigo_tipo, valor) "
          "VALUES (2, 3, 900)");
  AbreFechamento([&](Detalhe& d) {
    d.pgc_dados_gerais->SelectPage(d.TBS_frete);
    EXPECT_DOUBLE_EQ(d.Romaneio().FieldByName("VALOR_FRETE_TABELA").AsFloat(), 0.25);
    d.TypeText(d.DBEdit15, "NORTE");
    d.chkPagarEntrega->SetFocus();
    EXPECT_EQ(d.Romaneio().FieldByName("ID_SETOR_ENTREGA").AsInteger(), 31);
    EXPECT_DOUBLE_EQ(d.Romaneio().FieldByName("VALOR_FRETE_TABELA").AsFloat(), 900);
    EXPECT_EQ(d.lblValorFreteTabela->Caption, "Valor Frete");
    SaiSemGravar(d);
  });
}

class FreteSupervisorTest : public FreteTest {
 protected:
  FreteSupervisorTest() {
    db_.Database().Params().SetText("SERVER NAME=" + db_.Path() + "\nUSER NAME=KORVA\nLANGUAGE=1");
    server::SetAccountPassword(db_.Database().Connection(), "GERENTE", "s3nh@");
    server::SetAccountPassword(db_.Database().Connection(), "CAIXA", "outra");
    Execute("INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, permite_fechamento_frete_venda) "
            "VALUES (2, 'Gerente', 'GERENTE', 1)");
    Execute("INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, permite_fechamento_frete_venda) "
            "VALUES (3, 'Caixa', 'CAIXA', 0)");
    TabelaAutomatica();
  }
  void Login(const std::string& usuario, const std::string& senha) {
    driver_.OnShowModal<TF_Login_Confirmacao>([usuario, senha](TF_Login_Confirmacao& f) {
      f.TypeText(f.Usuario, usuario);
      f.TypeText(f.Senha, senha);
      f.PressKey(VK_RETURN);
    });
  }
};

TEST_F(FreteSupervisorTest, ChangedValuesNeedAConfirmingUserWithTheRightAndAJustification) {
  AbreFechamento([&](Detalhe& d) {
    d.pgc_dados_gerais->SelectPage(d.TBS_frete);
    Login("CAIXA", "outra");
    driver_.ExpectMessage("Usuário sem permissão para alterar o frete !", mrOk);
    d.b_AlterarFrete->Click();

    Login("GERENTE", "s3nh@");
    driver_.OnShowModal<TF_Faturamento_Detalhe_Romaneio_Frete>([&](TF_Faturamento_Detalhe_Romaneio_Frete& f) {
      EXPECT_TRUE(form_->GravandoFreteRomaneio);
      EXPECT_EQ(f.Caption, "Valor Frete");
      EXPECT_EQ(f.lblValorFrete->Caption, "Valor Frete (Kg)");
      EXPECT_FALSE(f.edtValorPedagio->ReadOnly);  // the carrier lets the toll be changed
      EXPECT_TRUE(f.edtValorSeguro->ReadOnly);
      f.TypeText(f.edtValorPedagio, "55");
      f.TypeText(f.memJustificativa, "  pedágio novo ");  // 12 characters once trimmed
      driver_.ExpectMessage("É Necessário informar uma Justificativa maior que 15 caracteres", mrOk);
      f.B_Grava->Click();
      EXPECT_TRUE(f.Visible);
      f.TypeText(f.memJustificativa, "pedágio novo BR");  // exactly 15
      f.B_Grava->Click();
    });
    d.b_AlterarFrete->Click();
    EXPECT_FALSE(form_->GravandoFreteRomaneio);
    EXPECT_EQ(d.Romaneio().State(), data::dsEdit);
    // With a justification the carrier's values are no longer copied in.
    d.AtualizaValoresTela();
    EXPECT_DOUBLE_EQ(d.Romaneio().FieldByName("VALOR_PEDAGIO").AsFloat(), 55);
  });
  EXPECT_DOUBLE_EQ(Romaneio10("valor_pedagio").AsDouble(), 55);
  EXPECT_EQ(Romaneio10("justificativa_alteracao_frete").AsString(), "pedágio novo BR");
}

}  // namespace
}  // namespace korva::test
