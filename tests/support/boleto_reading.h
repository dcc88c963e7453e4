#pragma once
// Reading a printed boleto back as a bank's reader would: the text of its pages (pdftotext) and
// the Interleaved 2 of 5 bar codes drawn on them, decoded from the pages rendered at 300 dpi
// (pdftoppm) by a real bar-code reader (zbarimg, Debian's zbar-tools).
#include <string>
#include <vector>

namespace korva::test {

// The text of every page, in reading order (pdftotext without layout).
std::string BoletoText(const std::string& pdf);
// The digits of each bar code found, page by page; a page without one adds nothing.
std::vector<std::string> BoletoBarcodes(const std::string& pdf);
// The typed line of a 44-digit bar code as the page prints it ("BBBMC.CCCCD CCCCC.CCCCCD
// CCCCC.CCCCCD D FFFFVVVVVVVVVV"), worked here from FEBRABAN's rule so that a test does not read
// it from the code under test.
std::string TypedLineOf(const std::string& barcode);

}  // namespace korva::test
