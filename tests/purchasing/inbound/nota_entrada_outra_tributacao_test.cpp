// The invoice's other taxes and withholdings: a withholding with its code added through the
// dialog, the fixed rate and the category rule of a tax type, the base limited by the invoice's
// total, and a closed invoice's lines shown read-only.
#include "nota_entrada_fixture.h"

#include "platform/base/format.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_outra_tributacao_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;
using Dialogo = purchasing::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

class NotaEntradaOutraTributacaoTest : public NotaEntradaFixture {
 protected:
  NotaEntradaOutraTributacaoTest() {
    Execute("UPDATE korva_mat.categoria_nota_entrada SET livro_fiscal = 1, conta_debito = 1");
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, incluir_dirf) "
            "VALUES (20, 'IRRF', 1, 1, 1)");
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, tipo_aliquota_imp_retencao, "
            "aliquota_fixa_imp_retencao) VALUES (21, 'INSS', 1, 'F', 11)");
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, permitir_todas_categorias) "
            "VALUES (22, 'CSLL', 1, 0)");
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1)");
    for (int tipo : {1, 20, 21, 22})
      Execute("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) VALUES (1, " +
              std::to_string(tipo) + ", 0)");
    Execute("INSERT INTO korva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) "
            "VALUES (1, 1708, 'Serviços profissionais')");
    Execute("INSERT INTO korva_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES (20, 1)");
  }
  template <class Passos>
  void Impostos(int nota, Passos passos) {
    if (!form_) Mostra();
    ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(nota)));
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([passos](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      detalhe.PageControl1->SetActivePage(detalhe.TabSheetImpostos);
      detalhe.PageControl1Change(detalhe.PageControl1);
      passos(detalhe);
      detalhe.B_Sair->Click();
    });
    form_->B_Altera->Click();
  }
};

TEST_F(NotaEntradaOutraTributacaoTest, RetencaoNaFonteComCodigoDeRetencao) {
  Nota({.sequencial = 1});
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<Dialogo>([this](Dialogo& dialogo) {
      EXPECT_EQ(dialogo.Caption, "Detalhes Imposto");
      data::DataSet& linha = *dialogo.MainTable;
      EXPECT_EQ(linha.FieldByName("DESTACADO").AsInteger(), 1);
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(20);
      dialogo.DBEdit4Exit(dialogo.DBEdit4);
      EXPECT_EQ(linha.FieldByName("NOME_IMPOSTO").AsString(), "IRRF");
      EXPECT_TRUE(dialogo.PanelCodigoRetencao->Visible);
      linha.FieldByName("CODIGO_RETENCAO").SetAsInteger(99);
      driver_.ExpectMessage("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de "
                            "Tipo Imposto!",
                            mrOk);
      EXPECT_THROW(dialogo.DBEdit5Exit(dialogo.DBEdit5), EAbort);
      linha.FieldByName("CODIGO_RETENCAO").SetAsInteger(1708);
      dialogo.DBEdit5Exit(dialogo.DBEdit5);
      EXPECT_EQ(linha.FieldByName("DESCRICAO_CODIGO_RETENCAO").AsString(), "Serviços profissionais");
      linha.FieldByName("BASE_CALCULO").SetAsFloat(50);
      dialogo.DBEdit1Exit(dialogo.DBEdit1);
      linha.FieldByName("ALIQUOTA").SetAsFloat(1.5);
      dialogo.DBEdit2Exit(dialogo.DBEdit2);
      EXPECT_DOUBLE_EQ(linha.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 0.75);
      // A released value is typed; a changed base takes the release back and computes again.
      dialogo.chkLiberadoImposto->SetChecked(true);
      EXPECT_FALSE(dialogo.DBEdit3->ReadOnly);
      linha.FieldByName("IMPOSTO_CREDITADO").SetAsFloat(0.8);
      linha.FieldByName("BASE_CALCULO").SetAsFloat(60);
      dialogo.DBEdit1Exit(dialogo.DBEdit1);
      EXPECT_FALSE(dialogo.chkLiberadoImposto->Checked());
      EXPECT_DOUBLE_EQ(linha.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 0.9);
      dialogo.B_Grava->Click();
    });
    detalhe.Adiciona5->Click();
    EXPECT_EQ(detalhe.Q_Outra_Tributacao.RecordCount(), 1);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Scalar("SELECT codigo_tipo_imposto || '|' || codigo_tipo_tributacao || '|' || destacado || '|' || "
                   "id_tipo_retencao_irrf || '|' || base_calculo || '|' || liberado_imposto_creditado "
                   "FROM korva_mat.tributacao_entrada WHERE codigo_tipo_imposto = 20")
                .AsString(),
            "20|1|0|1|60|0");
}

TEST_F(NotaEntradaOutraTributacaoTest, AliquotaFixaCategoriaEBaseAcimaDoTotal) {
  Nota({.sequencial = 1});
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<Dialogo>([this](Dialogo& dialogo) {
      data::DataSet& linha = *dialogo.MainTable;
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(22);
      driver_.ExpectMessage("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o "
                            "cadastro de Tipo Imposto!",
                            mrOk);
      EXPECT_THROW(dialogo.DBEdit4Exit(dialogo.DBEdit4), EAbort);
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(21);
      dialogo.DBEdit4Exit(dialogo.DBEdit4);
      EXPECT_FALSE(dialogo.PanelCodigoRetencao->Visible);
      EXPECT_FALSE(dialogo.DBEdit2->Enabled);
      EXPECT_DOUBLE_EQ(linha.FieldByName("ALIQUOTA").AsFloat(), 11);
      linha.FieldByName("BASE_CALCULO").SetAsFloat(100.01);
      driver_.ExpectMessage("ATENÇÃO: a base de cálculo informada (" + FormatFloat("#.00########", 100.01) +
                                ") está maior que o total da nota (" + FormatFloat("#.00########", 100) + ")",
                            mrOk);
      dialogo.B_Grava->Click();
      linha.FieldByName("BASE_CALCULO").SetAsFloat(100);
      dialogo.B_Grava->Click();
    });
    detalhe.b_AdicionaOutraTributacao->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Scalar("SELECT base_calculo || '|' || aliquota || '|' || destacado FROM korva_mat.tributacao_entrada")
                .AsString(),
            "100|11|1");
}

TEST_F(NotaEntradaOutraTributacaoTest, NotaFechadaMostraSomenteLeituraEOcultaOsImpostosDaNota) {
  Nota({.sequencial = 1, .situacao = "F"});
  Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
          "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES (1, 1, 20, 1, 10, 'M')");
  Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
          "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES (2, 1, 1, 1, 10, 'A')");
  Mostra();
  form_->CkbFechadas->SetChecked(true);
  form_->btnLocaliza->Click();
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    ASSERT_EQ(detalhe.Q_Outra_Tributacao.RecordCount(), 1);
    EXPECT_FALSE(detalhe.b_ExcluiOutraTributacao->Enabled);
    driver_.OnShowModal<Dialogo>([](Dialogo& dialogo) {
      EXPECT_FALSE(dialogo.DBEdit1->Enabled);
      EXPECT_FALSE(dialogo.DBEdit4->Enabled);
      EXPECT_FALSE(dialogo.b_imposto->Enabled);
      EXPECT_FALSE(dialogo.chkLiberadoImposto->Enabled);
      EXPECT_FALSE(dialogo.B_Grava->Enabled);
      dialogo.B_Sair->Click();
    });
    detalhe.OutraTributacaoForm().AlteraRegistro(detalhe.Q_Outra_Tributacao);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

}  // namespace
}  // namespace korva::test
