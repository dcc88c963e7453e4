// The inbound item form's values and taxes, with figures worked out by hand: the merchandise and
// unit values from quantity, unit value and discount, the two roundings, the value exits that
// carry a changed quantity into the stock quantity, totals and taxes (and through the save into
// the row), the released boxes, the relieved ICMS, the DIFAL base and value and the "DIF (+)" box,
// automatic entry taxes and the PIS/COFINS credit rate.
#include "nota_entrada_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "frame/korva_queries.h"
#include "purchasing/inbound/validacoes_imposto_entrada.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Novo;
using Passos = std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo&, data::Query&)>;

class NotaEntradaItemValoresTest : public NotaEntradaFixture {
 protected:
  NotaEntradaItemValoresTest() {
    for (const char* sql : {
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (2102, 'Compra de fora do estado', 'E', 'FE')",
             "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição')",
             "INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Básica')",
             "INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (2102, 1)",
             "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (2102, 1)",
             // ICMS exempt, IPI taxed, PIS/COFINS taxed with credit on the cost.
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
             "VALUES ('040', 'Isenta', 2)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, "
             "operacao) VALUES ('000', 'Tributada', 1, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
             "codigo_situacao_pis_cofins, codigo_tipo_tributacao, descricao) VALUES ('50', 'E', 50, 1, 'Crédito')",
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) "
             "VALUES (7, 'Sal grosso', 'UN')",
             // A box of 12 units.
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'Caixa')",
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) "
             "VALUES (7, 'CX', 12)",
         })
      Execute(sql);
    Nota({.sequencial = 1});
    Execute("UPDATE korva_mat.nota_entrada SET codigo_pais = 55, total_produtos = 1000 WHERE sequencial_nota_entrada = 1");
    // 10 boxes at 100,00, IPI at 10 % and PIS/COFINS at 1,65 % and 7,6 %, computed on 1000,00.
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, codigo_natureza_operacao, codigo_unidade_medida, unidade_entrada, quantidade, "
            "quantidade_conversao, quantidade_und, valor_unitario_item, valor_mercadoria, valor_total, "
            "codigo_situacao_tributaria, "
            "situacao_tributaria_ipi, ipi, base_calculo_ipi, valor_ipi_nfe, situacao_tributaria_pis, "
            "situacao_tributaria_cofins, aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis, "
            "base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, codigo_base_credito, codigo_tipo_credito) VALUES "
            "(1, 1, 7, 1, 2102, 'CX', 'UN', 120, 10, 120, 100, 1000, 1000, '040', '000', 10, 1000, 100, '50', '50', 1.65, "
            "7.6, 1000, 1000, 16.5, 76, 1, 1)");
  }

  // Opens item 1 in the item form and runs `passos` there; `grava` saves it, else it is left.
  void NoItem(const Passos& passos, bool grava = false) {
    Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
        data::Query& linha = *item.MainTable;
        passos(item, linha);
        if (grava) {
          item.B_Grava->Click();
          return;
        }
        if (linha.UpdatesPending() || RegistroAlterado(&linha))
          driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
        item.B_Sair->Click();
      });
      detalhe.b_ModificaItem->Click();
      // A return category makes the header follow its party: that change is not kept.
      if (detalhe.MainTable->UpdatesPending() || RegistroAlterado(detalhe.MainTable))
        driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      detalhe.B_Sair->Click();
    });
  }

  // The user enters `edit`, types `valor` into its field and leaves it.
  static void Digita(TDBEdit* edit, const Variant& valor) {
    if (edit->OnEnter) edit->OnEnter(edit);
    edit->Field()->SetValue(valor);
    if (edit->OnExit) edit->OnExit(edit);
  }

  static double Campo(data::Query& linha, const char* campo) { return linha.FieldByName(campo).AsFloat(); }
};

struct CasoValorTotal {
  double quantidade, unitario, taxa, desconto, digitado;
  double mercadoria;
};

