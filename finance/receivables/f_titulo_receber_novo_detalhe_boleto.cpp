/*
 * Runs the dialog that produces the boleto of one receivable, to be viewed, printed or announced
 * by e-mail. setSequencialTitulo has to name the receivable before the form is shown, because
 * FormShow and the queries' BeforeOpen handlers read it. View and print both end in Produz, which
 * checks the inputs, copies the answers to the list and then registers the boleto through the
 * service, reproduces the one already generated or generates a new one; NovoBoletoGerado separates
 * the last two. Sending has its own path in B_EnviaClick. ImpressaoBoletoPelaTelaTituloReceber
 * turns on the batch behaviour, in which errors become the list's inconsistencies and the form
 * closes itself.
 */
#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto.h"

#include <cmath>

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/boleto_api/cliente_plugboleto.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/titulo_receber_boleto_registro_sql.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// IN-list key of the receivables boleto generation builds boletos for.
constexpr int kClausulaBoleto = 10;

// The switch belongs to the receivable's company, not to the user's, so FormShow decides on the
// e-mail button again at each showing.
const char* const kSqlParametrosFinanceiro =
    "SELECT /*PRG #4049*/ P.ENVIAR_EMAIL_BOLETO FROM korva_fin.parametros P, korva_fin.titulo_receber T "
    "WHERE P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER";

// Returns no row when the receivable has no current account; TipoParametrizacao turns that into an
// empty type.
const char* const kSqlTipoRemessa =
    "SELECT /*PRG #4049*/ CC.TIPO_REMESSA FROM korva_fin.conta_corrente CC, korva_fin.titulo_receber T "
    "WHERE CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE AND T.SEQUENCIAL_TITULO_RECEBER = :CHAVE";

// The memo's text as typed, without the line break the memo ends its last line with.
std::string Justificativa(const TMemo& memo) {
  // One final line break is removed, so that it does not count towards the ten-character minimum:
  // "Reemitido" plus the break has 11 characters, but is measured as 9 and refused. Breaks inside
  // the text stay.
  std::string texto = memo.Text();
  if (texto.size() >= 2 && texto.compare(texto.size() - 2, 2, "\r\n") == 0) texto.resize(texto.size() - 2);
  return texto;
}

// The server's date without time.
TDateTime Hoje() { return std::floor(DataServidor()); }

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Titulo_Receber_Novo_Detalhe_Boleto, TF_Titulo_Receber_Novo);

