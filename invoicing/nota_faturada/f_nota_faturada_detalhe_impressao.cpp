/*
 * Prepares a boleto run for selected notes and hands it to one of two printers: the layout
 * configured for the bank, or the laser member. FormCreate stores the statement texts, FormShow
 * reads the company's settings, selects the rows and proposes the first boleto number, and the
 * print handlers work from that stored state. FormShow expects Q_Nota to be open already, since
 * nothing is selected on a closed one. A caller that wants a company other than the current one
 * sets Empresa between creation and showing, because FormCreate resets it to 0.
 */
#include "invoicing/nota_faturada/f_nota_faturada_detalhe_impressao.h"

#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "invoicing/layouts_configurados.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_faturada/detalhe_impressao_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_Nota_Faturada_Detalhe_Impressao* F_Nota_Faturada_Detalhe_Impressao = nullptr;

namespace {

using namespace nota_faturada;

bool FrigorificoOuSoap(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

TLabel* Rotulo(TForm& form, const std::string& name, const std::string& caption) {
  TLabel* label = form.Add<TLabel>(name);
  label->Caption = caption;
  return label;
}

TCurrencyEdit* Numero(TForm& form, const std::string& name) {
  TCurrencyEdit* edit = form.Add<TCurrencyEdit>(name);
  edit->DisplayFormat = "0";
  return edit;
}

// The colour is set along with Enabled so that a locked field also looks locked, in the menu
// colour instead of the window colour.
void Habilita(TCurrencyEdit* edit, bool habilitado) {
  edit->Enabled = habilitado;
  edit->Color = habilitado ? clWindow : clMenu;
}

}  // namespace

std::string NomeBanco(double codigo) {
  if (codigo == 0) return "<Todos>";
  return VarToStr(BuscaValor("KORVA_FIN.BANCO", "Nome", "Codigo_Banco", "", Variant(codigo)));
}

// The search form is shared, so its statement and result settings are set again on each call. A
// null result leaves the edit as it was. Setting the value from code does not make the edit lose
// focus, so its OnExit is called by hand; on this form that refreshes the bank name in Label5.
void PesquisaBanco(TCurrencyEdit* edit) {
  if (edit->CanFocus()) edit->SetFocus();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaBanco);
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const Variant codigo = F_PesquisaGlobal->Open();
  if (codigo.IsNull()) return;
  edit->SetValue(codigo.AsDouble());
  if (edit->OnExit) edit->OnExit(edit);
}

