// The receivable detail's accounting item (empenho, or accounting account with the unified chart
// of accounts) and cost object: their searches, exits and checks.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// The accounting accounts of the company or of a company that has it as a branch.
const char* const kContasDaEmpresa =
    "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F "
    "WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// The list offers active financial items of the groups of type R or I. The text ends in a blank
// because B_PesquisaEmpenhoClick appends a further AND clause and the ORDER BY to it. The search
// fills :wordsearch, and the backslash escapes a wildcard typed as plain text.
const char* const kSqlPesquisaEmpenho =
    "SELECT /*PRG #4049*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" "
    "FROM korva_ger.empenho E, korva_ger.grupo_empenho G "
    "WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1 "
    "AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND UPPER(E.DESCRICAO) LIKE :wordsearch ESCAPE '\\' ";

// Unfinished on purpose: the trailing AND must be followed by kContasDaEmpresa, which brings in
// the :EMPRESA parameter. An empty result therefore also covers an account that exists but belongs
// to another company.
const char* const kSqlContaEmpenho =
    "SELECT /*PRG #4049*/ korva_fis.pkg_conta_contabil.possui_filhos(CC.CODIGO_CONTA_CONTABIL) FILHOS, E.ATIVO, "
    "E.TIPO_EMPENHO_FINANCEIRO FROM korva_fis.conta_contabil CC, korva_ger.empenho E "
    "WHERE E.CODIGO_EMPENHO = CC.CONTA AND CC.CONTA = :CODIGO AND ";

const char* const kSqlEmpenho =
    "SELECT /*PRG #4049*/ ATIVO, TIPO_EMPENHO_FINANCEIRO FROM korva_ger.empenho WHERE CODIGO_EMPENHO = :CODIGO";

// A refusal of a field exit: the warning, the focus back on the field, the exit abandoned.
[[noreturn]] void Recusa(TDBEdit* edit, const std::string& mensagem) {
  // The message is answered before the focus goes back, and Abort comes last because it leaves by
  // exception. Callers rely on that: their next check runs without an else, only when the previous
  // one passed.
  MessageDlg(mensagem, mtWarning, {mbOK});
  if (edit->CanFocus()) edit->SetFocus();
  Abort();
}

// The exchange values of a new receivable: the rate of the exchange (the invoicing rate for an
// invoiced receivable) and today's quotation (yesterday's when today has none). The receipts of
// its exchange-contract movements only feed the totals below, which nothing shows.
const char* const kSqlCotacao = R"(SELECT /*PRG #4049*/
       CASE WHEN :ORIGEM = 'F' THEN NVL(:VALOR, korva_fin.valor_indice(:CODIGO_INDICE, :HOJE))
            ELSE korva_fin.valor_indice(:CODIGO_INDICE, :HOJE) END VALOR_CAMBIO,
       DECODE(NVL(korva_fin.valor_indice(:CODIGO_INDICE, :HOJE), 0), 0,
              korva_fin.valor_indice(:CODIGO_INDICE, TRUNC(SYSDATE - 1)),
              korva_fin.valor_indice(:CODIGO_INDICE, :HOJE)) COTACAO_HOJE,
       (SELECT SUM(M.VALOR) FROM korva_fin.recebimento_fatura R, korva_fin.movimento_contrato_cambio M,
               korva_fin.contrato_cambio C
         WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = R.SEQUENCIAL_RECEBIMENTO_FATURA
           AND C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO
           AND R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER) VALOR_CONTRATO_CAMBIO,
       (SELECT SUM(M.VALOR * M.TAXA_CONVERSAO) FROM korva_fin.recebimento_fatura R,
               korva_fin.movimento_contrato_cambio M, korva_fin.contrato_cambio C
         WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = R.SEQUENCIAL_RECEBIMENTO_FATURA
           AND C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO
           AND R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER) VALOR_CONTRATO_CONVERTIDO,
       (NVL(:VALOR_TOTAL, 0) - NVL(:VALOR_LIQUIDO_E1, 0) - NVL(:VALOR_LIQUIDO_E2, 0)) * NVL(:COTACAO_HOJE, 0)
         VALOR_ABERTO_COTACAO
  FROM DUAL)";

}  // namespace

