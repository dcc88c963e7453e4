// The receivables list's search: the selection of the next open, the statement's blocks and
// parameters, the search field's operator and value, the grid's sort, and the display formats.
#include <array>
#include <map>
#include <regex>

#include <fmt/format.h>

#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/filters/filter_values.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/korva_text.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/hour_glass.h"

namespace korva::finance {

namespace {

// Stands where the order clause goes. AplicaOrdenacao swaps it for the grid's sort; with no sort
// it stays in the statement, where the database reads it as a comment.
const char* const kMarcaOrdenacao = "/*ORDENACAO*/";

// Every block PreparaBlocos switches off before it turns on the chosen ones. The numbered ones
// follow the indexes of kCampos, so a new search field needs an entry in both places, and a block
// left out of this list would keep the state of the previous open.
const std::vector<std::string>& TodosOsBlocos() {
  static const std::vector<std::string> blocos = {
      "CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04", "CRITERIO-05", "CRITERIO-06",
      "CRITERIO-07", "CRITERIO-08", "CRITERIO-09", "CRITERIO-10", "CRITERIO-11", "CRITERIO-12", "CRITERIO-13",
      "CRITERIO-14", "CRITERIO-15", "CRITERIO-16", "CRITERIO-17", "CRITERIO-A",  "CRITERIO-B",  "CRITERIO-C",
      "CRITERIO-D",  "CRITERIO-U",  "CRITERIO-E",  "CRITERIO-F"};
  return blocos;
}

// Codigo: a number searched as its text (TO_CHAR of the column).
enum class TipoCampo { Texto, Numero, NumeroOuZero, Data, Codigo };

// The parameter a field's block compares with, and the type that decides its operators, how its
// comparison is rewritten and how the typed text is converted.
struct CampoPesquisa {
  const char* parametro;
  TipoCampo tipo;
};

// By the index of the search field.
constexpr std::array<CampoPesquisa, 18> kCampos = {{
    {"NUMERO_TITULO", TipoCampo::Texto},
    {"CHAVE", TipoCampo::Numero},
    {"CODIGO_ESPECIE", TipoCampo::Texto},
    {"NUMERO_TITULO_BANCO", TipoCampo::Texto},
    {"FAVORECIDO", TipoCampo::Texto},
    {"NOME_FANTAZIA", TipoCampo::Texto},
    {"nota_saida", TipoCampo::Numero},
    {"DATA_EMISSAO", TipoCampo::Data},
    {"DATA_VENCIMENTO", TipoCampo::Data},
    {"DATA_VENCIMENTO_ORIGINAL", TipoCampo::Data},
    {"DATA_BAIXA", TipoCampo::Data},
    {"VALOR", TipoCampo::Numero},
    {"AGENTE", TipoCampo::Texto},
    {"EMPENHO", TipoCampo::Texto},
    {"BORDERO", TipoCampo::NumeroOuZero},
    {"CODIGO_CLIENTE", TipoCampo::Codigo},
    {"NUMERO_INVOICE", TipoCampo::Texto},
    {"NUMERO_ORDEM_VENDA", TipoCampo::NumeroOuZero},
}};

// Offered for Texto and Codigo fields. The first three exist only on screen and become LIKE; the
// others go into the SQL as they are written here.
const std::vector<std::string> kOperadoresTexto = {"Contendo", "Iniciado", "Finalizado", "=",  "<",
                                                   "<=",       ">",        ">=",         "<>"};
const std::vector<std::string> kOperadoresComparacao = {"=", "<", "<=", ">", ">=", "<>"};

// An index outside the table, such as -1 with no field chosen, answers false, so ComboCampoChange
// then offers the text operators.
bool ApenasComparacao(int campo) {
  if (campo < 0 || campo >= static_cast<int>(kCampos.size())) return false;
  const TipoCampo tipo = kCampos[static_cast<size_t>(campo)].tipo;
  return tipo != TipoCampo::Texto && tipo != TipoCampo::Codigo;
}

// For these operators PreparaBlocos writes LIKE and ValorDigitado adds the wildcards, so both must
// agree on the same names.
bool OperadorLike(const std::string& operador) {
  return operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado";
}

// The digits of a whole number as TO_CHAR writes it (no sign, no leading zero).
bool TextoDeNumero(const std::string& texto) {
  // A double holds any whole number of 15 digits exactly, so the limit keeps the later StrToFloat
  // from rounding. "0" passes but "007" does not: TO_CHAR never writes it that way, and as a
  // number it would wrongly match 7.
  if (texto.empty() || texto.size() > 15 || (texto[0] == '0' && texto.size() > 1)) return false;
  for (char c : texto)
    if (c < '0' || c > '9') return false;
  return true;
}

// The comparison of a block's line ("column == :parameter") as the search writes it, in a form
// an index of the column serves. A day (the column's day, TRUNC(column), compared with a whole
// day) becomes a range of the column itself: from the day's start, or from the next day's. A
// number searched as its text (TO_CHAR(column)) compared "=" with a number's own digits is the
// number compared; any other comparison of it stays one of texts.
std::string EscreveComparacao(const std::string& linha, TipoCampo tipo, const std::string& operador, bool numero) {
  if (tipo == TipoCampo::Data) {
    // $1 is the column and $2 the parameter. The pattern needs this exact spelling and spacing;
    // regex_replace returns a line written otherwise unchanged, with its "==" still in place.
    static const std::regex dia(R"(TRUNC\(([^()]+)\) == (:\w+))");
    // With "=" and 10 March the range runs from 10 March 00:00 up to, but not including, 11 March
    // 00:00, so every hour of the day matches. The "<>" case is in parentheses because its OR
    // would otherwise break out of the ANDs around it.
    static const std::map<std::string, std::string> faixas = {
        {"=", "$1 >= $2 AND $1 < $2 + 1"}, {"<", "$1 < $2"},        {"<=", "$1 < $2 + 1"},
        {">", "$1 >= $2 + 1"},              {">=", "$1 >= $2"},      {"<>", "($1 < $2 OR $1 >= $2 + 1)"}};
    const auto faixa = faixas.find(operador);
    if (faixa != faixas.end()) return std::regex_replace(linha, dia, faixa->second);
  }
  if (tipo == TipoCampo::Codigo && numero) {
    static const std::regex codigo(R"(TO_CHAR\(([^()]+)\) == (:\w+))");
    return std::regex_replace(linha, codigo, "$1 = $2");
  }
  // Reached by the number types, by texts, and by a Codigo that is not compared as a number.
  return SubstituiTexto(linha, "==", operador);
}

// Writes the comparison into every line that names the block.
std::string TrocaOperador(const std::string& texto, const std::string& bloco, TipoCampo tipo,
                          const std::string& operador, bool numero) {
  // Works line by line, so a block's comparison must sit on the same line as the block's name.
  // ESCAPE has to follow the LIKE pattern, so nothing but a comment may come after the parameter
  // on that line.
  data::SqlLines linhas;
  linhas.SetText(texto);
  // A like comparison declares its escape character: the text typed is the text searched.
  const std::string escape = operador == "LIKE" ? std::string(" ESCAPE ") + kEscapeLike : "";
  for (int i = 0; i < linhas.Count(); ++i) {
    // A plain substring test is enough because no block name is part of another: the two-digit
    // numbers keep CRITERIO-01 apart from CRITERIO-10.
    if (linhas[i].find(bloco) != std::string::npos)
      linhas.Put(i, EscreveComparacao(linhas[i], tipo, operador, numero) + escape);
  }
  return linhas.Text();
}

// NumeroOuZero turns text that is not a number into 0, while Numero passes it to the strict
// conversion. Codigo stays text because its block compares the TO_CHAR of the column.
Variant ValorPesquisa(TipoCampo tipo, const std::string& texto) {
  switch (tipo) {
    case TipoCampo::Texto: return Variant(texto);
    case TipoCampo::Numero: return Variant(StrToFloat(texto));
    case TipoCampo::NumeroOuZero: return Variant(StrToFloatDef(texto, 0));
    case TipoCampo::Data: return Variant::FromDate(StrToDate(texto));
    case TipoCampo::Codigo: return Variant(texto);
  }
  return Variant(texto);
}

}  // namespace

// --- the selection -------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo::B_PesquisaClick(TObject* /*Sender*/) {
  // A tick flag left set would make the next post skip its checks and its after-post work.
  vSelecao = false;
  HourGlass ampulheta;
  Q_Titulo_Receber.Close();
  // PreparaBlocos leaves its operator and order in the statement's text, so a new search puts the
  // stored statement back before choosing others.
  Q_Titulo_Receber.SQL.SetText(sql_anterior);
  const Variant empresa = DBLookupComboBox1->KeyValue();
  // A company of 0 means no company filter, and a key of 0 lets the state boxes count. The last
  // value allows the search field to be used.
  selecao_ = {empresa.IsNullOrEmpty() ? 0.0 : empresa.AsDouble(), 0.0, CB_Abertos->Checked(),
              CB_Liquidados->Checked(), CB_Vencidos->Checked(), true};
  Q_Titulo_Receber.Open();
}