KORVA_REGISTER_FORM(TF_Nota_Faturada_Detalhe_Impressao);

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(TComponent* owner) : TFilter(owner) {
  Caption = "Detalhe Nota Faturada";
  // The inherited buttons are disabled as well as hidden, since this form replaces them with its
  // own print and exit buttons.
  for (TSpeedButton* base : {B_OK, B_Cancela}) {
    base->Visible = false;
    base->Enabled = false;
  }
  b_imprime = AddToolbarButton(*this, ToolBar1, "b_imprime", "&Imprimir");
  B_ImpressaoLaser = AddToolbarButton(*this, ToolBar1, "B_ImpressaoLaser", "Impressão a &Laser");
  B_ImpressaoLaser->Visible = false;
  b_Sair = AddToolbarButton(*this, ToolBar1, "b_Sair", "&Sair");

  Q_Nota.Name = "Q_Nota";
  Q_Nota.SQL.SetText(kSqlNotaBoleto);
  // Hooked to the opening of the query, so the amount format is applied again whenever ReabreNotas
  // reopens it.
  Q_Nota.AfterOpen = [this](data::DataSet& ds) { Q_NotaAfterOpen(ds); };
  DS_Nota.SetDataSet(&Q_Nota);
  Q_NotaMarchant.Name = "Q_NotaMarchant";
  Q_NotaMarchant.SQL.SetText(kSqlNotaMarchant);
  Q_Impressao_Boleto.Name = "Q_Impressao_Boleto";
  Q_Impressao_Boleto.SQL.SetText(kSqlImpressaoBoleto);
  Q_Impressao_Boleto_Avulsa.Name = "Q_Impressao_Boleto_Avulsa";
  Q_Impressao_Boleto_Avulsa.SQL.SetText(kSqlImpressaoBoletoAvulsa);
  Q_SequenciaBoleto.Name = "Q_SequenciaBoleto";
  Q_SequenciaBoleto.SQL.SetText(kSqlSequenciaBoleto);
  Q_Indice.Name = "Q_Indice";
  Q_Indice.SQL.SetText(kSqlIndice);

  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->SetDataSource(&DS_Nota);
  DBGrid1->Options += dgMultiSelect;
  DBGrid1->ReadOnly = true;
  DBGrid1->AddColumn("CODIGO_BANCO", "Banco", 45);
  DBGrid1->AddColumn("NOTA_SAIDA", "Nota Fiscal", 65);
  DBGrid1->AddColumn("DATA_EMISSAO", "Data Emissão", 75);
  DBGrid1->AddColumn("VALOR_TOTAL", "Valor Total", 80);
  DBGrid1->AddColumn("CGC", "CNPJ", 110);
  DBGrid1->AddColumn("RAZAO_SOCIAL", "Razão Social", 220);
  DBGrid1->AddColumn("SITUACAO", "Situação Título", 80);
  CheckBox1 = Add<TCheckBox>("CheckBox1");
  CheckBox1->Caption = "Selecionar Todos";
  Label1 = Rotulo(*this, "Label1", "Banco");
  CurrencyEdit1 = Numero(*this, "CurrencyEdit1");
  b_banco = Add<TSpeedButton>("b_banco");
  b_banco->Hint = "Pesquisa Bancos";
  b_banco->ShowHint = true;
  Label5 = Rotulo(*this, "Label5", "<Todos>");
  Label2 = Rotulo(*this, "Label2", "Nro. 1º Boleto");
  boleto_1 = Numero(*this, "boleto_1");
  Label3 = Rotulo(*this, "Label3", "Confirme Nro. 1º Boleto");
  boleto_2 = Numero(*this, "boleto_2");
  Label4 = Rotulo(*this, "Label4", "Data Base");
  AdrockDateTimeEdit1 = Add<TDateEdit>("AdrockDateTimeEdit1");

  // The bank forms' page: 24 lines of 82 columns at six lines an inch, 12 characters an inch; a
  // bank's layout that needs another page sets it before it opens the job.
  RDprint.PortaComunicacao = "LPT1";
  RDprint.TamanhoQteLinhas = 24;
  RDprint.TamanhoQteColunas = 82;
  RDprint.TamanhoQteLPP = print::TamanhoLPP::Seis;
  RDprint.FonteTamanhoPadrao = print::FonteTamanho::S12cpp;
  RDprint.OpcoesPreview.Preview = false;

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  CheckBox1->OnClick = [this](TObject* sender) { CheckBox1Click(sender); };
  CurrencyEdit1->OnExit = [this](TObject* sender) { CurrencyEdit1Exit(sender); };
  CurrencyEdit1->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    CurrencyEdit1KeyDown(sender, key, shift);
  };
  b_banco->OnClick = [this](TObject* sender) { b_bancoClick(sender); };
  b_imprime->OnClick = [this](TObject* sender) { b_imprimeClick(sender); };
  B_ImpressaoLaser->OnClick = [this](TObject* sender) { B_ImpressaoLaserClick(sender); };
  b_Sair->OnClick = [this](TObject* sender) { b_SairClick(sender); };
}

void TF_Nota_Faturada_Detalhe_Impressao::FormCreate(TObject* /*Sender*/) {
  Empresa = 0;
  // The choice between the two statements is made once, at creation, by whether the F_Nota_Avulsa
  // form exists at that moment. The text is kept in a string because b_imprimeClick rebuilds
  // Q_Impressao_Boleto from it on each run.
  sql_impressao_boleto = invoicing::F_Nota_Avulsa != nullptr ? Q_Impressao_Boleto_Avulsa.SQL.Text()
                                                             : Q_Impressao_Boleto.SQL.Text();
  sql_boleto_laser = laser.sql_boleto_laser;
  sql_boleto_avulso = laser.sql_boleto_avulso;
}