// Creates the labels and texts of both fields and wires their exits, search buttons and F3 keys.
// It uses DBEditEmpenho, DBEditObjetoCusto and their buttons without creating them, so these must
// exist before it is called.
void TF_Titulo_Receber_Novo_Detalhe::construirContabil() {
  LabelEmpenho = Add<TLabel>("LabelEmpenho", PanelDocumento);
  LabelEmpenho->Caption = "Empenho";
  LabelEmpenho->OtherCaptions = {"Empenho", "Conta Contábil"};
  DBTextEmpenho = Texto(PanelDocumento, "DBTextEmpenho", "DESCRICAO_EMPENHO");
  // The cost object shows only for a company that requires it (the company exit).
  LabelObjetoCusto = Add<TLabel>("LabelObjetoCusto", PanelDocumento);
  LabelObjetoCusto->Caption = "Objeto Custo";
  LabelObjetoCusto->Visible = false;
  DBTextObjetoCusto = Texto(PanelDocumento, "DBTextObjetoCusto", "DESCRICAO_OBJETO_CUSTO");
  DBTextObjetoCusto->Visible = false;
  Q_Cotacao.Name = "Q_Cotacao";
  Q_Cotacao.SQL.SetText(kSqlCotacao);
  // The parameters are filled at each opening, so whoever wants fresh values only has to close and
  // reopen the query.
  Q_Cotacao.BeforeOpen = [this](data::DataSet& d) { Q_CotacaoBeforeOpen(d); };
  // Every column of kSqlCotacao is a number, which is why one format can go to all of them without
  // a look at the type.
  Q_Cotacao.AfterOpen = [](data::DataSet& d) {
    for (int i = 0; i < d.FieldCount(); ++i) d.Fields(i).DisplayFormat = ",0.00";
  };
  DBEditEmpenho->OnExit = [this](TObject* sender) { DBEditEmpenhoExit(sender); };
  B_PesquisaEmpenho->OnClick = [this](TObject* sender) { B_PesquisaEmpenhoClick(sender); };
  LigaF3(DBEditEmpenho, B_PesquisaEmpenho);
  DBEditObjetoCusto->OnExit = [this](TObject* sender) { DBEditObjetoCustoExit(sender); };
  B_PesquisaObjetoCusto->OnClick = [this](TObject* sender) { B_PesquisaObjetoCustoClick(sender); };
  LigaF3(DBEditObjetoCusto, B_PesquisaObjetoCusto);
}

// Fills in the description, then refuses a code that may not be posted to. The unified chart
// checks the code as an account of the receivable's company; otherwise it is checked as a plain
// empenho. RecebePesquisa also runs this exit after a search, so a chosen code passes the same
// checks as a typed one.
void TF_Titulo_Receber_Novo_Detalhe::DBEditEmpenhoExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  // Browsing a receivable or leaving the field blank checks nothing, so the user can move on
  // without a code.
  if (!EmEdicao(titulo) || Trim(DBEditEmpenho->Text()).empty()) return;
  const Variant codigo = titulo.FieldByName("CODIGO_EMPENHO").Value();
  titulo.FieldByName("DESCRICAO_EMPENHO")
      .SetValue(BuscaValor("korva_ger.empenho", "descricao", "codigo_empenho", "", codigo));
  if (plano_contas_unificado == 1) {
    verifica_conta_contabil(codigo.AsDouble());
    data::Query conta;
    conta.Name = "Q_ContaEmpenho";
    conta.SQL.SetText(std::string(kSqlContaEmpenho) + kContasDaEmpresa);
    conta.ParamByName("CODIGO").SetValue(codigo);
    conta.ParamByName("EMPRESA").SetValue(titulo.FieldByName("CODIGO_EMPRESA").Value());
    conta.Open();
    // The parent account is tested first, so an inactive account that has children gets the
    // message about its level and not the one about deactivation.
    if (!conta.IsEmpty() && conta.FieldByName("FILHOS").AsInteger() == 1)
      Recusa(DBEditEmpenho, "Não pode haver lançamentos para conta " + DBEditEmpenho->Text() +
                                " porque ela não é do Ultimo Nível");
    // No row means the code is no account of this company, and it is refused with the same message
    // as an inactive one. The test on IsEmpty must stay ahead of the field reads here and below.
    if (conta.IsEmpty() || conta.FieldByName("ATIVO").AsInteger() == 0) Recusa(DBEditEmpenho, "Conta Contábil Desativada!!");
    if (conta.FieldByName("TIPO_EMPENHO_FINANCEIRO").AsInteger() == 0)
      Recusa(DBEditEmpenho, "Conta Contábil não ativada para Financeiro!!");
    return;
  }
  data::Query empenho;
  empenho.Name = "Q_Empenho";
  empenho.SQL.SetText(kSqlEmpenho);
  empenho.ParamByName("CODIGO").SetValue(codigo);
  empenho.Open();
  // Without the unified chart a code that is not found ends the exit with no refusal, unlike the
  // account branch above.
  if (empenho.IsEmpty()) return;
  if (empenho.FieldByName("ATIVO").AsInteger() == 0) Recusa(DBEditEmpenho, "Empenho Desativado!!");
  if (empenho.FieldByName("TIPO_EMPENHO_FINANCEIRO").AsInteger() == 0)
    Recusa(DBEditEmpenho, "Empenho não ativado para Financeiro!!");
}

