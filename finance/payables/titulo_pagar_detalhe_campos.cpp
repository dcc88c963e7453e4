// The payable editor's header and "Documento" rules: searches, what leaving a field checks and
// fills, the fine, interest, discount and net-value computations, the origin group, the page
// change and the tool-bar actions "&Grava", "&Novo" and "G&erar Parcelas".
#include <cmath>

#include "finance/payables/f_gerar_parcelas_contas_pagar.h"
#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "finance/payables/nota_entrada_aberta.h"
#include "finance/payables/titulo_pagar_detalhe_sql.h"
#include "finance/returns/pecas_devolucao.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// Null and empty both read as 0, so the rules below can compare and add without testing each
// column; in exchange, they cannot tell a missing value from a zero.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }
double Numero(const data::Field& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }

// The species query compares the user name exactly, with no UPPER on its side, so the name is
// trimmed and upper-cased here.
std::string UsuarioMaiusculo() { return UpperCase(Trim(UsuarioAtual())); }

// The character map of a title number: symbols become a dot, accented vowels lose their accent.
std::string NormalizaNumeroTitulo(const std::string& texto) {
  // Characters that are not in the table, ç among them, pass through unchanged.
  static const std::pair<const char*, const char*> kMapa[] = {
      {"$", "."}, {"@", "."}, {"^", "."}, {"`", "."}, {"~", "."}, {"ª", "."}, {"´", "."}, {"º", "."},
      {"À", "A"}, {"Á", "A"}, {"Â", "A"}, {"Ã", "A"}, {"Ä", "A"}, {"È", "E"}, {"É", "E"}, {"Ê", "E"},
      {"Ë", "E"}, {"Ì", "I"}, {"Í", "I"}, {"Î", "I"}, {"Ï", "I"}, {"Ò", "O"}, {"Ó", "O"}, {"Ô", "O"},
      {"Õ", "O"}, {"Ö", "O"}, {"Ù", "U"}, {"Ú", "U"}, {"Û", "U"}, {"Ü", "U"}, {"à", "a"}, {"á", "a"},
      {"â", "a"}, {"ã", "a"}, {"ä", "a"}, {"è", "e"}, {"é", "e"}, {"ê", "e"}, {"ë", "e"}, {"ì", "i"},
      {"í", "i"}, {"î", "i"}, {"ï", "i"}, {"ò", "o"}, {"ó", "o"}, {"ô", "o"}, {"õ", "o"}, {"ö", "o"},
      {"ù", "u"}, {"ú", "u"}, {"û", "u"}, {"ü", "u"}};
  std::string resultado;
  size_t i = 0;
  while (i < texto.size()) {
    bool trocou = false;
    // Matches whole byte sequences and advances by the length of the entry found, so an accented
    // letter of several bytes is replaced as a unit. NF$12º becomes NF.12. with a dot for each
    // symbol.
    for (const auto& [de, para] : kMapa) {
      const std::string origem(de);
      if (texto.compare(i, origem.size(), origem) == 0) {
        resultado += para;
        i += origem.size();
        trocou = true;
        break;
      }
    }
    if (!trocou) resultado += texto[i++];
  }
  return resultado;
}

}  // namespace

// Gives other files access to the mapping, which itself is local to this one.
std::string NumeroTituloNormalizado(const std::string& texto) { return NormalizaNumeroTitulo(texto); }

// --- company and location ---

