/*
 * Takes a written reason for a weight divergence, stores it as the release of the weighing and
 * then mails a notice. The caller fills dadosJustificativa before showing the form, because
 * FormShow only formats those values and computes none. btnGravarClick checks the length, writes
 * the record, sets ModalResult and calls EnviaNotificacao last, so the mail depends on the record
 * and not the other way round. The body of the mail is an SQL expression kept in a hidden memo.
 */
#include "invoicing/faturamento/f_pesagem_justificativa.h"

#include <cmath>

#include "frame/errors/mensagem_erro.h"
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/net/net_error.h"
#include "platform/net/smtp_client.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

// Smallest length of the justification after trimming; the warning in btnGravarClick spells the
// number out, so both change together.
constexpr int kMinimoJustificativa = 10;

// The e-mail body as the database writes it.
constexpr const char* kCorpoNotificacao =
    "'Em ' || TO_CHAR(:DATA, 'dd/mm/yyyy hh24:mi:ss') || ' o usuário ' || :USUARIO ||\n"
    "', liberou para faturamento o romaneio ' || :ROMANEIO ||\n"
    "' que apresenta uma diferença de pesagem no Balanção de ' || TO_CHAR(:DIFERENCA, '999999D999') || ' kg. ' ||\n"
    "CHR(13) || CHR(13) ||\n"
    "'Peso Balanção:     ' || TO_CHAR(:BALANCAO, '999999') || ' kg ' || CHR(13) ||\n"
    "'Peso Carregamento: ' || TO_CHAR(:CARREGAMENTO, '999999D999') || ' kg ' || CHR(13) ||\n"
    "CHR(13) ||\n"
    "'Justificativa da liberação: ' || :JUSTIFICATIVA || CHR(13) ||\n"
    "CHR(13) ||\n"
    "'Para maiores detalhes sobre as diferenças apresentadas, utilizar o  ' ||\n"
    "'\"Relatório de Divergências Balanção X Carregamento\"'";

// The memo's text as the user typed it (the memo's lines end with a line break each; the last one
// is not part of what was typed).
std::string TextoDigitado(const TMemo* memo) {
  // Only one final line break is cut: "abc" followed by two breaks keeps the first of them. Blanks
  // stay as typed.
  std::string texto = memo->Text();
  if (texto.size() >= 2 && texto.compare(texto.size() - 2, 2, "\r\n") == 0) texto.resize(texto.size() - 2);
  return texto;
}

TPanel* Painel(TF_PesagemJustificativaDivergenciaCarregamento& form, const std::string& name, TWinControl* parent) {
  TPanel* panel = form.Add<TPanel>(name, parent);
  panel->Caption = "";
  return panel;
}

}  // namespace

KORVA_REGISTER_FORM(TF_PesagemJustificativaDivergenciaCarregamento);

