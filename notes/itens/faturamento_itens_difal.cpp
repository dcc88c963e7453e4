// The sales-note item editor's DIEF operation of a substitution item and the DIFAL of an
// interstate sale to a final consumer: the tab, the calculation form of the ICMS group, the
// recipient's classification, the single and double bases and the poverty fund.
#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/controles_dados_item.h"
#include "notes/itens/f_notas_fiscais_faturamento_itens_detalhe.h"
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

}  // namespace

void TF_NotasFiscaisFaturamentoItensDetalhe::configurarDief(const std::string& p_operacao,
                                                            const std::string& p_localOperacao,
                                                            double p_valorImposto) {
  ConfiguraOperacaoDief(*cbOperacaoDief, qryDief, item(), p_operacao, p_localOperacao, p_valorImposto);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::habilitarDIFAL() {
  const std::string cfop = texto("CODIGO_NATUREZA_OPERACAO");
  // An operation with another state or abroad.
  const bool interestadual = !cfop.empty() && (cfop[0] == '6' || cfop[0] == '7');
  TabDIFAL->Enabled = interestadual;
  TabDIFAL->TabVisible = interestadual;
}

std::string TF_NotasFiscaisFaturamentoItensDetalhe::FormaDifalConsumidorFinal() {
  data::Query forma;
  forma.SQL.SetText(kSqlFormaDifal);
  forma.ParamByName("CODIGO_PRODUTO").SetValue(item().FieldByName("CODIGO_PRODUTO").Value());
  forma.ParamByName("DESTINO").SetAsString(RegiaoUFCliente(nota().FieldByName("CODIGO_CLIENTE").AsFloat()));
  forma.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
  forma.Open();
  return forma.IsEmpty() ? "N" : forma.FieldByName("FORMA_DIFAL_CONSUMIDOR_FINAL").AsString();
}

void TF_NotasFiscaisFaturamentoItensDetalhe::CalcularDIFAL() {
  std::string forma = FormaDifalConsumidorFinal();
  if (item().FieldByName("PERCENTUAL_ICMS_INTER_PART").IsNull()) grava("PERCENTUAL_ICMS_INTER_PART", 100);
  const double interna = valor("ALIQ_ICMS_INTERNA_UF_DESTINO");
  const double partilha = valor("PERCENTUAL_ICMS_INTER_PART");
  const auto zeraValores = [this] {
    for (const char* campo : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
      grava(campo, 0);
  };

  if (interna > 0 && valor("ALIQUOTA_ICMS_NFE") > 0 && partilha > 0) {
    if (item().FieldByName("PERCENTUAL_COMBATE_POBREZA").IsNull() || valor("PERCENTUAL_COMBATE_POBREZA") <= 0)
      grava("PERCENTUAL_COMBATE_POBREZA", 0);
    grava("ALIQUOTA_ICMS_INTER", valor("ALIQUOTA_ICMS_NFE"));
    const double fundo = valor("PERCENTUAL_COMBATE_POBREZA");
    const double reducao = valor("ALIQ_INT_REDUCAO_DEST_DIFAL");

    if (!Q_Entidade.Active()) Q_Entidade.Open();
    const auto classificacao = [this](const char* campo) {
      return Q_Entidade.IsEmpty() || Q_Entidade.FieldByName(campo).IsNull() ? 0
                                                                            : Q_Entidade.FieldByName(campo).AsInteger();
    };
    const auto zeraDifal = [this, &zeraValores] {
      grava("BASE_CALCULO_ICMS_UF_DESTINO", 0);
      zeraValores();
    };
    switch (EscolheCaminhoDifal(classificacao("NAO_CONTRIBUINTE_ICMS"), classificacao("INDICADOR"),
                                classificacao("CONSUMIDOR_FINAL"), forma)) {
      case CaminhoDifal::BaseUnica: {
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
        if (forma == "N" || forma.empty()) MessageDlg(kMensagemGrupoSemDifal, mtInformation, {mbOK});
        forma = "N";
        break;
    }
    if (valor("VALOR_ICMS_INTER_UF_DESTINO") == 0) forma = "N";
  } else {
    zeraValores();
    forma = "N";
  }
  escreve("FORMA_CALCULO_DIFAL", Variant(forma));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::btnCalcularDifalClick(TObject* /*Sender*/) {
  const bool calculado = valor("VALOR_ICMS_INTER_UF_REM") > 0 || valor("VALOR_ICMS_INTER_UF_DESTINO") > 0 ||
                         valor("VALOR_COMBATE_POBREZA") > 0;
  if (calculado && MessageBox("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", "",
                              MB_YESNO + MB_ICONQUESTION) != IDYES)
    return;
  CalcularDIFAL();
}

}  // namespace korva::notes
