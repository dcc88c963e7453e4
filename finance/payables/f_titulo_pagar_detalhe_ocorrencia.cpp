/*
 * Edits one row of the payable editor's Q_HistoricoOcorrencia, and shows an observation in a
 * second, read-only form. The bound controls reach that row through DS_HistoricoOcorrencia; the
 * complement box is not bound, so its change handler carries the text into COMPLEMENTO. A code
 * that is typed or picked in the search ends in DBEdit1Exit, which reads the kind from the
 * database, checks the permission and then sets up the complement box. Every show first puts that
 * box back to a neutral state.
 */
#include "finance/payables/f_titulo_pagar_detalhe_ocorrencia.h"

#include <cmath>

#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

namespace {

// The description is column 1 and the code column 2, which is why the search is told to return
// column 2. Forbidden kinds are filtered out here, yet DBEdit1Exit checks the permission again
// because a code can also be typed.
const char* const kSqlPesquisaOcorrencia =
    "SELECT /*PRG #4044*/ descricao \"Descrição\", id_ocorrencia_pagar \"Código\" FROM korva_fin.ocorrencia_pagar "
    "WHERE descricao LIKE :wordsearch ESCAPE '\\' "
    "AND korva_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) = 1";

const char* const kSqlOcorrencia =
    "SELECT /*PRG #4044*/ tipo_complemento, descricao, campo_modificacao, complemento TEM_COMPLEMENTO, "
    "korva_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) PERMISSAO "
    "FROM korva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :ID";

// Gate for the handlers below: in browse state they leave the row alone, except the search, which
// first puts it into edit.
bool EmEdicao(const data::DataSet& dados) {
  return dados.State() == data::dsInsert || dados.State() == data::dsEdit;
}

}  // namespace

void RecusaOcorrenciaSemPermissao(const std::string& descricao) {
  MessageDlg("Operação não permitida! Usuário: \"" + UsuarioAtual() +
                 "\", não tem permissão na oocorrencia a pagar: \"" + descricao + "\".  Por favor, verifique!",
             mtError, {mbOK});
}

KORVA_REGISTER_FORM_ON(TF_Titulo_Pagar_Detalhe_Ocorrencia, TF_Titulo_Pagar_Detalhe);

