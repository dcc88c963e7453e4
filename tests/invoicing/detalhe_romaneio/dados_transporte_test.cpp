// The transport data of the load-list detail form: the vehicle with its plate and standard crew,
// the carrier's cargo-manifest gate, the driver and deliverers, the plate mask, and the
// "Produto Predominante" sub-tab with its defaults, NCM, GTIN and postal codes.
#include "detalhe_romaneio_fixture.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

using invoicing::TF_Faturamento_Detalhe_Romaneio;

class DadosTransporteTest : public DetalheRomaneioFixture {
 protected:
  DadosTransporteTest() {
    for (int entidade : {60, 61, 62}) {
      Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, ativa) VALUES (" + std::to_string(entidade) + ", 'E" +
              std::to_string(entidade) + "', " + (entidade == 62 ? "0" : "1") + ")");
    }
    Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) "
            "VALUES (60, 60, 'Pedro Motorista', 60)");
    Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) "
            "VALUES (61, 61, 'Paulo Entregador', 61)");
    Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) "
            "VALUES (62, 62, 'Inativo', 62)");
    Execute("INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, capacidade_carga, "
            "numero_placa, placa_carreta, ativo_inativo) VALUES (8, 'Carreta 8', 25000, 'CAV8A88', 'TRL1A23', 'A')");
    Execute("INSERT INTO korva_ven.parametro_equipamento (codigo_equipamento, codigo_motorista, codigo_entregador) "
            "VALUES (8, 60, 61)");
  }
  // Types into a load-list edit of the form and leaves it for the seal edit.
  static void Digita(Detalhe& d, TDBEdit* edit, const std::string& texto) {
    d.TypeText(edit, texto);
    d.DBEdit6->SetFocus();
  }
  // The same, when leaving refuses the text with `mensagem`: the focus stays in the edit.
  void DigitaRecusado(Detalhe& d, TDBEdit* edit, const std::string& texto, const std::string& mensagem) {
    driver_.ExpectMessage(mensagem, mrOk);
    Digita(d, edit, texto);
    EXPECT_EQ(d.ActiveControl(), edit) << mensagem;
  }
};

TEST_F(DadosTransporteTest, AVehicleBringsItsCrewAndItsTrailersPlateWhenTheLoadListHasNone) {
  Execute("UPDATE korva_ven.romaneio SET placa_veiculo = NULL");
  AbreFechamento([&](Detalhe& d) {
    Digita(d, d.DBEdit7, "8");
    EXPECT_EQ(d.DBText_Veiculo->DisplayText(), "Carreta 8");
    EXPECT_EQ(d.DBText_Motorista->DisplayText(), "Pedro Motorista");
    EXPECT_EQ(d.DBText_Entregador->DisplayText(), "Paulo Entregador");
    EXPECT_EQ(d.Romaneio().FieldByName("PLACA_VEICULO").AsString(), "TRL1A23");
    d.B_Grava->Click();
  });
  EXPECT_EQ(Romaneio10("codigo_veiculo || '|' || codigo_motorista || '|' || codigo_entregador || '|' || placa_veiculo"),
            Variant("8|60|61|TRL1A23"));
}

TEST_F(DadosTransporteTest, LeavingTheSameVehicleLooksNothingUpButFillsAnEmptyCrew) {
  Execute("UPDATE korva_ven.romaneio SET codigo_veiculo = 8");
  AbreFechamento([&](Detalhe& d) {
    Execute("UPDATE korva_fro.equipamento SET ativo_inativo = 'I' WHERE codigo_equipamento = 8");
    Digita(d, d.DBEdit7, "8");  // unchanged: no "Inativo" warning
    EXPECT_EQ(d.Romaneio().FieldByName("CODIGO_MOTORISTA").AsInteger(), 60);
    EXPECT_EQ(d.Romaneio().FieldByName("PLACA_VEICULO").AsString(), "ABC1D23");  // kept
    SaiSemGravar(d);
  });
}

TEST_F(DadosTransporteTest, UnknownOrInactiveVehiclesAreRefused) {
  Execute("UPDATE korva_fro.equipamento SET ativo_inativo = 'I' WHERE codigo_equipamento = 8");
  AbreFechamento([&](Detalhe& d) {
    DigitaRecusado(d, d.DBEdit7, "99", "Atenção! Veículo não localizado. Verifique!");
    DigitaRecusado(d, d.DBEdit7, "8", "Atenção! Veículo encontra-se Inativo no sistema. Verifique!");
    EXPECT_TRUE(d.Romaneio().FieldByName("CODIGO_MOTORISTA").IsNull());  // no crew of a refused vehicle
    Digita(d, d.DBEdit7, "7");
  });
}

