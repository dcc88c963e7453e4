// The item's social-security withholding: the retention box proposes a base and opens the tab,
// the tax type brings its rates (the CPRB rate for a supplier on gross revenue), the server
// computes both retentions unless they are released, the totals take the subcontracted part and
// the processes out, and the item cannot be saved with the retention but without its types.
#include "nota_entrada_item_impostos_fixture.h"

#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_processos.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Novo;

class NotaEntradaItemRetencoesTest : public NotaEntradaItemAbasTest {
 protected:
  NotaEntradaItemRetencoesTest() {
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, "
            "reinf_retencao_previdenciaria, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos, "
            "reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas) "
            "VALUES (30, 'INSS retido', 1, 1, 11, 3.5, 4, 3, 2, 0)");
    // Not a withholding type, and one reserved to another category.
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (31, 'IRRF', 1)");
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, "
            "reinf_retencao_previdenciaria, permitir_todas_categorias) VALUES (32, 'INSS obra', 1, 1, 0)");
    Execute("INSERT INTO korva_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada) "
            "VALUES (32, 99)");
    Execute("INSERT INTO korva_fis.reinf_classificacao_servicos (codigo, descricao) VALUES (100000001, 'Limpeza')");
  }

  static void Digita(TDBEdit* edit, const std::string& texto) {
    edit->UserSetText(texto);
    edit->DoExit();
  }
  // The item's shares of the invoice's expenses (50,00) and discount (30,00), then the retention box.
  static void Possui(TF_Nota_Entrada_Detalhe_Item_Novo& item) {
    item.MainTable->FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(50);
    item.MainTable->FieldByName("DESCONTO_NOTA").SetAsFloat(30);
    item.PageControl4->SelectPage(item.tbPrevidencia);
    item.chkPossuiContribuicao->Click();
  }
};

