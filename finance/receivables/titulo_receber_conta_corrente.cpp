// The receivable detail's current account: the typed account number resolved into the account
// of the receivable's bank, the account search, and which account fields show and take values.
// The account check of the post (ValidaContaCorrente) is with the detail's record rules.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// Accounts of the local company or of a company that has it as branch.
const char* const kFiltroEmpresaLocal =
    " AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F "
    "WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// The bank is stored on the agency, hence the join. One number can exist at several agencies of a
// bank, so more than one row may come back. The text ends inside the WHERE clause so that
// kFiltroEmpresaLocal, which starts with AND, can be appended.
const char* const kSqlContasDoNumero =
    "SELECT /*PRG #4049*/ CC.SEQUENCIAL_CONTA_CORRENTE, CC.NOME FROM korva_fin.conta_corrente CC, korva_fin.agencia AG "
    "WHERE AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA AND CC.NUMERO_CONTA = :NUMERO AND AG.CODIGO_BANCO = :BANCO";

// Column positions matter: callers ask for column 5, the "ID". Moving or inserting a column before
// it would make them store something else as the account key.
const char* const kSqlPesquisaContaCorrente =
    "SELECT /*PRG #4049*/ CC.NUMERO_CONTA \"Conta\", CC.NOME \"Nome\", B.NOME \"Banco\", AG.NOME \"Agência\", "
    "CC.SEQUENCIAL_CONTA_CORRENTE \"ID\" FROM korva_fin.conta_corrente CC, korva_fin.agencia AG, korva_fin.banco B "
    "WHERE AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = AG.CODIGO_BANCO "
    "AND AG.CODIGO_BANCO = :BANCO AND UPPER(CC.NOME) LIKE :wordsearch ESCAPE '\\'";

}  // namespace

// Relies on PanelDocumento and DBEditNumeroConta, which are used but not created here, so it must
// run after they exist.
void TF_Titulo_Receber_Novo_Detalhe::construirContaCorrente() {
  LabelNumeroConta = Add<TLabel>("LabelNumeroConta", PanelDocumento);
  LabelNumeroConta->Caption = "Conta Corrente";
  B_PesquisaContaCorrente = Add<TSpeedButton>("B_PesquisaContaCorrente", PanelDocumento);
  DBTextNomeContaCorrente = Texto(PanelDocumento, "DBTextNomeContaCorrente", "NOME_CONTA_CORRENTE");
  DBEditNotaSaida = Campo("DBEditNotaSaida", "NOTA_SAIDA");
  DBEditEspecieNota = Campo("DBEditEspecieNota", "ESPECIE_NOTA");
  DBEditSerieNota = Campo("DBEditSerieNota", "SERIE_NOTA");
  DBEditNumeroConta->OnChange = [this](TObject* s) { DBEditNumeroContaChange(s); };
  // Leaving the account number, or the outbound-note fields that follow it, resolves the number.
  for (TDBEdit* edit : {DBEditNumeroConta, DBEditNotaSaida, DBEditEspecieNota, DBEditSerieNota})
    edit->OnExit = [this](TObject* s) { DBEditNumeroContaExit(s); };
  for (TDBEdit* edit : {DBEditNotaSaida, DBEditEspecieNota, DBEditSerieNota}) AlteraModoEdicao(edit, false);
  B_PesquisaContaCorrente->OnClick = [this](TObject* s) { B_PesquisaContaCorrenteClick(s); };
  LigaF3(DBEditNumeroConta, B_PesquisaContaCorrente);
}