TEST_F(NotaEntradaItemValoresTest, MercadoriaDeQuantidadeUnitarioEDescontoComATaxaValendoSobreOValor) {
  const std::vector<CasoValorTotal> casos = {
      // 0,125 is exact: the database rounds the half up to 0,13.
      {1, 0.125, 0, 0, 0, 0.13},
      // 10 % off 0,13, kept unrounded.
      {1, 0.125, 10, 0, 0, 0.117},
      // The rate decides; the discount value stays as typed.
      {10, 12.5, 10, 5, 0, 112.5},
      {10, 12.5, 0, 5, 0, 120},
      // Without a unit value the merchandise value is the one typed.
      {10, 0, 0, 0, 77, 77},
  };
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    for (const CasoValorTotal& c : casos) {
      linha.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(c.quantidade);
      linha.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(c.unitario);
      linha.FieldByName("PERCENTUAL_DESCONTO_ITEM").SetAsFloat(c.taxa);
      linha.FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(c.desconto);
      linha.FieldByName("VALOR_MERCADORIA").SetAsFloat(c.digitado);
      item.Valor_Total_Item(&item);
      EXPECT_NEAR(Campo(linha, "VALOR_MERCADORIA"), c.mercadoria, 1e-9) << c.quantidade << " x " << c.unitario;
      EXPECT_DOUBLE_EQ(Campo(linha, "VALOR_DESCONTO_ITEM"), c.desconto);
    }
    // A discount above the gross value is refused and taken as 0.
    linha.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(1);
    linha.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(10);
    linha.FieldByName("PERCENTUAL_DESCONTO_ITEM").SetAsFloat(0);
    linha.FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(20);
    driver_.ExpectMessage("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.", mrOk);
    item.Valor_Total_Item(&item);
    EXPECT_DOUBLE_EQ(Campo(linha, "VALOR_DESCONTO_ITEM"), 0);
    EXPECT_DOUBLE_EQ(Campo(linha, "VALOR_MERCADORIA"), 10);
  });
}

TEST_F(NotaEntradaItemValoresTest, UnitarioDaMercadoriaDigitadaSoQuandoHaQuantidadeEDesconto) {
  struct Caso {
    double quantidade, taxa, desconto, unitarioAntes, unitario;
  };
  const std::vector<Caso> casos = {
      {10, 0, 5, 0, 10},      // (95 + 5) / 10
      {10, 5, 0, 0, 10},      // 95 / 0,95 / 10
      {10, 0, 0, 3, 3},       // a unit value already given stays
      {0, 0, 5, 0, 0},        // no quantity to divide by
      {10, 100, 0, 0, 0},     // the whole value discounted
  };
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    for (const Caso& c : casos) {
      linha.FieldByName("VALOR_MERCADORIA").SetAsFloat(95);
      linha.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(c.quantidade);
      linha.FieldByName("PERCENTUAL_DESCONTO_ITEM").SetAsFloat(c.taxa);
      linha.FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(c.desconto);
      linha.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(c.unitarioAntes);
      item.Valor_Unitario_Item(&item);
      EXPECT_NEAR(Campo(linha, "VALOR_UNITARIO_ITEM"), c.unitario, 1e-9) << c.quantidade << "/" << c.taxa;
    }
  });
}

TEST_F(NotaEntradaItemValoresTest, RedondaArredondaAMetadeParaCimaERedondaValoresParaOPar) {
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    EXPECT_DOUBLE_EQ(item.Redonda(2, 0.125), 0.13);
    EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(2, 0.125), 0.12);
    EXPECT_DOUBLE_EQ(item.Redonda(2, 0.375), 0.38);
    EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(2, 0.375), 0.38);
    EXPECT_DOUBLE_EQ(item.Redonda(4, 2.00005), 2.0001);
  });
}

