/*
 * Rewrites the ORDER BY part of a query's text so that the rows come sorted by one column, and
 * reopens the query. There are three ways to find the place: cutting the whole text at the ORDER
 * BY marker, cutting line by line at that marker, or looking for the SQL keywords in a statement
 * without markers. The marker ways write the marker back, so the next sort replaces the previous
 * one instead of adding to it. Only the keyword way saves the parameters itself and returns to the
 * old statement when the new one fails.
 */
#include "frame/sorting/sql_sort.h"

#include <algorithm>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/hour_glass.h"

namespace korva {

namespace {

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Bytes [from, from + count) of `text`, clamped as the original's Copy clamps.
std::string Slice(const std::string& text, long from, long count) {
  // A negative start shortens the count: from -2 with count 5 gives bytes 0 to 2.
  if (from < 0) {
    count += from;
    from = 0;
  }
  if (count <= 0 || from >= static_cast<long>(text.size())) return "";
  return text.substr(static_cast<size_t>(from), static_cast<size_t>(count));
}

// A parameter's state copied by value, so it outlives the parameter list of the old text.
struct SavedParam {
  std::string name;
  data::FieldType dataType;
  data::ParamType paramType;
  Variant value;
  bool bound;
};

std::vector<SavedParam> SaveParams(const data::Query& query) {
  std::vector<SavedParam> saved;
  for (const auto& param : query.GetParams())
    saved.push_back({param->Name(), param->DataType(), param->GetParamType(), param->Value(), param->Bound()});
  return saved;
}

void RestoreParams(data::Query& query, const std::vector<SavedParam>& saved) {
  for (const SavedParam& param : saved) {
    data::Param* target = query.GetParams().FindParam(param.name);
    // A parameter the new text no longer names is skipped.
    if (target == nullptr) continue;
    target->SetDataType(param.dataType);
    target->SetParamType(param.paramType);
    // An unbound parameter stays unbound instead of receiving an empty value.
    if (param.bound) target->SetValue(param.value);
  }
}

}  // namespace

// Searches from the end, so a marker inside a nested statement loses to the outer one; -1 when no
// line has it.
int LastLineWith(const data::SqlLines& lines, const char* marker) {
  for (int i = lines.Count() - 1; i >= 0; --i)
    if (lines[i].find(marker) != std::string::npos) return i;
  return -1;
}

std::string CampoOrdenacao(const std::string& fieldName) { return AnsiQuotedStr(fieldName, '"'); }

std::string OrdenaTextoPorCampo(data::Query& query, const std::string& fieldName, DirecaoTexto direcao) {
  HourGlass hourGlass;
  const std::string campo = CampoOrdenacao(fieldName);
  const std::string antigo = query.SQL.Text();

  std::string sufixo;
  // Alternating sorts read the current direction from the text itself: ascending first, descending
  // next, then ascending again. Other directions add no suffix, which SQL takes as ascending.
  if (direcao == DirecaoTexto::Alternada)
    sufixo = antigo.find("ORDER BY " + campo + kSufixoAsc) != std::string::npos ? kSufixoDesc : kSufixoAsc;

  // Without a marker the statement is wrapped once as a derived table; the marker added below
  // keeps later sorts from wrapping it again.
  const size_t marcador = antigo.find(kMarcadorOrderBy);
  const std::string novo =
      marcador != std::string::npos ? antigo.substr(0, marcador) : "SELECT * FROM (" + antigo + ") X";

  query.Close();
  query.SQL.BeginUpdate();
  query.SQL.SetText(novo);
  query.SQL.Add(kMarcadorOrderBy);
  query.SQL.Add("ORDER BY " + campo + sufixo);
  query.SQL.EndUpdate();
  query.Open();
  return campo;
}

// Leaves the query closed with its new text; the caller opens it.
void ReescreveOrdemPorLinhas(data::Query& query, const std::string& fieldName, RegraWhere regraWhere,
                             const std::string& sufixo) {
  const std::string campo = CampoOrdenacao(fieldName);
  const bool tinhaWhere = query.SQL.Text().find(kMarcadorWhere) != std::string::npos;

  const int indice = std::max(0, LastLineWith(query.SQL, kMarcadorOrderBy));

  query.Close();
  query.SQL.BeginUpdate();
  // The search grids cut at the index even without a marker: their statements always carry it.
  if (indice > 0 || regraWhere == RegraWhere::Nunca)
    while (query.SQL.Count() > indice) query.SQL.Delete(query.SQL.Count() - 1);

  bool adicionaWhere = false;
  switch (regraWhere) {
    case RegraWhere::SemMarcadorWhere:
      adicionaWhere = !tinhaWhere;
      break;
    case RegraWhere::SemMarcadorOrderBy:
      adicionaWhere = indice == 0;
      break;
    case RegraWhere::Nunca:
      break;
  }
  // The WHERE marker goes before the ORDER BY marker, so a condition inserted between them lands
  // ahead of the sort.
  if (adicionaWhere) query.SQL.Add(kMarcadorWhere);
  query.SQL.Add(kMarcadorOrderBy);
  query.SQL.Add("ORDER BY " + campo + sufixo);
  query.SQL.EndUpdate();
}

void OrdenaLinhasPorCampo(data::Query& query, const std::string& fieldName, RegraWhere regraWhere,
                          const std::string& sufixo) {
  HourGlass hourGlass;
  ReescreveOrdemPorLinhas(query, fieldName, regraWhere, sufixo);
  query.Open();
}

void OrdenaPorPalavrasChave(data::Query& query, const std::string& fieldName) {
  HourGlass hourGlass;
  const std::string campo = CampoOrdenacao(fieldName);
  const std::string texto = query.SQL.Text();
  // Taken before the text changes, for use with the new statement and again if the old one has to
  // come back.
  const std::vector<SavedParam> parametros = SaveParams(query);

  // Positions are byte offsets; the keywords are ASCII, so lower-casing keeps them in place.
  const std::string minusculo = LowerAscii(texto);
  const long tamanho = static_cast<long>(texto.size());
  const size_t w = minusculo.find("where");
  const size_t o = minusculo.find("order by");
  const bool temWhere = w != std::string::npos;
  const bool temOrder = o != std::string::npos;
  const long wi = static_cast<long>(w);
  const long oi = static_cast<long>(o);

  std::string cabeca = texto;
  std::string condicao;
  std::string ordemAntiga;
  // The text ends with a line break of two characters, which neither piece takes.
  if (temWhere && !temOrder) {
    // Six bytes skip "where" and a blank; eight also leave out the final line break.
    condicao = Slice(texto, wi + 6, tamanho - wi - 8);
    cabeca = texto.substr(0, w);
  } else if (temOrder && !temWhere) {
    // Nine bytes skip "order by" and a blank, eleven also the line break: order by "A" with its
    // break is 14 bytes, which leaves the 3 of "A".
    ordemAntiga = Slice(texto, oi + 9, tamanho - oi - 11);
    cabeca = texto.substr(0, o);
  } else if (temWhere && temOrder) {
    condicao = Slice(texto, wi + 6, oi - wi - 6);
    ordemAntiga = Slice(texto, oi + 9, tamanho - oi - 11);
    cabeca = texto.substr(0, w);
  }

  std::string novo = cabeca;
  if (temWhere) novo += " where " + Trim(condicao);
  const std::string sufixo =
      texto.find(" order by " + campo + kSufixoAsc) != std::string::npos ? kSufixoDesc : kSufixoAsc;
  // The old order is compared with the quoted column alone: if it is exactly that, without a
  // suffix, the new text gets no ORDER BY.
  if (ordemAntiga != campo) novo += " order by " + campo + sufixo;

  try {
    query.Close();
    query.SQL.SetText(novo);
    RestoreParams(query, parametros);
    query.Open();
  } catch (const EAbort&) {
    // An abort passes on as it is, without the message or the return to the old text.
    throw;
  } catch (const Exception&) {
    MessageDlg("Erro no filtro!", mtError, {mbOK});
    query.Close();
    query.SQL.SetText(texto);
    RestoreParams(query, parametros);
    query.Open();
    // The old rows are back by now; aborting still stops the caller's remaining steps, without a
    // second message.
    Abort();
  }
}

}  // namespace korva
