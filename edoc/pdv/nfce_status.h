#pragma once
// The service status texts the point-of-sale operations read: an answer of key=value parts
// holding, in order, AMBIENTE=, MODOATUAL=, SCAN=, NORMAL= and the section [Estatística]. A
// missing key is no error: each part reads what the cutting steps leave, as the service's older
// answers are read.
#include <string>

#include "edoc/pdv/pdv_tipos.h"

namespace korva::edoc {

// The NFC-e status ("/ManagerAPIWeb/nfce/status"). The mode word is the text between
// "MODOATUAL=" and "SCAN=" ("Normal" 0, "FSDA" or "FS" 1, "DPEC" 2, "SCAN" 3, compared exactly);
// any other word leaves `atual.Modo` as it was. The service pads four characters after "SCAN="
// and after "NORMAL=", which the reading skips.
TStatusNFCe ValidarStatusNFCe(const std::string& retorno, const TStatusNFCe& atual = {});

// The NF-e status read through the point-of-sale parameters ("/ManagerAPIWeb/nfe/status"): the
// same parts, with the mode words of the NF-e ("SVCAN" and "EPEC" 4, "SVCRS" 5 besides the four
// above) and thirteen padding characters after "SCAN=" and "NORMAL=".
TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno, const TStatusNFCe& atual = {});

}  // namespace korva::edoc
