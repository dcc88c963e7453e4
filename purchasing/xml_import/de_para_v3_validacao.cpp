// The XML import screen's checks of the mapping grid's own side: the direction of the entry CFOP
// against the supplier's (used by the save for every row) and the ICMS base reduction typed in
// the grid.
#include <string>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaValidacoesGrade() {
  cxGridDBBandedTableView1->ColumnByFieldName("ReducaoIcms")->Properties.OnValidate =
      [this](TObject* s, Variant& valor, std::string& erro, bool& falha) {
        cxGridDBBandedTableView1ReducaoIcmsPropertiesValidate(s, valor, erro, falha);
      };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ValidaDirecaoCFOP() {
  data::MemoryDataSet& linha = RxMemoryData;
  const std::string de = IntToStr(StrToIntDef(Trim(linha.FieldByName("CfopDe").AsString()), 0));
  const std::string para = IntToStr(StrToIntDef(Trim(linha.FieldByName("CfopPara").AsString()), 0));
  char exigido = 0;
  if (EspecieImportacao != "CTe") {
    if (de[0] == '5') exigido = '1';
    if (de[0] == '6') exigido = '2';
    if (de[0] == '7') exigido = '3';
  } else {
    bool excecao = false;
    if (vPermiteTrasporteInterestadual == 1) {
      data::Query query;
      query.SQL.SetText(
          "SELECT 1 FROM KORVA_MAT.CATEGORIA_EXCECAO_UF_CFOP E WHERE E.UF = :UF "
          "AND E.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
      query.ParamByName("UF").SetAsString(UfDestinatario);
      query.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(SeqCategoriaEntrada);
      query.Open();
      excecao = !query.IsEmpty();
    }
    if (!excecao) exigido = UF == UfDestinatario ? '1' : '2';
  }
  if (exigido == 0 || para[0] == exigido) return;
  const char* uso = exigido == '1'   ? "Dentro do Estado"
                    : exigido == '2' ? "Fora do Estado"
                                     : "em Exportação";
  throw Exception(" - O CFOP informado " + para +
                  " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização " +
                  uso + "! Por favor, verifique!");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBBandedTableView1ReducaoIcmsPropertiesValidate(
    TObject* /*Sender*/, Variant& DisplayValue, std::string& /*ErrorText*/, bool& /*Error*/) {
  if (DisplayValue.IsNull() || Trim(DisplayValue.AsString()).empty()) return;
  std::string icms = Trim(RxMemoryData.FieldByName("IcmsPara").AsString());
  std::string mensagem;
  if (icms.empty()) {
    mensagem = "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!";
  } else {
    // A learned situation may be kept as a number ("20"): compared as the three-digit code.
    while (icms.size() < 3) icms.insert(icms.begin(), '0');
    if (icms == "020" || icms == "070") return;
    mensagem = "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!";
  }
  if (ImportacaoSemTela) throw Exception(mensagem);
  MessageDlg(mensagem, mtError, {mbOK});
  if (RxMemoryData.State() != data::dsEdit && RxMemoryData.State() != data::dsInsert) RxMemoryData.Edit();
  RxMemoryData.FieldByName("ReducaoIcms").Clear();
  cxGridDBBandedTableView1->SetFocusedColumn(cxGridDBBandedTableView1->ColumnByFieldName("IcmsPara"));
  Abort();
}

}  // namespace korva::purchasing
