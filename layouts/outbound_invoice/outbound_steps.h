#pragma once
// The steps the outbound-invoice layouts share, on the invoiced-notes screen they are called
// with: the selection, the number a note is printed under, the per-note sources and the
// write-back of a printed note.
#include <optional>
#include <string>
#include <vector>

#include "frame/print_entry/layout_entry.h"
#include "platform/data/dataset.h"

namespace korva {
class TF_Nota_Faturada;
}

namespace korva::layouts {

// Q_Imprime_Nota on sql_impressao with the notes of korva.clausula_in CHAVE 0, in note-number
// order, on its first row.
void AbreSelecaoNotas(TF_Nota_Faturada& form);
// The same on the layout's own SELECT with the notes listed in the form's clausula_in (the
// selection of companies outside meat packing and soap); `tabela` is the note table's name or
// alias in that SELECT.
void AbreSelecaoNotasClausula(TF_Nota_Faturada& form, const std::string& selecao,
                              const std::string& tabela = "NOTA_SAIDA");

// A company whose notes another layout prints.
struct DesvioEmpresa {
  int codigoEmpresa;
  TProcImpressaoForm layout;
};
// When the company of the note at the cursor of Q_Nota_Fiscal is one of `desvios`, that company's
// layout prints the whole run with the same form variable and the run ends with a silent abort.
// No note at the cursor routes nowhere. With `comEstado` the routing statement also reads the
// company's state, which is returned (empty otherwise).
std::string DesviaPorEmpresa(TF_Nota_Faturada** formVariable, const std::vector<DesvioEmpresa>& desvios,
                             bool comEstado = false);

// With controla_formulario 0 the company's next number is drawn under the sequence table's lock
// into numero_nota_inicial (a number of more than six digits ending in six zeros moves on by one
// when `pulaNumeroZerado`); otherwise numero_nota_inicial stays as the screen or the previous note
// left it. Returns numero_nota_inicial.
double ObtemNumeroNota(TF_Nota_Faturada& form, bool pulaNumeroZerado);

// The number as the form shows it: "000000"; a longer number as its last six digits when
// `ultimosSeis`, else whole.
std::string NumeroNotaImpresso(double numero, bool ultimosSeis);

// Q_Item_Nota for the current note (the statement of Q_Item_Nota_MetodoC when the invoicing
// method is the layout's per-item method), on its first row.
void PreparaItensNota(TF_Nota_Faturada& form, const std::string& calculoFaturamento, const std::string& metodoPorItem);
// Q_Observacao for the current note: the statement of Q_Observacao_MetodoC, or of
// Q_ObservacaoMarchant on a load list with butcher orders or marked for distribution.
void PreparaObservacoesNota(TF_Nota_Faturada& form);
// Q_Parametros for the session's current company, Q_Frete for the note and the freight type of
// the item row the item query stands on, Q_PesoNota for the note (unless `pesoNota` is false).
void ReabreDadosNota(TF_Nota_Faturada& form, bool pesoNota = true);
// Q_Frete alone, for the note and the freight type of the item row the item query stands on.
void AbreFreteNota(TF_Nota_Faturada& form);

// Q_Atualiza_Nota for the current note under numero_nota_inicial (committed by its block); then,
// with controla_formulario above 0, the next number.
void MarcaNotaImpressa(TF_Nota_Faturada& form);

// Q_Atualiza_Titulo: the receivables of the current note's order renumbered under
// numero_nota_inicial (committed by its block).
void RenumeraTitulosNota(TF_Nota_Faturada& form);
// Q_Atualiza_NotaC for the current note under numero_nota_inicial, with the series and species
// of its order category, only when the job is not previewed and the note is not printed yet;
// then, when it was marked and controla_formulario is above 0, the next number. True when marked.
bool MarcaNotaImpressaCategoria(TF_Nota_Faturada& form, bool preview);
// Q_Atualiza_NotaC for the current note under numero_nota_inicial, whatever its state; then,
// with controla_formulario above 0, the next number.
void GravaNotaCategoria(TF_Nota_Faturada& form);

// The printer port of the note's invoicing type (4 services: ESPECIE "NS" of category 99; 5 the
// notes "NA" of category 150; 3 goods), nullopt when none is registered.
std::optional<std::string> PortaTipoFaturamento(const data::DataSet& note);

// The document of the note's carrier (SEQUENCIAL_TRANSPORTADORA) as its entity holds it, shaped
// by the entity's type ('J' 99.999.999/9999-99, any other 999.999.999-99); without a carrier or
// an entity row, the note's CGC_TRANSPORTADORA in the company pattern. `comentario` is the
// layout's program comment of the statement.
std::string DocumentoTransportadoraEntidade(const data::DataSet& note, const std::string& comentario);

// A note not printed yet becomes printed under its company's series (series "1" when the company
// does not number its notes) and its order records the print date; its number and receivables
// stay as they are. Committed by its block.
void MarcaNotaImpressaSerieEmpresa(TF_Nota_Faturada& form);

// The marking block of the forms that print a note under the number it has: the note printed
// under `serie`, the order's print date; the number, the sequence and the receivables stay.
// `comentario` is the layout's program comment. Commits.
void MarcaNotaImpressaSerie(const std::string& comentario, const data::DataSet& note, const Variant& serie);
// The same under the company's series, which must be registered: without one the warning names
// the company and the run ends with a silent abort, the note unmarked.
void MarcaNotaImpressaSerieObrigatoria(TF_Nota_Faturada& form, const std::string& comentario);

}  // namespace korva::layouts
