#include "platform/print/pdf_merge.h"

#include <memory>

// Use qpdf's current smart-pointer interface, without its transition warning.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/technical_log.h"

namespace korva::print {
namespace {

std::unique_ptr<QPDF> OpenPdf(const std::string& path) {
  auto pdf = std::make_unique<QPDF>();
  pdf->setSuppressWarnings(true);
  try {
    pdf->processFile(path.c_str());
  } catch (const std::exception& e) {
    // qpdf's own words are support's: the clerk reads what failed and what to do.
    LogTechnical("qpdf", e.what());
    throw Exception("Não foi possível ler o PDF " + path +
                    ": o arquivo não existe, não é um PDF ou está danificado. Gere o documento novamente.");
  }
  return pdf;
}

}  // namespace

void MergePdfFiles(const std::vector<std::string>& inputs, const std::string& output) {
  if (inputs.empty()) throw Exception("Nenhum PDF para juntar");
  // The sources must outlive the writer: the merged pages refer to their objects.
  std::vector<std::unique_ptr<QPDF>> sources;
  QPDF merged;
  merged.emptyPDF();
  QPDFPageDocumentHelper target(merged);
  for (const std::string& input : inputs) {
    sources.push_back(OpenPdf(input));
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*sources.back()).getAllPages()) {
      target.addPage(page, false);
    }
  }
  const std::string failure = "Não foi possível gravar o PDF " + output +
                              ": verifique se a pasta existe, se há espaço em disco e se o arquivo não está aberto em "
                              "outro programa.";
  // The merged document is made in memory and written whole, so that a write that finds no room
  // is told as such and leaves no part of the PDF.
  std::shared_ptr<Buffer> bytes;
  try {
    QPDFWriter writer(merged);
    writer.setOutputMemory();
    writer.write();
    bytes = writer.getBufferSharedPointer();
  } catch (const std::exception& e) {
    LogTechnical("qpdf", e.what());
    throw Exception(failure);
  }
  WriteWholeFile(output, std::string_view(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize()), failure);
}

int PdfPageCount(const std::string& path) {
  const auto pdf = OpenPdf(path);
  return static_cast<int>(QPDFPageDocumentHelper(*pdf).getAllPages().size());
}

}  // namespace korva::print
