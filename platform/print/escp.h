#pragma once
// ESC/P printer bytes of a text-page job, for dot-matrix printers on continuous forms.
#include <string>

#include "platform/print/printer_code_page.h"
#include "platform/print/text_job.h"

namespace korva::print {

// The job as the printer receives it: ESC @ to start; per page the line spacing (ESC 2 for
// 6 lpi, ESC 0 for 8 lpi) and the form length in lines (ESC C n) whenever they change; lines
// advanced with CR LF; each text at its absolute horizontal position (ESC $, 1/60 inch) with its
// pitch (ESC P 10 cpi, ESC M 12 cpi, ESC g 15 cpi, SI/DC2 condensed on/off, ESC W 1/0
// expanded), bold (ESC E/F), italic (ESC 4/5) and underline (ESC - 1/0) switched only when they
// change; each page ends with CR FF; the job ends with ESC @. Texts are converted to the
// printer's code page. Dropped placements are not printed; overlapping texts are both printed,
// in the order they were placed.
std::string EncodeEscP(const TextJob& job, Acentuacao codePage);

}  // namespace korva::print
