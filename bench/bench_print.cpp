// Pages per second of the two document paths: a 100-page text-page job (placed through the
// print component, rendered to the preview PDF) and a 100-page band report over an in-memory
// data set (laid out and rendered to PDF).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "platform/data/memory_dataset.h"
#include "platform/print/band_report.h"
#include "platform/print/rdprint.h"
#include "platform/print/report_page.h"
#include "platform/print/report_pdf.h"
#include "platform/print/text_job_pdf.h"

namespace {

using namespace korva;
using namespace korva::print;

constexpr int kPages = 100;

// An invoice-like form page: a header block, 40 item rows of six fields, totals.
void PlacePage(TRDprint& rd, int page) {
  rd.ImpF(2, 120, "XX", Fonte::negrito);
  rd.ImpF(2, 140, fmt::format("{:06}", page), Fonte::expandido);
  rd.Imp(6, 5, "VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS");
  rd.Imp(6, 90, "5.102");
  rd.Imp(9, 5, "COMÉRCIO DE ALIMENTOS CONCEIÇÃO LTDA");
  rd.Imp(9, 110, "12.345.678/0001-90");
  rd.Imp(11, 5, "AVENIDA BRASIL, 1234 - SALA 5");
  rd.Imp(11, 90, "CENTRO");
  rd.Imp(13, 5, "CURITIBA");
  rd.Imp(13, 60, "PR");
  for (int row = 0; row < 40; ++row) {
    const int line = 20 + row;
    rd.ImpF(line, 2, fmt::format("{:06}", row + 1), Fonte::comp17);
    rd.ImpF(line, 10, "PRODUTO DE TESTE COM DESCRIÇÃO MÉDIA", Fonte::comp17);
    rd.ImpF(line, 60, "UN", Fonte::comp17);
    rd.ImpF(line, 66, "12,000", Fonte::comp17);
    rd.ImpF(line, 80, "1.234,56", Fonte::comp17);
    rd.ImpF(line, 100, "14.814,72", Fonte::comp17);
  }
  rd.ImpF(64, 100, "592.588,80", Fonte::negrito);
}

void BM_TextJobToPdf(benchmark::State& state) {
  auto recorder = std::make_shared<RecordingTextJobOutput>();
  SetTextJobOutput(recorder);
  size_t bytes = 0;
  for (auto _ : state) {
    recorder->jobs.clear();
    TRDprint rd;
    rd.TamanhoQteLinhas = 72;
    rd.TamanhoQteColunas = 160;
    rd.FonteTamanhoPadrao = FonteTamanho::S20cpp;
    rd.Abrir();
    for (int page = 1; page <= kPages; ++page) {
      if (page > 1) rd.Novapagina();
      PlacePage(rd, page);
    }
    rd.Fechar();
    const std::string pdf = TextJobToPdf(recorder->jobs.at(0).job);
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  SetTextJobOutput(nullptr);
  state.counters["pages_per_second"] = benchmark::Counter(static_cast<double>(kPages * state.iterations()),
                                                          benchmark::Counter::kIsRate);
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TextJobToPdf)->Unit(benchmark::kMillisecond);

void BM_BandReportToPdf(benchmark::State& state) {
  data::MemoryDataSet rows;
  rows.AddField("CODIGO", data::ftInteger);
  rows.AddField("NOME", data::ftString, 60);
  rows.AddField("VALOR", data::ftFloat);
  rows.AddField("VENCIMENTO", data::ftDate);
  rows.CreateDataSet();
  // 31 detail rows of 8 mm per page after the header: 100 pages.
  for (int i = 1; i <= 31 * kPages; ++i) {
    rows.AppendRecord({i, "Cliente São João " + std::to_string(i), i * 12.34, Variant::FromDate(45000 + i % 365)});
  }
  Report report;
  report.DataSet = &rows;
  report.HeaderBand.Height = 14;
  report.HeaderBand.AddLabel("lblTitulo", "Relação de Títulos a Receber", 0, 2, 150, 6).Font.bold = true;
  report.ColumnHeaderBand.Height = 6;
  report.ColumnHeaderBand.AddLabel("lblCodigo", "Código", 0, 0, 20, 5);
  report.ColumnHeaderBand.AddLabel("lblNome", "Nome", 25, 0, 80, 5);
  report.ColumnHeaderBand.AddLabel("lblValor", "Valor", 110, 0, 30, 5);
  report.ColumnHeaderBand.AddLabel("lblVencimento", "Vencimento", 145, 0, 30, 5);
  report.DetailBand.Height = 8;
  report.DetailBand.AddField("fldCodigo", "CODIGO", 0, 0, 20, 5);
  report.DetailBand.AddField("fldNome", "NOME", 25, 0, 80, 5);
  ReportElement& value = report.DetailBand.AddField("fldValor", "VALOR", 110, 0, 30, 5);
  value.DisplayFormat = "###,###,##0.00";
  value.Alignment = Alignment::Right;
  report.DetailBand.AddField("fldVencimento", "VENCIMENTO", 145, 0, 30, 5).DisplayFormat = "dd/mm/yyyy";
  report.DetailBand.AddLine("linSeparador", 0, 7, 190, 0);
  report.FooterBand.Height = 8;
  report.FooterBand.AddSystemVariable("varPagina", SystemVariableKind::PageNofM, 140, 2, 50, 5);
  size_t pages = 0;
  for (auto _ : state) {
    const RenderedReport rendered = RenderReport(report);
    pages = rendered.pages.size();
    const std::string pdf = ReportToPdf(rendered);
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pages_per_second"] = benchmark::Counter(static_cast<double>(pages * state.iterations()),
                                                          benchmark::Counter::kIsRate);
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_BandReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