// A changed purchase quantity reaches the stock quantity, the merchandise value, the item total
// and the IPI, PIS and COFINS, clears the released IPI value, and the save writes all of it.
TEST_F(NotaEntradaItemValoresTest, QuantidadeAlteradaRecalculaEstoqueTotaisEImpostosEOSalvarGravaOsDigitados) {
  NoItem(
      [](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
        // A released IPI value typed by the user.
        item.PageControl4->SelectPage(item.tsIPI);
        item.chkLiberadoIPI->Click();
        EXPECT_TRUE(item.chkLiberadoIPI->Checked());
        linha.FieldByName("VALOR_IPI_NFE").SetAsFloat(99);
        Digita(item.DBEdit13, Variant(20.0));
        EXPECT_DOUBLE_EQ(Campo(linha, "QUANTIDADE_UND"), 240);  // 20 boxes of 12
        EXPECT_DOUBLE_EQ(Campo(linha, "VALOR_MERCADORIA"), 2000);
        EXPECT_DOUBLE_EQ(Campo(linha, "VALOR_TOTAL"), 2000);
        EXPECT_FALSE(item.chkLiberadoIPI->Checked());
        EXPECT_EQ(linha.FieldByName("LIBERADO_VALOR_IPI_NFE1").AsInteger(), 0);
        EXPECT_DOUBLE_EQ(Campo(linha, "BASE_CALCULO_IPI"), 2000);
        EXPECT_DOUBLE_EQ(Campo(linha, "VALOR_IPI_NFE"), 200);
        EXPECT_DOUBLE_EQ(Campo(linha, "BASE_CALCULO_PIS"), 2000);
        EXPECT_NEAR(Campo(linha, "VALOR_PIS_NFE"), 33, 1e-9);
        EXPECT_NEAR(Campo(linha, "VALOR_COFINS_NFE"), 152, 1e-9);
        // The IPI of the values panel and the freight are saved with the item too; the freight
        // enters the IPI, PIS and COFINS bases: 2030,00.
        Digita(item.DBEdit15, Variant(200.0));
        EXPECT_DOUBLE_EQ(Campo(linha, "VALOR_TOTAL"), 2200);
        Digita(item.DBEdit46, Variant(30.0));
        EXPECT_NEAR(Campo(linha, "VALOR_IPI_NFE"), 203, 1e-9);
      },
      true);
  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(Scalar("SELECT quantidade_conversao || '/' || quantidade_und || '/' || quantidade || '/' || "
                   "valor_mercadoria || '/' || valor_total || '/' || valor_ipi || '/' || valor_frete || '/' || "
                   "valor_ipi_nfe || '/' || valor_pis_nfe || '/' || valor_cofins_nfe || '/' || codigo_unidade_medida "
                   "FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1")
                .AsString(),
            "20/240/240/2000/2200/200/30/203/33,495/154,28/CX");
}

TEST_F(NotaEntradaItemValoresTest, SairDeUmValorSemMudarNaoTocaAsCaixasLiberadas) {
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    item.PageControl4->SelectPage(item.tsPISCOFINS);
    item.chkLiberadoPIS->Click();
    linha.FieldByName("VALOR_PIS_NFE").SetAsFloat(5);
    Digita(item.DBEdit13, Variant(10.0));
    EXPECT_TRUE(item.chkLiberadoPIS->Checked());
    EXPECT_DOUBLE_EQ(Campo(linha, "VALOR_PIS_NFE"), 5);
    // Unticking the box computes the value again.
    item.chkLiberadoPIS->Click();
    EXPECT_NEAR(Campo(linha, "VALOR_PIS_NFE"), 16.5, 1e-9);
  });
}

TEST_F(NotaEntradaItemValoresTest, TaxaDoIpiDigitadaRecalculaOValorEOCustoMedio) {
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    Digita(item.IPI, Variant(5.0));
    EXPECT_DOUBLE_EQ(Campo(linha, "VALOR_IPI_NFE"), 50);
    // 1000,00 over 120 units; nothing credited.
    EXPECT_NEAR(Campo(linha, "VALOR_UNITARIO"), 1000.0 / 120, 1e-9);
  });
}