// Searches for an item and hands the choice to RecebePesquisa, which writes it to the field and
// runs the exit.
void TF_Titulo_Receber_Novo_Detalhe::B_PesquisaEmpenhoClick(TObject* /*Sender*/) {
  if (DBEditEmpenho->CanFocus()) DBEditEmpenho->SetFocus();
  std::string sql = kSqlPesquisaEmpenho;
  // Under the unified chart the list is cut to the company's accounts without children, in line
  // with what DBEditEmpenhoExit accepts.
  if (plano_contas_unificado == 1)
    sql += std::string("AND E.CODIGO_EMPENHO IN (SELECT CC.CONTA FROM korva_fis.conta_contabil CC WHERE ") +
           kContasDaEmpresa + " AND korva_fis.pkg_conta_contabil.possui_filhos(CC.CODIGO_CONTA_CONTABIL) = 0) ";
  // Sorts by the second column, the code. It has to be added after the optional clause, since
  // nothing may follow with AND once the ordering is there.
  sql += "ORDER BY 2";
  std::vector<std::pair<std::string, Variant>> valores;
  // The :EMPRESA parameter exists in the text only when the account clause was added, so it is
  // bound under the same condition.
  if (plano_contas_unificado == 1) valores.emplace_back("EMPRESA", Titulo().FieldByName("CODIGO_EMPRESA").Value());
  RecebePesquisa(DBEditEmpenho, PesquisaGlobal(sql, 2, true, valores));
}

// Works like the empenho exit, with a single check: the cost object must not be inactive.
void TF_Titulo_Receber_Novo_Detalhe::DBEditObjetoCustoExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo) || Trim(DBEditObjetoCusto->Text()).empty()) return;
  const Variant codigo = titulo.FieldByName("CODIGO_OBJETO_CUSTO").Value();
  titulo.FieldByName("DESCRICAO_OBJETO_CUSTO")
      .SetValue(BuscaValor("korva_ger.objeto_custo", "descricao", "codigo_objeto_custo", "", codigo));
  const Variant ativo = BuscaValor("korva_ger.objeto_custo", "ativo", "codigo_objeto_custo", "", codigo);
  // Only an explicit 0 refuses. An unknown code, or one whose ativo is null, yields no value and
  // passes.
  if (!ativo.IsNullOrEmpty() && ativo.AsInteger() == 0) Recusa(DBEditObjetoCusto, "Objeto de Custo Desativado!!");
}

// Searches the active cost objects, narrowed by the receivable's account when the unified chart is
// in use.
void TF_Titulo_Receber_Novo_Detalhe::B_PesquisaObjetoCustoClick(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  std::string sql =
      "SELECT /*PRG #4049*/ DESCRICAO \"Descrição\", CODIGO_OBJETO_CUSTO \"Código\" FROM korva_ger.objeto_custo "
      "WHERE ATIVO = 1";
  TF_PesquisaGlobal5::ValoresPesquisa valores;
  if (plano_contas_unificado == 1) {
    // Must run before Q_ContaContabil is read below, which is still tested for being open and not
    // empty because an account may not have been found.
    verifica_conta_contabil(titulo.FieldByName("CODIGO_EMPENHO").AsFloat());
    // An account with several cost objects offers only its own.
    if (Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() &&
        Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1) {
      // With a count of 3 the list is limited to the objects tied to the account; with 1 or 0 all
      // active ones are offered. The parameter is bound in the same block because only this clause
      // brings it into the text.
      sql += " AND CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM korva_fis.conta_contabil_objeto_custo CO "
             "WHERE CO.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL)";
      valores.emplace_back("CONTA_CONTABIL", Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value());
    }
  }
  if (!B_PesquisaObjetoCusto->Enabled) return;
  if (DBEditObjetoCusto->CanFocus()) DBEditObjetoCusto->SetFocus();
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  RecebePesquisa(DBEditObjetoCusto, F_PesquisaGlobal5->Open(sql, 2, 1, 3, pgWordSearch, "", valores));
}

// The caption follows plano_contas_unificado, so this has to be called again whenever that setting
// may have changed.
void TF_Titulo_Receber_Novo_Detalhe::AjustaRotuloEmpenho() {
  LabelEmpenho->Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
}

// --- exchange values of a new receivable ---

