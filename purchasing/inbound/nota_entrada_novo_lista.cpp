// The inbound-invoice browser: the invoice list's data-set events, its grid, and the actions that
// open the detail on a new, the current or a deleted invoice.
#include "frame/files/grid_export.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr int kPaisMascaraDocumento = 5860;

void Formata(data::DataSet& dataSet, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* campo : campos)
    if (data::Field* field = dataSet.FindField(campo)) field->DisplayFormat = formato;
}

}  // namespace

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen(data::DataSet& /*DataSet*/) {
  // A non-zero key lists that one invoice without the period condition.
  AtivaBlocoSQL(Q_Nota_Entrada, {"DATA"}, false);
  const data::Param& chave = Q_Nota_Entrada.ParamByName("CHAVE");
  if (chave.IsNull() || chave.AsFloat() == 0)
    AtivaBlocoSQL(Q_Nota_Entrada, {"DATA"}, true);
  else
    AtivaBlocoSQL(Q_Nota_Entrada, {"CHAVE"}, true);
  data::Param& sequencial = Q_Nota_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA");
  sequencial.SetDataType(data::ftFloat);
  sequencial.SetParamType(data::ptInput);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen(data::DataSet& DataSet) {
  if (!Q_ConfigKorva.Active()) Q_ConfigKorva.Open();
  AbreParametroNotaEntrada(EmpresaParametros());
  if (Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == kPaisMascaraDocumento) {
    data::Field& numero = DataSet.FieldByName("NOTA_ENTRADA");
    const std::string mascara = Q_NotaEntradaParametro.FieldByName("MASCARA_NUMERO_DOCUMENTO").AsString();
    numero.DisplayFormat = mascara;
    numero.EditMask = mascara;
  }
  Formata(DataSet,
          {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO",
           "VALOR_TITULO"},
          "###,###,##0.00");
  Formata(DataSet, {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"}, ",0.00");
  if (data::Field* chave = DataSet.FindField("CHAVE_ACESSO_NFE"))
    chave->EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll(data::DataSet& DataSet) {
  if (detalhe_ != nullptr) detalhe_->imgChaveValidaSefaz->Visible = DataSet.FieldByName("IMPORTADA").AsInteger() == 1;
}

void TF_Nota_Entrada_Novo::Q_ImportaXMLBeforeOpen(data::DataSet& /*DataSet*/) {
  Q_ImportaXML.ParamByName("IGNORAR_IMPORTACAO").SetAsInteger(cbExibiDocumentosImportacaoXmllgnorada->Checked() ? 1 : 0);
}

TColor TF_Nota_Entrada_Novo::CorSituacao(const std::string& situacao) const {
  const struct {
    const char* letra;
    const TCheckBox* caixa;
  } cores[] = {{"D", CkbDivergentes}, {"A", CkbAbertas},    {"F", CkbFechadas},  {"V", CkbAdvertencia},
               {"C", CkbCanceladas},  {"R", CkbDenegadas},  {"O", ChkAgAnalise}, {"L", ChkAnalisado}};
  for (const auto& cor : cores)
    if (situacao == cor.letra) return cor.caixa->Font.Color;
  return clBlack;
}

void TF_Nota_Entrada_Novo::view_NotasEntradaCustomDrawCell(TGridView* Sender, const TGridCell& Cell,
                                                           TCellStyle& Style) {
  Style.Font.Color = clBlack;
  Style.Font.Style = {};
  Style.Font.Color = CorSituacao(VarToStr(Sender->RecordValue(Cell.RecordIndex, "SITUACAO")));
  // The focused row is the selected one of a single-selection grid.
  if (Cell.Selected || Cell.Focused) {
    Style.Color = clNavy;
    Style.Font.Color = clWhite;
  }
}

bool TF_Nota_Entrada_Novo::view_NotasEntradaULTIMO_EVENTOGetProperties(int RecordIndex) const {
  return VarToStr(view_NotasEntrada->RecordValue(RecordIndex, "IMPORTADA_D")) == "Sim" ||
         VarToStr(view_NotasEntrada->RecordValue(RecordIndex, "MDE")) == "Sim/Confirmado";
}

void TF_Nota_Entrada_Novo::view_NotasEntradaDblClick(TObject* /*Sender*/) { B_Altera->Click(); }

void TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick(TObject* /*Sender*/) {
  if (!Q_Nota_Entrada.IsEmpty()) ExportaGridExcel(view_NotasEntrada);
}

void TF_Nota_Entrada_Novo::B_NovoClick(TObject* /*Sender*/) {
  if (TodasEmpresas()) {
    MessageBox("Empresa não foi selecionada.", "Informação", MB_OK | MB_ICONINFORMATION);
    PosicionaEmpresaAtual();
    if (Combo_Empresa->CanFocus()) Combo_Empresa->SetFocus();
    Abort();
  }
  for (TControl* control : std::initializer_list<TControl*>{detalhe_->DBEdit5, detalhe_->b_empresa,
                                                            detalhe_->DBDateEdit1, detalhe_->dbDataEmissao})
    control->Enabled = true;
  detalhe_->DBEdit5->Color = clWindow;
  detalhe_->NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  detalhe_->DBEdit5->Enabled = false;
  detalhe_->DBEdit5->Color = clMenu;
  detalhe_->b_empresa->Enabled = false;
  detalhe_->DBDateEdit1->Enabled = false;
  detalhe_->PageControl1->SetActivePage(detalhe_->TabSheetItens);
  vImportacaoXML = false;
  detalhe_->HabilitaFornecedorOuCliente(Q_Nota_Entrada.FieldByName("DEVOLUCAO").AsInteger());
  detalhe_->AlteraRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  detalhe_->ExcluiRegistro(Q_Nota_Entrada);
}

}  // namespace korva::purchasing