void TF_Titulo_Receber_Novo::DBLookupComboBox1Click(TObject* /*Sender*/) {
  const Variant empresa = DBLookupComboBox1->KeyValue();
  // Only the company changes; the key, the states and the search flag stay as the last selection
  // left them.
  selecao_.empresa = empresa.IsNullOrEmpty() ? 0.0 : empresa.AsDouble();
  Q_Titulo_Receber.Close();
  Q_Titulo_Receber.Open();
}

// Opens the list from code, ignoring what is typed in the search field. A key other than 0 also
// overrides the three states: AbreTitulos(1, 512, ...) looks for key 512 in company 1 whatever the
// flags say.
void TF_Titulo_Receber_Novo::AbreTitulos(double empresa, double chave, bool abertos, bool liquidados, bool vencidos) {
  if (!Q_Empresa.Active()) Q_Empresa.Open();
  Q_Titulo_Receber.Close();
  // With no stored statement yet, the query opens with the text it already has.
  if (!sql_anterior.empty()) Q_Titulo_Receber.SQL.SetText(sql_anterior);
  selecao_ = {empresa, chave, abertos, liquidados, vencidos, false};
  Q_Titulo_Receber.Open();
}

// The three boxes never end all unchecked.
void TF_Titulo_Receber_Novo::CheckBoxEstadoClick(TObject* Sender) {
  if (CB_Abertos->Checked() || CB_Liquidados->Checked() || CB_Vencidos->Checked()) return;
  // Unchecking Abertos last checks Liquidados; unchecking either of the others last checks
  // Abertos, so the box just cleared stays cleared.
  if (Sender == CB_Abertos) {
    CB_Liquidados->SetChecked(true);
  } else {
    CB_Abertos->SetChecked(true);
  }
}

