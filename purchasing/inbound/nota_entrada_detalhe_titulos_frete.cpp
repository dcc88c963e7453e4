// The payables of the inbound-invoice detail that follow rules: the freight instalments of a
// carrier with an instalment rule, the number of a payable generated from the invoice, the species
// a user may give a payable, the due date proposed from payment terms, the DIFAL payables that go
// with the invoice's last item and the financial rule of returns checked at the close.
#include <string>
#include <utility>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/utils/number_utils.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/data/stored_proc.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/xml_import/de_para_v3_queries.h"

namespace korva::purchasing {

namespace {

// COUNT yields a row even when nothing matches, so a missing permission reads as 0 rather than as
// an empty result.
constexpr const char* kSqlEspeciePermitida = R"(SELECT COUNT(*) FROM korva_fin.ESPECIE_TITULO_USUARIO
 WHERE ID_ESPECIE_TITULO = :ESPECIE
   AND USUARIO = :USUARIO)";

// Charges, discounts and the paid amount start at 0. ORIGEM 'M' puts the payable among those that
// kSqlExcluirTitulos deletes; only 'A' and 'T' are unlinked instead. The index code is read from
// the stored invoice row, so that row has to be in the database before this runs.
constexpr const char* kSqlGeraTituloPagar = R"(BEGIN
  INSERT INTO korva_fin.TITULO_PAGAR
    (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,
     NUMERO_TITULO, CODIGO_EMPRESA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA_LOCAL, MULTA, MORA_DIARIA, DESCONTO,
     VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA, SEQUENCIAL_ESPECIE_TITULO, ORIGEM,
     CODIGO_INDICE, NUMERO_TITULO_BANCO)
  VALUES
    (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO_ORIGINAL, :DATA_VENCIMENTO, :VALOR,
     :NUMERO_TITULO, :CODIGO_EMPRESA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA_LOCAL, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     (SELECT P.SEQUENCIAL_ESPECIE_DEFAULT FROM korva_mat.PARAMETRO_MATERIAIS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA),
     'M',
     (SELECT N.CODIGO_INDICE FROM korva_mat.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA),
     '.');
END;)";

// Takes the same two parameters as kSqlCustoTituloAprovado, so GeraParcelasFrete can swap one for
// the other without changing what it binds.
constexpr const char* kSqlCustoTitulo =
    "BEGIN korva_mat.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:NOTA, :TITULO); END;";

// The first instalment of a multi-instalment carrier that approves its instalments ('S') is
// written approved.
constexpr const char* kSqlCustoTituloAprovado = R"(BEGIN
  korva_mat.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:NOTA, :TITULO);
  korva.pkg_rpl.enable_replication_mode;
  UPDATE korva_fin.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'
   WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO AND NVL(SITUACAO_APROVACAO, 'X') <> 'A';
  korva.pkg_rpl.disable_replication_mode;
END;)";

// The payment schedule of the purchase processes of the invoice's delivered orders, earliest
// first: each row the invoice's emission plus the payment form's days.
constexpr const char* kSqlVencimentoOrdens = R"(SELECT N.DATA_EMISSAO + F.DIAS VENCIMENTO
  FROM korva_mat.NOTA_ENTRADA N, korva_mat.ORDEM_COMPRA_ENTREGUE E, korva_mat.ORDEM_COMPRA O,
       korva_mat.PAGAMENTO_COMPRA P, korva_mat.FORMA_PAGAMENTO F
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND E.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
   AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND P.ANO_PROCESSO_COMPRA = O.ANO_PROCESSO_COMPRA
   AND P.NUMERO_PROCESSO_COMPRA = O.NUMERO_PROCESSO_COMPRA
   AND F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO
 ORDER BY P.DATA_VENCIMENTO)";

// The instalments of the payment conditions of the sales orders in IN-list set 70, shortest first.
constexpr const char* kSqlVencimentoBoletins = R"(SELECT PC.DIAS QUANTIDADE_DIAS
  FROM korva_ven.PEDIDO P, korva_ven.CONDICAO_PAGAMENTO C, korva_ven.PARCELA_CONDICAO PC
 WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 70)
   AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND PC.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO
 ORDER BY PC.DIAS)";