TEST(ValidacoesImpostoEntrada, ValorDesoneradoComArredondamentoParaOPar) {
  struct Caso {
    double valor, aliquota, reducao, devido, desonerado;
  };
  const std::vector<Caso> casos = {
      {1000, 12, 30, 84, 36},            // 700 × 12 %; 120 − 84
      {333.33, 17, 10, 51, 5.67},        // 50,99949 → 51,00; 56,6661 − 50,99949 → 5,67
      {100, 18, 100, 0, 18},             // fully relieved
      {12.5, 1, 0, 0.12, 0},             // 0,125 exactly: the half goes to the even cent
  };
  for (const Caso& c : casos) {
    double devido = -1, desonerado = -1;
    purchasing::CalculaValorDesonerado(c.valor, c.aliquota, c.reducao, devido, desonerado);
    EXPECT_DOUBLE_EQ(devido, c.devido) << c.valor;
    EXPECT_DOUBLE_EQ(desonerado, c.desonerado) << c.valor;
  }
}

TEST_F(NotaEntradaItemValoresTest, BaseEValorDoDifalPeloServidorNasDuasFormas) {
  struct Caso {
    const char* forma;
    double mercadoria, diferencial, origem, interna;
    int libera;
    double baseDigitada, base, valor;
  };
  const std::vector<Caso> casos = {
      {"U", 1000, 6, 12, 18, 0, 0, 1000, 60},
      // 1000 × 0,88 / 0,82 = 1073,17; 18 % of it less 12 % of 1000.
      {"D", 1000, 6, 12, 18, 0, 0, 1073.17, 73.17},
      // The typed base when released.
      {"U", 1000, 6, 12, 18, 1, 500, 500, 30},
  };
  for (const Caso& c : casos) {
    double valor = -1, base = -1;
    purchasing::CalculaDifAliquota(c.forma, valor, base, c.mercadoria, c.diferencial, c.origem, c.interna, c.libera,
                                   c.baseDigitada);
    EXPECT_NEAR(base, c.base, 1e-9) << c.forma;
    EXPECT_NEAR(valor, c.valor, 1e-9) << c.forma;
  }
}

TEST_F(NotaEntradaItemValoresTest, DiferencialDasAliquotasMarcaODifPelaEmpresa) {
  for (int marca : {0, 1}) {
    Execute("DELETE FROM korva_mat.parametro_materiais");
    Execute("INSERT INTO korva_mat.parametro_materiais (codigo_empresa, marcar_auto_nota_entrada_difal) VALUES (1, " +
            std::to_string(marca) + ")");
    NoItem([marca](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
      ASSERT_TRUE(item.Edt_AliquotaEstadoOrigem->Enabled) << "an entry from another state";
      Digita(item.ALIQUOTA_ICMS_INTERNO, Variant(18.0));
      Digita(item.Edt_AliquotaEstadoOrigem, Variant(12.0));
      EXPECT_DOUBLE_EQ(Campo(linha, "DIFERENCIAL_ALIQUOTA"), 6);
      EXPECT_EQ(item.cbxDifAliquota->Checked(), marca == 1);
      EXPECT_EQ(linha.FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA").AsInteger(), marca);
    });
  }
}

TEST_F(NotaEntradaItemValoresTest, ImpostoDeEntradaAutomaticoSoDaDataDeInicioEForaDaDevolucao) {
  struct Caso {
    const char* caso;
    const char* inicio;  // start date, or NULL
    int devolucao;
    bool ativo;
  };
  const std::vector<Caso> casos = {
      {"desligado", "NULL", 0, false},
      {"começa amanhã", "TRUNC(SYSDATE) + 1", 0, false},
      {"começa hoje", "TRUNC(SYSDATE)", 0, true},
      {"devolução", "TRUNC(SYSDATE)", 1, false},
  };
  for (const Caso& c : casos) {
    Execute(std::string("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = ") + c.inicio);
    Execute("UPDATE korva_mat.categoria_nota_entrada SET devolucao = " + std::to_string(c.devolucao) +
            " WHERE sequencial_categoria_entrada = 1");
    NoItem([&c](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
      EXPECT_EQ(item.vImpostoEntradaAutomatico, c.ativo) << c.caso;
      EXPECT_EQ(item.btnVisualizaRegrasImpostos->Visible, c.ativo) << c.caso;
      // Active, the rule-driven fields are locked.
      if (c.ativo) {
        EXPECT_FALSE(item.DBEdit18->Enabled) << c.caso;
        EXPECT_FALSE(item.cbIcms->Enabled) << c.caso;
      }
    });
  }
}

TEST_F(NotaEntradaItemValoresTest, AliquotaDeCreditoDoPisCofinsPelaObservacaoDoCfopEPeloCreditoPresumido) {
  struct Caso {
    const char* presumido;  // the classification's presumed credit, or NULL
    const char* aliquota;   // the CFOP's observation rate for PIS, or no row
    double esperado;
  };
  const std::vector<Caso> casos = {
      {"NULL", "1.65", 0.0165},
      {"50", "1.65", 0.00825},
      {"50", nullptr, 0},
  };
  Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal) VALUES (30)");
  Execute("UPDATE korva_mat.material SET id_classificacao_fiscal = 30 WHERE codigo_material = 7");
  for (const Caso& c : casos) {
    Execute(std::string("UPDATE korva_fis.classificacao_fiscal SET credito_presumido_pis_cofins = ") + c.presumido);
    Execute("DELETE FROM korva_mat.observacao_imposto");
    if (c.aliquota != nullptr)
      Execute(std::string("INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, "
                          "sequencial_natureza_operacao, codigo_tipo_imposto, codigo_empresa, aliquota) VALUES "
                          "(1, 2102, 3, 1, ") +
              c.aliquota + ")");
    NoItem([&c](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
      EXPECT_NEAR(item.BuscaAliquotaPisCofins(linha, 3), c.esperado, 1e-12) << c.presumido;
    });
  }
}

