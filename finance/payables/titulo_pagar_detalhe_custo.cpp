// The payable editor's cost distribution: the right to change it, adding, changing and deleting
// cost lines through the cost-line form, the checks before a line is posted, the regeneration of
// an inbound-invoice payable's lines, the apportionment tables and the completeness check.
#include <cmath>

#include "finance/payables/f_gerar_parcelas_contas_pagar.h"
#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "finance/payables/f_titulo_pagar_detalhe_custo.h"
#include "finance/payables/titulo_pagar_detalhe_sql.h"
#include "frame/billing_checks.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// A null or empty value reads as 0, so a missing setting, right or total behaves as zero. Where
// null must mean something else, the caller tests IsNull first, as PermiteAlterarDistribuicao does
// for its second right.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }
double Numero(const data::Field& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }

// Shows the message, then leaves through Abort and never returns. Whatever must still happen on a
// refusal therefore has to run before this call.
[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  Abort();
}

const char* const kMensagemNotaEntrada =
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é "
    "necessário ajustar a Distribuição Financeira da Nota!";

// Answers only while the record is in edit: a record being inserted gives false, so callers that
// also want new payables test dsInsert separately. The comparison is on the fields' text, not on
// doubles.
bool ValorAlterado(const data::DataSet& t) {
  const data::Field& valor = t.FieldByName("VALOR");
  return t.State() == data::dsEdit && valor.AsString() != valor.OldValue().AsString();
}

// True when the payable's cost lines belong to its inbound invoice: an invoice of origin "M"
// entered on or after the date from which invoices carry a financial distribution.
bool CustoDaNotaEntrada(data::DataSet& t) {
  // These two tests use fields already loaded, so most refusals of the rule cost no query.
  if (t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull() || t.FieldByName("ORIGEM").AsString() != "M") return false;
  data::Query nota;
  nota.SQL.SetText(
      "SELECT /*PRG #4044*/ origem, data_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = :NOTA");
  nota.ParamByName("NOTA").SetValue(t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  nota.Open();
  const Variant dataCusto = ValorConfig("DATA_SISTEMA_CUSTO_NE");
  // Any missing piece, be it the invoice row, the configured date or the entry date, means the
  // rule does not apply.
  if (nota.IsEmpty() || nota.Fields(0).AsString() != "M" || dataCusto.IsNullOrEmpty() || nota.Fields(1).IsNull())
    return false;
  // Both dates lose their time of day, so an invoice entered on the cost date itself counts:
  // 45000.6 becomes 45000, which is >= 45000.
  const double custo = std::floor(dataCusto.AsDouble());
  const double entrada = std::floor(nota.Fields(1).AsDateTime());
  return entrada >= custo;
}

}  // namespace

// --- rights ---

bool TF_Titulo_Pagar_Detalhe::PermiteAlterarDistribuicao(int operacao) {
  // operacao indexes this table directly and must be 0, 1 or 2. It changes the wording of the
  // messages, not the rights that are tested.
  static const char* const kPalavras[] = {"adicionar", "alterar", "excluir"};
  const std::string palavra = kPalavras[operacao];
  data::Query funcionario;
  funcionario.SQL.SetText(
      "SELECT /*PRG #4044*/ permite_excluir_distrib_fin, alterar_distribuicao FROM korva_rh.funcionario "
      "WHERE username = USER");
  funcionario.Open();
  // The first column decides for adding, changing and deleting alike. A user without an employee
  // row is refused just as one whose right is null or 0.
  if (funcionario.IsEmpty() || Numero(funcionario.Fields(0)) == 0) {
    MessageDlg("Usuário não possui permissão para " + palavra + " a Distribuição Financeira !", mtInformation, {mbOK});
    return false;
  }
  const std::string situacao = MainTable->FieldByName("SITUACAO_APROVACAO").AsString();
  // The second right matters only when payment approval is configured, the payable's status is A
  // or V, and its origin is not P. Otherwise the first right is enough.
  if (Numero(ValorConfig("APROVACAO_PAGAMENTO")) != 1 || (situacao != "A" && situacao != "V") ||
      MainTable->FieldByName("ORIGEM").AsString() == "P")
    return true;
  // Null grants here, the reverse of the first right: only an explicit 0 refuses.
  if (!funcionario.Fields(1).IsNull() && Numero(funcionario.Fields(1)) == 0) {
    MessageDlg("Usuário não possui permissão para " + palavra +
                   " a Distribuição Financeira de Títulos Aprovados ou Vistados !",
               mtInformation, {mbOK});
    return false;
  }
  return true;
}