// The payables are found through their tax lines, so this has to run while those lines still
// exist; once they are deleted the subquery returns nothing and the payables stay. A payable
// without a tax line never matches the IN.
constexpr const char* kSqlExcluiTitulosDifal = R"(DELETE FROM korva_fin.TITULO_PAGAR
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND SEQUENCIAL_TRIBUTACAO_ENTRADA IN (SELECT T.SEQUENCIAL_TRIBUTACAO_ENTRADA FROM korva_mat.TRIBUTACAO_ENTRADA T
                                         WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                                           AND T.CODIGO_TIPO_TRIBUTACAO = 4
                                           AND T.DIFERENCIAL_ALIQUOTA IS NOT NULL
                                           AND T.CODIGO_TIPO_IMPOSTO = 1))";

// Every payable of the invoice, direct or applied: advances and contract payables are unlinked,
// the others deleted.
constexpr const char* kSqlExcluirTitulos = R"(BEGIN
  DELETE FROM korva_mat.VENCIMENTOS_NOTA
   WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
     AND SEQUENCIAL_TITULO_PAGAR IN (SELECT SEQUENCIAL_TITULO_PAGAR FROM korva_fin.TITULO_PAGAR WHERE ORIGEM IN ('A', 'T'));
  UPDATE korva_fin.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL
   WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ORIGEM IN ('A', 'T');
  DELETE FROM korva_fin.TITULO_PAGAR
   WHERE NVL(ORIGEM, 'M') NOT IN ('A', 'T')
     AND (SEQUENCIAL_NOTA_ENTRADA = :NOTA
       OR SEQUENCIAL_TITULO_PAGAR IN (SELECT SEQUENCIAL_TITULO_PAGAR FROM korva_mat.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA));
  DELETE FROM korva_mat.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
END;)";

}  // namespace

// Has to run before GeraParcelasFrete and ExcluirTitulos, which only bind parameters and execute
// these two queries.
void TF_Nota_Entrada_Detalhe_Novo::construirTitulosFrete() {
  Q_GeraTituloPagar.Name = "Q_GeraTituloPagar";
  Q_GeraTituloPagar.SQL.SetText(kSqlGeraTituloPagar);
  Q_ExcluirTitulos.Name = "Q_ExcluirTitulos";
  Q_ExcluirTitulos.SQL.SetText(kSqlExcluirTitulos);
}

// Works as an allow list: a user with no row for the species is refused, and a null or empty
// species is refused without asking the database.
bool TF_Nota_Entrada_Detalhe_Novo::EspecieTituloPermitida(const Variant& especie) const {
  if (especie.IsNullOrEmpty()) return false;
  return ValorSQL(kSqlEspeciePermitida, {{"ESPECIE", especie}, {"USUARIO", Variant(UsuarioAtual())}}).AsInteger() > 0;
}

// Leaves the query open for its callers to read. Closing it first makes Open run again with the
// invoice's present supplier and category instead of keeping the rows of an earlier pair.
void TF_Nota_Entrada_Detalhe_Novo::AbreVerificaTransportadora() {
  data::DataSet& nota = *MainTable;
  Q_VerificaTransportadora.Close();
  Q_VerificaTransportadora.ParamByName("CODIGO_FORNECEDOR").SetValue(nota.FieldByName("CODIGO_FORNECEDOR").Value());
  Q_VerificaTransportadora.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  Q_VerificaTransportadora.Open();
}

// The flag is read from the first row alone, and a carrier without rows counts as not automatic.
// As a side effect the rule rows are reloaded and left open, ready for GeraParcelasFrete.
bool TF_Nota_Entrada_Detalhe_Novo::TitulosFreteAutomaticos() {
  AbreVerificaTransportadora();
  return !Q_VerificaTransportadora.IsEmpty() && Q_VerificaTransportadora.FieldByName("GERA_TITULO_FRETE_AUTO").AsInteger() != 0;
}

