// The report designer's stored templates (a company's rows of korva_fis.layout_nota_fiscal and
// korva.modelo_documento): the notation read, the band report built with the printing form's
// pipelines, laid out and written as PDF. A template the reader cannot print must be refused with
// its message naming the template, never misread into a half report or a crash.
//
// Input: the template text.
#include "fuzz/support/fuzz_support.h"
#include "platform/base/exceptions.h"
#include "platform/data/memory_dataset.h"
#include "platform/print/report_page.h"
#include "platform/print/report_pdf.h"
#include "platform/print/report_template.h"
#include "platform/print/template_text.h"

using namespace korva;

namespace {

// The pipelines of a note's print, made once: the note and its two items.
struct Dados {
  data::MemoryDataSet nota, itens;
  std::vector<print::TemplatePipeline> pipelines;
  Dados() {
    nota.AddField("NUMERO_DOCUMENTO", data::ftInteger);
    nota.AddField("DEST_RAZAO_SOCIAL", data::ftString, 60);
    nota.AddField("VALOR_TOTAL", data::ftFloat);
    nota.AddField("DATA_EMISSAO", data::ftDateTime);
    nota.CreateDataSet();
    nota.AppendRecord({1, "Mercado Bom Preço", 1500.5, Variant::FromDate(46000)});
    itens.AddField("NUMERO_ITEM", data::ftInteger);
    itens.AddField("DESCRICAO", data::ftString, 60);
    itens.AddField("VALOR_TOTAL", data::ftFloat);
    itens.AddField("GRUPO", data::ftString, 5);
    itens.CreateDataSet();
    itens.AppendRecord({1, "PICANHA", 1000.5, "A"});
    itens.AppendRecord({2, "ALCATRA", 500, "B"});
    pipelines = {{"RBpp_NotaFiscal", "RBpp_NotaFiscal", &nota}, {"RBpp_ItemNota", "RBpp_ItemNota", &itens}};
  }
};

const std::string kPrefixo = "O modelo de relatório FUZZ não pode ser ";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Dados dados;
  const std::string texto = fuzz::Text(data, size);
  try {
    print::ParseTemplateText(texto);
  } catch (const print::ETemplateSyntax&) {
    // Refused with its line.
  } catch (const std::exception& outro) {
    fuzz::Finding(std::string("the notation raised other than a syntax error: ") + outro.what());
  }
  print::Report report;
  try {
    print::LoadReportTemplate("FUZZ", texto, dados.pipelines, report);
  } catch (const Exception& recusa) {
    if (std::string(recusa.what()).rfind(kPrefixo, 0) != 0)
      fuzz::Finding(std::string("a refused template's message does not name it: ") + recusa.what());
    return 0;
  } catch (const std::exception& outro) {
    fuzz::Finding(std::string("the reader raised other than its refusal: ") + outro.what());
  }
  // What the reader built lays out and writes, or stops with a reason.
  fuzz::Read([&] { print::ReportToPdf(print::RenderReport(report)); });
  return 0;
}
