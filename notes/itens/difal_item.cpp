/*
 * Works out the DIFAL of one item row and reads the two settings of the product's ICMS group that
 * go with it. The form returned by the first lookup can be passed to the calculation, which
 * chooses a path from it and the recipient's classification and writes the results back to the
 * row. The formulas and the choice of path come from the included helpers; this code feeds them
 * from the columns and stores what they return. The row is the only output of the calculation, so
 * its columns are read and written in a fixed order.
 */
#include "notes/itens/difal_item.h"

#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

namespace {

constexpr const char* kSqlFormaDifal = R"(/*PRG# 4489*/
SELECT NVL(I.FORMA_DIFAL_CONSUMIDOR_FINAL, 'N') FORMA_DIFAL_CONSUMIDOR_FINAL
  FROM korva_ven.ITEM_GRUPO_ICMS I, korva_ven.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND I.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND I.DESTINO = :DESTINO
   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// Keyed by SEQUENCIAL_PRODUTO, whereas the form query above is keyed by CODIGO_PRODUTO; the two
// product arguments are not interchangeable.
constexpr const char* kSqlBeneficioFiscal = R"(/*PRG# 4489*/
SELECT NVL(B.POSSUI_RESOLUCAO_SEFAZ_33, 0) POSSUI_RESOLUCAO_SEFAZ_33, B.CODIGO_AJUSTE
  FROM korva_ven.ITEM_GRUPO_ICMS I, korva_ven.GRUPO_ICMS_BENEFICIO_FISCAL B, korva_ven.PRODUTO P
 WHERE B.SEQUENCIAL_ITEM_GRUPO_ICMS = I.SEQUENCIAL_ITEM_GRUPO_ICMS
   AND P.SEQUENCIAL_GRUPO_ICMS = I.ID_GRUPO_ICMS
   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND B.BENEFICIO_FISCAL = 'ID'
   AND I.DESTINO = :DESTINO
   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

}  // namespace

std::string FormaDifalConsumidorFinal(const Variant& codigoProduto, double codigoCliente,
                                      const Variant& sequencialCategoriaPedido) {
  data::Query forma;
  forma.SQL.SetText(kSqlFormaDifal);
  forma.ParamByName("CODIGO_PRODUTO").SetValue(codigoProduto);
  // The group rows are held per destination region, so the client code is first turned into its
  // region.
  forma.ParamByName("DESTINO").SetAsString(RegiaoUFCliente(codigoCliente));
  forma.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(sequencialCategoriaPedido);
  forma.Open();
  // NVL in the query covers a null column and this test covers a missing row, so both give 'N'.
  // Only the first row is read.
  return forma.IsEmpty() ? "N" : forma.FieldByName("FORMA_DIFAL_CONSUMIDOR_FINAL").AsString();
}