namespace {

// A null code matches no row and is refused like an unknown one. The focus goes back before the
// throw, because nothing after it runs.
void VerificaEmpresaPermitida(TDBEdit* edit) {
  const Variant permitida = ValorSQL(
      "SELECT /*PRG #4044*/ COUNT(*) FROM korva.empresas_permitidas WHERE codigo_empresa = :EMPRESA",
      {{"EMPRESA", edit->Field() != nullptr ? edit->Field()->Value() : Variant::Null()}});
  if (Numero(permitida) > 0) return;
  if (edit->CanFocus()) edit->SetFocus();
  throw Exception("Empresa não permitida!");
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(TObject* /*Sender*/) {
  if (Trim(DBEdit20->Text()).empty() || !Editando()) return;
  // Throws for a forbidden company, so neither the collection place nor the name is filled from
  // it.
  VerificaEmpresaPermitida(DBEdit20);
  // The collection place depends on the company, so it is looked up again whenever the company
  // field is left.
  LocalCobrancaUsuario();
  MainTable->FieldByName("RAZAO_SOCIAL_EMPRESA")
      .SetValue(BuscaValor("korva_fis.empresa", "razao_social", "codigo_empresa", "",
                           MainTable->FieldByName("CODIGO_EMPRESA").Value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(TObject* /*Sender*/) {
  if (Trim(DBEdit13->Text()).empty() || !Editando()) return;
  VerificaEmpresaPermitida(DBEdit13);
  MainTable->FieldByName("RAZAO_SOCIAL_LOCAL")
      .SetValue(BuscaValor("korva_fis.empresa", "razao_social", "codigo_empresa", "",
                           MainTable->FieldByName("CODIGO_EMPRESA_LOCAL").Value()));
}

// Applies the collection place configured for this company and database user, for payables of
// origin M. Without a configured row the field is open to typing; with one it is locked, whether
// or not the value was filled in just now.
void TF_Titulo_Pagar_Detalhe::LocalCobrancaUsuario() {
  if (MainTable == nullptr || !MainTable->Active() || MainTable->FieldByName("ORIGEM").AsString() != "M") return;
  data::Query local;
  local.SQL.SetText(
      "SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social FROM korva_fin.parametro_local_cobranca p "
      "JOIN korva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa_local "
      "WHERE p.codigo_empresa = :EMPRESA AND UPPER(p.usuario) = UPPER(USER)");
  local.ParamByName("EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
  local.Open();
  if (local.IsEmpty()) {
    Habilita(DBEdit13, true);
    B_Local->Enabled = true;
    return;
  }
  // A new payable takes the configured place each time, so it follows a change of company. An
  // existing one is filled only if it has none, and so keeps the place it was saved with.
  if (MainTable->State() == data::dsInsert || Numero(MainTable->FieldByName("CODIGO_EMPRESA_LOCAL")) == 0) {
    if (!Editando()) MainTable->Edit();
    MainTable->FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(local.Fields(0).Value());
    MainTable->FieldByName("RAZAO_SOCIAL_LOCAL").SetValue(local.Fields(1).Value());
  }
  DBEdit13->Enabled = false;
  DBEdit13->Color = clMenu;
  B_Local->Enabled = false;
}

// --- species, supplier, bank, currency, number ---

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  // Stays null for an empty code, for an unknown one and for one not granted to this user, so a
  // single branch refuses all three.
  Variant descricao;
  if (!Trim(DBEdit15->Text()).empty())
    descricao = ValorSQL(
        "SELECT /*PRG #4044*/ e.descricao FROM korva_fin.especie_titulo e WHERE e.codigo_especie = :CODIGO "
        "AND EXISTS (SELECT 1 FROM korva_fin.especie_titulo_usuario u "
        "WHERE u.id_especie_titulo = e.sequencial_especie_titulo AND u.usuario = :USUARIO)",
        {{"CODIGO", Variant(Trim(DBEdit15->Text()))}, {"USUARIO", Variant(UsuarioMaiusculo())}});
  if (descricao.IsNullOrEmpty()) {
    MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!", mtInformation, {mbOK});
    // The code is cleared along with its name; B_GravaClick later takes an empty code as a refused
    // species.
    MainTable->FieldByName("CODIGO_ESPECIE").Clear();
    MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO").Clear();
    Abort();
  }
  MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO").SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(TObject* /*Sender*/) {
  if (Trim(DBEdit2->Text()).empty() || !Editando()) return;
  data::Query fornecedor;
  fornecedor.SQL.SetText(
      "SELECT /*PRG #4044*/ f.razao_social, f.cgc, f.tipo_pessoa, f.id_entidade, "
      "korva_mat.situacao_fornecedor(f.codigo_fornecedor) SITUACAO "
      "FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = :FORNECEDOR AND f.situacao = 'A'");
  fornecedor.ParamByName("FORNECEDOR").SetValue(MainTable->FieldByName("CODIGO_FORNECEDOR").Value());
  fornecedor.Open();
  if (fornecedor.IsEmpty()) {
    MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear();
    return;
  }
  MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(fornecedor.Fields(0).Value());
  MainTable->FieldByName("CGC_FORNECEDOR").SetValue(fornecedor.Fields(1).Value());
  MainTable->FieldByName("TIPO_PESSOA_FORNECEDOR").SetValue(fornecedor.Fields(2).Value());
  const data::Field& entidade = fornecedor.Fields(3);
  // Two separate refusals follow. The first applies only to a supplier linked to an entity and
  // asks whether that entity is active; the second goes by the supplier's own status B.
  if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0) {
    MessageDlg("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK});
    Abort();
  }
  if (fornecedor.Fields(4).AsString() == "B") {
    MessageBox("Não é possível realizar esta operação com um fornecedor bloqueado", "Fornecedor bloqueado",
               MB_OK + MB_ICONWARNING);
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    Abort();
  }
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(TObject* /*Sender*/) {
  if (Trim(DBEdit10->Text()).empty() || !Editando()) return;
  MainTable->FieldByName("NOME_BANCO")
      .SetValue(BuscaValor("korva_fin.banco", "nome_banco", "codigo_banco", "",
                           MainTable->FieldByName("CODIGO_BANCO").Value()));
}

// The day's quote is shown only for a currency that is neither the national one nor the first
// foreign one of the configuration. If those were 1 and 2, currency 2 would hide it and currency 3
// would show it.
void TF_Titulo_Pagar_Detalhe::ExibeCotacaoDia() {
  const Variant indice = MainTable->FieldByName("CODIGO_INDICE").Value();
  const bool exibe = !indice.IsNullOrEmpty() && Numero(indice) != Numero(ValorConfig("MOEDA_NACIONAL")) &&
                     Numero(indice) != Numero(ValorConfig("MOEDA_ESTRANGEIRA1"));
  Label_CotacaoDia->Visible = exibe;
  DBText_CotacaoDia->Visible = exibe;
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(TObject* /*Sender*/) {
  if (Editando()) {
    if (!Trim(DBEdit4->Text()).empty()) {
      MainTable->FieldByName("DESCRICAO_INDICE")
          .SetValue(BuscaValor("korva_fin.indice", "descricao", "codigo_indice", "",
                               MainTable->FieldByName("CODIGO_INDICE").Value()));
    } else {
      MessageDlg("Moeda Inválida", mtWarning, {mbOK});
      if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    }
    // Fine, daily interest, expenses and rebate take over the display format of VALOR.
    const std::string formato = MainTable->FieldByName("VALOR").DisplayFormat;
    for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
      MainTable->FieldByName(campo).DisplayFormat = formato;
  }
  const Variant indice = MainTable->FieldByName("CODIGO_INDICE").Value();
  // Must come before the next test, which reads the label's visibility as the answer to whether
  // this currency needs a quote.
  ExibeCotacaoDia();
  if (Label_CotacaoDia->Visible && Editando()) {
    // Builds a text, not a number: the day and the quote with three decimals, such as 05/03/2024 -
    // 5.432 for a quote of 5.4321, with the decimal sign of the database session.
    MainTable->FieldByName("COTACAO_DIA")
        .SetValue(ValorSQL("SELECT /*PRG #4044*/ TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - ' || "
                           "TO_CHAR(korva_fin.valor_indice(:INDICE, TRUNC(SYSDATE)), 'FM9990D000') FROM DUAL",
                           {{"INDICE", indice}}));
  }
  AjustaFechamentoCambio();
  ExibePaineisMoeda(!indice.IsNullOrEmpty() && Numero(indice) != Numero(ValorConfig("MOEDA_NACIONAL")));
}

void TF_Titulo_Pagar_Detalhe::AjustaFechamentoCambio() {
  bool visivel = false;
  try {
    const Variant nacional = ValorSQL("SELECT /*PRG #4044*/ moeda_nacional FROM korva.config_korva");
    visivel = Numero(MainTable->FieldByName("CODIGO_INDICE").Value()) != Numero(nacional);
  } catch (const Exception&) {
    visivel = false;
  }
  pnlFechamentoCambio->Visible = visivel;
  // A payable whose currency is not the national one keeps its closing data; the lines below are
  // not for it.
  if (visivel) return;
  // Only a closing left on a national payable is cleared: writing the same values again would
  // mark an untouched payable as changed.
  data::Field& data = MainTable->FieldByName("DATA_FECHAMENTO_CAMBIO");
  data::Field& valor = MainTable->FieldByName("VALOR_FECHAMENTO_CAMBIO");
  // A value of zero counts as no closing, the same as null.
  if (data.IsNull() && (valor.IsNull() || valor.AsFloat() == 0)) return;
  if (!Editando()) MainTable->Edit();
  data.Clear();
  valor.SetValue(Variant(0.0));
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  const std::string texto = DBEdit1->Text();
  const std::string normalizado = NormalizaNumeroTitulo(texto);
  // Compares with the column rather than with the typed text, so a number that is already stored
  // in normalized form is not written again.
  if (normalizado != MainTable->FieldByName("NUMERO_TITULO").AsString())
    MainTable->FieldByName("NUMERO_TITULO").SetValue(Variant(normalizado));
}

// --- due dates and value ---

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(TObject* /*Sender*/) {
  // Only fills a gap: the original due date is copied when the due date is empty and its field can
  // be reached. A due date already entered is not replaced.
  if (!Editando() || !DBDateEdit3->CanFocus() || !MainTable->FieldByName("DATA_VENCIMENTO").IsNull()) return;
  const data::Field& original = MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL");
  if (original.IsNull() || Trim(DBDateEdit2->Text()).empty()) return;
  MainTable->FieldByName("DATA_VENCIMENTO").SetValue(original.Value());
}

namespace {

// True when the due date lies before the discount date.
bool DescontoAposVencimento(data::DataSet& titulo) {
  const data::Field& vencimento = titulo.FieldByName("DATA_VENCIMENTO");
  const data::Field& desconto = titulo.FieldByName("DATA_DESCONTO");
  // The comparison is strict and a missing date never conflicts: due on the 10th with a discount
  // until the 10th is accepted, until the 11th is not.
  return !vencimento.IsNull() && !desconto.IsNull() && vencimento.AsDateTime() < desconto.AsDateTime();
}

}  // namespace

// A missing due date stops the user with Abort. A conflict with the discount date is milder: the
// due date stands, the discount date is cleared and the focus moves there.
void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  if (MainTable->FieldByName("DATA_VENCIMENTO").IsNull()) {
    MessageDlg("Atenção! Informe a data de vencimento! ", mtInformation, {mbOK});
    if (DBDateEdit3->CanFocus()) DBDateEdit3->SetFocus();
    Abort();
  }
  if (!Trim(DBDateEdit4->Text()).empty() && DescontoAposVencimento(*MainTable)) {
    MessageDlg("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!",
               mtInformation, {mbOK});
    MainTable->FieldByName("DATA_DESCONTO").Clear();
    if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
  }
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit4Exit(TObject* /*Sender*/) {
  if (Editando() && DescontoAposVencimento(*MainTable)) {
    MessageDlg("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!",
               mtInformation, {mbOK});
    MainTable->FieldByName("DATA_DESCONTO").Clear();
    if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
  }
  // Runs even if no conflict was found, since the discount counts in the net value only up to its
  // date.
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::ReabreCotacao() {
  Q_Cotacao.Close();
  Q_Cotacao.Open();
}

// VALOR is the base of the apportionment and of the percentages for fine and daily interest, so
// all of these are redone first. The totals further down are filled only for a payable being
// inserted.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(TObject* /*Sender*/) {
  GeraCustoTituloPagar();
  dbMultaPercExit(DBEdit7);
  dbMoraPercExit(DBEdit7);
  if (MainTable->State() != data::dsInsert) return;
  ReabreCotacao();
  const Variant indice = MainTable->FieldByName("CODIGO_INDICE").Value();
  const Variant hoje = ValorSQL("SELECT /*PRG #4044*/ korva_fin.valor_indice(:INDICE, TRUNC(SYSDATE)) FROM DUAL",
                                {{"INDICE", indice}});
  // A missing quote counts as 1, which leaves the amounts unconverted instead of turning them into
  // zero.
  const double q = hoje.IsNullOrEmpty() ? 1.0 : hoje.AsDouble();
  const double valor = Numero(MainTable->FieldByName("VALOR"));
  // The two totals swap roles with the currency. With VALOR 200, quote 5 and a currency other than
  // 1, VALOR_TOTAL is 200 and VALOR_TITULO 1000; for currency 1 the quote goes into VALOR_TOTAL
  // instead.
  if (Numero(indice) != 1) {
    MainTable->FieldByName("VALOR_TOTAL").SetValue(Variant(valor));
    MainTable->FieldByName("VALOR_TITULO").SetValue(Variant(valor * q));
  } else {
    MainTable->FieldByName("VALOR_TOTAL").SetValue(Variant(valor * q));
    MainTable->FieldByName("VALOR_TITULO").SetValue(Variant(valor));
  }
  // Comes after the two exit rules on purpose of order: they call Calcula_Valor_Liquido, which
  // writes VALOR_ATUALIZADO from its query, and this value replaces it.
  MainTable->FieldByName("VALOR_ATUALIZADO").SetValue(Variant(valor * q));
  MainTable->FieldByName("VALOR_ABERTO").SetValue(Variant(valor));
  MainTable->FieldByName("VALOR_CAMBIO").SetValue(Q_Cotacao.FieldByName("VALOR_CAMBIO").Value());
  MainTable->FieldByName("COTACAO_HOJE").SetValue(Q_Cotacao.FieldByName("COTACAO_HOJE").Value());
}

// --- fine, interest and discounts ---

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(TObject* /*Sender*/) {
  // Derives the fine only from a percentage above zero: 2 on a value of 1000 gives 20. With no
  // percentage, a fine typed as an amount stays.
  if (Editando() && Numero(MainTable->FieldByName("JUROS_MULTA")) > 0)
    MainTable->FieldByName("MULTA").SetValue(
        Variant(Numero(MainTable->FieldByName("VALOR")) * Numero(MainTable->FieldByName("JUROS_MULTA")) / 100));
  Calcula_Valor_Liquido();
}

// Daily interest and a fixed interest amount exclude each other, and the one entered last wins.
// Here the daily side clears VALOR_JUROS; DBEdit12Exit does the reverse.
void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::DataSet& t = *MainTable;
  // The percentage is per day: 0.1 on a value of 1000 gives 1.00 for each day late.
  if (Numero(t.FieldByName("JUROS_MORA")) > 0)
    t.FieldByName("MORA_DIARIA").SetValue(
        Variant(Numero(t.FieldByName("VALOR")) * Numero(t.FieldByName("JUROS_MORA")) / 100));
  if (Numero(t.FieldByName("MORA_DIARIA")) != 0 && Numero(t.FieldByName("VALOR_JUROS")) != 0)
    t.FieldByName("VALOR_JUROS").SetValue(Variant(0.0));
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::DataSet& t = *MainTable;
  if (Numero(t.FieldByName("VALOR_JUROS")) != 0 && Numero(t.FieldByName("MORA_DIARIA")) != 0) {
    t.FieldByName("MORA_DIARIA").SetValue(Variant(0.0));
    // The percentage has to go too. If it stayed, the next run of dbMoraPercExit, for instance
    // after VALOR is left, would rebuild the daily amount from it and wipe the fixed interest.
    t.FieldByName("JUROS_MORA").SetValue(Variant(0.0));
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(TObject* /*Sender*/) { Calcula_Valor_Liquido(); }

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::DataSet& t = *MainTable;
  // A daily discount replaces the dated one, and the limit date goes with it because it means
  // nothing without the amount. The other direction is in AdrockDBCalcEdit4Exit and
  // DBComboBox1Exit.
  if (Numero(t.FieldByName("DESCONTO_DIARIO")) > 0 && Numero(t.FieldByName("DESCONTO")) > 0) {
    t.FieldByName("DESCONTO").SetValue(Variant(0.0));
    t.FieldByName("DATA_DESCONTO").Clear();
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::DataSet& t = *MainTable;
  // The discount amount decides which fields can be used. An amount opens the type and the limit
  // date and moves on to the type; zero clears the date, closes both and sends the user to the
  // daily discount.
  if (Numero(t.FieldByName("DESCONTO")) != 0) {
    Habilita(DBDateEdit4, true);
    Habilita(DBComboBox1, true);
    if (DBComboBox1->CanFocus()) DBComboBox1->SetFocus();
    if (Numero(t.FieldByName("DESCONTO_DIARIO")) != 0) t.FieldByName("DESCONTO_DIARIO").SetValue(Variant(0.0));
  } else {
    t.FieldByName("DATA_DESCONTO").Clear();
    Habilita(DBDateEdit4, false);
    DBComboBox1->Enabled = false;
    DBComboBox1->Color = clMenu;
    if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::DataSet& t = *MainTable;
  // Repeats the test on the amount for the next step of the same sequence: with a discount the
  // user goes on from the type to the limit date, without one to the daily discount.
  if (Numero(t.FieldByName("DESCONTO")) != 0) {
    Habilita(DBDateEdit4, true);
    if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
    if (Numero(t.FieldByName("DESCONTO_DIARIO")) != 0) t.FieldByName("DESCONTO_DIARIO").SetValue(Variant(0.0));
  } else {
    t.FieldByName("DATA_DESCONTO").Clear();
    Habilita(DBDateEdit4, false);
    if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(TObject* /*Sender*/) {
  if (!Editando()) return;
  if (Numero(MainTable->FieldByName("TAXA_BOLETO")) != 0) Calcula_Valor_Liquido();
}

// --- net value ---

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
  if (MainTable == nullptr || !MainTable->Active()) return;
  // The key is bound anew and the query run on each call, as the updated value comes from the
  // database and not from the columns on screen.
  Q_ValorAtualizado.Close();
  Q_ValorAtualizado.ParamByName("sequencial").SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  Q_ValorAtualizado.Open();
  // A payable that is only being viewed stops here. Writing the two results would need edit state
  // and would make it look changed.
  if (!Editando()) return;
  MainTable->FieldByName("VALOR_ATUALIZADO").SetValue(Q_ValorAtualizado.Fields(0).Value());
  MainTable->FieldByName("VALOR_LIQUIDO").SetValue(Variant(ValorLiquidoCalculado()));
}

// Net value as of today: value less rebate, plus fine and interest if late, less discounts, plus
// the bank slip fee. Five days late with value 1000, fine 20, daily interest 1 and fee 3 gives
// 1000 + 20 + 5 + 3 = 1028. A settled payable yields 0.
double TF_Titulo_Pagar_Detalhe::ValorLiquidoCalculado() {
  data::DataSet& t = *MainTable;
  if (!t.FieldByName("DATA_BAIXA").IsNull()) return 0.0;
  const double hoje = std::floor(Date());
  const double valor = Numero(t.FieldByName("VALOR"));
  const double abatimento = Numero(t.FieldByName("ABATIMENTO"));
  // The rebate lowers the base before anything else is added: 1000 with a rebate of 100 starts
  // from 900.
  const double base = abatimento > 0 ? valor - abatimento : valor;

  const data::Field& original = t.FieldByName("DATA_VENCIMENTO_ORIGINAL");
  double d = original.IsNull() ? 0.0 : std::floor(original.AsDateTime());
  // DayOfWeek counts from Sunday as 1. On a Monday, a due date on the weekend just past moves to
  // that Monday, so paying then costs neither fine nor interest. On Tuesday nothing is moved, and
  // a Saturday due date counts as three days late.
  if (d != 0 && DayOfWeek(hoje) == 2) {  // today a Monday
    if (DayOfWeek(d) == 7) d += 2;       // due on Saturday
    else if (DayOfWeek(d) == 1) d += 1;  // due on Sunday
  }
  double multa = 0, mora = 0;
  if (hoje > d) {
    // The fine is charged once, however late the payment; the daily interest grows with the days.
    if (Numero(t.FieldByName("MULTA")) > 0) multa = Numero(t.FieldByName("MULTA"));
    if (Numero(t.FieldByName("MORA_DIARIA")) > 0) mora = (hoje - d) * Numero(t.FieldByName("MORA_DIARIA"));
  }
  const double juros = std::max(0.0, Numero(t.FieldByName("VALOR_JUROS")));

  double descontoData = 0;
  const data::Field& dataDesconto = t.FieldByName("DATA_DESCONTO");
  const double desconto = Numero(t.FieldByName("DESCONTO"));
  // The limit date itself still earns the discount. A percentage is taken of the full value, not
  // of the base after the rebate: 5 on 1000 is 50 even with a rebate of 100.
  if (!dataDesconto.IsNull() && std::floor(dataDesconto.AsDateTime()) >= hoje && desconto > 0)
    descontoData = t.FieldByName("DESC_TIPO_DESCONTO").AsString() != "%" ? desconto : desconto / 100 * valor;

  double descontoDiario = 0;
  const double diario = Numero(t.FieldByName("DESCONTO_DIARIO"));
  // Grows with each day still left before the original due date: 2 a day with 4 days to go gives
  // 8. The weekend shift made above for d is not used here.
  if (!original.IsNull() && original.AsDateTime() > hoje && diario > 0)
    descontoDiario = diario * (original.AsDateTime() - hoje);

  const double bruto = base + multa + mora + juros;
  double liquido;
  // Without a rebate both discounts apply: 1000 - 50 - 8 = 942. With one, only a single discount
  // does, and the dated one goes first: a rebate of 100 gives 900 - 50 = 850, and the daily 8
  // counts only when the dated discount is zero.
  if (abatimento <= 0)
    liquido = bruto - descontoData - descontoDiario;
  else
    liquido = bruto - (descontoData > 0 ? descontoData : descontoDiario);
  return liquido + Numero(t.FieldByName("TAXA_BOLETO"));
}

// --- origin group ---

void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(TObject* /*Sender*/) {
  // Only shows and hides controls to suit the origin and writes nothing to the payable. The
  // contract fields belong to origin T, and give way when the payable has an exchange contract.
  const std::string valor = RG_Origem->Value();
  TabSheet6->TabVisible = valor == "M" || valor == "T" || valor == "A";
  const bool cambio = MainTable != nullptr && MainTable->Active() && Numero(MainTable->FieldByName("CONTRATO_CAMBIO")) != 0;
  const bool contrato = valor == "T" && !cambio;
  for (TControl* c : Controles{Label_Contrato, DBEdit18, B_Contrato}) c->Visible = contrato;
  for (TControl* c : Controles{Label_Documento, dbdtDocumento, b_Matricula})
    c->Visible = valor == "C";
}

// Applies the user's choice of origin: which page and company field are available, and what
// happens to linked invoices when the new origin does not keep them.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(TObject* /*Sender*/) {
  const int indice = RG_Origem->ItemIndex();
  if (indice == 0) {
    TabSheet6->TabVisible = true;
    DBEdit20->Enabled = false;
    if (Editando() && MainTable->FieldByName("ORIGEM").AsString() != "M")
      MainTable->FieldByName("ORIGEM").SetValue(Variant("M"));
  } else if (indice == IndiceOrigem("P")) {
    TabSheet6->TabVisible = false;
    DBEdit20->Enabled = true;
  } else if (indice == 1 || indice == 2) {
    TabSheet6->TabVisible = true;
    DBEdit20->Enabled = false;
  } else {
    TabSheet6->TabVisible = false;
    DBEdit20->Enabled = true;
  }
  if (MainTable != nullptr && MainTable->State() == data::dsEdit) RegraEmpresa();
  // Colours are set from Enabled after RegraEmpresa has run, so they match whatever state the
  // fields ended up in.
  DBEdit2->Color = DBEdit2->Enabled ? clWindow : clBtnFace;
  DBEdit20->Color = DBEdit20->Enabled ? clWindow : clBtnFace;
  LocalCobrancaUsuario();
  // The first three origins keep their invoices. For any other, linked invoices must be removed,
  // and the user is asked only if there are some.
  if (indice <= 2 || !Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
  if (MessageDlg("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?", mtWarning,
                 {mbYes, mbNo}) == mrYes) {
    const Variant chave = MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    // At once, outside the editor's save: the invoices stay unlinked even if the payable's changes
    // are later discarded.
    ExecutaSQL("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar SET sequencial_nota_entrada = NULL "
               "WHERE sequencial_titulo_pagar = :CHAVE",
               {{"CHAVE", chave}});
    ExecutaSQL("DELETE /*PRG #4044*/ FROM korva_mat.vencimentos_nota WHERE sequencial_titulo_pagar = :CHAVE",
               {{"CHAVE", chave}});
    // Reloads the invoice list after the links are gone, then returns before the code that
    // restores the old origin.
    ReabreNotaEntrada();
    return;
  }
  // The user declined, so the group goes back to the origin held in oldOrigem, since the invoices
  // stay linked.
  RG_Origem->SetItemIndex(oldOrigem);
  RG_Origem->Repaint();
  if (RG_Origem->CanFocus()) RG_Origem->SetFocus();
}

// --- pages ---

void TF_Titulo_Pagar_Detalhe::PageControl1Change(TObject* /*Sender*/) {
  // Data for a page is prepared when the user enters it, so what other pages changed meanwhile is
  // taken into account.
  TTabSheet* aba = PageControl1->ActivePage();
  if (aba == TabModalidade) {
    Q_Titulo_Modalidade.Close();
    Q_Titulo_Modalidade.Open();
  } else if (aba == TabDistribuicao) {
    GeraCustoTituloPagar();
  } else if (aba == TabAnexos) {
    tabAnexosShow(TabAnexos);
  }
  desabilita_origem_avulso();
  if (aba == TabHistoricoPagamento) {
    const Variant indice = MainTable->FieldByName("CODIGO_INDICE").Value();
    ExibePaineisMoeda(!indice.IsNullOrEmpty() && Numero(indice) != Numero(ValorConfig("MOEDA_NACIONAL")));
    // With nothing left open, today's quote is set to zero; this is done only in edit, so looking
    // at the page changes nothing.
    if (Editando() && Numero(MainTable->FieldByName("VALOR_ABERTO")) == 0)
      MainTable->FieldByName("COTACAO_HOJE").SetValue(Variant(0.0));
  } else if (aba == TabFavorecido) {
    const std::string tipo = MainTable->FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").AsString();
    Label_DocumentoFavorecido->Caption = tipo == "J" ? "CNPJ" : "CPF";
    Q_Aux.Close();
    // Any type other than J, an empty one included, is treated as F, matching the caption set
    // above. If no mask is found, the field is left without one.
    Q_Aux.ParamByName("TIPO_PESSOA").SetValue(Variant(tipo == "J" ? "J" : "F"));
    Q_Aux.Open();
    MainTable->FieldByName("CGC_FAVORECIDO").EditMask = Q_Aux.IsEmpty() ? std::string() : Q_Aux.Fields(0).AsString();
  }
}

// --- payment history ---

void TF_Titulo_Pagar_Detalhe::ExibePaineisMoeda(bool estrangeira) {
  for (TControl* c : Controles{Label_MoedaEstrangeira, Label_CotacaoOriginal, Label_CotacaoAtualizada,
                               Label_EstrangeiraOriginal, Label_EstrangeiraAtualizado, Label_EstrangeiraLiquidado})
    c->Visible = estrangeira;
  // The quote and foreign-currency summary columns exist only for a foreign payable.
  for (const char* campo : {"VALOR_COTACAO", "CIFRA"}) {
    // Columns are found by field name and not by position, so reordering the grid does not hide
    // the wrong one.
    for (int i = 0; i < DBGrid_Baixa->ColumnCount(); ++i)
      if (DBGrid_Baixa->Columns(i).FieldName == campo) DBGrid_Baixa->Columns(i).Visible = estrangeira;
  }
}

void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen(data::DataSet& DataSet) {
  for (const char* campo :
       {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO", "VALOR_COTACAO"})
    DataSet.FieldByName(campo).DisplayFormat = "##,###,##0.00";
  // Without payments there is no row to read the open amount from, so the updated value of the
  // payable stands in. Otherwise it comes from the row the query is on after opening.
  const double aberto = DataSet.IsEmpty() ? Numero(MainTable->FieldByName("VALOR_ATUALIZADO"))
                                          : Numero(DataSet.FieldByName("VALOR_ABERTO"));
  Label_EmAberto->Caption = "Em Aberto: " + FormatFloat("##,###,##0.00", aberto);
}

// --- save, new, instalments ---

void TF_Titulo_Pagar_Detalhe::Gravar(data::Query& dataset) {
  // Saves the payable for a goods return and leaves it in edit again, which callers such as
  // B_AdicionaAnexosClick count on. Post only moves the typed values into the dataset; the
  // database is written inside the transaction.
  try {
    if (dataset.State() == data::dsEdit || dataset.State() == data::dsInsert) dataset.Post();
    // A short transaction of its own: in a goods return the payable is a piece of the return,
    // recorded with it, and no transaction is held while the clerk types.
    data::Transaction gravacao(dataset.GetDatabase());
    dataset.ApplyUpdates();
    // Saved again by the clerk (a modality, an apportionment), the payable is as the return now leaves it.
    const double chave = Numero(dataset.FieldByName("SEQUENCIAL_TITULO_PAGAR"));
    // Both calls sit between ApplyUpdates and Commit, so the payable and its record in the return
    // are committed together.
    RegistraPecaDevolucao(TipoPeca::TituloPagar, chave);
    AtualizaPecaDevolucao(TipoPeca::TituloPagar, chave);
    gravacao.Commit();
    // The pending changes are dropped only after the commit has succeeded; dropped earlier, a
    // failed commit would leave nothing to send again.
    dataset.CommitUpdates();
    dataset.Edit();
  } catch (...) {
    // If Post worked and a later step failed, the dataset is in browse state. Edit lets the user
    // carry on with the same payable, and the error still goes up to the caller.
    if (dataset.State() == data::dsBrowse && !dataset.IsEmpty()) dataset.Edit();
    throw;
  }
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(TObject* Sender) {
  // Runs before the checks because an exit rule can still change what they read: DBEdit1Exit
  // rewrites the number and DBEdit15Exit clears a refused species.
  ExecutaOnExit();
  if (Trim(MainTable->FieldByName("NUMERO_TITULO").AsString()).empty()) {
    MessageDlg("Numero do Titulo Precisa Ser Preenchido !", mtError, {mbOK});
    Abort();
  }
  if (Trim(MainTable->FieldByName("CODIGO_ESPECIE").AsString()).empty()) {
    MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtError, {mbOK});
    Abort();
  }
  if (!Editando()) MainTable->Edit();
  // In a goods return the payable is saved by Gravar in its own transaction and the editor closes;
  // the base class's save is not used.
  if (Lista() != nullptr && Lista()->utiliza_devolucao == 1) {
    Gravar(*MainTable);
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(TObject* Sender) {
  // The apportionment of the current payable is brought up to date and checked before the base
  // class moves on to a new one.
  GeraCustoTituloPagar();
  Verifica_Rateio();
  if (!Editando()) MainTable->Edit();
  TF_DetailGrid2::B_NovoClick(Sender);
  b_parcela->Enabled = true;
  if (B_Novo->Enabled && RG_Origem->CanFocus()) RG_Origem->SetFocus();
  // The payable before may have locked these fields: RG_OrigemClick disables the company for some
  // origins, and a zero discount disables the limit date. The new one starts with them open.
  Habilita(DBEdit20, true);
  DBEdit20->ReadOnly = false;
  b_Empresa->Enabled = true;
  Habilita(AdrockDBCalcEdit4, true);
  Habilita(DBDateEdit4, true);
  edmObservacao->ReadOnly = false;
  edmObservacaoPagEletronico->ReadOnly = false;
}

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TObject* /*Sender*/) {
  if (Trim(DBEdit7->Text()).empty() || Numero(MainTable->FieldByName("VALOR")) == 0) {
    MessageDlg("Valor deve ser digitado !", mtError, {mbOK});
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    Abort();
  }
  GeraCustoTituloPagar();
  // Saves pending changes first, so the instalments start from the payable as stored. A settled
  // payable, or one not in edit, is not saved here.
  if (AtivaOuDesativa && MainTable->FieldByName("DATA_BAIXA").IsNull() && Editando()) {
    if (ModoDevolucao())
      Gravar(*MainTable);
    else
      Grava();
  }
  TF_GerarParcelasContasPagar& gerador = *GerarParcelas();
  gerador.Prepara(Numero(MainTable->FieldByName("VALOR")), MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL").Value());
  gerador.ShowModal();
  double chave = gerador.v_new_sequencial;
  // Zero means the generator reported no new payable, and the list then returns to the current
  // one.
  if (chave == 0) chave = Numero(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR"));
  if (Lista() != nullptr) Lista()->ReabreNaChave(chave);
  // Repositioning the list can leave the payable in browse state, and the editor goes on in edit.
  if (!Editando()) MainTable->Edit();
  ReabreCustos();
  PageControl1->SetActivePage(TabDocumento);
  if (DBDateEdit2->Enabled && DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
  gerou_parcela = 1;
}

// --- searches ---

namespace {

// Writes a search's answer into the edit's column and runs the edit's exit rule.
void RecebePesquisa(TDBEdit* edit, const Variant& escolha) {
  // A cancelled search stops here, so the exit rule does not run and cannot complain about a value
  // the user did not change.
  if (escolha.IsNullOrEmpty() || edit->Field() == nullptr) return;
  data::DataSet& dados = edit->Field()->GetDataSet();
  // Needed before the write, and also because the exit rules return at once when the payable is
  // not being edited.
  if (dados.State() != data::dsEdit && dados.State() != data::dsInsert) dados.Edit();
  edit->Field()->SetValue(escolha);
  if (edit->OnExit) edit->OnExit(edit);
}

// Sets up the shared search form from scratch, as it still holds the previous search. The
// parameters come after the SQL, since they are looked up by the names in that text. resultado is
// the column to return, counted from 1.
Variant PesquisaPrimeiraGeracao(const char* sql, int resultado, bool palavra, const ParametrosSQL& valores = {}) {
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  for (const auto& [nome, valor] : valores) F_PesquisaGlobal->Query.ParamByName(nome).SetValue(valor);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  return F_PesquisaGlobal->Open();
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::LigaPesquisas() {
  // Captured by value in each handler, because this local is gone by the time a button is clicked.
  const auto foca = [](TDBEdit* edit) {
    if (edit->CanFocus()) edit->SetFocus();
  };
  b_Empresa->OnClick = [this, foca](TObject*) {
    // Focusing the target first makes the field the user was in run its exit rule before the
    // search opens. The other buttons follow the same order.
    foca(DBEdit20);
    RecebePesquisa(DBEdit20, F_PesquisaGlobal5->Open(kSqlPesquisaEmpresa, 1, 2, 1, pgWordSearch));
  };
  B_Local->OnClick = [this, foca](TObject*) {
    foca(DBEdit13);
    RecebePesquisa(DBEdit13, F_PesquisaGlobal5->Open(kSqlPesquisaEmpresa, 1, 2, 1, pgWordSearch));
  };
  B_Especie->OnClick = [this, foca](TObject*) {
    foca(DBEdit15);
    // Passes the same upper-case user name that DBEdit15Exit uses for its own check of the chosen
    // species.
    RecebePesquisa(DBEdit15, PesquisaPrimeiraGeracao(kSqlPesquisaEspecie, 2, false,
                                                     {{"USUARIO", Variant(UsuarioMaiusculo())}}));
  };
  b_Fornecedor->OnClick = [this, foca](TObject*) {
    foca(DBEdit2);
    RecebePesquisa(DBEdit2, F_PesquisaGlobal5->Open(kSqlPesquisaFornecedor, 2, 1, 1, pgWordSearch));
  };
  b_indice->OnClick = [this, foca](TObject*) {
    foca(DBEdit4);
    RecebePesquisa(DBEdit4, PesquisaPrimeiraGeracao(kSqlPesquisaIndice, 2, false));
  };
  b_Banco->OnClick = [this, foca](TObject*) {
    foca(DBEdit10);
    RecebePesquisa(DBEdit10, PesquisaPrimeiraGeracao(kSqlPesquisaBanco, 2, true));
  };
}

}  // namespace korva::finance