// The handlers capture this form, and the parameters are filled in BeforeOpen rather than here, so
// each opening takes the receivable, base date and value option of that moment.
TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent* owner,
                                                                             TF_Titulo_Receber_Novo& lista)
    : TF_Print_Form5(owner), lista_(lista) {
  SetName("F_Titulo_Receber_Novo_Detalhe_Boleto");
  Caption = "Impressão Boleto";
  Add<TLabel>("LabelDataBase")->Caption = "Data Base";
  edtDataBase = Add<TDateEdit>("edtDataBase");
  Add<TLabel>("LabelJustificativa")->Caption = "Justificativa";
  mmJustificativa = Add<TMemo>("mmJustificativa");
  rdgValorDocumento = Add<TRadioGroup>("rdgValorDocumento");
  rdgValorDocumento->Caption = "Valor Documento";
  // The order of the items matters: the index itself goes to OPCAO_VALOR, to GerarBoleto and to
  // the list, and index 2 ("Valor Atualizado") is what turns on the base-date rules.
  for (const char* item : {"Valor Original", "Valor Em Aberto", "Valor Atualizado"})
    rdgValorDocumento->Items.Add(item);
  rdgValorDocumento->SetItemIndex(0);
  rdgValorDocumento->OnClick = [this](TObject* s) { rdgValorDocumentoClick(s); };
  qryParametrosFinanceiro.Name = "qryParametrosFinanceiro";
  qryParametrosFinanceiro.SQL.SetText(kSqlParametrosFinanceiro);
  Q_ParametrosPlugBoleto.Name = "Q_ParametrosPlugBoleto";
  Q_ParametrosPlugBoleto.SQL.SetText(SqlParametrosPlugBoleto());
  Q_ParametrosPlugBoleto.AddField("DATA_VENCIMENTO", data::ftDateTime);
  Q_ParametrosPlugBoleto.BeforeOpen = [this](data::DataSet&) {
    Q_ParametrosPlugBoleto.ParamByName("OPCAO_VALOR").SetAsInteger(rdgValorDocumento->ItemIndex());
    Q_ParametrosPlugBoleto.ParamByName("DATA_BASE").SetAsDateTime(edtDataBase->Date());
    Q_ParametrosPlugBoleto.ParamByName("TITULO_RECEBER").SetAsFloat(SequencialTitulo);
  };
  Q_Obs_Banco.Name = "Q_Obs_Banco";
  Q_Obs_Banco.SQL.SetText(kSqlObsBanco);
  // Takes the bank and the default account from the current row of Q_ParametrosPlugBoleto, so that
  // query must be opened first, as RegistraBoleto does.
  Q_Obs_Banco.BeforeOpen = [this](data::DataSet&) {
    Q_Obs_Banco.ParamByName("BANCO").SetValue(Q_ParametrosPlugBoleto.FieldByName("CODIGO_BANCO").Value());
    Q_Obs_Banco.ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetValue(Q_ParametrosPlugBoleto.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value());
  };
  Q_SolicitaPlugBoleto.Name = "Q_SolicitaPlugBoleto";
  Q_SolicitaPlugBoleto.SQL.SetText(kSqlSolicitaPlugBoleto);
  Q_SolicitaPlugBoleto.BeforeOpen = [this](data::DataSet&) {
    Q_SolicitaPlugBoleto.ParamByName("TITULO_RECEBER").SetAsFloat(SequencialTitulo);
  };
  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  B_Envia->Visible = true;
  B_Envia->OnClick = [this](TObject* s) { B_EnviaClick(s); };
}

// The list's detail must already exist here, as its batch flag is cleared through
// lista_.Detalhe(). NovoBoletoGerado starts false, so the first production generates a boleto
// instead of reproducing one.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormCreate(TObject* Sender) {
  TF_Print_Form5::FormCreate(Sender);
  Caption = "Impressão Boleto";
  NovoBoletoGerado = false;
  ImpressaoBoletoPelaTelaTituloReceber = false;
  lista_.Detalhe()->vMostrouTelaImpressaoBoleto = false;
  F_eDocImpressaoBoleto = CreateOwned<edoc::TF_eDocImpressaoBoleto>(*this);
  // Keeps the SQL as the constructor set it; ReabreParametrosPlugBoleto restores this text before
  // it opens the query, so it depends on this line having run.
  FSQLPlugBoleto = Q_ParametrosPlugBoleto.SQL.Text();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::ReabreParametrosPlugBoleto() {
  Q_ParametrosPlugBoleto.Close();
  Q_ParametrosPlugBoleto.SQL.SetText(FSQLPlugBoleto);
  Q_ParametrosPlugBoleto.Open();
}

// Joins a transaction that is already open instead of starting another. The commit or rollback
// here then ends that one too, so a caller must not count on undoing earlier work afterwards.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraNossoNumero(double sequencial) {
  data::Database& banco = Q_ParametrosPlugBoleto.GetDatabase();
  if (!banco.InTransaction()) banco.StartTransaction();
  try {
    data::Query bloco;
    bloco.Name = "Q_GeraNossoNumero";
    bloco.SQL.SetText(
        "BEGIN korva_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); END;");
    bloco.ParamByName("p_sequencial_titulo_receber").SetAsInteger(static_cast<int>(sequencial));
    bloco.ExecSQL();
    if (banco.InTransaction()) banco.Commit();
  } catch (const std::exception&) {
    // A receivable the database gives no number (its account's range used up) gets no boleto:
    // the refusal reaches the clerk (or the batch's inconsistencies) instead of a registration
    // without a number and an empty print.
    if (banco.InTransaction()) banco.Rollback();
    // Rethrown after the rollback so that RegistraBoleto stops before registering; Produz then
    // shows the message or records it as an inconsistency.
    throw;
  }
}