void TF_Nota_Faturada_Detalhe_Impressao::FormShow(TObject* /*Sender*/) {
  // 1.
  Metodo_Faturamento = VarToStr(ValorConfig("calculo_faturamento"));
  Calculo_Mora = VarToStr(ValorConfig("calculo_mora"));
  Calculo_Multa = VarToStr(ValorConfig("calculo_multa"));
  // 2, 3.
  const double empresa = Empresa != 0 ? Empresa : EmpresaAtual().AsDouble();
  const Variant laserConfigurado =
      ValorSQL("SELECT /*PRG# 4048*/ IMPRIME_BOLETO_LASER FROM korva_fin.PARAMETROS WHERE CODIGO_EMPRESA = :empresa",
               {{"empresa", Variant(empresa)}});
  // A company without a parameter row, or with a null flag, counts as 0 and prints on the bank's
  // form.
  const double imprimeLaser = laserConfigurado.IsNullOrEmpty() ? 0 : laserConfigurado.AsDouble();
  B_ImpressaoLaser->Visible = imprimeLaser == 1;
  b_imprime->Enabled = imprimeLaser != 1;
  RamoAtividade = RamoAtividadeEmpresa(empresa);
  // 4.
  SelecionaTodas();
  // SelecionaTodas leaves the cursor on the first row, so the bank proposed here is the first
  // note's.
  if (!Q_Nota.IsEmpty()) CurrencyEdit1->SetValue(Q_Nota.FieldByName("CODIGO_BANCO").AsFloat());
  // 5.
  if (imprimeLaser != 0) {
    // Laser runs take no typed boleto number, so both fields are locked at 0.
    for (TCurrencyEdit* edit : {boleto_1, boleto_2}) {
      Habilita(edit, false);
      edit->SetValue(0);
    }
  } else {
    Q_SequenciaBoleto.Close();
    Q_SequenciaBoleto.Open();
    // With no earlier number on record the two fields keep their state and the user types the
    // number.
    if (!Q_SequenciaBoleto.IsEmpty()) {
      double proximo = 0;
      TryStrToFloat(Trim(Q_SequenciaBoleto.FieldByName("NUMERO_TITULO_BANCO").AsString()), proximo);
      for (TCurrencyEdit* edit : {boleto_1, boleto_2}) {
        Habilita(edit, true);
        // Both fields get the same proposal, so the confirmation check passes unless the user
        // changes one of them. For example, a stored "000123" proposes 124 in each.
        edit->SetValue(proximo + 1);
      }
    }
  }
  // 6.
  if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
}

void TF_Nota_Faturada_Detalhe_Impressao::Q_NotaAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("VALOR_TOTAL").DisplayFormat = "###,###,##0.00";
}

// Marks rows by moving the dataset through them, since the grid's selection works on the current
// row. Controls are disabled so the grid does not follow each step, and they must be enabled again
// on the error path too, or the grid would stay frozen. The final First matters to FormShow, which
// reads the bank from the current row.
void TF_Nota_Faturada_Detalhe_Impressao::SelecionaTodas() {
  if (!Q_Nota.Active()) return;
  Q_Nota.DisableControls();
  try {
    for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_Nota.First();
  } catch (...) {
    Q_Nota.EnableControls();
    throw;
  }
  Q_Nota.EnableControls();
}

