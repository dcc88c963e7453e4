// The inbound-invoice detail: the fiscal identity of the header — the document model with its
// search and what it decides (the tabs "Transporte" and "Energia", the access-key edit), the
// series format of the model, the access key sent again after a change, the two date fields and
// the exits of the value fields that keep the invoice total.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr Word kF3 = 114;

// Only the column is put in upper case, so the bound text must already be in upper case to match.
// With the ESCAPE clause, a percent sign or underscore after a backslash is searched for
// literally.
constexpr const char* kSqlPesquisaModelo = R"(/*PRG #1498*/
SELECT CODIGO "Código", DESCRICAO "Descrição"
  FROM korva_fis.MODELO_DOCUMENTO_EFD
 WHERE UPPER(DESCRICAO) LIKE :WORDSEARCH ESCAPE '\'
 ORDER BY CODIGO)";

constexpr const char* kSqlModelo = R"(/*PRG #1754*/
SELECT DESCRICAO, ID_MODELO_DOCUMENTO_EFD
  FROM korva_fis.MODELO_DOCUMENTO_EFD
 WHERE CODIGO = :CODIGO)";

// The typed series as a number in the model's format (the text bound as a value).
constexpr const char* kSqlSerieFormatada = R"(SELECT LTRIM(TO_CHAR(TO_NUMBER(:SERIE), FORMATO_SERIE)) SERIE
  FROM korva_fis.MODELO_DOCUMENTO_EFD
 WHERE CODIGO = :CODIGO)";

bool EmEdicao(const data::DataSet& nota) { return nota.State() == data::dsEdit || nota.State() == data::dsInsert; }

// The models that show the tab "Transporte". The comparison is on exact text, so the code must be
// trimmed first, as DBEdtModeloDocumentoExit does.
bool ModeloTransporte(const std::string& modelo) { return modelo == "57" || modelo == "63" || modelo == "67"; }

// A hidden or disabled control cannot take the focus, so the request is skipped for it.
void Foca(TWinControl* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

// A value of the invoice's totals on the header panel, beside its caption.
TDBEdit* Valor(TF_Nota_Entrada_Detalhe_Novo& form, const std::string& nome, const std::string& campo,
               const std::string& legenda, data::DataSource* fonte) {
  form.Add<TLabel>("lbl" + nome, form.Panel1)->Caption = legenda;
  TDBEdit* edit = form.Add<TDBEdit>(nome, form.Panel1);
  edit->SetDataSource(fonte);
  edit->SetDataField(campo);
  return edit;
}

}  // namespace

// Creates the model and total edits and wires their events. DBEditSerie, DBDateEdit1,
// dbDataEmissao and DBEditValorIPI only receive handlers here, so they must have been created
// before.
void TF_Nota_Entrada_Detalhe_Novo::construirDocumento() {
  data::DataSource* nota = &lista_.DS_Nota_Entrada;
  DBEdtModeloDocumento = Valor(*this, "DBEdtModeloDocumento", "CODIGO_MODELO_DOCUMENTO", "Modelo Doc.", nota);
  B_ModeloDocumento = Add<TSpeedButton>("B_ModeloDocumento", Panel1);
  B_ModeloDocumento->OnClick = [this](TObject* s) { B_ModeloDocumentoClick(s); };
  DBEdtModeloDocumento->OnExit = [this](TObject* s) { DBEdtModeloDocumentoExit(s); };
  DBEdtModeloDocumento->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    // The key goes through the button's own click and respects its enabled state, so a locked
    // screen does not open the search by keyboard.
    if (key == kF3 && B_ModeloDocumento->Enabled) B_ModeloDocumento->Click();
  };
  DBEditSerie->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  Q_EspecieSerie.BeforeOpen = [this](data::DataSet&) { Q_EspecieSerieBeforeOpen(); };
  DBDateEdit1->OnEnter = [this](TObject* s) { DBDateEdit1Enter(s); };
  DBDateEdit1->OnExit = [this](TObject* s) { DBDateEdit1Exit(s); };
  dbDataEmissao->OnEnter = [this](TObject* s) { dbDataEmissaoEnter(s); };
  DBEdit6 = Valor(*this, "DBEdit6", "FRETE", "Frete", nota);
  // Freight and ICMS ST start closed, and TravaWorkflow does not enable either of them when it
  // unlocks the screen.
  DBEdit6->Enabled = false;
  DBEdit26 = Valor(*this, "DBEdit26", "SUBSTITUICAO_ICMS", "ICMS ST", nota);
  DBEdit26->Enabled = false;
  DBEdit29 = Valor(*this, "DBEdit29", "VALOR_SERVICO", "Valor Serviço", nota);
  DBEdit10 = Valor(*this, "DBEdit10", "VALOR_TOTAL", "Valor Total", nota);
  // Leaving one of these fields recalculates the total, but only in edit or insert, so tabbing
  // through an invoice that is merely being viewed does not touch it. Entering the total field
  // recalculates in any state.
  for (TDBEdit* edit : {DBEdit6, DBEdit26, DBEdit29, DBEditValorIPI})
    edit->OnExit = [this](TObject*) {
      if (EmEdicao(*MainTable)) Valor_Total(this);
    };
  DBEdit10->OnEnter = [this](TObject* s) { Valor_Total(s); };
}

