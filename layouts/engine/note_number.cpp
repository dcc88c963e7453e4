/*
 * Decides which number a note gets and how it appears on the form. ObtemNumeroNota returns the
 * stored number or the next one of the company's sequence, and NumeroImpresso turns it into text
 * and font. NumeraEMarcaEmTransacao instead takes the number and runs the caller's write-back in
 * one transaction.
 */
#include "layouts/engine/note_number.h"

#include <cstdint>

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/query.h"

namespace korva::layouts {
namespace {

std::string DecimalText(double numero) { return IntToStr(static_cast<int64_t>(numero)); }

}  // namespace

// A missing or null setting counts as no: only an explicit 0 turns the sequence on.
bool NumeraPelaSequencia() {
  const Variant controla = ValorConfig("controla_formulario");
  return !controla.IsNullOrEmpty() && controla.AsDouble() == 0;
}

// The lock must come before the read, or two sessions could read the same maximum. Nothing is
// stored here: the number stays free until the caller writes it, which has to happen before the
// lock ends with the transaction.
double ProximoNumeroNota(double codigoEmpresa, const std::string& comment) {
  data::Query lock;
  lock.SQL.Add("Begin ");
  lock.SQL.Add("lock table korva_mat.nota_saida_sequencia in exclusive mode; ");
  lock.SQL.Add("End; ");
  lock.ExecSQL();

  data::Query next;
  next.SQL.Add(comment.empty() ? "Select Max(sequencia_nota) + 1 proxima_nota "
                               : "Select " + comment + " Max(sequencia_nota) + 1 proxima_nota ");
  next.SQL.Add("  from korva_mat.nota_saida_sequencia ");
  next.SQL.Add(" where codigo_empresa = :empresa ");
  next.ParamByName("empresa").SetAsFloat(codigoEmpresa);
  next.Open();
  return next.FieldByName("proxima_nota").AsFloat();
}

// 1000000 becomes 1000001, since its last six digits would print as 000000. Numbers of up to six
// digits pass unchanged.
double PulaNumeroZerado(double numero) {
  const std::string text = DecimalText(numero);
  if (Length(text) > 6 && StrToInt64(RightStr(text, 6)) == 0) return numero + 1;
  return numero;
}

double ObtemNumeroNota(const NumberRule& rule, const data::DataSet& note) {
  const double armazenado = note.FieldByName("NOTA_SAIDA").AsFloat();
  // A note already printed ('I') keeps its stored number, so a reprint takes no new one.
  if (!rule.fromSequence || !NumeraPelaSequencia() || note.FieldByName("SITUACAO").AsString() == "I")
    return armazenado;
  const double proximo = ProximoNumeroNota(note.FieldByName("CODIGO_EMPRESA").AsFloat(), rule.comment);
  return rule.skipZeroed ? PulaNumeroZerado(proximo) : proximo;
}

double NumeraEMarcaEmTransacao(const data::DataSet& note, bool skipZeroed,
                               const std::function<void(double numero)>& markBlock,
                               const std::string& comment) {
  data::Database& database = data::Query().GetDatabase();
  // A transaction already open is joined, and the commit or rollback below then ends it together
  // with the caller's earlier work.
  if (!database.InTransaction()) database.StartTransaction();
  try {
    double numero = ProximoNumeroNota(note.FieldByName("CODIGO_EMPRESA").AsFloat(), comment);
    if (skipZeroed) numero = PulaNumeroZerado(numero);
    markBlock(numero);
    // Tested again because markBlock may have ended the transaction itself.
    if (database.InTransaction()) database.Commit();
    return numero;
  } catch (...) {
    if (database.InTransaction()) database.Rollback();
    throw;
  }
}

// With lastSixWhenLonger, 1234567 gives 234567 in longFont; 42 gives 000042 in shortFont.
PrintedNumber NumeroImpresso(const NumberRule& rule, double numero) {
  const std::string text = DecimalText(numero);
  if (rule.lastSixWhenLonger && Length(text) > 6) return {RightStr(text, 6), rule.longFont};
  return {FormatFloat("000000", numero), rule.shortFont};
}

}  // namespace korva::layouts
