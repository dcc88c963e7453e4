/*
 * Sends a finished job to exactly one destination: a preview becomes a PDF and returns before any
 * encoding, otherwise the same ESC/P bytes go to the print queue or the port.
 */
#include "platform/print/text_job_device.h"

#include "platform/print/document_delivery.h"
#include "platform/print/escp.h"
#include "platform/print/raw_printer.h"
#include "platform/print/text_job_pdf.h"

namespace korva::print {

void TextJobDevice::Deliver(const FinishedTextJob& finished) {
  if (finished.preview) {
    PreviewPdf(TextJobToPdf(finished.job), finished.componentName);
    return;
  }
  const std::string bytes = EncodeEscP(finished.job, finished.codePage);
  if (finished.useSpooler) {
    SendToPrintQueue(finished.printer, bytes);
  } else {
    SendToPort(finished.port, bytes);
  }
}

}  // namespace korva::print