TEST_F(DadosTransporteTest, InactiveDriversAndDeliverersAreRefusedWithTheirOwnMessage) {
  AbreFechamento([&](Detalhe& d) {
    const struct {
      TDBEdit* edit;
      const char* mensagem;
    } casos[] = {
        {d.DBEdit8, "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {d.DBEdit9, "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {d.DBE_Entregador2, "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const auto& caso : casos) {
      DigitaRecusado(d, caso.edit, "62", caso.mensagem);
      Digita(d, caso.edit, "");
    }
    // An unknown code only clears the name.
    Digita(d, d.DBEdit8, "60");
    EXPECT_EQ(d.DBText_Motorista->DisplayText(), "Pedro Motorista");
    Digita(d, d.DBEdit8, "999");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit6);
    EXPECT_TRUE(d.Romaneio().FieldByName("MOTORISTA_NOME").IsNull());
    SaiSemGravar(d);
  });
}

TEST_F(DadosTransporteTest, F3InTheSecondDelivererSearchesTheDeliverersForIt) {
  auto pesquisa = CreateForm<TF_PesquisaGlobal>();
  F_PesquisaGlobal = pesquisa.get();
  AbreFechamento([&](Detalhe& d) {
    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      ASSERT_TRUE(f.Query.Locate("Código", Variant(61)));
      f.B_OK->Click();
    });
    d.DBE_Entregador2->SetFocus();
    d.PressKey(VK_F3);
    EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
    EXPECT_EQ(d.Romaneio().FieldByName("CODIGO_ENTREGADOR2").AsInteger(), 61);
    EXPECT_EQ(d.DBText_Entregador2->DisplayText(), "Paulo Entregador");
    SaiSemGravar(d);
  });
  F_PesquisaGlobal = nullptr;
}

TEST_F(DadosTransporteTest, TheTransportTabNeedsACarrierThatIssuesManifestsOrTheCompanysOwn) {
  AbreFechamento([&](Detalhe& d) { EXPECT_FALSE(d.tbsTransporte->TabVisible); });
  Execute("INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, id_entidade, razao_social, "
          "cgc, mdfe_gerar, gera_mdfe_automatico) VALUES (9, 9, 50, 'Frota Própria', '11.111.111/0001-11', 1, 1)");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_TRUE(d.tbsTransporte->TabVisible);
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabPedidoSemLeitor);
    d.PageControl1->SelectPage(d.tbsTransporte);
    EXPECT_EQ(d.pgcTransporte->ActivePage(), d.tbsProdutoPredominante);
    EXPECT_TRUE(d.Q_TipoCarga.Active());
    // An inactive carrier is refused; its name stays.
    Execute("UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 50");
    driver_.ExpectMessage(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", mrOk);
    EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), EAbort);
    EXPECT_EQ(d.DBText_Transportadora->DisplayText(), "Transportes Norte Ltda");
  });
}