// --- buttons ---

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TObject* /*Sender*/) {
  if (!PermiteAlterarDistribuicao(0)) return;
  data::Query& t = *MainTable;
  // On a payable that is merely being browsed, this click just opens it for editing and stops. The
  // cost-line form appears on a click made while the payable is already in edit or insert.
  if (t.State() != data::dsInsert && !ValorAlterado(t) && t.State() != data::dsEdit) {
    t.Edit();
    desabilita_origem_avulso();
    return;
  }
  // The payable is saved before the line form opens, and the lines are then read again by its key,
  // so the new line is added to this payable's own set.
  Gravar(t);
  ReabreCustos();
  // In this mode the row is inserted here and the form is merely shown over it. Insert also runs
  // the AfterInsert handler, which gives the row its key and suggested value.
  if (ModoDevolucao()) {
    Q_Custo_Titulo_Pagar.Insert();
    Custo()->ShowModal();
  } else {
    if (t.State() != data::dsEdit && t.State() != data::dsInsert) t.Edit();
    Custo()->NovoRegistro(Q_Custo_Titulo_Pagar);
  }
  // The state is checked again because posting a line runs GeraCustoTituloPagar, which can save
  // the payable and so take it out of edit.
  if (t.State() != data::dsEdit && t.State() != data::dsInsert) t.Edit();
  desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(TObject* /*Sender*/) {
  if (!PermiteAlterarDistribuicao(1) || !b_modifica->Enabled) return;
  if (!Q_Custo_Titulo_Pagar.Active() || Q_Custo_Titulo_Pagar.IsEmpty()) return;
  data::Query& t = *MainTable;
  // A new payable, or one whose VALOR was changed, is saved before its line is touched. A payable
  // in edit with the same VALOR is left unsaved.
  if (t.State() == data::dsInsert || ValorAlterado(t)) {
    Gravar(t);
    Q_Custo_Titulo_Pagar.Edit();
  }
  if (ModoDevolucao()) {
    // The line may already be in edit from the branch above, hence the state test.
    if (Q_Custo_Titulo_Pagar.State() != data::dsEdit) Q_Custo_Titulo_Pagar.Edit();
    Custo()->ShowModal();
  } else {
    Custo()->AlteraRegistro(Q_Custo_Titulo_Pagar);
  }
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick(TObject* /*Sender*/) {
  if (!PermiteAlterarDistribuicao(2)) return;
  if (!Q_Custo_Titulo_Pagar.Active() || Q_Custo_Titulo_Pagar.IsEmpty()) return;
  // A refusal in the BeforeDelete handler aborts the deletion, and with it the rest of this
  // method.
  if (ModoDevolucao())
    Q_Custo_Titulo_Pagar.Delete();
  else
    Custo()->ExcluiRegistro(Q_Custo_Titulo_Pagar);
  // The total must be read again after the deletion, since the shortfall below is taken from it.
  ReabreTotalCusto();
  const bool comLinhas = !Q_Total_Custo.IsEmpty();
  // An empty total means that nothing is distributed, so the whole VALOR is missing: a payable of
  // 500 that lost its last line reports 500.
  const double falta = comLinhas ? Numero(Q_Total_Custo.FieldByName("A_DISTRIBUIR")) : Numero(MainTable->FieldByName("VALOR"));
  // With no lines left the warning appears whatever the amount. With lines left it needs a
  // positive remainder, so a negative one gives no message here.
  if (!comLinhas || falta > 0)
    MessageDlg("Atenção! Faltam " + FloatToStr(falta) + " a serem distribuídos na apuração dos custos!!!", mtWarning,
               {mbOK});
}

// --- data sets ---

void TF_Titulo_Pagar_Detalhe::ReabreCustos() {
  // Reloads the lines for the payable's current key, then the totals, so that the grid and the two
  // labels describe the same payable.
  const Variant chave = MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  Q_Custo_Titulo_Pagar.Close();
  Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
  Q_Custo_Titulo_Pagar.Open();
  ReabreTotalCusto();
}

void TF_Titulo_Pagar_Detalhe::ReabreTotalCusto() {
  if (MainTable == nullptr || !MainTable->Active()) return;
  Q_Total_Custo.Close();
  Q_Total_Custo.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  Q_Total_Custo.Open();
  // The payable's own MASCARA formats both labels, with a two-decimal format when it is empty.
  const std::string mascara = MainTable->FieldByName("MASCARA").AsString();
  const std::string formato = mascara.empty() ? "##,###,##0.00" : mascara;
  const double distribuido = Q_Total_Custo.IsEmpty() ? 0.0 : Numero(Q_Total_Custo.FieldByName("VALOR_DISTRIBUIDO"));
  Label_Distribuido->Caption = "Distribuído: " + FormatFloat(formato, distribuido);
  Label_ADistribuir->Caption = "A Distribuir: " + FormatFloat(formato, ADistribuir());
}

// Relies on Q_Total_Custo being current, so ReabreTotalCusto has to run first. Without a total row
// the whole payable is still to be distributed.
double TF_Titulo_Pagar_Detalhe::ADistribuir() {
  if (Q_Total_Custo.Active() && !Q_Total_Custo.IsEmpty()) return Numero(Q_Total_Custo.FieldByName("A_DISTRIBUIR"));
  return Numero(MainTable->FieldByName("VALOR"));
}

// Fills the key, the link to the payable and a suggested amount. The total is refreshed just
// before the suggestion: on a payable of 1000 without lines, the new line starts at 1000.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_CUSTO_TITULO_PAGAR").SetValue(Variant(ProximoValorSequencia("KORVA_FIN.SQ_CUSTO_TITULO_PAGAR")));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  ReabreTotalCusto();
  DataSet.FieldByName("VALOR").SetValue(Variant(ADistribuir()));
}

// With lines present and VALOR unchanged this call returns without doing anything. It regenerates
// when a changed VALOR is still pending on an invoice payable within the cost date.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterPost(data::DataSet& /*DataSet*/) { GeraCustoTituloPagar(); }

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(data::DataSet& /*DataSet*/) {
  // The lines of an invoice entered after the cost date came from the invoice's distribution.
  if (CustoDaNotaEntrada(*MainTable)) Recusa(kMensagemNotaEntrada, mtError);
}

// Runs the checks in order, and the first failure aborts the post. Under the unified chart of
// accounts CODIGO_EMPENHO carries an account number, which is why :EMPENHO is compared with
// c.conta in those queries.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(data::DataSet& DataSet) {
  data::DataSet& t = *MainTable;
  const Variant empresa = t.FieldByName("CODIGO_EMPRESA").Value();
  const Variant empenho = DataSet.FieldByName("CODIGO_EMPENHO").Value();
  const Variant objeto = DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Value();
  const bool unificado = plano_contas_unificado == 1;
  TF_Titulo_Pagar_Detalhe_Custo& custo = *Custo();
  // True when the account loaded in the cost-line form has a POSSUI_OBJETO_CUSTO above 1. Under
  // the unified chart several refusals below depend on it, so a value of 1, or no loaded account,
  // lets the line past them.
  const bool variosObjetos = custo.Q_ContaContabil.Active() && !custo.Q_ContaContabil.IsEmpty() &&
                             Numero(custo.Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").Value()) > 1;
  const ParametrosSQL parametros = {{"EMPRESA", empresa}, {"EMPENHO", empenho}, {"OBJETO", objeto}};
  // Runs a COUNT query with just the parameters its text mentions and tells whether it found rows.
  // Names are matched as substrings, so a new parameter must not be the beginning of another's
  // name. The values are those read at the top of the method; later changes to the record do not
  // reach them.
  const auto existe = [&parametros](const std::string& sql) {
    ParametrosSQL usados;
    for (const auto& parametro : parametros)
      if (sql.find(":" + parametro.first) != std::string::npos) usados.push_back(parametro);
    return Numero(ValorSQL(sql, usados)) > 0;
  };
  const std::string objetosDoUsuario =
      "SELECT ocf.codigo_objeto_custo FROM korva_ger.objeto_custo_funcionario ocf "
      "JOIN korva_rh.funcionario f ON f.id_funcionario = ocf.id_funcionario WHERE f.username = USER";
  // Ends in the bare column on purpose: the callers append either an IN list or an equality with
  // :OBJETO.
  const std::string contaDoObjeto =
      "SELECT COUNT(*) FROM korva_fis.conta_contabil_objeto_custo co "
      "JOIN korva_fis.conta_contabil c ON c.codigo_conta_contabil = co.codigo_conta_contabil "
      "JOIN korva_ger.objeto_custo oc ON oc.codigo_objeto_custo = co.codigo_objeto_custo AND oc.ativo = 1 "
      "WHERE c.conta = :EMPENHO AND co.codigo_objeto_custo ";

  // METODO_C skips this block alone. The checks after it apply to it too, including the one on the
  // user's own cost objects.
  if (ValorConfig("CALCULO_FATURAMENTO").AsString() != "METODO_C") {
    if (!unificado) {
      if (!existe("SELECT /*PRG #4044*/ COUNT(*) FROM korva_ger.empenho_conta ec WHERE ec.codigo_empresa = :EMPRESA "
                  "AND ec.codigo_empenho = :EMPENHO AND ec.codigo_objeto_custo IN (" +
                  objetosDoUsuario + ")"))
        Recusa("Empenho Inexistente ou não permitido para o usuário!", mtWarning);
    } else if (!existe("/*PRG #4044*/ " + contaDoObjeto + "IN (" + objetosDoUsuario + ")") && variosObjetos) {
      Recusa("Conta Contábil Inexistente ou não permitida para o usuário!", mtWarning);
    }
    // The cost object is optional, and a line without one skips the checks of its own right.
    if (!objeto.IsNullOrEmpty()) {
      if (!unificado) {
        if (!existe("SELECT /*PRG #4044*/ COUNT(*) FROM korva_ger.empenho_conta ec WHERE ec.codigo_empresa = :EMPRESA "
                    "AND ec.codigo_empenho = :EMPENHO AND ec.codigo_objeto_custo = :OBJETO AND :OBJETO IN (" +
                    objetosDoUsuario + ")"))
          Recusa("Objeto Custo Inexistente ou não permitido para o usuário!", mtWarning);
      } else if (!existe("/*PRG #4044*/ " + contaDoObjeto + "= :OBJETO AND :OBJETO IN (" + objetosDoUsuario + ")") &&
                 variosObjetos) {
        Recusa("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique "
               "no Plano de Contas Unificado, aba Objeto Custo!",
               mtWarning);
      }
    }
  }

  // NVL turns a missing object into 0 on both sides, because null never equals null in SQL. A line
  // without an object thus matches an empenho_conta row without one.
  if (!unificado) {
    if (!existe("SELECT /*PRG #4044*/ COUNT(*) FROM korva_ger.empenho_conta ec "
                "JOIN korva_ger.empenho e ON e.codigo_empenho = ec.codigo_empenho "
                "WHERE ec.codigo_empenho = :EMPENHO AND ec.codigo_empresa = :EMPRESA "
                "AND NVL(ec.codigo_objeto_custo, 0) = NVL(:OBJETO, 0) AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1"))
      Recusa("Empenho não cadastrado ou não permitido para o objeto de custo!", mtWarning);
  } else if (!existe("SELECT /*PRG #4044*/ COUNT(*) FROM korva_fis.conta_contabil_objeto_custo co "
                     "JOIN korva_fis.conta_contabil c ON c.codigo_conta_contabil = co.codigo_conta_contabil "
                     "WHERE c.conta = :EMPENHO AND co.codigo_objeto_custo = NVL(:OBJETO, 0)") &&
             variosObjetos) {
    Recusa("Conta Contábil não cadastrada ou não permitida para o objeto de custo!", mtWarning);
  }

  // Under METODO_C this is the first test of the user's right to the object, as the block above
  // was skipped.
  if (!objeto.IsNullOrEmpty()) {
    const bool permitido =
        unificado ? existe("/*PRG #4044*/ " + contaDoObjeto + "= :OBJETO AND :OBJETO IN (" + objetosDoUsuario + ")")
                  : existe("SELECT /*PRG #4044*/ COUNT(*) FROM korva_ger.empenho_conta ec WHERE ec.codigo_empresa = "
                           ":EMPRESA AND ec.codigo_empenho = :EMPENHO AND ec.codigo_objeto_custo = :OBJETO "
                           "AND :OBJETO IN (" +
                           objetosDoUsuario + ")");
    if (!permitido && (!unificado || variosObjetos))
      Recusa("Objeto Custo não cadastrado ou não permitido para o usuário!", mtWarning);
  }

  // Applies with or without the unified chart: the code must also exist as an empenho whose group
  // is of type D or I.
  if (!existe("SELECT /*PRG #4044*/ COUNT(*) FROM korva_ger.empenho e JOIN korva_ger.grupo_empenho g "
              "ON g.codigo_grupo_empenho = e.codigo_grupo_empenho WHERE e.codigo_empenho = :EMPENHO "
              "AND g.tipo IN ('D', 'I')"))
    Recusa("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", mtError);

  // Minimum term of the payable, by its location's and the empenho's parameters.
  data::Query parametros_local;
  parametros_local.SQL.SetText(
      "SELECT /*PRG #4044*/ NVL(dias_minimo_vencimento, 0) FROM korva_fin.parametros WHERE codigo_empresa = :LOCAL");
  parametros_local.ParamByName("LOCAL").SetValue(t.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
  parametros_local.Open();
  // dias stays 0 when the due date or the issue date is missing, so such a payable falls short of
  // any positive minimum.
  double minimo = 0, dias = 0;
  if (!parametros_local.IsEmpty()) {
    minimo = Numero(parametros_local.Fields(0));
    if (!t.FieldByName("DATA_VENCIMENTO").IsNull() && !t.FieldByName("DATA_EMISSAO").IsNull())
      dias = std::floor(t.FieldByName("DATA_VENCIMENTO").AsDateTime()) -
             std::floor(t.FieldByName("DATA_EMISSAO").AsDateTime());
  }
  // MIN over no rows is null, and NVL turns that into -1, meaning that the empenho has no setting
  // of its own.
  const double porEmpenho = Numero(ValorSQL(
      "SELECT /*PRG #4044*/ NVL(MIN(pe.dias_minimo_vencimento), -1) FROM korva_fin.parametros_empenho pe "
      "JOIN korva_fin.parametros p ON p.id_parametro = pe.id_parametro "
      "WHERE pe.codigo_empenho = :EMPENHO AND p.codigo_empresa = :EMPRESA",
      {{"EMPENHO", empenho}, {"EMPRESA", empresa}}));
  // A setting of 0 counts and switches the minimum off. With 5 days for the location, an empenho
  // at 0 gives no check, while one at -1 keeps the 5.
  if (porEmpenho >= 0) minimo = porEmpenho;
  // A term equal to the minimum passes: with a minimum of 10, a term of 10 days is accepted and 9
  // is not.
  if (minimo > 0 && dias < minimo) {
    const data::Field& vencimento = t.FieldByName("DATA_VENCIMENTO");
    // A short term is not refused outright: any release other than 0 lets the line through. A
    // missing due date is passed as 0.
    const int liberado = LiberacaoVencimentoPagar(
        t.FieldByName("NUMERO_TITULO").AsString(), UpperCase(Trim(UsuarioAtual())), Numero(empresa),
        Numero(t.FieldByName("CODIGO_FORNECEDOR")), vencimento.IsNull() ? 0.0 : vencimento.AsDateTime());
    if (liberado == 0)
      Recusa("O prazo de vencimento deve ser maior que " + FormatFloat("0", minimo) + " dias!", mtInformation);
  }

  // This block follows the flag of the cost-line form, not the unificado used above.
  if (custo.plano_contas_unificado == 1) {
    // Called before the account is examined, because the tests below read the form's
    // Q_ContaContabil.
    custo.verifica_conta_contabil(empenho);
    const data::Query& conta = custo.Q_ContaContabil;
    // The threshold here is 1, not more than 1 as in variosObjetos, so accounts with a single
    // object are checked as well. A null object matches no row and is refused.
    if (!conta.IsEmpty() && Numero(conta.FieldByName("POSSUI_OBJETO_CUSTO").Value()) >= 1 &&
        !existe("SELECT /*PRG #4044*/ COUNT(*) FROM korva_fis.conta_contabil_objeto_custo co "
                "JOIN korva_ger.objeto_custo oc ON oc.codigo_objeto_custo = co.codigo_objeto_custo AND oc.ativo = 1 "
                "JOIN korva_fis.conta_contabil c ON c.codigo_conta_contabil = co.codigo_conta_contabil "
                "WHERE c.conta = :EMPENHO AND co.codigo_objeto_custo = :OBJETO"))
      Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", mtError);
    // An account without cost centres keeps no object on its line. The field is cleared in the
    // record, while the local objeto keeps the value already checked.
    if (!conta.IsEmpty() && Numero(conta.FieldByName("POSSUI_CENTRO_CUSTO").Value()) == 0)
      DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    // The account must have no child accounts and belong to the payable's company or to one that
    // has it as a branch, besides being an active financial empenho of group type D or I.
    if (!empenho.IsNullOrEmpty() &&
        !existe("SELECT /*PRG #4044*/ COUNT(*) FROM korva_fis.conta_contabil c "
                "JOIN korva_ger.empenho e ON e.codigo_empenho = c.conta "
                "JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho "
                "WHERE c.conta = :EMPENHO AND korva_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0 "
                "AND (c.codigo_empresa = :EMPRESA OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f "
                "WHERE f.codigo_empresa_filial = :EMPRESA)) AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1 "
                "AND g.tipo IN ('D', 'I')"))
      Recusa("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
             "Plano de Contas! ",
             mtError);
  }

  if (CustoDaNotaEntrada(t)) {
    // Lines that came from the invoice may still be posted with other changes, such as a new
    // VALOR. Adding a line, or moving one to another empenho or object, is refused.
    const bool repontou = DataSet.State() == data::dsInsert ||
                          DataSet.FieldByName("CODIGO_EMPENHO").AsString() !=
                              DataSet.FieldByName("CODIGO_EMPENHO").OldValue().AsString() ||
                          DataSet.FieldByName("CODIGO_OBJETO_CUSTO").AsString() !=
                              DataSet.FieldByName("CODIGO_OBJETO_CUSTO").OldValue().AsString();
    if (repontou) Recusa(kMensagemNotaEntrada, mtError);
  }

  // Derived again from the typed code at each post, after the checks have passed, so that the id
  // follows the code.
  DataSet.FieldByName("ID_HISTORICO")
      .SetValue(BuscaValor("korva_fis.historico", "id_historico", "codigo_historico", "",
                           DataSet.FieldByName("CODIGO_HISTORICO").Value()));
}

// --- inbound-invoice payables ---

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
  if (MainTable == nullptr || !MainTable->Active()) return;
  // Focus leaves DBEdit7 before the payable's fields are examined below.
  if (DBEdit7->Focused() && dbMultaPerc->CanFocus()) dbMultaPerc->SetFocus();
  data::Query& t = *MainTable;
  if (t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return;
  const bool semLinhas = !Q_Custo_Titulo_Pagar.Active() || Q_Custo_Titulo_Pagar.IsEmpty();
  // Existing lines are kept as long as VALOR is unchanged. A payable without lines goes on even
  // with the same VALOR.
  if (!semLinhas && !ValorAlterado(t)) return;
  if (!CustoDaDataDoSistema(t)) return;
  if (t.State() == data::dsEdit) {
    // The regeneration procedure receives no amount and reads the stored payable, so the new VALOR
    // has to be in the table before it runs.
    ExecutaSQL("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar SET valor = :VALOR WHERE sequencial_titulo_pagar = :CHAVE",
               {{"VALOR", t.FieldByName("VALOR").Value()}, {"CHAVE", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}});
    Gravar(t);
  }
  RegeneraCustoNotaEntrada();
}

// The caller says whether the value changed, because ValorAlterado can answer only while the
// record is in edit.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloGravado(bool valorAlterado) {
  if (MainTable == nullptr || !MainTable->Active() || MainTable->IsEmpty()) return;
  data::Query& t = *MainTable;
  // The lines on the page may still be those of the payable the editor showed last: whether this
  // payable has lines is read from its own.
  ReabreCustos();
  if (t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return;
  if (!Q_Custo_Titulo_Pagar.IsEmpty() && !valorAlterado) return;
  if (!CustoDaDataDoSistema(t)) return;
  RegeneraCustoNotaEntrada();
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPostado() {
  if (MainTable == nullptr || !MainTable->Active() || MainTable->IsEmpty()) return;
  data::Query& t = *MainTable;
  if (t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return;
  // The list's cached row is written only after the post, while the regeneration reads the stored
  // payable: a payable not stored yet has its lines generated once its insert is written.
  data::Query guardado;
  guardado.SQL.SetText("SELECT /*PRG #4044*/ valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :CHAVE");
  guardado.ParamByName("CHAVE").SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  guardado.Open();
  if (guardado.IsEmpty()) return;
  // Compares with the stored row instead of the field's old value, which is meaningful in edit
  // alone.
  const bool valorAlterado = guardado.FieldByName("VALOR").AsString() != t.FieldByName("VALOR").AsString();
  ReabreCustos();
  if (!Q_Custo_Titulo_Pagar.IsEmpty() && !valorAlterado) return;
  // Tested before the update below, so a payable outside the cost date does not have its stored
  // value written here.
  if (!CustoDaDataDoSistema(t)) return;
  // As the value exit does: the stored payable takes the posted value at once, in the poster's
  // transaction, so that its lines are the invoice's share of that value.
  if (valorAlterado)
    ExecutaSQL("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar SET valor = :VALOR WHERE sequencial_titulo_pagar = :CHAVE",
               {{"VALOR", t.FieldByName("VALOR").Value()}, {"CHAVE", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}});
  RegeneraCustoNotaEntrada();
}

// Compares the payable's issue date, whereas CustoDaNotaEntrada uses the invoice's entry date, so
// the two can differ for the same payable. An issue date equal to the cost date qualifies.
bool TF_Titulo_Pagar_Detalhe::CustoDaDataDoSistema(data::DataSet& t) {
  const Variant dataCusto = ValorConfig("DATA_SISTEMA_CUSTO_NE");
  return !dataCusto.IsNullOrEmpty() && !t.FieldByName("DATA_EMISSAO").IsNull() &&
         std::floor(dataCusto.AsDouble()) <= std::floor(t.FieldByName("DATA_EMISSAO").AsDateTime());
}

// Callers must have stored a changed VALOR beforehand; the due date, by contrast, is passed from
// the open record. The lines are written by the database, so they are read again afterwards.
void TF_Titulo_Pagar_Detalhe::RegeneraCustoNotaEntrada() {
  data::Query& t = *MainTable;
  // The block is committed as it ends (inside a caller's transaction, with it).
  ExecutaSQL("BEGIN korva_mat.pkg_nota_entrada_custo.gera_custo_titulo_pagar(:NOTA, :TITULO, :VENCIMENTO); END;",
             {{"NOTA", t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
              {"TITULO", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()},
              {"VENCIMENTO", t.FieldByName("DATA_VENCIMENTO").Value()}});
  ReabreCustos();
}

// --- apportionment tables ---

void TF_Titulo_Pagar_Detalhe::btnTabelaRateioClick(TObject* /*Sender*/) {
  if (edtTabelaRateio->CanFocus()) edtTabelaRateio->SetFocus();
  const Variant escolha = F_PesquisaGlobal5->Open(kSqlPesquisaTabelaRateio, 1, 2, 1, pgWordSearch);
  // Leaving the search without a choice keeps the table already typed.
  if (escolha.IsNullOrEmpty()) return;
  edtTabelaRateio->SetText(escolha.AsString());
  // Called directly so that the description follows the code chosen in the search.
  edtTabelaRateioExit(edtTabelaRateio);
}

// Text that is not a number, or a table without a description, blanks the label instead of raising
// an error.
void TF_Titulo_Pagar_Detalhe::edtTabelaRateioExit(TObject* /*Sender*/) {
  int tabela = 0;
  const Variant descricao =
      TryStrToInt(Trim(edtTabelaRateio->Text()), tabela)
          ? BuscaValor("korva_ger.tabela_rateio", "descricao", "id_tabela_rateio", "", Variant(tabela))
          : Variant::Null();
  lblTabelaRateio->Caption = descricao.IsNullOrEmpty() ? std::string() : descricao.AsString();
}

void TF_Titulo_Pagar_Detalhe::btnAplicaTabelaRateioClick(TObject* /*Sender*/) {
  data::Query& t = *MainTable;
  // The payable is saved first because the procedure below works from its key in the database. One
  // in edit with DATA_BAIXA filled and the same VALOR is not saved.
  if (t.State() == data::dsInsert || ValorAlterado(t) ||
      (t.State() == data::dsEdit && t.FieldByName("DATA_BAIXA").IsNull())) {
    if (ModoDevolucao())
      Gravar(t);
    else
      Grava();
    if (t.State() != data::dsEdit) t.Edit();
  }
  // Stops after the save above, so clicking with no table typed can still have stored the payable.
  if (Trim(edtTabelaRateio->Text()).empty()) return;
  // Refreshes the description so that the question names the table whose code is in the field now.
  edtTabelaRateioExit(edtTabelaRateio);
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + lblTabelaRateio->Caption + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // As the cost regeneration: committed as it ends.
  ExecutaSQL("BEGIN korva_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:TABELA, :TITULO); END;",
             {{"TABELA", Variant(StrToInt(Trim(edtTabelaRateio->Text())))},
              {"TITULO", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}});
  ReabreCustos();
}

// --- completeness ---

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  // AtivaOuDesativa turns the whole check off when false.
  if (!AtivaOuDesativa || MainTable == nullptr || !MainTable->Active()) return;
  data::Query& t = *MainTable;
  const double valor = Numero(t.FieldByName("VALOR"));
  if (valor == 0) return;
  const Variant obrigatorio = ValorSQL(
      "SELECT /*PRG #4044*/ obrigatorio_rateio_custo_pagar FROM korva_fin.especie_titulo WHERE codigo_especie = :ESPECIE",
      {{"ESPECIE", t.FieldByName("CODIGO_ESPECIE").Value()}});
  // The distribution must be complete only for document types that demand it; for the others a
  // partial one is accepted.
  if (Numero(obrigatorio) != 1) return;
  // Sums the stored lines rather than those on the page. Without lines the sum is 0, which cannot
  // match the non-zero value and is refused.
  const double linhas = Numero(ValorSQL(
      "SELECT /*PRG #4044*/ NVL(SUM(valor), 0) FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :CHAVE",
      {{"CHAVE", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}}));
  // Comparing the two-decimal texts ignores binary residue: a sum of 0.30000000000000004 and a
  // value of 0.3 both give 0.30.
  const std::string a = FormatFloat("##,###,###,##0.00", valor);
  const std::string b = FormatFloat("##,###,###,##0.00", linhas);
  if (a == b) return;
  // The reset and the return to edit come before Recusa because nothing after it runs. The payable
  // is left open for correction.
  if (GerarParcelas() != nullptr) GerarParcelas()->v_new_sequencial = 0;
  if (t.State() != data::dsEdit && t.State() != data::dsInsert) t.Edit();
  Recusa("O total do rateio custo ( " + b + " ) não confere com o \nvalor do título ( " + a + " ) !", mtError);
}

}  // namespace korva::finance