void TF_Titulo_Receber_Novo_Detalhe::Q_CotacaoBeforeOpen(data::DataSet& /*DataSet*/) {
  data::Query& titulo = Titulo();
  // A summary that is closed or empty gives null, which the NVL calls in the query count as 0.
  const auto resumo = [this](const char* campo) {
    return Q_Resumo.Active() && !Q_Resumo.IsEmpty() ? Q_Resumo.FieldByName(campo).Value() : Variant::Null();
  };
  // Despite its name the parameter carries the issue date. Only the fallback quotation in the
  // query goes by the server's date, taking the day before it.
  Q_Cotacao.ParamByName("HOJE").SetValue(titulo.FieldByName("DATA_EMISSAO").Value());
  // The origin F makes the query prefer the rate already stored in the receivable; any other
  // origin looks the rate up by index and date.
  Q_Cotacao.ParamByName("ORIGEM").SetValue(Variant(RG_Origem->Value()));
  // The rate an invoiced receivable was invoiced at (its VALOR_CAMBIO), not its amount.
  Q_Cotacao.ParamByName("VALOR").SetValue(titulo.FieldByName("VALOR_CAMBIO").Value());
  for (const char* campo : {"CODIGO_INDICE", "COTACAO_HOJE", "SEQUENCIAL_TITULO_RECEBER"})
    Q_Cotacao.ParamByName(campo).SetValue(titulo.FieldByName(campo).Value());
  Q_Cotacao.ParamByName("VALOR_LIQUIDO_E1").SetValue(resumo("VALOR_LIQUIDO_E1"));
  Q_Cotacao.ParamByName("VALOR_LIQUIDO_E2").SetValue(resumo("VALOR_LIQUIDO_E2"));
  Q_Cotacao.ParamByName("VALOR_TOTAL").SetValue(titulo.FieldByName("VALOR_TOTAL_CONVERTIDO").Value());
}

// Recalculates the amounts from VALOR and the quotation at the server's date. With a VALOR of 100
// and a quotation of 5.2, VALOR_CONVERTIDO and VALOR_ATUALIZADO become 520, and so does
// VALOR_ABERTO outside index 1. A null index counts as 0 and so as a foreign one. The receivable
// must already be in insert or edit state, as nothing here puts it there.
void TF_Titulo_Receber_Novo_Detalhe::CalculaValoresCambio() {
  data::Query& titulo = Titulo();
  // The reopening comes before the writes below because Q_CotacaoBeforeOpen reads the receivable's
  // fields as they stand at that moment.
  Q_Cotacao.Close();
  Q_Cotacao.Open();
  const Variant indice = titulo.FieldByName("CODIGO_INDICE").Value();
  const double valor = titulo.FieldByName("VALOR").AsFloat();
  const double cotacao = ValorIndiceHoje(indice);
  // In the national index 1 the open value and the converted total stay as they are.
  if (NumeroOuZero(indice) != 1) {
    titulo.FieldByName("VALOR_ABERTO").SetAsFloat(valor * cotacao);
    titulo.FieldByName("VALOR_TOTAL_CONVERTIDO").SetAsFloat(valor);
  }
  titulo.FieldByName("VALOR_CONVERTIDO").SetAsFloat(valor * cotacao);
  titulo.FieldByName("VALOR_ATUALIZADO").SetAsFloat(valor * cotacao);
  // For the origin F with a stored rate this writes the same rate back, so repeated calls do not
  // change it.
  titulo.FieldByName("VALOR_CAMBIO").SetValue(Q_Cotacao.FieldByName("VALOR_CAMBIO").Value());
  // This quotation comes from Q_Cotacao, taken at the issue date or, when that is null or zero,
  // the day before the server's date. It can differ from the one used in the products above.
  titulo.FieldByName("COTACAO_HOJE").SetValue(Q_Cotacao.FieldByName("COTACAO_HOJE").Value());
}

// Only a missing quotation is replaced by 1, which leaves an amount of 100 at 100. A quotation of
// 0 is returned as it is and makes the products 0.
double TF_Titulo_Receber_Novo_Detalhe::ValorIndiceHoje(const Variant& indice) {
  data::Query hoje;
  hoje.Name = "Q_ValorIndiceHoje";
  hoje.SQL.SetText("SELECT /*PRG #4049*/ korva_fin.valor_indice(:INDICE, TRUNC(SYSDATE)) VALOR FROM DUAL");
  hoje.ParamByName("INDICE").SetValue(indice);
  hoje.Open();
  // No quotation at the server date counts as 1.
  const Variant valor = hoje.IsEmpty() ? Variant::Null() : hoje.FieldByName("VALOR").Value();
  return valor.IsNullOrEmpty() ? 1.0 : valor.AsDouble();
}

// The text is overwritten in both cases, so an index without a symbol clears what the caller had
// in it.
void TF_Titulo_Receber_Novo_Detalhe::CifraIndice(std::string& texto, const Variant& codigo_moeda) {
  const Variant cifra = BuscaValor("korva_fin.indice", "cifra", "codigo_indice", "", codigo_moeda);
  texto = cifra.IsNullOrEmpty() ? std::string() : cifra.AsString();
}

}  // namespace korva::finance