// The order matters: the bank notes need the parameters' row, the bank number must exist before
// the registration, and the requests are read again before printing.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::RegistraBoleto(bool visualiza) {
  Q_ParametrosPlugBoleto.Close();
  Q_ParametrosPlugBoleto.Open();
  Q_Obs_Banco.Close();
  Q_Obs_Banco.Open();
  Q_SolicitaPlugBoleto.Close();
  Q_SolicitaPlugBoleto.Open();
  ReabreParametrosPlugBoleto();
  const data::Field& nossoNumero = Q_ParametrosPlugBoleto.FieldByName("NUMERO_TITULO_BANCO");
  // A number holding just "." counts as missing, with or without blanks around it. The first row
  // decides, and then a number is generated for each row of the query.
  if (nossoNumero.IsNull() || Trim(nossoNumero.AsString()) == ".") {
    for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next())
      GeraNossoNumero(Q_ParametrosPlugBoleto.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
    // The rows in memory were read before the numbers existed; without this reopening the
    // registration would still get the empty ones.
    ReabreParametrosPlugBoleto();
  }
  IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
  // Reopened because its first opening came before the registration and could not hold what
  // IncluirBoletosPlugBoleto has just produced.
  Q_SolicitaPlugBoleto.Close();
  Q_SolicitaPlugBoleto.Open();
  ImprimirBoletosRegistrados(Q_SolicitaPlugBoleto, "FINANCEIRO", "TITULOS_RECEBER", Justificativa(*mmJustificativa));
  ImprimirLoteBoletosPlugBoleto(&Q_SolicitaPlugBoleto, visualiza ? "Open" : "Print", "", nullptr);
  // Refreshes the detail's boleto grid, so that it is read again after the production.
  lista_.Detalhe()->ReabreBoleto();
}

// Keeps the receivable in two places that must agree: the field, used as a query parameter, and
// IN-list key 10. The list is cleared first so that the previous receivable does not stay in it
// beside the new one.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo) {
  SequencialTitulo = vSequencialTitulo;
  LimpaClausulaIn(kClausulaBoleto);
  InsereClausulaIn(kClausulaBoleto, Variant(vSequencialTitulo));
}

// Mind the direction of the argument: true empties and greys the date and disables the value
// choice, while false brings today's date and enables the choice. Both go back to "Valor
// Original".
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar) {
  if (habilitar) {
    edtDataBase->SetText("");
    edtDataBase->Color = clBtnFace;
    edtDataBase->TabStop = false;
  } else {
    edtDataBase->SetDate(Hoje());
    edtDataBase->ReadOnly = false;
    edtDataBase->Color = clWindow;
    edtDataBase->TabStop = true;
  }
  rdgValorDocumento->SetItemIndex(0);
  rdgValorDocumento->Enabled = !habilitar;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar) {
  if (habilitar) {
    edtDataBase->SetDate(Hoje());
  } else {
    edtDataBase->SetText("");
  }
  // ReadOnly does more than block typing: Produz demands a base date and a justification only
  // while this edit is writable.
  edtDataBase->ReadOnly = !habilitar;
  edtDataBase->Color = habilitar ? clWindow : clBtnFace;
  edtDataBase->TabStop = habilitar;
  rdgValorDocumento->SetItemIndex(0);
  rdgValorDocumento->Enabled = habilitar;
  mmJustificativa->Enabled = habilitar;
  mmJustificativa->Color = habilitar ? clWindow : clBtnFace;
}

// Each showing starts from today's date, an empty justification and "Valor Original". The
// receivable must be set by then, as the company's e-mail switch is looked up through it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  // The callers' colours and locks stay; the date they cleared is today again.
  edtDataBase->SetDate(Hoje());
  mmJustificativa->Lines.Clear();
  rdgValorDocumento->SetItemIndex(0);
  qryParametrosFinanceiro.Close();
  qryParametrosFinanceiro.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
  qryParametrosFinanceiro.Open();
  // Without a parameter row, or with a value other than 1, the e-mail button is both disabled and
  // hidden.
  const bool email = !qryParametrosFinanceiro.IsEmpty() &&
                     qryParametrosFinanceiro.FieldByName("ENVIAR_EMAIL_BOLETO").AsInteger() == 1;
  B_Envia->Enabled = email;
  B_Envia->Visible = email;
  // The buttons side by side from the left, without a gap for a hidden one.
  int esquerda = 0;
  for (TControl* botao : std::initializer_list<TControl*>{B_Visualiza, B_Imprime, B_Envia, ToolButton1, B_Sair}) {
    if (!botao->Visible) continue;
    botao->Left = esquerda;
    esquerda += botao->Width;
  }
}