// Key, number and name describe one account and are emptied together, so that no name or key
// remains beside a blank number.
void TF_Titulo_Receber_Novo_Detalhe::LimpaContaCorrente() {
  data::Query& titulo = Titulo();
  for (const char* campo : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
    titulo.FieldByName(campo).Clear();
}

// The text also changes when another record is shown; testing for edit mode keeps plain browsing
// from triggering a lookup on exit.
void TF_Titulo_Receber_Novo_Detalhe::DBEditNumeroContaChange(TObject* /*Sender*/) {
  if (EmEdicao(Titulo())) PesquisarConta = true;
}

// Does nothing unless the number changed since the last lookup. For a typed 1234, one match at the
// receivable's bank stores its key and name; two matches show a message and open the search.
void TF_Titulo_Receber_Novo_Detalhe::DBEditNumeroContaExit(TObject* /*Sender*/) {
  if (!PesquisarConta) return;
  // Lowered before the lookup, so an exit event fired while the message or the search is open
  // finds nothing to do.
  PesquisarConta = false;
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  const std::string numero = Trim(titulo.FieldByName("NUMERO_CONTA").AsString());
  if (numero.empty()) {
    titulo.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Clear();
    titulo.FieldByName("NOME_CONTA_CORRENTE").Clear();
    return;
  }
  try {
    data::Query contas;
    contas.Name = "Q_ContasDoNumero";
    contas.SQL.SetText(std::string(kSqlContasDoNumero) + (nUtilizaEmpresaLocal == 1 ? kFiltroEmpresaLocal : ""));
    contas.ParamByName("NUMERO").SetAsString(numero);
    contas.ParamByName("BANCO").SetValue(titulo.FieldByName("CODIGO_BANCO").Value());
    // The :EMPRESA parameter is in the statement just when the filter was appended, so both places
    // must test the same condition.
    if (nUtilizaEmpresaLocal == 1)
      contas.ParamByName("EMPRESA").SetValue(titulo.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
    contas.Open();
    if (contas.RecordCount() < 2) {
      // The one account of that number at the bank (none: the post's check refuses the number).
      titulo.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(contas.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
      titulo.FieldByName("NOME_CONTA_CORRENTE").SetValue(contas.FieldByName("NOME").Value());
      return;
    }
    MessageDlg("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na "
               "pesquisa a seguir!",
               mtWarning, {mbOK});
    const Variant escolhida = pesquisaContaCorrente(5);
    titulo.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(escolhida);
    // Closing the search without a choice blanks the number and name as well, since the typed
    // number alone does not tell which account is meant.
    if (escolhida.IsNullOrEmpty()) {
      titulo.FieldByName("NUMERO_CONTA").Clear();
      titulo.FieldByName("NOME_CONTA_CORRENTE").Clear();
    }
  } catch (const EAbort&) {
    // Handlers are tried in order, so this one must stay ahead of the general one: a cancelled
    // operation passes through without clearing the account fields.
    throw;
  } catch (const Exception&) {
    // A number that cannot be resolved leaves no account behind, and the user learns why.
    LimpaContaCorrente();
    throw;
  }
}

// Returns the chosen row's value from the requested column; callers treat a null or empty result
// as no choice. The company filter belongs to the WHERE clause, so it is added before the ORDER
// BY.
Variant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno) {
  data::Query& titulo = Titulo();
  std::string sql = kSqlPesquisaContaCorrente;
  std::vector<std::pair<std::string, Variant>> valores = {{"BANCO", titulo.FieldByName("CODIGO_BANCO").Value()}};
  if (nUtilizaEmpresaLocal == 1) {
    sql += kFiltroEmpresaLocal;
    valores.emplace_back("EMPRESA", titulo.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
  }
  return PesquisaGlobal(sql + " ORDER BY CC.NOME", colunaRetorno, true, valores);
}

void TF_Titulo_Receber_Novo_Detalhe::B_PesquisaContaCorrenteClick(TObject* /*Sender*/) {
  const Variant conta = pesquisaContaCorrente(5);
  // Leaving the search without a choice keeps the present account and does not put the receivable
  // into edit.
  if (conta.IsNullOrEmpty()) return;
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) titulo.Edit();
  titulo.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta);
  // The search hands back just the key, so number and name are read from the stored account and
  // agree with it.
  titulo.FieldByName("NUMERO_CONTA")
      .SetValue(BuscaValor("korva_fin.conta_corrente", "numero_conta", "sequencial_conta_corrente", "", conta));
  titulo.FieldByName("NOME_CONTA_CORRENTE")
      .SetValue(BuscaValor("korva_fin.conta_corrente", "nome", "sequencial_conta_corrente", "", conta));
  // Must stay last: filling NUMERO_CONTA changes the edit's text and raises the flag again. Left
  // raised, the next exit would look the number up once more and, where several accounts share it,
  // ask the user to choose again.
  PesquisarConta = false;
}

// Accounts are looked up within the receivable's bank, so the number and its search button follow
// the bank field. Call it after DBEditBanco has received its state and colour.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaContaCorrente() {
  DBEditNumeroConta->Enabled = DBEditBanco->Enabled;
  DBEditNumeroConta->Color = DBEditBanco->Color;
  B_PesquisaContaCorrente->Enabled = DBEditNumeroConta->Enabled;
}

void TF_Titulo_Receber_Novo_Detalhe::ExibeContaCorrente() {
  const Variant porConta = ValorConfig("conta_corrente_titulo_receber");
  // A missing or empty setting hides the account fields, as does any value other than 1.
  const bool visivel = !porConta.IsNullOrEmpty() && porConta.AsInteger() == 1;
  for (TControl* controle : std::initializer_list<TControl*>{DBEditNumeroConta, B_PesquisaContaCorrente,
                                                             DBTextNomeContaCorrente, LabelNumeroConta})
    controle->Visible = visivel;
}

}  // namespace korva::finance