TEST_F(NotaEntradaItemRetencoesTest, AMarcaDaRetencaoAbreAAbaEPropoeABaseSoQuandoNaoHaUma) {
  struct Caso {
    double baseAntes;
    bool naoConsideraDesconto;
    double baseDepois;
  };
  for (const Caso& c : std::vector<Caso>{{0, false, 1020}, {0, true, 1050}, {500, false, 500}}) {
    Execute("UPDATE korva_mat.item_entrada SET prev_base_calculo = " + std::to_string(c.baseAntes) +
            ", nao_considera_desconto = " + (c.naoConsideraDesconto ? "1" : "0"));
    NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
      EXPECT_FALSE(item.edtPrevBaseCalculo->Enabled);
      EXPECT_FALSE(item.chkLiberaRetencaoPrincipal->Enabled);
      EXPECT_FALSE(item.btnTipoImposto->OnClick);
      Possui(item);
      EXPECT_DOUBLE_EQ(Valor(linha, "PREV_BASE_CALCULO"), c.baseDepois);
      EXPECT_TRUE(item.edtPrevBaseCalculo->Enabled);
      EXPECT_FALSE(item.edtPrevBaseCalculo->ReadOnly);
      EXPECT_TRUE(item.chkLiberaRetencaoPrincipal->Enabled);
      EXPECT_TRUE(item.lblPrevProcessoPrincipal->Enabled);
      // Clearing the box locks the tab again: the links and searches do nothing.
      item.chkPossuiContribuicao->Click();
      EXPECT_FALSE(item.edtTipoImposto->Enabled);
      EXPECT_TRUE(item.edtTipoImposto->ReadOnly);
      EXPECT_FALSE(item.lblPrevProcessoAdicional->Enabled);
      EXPECT_FALSE(item.lblPrevProcessoPrincipal->OnClick);
    });
  }
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemRetencoesTest, OTipoDeImpostoTrazAsAliquotasEARetencaoECalculada) {
  struct Caso {
    const char* receitaBruta;
    double aliquota, principal;
  };
  for (const Caso& c : std::vector<Caso>{{"1", 3.5, 35.7}, {"0", 11, 112.2}, {"NULL", 11, 112.2}}) {
    SCOPED_TRACE(c.receitaBruta);
    Execute(std::string("UPDATE korva_mat.fornecedor SET previdencia_sobre_receita_bru = ") + c.receitaBruta);
    NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
      Possui(item);
      Digita(item.edtTipoImposto, "30");
      EXPECT_EQ(linha.FieldByName("DESCRICAO_TIPO_IMPOSTO").AsString(), "INSS retido");
      EXPECT_DOUBLE_EQ(Valor(linha, "PREV_ALIQUOTA"), c.aliquota);
      EXPECT_DOUBLE_EQ(Valor(linha, "PREV_ALIQUOTA_15_ANOS"), 4);
      EXPECT_DOUBLE_EQ(Valor(linha, "PREV_RETENCAO_PRINCIPAL"), c.principal);  // base 1020
      EXPECT_FALSE(linha.FieldByName("PREV_BASE_15_ANOS").IsNull());
      EXPECT_TRUE(item.edtPrincipalAliq->ReadOnly);
      // The additional retention from the three bases.
      item.pgctrlPrevidRetencoes->SelectPage(item.tbAdicional);
      Digita(item.edt15Anos, "100");
      Digita(item.edt20anos, "200");
      Digita(item.edt25Anos, "300");
      EXPECT_DOUBLE_EQ(Valor(linha, "PREV_RETENCAO_ADICIONAL"), 4 + 6 + 6);
      EXPECT_DOUBLE_EQ(Valor(linha, "PREV_TOTAL_GERAL"), c.principal + 16);
    });
  }
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemRetencoesTest, TipoQueACategoriaNaoOfereceOuServicoDesconhecidoSaoRecusados) {
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    Possui(item);
    for (const char* codigo : {"31", "32", "99"}) {
      item.edtTipoImposto->UserSetText(codigo);
      driver_.ExpectMessage("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!",
                            mrOk);
      EXPECT_THROW(item.edtTipoImposto->DoExit(), EAbort) << codigo;
      EXPECT_TRUE(linha.FieldByName("DESCRICAO_TIPO_IMPOSTO").IsNull());
      EXPECT_EQ(item.edtTipoImposto->Text(), codigo);
    }
    Digita(item.edtTipoImposto, "30");
    item.edtTipoServico->UserSetText("7");
    driver_.ExpectMessage("Código tipo serviço informado não foi encontrado.", mrOk);
    EXPECT_THROW(item.edtTipoServico->DoExit(), EAbort);
    Digita(item.edtTipoServico, "100000001");
    EXPECT_EQ(linha.FieldByName("DESCRICAO_TIPO_SERVICO").AsString(), "Limpeza");
  });
}

TEST_F(NotaEntradaItemRetencoesTest, AliquotasDiversasSaoEditaveisERecalculamARetencao) {
  Execute("UPDATE korva_fis.tipo_imposto SET permitir_aliquotas_diversas = 1 WHERE codigo_tipo_imposto = 30");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    Possui(item);
    Digita(item.edtTipoImposto, "30");
    EXPECT_FALSE(item.edtPrincipalAliq->ReadOnly);
    Digita(item.edtPrincipalAliq, "10");
    EXPECT_DOUBLE_EQ(Valor(linha, "PREV_RETENCAO_PRINCIPAL"), 102);
  });
}

TEST_F(NotaEntradaItemRetencoesTest, RetencaoLiberadaNaoERecalculadaEDesmarcarTrazOCalculoDeVolta) {
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    Possui(item);
    Digita(item.edtTipoImposto, "30");
    item.chkLiberaRetencaoPrincipal->Click();
    EXPECT_FALSE(item.edtPrincipalRetApurada->ReadOnly);
    EXPECT_EQ(item.edtPrincipalRetApurada->Color, 0xAEFFFF);
    Digita(item.edtPrincipalRetApurada, "110");
    Digita(item.edtPrincipalSub, "10");
    EXPECT_DOUBLE_EQ(Valor(linha, "PREV_RETENCAO_PRINCIPAL"), 110);
    // Totals: 110 − 10 − processes 20 = 80; 30 − 5 = 25; 105 in all.
    linha.FieldByName("PREV_VALOR_PROCESSO_PRINCIPAL").SetAsFloat(20);
    linha.FieldByName("PREV_VALOR_PROCESSO_ADICIONAL").SetAsFloat(5);
    item.chkLiberaRetencaoAdicional->Click();
    item.pgctrlPrevidRetencoes->SelectPage(item.tbAdicional);
    Digita(item.edtAdicionalApurada, "30");
    EXPECT_DOUBLE_EQ(Valor(linha, "PREV_TOTAL_PRINCIPAL"), 80);
    EXPECT_DOUBLE_EQ(Valor(linha, "PREV_TOTAL_ADICIONAL"), 25);
    EXPECT_DOUBLE_EQ(Valor(linha, "PREV_TOTAL_GERAL"), 105);
    item.pgctrlPrevidRetencoes->SelectPage(item.tbPrincipal);
    item.chkLiberaRetencaoPrincipal->Click();
    EXPECT_DOUBLE_EQ(Valor(linha, "PREV_RETENCAO_PRINCIPAL"), 112.2);
    EXPECT_TRUE(item.edtPrincipalRetApurada->ReadOnly);
  });
}