TEST(CustoMedioDePara, TruncaCentavosCortaParaDuasCasas) {
  struct Caso {
    double valor, cortado;
  };
  for (const Caso& c : std::vector<Caso>{{33.3333, 33.33}, {0.29, 0.29}, {12.999, 12.99}, {-1.555, -1.55}, {7, 7}})
    EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe_Item_Novo::TruncaCentavos(c.valor), c.cortado) << c.valor;
}

// The first-generation import's cost takes the item's share on its goods before the item
// discount, cut to two decimals, and charges the invoice's discount share; the form's own cost
// leaves the share of a discount the items carry out.
TEST_F(NotaEntradaItemValoresTest, CustoMedioDaImportacaoDePrimeiraGeracaoComADivisaoCortada) {
  Execute("UPDATE korva_mat.nota_entrada SET total_produtos = 3000, descontos = 100, despesas_acessorias = 60 "
          "WHERE sequencial_nota_entrada = 1");
  Execute("UPDATE korva_mat.item_entrada SET valor_mercadoria = 950, valor_desconto_item = 50, quantidade_und = 10, "
          "situacao_tributaria_ipi = NULL, situacao_tributaria_pis = NULL, credita_ipi = 0, credita_pis = 0, "
          "credita_cofins = 0, icms = 12, reducao_icms = 0");
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    // Credited ICMS at 12 % (the exempt situation zeroed the rate on show).
    linha.FieldByName("CREDITA_ICMS").SetAsInteger(1);
    linha.FieldByName("ICMS").SetAsFloat(12);
    // Share 33,33 % of 1000: discount 33,33, expenses 20,00; ICMS 12 % of 966,67 = 116,00;
    // 1000 − 116 − 33,33 + 20 = 870,67 over 10.
    item.Valor_Unitario_DePara(linha, form_->Q_Nota_Entrada);
    EXPECT_NEAR(Campo(linha, "VALOR_UNITARIO"), 87.067, 1e-9);
    // Share 31,67 % of 950: expenses 19,00; ICMS 12 % of 950 = 114,00; 950 − 114 + 19 = 855 over 10.
    item.Valor_Unitario(&item);
    EXPECT_NEAR(Campo(linha, "VALOR_UNITARIO"), 85.5, 1e-9);
  });
}

}  // namespace
}  // namespace korva::test