// The number is composed by the stored procedure from the invoice key, the company's complement
// setting and the invoice's own complement number. Nothing about the instalment is passed in,
// although GeraParcelasFrete calls this once per instalment.
std::string TF_Nota_Entrada_Detalhe_Novo::NumeroTituloNota() {
  data::DataSet& nota = *MainTable;
  SP_ComplementoTitulo.ParamByName("P_SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  SP_ComplementoTitulo.ParamByName("P_COMPLEMENTO_TITULO")
      .SetValue(BuscaValor("korva_mat.parametro_materiais", "complemento_titulo", "codigo_empresa", "",
                           nota.FieldByName("CODIGO_EMPRESA").Value()));
  // Cleared before each run so that the number of an earlier call is not handed in again.
  SP_ComplementoTitulo.ParamByName("P_COMPLEMENTO_TITULO_NUMERO").SetValue(Variant::Null());
  SP_ComplementoTitulo.ParamByName("P_NUMERO_COMPLEMENTO").SetValue(nota.FieldByName("NUMERO_COMPLEMENTO").Value());
  SP_ComplementoTitulo.ExecProc();
  return SP_ComplementoTitulo.ParamByName("P_COMPLEMENTO_TITULO_NUMERO").AsString();
}

// Writes one payable for each row of Q_VerificaTransportadora, which must already be open for this
// invoice: the method walks the rows but does not load them. Either all the instalments are stored
// or none.
void TF_Nota_Entrada_Detalhe_Novo::GeraParcelasFrete(double restante, double retidos, const Variant& credor,
                                                     const Variant& local) {
  data::DataSet& nota = *MainTable;
  const Variant especie = BuscaValor("korva_mat.categoria_nota_entrada", "sequencial_especie_titulo",
                                     "sequencial_categoria_entrada", "", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  // Checked before a transaction is started or a key is drawn, so a refusal leaves nothing to
  // undo.
  if (!EspecieTituloPermitida(especie)) {
    MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtWarning, {mbOK});
    Abort();
  }
  data::Database& banco = data::DatabaseByName("Data_Base");
  // A transaction that is already open is joined, not nested. The Commit or Rollback below then
  // ends it as a whole, including whatever was written in it before this call.
  if (!banco.InTransaction()) banco.StartTransaction();
  try {
    // Due dates count from the entry date, not from the invoice's emission, and the payable's own
    // DATA_EMISSAO takes the entry date too. An entry on 10 March with 30 days falls due on 9
    // April.
    const TDateTime entrada = nota.FieldByName("DATA_ENTRADA").AsDateTime();
    // Sum of the rounded instalments handed out so far. The row that takes the remainder must come
    // after all the others, or it would also claim amounts not yet counted here.
    double acumulado = 0;
    for (Q_VerificaTransportadora.First(); !Q_VerificaTransportadora.Eof(); Q_VerificaTransportadora.Next()) {
      // Drawn before the insert because the cost procedure needs the same key afterwards.
      const double titulo = ProximoValorSequencia("korva_fin.SQ_TITULO_PAGAR");
      const Variant numero = Q_VerificaTransportadora.FieldByName("NUMERO").Value();
      const Variant ultima = Q_VerificaTransportadora.FieldByName("ULTIMA_PARCELA").Value();
      const TDateTime vencimento = entrada + Q_VerificaTransportadora.FieldByName("DIAS_VENCIMENTO").AsFloat();
      double parcela = 0;
      if (numero.IsNullOrEmpty() || ultima.IsNullOrEmpty() || numero.AsDouble() == ultima.AsDouble()) {
        // The last instalment (or the only one of a carrier without rules) takes the remainder.
        parcela = restante - acumulado;
      } else {
        // The percentage applies to the whole amount, not to what is left of it. With 100.00 and
        // three rows of 33.33%, the first two get 33.33 each, acumulado reaches 66.66 and the last
        // gets 33.34, so rounding loses no cent.
        parcela = Arredondar(2, Q_VerificaTransportadora.FieldByName("PERCENTUAL").AsFloat() * restante / 100);
        acumulado += parcela;
      }
      const std::pair<const char*, Variant> valores[] = {
          {"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)},
          {"CODIGO_FORNECEDOR", credor},
          {"DATA_EMISSAO", Variant::FromDate(entrada)},
          {"DATA_VENCIMENTO_ORIGINAL", Variant::FromDate(vencimento)},
          {"DATA_VENCIMENTO", Variant::FromDate(vencimento)},
          {"VALOR", Variant(parcela - Arredondar(2, retidos))},
          {"NUMERO_TITULO", Variant(NumeroTituloNota())},
          {"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()},
          {"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())},
          {"CODIGO_EMPRESA_LOCAL", local}};
      // The names in the table must match the placeholders of kSqlGeraTituloPagar; a placeholder
      // added there needs an entry in the table.
      for (const auto& [nome, valor] : valores) Q_GeraTituloPagar.ParamByName(nome).SetValue(valor);
      Q_GeraTituloPagar.ExecSQL();
      // Instalment 1 of 3 qualifies; 2 of 3, a single 1 of 1 and a row without numbering do not,
      // whatever the criterion says.
      const bool aprova = Q_VerificaTransportadora.FieldByName("CRITERIO_APROVACAO_PARCELAS").AsString() == "S" &&
                          !numero.IsNullOrEmpty() && numero.AsInteger() == 1 && !ultima.IsNullOrEmpty() &&
                          ultima.AsInteger() > 1;
      // Runs after the insert because the procedure, and the approval update when chosen, work on
      // the payable by its key.
      ExecutaSQL(aprova ? kSqlCustoTituloAprovado : kSqlCustoTitulo,
                 {{"NOTA", Variant(SequencialNota())}, {"TITULO", Variant(titulo)}});
    }
    banco.Commit();
  } catch (...) {
    // The check covers a failure that has already ended the transaction. The exception is then
    // passed on, so the list below is not reloaded.
    if (banco.InTransaction()) banco.Rollback();
    throw;
  }
  AbreLista(Q_Titulo_Pagar);
  Q_Titulo_Pagar.Last();
}

// Proposes a due date as text, or an empty result when there is none. Origin 1 goes by the
// invoice's purchase orders; any other value goes by the sales orders in IN-list set 70, which
// must be filled before the call.
std::string TF_Nota_Entrada_Detalhe_Novo::BuscaDataVencimentoCondicao(int origem) {
  data::DataSet& nota = *MainTable;
  const TDateTime emissao = nota.FieldByName("DATA_EMISSAO").AsDateTime();
  if (origem == 1) {
    const auto datas = ConsultaSQL(kSqlVencimentoOrdens, {{"NOTA", Variant(SequencialNota())}});
    for (; !datas->Eof(); datas->Next()) {
      const TDateTime data = datas->Fields(0).AsDateTime();
      // Takes the first acceptable row in the query's order, which is that of the process's stored
      // due date. A null date is skipped, and a date equal to the emission is accepted.
      if (!datas->Fields(0).IsNull() && data >= emissao) return DateToStr(data);
    }
    const Variant dias = BuscaValor("korva_fin.parametros", "dias_minimo_vencimento", "codigo_empresa", "",
                                    nota.FieldByName("CODIGO_EMPRESA").Value());
    // Fallback when no order gives a date: the company's minimum days, used only if positive.
    // Emission on 1 June with 15 days gives 16 June.
    if (!dias.IsNullOrEmpty() && dias.AsDouble() > 0) return DateToStr(emissao + dias.AsDouble());
    return "";
  }
  const auto parcelas = ConsultaSQL(kSqlVencimentoBoletins);
  if (parcelas->IsEmpty()) return "";
  // Only the first row counts, which is the shortest term among all the listed orders: terms of
  // 30, 60 and 90 days propose emission plus 30.
  return DateToStr(emissao + parcelas->Fields(0).AsFloat());
}

// Does nothing unless the company's parameter is exactly 1, so for other companies existing
// payables are left as they are.
void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosPagarDifal(double codigo_empresa, double sequencial_nota_entrada) {
  const Variant gera = BuscaValor("korva_mat.parametro_materiais", "gerar_titulo_pagar_difal", "codigo_empresa", "",
                                  Variant(codigo_empresa));
  if (gera.IsNullOrEmpty() || gera.AsInteger() != 1) return;
  ExecutaSQL(kSqlExcluiTitulosDifal, {{"NOTA", Variant(sequencial_nota_entrada)}});
}

void TF_Nota_Entrada_Detalhe_Novo::ValidaRegraFinanceira() {
  const double boletins =
      ValorSQL("SELECT COUNT(*) FROM korva_ven.BOLETIM_OCORRENCIA_DEV WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
               {{"NOTA", Variant(SequencialNota())}})
          .AsDouble();
  // Stops only when the invoice has return bulletins, the rule group is on screen and nothing is
  // chosen in it. A hidden group lets the close go on, as the user would have nowhere to choose.
  if (boletins > 0 && GRB_RegraFinanceira->Visible && cxDB_RegraFinanceira->ItemIndex() < 0) {
    MessageDlg("Atenção! Para continuar escolha a Regra Financeira na aba Dados!", mtWarning, {mbOK});
    Abort();
  }
}

// The order inside the block matters. Links of 'A' and 'T' payables go first, the delete then uses
// the remaining links to find applied payables, and those links go last. No transaction is started
// or committed here.
void TF_Nota_Entrada_Detalhe_Novo::ExcluirTitulos() {
  Q_ExcluirTitulos.ParamByName("NOTA").SetAsFloat(SequencialNota());
  Q_ExcluirTitulos.ExecSQL();
}

}  // namespace korva::purchasing