void TF_Titulo_Receber_Novo::ComboCampoChange(TObject* /*Sender*/) {
  const std::vector<std::string>& operadores =
      ApenasComparacao(ComboCampo->ItemIndex()) ? kOperadoresComparacao : kOperadoresTexto;
  ComboOperador->Items.Clear();
  for (const std::string& operador : operadores) ComboOperador->Items.Add(operador);
  // The first entry is "Contendo" for texts and "=" for the other types. The operator chosen for
  // the previous field is not kept.
  ComboOperador->SetItemIndex(0);
}

// --- the statement -------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(data::DataSet& DataSet) {
  // Each open passes here, so callers only fill selecao_ and open the query. The cast requires
  // that this event is attached to a data::Query.
  PreparaBlocos(static_cast<data::Query&>(DataSet));
}

void TF_Titulo_Receber_Novo::PreparaBlocos(data::Query& query) {
  // All blocks go off first, so that none chosen by an earlier open stays active.
  std::string texto = AtivaBlocoSQLTexto(query.SQL.Text(), TodosOsBlocos(), false);
  const std::string usuario = Trim(UsuarioAtual());
  const Variant visualizar =
      BuscaValor("korva_rh.funcionario", "visualizar_titulo_receber", "username", "", Variant(usuario));

  std::vector<std::string> ativos;
  // An empty result counts as 0 and turns the block on; only a flag other than 0 leaves it off.
  if (visualizar.IsNullOrEmpty() || visualizar.AsInteger() == 0) ativos.push_back("CRITERIO-U");
  if (selecao_.empresa != 0) ativos.push_back("CRITERIO-E");

  std::string blocoPesquisa;
  std::string operador;
  TipoCampo tipo = TipoCampo::Numero;
  bool numero = false;
  // A search by key takes CRITERIO-01, the index of CHAVE in kCampos, and leaves out the state
  // blocks and the typed word. The user and company blocks still apply.
  if (selecao_.chave != 0) {
    ativos.push_back("CRITERIO-01");
    blocoPesquisa = "CRITERIO-01";
    operador = "=";
    ComboOperador->SetItemIndex(ComboOperador->Items.IndexOf("="));
  } else {
    // Each mix of boxes has its own blocks. Abertos with Vencidos takes A alone, while Vencidos
    // alone takes A and C. All three ticked match no line here and so add no state block.
    const bool a = selecao_.abertos, l = selecao_.liquidados, v = selecao_.vencidos;
    if (a && !l && !v) ativos.insert(ativos.end(), {"CRITERIO-A", "CRITERIO-B"});
    if (a && l && !v) ativos.push_back("CRITERIO-F");
    if (a && !l && v) ativos.push_back("CRITERIO-A");
    if (!a && l && !v) ativos.push_back("CRITERIO-D");
    if (!a && l && v) ativos.push_back("CRITERIO-C");
    if (!a && !l && v) ativos.insert(ativos.end(), {"CRITERIO-A", "CRITERIO-C"});
    const int campo = ComboCampo->ItemIndex();
    if (selecao_.pesquisa && !Word_Search->Text().empty() && campo >= 0 && campo < static_cast<int>(kCampos.size())) {
      // The field's index is the block's number: index 8, DATA_VENCIMENTO, gives CRITERIO-08.
      blocoPesquisa = fmt::format("CRITERIO-{:02}", campo);
      ativos.push_back(blocoPesquisa);
      operador = ComboOperador->Text();
      tipo = kCampos[static_cast<size_t>(campo)].tipo;
      // Decides both the SQL and the bound value, which must match. A client code "1234" with "="
      // compares the column with the number 1234; "0123" stays a comparison of texts.
      numero = tipo == TipoCampo::Codigo && operador == "=" && TextoDeNumero(ValorDigitado());
      // Only the local copy changes; ValorDigitado reads the combo again to know where the
      // wildcards go.
      if (OperadorLike(operador)) operador = "LIKE";
    }
  }
  texto = AtivaBlocoSQLTexto(texto, ativos, true);
  if (!blocoPesquisa.empty()) texto = TrocaOperador(texto, blocoPesquisa, tipo, operador, numero);
  query.SQL.SetText(texto);
  AplicaOrdenacao(query);

  // Parameters are bound only now that blocks, operator and order have settled the text.
  query.ParamByName("HOJE").SetAsDate(DateOf(DataServidor()));
  if (data::Param* p = query.GetParams().FindParam("USUARIO")) p->SetAsString(usuario);
  if (data::Param* p = query.GetParams().FindParam("EMPRESA")) p->SetAsFloat(selecao_.empresa);
  if (selecao_.chave != 0) {
    query.ParamByName("CHAVE").SetAsFloat(selecao_.chave);
  } else if (!blocoPesquisa.empty()) {
    // The index needs no second check: without a key, blocoPesquisa is filled only after the index
    // was found to be within kCampos.
    const CampoPesquisa& campo = kCampos[static_cast<size_t>(ComboCampo->ItemIndex())];
    query.ParamByName(campo.parametro)
        .SetValue(numero ? Variant(StrToFloat(ValorDigitado())) : ValorPesquisa(campo.tipo, ValorDigitado()));
  }
}