void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(TObject* /*Sender*/) { SelecionaTodas(); }

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(TObject* /*Sender*/) {
  Label5->Caption = NomeBanco(CurrencyEdit1->Value());
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1KeyDown(TObject* /*Sender*/, Word& Key,
                                                             TShiftState /*Shift*/) {
  if (Key == VK_F3) b_banco->Click();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(TObject* /*Sender*/) { PesquisaBanco(CurrencyEdit1); }

// Checks the number, collects the selected notes, builds the statement and passes it to the bank's
// layout. Abort raises a silent exception, so each failed check leaves the method there, before
// anything is printed.
void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(TObject* /*Sender*/) {
  // 1.
  clausula_in.clear();
  // Key 0 of the table is emptied before the notes are collected, otherwise notes from an earlier
  // run would be printed again.
  LimpaClausulaIn(0);
  // 2.
  if (boleto_1->Value() == 0) {
    MessageDlg("Digite o número do primeiro boleto!", mtError, {mbOK});
    Abort();
  }
  // The number is typed twice to catch slips: 1240 against 1204 clears both fields and returns to
  // the first one.
  if (boleto_1->Value() != boleto_2->Value()) {
    MessageDlg("Número do boleto não confere! Digite novamente!", mtWarning, {mbOK});
    boleto_1->SetValue(0);
    boleto_2->SetValue(0);
    if (boleto_1->CanFocus()) boleto_1->SetFocus();
    Abort();
  }
  // 3.
  const bool frigorifico = FrigorificoOuSoap(RamoAtividade);
  // The mask pads to 11 digits, so a short number passes (123 becomes 00000000123) while a
  // 12-digit number gives length 12 and is refused.
  if (frigorifico && Length(FormatFloat("00000000000", boleto_1->Value())) != 11) {
    MessageDlg("Número de Boleto inválido!", mtError, {mbOK});
    Abort();
  }
  // 4. Every row gives its bank, so the last row's bank chooses the layout.
  Q_Nota.DisableControls();
  try {
    for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) {
      if (DBGrid1->SelectedRows().CurrentRowSelected()) {
        const Variant nota = Q_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
        if (frigorifico) {
          // This path leaves clausula_in empty, which is why the check for an empty selection
          // below counts the table's rows instead.
          InsereClausulaIn(0, nota);
        } else {
          // Builds a comma-separated list such as "501,502"; the "0" format writes the keys
          // without decimals.
          clausula_in += (clausula_in.empty() ? "" : ",") + FormatFloat("0", nota.AsDouble());
        }
      }
      banco = Q_Nota.FieldByName("CODIGO_BANCO").AsFloat();
    }
  } catch (...) {
    Q_Nota.EnableControls();
    throw;
  }
  Q_Nota.EnableControls();
  // An empty selection prints nothing (the statement would name no note).
  if (clausula_in.empty() && (!frigorifico || ValorSQL("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0")
                                                      .AsDouble() == 0)) {
    MessageBox("Selecione alguma Nota para poder imprimir o boleto!!!", ".:: Advertência ::.", MB_ICONWARNING);
    Abort();
  }
  // 5.
  Q_Impressao_Boleto.Close();
  // Starts again from the saved text, because the lines added below would otherwise pile up from
  // one run to the next. The added condition begins with "and", so the saved text must end inside
  // a WHERE clause.
  Q_Impressao_Boleto.SQL.SetText(sql_impressao_boleto);
  Q_Impressao_Boleto.SQL.Add(frigorifico
                                 ? "and N.sequencial_nota_saida in ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) "
                                 : "and N.sequencial_nota_saida in (" + clausula_in + ")");
  Q_Impressao_Boleto.SQL.Add(" order by T.numero_titulo ");
  Q_Impressao_Boleto.ParamByName("numero_primeiro_boleto").SetAsFloat(boleto_1->Value());
  Q_Impressao_Boleto.ParamByName("banco").SetAsFloat(CurrencyEdit1->Value());
  // DateOf drops the time of day, so the statement receives a plain date.
  Q_Impressao_Boleto.ParamByName("data_base").SetAsDateTime(DateOf(AdrockDateTimeEdit1->Date()));
  // 6.
  try {
    const std::string procedimento = VarToStr(
        BuscaValor("korva_fin.banco", "PROCEDURE_IMPRIME_BOLETO", "codigo_banco", "", Variant(banco)));
    // The layout is found by the procedure name stored for the bank. The query is passed on
    // closed, with its text and parameters set, so opening it is left to the layout.
    TProcImpressaoRDprint layout = LayoutBoleto(procedimento);
    layout(&Q_Impressao_Boleto, &RDprint);
  } catch (const ErroCarregandoDll&) {
    MessageBox("Não foi possível executar a impressão de boletos do banco", "Erro na impressão", MB_ICONWARNING);
    // Only a failed library load is handled here, and it returns without reopening the notes;
    // other errors pass on to the caller.
    return;
  }
  // 7.
  ReabreNotas();
}

void TF_Nota_Faturada_Detalhe_Impressao::ReabreNotas() {
  Q_Nota.Close();
  Q_Nota.Open();
}

// Copies the form's current input and settings into the laser member on each click, because the
// user may have changed them since the last run.
void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(TObject* /*Sender*/) {
  laser.CurrencyEdit1 = CurrencyEdit1->Value();
  laser.AdrockDateTimeEdit1 = AdrockDateTimeEdit1->Date();
  // Cleared first so that notes from an earlier click are not printed again; with no open notes
  // the list simply stays empty.
  laser.NotasSelecionadas.clear();
  if (Q_Nota.Active() && !Q_Nota.IsEmpty()) {
    // Reading the marked rows moves the cursor, so the user's position is saved here and restored
    // after the loop.
    const data::Bookmark atual = Q_Nota.GetBookmark();
    for (data::Bookmark marcada : DBGrid1->SelectedRows().ItemList()) {
      Q_Nota.GotoBookmark(marcada);
      laser.NotasSelecionadas.push_back(Q_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    }
    Q_Nota.GotoBookmark(atual);
  }
  laser.RamoAtividade = RamoAtividade;
  laser.Metodo_Faturamento = Metodo_Faturamento;
  laser.Calculo_Mora = Calculo_Mora;
  laser.Calculo_Multa = Calculo_Multa;
  laser.sql_boleto_laser = sql_boleto_laser;
  laser.sql_boleto_avulso = sql_boleto_avulso;
  // The callback holds this form's pointer, which is sound because laser is a member and does not
  // outlive the form.
  laser.reabreNotas = [this] { ReabreNotas(); };
  laser.B_ImpressaoLaserClick();
  // The note list of the laser run is copied back so the form's clausula_in matches the run just
  // made.
  clausula_in = laser.clausula_in;
}

void TF_Nota_Faturada_Detalhe_Impressao::b_SairClick(TObject* /*Sender*/) { Close(); }

}  // namespace korva
