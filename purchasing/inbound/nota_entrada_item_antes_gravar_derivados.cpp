// The derived fields and ICMS-ST checks of the current inbound item, run by the item's posting
// checks and by the item form's actions that save the item first: the stock quantity in the
// material's unit, the batch total, the asset's brand, model and depreciation, the ST fields its
// tax situation leaves, and the PIS/COFINS credit rates.
#include <string>

#include "frame/control_state.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlQuantidadeConvertida =
    "SELECT korva_mat.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL,:QUANTIDADE,:UNIDADE) QUANTIDADE "
    "FROM DUAL";

bool ZeroOuNulo(const data::Field& campo) { return campo.IsNull() || campo.AsFloat() == 0; }

// An ICMS-ST error: the item form shows its ICMS-ST tab with the field concerned.
[[noreturn]] void RecusaST(const std::string& mensagem, TControl* campo) {
  MessageDlg(mensagem, mtError, {mbOK});
  FocaCampo(*campo);
  Abort();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada() {
  data::Query& item = Q_Item_Entrada;
  TF_Nota_Entrada_Detalhe_Item_Novo& form = *itemForm_;
  if (!form.Q_Categoria.Active()) form.AbreCategoria();

  // 1. The stock quantity in the material's unit; the purchase quantity when it does not convert.
  const Variant convertida = ValorSQL(kSqlQuantidadeConvertida, {{"MATERIAL", item.FieldByName("CODIGO_MATERIAL").Value()},
                                                                 {"QUANTIDADE", item.FieldByName("QUANTIDADE_UND").Value()},
                                                                 {"UNIDADE", item.FieldByName("UNIDADE_ENTRADA").Value()}});
  if (!convertida.IsNullOrEmpty() && convertida.AsDouble() > 0)
    item.FieldByName("QUANTIDADE").SetValue(convertida);
  else
    item.FieldByName("QUANTIDADE").SetValue(item.FieldByName("QUANTIDADE_CONVERSAO").Value());

  // 2. An edited item with batches must hold the batches' quantity.
  if (item.FieldByName("UTILIZA_LOTE_VALIDADE").AsString() == "S" && item.State() == data::dsEdit &&
      !form.ClickAdiciona) {
    form.AbreTotalLote();
    if (item.FieldByName("QUANTIDADE_UND").AsFloat() != form.Q_TotalLote.FieldByName("QUANTIDADE").AsFloat()) {
      if (vImportacaoMultiCTe) {
        // Logged under the Multi CT-e document being imported; the posting goes on.
        data::Query& multiCte = Lista().Q_MultiCTE;
        if (multiCte.Active() && !multiCte.IsEmpty())
          Lista().GravaLogErroMultiCTE(multiCte.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger(),
                                       "Multi CTe importado com inconsistências.");
      } else {
        MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
        Abort();
      }
    }
  }

  // 3. The asset's brand and model by their codes.
  if (!item.FieldByName("CODIGO_MARCA_BEM").IsNull())
    item.FieldByName("ID_MARCA_BEM")
        .SetValue(BuscaValor("korva_fis.marca_bem", "id_marca_bem", "codigo_marca_bem", "",
                             item.FieldByName("CODIGO_MARCA_BEM").Value()));
  if (!item.FieldByName("CODIGO_MODELO_BEM").IsNull()) {
    // A model is looked up within the item's brand; an item without a brand (none typed, or an
    // unknown brand code) only finds a model of no brand. The brand key is the row's number.
    const data::Field& marca = item.FieldByName("ID_MARCA_BEM");
    item.FieldByName("ID_MODELO_BEM")
        .SetValue(BuscaValor("korva_fis.modelo_bem", "id_modelo_bem", "codigo_modelo_bem",
                             marca.IsNull() ? std::string("ID_MARCA_BEM IS NULL") : "ID_MARCA_BEM = " + marca.AsString(),
                             item.FieldByName("CODIGO_MODELO_BEM").Value()));
  }

  // 4. With asset control: the existing asset is chosen once; depreciation follows the category.
  if (form.controle_patrimonial == 1) {
    const bool livre = item.FieldByName("CODIGO_BEM").IsNull();
    form.DBEditCodigoBem->Enabled = livre;
    form.DBEditCodigoBem->Color = livre ? clWhite : clSilver;
    form.b_CodigoBem->Enabled = livre;
    if (!item.FieldByName("ID_CATEGORIA_BEM").IsNull())
      item.FieldByName("CALCULAR_DEPRECIACAO")
          .SetValue(BuscaValor("korva_fis.categoria", "calcular_depreciacao", "id_categoria", "",
                               item.FieldByName("ID_CATEGORIA_BEM").Value()));
    if (item.FieldByName("GERAR_CIAP_BEM").AsInteger() == 0) item.FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(0);
  }

  // 5. ICMS-ST, unless the category reimburses it.
  if (form.Q_Categoria.FieldByName("RESSARCIMENTO_ST").AsInteger() == 0) {
    const Variant substituicao =
        BuscaValor("korva_fis.situacao_tributaria", "NVL(substituicao_tributaria, 0)", "codigo_situacao_tributaria", "",
                   item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value());
    data::Field& formato = item.FieldByName("FORMATO_ICMS_ST_RETIDO");
    if (!substituicao.IsNullOrEmpty() && substituicao.AsInteger() == 1) {
      // ST with credit use.
      if (ZeroOuNulo(item.FieldByName("BASE_CALCULO_ICMS_ST")))
        RecusaST("Informe Base Calculo ICMS ST ", form.BASE_CALCULO_ICMS_ST);
      if (ZeroOuNulo(item.FieldByName("ALIQUOTA_ICMS_ST"))) RecusaST("Informe Aliquota ICMS ST ", form.ALIQUOTA_ICMS_ST);
      if (ZeroOuNulo(item.FieldByName("VALOR_ICMS_ST"))) RecusaST("Informe Valor ICMS ST ", form.VALOR_ICMS_ST);
      formato.Clear();
      for (const char* campo : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
        item.FieldByName(campo).SetAsFloat(0);
    } else {
      // ST without credit use: only the retained figures count.
      for (const char* campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
        item.FieldByName(campo).SetAsFloat(0);
      const int codigoFormato = formato.AsInteger();
      if (codigoFormato == 2 || item.FieldByName("VALOR_ICMS_ST").IsNull()) item.FieldByName("VALOR_ICMS_ST").SetAsFloat(0);
      const bool comFormato = !formato.IsNull() && (codigoFormato == 1 || codigoFormato == 2);
      if (item.FieldByName("VALOR_ICMS_ST").AsFloat() > 0 && !comFormato)
        RecusaST("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório "
                 "Informar o Formato!",
                 form.cbFormatoICMSSTRetido);
      if (comFormato && codigoFormato == 2 &&
          (ZeroOuNulo(item.FieldByName("BASE_CALCULO_ICMS_ST_RETIDO")) ||
           ZeroOuNulo(item.FieldByName("ALIQUOTA_ICMS_ST_RETIDO"))))
        RecusaST("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
                 "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
                 form.cbFormatoICMSSTRetido);
      if (comFormato && ZeroOuNulo(item.FieldByName("VALOR_ICMS_ST_RETIDO")))
        RecusaST("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o "
                 "valor de ICMS ST!",
                 form.cbFormatoICMSSTRetido);
    }
  }

  // 6. and 7. One PIS/COFINS situation for both; the credit rates are the item's rates.
  item.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(item.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
  // The credit rates: none without the credit, else the CFOP's rate for the tax (PIS 3, COFINS 4).
  item.FieldByName("ALIQUOTA_PIS")
      .SetAsFloat(item.FieldByName("CREDITA_PIS").AsInteger() != 1 ? 0 : 100 * form.BuscaAliquotaPisCofins(item, 3));
  item.FieldByName("ALIQUOTA_COFINS")
      .SetAsFloat(item.FieldByName("CREDITA_COFINS").AsInteger() != 1 ? 0 : 100 * form.BuscaAliquotaPisCofins(item, 4));
  if (item.FieldByName("VALOR_ICMS_DESTACADO_NFE").AsFloat() == 0)
    item.FieldByName("BASE_CALCULO_COFINS").SetValue(item.FieldByName("BASE_CALCULO_PIS").Value());
}

}  // namespace korva::purchasing