// `forma` is a copy: changes to it reach the caller only through the row's FORMA_CALCULO_DIFAL.
void CalculaDifalItem(data::DataSet& item, data::Query& entidade, std::string forma) {
  // Null reads as 0, so the `> 0` tests below reject null and zero alike.
  const auto valor = [&item](const char* campo) {
    const data::Field& field = item.FieldByName(campo);
    return field.IsNull() ? 0.0 : field.AsFloat();
  };
  const auto grava = [&item](const char* campo, double v) { item.FieldByName(campo).SetAsFloat(v); };
  // Must run before the share is read below. A null share becomes 100 and the calculation goes on,
  // while a stored 0 is kept and leads to the zeroed result.
  if (item.FieldByName("PERCENTUAL_ICMS_INTER_PART").IsNull()) grava("PERCENTUAL_ICMS_INTER_PART", 100);
  const double interna = valor("ALIQ_ICMS_INTERNA_UF_DESTINO");
  const double partilha = valor("PERCENTUAL_ICMS_INTER_PART");
  const auto zeraValores = [&grava] {
    for (const char* campo : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
      grava(campo, 0);
  };

  if (interna > 0 && valor("ALIQUOTA_ICMS_NFE") > 0 && partilha > 0) {
    // A null or negative poverty fund percentage is stored as 0, so the formulas never receive a
    // negative one.
    if (item.FieldByName("PERCENTUAL_COMBATE_POBREZA").IsNull() || valor("PERCENTUAL_COMBATE_POBREZA") <= 0)
      grava("PERCENTUAL_COMBATE_POBREZA", 0);
    // Written before the switch because the double base reads ALIQUOTA_ICMS_INTER back from the
    // row.
    grava("ALIQUOTA_ICMS_INTER", valor("ALIQUOTA_ICMS_NFE"));
    const double fundo = valor("PERCENTUAL_COMBATE_POBREZA");
    const double reducao = valor("ALIQ_INT_REDUCAO_DEST_DIFAL");

    // An already open query is used as it stands, without being run again, and it is left open for
    // the next call.
    if (!entidade.Active()) entidade.Open();
    // A missing recipient row or a null column counts as 0 in the choice of path.
    const auto classificacao = [&entidade](const char* campo) {
      return entidade.IsEmpty() || entidade.FieldByName(campo).IsNull() ? 0 : entidade.FieldByName(campo).AsInteger();
    };
    const auto zeraDifal = [&grava, &zeraValores] {
      grava("BASE_CALCULO_ICMS_UF_DESTINO", 0);
      zeraValores();
    };
    switch (EscolheCaminhoDifal(classificacao("NAO_CONTRIBUINTE_ICMS"), classificacao("INDICADOR"),
                                classificacao("CONSUMIDOR_FINAL"), forma)) {
      case CaminhoDifal::BaseUnica: {
        // The single base always records 'U'; the double base keeps the form it was given.
        forma = "U";
        const DifalBaseUnica difal = CalculaDifalBaseUnica(valor("BASE_CALCULO_ICMS"), valor("VALOR_ICMS_NFE"),
                                                           interna, reducao, fundo, partilha);
        grava("BASE_CALCULO_ICMS_UF_DESTINO", difal.baseDestino);
        grava("VALOR_ICMS_INTER_UF_DESTINO", difal.valorDestino);
        grava("VALOR_ICMS_INTER_UF_REM", difal.valorRemetente);
        grava("VALOR_COMBATE_POBREZA", difal.valorFundo);
        break;
      }
      case CaminhoDifal::BaseDupla: {
        // An internal rate of 100 or more leaves no base to gross up: no difference.
        const auto difal = CalculaDifalBaseDupla(valor("VALOR_TOTAL"), valor("VALOR_ICMS_NFE"), interna, reducao, fundo,
                                                 valor("ALIQUOTA_ICMS_INTER"), partilha);
        if (!difal) {
          zeraDifal();
          break;
        }
        grava("BASE_CALCULO_ICMS_UF_DESTINO", difal->baseDestino);
        grava("VALOR_COMBATE_POBREZA", difal->valorFundo);
        grava("VALOR_ICMS_INTER_UF_DESTINO", difal->valorDestino);
        grava("VALOR_ICMS_INTER_UF_REM", difal->valorRemetente);
        break;
      }
      case CaminhoDifal::Nenhum:
        zeraDifal();
        // The message appears only when the group gave no form; with another form this path zeroes
        // the row silently.
        if (forma == "N" || forma.empty()) MessageDlg(kMensagemGrupoSemDifal, mtInformation, {mbOK});
        forma = "N";
        break;
    }
    // Runs after every path: a destination value of 0 turns even the 'U' set above into 'N'.
    if (valor("VALOR_ICMS_INTER_UF_DESTINO") == 0) forma = "N";
  } else {
    zeraValores();
    forma = "N";
  }
  item.FieldByName("FORMA_CALCULO_DIFAL").SetValue(Variant(forma));
}

bool ConfirmaCalculoDifal(const data::DataSet& item) {
  const auto positivo = [&item](const char* campo) {
    const data::Field& field = item.FieldByName(campo);
    return !field.IsNull() && field.AsFloat() > 0;
  };
  // Null, zero and negative values count as not calculated. With all three at 0 no question is
  // asked; a single 12.50 is enough to ask.
  const bool calculado =
      positivo("VALOR_ICMS_INTER_UF_REM") || positivo("VALOR_ICMS_INTER_UF_DESTINO") || positivo("VALOR_COMBATE_POBREZA");
  return !calculado || MessageBox("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", "",
                                  MB_YESNO + MB_ICONQUESTION) == IDYES;
}

bool LeBeneficioFiscal(const Variant& sequencialProduto, const std::string& regiao,
                       const Variant& sequencialCategoriaPedido, int& resolucaoSefaz33, std::string& codigoAjuste) {
  data::Query beneficio;
  beneficio.SQL.SetText(kSqlBeneficioFiscal);
  beneficio.ParamByName("SEQUENCIAL_PRODUTO").SetValue(sequencialProduto);
  beneficio.ParamByName("DESTINO").SetAsString(regiao);
  beneficio.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(sequencialCategoriaPedido);
  beneficio.Open();
  if (beneficio.IsEmpty()) return false;
  resolucaoSefaz33 = beneficio.FieldByName("POSSUI_RESOLUCAO_SEFAZ_33").AsInteger();
  // Without the resolution flag the code is cleared, so a code from an earlier item does not
  // linger in the caller's variable.
  codigoAjuste = resolucaoSefaz33 != 0 ? beneficio.FieldByName("CODIGO_AJUSTE").AsString() : std::string();
  return true;
}

}  // namespace korva::notes