// Proposes the earliest date that ValidaDataBase accepts for the updated value. With today the
// 15th, a title due on the 10th gets the 15th and one due on the 20th gets the 20th; without an
// original due date the edit is left as it is.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(TObject* /*Sender*/) {
  if (rdgValorDocumento->ItemIndex() != 2) return;
  const data::Field& original = lista_.Q_Titulo_Receber.FieldByName("DATA_VENCIMENTO_ORIGINAL");
  if (!original.IsNull() && std::floor(original.AsDateTime()) < Hoje()) {
    edtDataBase->SetDate(DataServidor());
  } else if (!original.IsNull()) {
    edtDataBase->SetDate(original.AsDateTime());
  }
}

// The base date may not precede the later of the original due date and today. With today the 15th,
// a title due on the 20th refuses the 18th, and one due on the 10th refuses the 14th. Times are
// cut off, so a title due today is not overdue.
bool TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase() {
  const data::Field& original = lista_.Q_Titulo_Receber.FieldByName("DATA_VENCIMENTO_ORIGINAL");
  // A missing due date becomes 0, which lies before today, so the second rule applies and today is
  // the minimum.
  const TDateTime vencimento = original.IsNull() ? 0 : std::floor(original.AsDateTime());
  const TDateTime hoje = Hoje();
  const TDateTime base = edtDataBase->Date();
  if (vencimento >= hoje && base < vencimento) {
    MessageDlg("A Data Base não pode ser menor que a data de vencimento!", mtInformation, {mbOK});
    return false;
  }
  if (vencimento < hoje && base < hoje) {
    MessageDlg("A Data Base não pode ser menor que a data corrente!", mtInformation, {mbOK});
    return false;
  }
  return true;
}

