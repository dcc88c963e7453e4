// The ICMS relief of an inbound item by the installation's calculation method, with the relief
// rate a = 10 %, ICMS base 100, merchandise 200: F1 = a × base = 10, F2 = 200 / 0,9 × 0,1 =
// 22,2222…, F3 = (1 − 0,1 × 0,8) × 200 / 0,9 − 200 = 4,4444… with a 20 % base reduction; and which
// relief fields may be typed.
#include <cmath>
#include <string>
#include <vector>

#include "nota_entrada_item_abas_fixture.h"

namespace korva::test {
namespace {

class NotaEntradaItemDesoneracaoTest : public ItemAbasFixture {
 protected:
  // The benefit row is registered for tax situation '0' of company 1, the same situation the cases
  // put on the form. The adjustment row for SP supplies the code SP000207 they expect back. In the
  // table, reason 9 comes with that code when resolucao is 1 and without a code when it is 0.
  NotaEntradaItemDesoneracaoTest() {
    Execute("INSERT INTO korva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) "
            "VALUES (1, '0', 'SP810001')");
    Execute("INSERT INTO korva_mat.categoria_ajustes_efd (uf, finalidade, sequencial_categoria_entrada, codigo_ajuste) "
            "VALUES ('SP', 'ID', 1, 'SP000207')");
    Item(4);
  }
};

// One item form stays open for the whole table, so each case has to set again whatever the
// computation may read or have written: configuration, company, invoice header, item line and the
// form's own members. A value left over from the case before would otherwise decide the result.
TEST_F(NotaEntradaItemDesoneracaoTest, CadaMetodoCalculaOuLimpaADesoneracao) {
  struct Caso {
    const char* caso;
    const char* metodo;
    int exige;           // the company's demand for a registered benefit
    const char* suframa;  // the buyer's free-zone registration ("" none)
    double validadeSuframa;
    int orgaoPublico;
    int tipo, resolucao, diferimento, tipoReducao;
    double reducao;
    double valor;         // the relief after the computation
    int motivo;           // 0: none
    const char* codigo;   // "" none
  };
  // Traced: the merchandise grossed up is 200 / 0,9 = 222,2222…; a tenth of it is f2. For f3 the
  // 20 % reduction leaves 80 % of the rate, so 0,92 × 222,2222… = 204,4444…, and taking off the
  // 200 leaves 4,4444….
  const double f1 = 10, f2 = 200.0 / 0.9 * 0.1, f3 = (1 - 0.1 * 0.8) * 200 / 0.9 - 200;
  const double validade = 46387;  // 31/12/2026, after the entry
  const double vencida = 46023;   // 01/01/2026
  // The public body and the valid SUFRAMA get f1 with reasons 8 and 7 although exige is 0, so
  // those two grounds do not depend on the company's demand for a benefit. The expired SUFRAMA
  // falls back to that demand and, with exige 0, ends with no relief.
  const std::vector<Caso> casos = {
      {"método sem desoneração", "METODO_C", 1, "", 0, 1, 1, 1, 0, 1, 20, 5, 0, ""},
      {"órgão público sem SUFRAMA", "METODO_M", 0, "", 0, 1, 1, 0, 0, 0, 0, f1, 8, ""},
      {"SUFRAMA válida", "METODO_H", 0, "2001", validade, 0, 1, 0, 0, 0, 0, f1, 7, ""},
      {"SUFRAMA vencida e sem benefício", "METODO_M", 0, "2001", vencida, 0, 1, 0, 0, 0, 0, 0, 0, ""},
      {"tributada com redução", "METODO_E", 1, "", 0, 0, 1, 1, 0, 1, 20, f3, 9, "SP000207"},
      {"tributada com redução zero", "METODO_E", 1, "", 0, 0, 1, 1, 0, 1, 0, 0, 0, ""},
      {"método O com SUFRAMA", "METODO_O", 1, "2001", validade, 0, 2, 1, 0, 0, 0, 5, 0, ""},
      {"empresa sem exigência de benefício", "METODO_E", 0, "", 0, 0, 2, 1, 0, 0, 0, 0, 0, ""},
      {"isenta com resolução", "METODO_M", 1, "", 0, 0, 2, 1, 0, 0, 0, f2, 9, "SP000207"},
      {"tributada sem resolução", "METODO_M", 1, "", 0, 0, 1, 0, 0, 0, 0, f1, 9, ""},
      {"método P sem resolução fica como está", "METODO_P", 1, "", 0, 0, 2, 0, 0, 0, 0, 5, 0, ""},
      {"diferida", "METODO_H", 1, "", 0, 0, 1, 1, 1, 0, 0, f2, 9, "SP000207"},
  };
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    data::Query& nota = form_->Q_Nota_Entrada;
    if (nota.State() == data::dsBrowse) nota.Edit();
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.caso);
      Execute(std::string("UPDATE korva.config_korva SET calculo_faturamento = '") + c.metodo + "'");
      Execute("UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = " + std::to_string(c.exige));
      nota.FieldByName("SUFRAMA").SetAsString(c.suframa);
      // No validity is stored as null, because a 0 written as a float would be a real date value
      // and not a missing one.
      if (c.validadeSuframa == 0)
        nota.FieldByName("DATA_VALIDADE_SUFRAMA").Clear();
      else
        nota.FieldByName("DATA_VALIDADE_SUFRAMA").SetAsFloat(c.validadeSuframa);
      nota.FieldByName("ORGAO_PUBLICO").SetAsInteger(c.orgaoPublico);
      linha.FieldByName("ALIQUOTA_DESONERACAO").SetAsFloat(10);
      linha.FieldByName("BASE_CALCULO_ICMS").SetAsFloat(100);
      linha.FieldByName("VALOR_MERCADORIA").SetAsFloat(200);
      linha.FieldByName("REDUCAO_ICMS").SetAsFloat(c.reducao);
      linha.FieldByName("POSSUI_RESOLUCAO_ICMS_SEFAZ").SetAsInteger(c.resolucao);
      // The 5 tells two outcomes apart: a case that expects 5 proves the method left the relief as
      // it was, while one that expects 0 proves it was cleared. Reason and code start null for the
      // same purpose.
      linha.FieldByName("VALOR_DESONERACAO").SetAsFloat(5);
      linha.FieldByName("MOTIVO_DESONERACAO_ICMS").Clear();
      linha.FieldByName("COD_AJUSTE_ICMS_DESONERADO").Clear();
      item.V_CodigoSituacaoTributaria = "0";
      item.V_CodigoTipoTributacao = c.tipo;
      item.V_Diferimento = c.diferimento;
      item.V_CodigoTipoReducao = c.tipoReducao;
      item.CalculaDesoneracaoICMS();
      EXPECT_NEAR(linha.FieldByName("VALOR_DESONERACAO").AsFloat(), c.valor, 1e-9);
      // A null reason counts as 0 here, which lets the table write "no reason" as a plain number.
      EXPECT_EQ(linha.FieldByName("MOTIVO_DESONERACAO_ICMS").IsNull() ? 0
                                                                       : linha.FieldByName("MOTIVO_DESONERACAO_ICMS").AsInteger(),
                c.motivo);
      EXPECT_EQ(linha.FieldByName("COD_AJUSTE_ICMS_DESONERADO").AsString(), c.codigo);
    }
    Sai(item);
  });
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemDesoneracaoTest, CamposDaDesoneracaoSoParaRegimeEspecialOuBoletim) {
  // The rate and value start at 10 and 5 so that the zeros checked at the end can come only from
  // the adjustment. Both updates run before the form is opened, as the fields are first judged on
  // opening.
  Execute("UPDATE korva_mat.item_entrada SET aliquota_desoneracao = 10, valor_desoneracao = 5");
  Execute("UPDATE korva_mat.categoria_nota_entrada SET possui_regime_especial = 1");
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    // The category's special regime opens the rate and its released box.
    EXPECT_TRUE(item.Edt_AliquotaDesoneracao->Enabled);
    EXPECT_TRUE(item.chkLiberadaValorDesoneracao->Enabled);
    // Without it, an item that can have no relief carries none.
    item.AjustaCamposDesoneracao(item.Edt_AliquotaDesoneracao, item.Edt_ValorDesoneracao,
                                 item.chkLiberadaValorDesoneracao, 0);
    // The one call does two jobs: it locks the controls and writes zeros into the line, so an
    // amount nobody can edit any more is not saved with the item.
    EXPECT_FALSE(item.Edt_AliquotaDesoneracao->Enabled);
    EXPECT_FALSE(item.chkLiberadaValorDesoneracao->Enabled);
    EXPECT_EQ(item.Edt_AliquotaDesoneracao->Color, clMenu);
    EXPECT_EQ(linha.FieldByName("VALOR_DESONERACAO").AsFloat(), 0);
    EXPECT_EQ(linha.FieldByName("ALIQUOTA_DESONERACAO").AsFloat(), 0);
    Sai(item);
  });
}

}  // namespace
}  // namespace korva::test
