// The boleto-registration hand-off: when the company's default boleto account registers its
// boletos through the boleto registration web service, the manager gathers the receivables of
// the notes it shows (load-list page: every outbound note of the load lists and of their master
// load lists; NF-e page: the current note's), gives each its bank number when the first has none,
// hands them to the web client for registration and has the registered boletos printed.
#include "edoc/boleto/boleto_sql.h"
#include "edoc/manager/edoc_form.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"

namespace korva::edoc {

namespace {

constexpr int kClausulaNotasSaida = 9;
constexpr int kClausulaSolicitados = 12;
constexpr int kClausulaRomaneiosBoleto = 13;

// Both blocks active as stored: the receivables of IN-list 10 and those of the outbound notes of
// IN-list 9; the parameters' before-open switches the one the page uses.
constexpr const char* kCriterioPlugBoleto =
    "           /*CRITERIO-00(I)*/ AND tr.sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in"
    " WHERE chave = 10) /*CRITERIO-00(F)*/\n"
    "           /*CRITERIO-01(I)*/ AND tr.sequencial_titulo_receber IN (SELECT r9.sequencial_titulo_receber"
    " FROM korva_fin.relacionamento_titulo_receber r9 WHERE r9.sequencial_nota_saida IN"
    " (SELECT numero FROM korva.clausula_in WHERE chave = 9)) /*CRITERIO-01(F)*/\n";

// The notes of the load lists of IN-list 13 and of the load lists whose master is one of them (as
// one list of load lists, which the engine reads before the notes).
constexpr const char* kSqlNotasPlugBoleto =
    "SELECT /*PRG #9070*/ ns.id_nota_fiscal, ns.sequencial_nota_saida\n"
    "  FROM korva_mat.nota_saida ns, korva_ven.romaneio r\n"
    " WHERE r.sequencial_romaneio = ns.sequencial_romaneio\n"
    "   AND r.sequencial_romaneio IN (SELECT numero FROM korva.clausula_in WHERE chave = 13\n"
    "                                 UNION\n"
    "                                 SELECT f.sequencial_romaneio FROM korva_ven.romaneio f\n"
    "                                  WHERE f.sequencial_romaneio_mestre IN\n"
    "                                        (SELECT numero FROM korva.clausula_in WHERE chave = 13))\n"
    " ORDER BY ns.sequencial_nota_saida";

constexpr const char* kSqlNotaSaidaPlugBoleto =
    "SELECT /*PRG #9070*/ t.sequencial_titulo_receber\n"
    "  FROM korva_fin.titulo_receber t, korva_fin.relacionamento_titulo_receber r, korva_mat.nota_saida ns\n"
    " WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber\n"
    "   AND ns.sequencial_nota_saida = r.sequencial_nota_saida\n"
    "   AND ns.id_nota_fiscal = :id_nota_fiscal\n"
    " ORDER BY t.sequencial_titulo_receber";

constexpr const char* kSqlSolicitaPlugBoleto =
    "SELECT /*PRG #9070*/ t.sequencial_titulo_receber, t.valor, t.id_integracao_plugboleto\n"
    "  FROM korva_fin.titulo_receber t\n"
    " WHERE t.sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in WHERE chave = 12)\n"
    "   AND t.id_integracao_plugboleto IS NOT NULL\n"
    " ORDER BY t.sequencial_titulo_receber";

std::vector<Variant> Valores(data::Query& query, const std::string& campo) {
  std::vector<Variant> valores;
  for (query.First(); !query.Eof(); query.Next()) valores.push_back(query.FieldByName(campo).Value());
  return valores;
}

void InsereValores(int chave, const std::vector<Variant>& valores) {
  for (const Variant& valor : valores)
    if (!valor.IsNullOrEmpty()) InsereClausulaIn(chave, valor);
}

}  // namespace

TClienteRegistroBoleto& TF_eDoc::ClienteRegistroBoleto() {
  static TClienteRegistroBoleto cliente;
  return cliente;
}

void TF_eDoc::construirPosAutorizacao() {
  Q_ParametrosPlugBoleto.SQL.SetText(SqlBoletoPlugBoleto(kCriterioPlugBoleto, kCriterioPlugBoleto));
  Q_ParametrosPlugBoleto.BeforeOpen = [this](data::DataSet&) {
    // The page's notes or titles into their IN-list, and only that block on.
    if (TabSheetRomaneio->TabVisible) {
      LimpaClausulaIn(kClausulaNotasSaida);
      if (Q_NotasPlugBoleto.Active())
        InsereValores(kClausulaNotasSaida, Valores(Q_NotasPlugBoleto, "SEQUENCIAL_NOTA_SAIDA"));
      AtivaBlocoSQL(Q_ParametrosPlugBoleto, {"CRITERIO-00", "CRITERIO-01"}, false);
      AtivaBlocoSQL(Q_ParametrosPlugBoleto, {"CRITERIO-01"}, true);
    } else if (TabSheetNFe->TabVisible) {
      LimpaClausulaIn(kClausulaTitulos);
      if (Q_NotaSaidaPlugBoleto.Active())
        InsereValores(kClausulaTitulos, Valores(Q_NotaSaidaPlugBoleto, "SEQUENCIAL_TITULO_RECEBER"));
      AtivaBlocoSQL(Q_ParametrosPlugBoleto, {"CRITERIO-00", "CRITERIO-01"}, false);
      AtivaBlocoSQL(Q_ParametrosPlugBoleto, {"CRITERIO-00"}, true);
    }
    Q_ParametrosPlugBoleto.SQL.Add(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER ");
    Q_ParametrosPlugBoleto.ParamByName("OPCAO_VALOR").SetAsInteger(0);
    Q_ParametrosPlugBoleto.ParamByName("DATA_BASE").SetAsDateTime(Date());
  };
  Q_NotasPlugBoleto.Name = "Q_NotasPlugBoleto";
  Q_NotasPlugBoleto.SQL.SetText(kSqlNotasPlugBoleto);
  Q_NotasPlugBoleto.BeforeOpen = [this](data::DataSet&) {
    LimpaClausulaIn(kClausulaRomaneiosBoleto);
    if (Q_Romaneio.Active()) InsereValores(kClausulaRomaneiosBoleto, Valores(Q_Romaneio, "SEQUENCIAL_ROMANEIO"));
  };
  Q_NotaSaidaPlugBoleto.Name = "Q_NotaSaidaPlugBoleto";
  Q_NotaSaidaPlugBoleto.SQL.SetText(kSqlNotaSaidaPlugBoleto);
  Q_NotaSaidaPlugBoleto.BeforeOpen = [this](data::DataSet&) {
    Q_NotaSaidaPlugBoleto.ParamByName("id_nota_fiscal")
        .SetValue(Q_NFe.Active() && !Q_NFe.IsEmpty() ? Q_NFe.FieldByName("ID_NOTA_FISCAL").Value() : Variant::Null());
  };
  Q_SolicitaPlugBoleto.Name = "Q_SolicitaPlugBoleto";
  Q_SolicitaPlugBoleto.SQL.SetText(kSqlSolicitaPlugBoleto);
  Q_SolicitaPlugBoleto.BeforeOpen = [this](data::DataSet&) {
    LimpaClausulaIn(kClausulaSolicitados);
    InsereValores(kClausulaSolicitados, Valores(Q_ParametrosPlugBoleto, "SEQUENCIAL_TITULO_RECEBER"));
  };
  Q_Obs_Bancos.Name = "Q_Obs_Bancos";
  Q_Obs_Bancos.SQL.SetText(kSqlObservacaoBanco);
  Q_Obs_Bancos.BeforeOpen = [this](data::DataSet&) {
    const bool linha = Q_ParametrosPlugBoleto.Active() && !Q_ParametrosPlugBoleto.IsEmpty();
    Q_Obs_Bancos.ParamByName("banco").SetValue(
        linha ? Q_ParametrosPlugBoleto.FieldByName("CODIGO_BANCO").Value() : Variant::Null());
    Q_Obs_Bancos.ParamByName("sequencial_conta_corrente")
        .SetValue(linha ? Q_ParametrosPlugBoleto.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value() : Variant::Null());
  };
  Q_VerificaLayoutExp.Name = "Q_VerificaLayoutExp";
  Q_LayoutArquivoCampos.Name = "Q_LayoutArquivoCampos";
  construirConsultasExpedicao();
}

void TF_eDoc::recarregarPlugBoleto() {
  if (TabSheetRomaneio->TabVisible) {
    Q_NotasPlugBoleto.Close();
    Q_NotasPlugBoleto.Open();
  } else if (TabSheetNFe->TabVisible) {
    Q_NotaSaidaPlugBoleto.Close();
    Q_NotaSaidaPlugBoleto.Open();
  }
  Q_ParametrosPlugBoleto.Close();
  Q_ParametrosPlugBoleto.SQL.SetText(FSQLPlugBoleto);
  Q_ParametrosPlugBoleto.Open();
}

void TF_eDoc::retornaTipoRemessa(std::string& tipo) {
  recarregarPlugBoleto();
  tipo.clear();
  if (!Q_ParametrosPlugBoleto.IsEmpty()) {
    data::Query conta;
    conta.SQL.SetText(
        "SELECT tipo_remessa FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = :sequencial_conta_corrente");
    Q_ParametrosPlugBoleto.First();
    conta.ParamByName("sequencial_conta_corrente")
        .SetValue(Q_ParametrosPlugBoleto.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value());
    conta.Open();
    if (!conta.IsEmpty()) tipo = Trim(conta.FieldByName("TIPO_REMESSA").AsString());
  }
  if (tipo.empty()) tipo = "SM";
}

void TF_eDoc::gerarNossoNumero(const Variant& titulo) {
  data::Transaction transacao(Q_ParametrosPlugBoleto.GetDatabase());
  try {
    data::Query bloco;
    bloco.SQL.SetText(
        "BEGIN korva_fin.pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber => :titulo); END;");
    bloco.ParamByName("titulo").SetValue(titulo);
    bloco.ExecSQL();
    transacao.Commit();
  } catch (const std::exception&) {
    // The title keeps no bank number; the registration reports it.
    transacao.Rollback();
  }
}

void TF_eDoc::incluirBoletosPlugBoleto() {
  const TClienteRegistroBoleto& cliente = ClienteRegistroBoleto();
  if (!cliente.incluirBoletos || !cliente.imprimirBoletosRegistrados || !cliente.imprimirLoteBoletos)
    throw Exception("Registro de boletos no PlugBoleto não disponível.");
  struct Limpeza {
    TF_eDoc& form;
    ~Limpeza() {
      for (int chave : {kClausulaNotasSaida, kClausulaTitulos, kClausulaSolicitados, kClausulaRomaneiosBoleto})
        LimpaClausulaIn(chave);
      for (data::Query* query : {&form.Q_SolicitaPlugBoleto, &form.Q_ParametrosPlugBoleto, &form.Q_NotasPlugBoleto,
                                 &form.Q_NotaSaidaPlugBoleto, &form.Q_Obs_Bancos})
        query->Close();
    }
  } limpeza{*this};

  recarregarPlugBoleto();
  if (!Q_ParametrosPlugBoleto.IsEmpty()) {
    Q_ParametrosPlugBoleto.First();
    const std::string numero = Q_ParametrosPlugBoleto.FieldByName("NUMERO_TITULO_BANCO").AsString();
    if (Q_ParametrosPlugBoleto.FieldByName("NUMERO_TITULO_BANCO").IsNull() || numero == ".") {
      for (const Variant& titulo : Valores(Q_ParametrosPlugBoleto, "SEQUENCIAL_TITULO_RECEBER")) gerarNossoNumero(titulo);
      Q_ParametrosPlugBoleto.Close();
      Q_ParametrosPlugBoleto.SQL.SetText(FSQLPlugBoleto);
      Q_ParametrosPlugBoleto.Open();
    }
  }
  RichProgresso->AddLine("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...", clBlack);
  {
    const TCursor anterior = Cursor;
    Cursor = crHourGlass;
    struct Restaura {
      TF_eDoc& form;
      TCursor cursor;
      ~Restaura() { form.Cursor = cursor; }
    } restaura{*this, anterior};
    cliente.incluirBoletos(Q_ParametrosPlugBoleto, Q_Obs_Bancos, RichProgresso);
    if (cliente.esperar) cliente.esperar(std::chrono::milliseconds(150));
  }
  Q_SolicitaPlugBoleto.Close();
  Q_SolicitaPlugBoleto.Open();
  if (!Q_SolicitaPlugBoleto.IsEmpty()) {
    cliente.imprimirBoletosRegistrados(Q_SolicitaPlugBoleto, "GESTAO_VENDAS", "E-DOC");
    cliente.imprimirLoteBoletos(Q_SolicitaPlugBoleto, "Print");
  }
}

}  // namespace korva::edoc