TEST_F(NotaEntradaItemRetencoesTest, ComRetencaoOItemSoEGravadoComTipoDeImpostoEServico) {
  GravaItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    Possui(item);
    Digita(item.edtTipoImposto, "30");
    driver_.ExpectMessage(
        "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!", mrOk);
    item.B_Grava->Click();
    EXPECT_TRUE(item.MainTable->State() == data::dsEdit);
    Digita(item.edtTipoServico, "100000001");
  });
  EXPECT_EQ(Scalar("SELECT prev_possui_contribuicao || '/' || codigo_tipo_imposto || '/' || codigo_tipo_servico || '/' "
                   "|| prev_base_calculo || '/' || prev_aliquota || '/' || prev_retencao_principal "
                   "FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1")
                .AsString(),
            "1/30/100000001/1020/11/112,2");
}

TEST_F(NotaEntradaItemRetencoesTest, DetalhesGravaOItemAbreOsProcessosELevaOTotalParaARetencao) {
  for (const char* sql : {
           "INSERT INTO korva_fis.reinf_processo (id_reinf_processo, numero_processo, codigo_tipo_processo, "
           "inicio_validade, codigo_empresa) VALUES (1, '00012342020826010000', 1, DATE '2025-01-01', 1)",
           "INSERT INTO korva_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, "
           "codigo_suspensao, codigo_indicativo_suspensao, data_decisao) VALUES (10, 1, 1, '01', DATE '2025-02-10')",
           "INSERT INTO korva_mat.item_entrada_processo VALUES (101, 1, 'A', 10, 100)",
           "INSERT INTO korva_mat.item_entrada_processo VALUES (102, 1, 'A', 10, 50.5)",
           "INSERT INTO korva_mat.item_entrada_processo VALUES (103, 1, 'P', 10, 7)",
       })
    Execute(sql);
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    Possui(item);
    Digita(item.edtTipoImposto, "30");
    std::string tipo;
    double guardado = -1;
    driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Item_Processos>(
        [&](purchasing::TF_Nota_Entrada_Detalhe_Item_Processos& processos) {
          tipo = processos.FTipo;
          EXPECT_DOUBLE_EQ(processos.FCodigoEmpresa, 1);
          EXPECT_DOUBLE_EQ(processos.FSequencialItemEntrada, 1);
          guardado = Scalar("SELECT prev_base_calculo FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1")
                         .AsDouble();
          processos.B_Sair->Click();
        });
    item.pgctrlPrevidRetencoes->SelectPage(item.tbAdicional);
    item.lblPrevProcessoAdicional->Click();
    EXPECT_EQ(tipo, "A");
    EXPECT_DOUBLE_EQ(guardado, 1020) << "the item is stored before its processes";
    EXPECT_EQ(linha.State(), data::dsEdit);
    EXPECT_DOUBLE_EQ(Valor(linha, "PREV_VALOR_PROCESSO_ADICIONAL"), 150.5);
    EXPECT_DOUBLE_EQ(Valor(linha, "PREV_TOTAL_ADICIONAL"), -150.5);
    EXPECT_TRUE(linha.BeforePost != nullptr);
  });
  EXPECT_TRUE(erros_.messages.empty());
}

}  // namespace
}  // namespace korva::test