// The typed value, by the case buttons and the operator.
std::string TF_Titulo_Receber_Novo::ValorDigitado() const {
  std::string valor = Word_Search->Text();
  if (RB_Maiusculas->Checked()) valor = UpperCase(valor);
  if (RB_Minusculas->Checked()) valor = LowerCase(valor);
  valor = Trim(valor);
  const std::string operador = ComboOperador->Text();
  // Escaping comes before the wildcards are added. A typed "10%" under "Contendo" has its own %
  // escaped and then gets a plain % at each end, so it finds texts that contain "10%".
  if (OperadorLike(operador)) valor = TextoLiteralLike(valor);
  if (operador == "Contendo") valor = "%" + valor + "%";
  if (operador == "Iniciado") valor = valor + "%";
  if (operador == "Finalizado") valor = "%" + valor;
  return valor;
}

void TF_Titulo_Receber_Novo::AplicaOrdenacao(data::Query& query) {
  std::string texto = query.SQL.Text();
  if (texto.find(kMarcaOrdenacao) == std::string::npos) {
    // Cuts from the first ORDER BY to the end, so the statement may hold that phrase only in its
    // final clause. This also removes the sort written by an earlier open, and the statement's own
    // order when the grid has none.
    const size_t orderBy = UpperCase(texto).find("ORDER BY");
    if (orderBy != std::string::npos) texto.erase(orderBy);
    texto += std::string("\r\n") + kMarcaOrdenacao;
  }
  if (!OrdenacaoCxGrid.empty()) texto = SubstituiTexto(texto, kMarcaOrdenacao, " ORDER BY " + OrdenacaoCxGrid);
  if (texto != query.SQL.Text()) query.SQL.SetText(texto);
}