TF_PesagemJustificativaDivergenciaCarregamento::TF_PesagemJustificativaDivergenciaCarregamento(TComponent* owner)
    : TF_Single_Form(owner) {
  Caption = "Justificativa Diferença de Peso";
  btnGravar = AddToolbarButton(*this, ToolBar1, "btnGravar", "&Gravar", "Gravar Justificativa");
  btnGravar->OnClick = [this](TObject* sender) { btnGravarClick(sender); };

  pnlMensagemSuperior = Painel(*this, "pnlMensagemSuperior", this);
  pnlColunas = Painel(*this, "pnlColunas", this);
  pnlLinhas = Painel(*this, "pnlLinhas", this);
  pnlCol01 = Painel(*this, "pnlCol01", pnlColunas);
  pnlCol02 = Painel(*this, "pnlCol02", pnlColunas);
  pnlCol03 = Painel(*this, "pnlCol03", pnlColunas);
  pnlCol04 = Painel(*this, "pnlCol04", pnlColunas);
  pnlCol05 = Painel(*this, "pnlCol05", pnlColunas);
  pnlLin01 = Painel(*this, "pnlLin01", pnlLinhas);
  pnlLin02 = Painel(*this, "pnlLin02", pnlLinhas);
  pnlLin03 = Painel(*this, "pnlLin03", pnlLinhas);
  pnlLin04 = Painel(*this, "pnlLin04", pnlLinhas);
  pnlLin05 = Painel(*this, "pnlLin05", pnlLinhas);
  lblJustifique = Add<TLabel>("lblJustifique");
  lblJustifique->Caption = "Justifique a diferença para continuar!";
  memoJustificativa = Add<TMemo>("memoJustificativa");
  memoJustificativa->MaxLength = 1020;
  mmNotificacaoPeso = Add<TMemo>("mmNotificacaoPeso");
  mmNotificacaoPeso->Visible = false;
  // EnviaNotificacao puts this text into a SELECT, so whatever the memo holds has to remain a
  // valid Oracle expression with the same bind names.
  mmNotificacaoPeso->SetText(kCorpoNotificacao);
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  const TDadosJustificativa& d = dadosJustificativa;
  pnlMensagemSuperior->Caption = d.strMensagem;
  pnlCol01->Caption = "Pesagem Caminhão";
  pnlCol02->Caption = "Peso Carregamento";
  pnlCol03->Caption = "Diferença";
  pnlCol04->Caption = "Limite Maior";
  pnlCol05->Caption = "Limite Menor";
  // Each pnlLin panel holds the value for the pnlCol caption with the same number. The scale
  // weight and the limits are shown in whole kilograms, the load weight and the difference with
  // three decimals.
  pnlLin01->Caption = FormatFloat("###,###,##0", d.pesagem1) + " Kg";
  pnlLin02->Caption = FormatFloat("###,###,##0.000", d.pesagem2) + " Kg";
  pnlLin03->Caption = FormatFloat("###,###,##0.000", d.diferenca) + " Kg";
  pnlLin04->Caption = FormatFloat("###,###,##0", d.limiteMaior) + " Kg";
  pnlLin05->Caption = FormatFloat("###,###,##0", d.limiteMenor) + " Kg";
  FormResize(this);
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormResize(TObject* /*Sender*/) {
  for (TPanel* linha : {pnlColunas, pnlLinhas}) {
    std::vector<TPanel*> paineis = linha == pnlColunas
                                       ? std::vector<TPanel*>{pnlCol01, pnlCol02, pnlCol03, pnlCol04, pnlCol05}
                                       : std::vector<TPanel*>{pnlLin01, pnlLin02, pnlLin03, pnlLin04, pnlLin05};
    // A fifth of the row is rounded, and the last panel takes what is left so that the five fill
    // the row exactly. A width of 1003 gives 201 for four panels and 1003 - 804 = 199 for the
    // last; a width of 1002 gives 200 and 202.
    const int quinto = static_cast<int>(std::lround(linha->Width / 5.0));
    int esquerda = 0;
    for (size_t i = 0; i < paineis.size(); ++i) {
      TPanel* painel = paineis[i];
      painel->Left = esquerda;
      painel->Top = 0;
      painel->Height = linha->Height;
      painel->Width = i + 1 < paineis.size() ? quinto : linha->Width - esquerda;
      esquerda += painel->Width;
    }
  }
}

void TF_PesagemJustificativaDivergenciaCarregamento::btnGravarClick(TObject* /*Sender*/) {
  // The test counts the trimmed text, so "ok" followed by ten blanks counts as 2 and is refused.
  // What is stored below is the text as typed, blanks included.
  if (Length(Trim(memoJustificativa->Text())) < kMinimoJustificativa) {
    MessageDlg("A justificativa deverá conter pelo menos 10 (Dez) caracteres!", mtWarning, {mbOK});
    if (memoJustificativa->CanFocus()) memoJustificativa->SetFocus();
    return;
  }
  try {
    data::Query liberacao;
    liberacao.SQL.SetText(kSqlGravaLiberacaoPeso);
    liberacao.ParamByName("USUARIO").SetAsString(dadosJustificativa.usuario);
    liberacao.ParamByName("JUSTIFICATIVA").SetAsString(TextoDigitado(memoJustificativa));
    liberacao.ParamByName("ID_PESAGEM").SetAsFloat(dadosJustificativa.idPesagem);
    liberacao.ExecSQL();
  } catch (const EAbort&) {
    // An abort goes on to the caller and is not reported as a failed save. Other errors are shown,
    // and the form stays open with the text still in the memo.
    throw;
  } catch (const Exception& erro) {
    MessageDlg("Operação Cancelada! Erro ao gravar justificativa. \r" + MensagemDoErro(erro), mtError, {mbOK});
    return;
  }
  // Set before the mail is prepared, since the release is already written: an error raised while
  // building the notice leaves the result at mrOk.
  ModalResult = mrOk;
  EnviaNotificacao();
}

void TF_PesagemJustificativaDivergenciaCarregamento::EnviaNotificacao() {
  TDadosJustificativa& d = dadosJustificativa;
  data::Query empresa;
  empresa.SQL.SetText(kSqlEmailEmpresa);
  empresa.ParamByName("CODIGO_EMPRESA").SetAsFloat(d.codigoEmpresa);
  empresa.Open();
  if (empresa.IsEmpty()) return;

  data::Query superiores;
  superiores.SQL.SetText(kSqlEmailSuperiores);
  superiores.ParamByName("USUARIO").SetAsString(Trim(d.usuario));
  superiores.Open();
  std::string destinatarios;
  // Each address is followed by a semicolon; without rows the string stays empty and the method
  // ends without mailing.
  for (; !superiores.Eof(); superiores.Next()) destinatarios += superiores.FieldByName("EMAIL").AsString() + ";";
  if (destinatarios.empty()) return;

  d.strJustificativa = Trim(memoJustificativa->Text());
  data::Query corpo;
  // Only the expression itself is joined into the statement. The values, the user's text among
  // them, go in as bind parameters, so a quote in the justification does not break the SQL. Oracle
  // returns the unquoted alias in upper case, read below as CORPO.
  corpo.SQL.SetText("select " + mmNotificacaoPeso->Text() + " corpo from dual");
  corpo.ParamByName("DATA").SetAsDateTime(DataServidor());
  corpo.ParamByName("USUARIO").SetAsString(d.usuario);
  corpo.ParamByName("ROMANEIO").SetAsString(d.romaneio);
  corpo.ParamByName("DIFERENCA").SetAsFloat(d.diferenca);
  corpo.ParamByName("BALANCAO").SetAsFloat(d.pesagem1);
  corpo.ParamByName("CARREGAMENTO").SetAsFloat(d.pesagem2);
  corpo.ParamByName("JUSTIFICATIVA").SetAsString(d.strJustificativa);
  corpo.Open();

  net::SmtpSettings servidor;
  servidor.host = Trim(empresa.FieldByName("SMTP").AsString());
  servidor.port = empresa.FieldByName("PORTA").IsNull() ? 25 : empresa.FieldByName("PORTA").AsInteger();
  // Port 465 expects TLS from the start of the connection, while StartTls begins in plain text and
  // upgrades. With the flag set, 587 gives StartTls, and so does an empty port, which became 25
  // above. Without the flag the default of SmtpSettings stays.
  if (empresa.FieldByName("POSSUI_CONEXAO_SEGURA_SSL").AsInteger() == 1)
    servidor.security = servidor.port == 465 ? net::SmtpSecurity::Implicit : net::SmtpSecurity::StartTls;
  if (empresa.FieldByName("UTILIZA_AUTENTICACAO_SERVIDOR").AsInteger() == 1) {
    servidor.user = Trim(empresa.FieldByName("MAIL_FATURAMENTO_SAIDA").AsString());
    servidor.password = empresa.FieldByName("SENHA_FATURAMENTO").AsString();
  }
  net::MailMessage mensagem;
  mensagem.from = Trim(empresa.FieldByName("MAIL_FATURAMENTO_SAIDA").AsString());
  mensagem.to = net::SplitAddresses(destinatarios);
  mensagem.subject = "Liberação Romaneio " + d.romaneio + " com divergência de peso";
  mensagem.body = corpo.FieldByName("CORPO").AsString();
  // The release is recorded whatever happens to the notice; a notice that could not be sent is
  // said, without the server's password, which no mail error carries.
  try {
    net::SendMail(servidor, mensagem);
  } catch (const net::ENetError& erro) {
    MessageDlg("A liberação foi gravada, mas não foi possível enviar o e-mail de aviso.\r" + std::string(erro.what()),
               mtWarning, {mbOK});
  }
}

}  // namespace korva::invoicing
