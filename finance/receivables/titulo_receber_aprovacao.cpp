// Approval of hand-typed receivables in the receivable detail: the send/return button with its
// situation panel, the move from edition to awaiting approval (with the receivable's report kept
// as its approval attachment) and back, and the lock of the title fields out of edition.
#include <cmath>

#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/telas_abertas.h"
#include "frame/errors/mensagem_erro.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// These captions also carry state: B_EnviarAprovacaoClick compares the button's caption with
// kEnviar to tell sending from returning. Whatever sets the caption must use these constants, or a
// click would be taken as a return.
const char* const kEnviar = "Enviar Aprovação";
const char* const kRetornar = "Retornar Edição";
const char* const kDicaEnviar = "Enviar Título para Aprovação";
const char* const kDicaRetornar = "Retornar Enviar Título Edição";

// TColor holds its bytes as blue, green, red, the reverse of the usual RGB notation: in 0x0F9E00
// the blue is 0F (15), the green 9E (158) and the red 00.
constexpr TColor kVerde = 0x0F9E00;  // RGB 0, 158, 15
constexpr TColor kAzul = 0xE4782B;   // RGB 43, 120, 228

// The new situation, written and committed on its own, apart from the detail's save.
const char* const kSqlSituacao =
    "BEGIN\n"
    "  UPDATE /*PRG #4049*/ korva_fin.titulo_receber SET situacao_aprovacao = :SITUACAO,\n"
    "         data_aprovacao = NULL, usuario_aprovacao = NULL\n"
    "   WHERE sequencial_titulo_receber = :CHAVE;\n"
    "  COMMIT;\n"
    "END;";

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsInsert || dataSet.State() == data::dsEdit;
}

void Habilita(TControl* controle, bool habilitado) { controle->Enabled = habilitado; }

}  // namespace

// An empty situation counts as "P", in edition. Others, such as "N" awaiting, "A" approved and "R"
// rejected, are out of edition and keep the title fields of a manual receivable locked.
bool SituacaoAprovacaoEmEdicao(const std::string& situacao) { return situacao.empty() || situacao == "P"; }