// An empty result, from a missing account or an empty type, matches neither "PM" nor "PA" and
// leads Produz to ordinary generation.
std::string TF_Titulo_Receber_Novo_Detalhe_Boleto::TipoParametrizacao() {
  const Variant tipo = ValorSQL(kSqlTipoRemessa, {{"CHAVE", Variant(SequencialTitulo)}});
  return tipo.IsNullOrEmpty() ? std::string() : Trim(tipo.AsString());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(TObject* /*Sender*/) { Produz(true); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(TObject* /*Sender*/) { Produz(false); }

// Hands the homologation result to the detail before closing, where it outlasts this form's
// showing. Printing leaves through the exit button's own click, viewing closes directly.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::EncerraLote(bool visualiza) {
  lista_.Detalhe()->vErroHomologacao = F_eDocImpressaoBoleto->VDivergenciaHomologacao;
  if (visualiza) {
    Close();
  } else {
    B_Sair->Click();
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Produz(bool visualiza) {
  F_eDocImpressaoBoleto->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
  // Every receivable of a batch gets a boleto of its own.
  if (ImpressaoBoletoPelaTelaTituloReceber) NovoBoletoGerado = false;
  if (!edtDataBase->ReadOnly) {
    std::string aviso;
    if (edtDataBase->Date() <= 0) {
      aviso = "ATENÇÃO: É necessário informar a Data Base. Por favor verifique.";
    } else if (Length(Justificativa(*mmJustificativa)) < 10) {
      aviso = "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.";
    }
    if (!aviso.empty()) {
      MessageDlg(aviso, mtWarning, {mbOK});
      // In a batch a refused input just returns, without EncerraLote, so the form is not closed
      // and the clerk can correct it. Outside a batch, Abort ends the operation with the silent
      // EAbort.
      if (ImpressaoBoletoPelaTelaTituloReceber) return;
      Abort();
    }
  }
  // The answers are left in the list because its batch reuses them for the receivables after the
  // first.
  lista_.ImprimeVisualiza = visualiza ? "V" : "I";
  lista_.ImpressaoBoletoDataBase = edtDataBase->Date();
  lista_.ImpressaoBoletoJustificativa = Justificativa(*mmJustificativa);
  lista_.ImpressaoBoletoValorDocumento = rdgValorDocumento->ItemIndex();
  F_eDocImpressaoBoleto->Imprimir = visualiza ? 0 : 1;
  if (rdgValorDocumento->ItemIndex() == 2 && !ValidaDataBase()) {
    if (ImpressaoBoletoPelaTelaTituloReceber) return;
    Abort();
  }
  try {
    const std::string tipo = TipoParametrizacao();
    if (tipo == "PM" || tipo == "PA") {
      // Accounts of the boleto registration service register the boleto before it is printed.
      RegistraBoleto(visualiza);
    } else if (NovoBoletoGerado) {
      // Another click in the same single-receivable use shows or prints the boleto already made,
      // so viewing and then printing does not generate two.
      F_eDocImpressaoBoleto->ImprimeBoletoGerado(SequencialTitulo, visualiza);
    } else {
      try {
        NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto("M", visualiza ? "V" : "I",
                                                              rdgValorDocumento->ItemIndex(), edtDataBase->Date(),
                                                              Justificativa(*mmJustificativa), true, true, false);
      } catch (const EAbort&) {
        // In batch mode boleto generation reports by exceptions: a run that ends silently is one
        // the boleto component CobreBemX printed and ended, and the batch goes on.
        if (!ImpressaoBoletoPelaTelaTituloReceber) throw;
      }
    }
    // The value of the boleto does not change within one showing.
    rdgValorDocumento->Enabled = false;
    // Also reached after a silent end of the generation in a batch, so that the form closes and
    // the next receivable gets its turn.
    if (ImpressaoBoletoPelaTelaTituloReceber) EncerraLote(visualiza);
  } catch (const EAbort&) {
    // Must come before the general handler, which would otherwise show an intentional, silent
    // abort as an error or record it as an inconsistency.
    throw;
  } catch (const std::exception& erro) {
    if (!ImpressaoBoletoPelaTelaTituloReceber) {
      MessageDlg(erro.what(), mtError, {mbOK});
      Abort();
    }
    // The failure is tied to its receivable, and the form is closed without rethrowing, so one bad
    // title does not stop the others.
    lista_.InsereInconsistencia(erro.what(), SequencialTitulo);
    EncerraLote(true);
  }
}

// Reuses a boleto generated earlier by this form and otherwise generates one first, with "N" where
// Produz passes "V" or "I". The date and justification are demanded here even when the date edit
// is read-only.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(TObject* /*Sender*/) {
  if (!B_Envia->Enabled) return;
  const char* const sucesso = "Notificação de Envio de E-mail gerado com sucesso!";
  if (NovoBoletoGerado) {
    if (F_eDocImpressaoBoleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true)) {
      MessageDlg(sucesso, mtInformation, {mbOK});
    } else {
      MessageDlg("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro "
                 "está preenchido!",
                 mtError, {mbOK});
    }
    return;
  }
  if (edtDataBase->Date() <= 0) {
    MessageDlg("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.", mtWarning, {mbOK});
    Abort();
  }
  if (Length(Justificativa(*mmJustificativa)) < 10) {
    MessageDlg("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.", mtWarning,
               {mbOK});
    Abort();
  }
  NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto("M", "N", rdgValorDocumento->ItemIndex(), edtDataBase->Date(),
                                                        Justificativa(*mmJustificativa), true, true, false);
  // Without a boleto there is nothing to notify about, so no message is given from here.
  if (!NovoBoletoGerado) return;
  if (F_eDocImpressaoBoleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true)) {
    MessageDlg(sucesso, mtInformation, {mbOK});
  } else {
    MessageDlg("Falha ao gerar Notificação de Envio de E-mail.", mtError, {mbOK});
  }
}

}  // namespace korva::finance
