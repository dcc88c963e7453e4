#pragma once
// The number a note is printed under and how the form shows it.
#include <functional>
#include <string>

#include "layouts/engine/placement.h"

namespace korva::layouts {

struct NumberRule {
  // With configuration column controla_formulario at 0, a note not printed before takes the
  // company's next number (korva_mat.nota_saida_sequencia, under its table lock); otherwise, and
  // for a note printed before ('I'), the note's stored NOTA_SAIDA.
  bool fromSequence;
  // A number of more than six digits whose last six are zeros moves on by one, so that no form
  // shows "000000" (1000000 becomes 1000001).
  bool skipZeroed;
  // A number of more than six digits prints as its last six, in `longFont`; a shorter one with
  // the mask "000000" in `shortFont`. Without the rule every number prints with the mask.
  bool lastSixWhenLonger;
  FontSet shortFont;
  FontSet longFont;
  // A program-number comment the next-number query carries after its first word ("" for none).
  std::string comment{};
};

// Configuration column controla_formulario at 0: the forms number the notes themselves.
bool NumeraPelaSequencia();

// The company's next number: the table lock, then the highest SEQUENCIA_NOTA of the company plus
// one; 0 when the company has no row. `comment` (a program-number comment) follows the query's
// first word.
double ProximoNumeroNota(double codigoEmpresa, const std::string& comment = "");

// 1000000 -> 1000001, 2000000 -> 2000001; any other number unchanged.
double PulaNumeroZerado(double numero);

// The number the note prints under (NOTA_SAIDA, SITUACAO and CODIGO_EMPRESA of the note row).
double ObtemNumeroNota(const NumberRule& rule, const data::DataSet& note);

// The forms that number and mark a note before printing it do both in one transaction of the
// connection (started when none is open; one already open is joined, and the commit ends it):
// the table lock, the company's next number (moved past a zeroed one when asked), `markBlock`
// with that number (a block without a COMMIT of its own), then the commit. Any failure rolls the
// transaction back and passes on: no number is taken and nothing is marked.
double NumeraEMarcaEmTransacao(const data::DataSet& note, bool skipZeroed,
                               const std::function<void(double numero)>& markBlock,
                               const std::string& comment = "");

PrintedNumber NumeroImpresso(const NumberRule& rule, double numero);

}  // namespace korva::layouts
