#include "layouts/duplicata/composed_duplicata.h"

#include "frame/utils/accents.h"
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {
namespace {

// The amount in words followed by a run of asterisks, cut into three printed lines of 43.
void Extenso(TF_Nota_Faturada& form, double valor) {
  form.Extenso1.Value = valor;
  form.extenso = Trim(form.Extenso1.Text() + " " + Replicar('*', 135));
  form.texto1 = Copy(form.extenso, 1, 43);
  form.texto2 = Copy(form.extenso, 44, 43);
  form.texto3 = Copy(form.extenso, 87, 43);
}

void Imprime(print::TRDprint& printer, const DuplicataCampo& campo, const DuplicataPagina& page) {
  std::optional<std::string> text;
  if (const auto* name = std::get_if<const char*>(&campo.value))
    text = page.row.FieldByName(*name).AsString();
  else
    text = std::get<DuplicataTexto>(campo.value)(page);
  if (!text) return;
  if (campo.font.Empty())
    printer.Imp(campo.line, campo.column, *text);
  else
    printer.ImpF(campo.line, campo.column, *text, campo.font);
}

}  // namespace

void ImprimeDuplicatasCompostas(const DuplicataComposta& layout, const DuplicataCompostaRun& run,
                                TF_Nota_Faturada& form) {
  print::TRDprint& printer = form.RDPrintDup;
  for (run.rows.First(); !run.rows.Eof(); run.rows.Next()) {
    printer.Abrir();
    try {
      if (layout.setupAoAbrir) printer.Setup();
      const DuplicataExtras extras = run.extras(run.rows);
      Extenso(form, extras.valor);
      const DuplicataPagina page{run.rows, form, extras};
      for (const DuplicataCampo& campo : layout.campos) Imprime(printer, campo, page);
      if (run.depois) run.depois(printer, run.rows);
      // A cancelled dialog drops the job: nothing goes out and nothing is written.
      if (!layout.setupAoAbrir && printer.Setup() && run.confirmada) run.confirmada(run.rows);
    } catch (...) {
      printer.Descartar();
      throw;
    }
    printer.Fechar();
  }
}

std::string TextoColuna(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr ? std::string() : field->AsString();
}

std::string Valor(double amount, int width) {
  const std::string text = FormatFloat(",0.00", amount);
  return width > 0 ? AlinhaDireita(text, width) : text;
}

std::string DataPorExtenso(const data::DataSet& row, const char* name) {
  const TDateTime data = row.FieldByName(name).AsDateTime();
  return FormatDateTime("dd", data) + " DE " + UpperCase(MesPorExtenso(MonthOf(data))) + " DE " +
         FormatDateTime("yyyy", data);
}

std::optional<std::string> VencimentoOuApresentacao(const DuplicataPagina& page) {
  const std::string vencimento = TextoColuna(page.row, "data_vencimento");
  if (vencimento == TextoColuna(page.row, "data_emissao")) return "C/Apresen.";
  return vencimento;
}

std::optional<std::string> Extenso1(const DuplicataPagina& page) {
  return UpperCase(RetiraAcentos(page.form.texto1));
}

std::optional<std::string> Extenso2(const DuplicataPagina& page) {
  return UpperCase(RetiraAcentos(page.form.texto2));
}

std::optional<std::string> Extenso3(const DuplicataPagina& page) {
  return UpperCase(RetiraAcentos(page.form.texto3));
}

std::optional<std::string> DocumentoSacado(const DuplicataPagina& page) {
  std::string cgc = TextoColuna(page.row, "cgc");
  if (TextoColuna(page.row, "tipo_pessoa") == "J") return FormataCNPJ(cgc);
  return FormataCPF(cgc);
}

}  // namespace korva::layouts