// Keeps a reference to the payable editor and binds to its data source, so that editor has to
// outlive this form.
TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner,
                                                                       TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  SetName("F_Titulo_Pagar_Detalhe_Ocorrencia");
  Caption = "Detalhes Ocorrências";
  F_Titulo_Pagar_Detalhe_Ocorrencia = this;
  data::DataSource* fonte = &detalhe_.DS_HistoricoOcorrencia;
  const auto rotulo = [this](const char* nome, const char* texto) { Add<TLabel>(nome)->Caption = texto; };
  rotulo("Label_Data", "Data");
  DBDateEdit1 = Add<TDBEdit>("DBDateEdit1");
  DBDateEdit1->SetDataSource(fonte);
  DBDateEdit1->SetDataField("DATA");
  rotulo("Label_Ocorrencia", "Ocorrência");
  DBEdit1 = Add<TDBEdit>("DBEdit1");
  DBEdit1->SetDataSource(fonte);
  DBEdit1->SetDataField("ID_OCORRENCIA_PAGAR");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { DBEdit1KeyDown(s, key, shift); };
  b_ocorrencia = Add<TSpeedButton>("b_ocorrencia");
  b_ocorrencia->Hint = "Pesquisa (F3)";
  b_ocorrencia->OnClick = [this](TObject* s) { b_ocorrenciaClick(s); };
  DBText1 = Add<TDBText>("DBText1");
  DBText1->SetDataSource(fonte);
  DBText1->SetDataField("DESCRICAO_OCORRENCIA");
  DBText1->Font.Color = clNavy;
  DBText1->Font.Style = TFontStyles{fsBold};
  rotulo("Label_Complemento", "Complemento");
  AdrockMaskEdit1 = Add<TMaskEdit>("AdrockMaskEdit1");
  AdrockMaskEdit1->OnChange = [this](TObject* s) { AdrockMaskEdit1Change(s); };
  rotulo("Label_Observacao", "Observação");
  DBMemo1 = Add<TDBMemo>("DBMemo1");
  DBMemo1->SetDataSource(fonte);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->MaxLength = 1024;
  FirstTabField = DBDateEdit1;
  OnShow = [this](TObject* s) { FormShow(s); };
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() {
  // Clears the global only while it still points here, so destroying an older instance does not
  // wipe the pointer to a newer one.
  if (F_Titulo_Pagar_Detalhe_Ocorrencia == this) F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(TObject* Sender) {
  FirstTabField = DBDateEdit1;
  TF_DetailGrid2::FormShow(Sender);
  data::DataSet& ocorrencia = detalhe_.Q_HistoricoOcorrencia;
  // floor drops the time of day: 45000.73 becomes 45000. An existing row opened in edit gets the
  // current server day too, not just a new one.
  if (EmEdicao(ocorrencia)) ocorrencia.FieldByName("DATA").SetValue(Variant::FromDate(std::floor(DataServidor())));
  DBDateEdit1->Enabled = false;
  AdrockMaskEdit1->SetEditMask("");
  AdrockMaskEdit1->SetText("");
  // The kind handled in an earlier show may have left the box disabled and grey.
  HabilitaComplemento(true, clWindow);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::HabilitaComplemento(bool habilitado, TColor cor) {
  AdrockMaskEdit1->Enabled = habilitado;
  AdrockMaskEdit1->Color = cor;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(TObject* /*Sender*/) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaOcorrencia);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolha = F_PesquisaGlobal->Open();
  // A search closed without a choice leaves the row as it was and runs no kind rule.
  if (escolha.IsNullOrEmpty()) return;
  data::DataSet& ocorrencia = detalhe_.Q_HistoricoOcorrencia;
  // The row must be in edit before the write, and also because DBEdit1Exit returns at once in
  // browse state.
  if (!EmEdicao(ocorrencia)) ocorrencia.Edit();
  ocorrencia.FieldByName("ID_OCORRENCIA_PAGAR").SetValue(escolha);
  // Called directly, since writing the column from code does not make the user leave the field;
  // without it the description and the complement rules would still belong to the previous kind.
  DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F3 && b_ocorrencia->Enabled) b_ocorrencia->Click();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(TObject* /*Sender*/) {
  data::DataSet& ocorrencia = detalhe_.Q_HistoricoOcorrencia;
  if (!EmEdicao(ocorrencia)) return;
  data::Query tipo;
  tipo.SQL.SetText(kSqlOcorrencia);
  tipo.ParamByName("ID").SetValue(ocorrencia.FieldByName("ID_OCORRENCIA_PAGAR").Value());
  tipo.Open();
  const std::string descricao = tipo.IsEmpty() ? std::string() : tipo.FieldByName("DESCRICAO").AsString();
  // An unknown or empty code finds no row: the complement setup is skipped and only the
  // description is blanked at the end.
  if (!tipo.IsEmpty()) {
    data::Field& complemento = ocorrencia.FieldByName("COMPLEMENTO");
    complemento.EditMask.clear();
    if (tipo.FieldByName("PERMISSAO").AsInteger() == 0) {
      RecusaOcorrenciaSemPermissao(descricao);
      if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
      // Abort leaves by exception, so neither the complement nor the description of the refused
      // kind is written.
      Abort();
    }
    if (tipo.FieldByName("TEM_COMPLEMENTO").AsInteger() == 1) {
      // Opens the box before looking at the type, because the kind chosen before may have closed
      // it; the cases below close it again where needed.
      HabilitaComplemento(true, clWindow);
      const std::string tipoComplemento = tipo.FieldByName("TIPO_COMPLEMENTO").AsString();
      // The 0 in the mask's second part keeps the slashes out of the text, so 05/03/2024 reaches
      // COMPLEMENTO as 05032024. Other types get no mask, which also removes one left by a date
      // kind.
      AdrockMaskEdit1->SetEditMask(tipoComplemento == "D" ? "!99/99/0000;0;" : "");
      if (tipoComplemento == "C") {
        const std::string campo = tipo.FieldByName("CAMPO_MODIFICACAO").AsString();
        data::DataSet& titulo = *detalhe_.MainTable;
        if (campo == "U") {
          AdrockMaskEdit1->SetText(titulo.FieldByName("NUMERO_TITULO").AsString());
        } else if (campo == "R") {
          AdrockMaskEdit1->SetText(titulo.FieldByName("NUMERO_TITULO_BANCO").AsString());
        } else if (campo == "G") {
          // The dot is not written to the row here; it gets to COMPLEMENTO through the box's
          // change handler.
          AdrockMaskEdit1->SetText(".");
          HabilitaComplemento(false, clBtnFace);
        }
      } else if (tipoComplemento == "V") {
        complemento.SetValue(Variant("."));
        AdrockMaskEdit1->Enabled = false;
      }
    } else {
      complemento.SetValue(Variant("."));
      HabilitaComplemento(false, clMenu);
    }
  }
  // Written for a missing kind as well, as an empty text, so the name of the previous kind does
  // not stay beside a new code.
  ocorrencia.FieldByName("DESCRICAO_OCORRENCIA").SetValue(Variant(descricao));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(TObject* /*Sender*/) {
  data::DataSet& ocorrencia = detalhe_.Q_HistoricoOcorrencia;
  if (!EmEdicao(ocorrencia)) return;
  ocorrencia.FieldByName("COMPLEMENTO").SetValue(Variant(AdrockMaskEdit1->Text()));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(TObject* Sender) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TF_DetailGrid2::B_NovoClick(Sender);
}

KORVA_REGISTER_FORM(TF_Titulo_Pagar_Ocorrencia);

// Only lays out an empty memo. ReadOnly stops typing, not code, so the text is put in through the
// public mObservacao.
TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent* owner) : TF_Single_Form5(owner) {
  SetName("F_Titulo_Pagar_Ocorrencia");
  Caption = "Observação";
  mObservacao = Add<TMemo>("mObservacao");
  mObservacao->Align = alClient;
  mObservacao->ReadOnly = true;
  mObservacao->SetText("");
}

}  // namespace korva::finance