// Builds the list in the grid's sort order, such as "DATA_VENCIMENTO ASC,VALOR DESC ". It only
// stores the text; the next open applies it through AplicaOrdenacao, so each field name must be
// one the statement can order by.
void TF_Titulo_Receber_Novo::view_TituloReceberSortingChanged(TGridView* Sender) {
  OrdenacaoCxGrid.clear();
  for (TGridColumn* column : Sender->SortedColumns()) {
    if (!OrdenacaoCxGrid.empty()) OrdenacaoCxGrid += ",";
    OrdenacaoCxGrid += column->FieldName + (column->SortOrder() == soDescending ? " DESC " : " ASC");
  }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA",
                            "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO",
                            "VALOR_RECEBIDO_GRID", "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR",
                            "VALOR_ABERTO_DOLAR"}) {
    if (data::Field* field = DataSet.FindField(campo)) field->DisplayFormat = ",0.00";
  }
  // Rates need four places: 0.0333 would read 0.03 in the format above. Fields absent from the
  // result are skipped in both loops.
  for (const char* campo : {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"}) {
    if (data::Field* field = DataSet.FindField(campo)) field->DisplayFormat = ",0.0000";
  }
  // The detail's cancelled settlements and commissions follow the list's row.
  if (detalhe_ != nullptr) {
    detalhe_->Q_HistCancelamentoBaixa.Close();
    detalhe_->Q_HistCancelamentoBaixa.Open();
    detalhe_->Q_Comissao.Close();
    detalhe_->Q_Comissao.Open();
  }
}

}  // namespace korva::finance