// Lets the user pick a model from the search and writes its code to the invoice. A cancelled
// search changes nothing.
void TF_Nota_Entrada_Detalhe_Novo::B_ModeloDocumentoClick(TObject* /*Sender*/) {
  Foca(DBEdtModeloDocumento);
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaModelo);
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNullOrEmpty()) return;
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString(escolhido.AsString());
  // Writing the field in code does not leave the edit, so the exit handler is called directly to
  // check the model and adjust the tabs.
  DBEdtModeloDocumentoExit(DBEdtModeloDocumento);
}

// Checks the model and brings everything that depends on it into line: description and id, the
// energy and transport tabs, the carrier and the access key. An unknown model aborts, so none of
// the later steps run for it.
void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  const std::string modelo = Trim(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString());
  const auto escreve = [&nota](const char* campo, const Variant& valor) {
    // Writes only a real change, so leaving the field does not put an unchanged invoice in edit
    // mode. The null test is needed because null and an empty text both read as "".
    if (nota.FieldByName(campo).AsString() == valor.AsString() && nota.FieldByName(campo).IsNull() == valor.IsNull()) return;
    if (!EmEdicao(nota)) nota.Edit();
    nota.FieldByName(campo).SetValue(valor);
  };
  if (!modelo.empty()) {
    const auto linha = ConsultaSQL(kSqlModelo, {{"CODIGO", Variant(modelo)}});
    if (linha->IsEmpty()) {
      // Description and id are emptied before the Abort, so those of the previous model do not
      // stay beside a code that was refused. The typed code itself remains for correction.
      escreve("DESCRICAO_MODELO_DOCUMENTO", Variant(std::string()));
      escreve("ID_MODELO_DOCUMENTO_EFD", Variant());
      MessageDlg("Modelo do Documento inválido ou não cadastrado!", mtWarning, {mbOK});
      Foca(DBEdtModeloDocumento);
      Abort();
    }
    escreve("DESCRICAO_MODELO_DOCUMENTO", linha->FieldByName("DESCRICAO").Value());
    escreve("ID_MODELO_DOCUMENTO_EFD", linha->FieldByName("ID_MODELO_DOCUMENTO_EFD").Value());
    ConfiguraNotaEnergia();
    // The tabs change only when the model differs from the last accepted one. Going from 57 to 55
    // hides the transport tab and clears its three freight fields; going from 55 to another model
    // outside transport clears nothing. With NFeEstorno at 1 the tab is not hidden for any model.
    if (modelo != v_codigo_modelo_documento_old) {
      if (!ModeloTransporte(modelo) && NFeEstorno != 1) {
        tbsTransporte->TabVisible = false;
        if (ModeloTransporte(v_codigo_modelo_documento_old)) {
          for (const char* campo : {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP"})
            if (!nota.FieldByName(campo).IsNull()) {
              if (!EmEdicao(nota)) nota.Edit();
              nota.FieldByName(campo).Clear();
            }
        }
      } else if (!tbsTransporte->TabVisible) {
        tbsTransporte->TabVisible = true;
        // Applied only when the tab was hidden until now, so a change from 57 to 67 does not run
        // it again.
        AplicaTransporteCategoria();
      }
      exibePageControlInferior();
    }
    AtualizaTransportadoraPessoa();
    // Updated last, since the comparisons above need the previous model. An empty model does not
    // reach this line, so the last accepted one stays remembered.
    v_codigo_modelo_documento_old = modelo;
  } else {
    escreve("DESCRICAO_MODELO_DOCUMENTO", Variant(std::string()));
    escreve("ID_MODELO_DOCUMENTO_EFD", Variant());
  }
  // 3. A changed model sends the same key to the check again.
  ExibeChaveAcesso();
  ExibePainelConsultaSefaz();
  if (PnConsultaChaveAcesso->Visible) {
    // The remembered key and the error flag are cleared first, so the result obtained under the
    // previous model does not carry over.
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    VerificaChaveDigitada();
  }
  // Comes after the check, so for any model other than 55 the error flag ends as "N" whatever the
  // check reported.
  if (modelo != "55") ErroChaveAcessoSefaz = "N";
}

// The parameter is filled at each opening, so the query follows the model the invoice has at that
// moment.
void TF_Nota_Entrada_Detalhe_Novo::Q_EspecieSerieBeforeOpen() {
  Q_EspecieSerie.ParamByName("CODIGO").SetValue(MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO").Value());
}

// Rewrites the typed series in the model's format when the model has one. With the format 000, a
// typed 1 becomes 001; LTRIM removes the blank that TO_CHAR reserves for the sign. An empty series
// is left alone.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit(TObject* /*Sender*/) {
  if (!Q_EspecieSerie.Active() || Q_EspecieSerie.IsEmpty() || Q_EspecieSerie.FieldByName("FORMATO_SERIE").IsNull())
    return;
  data::DataSet& nota = *MainTable;
  const std::string serie = DBEditSerie->DisplayText();
  if (Trim(serie).empty()) return;
  // A series that is not a number makes the database refuse it; the series stays as typed.
  const Variant formatada =
      ValorSQL(kSqlSerieFormatada, {{"SERIE", Variant(serie)},
                                    {"CODIGO", nota.FieldByName("CODIGO_MODELO_DOCUMENTO").Value()}});
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("SERIE").SetValue(formatada.IsNullOrEmpty() ? Variant(std::string()) : formatada);
}

// Makes a date read-only while the invoice has a return bulletin, provided the parameter asks for
// it and IMPRIME_NOTA is 1. The campo argument is only the label for the message. ReadOnly is set
// in both directions, so the field opens again on the next entry once a condition no longer holds.
void TF_Nota_Entrada_Detalhe_Novo::TravaDataComBoletim(TDBEdit* edit, const char* campo) {
  const bool travada = solicitarBoletimOcorrencia == 1 && MainTable->FieldByName("IMPRIME_NOTA").AsInteger() == 1 &&
                       Q_BO.Active() && !Q_BO.IsEmpty();
  if (travada)
    MessageDlg(std::string("Não é possível alterar a \"") + campo +
                   "\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada ",
               mtWarning, {mbOK});
  edit->ReadOnly = travada;
}

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Enter(TObject* /*Sender*/) { TravaDataComBoletim(DBDateEdit1, "Data de Entrada"); }

void TF_Nota_Entrada_Detalhe_Novo::dbDataEmissaoEnter(TObject* /*Sender*/) {
  TravaDataComBoletim(dbDataEmissao, "Data de Emissão");
}

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Exit(TObject* /*Sender*/) {
  // Evaluated again each time the entry date is left, so the panel follows the date just typed.
  GRB_RegraFinanceira->Visible = verificaNovaDevolucaoFinanceira();
}

}  // namespace korva::purchasing