TEST_F(DadosTransporteTest, TheCargoManifestTakesTheCompanysDefaultsAndRefusesUnknownCodes) {
  Execute("UPDATE korva_ven.transportadora SET mdfe_gerar = 1, gera_mdfe_automatico = 1");
  Execute("UPDATE korva_ven.parametros SET tipo_carga = '03', seq_produto_predominante = 1, "
          "preencher_cep_automaticamente = 1 WHERE codigo_empresa = 1");
  Execute("UPDATE korva_fis.empresa SET cep = '16200000' WHERE codigo_empresa = 1");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cep) VALUES (82, 'Primeiro', '16010000')");
  Execute("UPDATE korva_ven.pedido SET ordem_carregamento = 2 WHERE sequencial_pedido = 100");
  Execute("UPDATE korva_ven.pedido SET ordem_carregamento = 1, codigo_cliente = 82 WHERE sequencial_pedido = 101");
  Execute("UPDATE korva_fin.cliente SET cep = '80000000' WHERE codigo_cliente = 80");
  Execute("INSERT INTO korva_fin.cep (cep, logradouro) VALUES ('16200000', 'Rua A')");
  Execute("INSERT INTO korva_fin.cep (cep, logradouro) VALUES ('16010000', 'Rua B')");
  Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (4, '02013000')");
  Execute("UPDATE korva_ven.produto SET codigo_produto = '1001', id_classificacao_fiscal = 4, codigo_material = 5");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material, codigo_barra) "
          "VALUES (5, 'Picanha', 'M', '7891234567895')");
  AbreFechamento([&](Detalhe& d) {
    data::Query& romaneio = d.Romaneio();
    EXPECT_EQ(romaneio.FieldByName("TIPO_CARGA").AsString(), "03");
    EXPECT_EQ(d.DBLKTipoCarga->Text(), "Frigorificada");
    EXPECT_EQ(romaneio.FieldByName("CODIGO_PRODUTO").AsString(), "1001");
    EXPECT_EQ(romaneio.FieldByName("SQ_PRODUTO_PREDOMINANTE").AsInteger(), 1);
    EXPECT_EQ(d.DBText_DescProduto->DisplayText(), "PICANHA");
    EXPECT_EQ(d.LBL_NCM->Caption, "02013000");
    EXPECT_EQ(d.LBL_GTIN->Caption, "7891234567895");
    EXPECT_EQ(romaneio.FieldByName("CEP_INICIAL").AsString(), "16200000");
    EXPECT_EQ(romaneio.FieldByName("CEP_FINAL").AsString(), "16010000");  // the first order in loading order

    d.PageControl1->SelectPage(d.tbsTransporte);
    const auto recusa = [&](TDBEdit* edit, const std::string& texto, const std::string& mensagem) {
      driver_.ExpectMessage(mensagem, mrOk);
      d.TypeText(edit, texto);
      d.DBE_CEPInicial->SetFocus();
      EXPECT_EQ(d.ActiveControl(), edit) << mensagem;
    };
    recusa(d.DBE_CEPFinal, "99999999", "CEP Inexistente. Por Favor, verifique!");
    EXPECT_TRUE(romaneio.FieldByName("CEP_FINAL").IsNull());
    recusa(d.DBEProdPredominante, "4040", "Produto não encontrado. Por favor, verifique!");
    EXPECT_TRUE(romaneio.FieldByName("CODIGO_PRODUTO").IsNull());
    EXPECT_EQ(d.LBL_NCM->Caption, "-");
    EXPECT_EQ(d.LBL_GTIN->Caption, "");
    SaiSemGravar(d);
  });
}

TEST_F(DadosTransporteTest, TheGTINIsTheSmallestHomologatedEANWhenTheMaterialHasNoBarCode) {
  Execute("UPDATE korva_ven.produto SET codigo_produto = '1001', codigo_material = 5");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material, padrao_codigo_barra, codigo_barra) "
          "VALUES (5, 'Picanha', 'M', 'UI', '123')");
  Execute("INSERT INTO korva_mat.ean_homologado (id_ean_homologado, contrato, faixa_produto_inicial, "
          "faixa_produto_final, padrao) VALUES (1, '7891234', 100, 199, 13)");
  for (const char* ean : {"7891234000150", "789-1234-000120", "7891234000990", "78912340001"})
    Execute(std::string("INSERT INTO korva_ven.produto_ean (sequencial_produto, codigo_empresa, natureza, padrao, "
                        "codigo_ean) VALUES (1, 1, 'P', '13', '") + ean + "')");
  Execute("INSERT INTO korva_ven.produto_ean (sequencial_produto, codigo_empresa, natureza, padrao, codigo_ean) "
          "VALUES (1, 1, 'M', '13', '1111111111116')");
  std::string gtin;
  TF_Faturamento_Detalhe_Romaneio::BuscaGTINProduto(gtin, 1001, 1);
  // The material's code is an internal one; of the product's own EANs, those of the range and the
  // standard's length, the smallest (as typed, trimmed).
  EXPECT_EQ(gtin, "789-1234-000120");
  Execute("DELETE FROM korva_ven.produto_ean WHERE natureza = 'P'");
  TF_Faturamento_Detalhe_Romaneio::BuscaGTINProduto(gtin, 1001, 1);
  EXPECT_EQ(gtin, "1111111111116");
  TF_Faturamento_Detalhe_Romaneio::BuscaGTINProduto(gtin, 1001, 2);
  EXPECT_EQ(gtin, "");
}

TEST(MascaraPlacaTest, BrazilianStatesTakeTheSpacedMask) {
  std::string mascara;
  TF_Faturamento_Detalhe_Romaneio::MascaraPlaca("SP", mascara);
  EXPECT_EQ(mascara, "lll 9a99");
  TF_Faturamento_Detalhe_Romaneio::MascaraPlaca("TO", mascara);
  EXPECT_EQ(mascara, "lll 9a99");
  TF_Faturamento_Detalhe_Romaneio::MascaraPlaca("", mascara);
  EXPECT_EQ(mascara, "lll9a99");
  TF_Faturamento_Detalhe_Romaneio::MascaraPlaca("EX", mascara);
  EXPECT_EQ(mascara, "lll9a99");
}

}  // namespace
}  // namespace korva::test