// Shows or hides the button and its panel and sets the caption for the row's situation. It does
// nothing while the form is not visible.
void TF_Titulo_Receber_Novo_Detalhe::ConfiguraEnvioAprovacao() {
  if (!Visible) return;
  data::Query& titulo = Titulo();
  // Opens the company's parameters only when they are closed; FormShow has normally opened them
  // already.
  if (!Q_Parametros.Active()) {
    Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(titulo.FieldByName("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
  }
  // All three conditions must hold: the company demands approval, the row is hand-typed and the
  // first origin is selected. A manual row of another origin shows neither button nor panel.
  const bool exige = Q_Parametros.FieldByName("obrig_aprov_receber_manuais").AsInteger() == 1 &&
                     titulo.FieldByName("MANUAL").AsInteger() == 1 && RG_Origem->ItemIndex() == 0;
  B_EnviarAprovacao->Visible = exige;
  pnlSituacaoAprovacao->Visible = exige;
  if (!exige) return;
  CorSituacaoAprovacao();
  const bool emEdicao = SituacaoAprovacaoEmEdicao(titulo.FieldByName("SITUACAO_APROVACAO").AsString());
  B_EnviarAprovacao->Caption = emEdicao ? kEnviar : kRetornar;
  B_EnviarAprovacao->Hint = emEdicao ? kDicaEnviar : kDicaRetornar;
}

void TF_Titulo_Receber_Novo_Detalhe::CorSituacaoAprovacao() {
  // Caption and font colour are reset first, because an earlier "R" or "N" may have changed them
  // and the other branches do not set them back.
  LabelAprovacao->Caption = "Aprovação";
  DBTextSituacaoAprovacao->Font.Color = clWhite;
  std::string situacao = Titulo().FieldByName("SITUACAO_APROVACAO").AsString();
  if (situacao.empty()) situacao = "P";
  if (situacao == "N") {
    DBTextSituacaoAprovacao->Font.Color = clBlack;
    pnlSituacaoAprovacao->Color = clYellow;
  } else if (situacao == "A") {
    pnlSituacaoAprovacao->Color = kVerde;
  } else if (situacao == "R") {
    LabelAprovacao->Caption = "Reprovação";
    pnlSituacaoAprovacao->Color = clRed;
  } else {
    // Reached by "P", by an empty situation turned into "P" above, and by any value not listed.
    pnlSituacaoAprovacao->Color = kAzul;
  }
}

// Pending edits are saved first, then the row is checked, the user confirms, the database is
// updated, and last the dataset, the button and the locks are brought into line.
void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (EmEdicao(titulo)) {
    // In a goods return the wizard saves the receivable.
    if (!ModoDevolucao() && RegistroAlterado(&titulo)) Grava();
    // Saving can leave the dataset browsing, so edition is resumed for the user.
    if (titulo.State() == data::dsBrowse) titulo.Edit();
  }
  // A settled receivable can neither be sent nor returned. Abort ends the click by raising EAbort,
  // after the message has been shown.
  if (!titulo.FieldByName("DATA_BAIXA").IsNull()) {
    MessageDlg("Operação não permitida! O Título já foi baixado.", mtError, {mbOK});
    Abort();
  }
  // Read after the save above, so the checks see the row as it now stands.
  const std::string situacao = titulo.FieldByName("SITUACAO_APROVACAO").AsString();
  // A receivable awaiting approval cannot be pulled back from here; the return path is therefore
  // left to rows such as "A" or "R".
  if (situacao == "N") {
    MessageDlg("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
               "Aprovação para Reabrir e realizar novas alterações!.",
               mtError, {mbOK});
    Abort();
  }
  const bool enviar = B_EnviarAprovacao->Caption == kEnviar;
  const std::string pergunta =
      situacao == "A" ? std::string("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
                      : "Deseja " + std::string(enviar ? "Enviar para Aprovação" : "Retornar para Edição") +
                            " o Título à Receber?";
  // Any answer but yes leaves the situation untouched, though edits saved above stay saved.
  if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return;

  // Sending writes "N" and returning writes "P"; for example, an approved row that is reopened
  // goes from "A" to "P".
  const std::string nova = enviar ? "N" : "P";
  try {
    const Variant chave = titulo.FieldByName("CHAVE").Value();
    data::Query bloco;
    bloco.Name = "Q_SituacaoAprovacao";
    bloco.SQL.SetText(kSqlSituacao);
    bloco.ParamByName("SITUACAO").SetAsString(nova);
    bloco.ParamByName("CHAVE").SetValue(chave);
    bloco.ExecSQL();
    // Runs only when sending, after the new situation is stored. The floor drops the time of day
    // from the server's date: 45000.75 becomes 45000.
    if (enviar) lista_.GeraRelatorio(1, std::floor(DataServidor()), chave.AsDouble());
    B_EnviarAprovacao->Caption = enviar ? kRetornar : kEnviar;
    B_EnviarAprovacao->Hint = enviar ? kDicaRetornar : kDicaEnviar;
    // The fields below can be assigned only while the dataset is in edition.
    if (titulo.State() == data::dsBrowse) titulo.Edit();
    // The block above changed the table directly, so the dataset's copy is set by hand.
    // CorSituacaoAprovacao reads this field and would otherwise paint the old situation.
    titulo.FieldByName("SITUACAO_APROVACAO").SetAsString(nova);
    titulo.FieldByName("DESCRICAO_SITUACAO_APROVACAO").SetAsString(enviar ? "Aguardando Aprovação" : "Pendente");
    titulo.FieldByName("USUARIO_APROVA").Clear();
    titulo.FieldByName("DATA_APROVA").Clear();
    titulo.FieldByName("SITUACAO_APROVA").SetAsString(nova);
    CorSituacaoAprovacao();
    // Sending locks the title fields and returning opens them.
    HabilitaCamposTitulo(!enviar);
  } catch (const EAbort&) {
    // A deliberate abort is passed on and not reported as a failure.
    throw;
  } catch (const std::exception& erro) {
    MessageDlg("Falha ao enviar o Título à Receber para Aprovação. Erro: " + MensagemDoErro(erro), mtError,
               {mbOK});
  }
}

// The company is closed only when the replication setting is 1; a missing setting leaves it open.
void TF_Titulo_Receber_Novo_Detalhe::BloqueiaEmpresaReplicacao() {
  const Variant replicacao = ValorConfig("utiliza_replicacao_dados");
  const bool livre = replicacao.IsNullOrEmpty() || replicacao.AsInteger() != 1;
  AlteraModoEdicao(DBEditEmpresa, livre);
  B_PesquisaEmpresa->Enabled = livre;
}

// The two directions are not mirror images: opening covers more fields than locking closes, such
// as the fine, the discount and the expenses.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaCamposTitulo(bool Habilitar) {
  data::Query& titulo = Titulo();
  if (Habilitar) {
    for (TControl* botao : std::initializer_list<TControl*>{B_PesquisaBanco, B_PesquisaEspecieCobranca,
                                                            B_PesquisaEmpresa, B_PesquisaEspecie,
                                                            B_PesquisaRepresentante, B_PesquisaEmpenho,
                                                            B_PesquisaIndice, B_PesquisaObjetoCusto})
      Habilita(botao, true);
    // In the detail of a supplier advance the customer stays closed even when everything else
    // opens.
    const bool cliente = !lista_.AdiantamentoFornecedorDetalhe;
    Habilita(B_PesquisaCliente, cliente);
    AlteraModoEdicao(DBEditCliente, cliente);
    DBEditIndice->Enabled = true;
    for (TWinControl* campo : std::initializer_list<TWinControl*>{
             DBEditEspecieCobranca, DBEditBanco, DBEditMulta, DBEditMoraDiaria, DBEditDesconto, DBEditDespesas,
             DBEditEmpresa, DBEditEspecie, DBEditNumero, DBEditRepresentante, DBEditEmpenho, DBEditObjetoCusto,
             DBEditValor, DBEditIndice, DBEditEmissao, DBEditVencimentoOriginal, DBEditVencimento})
      AlteraModoEdicao(campo, true);
    return;
  }
  // The lock of an invoiced receivable.
  for (TWinControl* campo : std::initializer_list<TWinControl*>{DBEditNumero, DBEditRepresentante, DBEditCliente,
                                                                DBEditEmpenho, DBEditObjetoCusto, DBEditEmissao,
                                                                DBEditVencimentoOriginal, DBEditVencimento})
    AlteraModoEdicao(campo, false);
  for (TControl* botao : std::initializer_list<TControl*>{B_PesquisaRepresentante, B_PesquisaCliente,
                                                          B_PesquisaEmpenho, B_PesquisaObjetoCusto, B_PesquisaIndice})
    Habilita(botao, false);
  DBEditIndice->Enabled = false;
  // The bank stays editable under the lock, since it belongs to the collection and not to the
  // invoice.
  AlteraModoEdicao(DBEditBanco, true);
  BloqueiaEmpresaReplicacao();
  // The value may change only while the hand-built outbound note drives the list.
  AlteraModoEdicao(DBEditValor, Telas().FaturamentoNotaSaida);
  if (!Q_Parametros.Active()) {
    Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(titulo.FieldByName("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
  }
  // With a default collection species the method ends here, so the species and the daily interest
  // keep the state they had. Only without one are they closed below, and then reopened, together
  // with the customer and representative, for an integrated invoiced row.
  if (Q_Parametros.FieldByName("codigo_especie_cobranca").AsFloat() != 0) return;
  AlteraModoEdicao(DBEditMoraDiaria, false);
  AlteraModoEdicao(DBEditEspecieCobranca, false);
  // An invoiced receivable integrated from the outside system keeps its collection data editable.
  if (titulo.FieldByName("ORIGEM").AsString() == "F" && !titulo.FieldByName("DATA_INTEGRACAO").IsNull() &&
      !titulo.FieldByName("NUMERO_RECNO_DATAFLEX").IsNull()) {
    for (TWinControl* campo : std::initializer_list<TWinControl*>{DBEditCliente, DBEditRepresentante,
                                                                  DBEditEspecieCobranca, DBEditMoraDiaria})
      AlteraModoEdicao(campo, true);
    for (TControl* botao : std::initializer_list<TControl*>{B_PesquisaCliente, B_PesquisaRepresentante,
                                                            B_PesquisaEspecieCobranca})
      Habilita(botao, true);
  }
}

}  // namespace korva::finance
